#include "searchwithin.h"

#include "asciicase.h"
#include "languagetexts.h"
#include "resulttab.h"
#include "searchsession.h"

namespace zembrax {

QString searchWithinCaption(const QString &tabCaption, const QString &text)
{
    return QStringLiteral("Wyszukiwanie w \"%1\" - \"%2\"").arg(tabCaption, text);
}

QList<ResultRecord> rowsNamed(const QList<ResultRecord> &rows, const QString &text)
{
    QList<ResultRecord> found;
    for (const ResultRecord &row : rows) {
        if (containsIgnoringCase(row[ResultRecord::Name], text))
            found.append(row);
    }
    return found;
}

bool canSearchWithin(const ResultTab *active, const QString &text)
{
    // The null test stands first because the next operand dereferences active.
    return active && !active->isEmptyTab() && !text.isEmpty() &&
           text != u'<' + zembrax::text(Text::btn_find) + u'>';
}

ResultTab *searchWithinResults(SearchSession &session, const QString &text)
{
    const ResultTab *active = session.tabs().active();
    if (!canSearchWithin(active, text))
        return nullptr;
    const QList<ResultRecord> found = rowsNamed(active->model().records(), text);
    ResultTab *tab = session.startSearch(searchWithinCaption(active->caption(), text),
                                         SearchSession::Mode::List);
    if (tab)
        tab->appendResults(found);
    return tab;
}

} // namespace zembrax
