#include "historyfile.h"

#include "fileio.h"
#include "languagetexts.h"
#include "programfolder.h"
#include "textcodec.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>

namespace zembrax {

namespace {

// The count is the last field: whatever follows the line's last "^" or "|", so a line whose
// separators are not exactly "^^||^^" still gives its count. Anything but a positive number
// counts as none.
int countOf(const QString &line)
{
    // In "linux^^||^^date^^||^^4" the last "^" stands just before the 4, so the count is 4.
    // Without either character both searches give -1 and the whole line is tried as a number.
    const qsizetype last = std::max(line.lastIndexOf(u'^'), line.lastIndexOf(u'|'));
    bool ok = false;
    const int count = line.mid(last + 1).toInt(&ok);
    return ok && count > 0 ? count : 0;
}

QStringList sortedLines(const QString &path)
{
    QStringList lines = readCp1250Lines(path).value_or(QStringList());
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort is stable, so lines that compare equal keep their file order and an index stays
    // repeatable between calls.
    std::stable_sort(lines.begin(), lines.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return lines;
}

} // namespace

QString historyText(const QString &text)
{
    QString kept = text;
    kept.replace(kListFieldSeparator, QStringLiteral(" "));
    kept.replace(u'\r', u' ');
    kept.replace(u'\n', u' ');
    // Addresses are ASCII nearly always, and ASCII is itself in Windows-1250.
    const bool ascii =
        std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? kept : decodeCp1250(encodeCp1250(kept));
}

QString historyDate(const QDate &day)
{
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

bool addHistoryUse(const QString &path, const QString &rawText, const QDate &day)
{
    const QString text = historyText(rawText);
    QStringList lines = readCp1250Lines(path).value_or(QStringList());
    const QString date = historyDate(day);
    qsizetype match = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (splitListRecord(lines[i]).value(0) == text)
            match = i;
    }
    if (match >= 0) {
        lines[match] = joinListRecord({text, date, QString::number(countOf(lines[match]) + 1)});
    } else {
        lines.append(joinListRecord({text, date, QStringLiteral("1")}));
    }
    return writeCp1250Lines(path, lines);
}

bool AddSearchHistory(const ProgramFolder &folder, QString phrase)
{
    if (phrase.endsWith(u' '))
        phrase.chop(1);
    return addHistoryUse(folder.searchHistoryFile(), phrase, QDate::currentDate());
}

bool AddLinkHistory(const ProgramFolder &folder, const QString &address)
{
    return addHistoryUse(folder.linkHistoryFile(), address, QDate::currentDate());
}

bool MigrateOldHistory(const ProgramFolder &folder)
{
    const std::optional<QStringList> old = readCp1250Lines(folder.oldSearchHistoryFile());
    if (!old)
        return true;
    const QString today = historyDate(QDate::currentDate());
    QStringList lines;
    for (const QString &phrase : *old)
        lines.append(joinListRecord({historyText(phrase), today, QStringLiteral("1")}));
    if (!writeCp1250Lines(folder.searchHistoryFile(), lines))
        return false;
    QFile::remove(folder.oldSearchHistoryFile());
    return true;
}

} // namespace zembrax

namespace zembrax {

QList<HistoryEntry> readHistoryForDisplay(const QString &path)
{
    QList<HistoryEntry> entries;
    for (const QString &line : sortedLines(path)) {
        const QStringList parts = splitListRecord(line);
        // value() gives an empty string for a part that is not there, so a short line still yields
        // an entry and the indexes stay in step with deleteHistoryEntry().
        entries.append({parts.value(0), parts.value(1), parts.value(2)});
    }
    return entries;
}

bool deleteHistoryEntry(const QString &path, int index)
{
    QStringList lines = sortedLines(path);
    // The index refers to the file as it is now; if lines were added since the list was shown, it
    // may point to another entry.
    if (index < 0 || index >= lines.size())
        return false;
    lines.removeAt(index);
    return writeCp1250Lines(path, lines);
}

QString historyItemHtml(const HistoryEntry &entry)
{
    return formatText(
        text(Text::history_str),
        {entry.text.toHtmlEscaped(), entry.lastUse.toHtmlEscaped(), entry.count.toHtmlEscaped()});
}

} // namespace zembrax
