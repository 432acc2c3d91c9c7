#include "asciicase.h"

namespace zembrax {

namespace {

inline char16_t foldUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

inline char16_t foldLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

template <typename Fold> QString mapChars(QStringView text, Fold fold)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (QChar c : text)
        *dst++ = QChar(fold(c.unicode()));
    return out;
}

bool matchesAt(QStringView text, qsizetype at, QStringView part)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (foldUpper(text[at + i].unicode()) != foldUpper(part[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

QString asciiUpper(QStringView text)
{
    return mapChars(text, foldUpper);
}

QString asciiLower(QStringView text)
{
    return mapChars(text, foldLower);
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    return a.size() == b.size() && matchesAt(a, 0, b);
}

qsizetype indexOfIgnoringCase(QStringView text, QStringView part, qsizetype from)
{
    if (part.isEmpty() || from < 0)
        return -1;
    const char16_t first = foldUpper(part[0].unicode());
    for (qsizetype at = from; at + part.size() <= text.size(); ++at) {
        if (foldUpper(text[at].unicode()) == first && matchesAt(text, at, part))
            return at;
    }
    return -1;
}

bool containsIgnoringCase(QStringView text, QStringView part)
{
    return indexOfIgnoringCase(text, part) >= 0;
}

QString replaceIgnoringCase(QStringView text, QStringView from, QStringView to)
{
    QString out;
    qsizetype done = 0;
    for (qsizetype at = indexOfIgnoringCase(text, from); at >= 0;
         at = indexOfIgnoringCase(text, from, done)) {
        out.append(text.sliced(done, at - done)).append(to);
        done = at + from.size();
    }
    out.append(text.sliced(done));
    return out;
}

} // namespace zembrax
