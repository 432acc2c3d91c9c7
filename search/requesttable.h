// The outstanding search requests: one row per request sent that has neither answered, failed
// nor been cancelled. A tab's search has ended when its last row is gone.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace zembrax {

struct PendingRequest
{
    int requestId = 0;
    QString libraryFile;
    QString listName;
    QString tabName;
    QString getterName;
    QString phrase;
};

class RequestTable final
{
public:
    void add(const PendingRequest &row) { m_rows.append(row); }
    // Removes the last row of that number and returns it.
    std::optional<PendingRequest> take(int requestId);

    [[nodiscard]] const QList<PendingRequest> &rows() const { return m_rows; }
    [[nodiscard]] bool isEmpty() const { return m_rows.isEmpty(); }
    [[nodiscard]] const PendingRequest *find(int requestId) const;
    [[nodiscard]] int countForList(const QString &listName) const;
    [[nodiscard]] int countForTab(const QString &tabName) const;
    [[nodiscard]] bool isSearching(const QString &libraryFile, const QString &listName) const;
    // The phrase of a tab's search: that of the last row of the list.
    [[nodiscard]] QString phraseOfList(const QString &listName) const;

private:
    QList<PendingRequest> m_rows;
};

} // namespace zembrax
