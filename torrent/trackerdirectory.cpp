/*
 * Turns the tracker list's text into records and the records into rows for display. Each line is
 * split at "|", and its country code is worked out once, from the address. A view then sorts the
 * records by its sort key and walks them in order, putting a header before a record whose group
 * key differs from the one before it. Grouping therefore depends on the sort having run first.
 */
#include "trackerdirectory.h"

#include "countrynames.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>

namespace zembrax::torrent {

namespace {

const QString kHttp = QStringLiteral("http://");

QString afterScheme(const QString &address)
{
    return address.startsWith(kHttp) ? address.mid(kHttp.size()) : address;
}

QString sortKey(const TrackerRecord &record, TrackerView view)
{
    switch (view) {
    case TrackerView::Alphabetical:
        return record.address;
    case TrackerView::Registration:
        return record.flag;
    case TrackerView::Country:
        return record.countryCode;
    }
    // Reached only with a value outside the enum, since the switch covers each view.
    return {};
}

QString groupKey(const TrackerRecord &record, TrackerView view)
{
    if (view != TrackerView::Alphabetical)
        return sortKey(record, view);
    const QString host = afterScheme(record.address);
    return host.isEmpty() ? QString() : QString(host.front());
}

QString headerText(const QString &key, TrackerView view)
{
    switch (view) {
    case TrackerView::Alphabetical:
        return key.toUpper();
    case TrackerView::Registration:
        return registrationGroupName(key);
    case TrackerView::Country: {
        // A code the table does not hold is shown as itself.
        const CountryLookup country = countryName(key.toUpper());
        return country.known ? country.name : key.toUpper();
    }
    }
    return {};
}

} // namespace

TrackerRecord trackerRecord(const QString &line)
{
    const QStringList fields = line.split(u'|');
    TrackerRecord record;
    // A field counts only when another "|" follows it: "a|1" gives address "a" and no flag, while
    // "a|1|" gives flag "1".
    if (fields.size() >= 2)
        record.address = fields[0];
    if (fields.size() >= 3)
        record.flag = fields[1];
    record.countryCode = countryCodeOf(record.address);
    return record;
}

QList<TrackerRecord> parseTrackerList(const QString &text)
{
    // "\r\n" comes first in the pattern, or one such break would count as two and add an empty
    // line.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(kLineBreak);
    // Only one empty entry is dropped: "a\n\n" still gives "a" and an empty line. Empty text
    // splits into one empty entry and so gives no records.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<TrackerRecord> records;
    records.reserve(lines.size());
    for (const QString &line : std::as_const(lines))
        records.append(trackerRecord(line));
    return records;
}

QString countryCodeOf(const QString &address)
{
    QString host = afterScheme(address);
    // Without this cut the last "." of "tracker.example.pl/announce.php" would lie after the "/",
    // and no code would be found; with it the result is "pl".
    if (const qsizetype php = host.indexOf(QStringLiteral(".php")); php >= 0)
        host.truncate(php);
    const qsizetype lastDot = host.lastIndexOf(u'.');
    const qsizetype firstSlash = host.indexOf(u'/');
    // Between the last "." and the first "/": nothing when the "/" comes first or is missing.
    if (lastDot < 0 || firstSlash <= lastDot)
        return {};
    QString code = host.mid(lastDot + 1, firstSlash - lastDot - 1);
    // Drops the port: "pl:2710" becomes "pl".
    if (const qsizetype colon = code.indexOf(u':'); colon >= 0)
        code.truncate(colon);
    return code;
}

QString registrationGroupName(const QString &flag)
{
    if (flag == u"0")
        return QStringLiteral("Nie wymagające rejestracji");
    if (flag == u"1")
        return QStringLiteral("Wymagające rejestracji lub uploadu");
    return QStringLiteral("Brak danych");
}

QList<TrackerRow> trackerView(QList<TrackerRecord> records, TrackerView view)
{
    QCollator collator(QLocale::system().collation());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Qt's collation of the C locale keeps letter case: without a locale, code points folded.
    const bool plain = collator.locale().language() == QLocale::C;
    std::stable_sort(records.begin(), records.end(),
                     [&](const TrackerRecord &a, const TrackerRecord &b) {
                         const QString first = sortKey(a, view);
                         const QString second = sortKey(b, view);
                         return (plain ? first.compare(second, Qt::CaseInsensitive)
                                       : collator.compare(first, second)) < 0;
                     });
    QList<TrackerRow> rows;
    // Before the first record: an empty key, which the alphabetical view never matches.
    QString previous = view == TrackerView::Alphabetical ? QString(QChar(0)) : QString();
    for (const TrackerRecord &record : std::as_const(records)) {
        const QString key = groupKey(record, view);
        // Records with an empty flag or country code sort first and equal the starting value, so
        // they stand at the top without a header.
        if (key != previous)
            rows.append({headerText(key, view), true});
        previous = key;
        rows.append({record.address, false});
    }
    return rows;
}

} // namespace zembrax::torrent
