// The link history ("historylink.zb") as the result lists look it up: which .torrent addresses
// stand in it, and the last use of each as the history window shows it. The file is read once on
// a worker; every address the program counts goes through add(), which keeps the index in step
// without reading the file again, and says which address came in, so that lists mark the rows
// of that address alone.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <future>
#include <optional>
#include <utility>

namespace zembrax {

class ProgramFolder;

class LinkHistoryIndex final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkHistoryIndex)

public:
    explicit LinkHistoryIndex(const ProgramFolder &folder, QObject *parent = nullptr);
    // Waits for a read still on its worker, which reports to this object.
    ~LinkHistoryIndex() override;

    // Reads the file anew on a worker; reset() follows when the index holds what it read. A
    // read asked for while one runs follows it, so the last change of the file is always seen.
    void read();
    [[nodiscard]] bool isRead() const { return m_read; }

    // AddLinkHistory: address counted today in the file and in the index at once. False when
    // the file could not be written; the address is then not in the history.
    bool add(const QString &address);

    // The last use of address (as its line gives it, which may be empty), compared as the
    // history compares its lines; nullopt when the history does not hold it. An empty address is
    // never in it.
    [[nodiscard]] std::optional<QString> lastUse(const QString &address) const;
    // The same for an address already in the history's form (historyText).
    [[nodiscard]] std::optional<QString> lastUseOfEntry(const QString &entry) const;

signals:
    // entry (an address in the history's form) came into the history or was used again.
    void added(const QString &entry);
    // The index was read anew: any address may have come or gone.
    void reset();

private:
    using Entries = QHash<QString, QString>; // entry -> last use

    [[nodiscard]] static Entries readEntries(const QString &path);
    void takeRead(Entries entries);

    QString m_path;
    Entries m_entries;
    bool m_read = false;
    bool m_reading = false;
    bool m_readAgain = false;
    // What add() counted while the worker read: the file it read may be older.
    QList<std::pair<QString, QString>> m_addedWhileReading;
    std::future<void> m_worker;
};

} // namespace zembrax
