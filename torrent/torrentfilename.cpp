#include "torrentfilename.h"

namespace zembrax {

namespace {

const QString kFallbackName = QStringLiteral("torrent");

bool isUnsafe(QChar c)
{
    return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
}

} // namespace

QString safeTorrentFileName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    int bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A surrogate pair is one character: both halves go, or neither. A high surrogate
        // without its low half is a unit of its own, so that it never carries the next
        // character (a "/") past the check.
        const bool pair =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QString character = isUnsafe(name[i]) ? QStringLiteral("_") : name.sliced(i, length);
        bytes += static_cast<int>(character.toUtf8().size());
        if (bytes > kMaxTorrentNameBytes)
            break;
        safe += character;
        i += length - 1;
    }
    const bool onlyDots = safe.count(u'.') == safe.size();
    return onlyDots ? kFallbackName : safe;
}

} // namespace zembrax
