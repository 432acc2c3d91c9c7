// The "RSS" menu: one submenu per feed that answered, in the order of the answers, and one item
// per entry. Captions are shown as the feed wrote them ("&amp;" stays five characters); a link
// is the item's hint.
#pragma once

#include <QObject>

class QMenu;

namespace zembrax {

struct Feed;

class RssMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RssMenu)

public:
    explicit RssMenu(QMenu *menu);

    void clear();
    void addFeed(const Feed &feed);

    [[nodiscard]] QMenu *menu() const { return m_menu; }

signals:
    void itemChosen(const QString &link);

private:
    QMenu *m_menu;
};

} // namespace zembrax
