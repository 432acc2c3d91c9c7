#include "rssmenu.h"

#include "feedfetcher.h"
#include "rssfeed.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

namespace zembrax {

namespace {

// A menu takes "&" as the mark of a shortcut letter; the feed's own "&" shows as it is.
QString menuCaption(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

QIcon feedItemIcon()
{
    return QIcon::fromTheme(QStringLiteral("application-x-bittorrent"),
                            QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon));
}

} // namespace

RssMenu::RssMenu(QMenu *menu, FeedFetcher &feeds)
    : QObject(menu), m_menu(menu), m_itemIcon(feedItemIcon())
{
    m_menu->setToolTipsVisible(true);
    m_filler.setInterval(0);
    connect(&m_filler, &QTimer::timeout, this, &RssMenu::addSomeItems);
    connect(&feeds, &FeedFetcher::roundStarted, this, &RssMenu::clear);
    connect(&feeds, &FeedFetcher::feedArrived, this, &RssMenu::addFeed);
}

void RssMenu::clear()
{
    // The submenus belong to the menu as children; clearing it only takes their entries away.
    const QList<QMenu *> submenus = m_menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    m_pending.clear();
    m_filler.stop();
    m_menu->clear();
    qDeleteAll(submenus);
}

void RssMenu::addFeed(const Feed &feed)
{
    QMenu *submenu = m_menu->addMenu(menuCaption(feed.caption()));
    submenu->setToolTipsVisible(true);
    // A feed's link is the server's text, no markup, whatever it looks like.
    submenu->menuAction()->setToolTip(Qt::convertFromPlainText(feed.link));
    submenu->menuAction()->setStatusTip(feed.link);
    if (feed.items.isEmpty())
        return;
    m_pending.append({submenu, feed.items});
    m_filler.start();
}

void RssMenu::addSomeItems()
{
    for (qsizetype n = 0; n < kItemsPerTurn && !m_pending.isEmpty(); ++n) {
        Pending &pending = m_pending.first();
        const FeedItem &item = pending.items.at(pending.added++);
        QAction *action = pending.submenu->addAction(m_itemIcon, menuCaption(item.title));
        action->setToolTip(Qt::convertFromPlainText(item.link));
        action->setStatusTip(item.link);
        connect(action, &QAction::triggered, this, [this, link = item.link] { openItem(link); });
        if (pending.added == pending.items.size())
            m_pending.removeFirst();
    }
    if (m_pending.isEmpty())
        m_filler.stop();
}

void RssMenu::openItem(const QString &link)
{
    switch (feedLinkAction(link)) {
    case FeedLinkAction::DownloadTorrent:
        emit torrentChosen(link);
        break;
    case FeedLinkAction::OpenInBrowser:
        QDesktopServices::openUrl(QUrl(link));
        break;
    case FeedLinkAction::Nothing:
        break;
    }
}

} // namespace zembrax
