// RSS feeds of torrent sites, read by plain text search rather than as XML, as feeds in the wild
// are often not well-formed: a tag's text is what lies between its first opening and its first
// closing tag, taken as it stands (entities and character-data sections included).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace zembrax {

struct FeedItem
{
    QString title;
    QString link;
};

struct Feed
{
    // The entries read of a feed: a menu of more is of no use, and a hostile feed of empty
    // entries holds hundreds of thousands in a few megabytes.
    static constexpr qsizetype kMaxItems = 200;

    QString title;
    QString link;
    QString copyright;
    QList<FeedItem> items;

    // The feed's name in the menu: its title, else its copyright text.
    [[nodiscard]] QString caption() const { return title.isEmpty() ? copyright : title; }
};

// The text between the first "<tag>" and the first "</tag>" (names exactly, in lower case); empty
// when either is missing or the closing tag comes first.
[[nodiscard]] QString tagText(QStringView text, QStringView tag);

// The channel's texts, found in the whole answer, and its first Feed::kMaxItems entries; the
// answer after the last entry read is not looked at.
[[nodiscard]] Feed parseFeed(QStringView answer);

// A feed's bytes as text: by the encoding its XML declaration names, else the Content-Type
// header's charset, else UTF-8.
[[nodiscard]] QString decodeFeed(const QByteArray &body, const QByteArray &contentType);

// What choosing a feed item does with its link.
enum class FeedLinkAction {
    DownloadTorrent, // a link holding ".torrent" in any letter case
    OpenInBrowser,   // any other http or https address
    Nothing,
};
[[nodiscard]] FeedLinkAction feedLinkAction(const QString &link);

} // namespace zembrax
