#include "noticepage.h"

#include "noticeimages.h"

#include <QHash>
#include <QStringView>

#include <algorithm>

namespace zembrax {

namespace {

// A position in the page, moving over a tag as Qt's rich-text reader moves.
class TagReader final
{
public:
    TagReader(QStringView text, qsizetype from) : m_text(text), m_pos(from) {}

    [[nodiscard]] qsizetype position() const { return m_pos; }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace() &&
               m_text[m_pos] != QChar::ParagraphSeparator)
            ++m_pos;
    }

    // One word: in double quotes (with references), in single quotes (without), or bare up to a
    // blank, "<", "=", ">" or "/>".
    [[nodiscard]] QString word()
    {
        QString word;
        if (nextIs(u'"')) {
            ++m_pos;
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos++];
                if (c == u'"')
                    break;
                word += c == u'&' ? reference() : QString(c);
            }
        } else if (nextIs(u'\'')) {
            ++m_pos;
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos++];
                // A quote after a backslash does not end the word.
                if (c == u'\'' && m_text[m_pos - 2] != u'\\')
                    break;
                word += c;
            }
        } else {
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos];
                if (c == u'>' || (c == u'/' && nextIs(u'>', 1)) || c == u'<' || c == u'=' ||
                    c.isSpace())
                    break;
                ++m_pos;
                word += c == u'&' ? reference() : QString(c);
            }
        }
        return word;
    }

    // After the name: the last "src" or "source" of the tag's attributes, which come only after
    // a blank.
    [[nodiscard]] QString source()
    {
        QString source;
        if (m_pos >= m_text.size() || !m_text[m_pos].isSpace())
            return source;
        while (m_pos < m_text.size()) {
            skipBlanks();
            if (nextIs(u'>') || nextIs(u'/'))
                break;
            const QString key = word().toLower();
            if (key.isEmpty())
                break;
            QString value = QStringLiteral("1");
            skipBlanks();
            if (nextIs(u'=')) {
                ++m_pos;
                skipBlanks();
                value = word();
            }
            if (!value.isEmpty() && (key == u"src" || key == u"source"))
                source = value;
        }
        return source;
    }

private:
    [[nodiscard]] bool nextIs(QChar c, qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_text.size() && m_text[m_pos + ahead] == c;
    }

    // After "&": the character a reference stands for, or "&" itself when it is none (and the
    // text after it is read as it stands).
    [[nodiscard]] QString reference()
    {
        constexpr qsizetype kLongest = 9;
        const qsizetype from = m_pos;
        qsizetype length = 0;
        bool broken = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c.isSpace() || m_pos - from > kLongest) {
                broken = true;
                break;
            }
            if (c == u';')
                break;
            ++length;
        }
        if (!broken && length > 0) {
            if (const QString character = resolved(m_text.sliced(from, length));
                !character.isNull())
                return character;
        }
        m_pos = from;
        return QStringLiteral("&");
    }

    // What a name or a number between "&" and ";" stands for; null when it stands for nothing.
    // Of the names, which are letters and digits, those of ASCII characters are resolved; the
    // others stand for characters beyond ASCII, which neither make a tag's name "img" nor change
    // whether a source is acceptable.
    [[nodiscard]] static QString resolved(QStringView reference)
    {
        static const QHash<QString, QChar> kAscii = {
            {QStringLiteral("AMP"), u'&'},   {QStringLiteral("amp"), u'&'},
            {QStringLiteral("LT"), u'<'},    {QStringLiteral("lt"), u'<'},
            {QStringLiteral("GT"), u'>'},    {QStringLiteral("gt"), u'>'},
            {QStringLiteral("QUOT"), u'"'},  {QStringLiteral("quot"), u'"'},
            {QStringLiteral("apos"), u'\''}, {QStringLiteral("percnt"), u'%'},
        };
        if (std::all_of(reference.cbegin(), reference.cend(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
                       (c >= u'A' && c <= u'Z');
            })) {
            const auto ascii = kAscii.constFind(reference.toString());
            return QString(ascii != kAscii.cend() ? *ascii : QChar(QChar::ReplacementCharacter));
        }
        if (reference.size() < 2 || reference.front() != u'#')
            return {};
        QStringView number = reference.sliced(1);
        int base = 10;
        if (number.front().toLower() == u'x') {
            number = number.sliced(1);
            base = 16;
        }
        bool ok = false;
        const uint code = number.toUInt(&ok, base);
        if (!ok)
            return {};
        if (!QChar::requiresSurrogates(code))
            return QString(QChar(char16_t(code)));
        const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
        return QString(pair, 2);
    }

    QStringView m_text;
    qsizetype m_pos;
};

} // namespace

QString withFetchedPicturesOnly(const QString &html)
{
    QString page;
    qsizetype copied = 0;
    qsizetype kept = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        TagReader tag(html, at + 1);
        tag.skipBlanks();
        const qsizetype nameFrom = tag.position();
        if (tag.word().toLower() != u"img")
            continue;
        const qsizetype nameTo = tag.position();
        if (kept < NoticeImages::kMaxPictures && !noticeImagePath(tag.source()).isEmpty()) {
            ++kept;
            continue;
        }
        // The name's letters give way and its quotes stay, so that the page reads as before
        // around it.
        qsizetype from = nameFrom;
        qsizetype to = nameTo;
        if (const QChar quote = html[nameFrom]; quote == u'"' || quote == u'\'') {
            ++from;
            if (to - 1 > nameFrom && html[to - 1] == quote)
                --to;
        }
        page += QStringView(html).sliced(copied, from - copied);
        page += u"meta";
        copied = to;
    }
    if (copied == 0)
        return html;
    page += QStringView(html).sliced(copied);
    return page;
}

} // namespace zembrax
