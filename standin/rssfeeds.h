// The RSS feeds of the maker's feed host, made of catalogue entries: one in UTF-8 as a feed
// should be, one in Windows-1250 that only its XML declaration names, with an empty channel
// title, and with links that are not all plain ".torrent" addresses.
#pragma once

#include "catalogue.h"
#include "makerserver.h"
#include "requesttarget.h"

#include <string>

namespace zembrax::standin {

// "/nowosci.xml": the newest entries, each linked to its .torrent on a site.
[[nodiscard]] std::string newsFeed(const Catalogue &catalogue);
// "/polskie.xml": entries of a Polish site; one links its .torrent as ".TORRENT" and one its
// details page.
[[nodiscard]] std::string polishFeed(const Catalogue &catalogue);

// The feed at target's path, or 404.
[[nodiscard]] Answer rssFeedAnswer(const Catalogue &catalogue, const RequestTarget &target);

} // namespace zembrax::standin
