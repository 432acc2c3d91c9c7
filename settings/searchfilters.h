// The filter values of the search options and search categories dialogs. The configuration
// holds the one instance; the dialogs edit it and the search core reads it for every result line
// that arrives.
#pragma once

#include "languagetexts.h"

#include <QString>

#include <array>

namespace zembrax {

enum class SearchMethod {
    AnyResult,  // show everything the site returns
    SameString, // the name contains the phrase
    AllWords,   // the name contains every word of the phrase
};

inline constexpr int kCategoryCount = 11;

struct CategoryInfo
{
    Text name;       // the category's language text
    const char *key; // its flag in section AdvSearch
};

inline constexpr std::array<CategoryInfo, kCategoryCount> kCategories{{
    {Text::cat_filmy, "Filmy"},
    {Text::cat_seriale, "Seriale"},
    {Text::cat_muzyka, "Muzyka"},
    {Text::cat_gry, "Gry"},
    {Text::cat_programy, "Programy"},
    {Text::cat_anime, "Anime"},
    {Text::cat_rozne, "Rozne"},
    {Text::cat_ebook, "Ebook"},
    {Text::cat_gsm, "GSM"},
    {Text::cat_xxx, "XXX"},
    {Text::cat_zdjecia, "Zdjecia"},
}};

// Category numbers as the mapping rules name them (1-based).
enum class Category {
    Movies = 1,
    Series,
    Music,
    Games,
    Software,
    Anime,
    Other,
    Ebook,
    Gsm,
    Xxx,
    Pictures
};

// The current names of the eleven categories, in category order.
[[nodiscard]] std::array<QString, kCategoryCount> currentCategoryNames();

struct SearchFilters
{
    // The boxes hold text as the user typed it; a box that holds no number rejects every row.
    QString minSeeds = QStringLiteral("0");
    QString minPeers = QStringLiteral("0");
    QString sizeOperator = QStringLiteral(">");
    QString sizeValue;
    QString blacklist;
    SearchMethod method = SearchMethod::AnyResult;
    std::array<bool, kCategoryCount> categories{true, true, true, true, true, true,
                                                true, true, true, true, true};
};

} // namespace zembrax
