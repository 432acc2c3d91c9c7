// One row of a result list, and the rules that turn a plug-in's result line into one: cleaning
// the texts, keying sizes and counts, and mapping the site's category onto the eleven of the
// program.
#pragma once

#include "searchfilters.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zembrax {

struct ResultRecord
{
    // Field positions are fixed: saved lists, sorting and the result actions address them.
    enum Field {
        Name,
        Size,
        Source,
        Category,
        Added,
        Seeders,
        Leechers,
        DetailsURL,
        TorrentURL,
        SizeKey,
        SeedersKey,
        LeechersKey,
        FieldCount
    };
    static constexpr int kVisibleFieldCount = 7;

    std::array<QString, FieldCount> fields;
    // A status row (such as "Trwa wyszukiwanie . . .") rather than a result: known by this
    // flag, never by its text, which changes with the language.
    bool isStatus = false;

    [[nodiscard]] const QString &operator[](Field f) const { return fields[f]; }
    [[nodiscard]] QString &operator[](Field f) { return fields[f]; }

    // A status row that carries only its text in its name.
    [[nodiscard]] static ResultRecord statusRow(const QString &text);
};

} // namespace zembrax

// Lists of tens of thousands of rows grow by moving their records' bytes.
Q_DECLARE_TYPEINFO(zembrax::ResultRecord, Q_RELOCATABLE_TYPE);

namespace zembrax {

// The text before each separator is a piece (empty ones too); a non-empty rest is the last
// piece. An empty text gives no piece.
[[nodiscard]] QStringList SplitText(const QString &text, const QString &separator);

// Drops the entities and tags sites leave in a field, double spaces, one leading space, and
// everything up to the last double quote or ">".
[[nodiscard]] QString CleanField(const QString &text);

// Digits only, as a sortable count: "0" when empty, longer than 9 digits or "01616"; a leading
// "00" is dropped.
[[nodiscard]] QString MakeCountKey(const QString &text);

// Roughly kibibytes, for ordering and the size filter; nullopt for a text that gives no number
// (a line with such a size is dropped). Computed in 32-bit signed arithmetic, the arithmetic of
// the keys that saved lists carry.
[[nodiscard]] std::optional<QString> MakeSizeKey(const QString &text);

// One of the eleven category names for the site's category text.
[[nodiscard]] QString MapCategory(const QString &text,
                                  const std::array<QString, kCategoryCount> &categoryNames);

// Turns a result line into a cleaned, keyed and categorised record; nullopt when the line is
// dropped (empty name, size without a number).
[[nodiscard]] std::optional<ResultRecord>
recordFromLine(const QString &line, const std::array<QString, kCategoryCount> &categoryNames);

} // namespace zembrax

Q_DECLARE_METATYPE(zembrax::ResultRecord)
