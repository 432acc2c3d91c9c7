// The country or region of a tracker, by the top-level domain of its host: a fixed table of 243
// two-letter codes with their English names.
#pragma once

#include <QString>

namespace zembrax::torrent {

struct CountryLookup
{
    bool known = false; // the code is in the table (COM, NET and ORG are, with no name)
    QString name;
};

[[nodiscard]] CountryLookup countryName(const QString &upperCode);

} // namespace zembrax::torrent
