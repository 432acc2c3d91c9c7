#include "contextmenustate.h"

#include "filedownload.h"
#include "resulttab.h"

#include <algorithm>

namespace zembrax {

ContextMenuState contextMenuState(const ResultTab *tab, const QList<int> &selectedRows)
{
    if (!tab)
        return {};
    const QList<int> results = tab->resultRows(selectedRows);
    if (results.isEmpty())
        return {};
    const ResultListModel &model = tab->model();
    const auto has = [&model](int row, ResultRecord::Field field) {
        return !model.record(row)[field].isEmpty();
    };
    const bool somePage = std::any_of(results.begin(), results.end(),
                                      [&](int row) { return has(row, ResultRecord::DetailsURL); });
    ContextMenuState state;
    state.openInProgram = true;
    state.details = somePage;
    state.download = true;
    state.content = results.size() == 1;
    state.copyName = true;
    state.copyPage = somePage;
    state.copyTorrent = std::any_of(results.begin(), results.end(), [&](int row) {
        return has(row, ResultRecord::TorrentURL) || has(row, ResultRecord::DetailsURL);
    });
    return state;
}

int contentRow(const ResultTab &tab, const QList<int> &selectedRows)
{
    const QList<int> results = tab.resultRows(selectedRows);
    return results.size() == 1 ? results.first() : -1;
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
