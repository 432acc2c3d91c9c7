// Sorting of result lists. One sort state is shared by every tab for the whole run: a click on
// any column header of any tab flips the direction and sorts that tab's list by the column.
// Texts compare with the system's collation ignoring letter case; sizes, seeds and peers by
// their keys as integers. Equal rows keep their order.
#pragma once

#include "resultrecord.h"

#include <QCollator>
#include <QList>

namespace zembrax {

enum class SortField { Name, SizeKey, Source, Category, Added, SeedersKey, LeechersKey };

// Column 0 the name, 1 the size key, 2-4 source, category and date, 5 and 6 the seeds and peers
// keys.
[[nodiscard]] SortField sortFieldOfColumn(int column);

struct SortState
{
    SortField field = SortField::Name;
    bool descending = true; // set at start, so that the run's first sort is ascending

    // The header click: flip the direction, take the column's field.
    void columnClicked(int column);
};

// The collation the lists sort with: the system's, letter case ignored.
[[nodiscard]] QCollator resultCollator();

// The new order of the records (row i becomes the former row result[i]).
[[nodiscard]] QList<int> sortedOrder(const QList<ResultRecord> &records, SortField field,
                                     bool descending, const QCollator &collator);

} // namespace zembrax
