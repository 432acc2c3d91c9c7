#include "rssfeed.h"

#include "asciicase.h"
#include "textcodec.h"

#include <QRegularExpression>
#include <QUrl>

namespace zembrax {

namespace {

constexpr QStringView kItemTag = u"<item>";

} // namespace

QString tagText(QStringView text, QStringView tag)
{
    const QString opening = u'<' + tag.toString() + u'>';
    const QString closing = QStringLiteral("</") + tag.toString() + u'>';
    const qsizetype open = text.indexOf(opening);
    const qsizetype close = text.indexOf(closing);
    if (open < 0 || close < 0)
        return {};
    const qsizetype start = open + opening.size();
    // For "<title>Abc</title>" start is 7 and close is 10, which gives three characters. A closing
    // tag before start would make the length negative, which sliced does not allow.
    return close > start ? text.sliced(start, close - start).toString() : QString();
}

Feed parseFeed(QStringView answer)
{
    Feed feed{
        tagText(answer, u"title"), tagText(answer, u"link"), tagText(answer, u"copyright"), {}};
    qsizetype item = answer.indexOf(kItemTag);
    while (item >= 0 && feed.items.size() < Feed::kMaxItems) {
        const qsizetype start = item + kItemTag.size();
        const qsizetype next = answer.indexOf(kItemTag, start);
        const QStringView piece =
            next < 0 ? answer.sliced(start) : answer.sliced(start, next - start);
        // The text after the last "<item>" makes no entry when there is none.
        if (next >= 0 || !piece.isEmpty())
            feed.items.append({tagText(piece, u"title"), tagText(piece, u"link")});
        item = next;
    }
    return feed;
}

QString decodeFeed(const QByteArray &body, const QByteArray &contentType)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    // The declaration is ASCII whatever the encoding, and lies in the first line.
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(body.left(200)));
    QByteArray charset = match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
    if (charset.isEmpty())
        charset = declaredCharset(contentType, {});
    if (charset.isEmpty())
        charset = "utf-8";
    return decodeCharset(body, charset);
}

FeedLinkAction feedLinkAction(const QString &link)
{
    if (asciiLower(link).contains(QStringLiteral(".torrent")))
        return FeedLinkAction::DownloadTorrent;
    const QString scheme = QUrl(link).scheme().toLower();
    return scheme == u"http" || scheme == u"https" ? FeedLinkAction::OpenInBrowser
                                                   : FeedLinkAction::Nothing;
}

} // namespace zembrax
