#include "hoverhinttext.h"

#include "asciicase.h"
#include "languagetexts.h"

#include <QStringList>

namespace zembrax {

namespace {

// Indexed by field number, so the order must follow the visible fields of ResultRecord.
constexpr Text kLabels[ResultRecord::kVisibleFieldCount] = {
    Text::hint_name, Text::hint_size,  Text::hint_source, Text::hint_category,
    Text::hint_date, Text::hint_seeds, Text::hint_peers};

} // namespace

QString highlightedHtml(const QString &value, const QString &phrase)
{
    QString html;
    qsizetype from = 0;
    for (qsizetype at = indexOfIgnoringCase(value, phrase); at >= 0;
         at = indexOfIgnoringCase(value, phrase, from)) {
        html += value.mid(from, at - from).toHtmlEscaped();
        html += QStringLiteral("<font color=\"red\"><b>") +
                value.mid(at, phrase.size()).toHtmlEscaped() + QStringLiteral("</b></font>");
        // Continues after the match, so matches do not overlap: in "aaa" the phrase "aa" marks the
        // first two letters and the last is appended plain.
        from = at + phrase.size();
    }
    html += value.mid(from).toHtmlEscaped();
    return html;
}

QString hoverHintHtml(const ResultRecord &record, const QString &caption,
                      const std::optional<QString> &historyLastUse)
{
    QStringList lines;
    for (int field = 0; field < ResultRecord::kVisibleFieldCount; ++field) {
        lines.append(QStringLiteral("<b>") + text(kLabels[field]).toHtmlEscaped() +
                     QStringLiteral("</b> : ") + highlightedHtml(record.fields[field], caption));
    }
    if (historyLastUse) {
        lines.append(QStringLiteral("<b>") + text(Text::hint_history).toHtmlEscaped() +
                     QStringLiteral("</b> ") + historyLastUse->toHtmlEscaped());
    }
    return lines.join(QStringLiteral("<br>"));
}

} // namespace zembrax
