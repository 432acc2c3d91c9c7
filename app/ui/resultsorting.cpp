/*
 * Computes the order of a result list without moving any record. sortedOrder() derives one key per
 * row, as an integer, a case-folded text or a collation key, and orderByKeys() sorts row numbers
 * by those keys. SortState supplies the field and direction, which change together on a header
 * click.
 */
#include "resultsorting.h"

#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace zembrax {

namespace {

ResultRecord::Field recordField(SortField field)
{
    switch (field) {
    case SortField::Name:
        return ResultRecord::Name;
    case SortField::SizeKey:
        return ResultRecord::SizeKey;
    case SortField::Source:
        return ResultRecord::Source;
    case SortField::Category:
        return ResultRecord::Category;
    case SortField::Added:
        return ResultRecord::Added;
    case SortField::SeedersKey:
        return ResultRecord::SeedersKey;
    case SortField::LeechersKey:
        return ResultRecord::LeechersKey;
    }
    // Reached only by a value outside the enumerators, which then sorts by name.
    return ResultRecord::Name;
}

bool isKey(SortField field)
{
    return field == SortField::SizeKey || field == SortField::SeedersKey ||
           field == SortField::LeechersKey;
}

// Sorts row numbers by one precomputed key per row, so that a comparison costs no parsing and
// no collation.
template <typename Key> QList<int> orderByKeys(const std::vector<Key> &keys, bool descending)
{
    // With keys 30, 10, 20 the rows start as 0, 1, 2 and end ascending as 1, 2, 0: the former row
    // 1 comes first.
    std::vector<int> rows(keys.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Descending swaps the operands instead of reversing an ascending result, which would also
    // reverse equal rows. Keys 5, 7, 5 give 1, 0, 2; a reversed ascending order would give 1, 2,
    // 0.
    if (descending)
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return keys[b] < keys[a]; });
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return QList<int>(rows.begin(), rows.end());
}

} // namespace

SortField sortFieldOfColumn(int column)
{
    // The position in this table is the column number, so it must change together with the list's
    // columns. Columns such as -1 or 7 fall back to the name.
    static constexpr SortField kFields[] = {
        SortField::Name,  SortField::SizeKey,    SortField::Source,     SortField::Category,
        SortField::Added, SortField::SeedersKey, SortField::LeechersKey};
    return column >= 0 && column < static_cast<int>(std::size(kFields)) ? kFields[column]
                                                                        : SortField::Name;
}

void SortState::columnClicked(int column)
{
    // The flip does not depend on the column: a first click on column 1 sorts sizes ascending, and
    // a following click on column 5 sorts seeds descending.
    descending = !descending;
    field = sortFieldOfColumn(column);
}

QCollator resultCollator()
{
    QCollator collator(QLocale::system().collation());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QList<int> sortedOrder(const QList<ResultRecord> &records, SortField field, bool descending,
                       const QCollator &collator)
{
    const ResultRecord::Field position = recordField(field);
    if (isKey(field)) {
        // As integers 9 comes before 10, which a text comparison would turn round. Text that is no
        // number converts to 0 and sorts with the zeros.
        std::vector<qint64> keys;
        keys.reserve(records.size());
        for (const ResultRecord &record : records)
            keys.push_back(record[position].toLongLong());
        return orderByKeys(keys, descending);
    }
    if (collator.locale().language() == QLocale::C) {
        // Qt's C collation keys keep letter case; without a locale the comparison is by code
        // point, case folded.
        std::vector<QString> keys;
        keys.reserve(records.size());
        for (const ResultRecord &record : records)
            keys.push_back(record[position].toCaseFolded());
        return orderByKeys(keys, descending);
    }
    // Collation keys have no default constructor, so the vector is reserved and filled rather than
    // created at full size. They compare only with keys of the same collator.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(records.size());
    for (const ResultRecord &record : records)
        keys.push_back(collator.sortKey(record[position]));
    return orderByKeys(keys, descending);
}

} // namespace zembrax
