#include "resultrecord.h"

#include "asciicase.h"
#include "contract.h"

namespace zembrax {

namespace {

// Reads a whole text as a 32-bit signed decimal integer, with an optional sign.
std::optional<qint32> readInteger(QStringView text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

ResultRecord ResultRecord::statusRow(const QString &text)
{
    ResultRecord record;
    record[Name] = text;
    record.isStatus = true;
    return record;
}

QStringList SplitText(const QString &text, const QString &separator)
{
    QStringList pieces;
    if (separator.isEmpty()) {
        if (!text.isEmpty())
            pieces.append(text);
        return pieces;
    }
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, from)) {
        pieces.append(text.sliced(from, at - from));
        from = at + separator.size();
    }
    if (from < text.size())
        pieces.append(text.sliced(from));
    return pieces;
}

QString CleanField(const QString &text)
{
    static const std::pair<QString, QString> kReplacements[] = {
        {QStringLiteral("&nbsp;"), QStringLiteral(" ")},
        {QStringLiteral("&nbsp"), QStringLiteral(" ")},
        {QStringLiteral("&amp;"), QStringLiteral("&")},
        {QStringLiteral("\t"), QString()},
        {QStringLiteral("<B>"), QStringLiteral(" ")},
        {QStringLiteral("</B>"), QStringLiteral(" ")},
        {QStringLiteral("<br>"), QStringLiteral(" ")},
        {QStringLiteral("<br />"), QStringLiteral(" ")},
        {QStringLiteral("  "), QString()},
    };
    QString out = text;
    for (const auto &[from, to] : kReplacements)
        out = replaceIgnoringCase(out, from, to);
    if (out.startsWith(u' '))
        out.remove(0, 1);
    const qsizetype lastMark = std::max(out.lastIndexOf(u'"'), out.lastIndexOf(u'>'));
    if (lastMark >= 0)
        out = out.sliced(lastMark + 1);
    return out;
}

QString MakeCountKey(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty() || digits.size() > 9 || digits == u"01616")
        return QStringLiteral("0");
    if (digits.startsWith(u"00"))
        digits.remove(0, 2);
    return digits;
}

std::optional<QString> MakeSizeKey(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    QString size = replaceIgnoringCase(text, u"MB", u" MB");
    size = replaceIgnoringCase(size, u"KB", u" KB");
    size = replaceIgnoringCase(size, u"GB", u" GB");
    size.replace(u',', u'.');

    const qsizetype space = size.indexOf(u' ');
    const qsizetype dot = size.indexOf(u'.');
    qint32 fraction = 0;
    if (dot >= 0) {
        // The digits after the point up to the first space; a missing or earlier space leaves
        // nothing to read.
        const QStringView digits =
            space > dot ? QStringView(size).sliced(dot + 1, space - dot - 1) : QStringView();
        const std::optional<qint32> value = readInteger(digits);
        if (!value)
            return std::nullopt;
        fraction = digits.size() == 1 ? *value * 10 : *value;
    }

    QStringView whole = space >= 0 ? QStringView(size).first(space) : QStringView();
    if (const qsizetype cut = whole.indexOf(u'.'); cut >= 0)
        whole = whole.first(cut);
    if (const qsizetype cut = whole.indexOf(u','); cut >= 0)
        whole = whole.first(cut);
    const std::optional<qint32> wholeValue = readInteger(whole);
    if (!wholeValue)
        return std::nullopt;

    // Wrapping 32-bit arithmetic on purpose: saved lists carry keys made this way and are loaded
    // without recomputing them, so a huge size must wrap to the same key for sorting and the size
    // filter.
    auto w = static_cast<quint32>(*wholeValue);
    const QString lower = asciiLower(size);
    if (lower.contains(u"gb") || lower.contains(u"gib"))
        w *= 1048576u;
    if (lower.contains(u"mb") || lower.contains(u"mib") || lower.contains(u'm'))
        w *= 1024u;
    const auto key = static_cast<qint32>(static_cast<quint32>(fraction) + w);
    QString decimal = QString::number(key);
    if (const qsizetype minus = decimal.indexOf(u'-'); minus >= 0)
        decimal.remove(minus, 1);
    return decimal;
}

QString MapCategory(const QString &text, const std::array<QString, kCategoryCount> &categoryNames)
{
    struct Rule
    {
        std::initializer_list<const char16_t *> keywords;
        Category category;
        bool matchesEmpty = false;
    };
    static const Rule kRules[] = {
        {{u"mov", u"div", u"dvd", u"rmvb", u"vcd", u"teled", u"vide", u"horror", u"action"},
         Category::Movies},
        {{u"seri", u"tv", u"telev"}, Category::Series},
        {{u"mus", u"muzyka", u"sound", u"mp3", u"discogr", u"audio", u"maxis"}, Category::Music},
        {{u"gam", u"gry", u"xbox", u"ps2"}, Category::Games},
        {{u"soft", u"aplika", u"linu", u"app", u"pc", u"wind"}, Category::Software},
        {{u"anime"}, Category::Anime},
        {{u"misc", u"dzieci", u"inne", u"sport", u"unsort", u"assort", u"uncat", u"nova", u"other",
          u"late", u"non engl", u"flac", u"tonspu", u"internat"},
         Category::Other,
         true},
        {{u"book", u"komiksy", u"comi"}, Category::Ebook},
        {{u"gsm"}, Category::Gsm},
        {{u"xxx", u"porn", u"adult"}, Category::Xxx},
        {{u"pict", u"pics"}, Category::Pictures},
    };
    const auto nameOf = [&](Category c) { return categoryNames[static_cast<int>(c) - 1]; };

    QString value = asciiLower(text);
    bool changed = false;
    for (const Rule &rule : kRules) {
        bool matches = rule.matchesEmpty && value.isEmpty();
        for (const char16_t *keyword : rule.keywords)
            matches = matches || value.contains(QStringView(keyword));
        if (matches) {
            value = nameOf(rule.category);
            changed = true;
        }
    }
    return changed ? value : nameOf(Category::Other);
}

std::optional<ResultRecord> recordFromLine(const QString &line,
                                           const std::array<QString, kCategoryCount> &categoryNames)
{
    QStringList pieces = SplitText(line, QString::fromLatin1(contract::kFieldSeparator));
    for (int i = 0; i < 10; ++i)
        pieces.append(QString());

    ResultRecord record;
    using F = ResultRecord::Field;
    record[F::Name] = CleanField(pieces[0]);
    record[F::Size] = CleanField(pieces[1]);
    record[F::Source] = CleanField(pieces[2]);
    const QString rawCategory = CleanField(pieces[3]);
    record[F::Added] = CleanField(pieces[4]);
    const QString rawSeeds = CleanField(pieces[5]);
    const QString rawPeers = CleanField(pieces[6]);
    record[F::DetailsURL] = pieces[7];
    record[F::TorrentURL] = pieces[8];
    record[F::Seeders] = rawSeeds.isEmpty() ? QStringLiteral("-") : rawSeeds;
    record[F::Leechers] = rawPeers.isEmpty() ? QStringLiteral("-") : rawPeers;
    record[F::SeedersKey] = MakeCountKey(rawSeeds);
    record[F::LeechersKey] = MakeCountKey(rawPeers);
    record[F::Category] = MapCategory(rawCategory, categoryNames);
    if (record[F::Name].isEmpty())
        return std::nullopt;
    const std::optional<QString> sizeKey = MakeSizeKey(record[F::Size]);
    if (!sizeKey)
        return std::nullopt;
    record[F::SizeKey] = *sizeKey;
    return record;
}

} // namespace zembrax
