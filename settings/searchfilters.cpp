/*
 * Moves filter values between a SearchFilters object and two ini sections, and looks up the
 * category names for display. Keys come from kCategories and kMethodKeys by index, so loading and
 * saving stay in step as long as both use these tables. Saving is split in two, so the limits and
 * the method can be written independently.
 */
#include "searchfilters.h"

#include "inifile.h"

namespace zembrax {

namespace {

const QString kAdvSearch = QStringLiteral("AdvSearch");
const QString kSearchType = QStringLiteral("SearchType");
// The three search-type flags belong to the three options by position.
const QString kMethodKeys[] = {QStringLiteral("Ktorekolwiek"), QStringLiteral("Ciag"),
                               QStringLiteral("Wszystkie")};

} // namespace

std::array<QString, kCategoryCount> currentCategoryNames()
{
    std::array<QString, kCategoryCount> names;
    for (int i = 0; i < kCategoryCount; ++i)
        names[i] = text(kCategories[i].name);
    return names;
}

void SearchFilters::load(const IniFile &config)
{
    for (int i = 0; i < kCategoryCount; ++i)
        categories[i] = config.readFlag(kAdvSearch, QString::fromLatin1(kCategories[i].key), true);
    // The present value is passed as the default, so a second load on the same object falls back
    // to what it held, not to the initializers.
    minSeeds = config.readString(kAdvSearch, QStringLiteral("MinSeed"), minSeeds);
    minPeers = config.readString(kAdvSearch, QStringLiteral("MinLeech"), minPeers);
    blacklist = config.readString(kAdvSearch, QStringLiteral("Strings"), blacklist);
    sizeOperator = config.readString(kAdvSearch, QStringLiteral("Char"), sizeOperator);
    sizeValue = config.readString(kAdvSearch, QStringLiteral("FileSizeSize"), sizeValue);

    // Radio buttons: each flag that is on selects its option, so the last one on wins.
    const bool flags[] = {config.readFlag(kSearchType, kMethodKeys[0], true),
                          config.readFlag(kSearchType, kMethodKeys[1], false),
                          config.readFlag(kSearchType, kMethodKeys[2], false)};
    // If no flag is on, method keeps its previous value. If the file only turns Wszystkie on, the
    // flags are on, off, on, and the loop ends with AllWords.
    for (int i = 0; i < 3; ++i) {
        if (flags[i])
            method = static_cast<SearchMethod>(i);
    }
}

void SearchFilters::saveLimits(IniFile &config) const
{
    for (int i = 0; i < kCategoryCount; ++i)
        config.writeFlag(kAdvSearch, QString::fromLatin1(kCategories[i].key), categories[i]);
    config.writeString(kAdvSearch, QStringLiteral("MinSeed"), minSeeds);
    config.writeString(kAdvSearch, QStringLiteral("MinLeech"), minPeers);
    config.writeString(kAdvSearch, QStringLiteral("Strings"), blacklist);
    config.writeString(kAdvSearch, QStringLiteral("Char"), sizeOperator);
    config.writeString(kAdvSearch, QStringLiteral("FileSizeSize"), sizeValue);
}

void SearchFilters::saveMethod(IniFile &config) const
{
    // The off flags are written too, which clears the option saved before: SameString gives off,
    // on, off.
    for (int i = 0; i < 3; ++i)
        config.writeFlag(kSearchType, kMethodKeys[i], static_cast<int>(method) == i);
}

} // namespace zembrax
