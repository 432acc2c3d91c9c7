#include "textcodec.h"

#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <unordered_map>

namespace zembrax {

namespace {

// Windows-1250 is a single-byte charset: iconv builds the table once, then every conversion is
// a lookup.
struct Cp1250Tables
{
    std::array<char16_t, 256> toUnicode{};
    std::unordered_map<char16_t, char> fromUnicode;

    Cp1250Tables()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP1250");
        for (int byte = 0; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            char out[4] = {};
            char *inPtr = &in;
            char *outPtr = out;
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            char16_t unit = static_cast<char16_t>(byte);
            if (cd != reinterpret_cast<iconv_t>(-1) &&
                iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                outLeft == 2) {
                unit = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                             (static_cast<unsigned char>(out[1]) << 8));
            }
            toUnicode[byte] = unit;
            fromUnicode.emplace(unit, in);
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
};

const Cp1250Tables &cp1250()
{
    static const Cp1250Tables tables;
    return tables;
}

QString decodeWithIconv(QByteArrayView bytes, const char *charset, bool *ok)
{
    *ok = false;
    iconv_t cd = iconv_open("UTF-16LE", charset);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QString out;
    out.resize(bytes.size() * 2 + 4);
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char *outStart = reinterpret_cast<char *>(out.data());
    char *outPtr = outStart;
    size_t outLeft = static_cast<size_t>(out.size()) * 2;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A byte that is not text in this charset is shown as a replacement character.
        ++in;
        --inLeft;
        *reinterpret_cast<char16_t *>(outPtr) = u'\uFFFD';
        outPtr += 2;
        outLeft -= 2;
    }
    iconv_close(cd);
    out.resize((outPtr - outStart) / 2);
    *ok = true;
    return out;
}

} // namespace

QString decodeCp1250(QByteArrayView bytes)
{
    const auto &table = cp1250().toUnicode;
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (char c : bytes)
        *dst++ = QChar(table[static_cast<unsigned char>(c)]);
    return out;
}

QByteArray encodeCp1250(QStringView text)
{
    const auto &table = cp1250().fromUnicode;
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (QChar c : text) {
        const auto it = table.find(c.unicode());
        *dst++ = it == table.end() ? '?' : it->second;
    }
    return out;
}

QString decodeCharset(QByteArrayView bytes, const QByteArray &charset)
{
    const QByteArray name = charset.trimmed().toLower();
    if (name.isEmpty() || name == "windows-1250" || name == "cp1250" || name == "x-cp1250")
        return decodeCp1250(bytes);
    if (name == "utf-8" || name == "utf8")
        return QString::fromUtf8(bytes);
    if (name == "iso-8859-1" || name == "latin1")
        return QString::fromLatin1(bytes);
    bool ok = false;
    QString text = decodeWithIconv(bytes, name.constData(), &ok);
    return ok ? text : decodeCp1250(bytes);
}

namespace {

QByteArray charsetAfter(QByteArrayView text, qsizetype at)
{
    qsizetype begin = at;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '"' || text[begin] == '\''))
        ++begin;
    qsizetype end = begin;
    while (end < text.size()) {
        const char c = text[end];
        const bool nameChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                              c == ':';
        if (!nameChar)
            break;
        ++end;
    }
    return text.sliced(begin, end - begin).toByteArray();
}

} // namespace

QByteArray declaredCharset(const QByteArray &contentTypeHeader, QByteArrayView page)
{
    const QByteArray header = contentTypeHeader.toLower();
    if (const qsizetype at = header.indexOf("charset="); at >= 0) {
        const QByteArray name = charsetAfter(header, at + 8);
        if (!name.isEmpty())
            return name;
    }
    // Only the head of the page can declare its charset; looking further would make a huge
    // page cost more than its cutting.
    const QByteArray head =
        page.first(std::min<qsizetype>(page.size(), 4096)).toByteArray().toLower();
    for (qsizetype at = head.indexOf("<meta"); at >= 0; at = head.indexOf("<meta", at + 5)) {
        const qsizetype end = head.indexOf('>', at);
        const QByteArrayView tag =
            QByteArrayView(head).sliced(at, (end < 0 ? head.size() : end) - at);
        if (const qsizetype c = tag.indexOf("charset="); c >= 0) {
            const QByteArray name = charsetAfter(tag, c + 8);
            if (!name.isEmpty())
                return name;
        }
    }
    return {};
}

QString decodePage(QByteArrayView page, const QByteArray &contentTypeHeader)
{
    return decodeCharset(page, declaredCharset(contentTypeHeader, page));
}

QString decodeUtf8OrCp1250(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? decodeCp1250(bytes) : text;
}

QStringList splitTextLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

} // namespace zembrax
