// The "RSS" menu: one submenu per feed of the latest round that answered, in the order of the
// answers, and one item per entry. Captions are shown as the feed wrote them ("&amp;" stays five
// characters); a link is the item's hint. A chosen item whose link is a .torrent file is handed
// on for the details window; another web address opens in the browser; anything else does
// nothing.
#pragma once

#include <QObject>

class QMenu;

namespace zembrax {

class FeedFetcher;
struct Feed;

class RssMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RssMenu)

public:
    // Lists what feeds fetch in menu, emptied whenever a new round begins.
    RssMenu(QMenu *menu, FeedFetcher &feeds);

    [[nodiscard]] QMenu *menu() const { return m_menu; }

signals:
    void torrentChosen(const QString &link);

private:
    void clear();
    void addFeed(const Feed &feed);
    void openItem(const QString &link);

    QMenu *m_menu;
};

} // namespace zembrax
