#include "resulttab.h"

#include "asciicase.h"
#include "languagetexts.h"

namespace zembrax {

QString TabNameFromPhrase(const QString &text)
{
    QString name(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        name[i] = letter ? c : QChar(u'q');
    }
    return name;
}

ResultTab::ResultTab(const QString &caption, bool resultsShown, QObject *parent)
    : QObject(parent), m_caption(caption), m_listName(listNameFor(caption)),
      m_resultsShown(resultsShown)
{
}

QString ResultTab::listNameFor(const QString &caption)
{
    // Folding case first gives "matrix" and "Matrix" one list name and leaves lower-case "q"
    // purely as filler: "Quo 7" becomes "QUOqq".
    return TabNameFromPhrase(asciiUpper(caption));
}

int ResultTab::resultCount() const
{
    if (!m_resultsShown)
        return 0;
    const QList<ResultRecord> &records = m_model.records();
    if (records.isEmpty())
        return 0;
    const QString &first = records.first()[ResultRecord::Name];
    if (first == text(Text::str_working) || first == text(Text::str_stop))
        return 0;
    return static_cast<int>(records.size());
}

void ResultTab::showResults()
{
    if (m_resultsShown)
        return;
    m_resultsShown = true;
    emit resultsShownChanged();
}

void ResultTab::recordEngineAnswer(const QString &libraryFile, int acceptedRows)
{
    // The first use of a file creates its entry. Repeated answers add up: 12 rows, then 3, give
    // 15.
    EngineOutcome &outcome = m_outcomes[libraryFile];
    outcome.answered = true;
    outcome.acceptedRows += acceptedRows;
}

void ResultTab::recordEngineFailure(const QString &libraryFile, const QString &reason)
{
    m_outcomes[libraryFile].failureReason = reason;
}

} // namespace zembrax
