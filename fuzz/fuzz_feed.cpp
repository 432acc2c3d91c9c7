// Any bytes as an RSS feed's answer (first line: the Content-Type header, the rest: the body):
// decoding and the plain-text split end without a crash, and every "<item>" but an empty last
// piece makes exactly one entry, up to the most entries read.
#include "rssfeed.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype header = input.indexOf('\n');
    const QByteArray contentType = header < 0 ? QByteArray() : input.left(header);
    const QString text = decodeFeed(header < 0 ? input : input.mid(header + 1), contentType);
    const Feed feed = parseFeed(text);
    const QString item = QStringLiteral("<item>");
    const qsizetype items = text.count(item);
    const qsizetype expected = std::min(text.endsWith(item) ? items - 1 : items, Feed::kMaxItems);
    if (feed.items.size() != expected ||
        feed.caption() != (feed.title.isEmpty() ? feed.copyright : feed.title))
        std::abort();
    for (const FeedItem &entry : feed.items)
        (void)feedLinkAction(entry.link);
    return 0;
}
