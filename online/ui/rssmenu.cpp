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

RssMenu::RssMenu(QMenu *menu, FeedFetcher &feeds) : QObject(menu), m_menu(menu)
{
    m_menu->setToolTipsVisible(true);
    connect(&feeds, &FeedFetcher::roundStarted, this, &RssMenu::clear);
    connect(&feeds, &FeedFetcher::feedArrived, this, &RssMenu::addFeed);
}

void RssMenu::clear()
{
    // The submenus belong to the menu as children; clearing it only takes their entries away.
    const QList<QMenu *> submenus = m_menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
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
    const QIcon icon = feedItemIcon();
    for (const FeedItem &item : feed.items) {
        QAction *action = submenu->addAction(icon, menuCaption(item.title));
        action->setToolTip(Qt::convertFromPlainText(item.link));
        action->setStatusTip(item.link);
        const QString link = item.link;
        connect(action, &QAction::triggered, this, [this, link] { openItem(link); });
    }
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
