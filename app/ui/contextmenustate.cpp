/*
 * Derives the usable actions and the page to open from a result row, changing nothing. Both
 * address functions end in webAddress, so a double click passes the same filter as the details
 * action.
 */
#include "contextmenustate.h"

#include "filedownload.h"
#include "resulttab.h"

namespace zembrax {

ContextMenuState contextMenuState(const ResultTab *tab, int selectedRow)
{
    // The range test precedes isStatusRow and record, so neither gets a row outside the model.
    if (!tab || selectedRow < 0 || selectedRow >= tab->model().rowCount() ||
        tab->isStatusRow(selectedRow))
        return {};
    const ResultRecord &record = tab->model().record(selectedRow);
    return {true, !record[ResultRecord::DetailsURL].isEmpty(), true, true};
}

QUrl detailsPageAddress(const ResultRecord &record)
{
    return FileDownload::webAddress(record[ResultRecord::DetailsURL]);
}

QUrl doubleClickAddress(const ResultRecord &record)
{
    if (record.isStatus || record[ResultRecord::Name].isEmpty())
        return {};
    return detailsPageAddress(record);
}

} // namespace zembrax
