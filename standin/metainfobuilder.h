// The .torrent of a catalogue entry, written with the program's own metainfo model. Content is
// one byte value repeated (a different one per entry), so the pieces are real digests of real
// data and yet cost two hashes per torrent.
#pragma once

#include "catalogue.h"

#include <string>

namespace zembrax::standin {

[[nodiscard]] std::string metainfoFor(const CatalogueEntry &entry, const std::string &announce);

// The info-hash of that .torrent, as 40 lower-case hex digits (it does not depend on the
// announce address).
[[nodiscard]] std::string infoHashOf(const CatalogueEntry &entry);

} // namespace zembrax::standin
