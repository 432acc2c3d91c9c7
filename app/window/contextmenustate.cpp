/*
 * Decides which context menu entries a selected row allows and which address a double click opens.
 * Rows that carry a message instead of a result are recognised by comparing their name with the
 * translated message texts.
 */
#include "contextmenustate.h"

#include "languagetexts.h"
#include "resulttab.h"

namespace zembrax {

ContextMenuState contextMenuState(const ResultTab *tab, int selectedRow)
{
    // Checked before record() is called, so that no selection (-1) or a stale row never reaches
    // the model.
    if (!tab || selectedRow < 0 || selectedRow >= tab->model().rowCount())
        return {};
    const ResultRecord &record = tab->model().record(selectedRow);
    const QString &name = record[ResultRecord::Name];
    if (!tab->resultsShown() || name == text(Text::str_working) || name == text(Text::str_stop))
        return {};
    // Of the four flags only the second depends on the record: it needs a details address.
    return {true, !record[ResultRecord::DetailsURL].isEmpty(), true, true};
}

QString doubleClickAddress(const ResultRecord &record)
{
    const QString &name = record[ResultRecord::Name];
    if (name.isEmpty() || name == text(Text::str_stop))
        return {};
    return record[ResultRecord::DetailsURL];
}

} // namespace zembrax
