#include "searchaddress.h"

#include "asciicase.h"
#include "contract.h"

namespace zembrax {

namespace {

bool isUrlCharacter(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    return QStringView(u"-._~:/?#[]@!$&'()*+,;=").contains(QChar(c));
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QUrl searchAddress(const QString &searchUrl, const QString &phrase)
{
    const QString address =
        replaceIgnoringCase(searchUrl, QString::fromLatin1(contract::kPhrasePlaceholder), phrase);
    QByteArray encoded;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        const bool escapeAlready = c == u'%' && i + 2 < address.size() &&
                                   isHexDigit(address[i + 1]) && isHexDigit(address[i + 2]);
        if (escapeAlready || isUrlCharacter(c.unicode())) {
            encoded.append(static_cast<char>(c.unicode()));
            continue;
        }
        // Surrogate pairs are encoded together as one UTF-8 sequence.
        const qsizetype length = c.isHighSurrogate() && i + 1 < address.size() ? 2 : 1;
        encoded.append(address.sliced(i, length).toUtf8().toPercentEncoding());
        i += length - 1;
    }
    return QUrl::fromEncoded(encoded, QUrl::TolerantMode);
}

} // namespace zembrax
