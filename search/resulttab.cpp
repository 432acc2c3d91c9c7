#include "resulttab.h"

#include "asciicase.h"
#include "languagetexts.h"

#include <algorithm>
#include <utility>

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

ResultTab::ResultTab(const QString &caption, bool resultsShown, Kind kind, QObject *parent)
    : QObject(parent), m_caption(caption), m_listName(listNameFor(caption)), m_kind(kind),
      m_resultsShown(resultsShown)
{
}

QString ResultTab::listNameFor(const QString &caption)
{
    return TabNameFromPhrase(asciiUpper(caption));
}

int ResultTab::resultCount() const
{
    if (!m_resultsShown)
        return 0;
    const QList<ResultRecord> &records = m_model.records();
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const ResultRecord &r) { return !r.isStatus; }));
}

bool ResultTab::isStatusRow(int row) const
{
    if (!m_resultsShown)
        return true;
    return row >= 0 && row < m_model.rowCount() && m_model.record(row).isStatus;
}

QList<int> ResultTab::resultRows(const QList<int> &rows) const
{
    QList<int> results;
    for (const int row : rows) {
        if (row >= 0 && row < m_model.rowCount() && !isStatusRow(row))
            results.append(row);
    }
    return results;
}

void ResultTab::showStatus(Status status)
{
    switch (status) {
    case Status::Working:
        m_model.showStatus(text(Text::str_working));
        break;
    case Status::NoEngines:
        m_model.showStatus(text(Text::str_noengines));
        break;
    case Status::NothingFound:
        m_model.showStatus(text(Text::str_stop));
        break;
    }
}

void ResultTab::appendResults(const QList<ResultRecord> &records)
{
    if (records.isEmpty())
        return;
    if (!m_resultsShown) {
        m_model.clear();
        showResults();
    }
    m_model.appendRecords(records);
}

void ResultTab::showResults()
{
    if (m_resultsShown)
        return;
    m_resultsShown = true;
    emit resultsShownChanged();
}

void ResultTab::startOver()
{
    m_outcomes.clear();
    // The rows go before the mode changes: a list told of status mode spans every row it holds.
    showStatus(Status::Working);
    if (std::exchange(m_resultsShown, false))
        emit resultsShownChanged();
}

void ResultTab::foundTorrentAddress(int row, const QString &address)
{
    if (row >= 0 && row < m_model.rowCount())
        m_model.setField(row, ResultRecord::TorrentURL, address);
}

void ResultTab::recordEngineAnswer(const QString &libraryFile, int acceptedRows)
{
    EngineOutcome &outcome = m_outcomes[libraryFile];
    outcome.answered = true;
    outcome.acceptedRows += acceptedRows;
}

void ResultTab::recordEngineFailure(const QString &libraryFile, const QString &reason)
{
    m_outcomes[libraryFile].failureReason = reason;
}

} // namespace zembrax
