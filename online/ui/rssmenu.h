// The "RSS" menu: one submenu per feed of the latest round that answered, in the order of the
// answers, and one item per entry. Captions are shown as the feed wrote them ("&amp;" stays five
// characters); a link is the item's hint. A chosen item whose link is a .torrent file is handed
// on for the details window; another web address opens in the browser; anything else does
// nothing.
//
// A feed's submenu appears when the feed arrives and its items follow a few at each turn of the
// event loop, so that a round of long feeds never holds the window for more than a moment.
#pragma once

#include "rssfeed.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QTimer>

class QMenu;

namespace zembrax {

class FeedFetcher;

class RssMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RssMenu)

public:
    // The items added at one turn of the event loop, of one feed or of several.
    static constexpr qsizetype kItemsPerTurn = 25;

    // Lists what feeds fetch in menu, emptied whenever a new round begins.
    RssMenu(QMenu *menu, FeedFetcher &feeds);

    [[nodiscard]] QMenu *menu() const { return m_menu; }

signals:
    void torrentChosen(const QString &link);

private:
    void clear();
    void addFeed(const Feed &feed);
    void addSomeItems();
    void openItem(const QString &link);

    // A listed feed's items still to come.
    struct Pending
    {
        QMenu *submenu;
        QList<FeedItem> items;
        qsizetype added = 0;
    };

    QMenu *m_menu;
    const QIcon m_itemIcon;
    // In the order in which the feeds arrived; each submenu is one of the menu's, gone with it.
    QList<Pending> m_pending;
    QTimer m_filler;
};

} // namespace zembrax
