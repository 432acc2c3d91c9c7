// One page of the results area: a search's rows, its names and whether it still shows a
// status row (status mode) or results (result mode). The tab knows what it shows by kind, so
// the rest of the program never compares a row with a language text.
#pragma once

#include "resultlistmodel.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace zembrax {

// Every letter A-Z stays, every other character becomes "q". Callers pass the caption in upper
// case, so "Matrix 2" names the list "MATRIXqq".
[[nodiscard]] QString TabNameFromPhrase(const QString &text);

// What one engine's request of a tab's search came to.
struct EngineOutcome
{
    bool answered = false; // its page arrived (rows may still be 0)
    int acceptedRows = 0;
    QString failureReason; // non-empty when the request failed
};

class ResultTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultTab)

public:
    enum class Kind {
        Search, // a live search
        List,   // a list loaded, or rows searched within: no phrase to search anew
        Empty,  // "Nowe wyszukiwanie": the tab shown while no other is open
    };
    // The status row a tab in status mode shows.
    enum class Status { Working, NoEngines, NothingFound };

    ResultTab(const QString &caption, bool resultsShown, Kind kind = Kind::Search,
              QObject *parent = nullptr);

    // The list name: TabNameFromPhrase of a caption in upper case.
    [[nodiscard]] static QString listNameFor(const QString &caption);

    [[nodiscard]] const QString &caption() const { return m_caption; }
    [[nodiscard]] const QString &listName() const { return m_listName; }
    [[nodiscard]] QString tabName() const { return m_listName + u'1'; }
    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isEmptyTab() const { return m_kind == Kind::Empty; }
    [[nodiscard]] bool resultsShown() const { return m_resultsShown; }
    [[nodiscard]] ResultListModel &model() { return m_model; }
    [[nodiscard]] const ResultListModel &model() const { return m_model; }

    // The number of results: 0 while only a status row is shown.
    [[nodiscard]] int resultCount() const;
    // Whether row shows a status rather than a result.
    [[nodiscard]] bool isStatusRow(int row) const;
    // Of rows, those that hold results, in the same order: actions on several rows pass over
    // status rows.
    [[nodiscard]] QList<int> resultRows(const QList<int> &rows) const;

    // Replaces the rows by the status row of status, in the current language.
    void showStatus(Status status);
    // Appends accepted results. The first ones replace the status row and switch the tab to
    // result mode for good.
    void appendResults(const QList<ResultRecord> &records);
    // Result mode without rows (a loaded list fills it afterwards).
    void showResults();
    // Back to status mode with the working row, for the phrase searched anew in this tab: its
    // rows and what the engines answered go.
    void startOver();
    // What every fetch of a row's details page calls when it found the row's .torrent address:
    // the row keeps it for the rest of the run (a second action needs no fetch), and whatever
    // follows the rows (the mark of the link history) sees it.
    void foundTorrentAddress(int row, const QString &address);

    // Per engine library file: what its request for this tab came to. The status list shows
    // it for the active tab.
    [[nodiscard]] EngineOutcome engineOutcome(const QString &libraryFile) const
    {
        return m_outcomes.value(libraryFile);
    }
    void recordEngineAnswer(const QString &libraryFile, int acceptedRows);
    void recordEngineFailure(const QString &libraryFile, const QString &reason);

signals:
    void resultsShownChanged();

private:
    QString m_caption;
    QString m_listName;
    Kind m_kind;
    bool m_resultsShown;
    ResultListModel m_model;
    QHash<QString, EngineOutcome> m_outcomes;
};

} // namespace zembrax
