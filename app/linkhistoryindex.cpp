#include "linkhistoryindex.h"

#include "fileio.h"
#include "historyfile.h"
#include "programfolder.h"

#include <QDate>

#include <memory>

namespace zembrax {

LinkHistoryIndex::LinkHistoryIndex(const ProgramFolder &folder, QObject *parent)
    : QObject(parent), m_path(folder.linkHistoryFile())
{
}

LinkHistoryIndex::~LinkHistoryIndex()
{
    if (m_worker.valid())
        m_worker.wait();
}

void LinkHistoryIndex::read()
{
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    m_addedWhileReading.clear();
    // The last worker has posted its result already; this only lets its thread go.
    if (m_worker.valid())
        m_worker.wait();
    m_worker = std::async(std::launch::async, [this, path = m_path] {
        auto entries = std::make_shared<Entries>(readEntries(path));
        QMetaObject::invokeMethod(
            this, [this, entries] { takeRead(std::move(*entries)); }, Qt::QueuedConnection);
    });
}

LinkHistoryIndex::Entries LinkHistoryIndex::readEntries(const QString &path)
{
    Entries entries;
    const QStringList lines = readCp1250Lines(path).value_or(QStringList());
    entries.reserve(lines.size());
    // Of several lines of one address the last is the one a new use counts on.
    for (const QString &line : lines) {
        const QStringList parts = splitListRecord(line);
        if (!parts.value(0).isEmpty())
            entries.insert(parts.value(0), parts.value(1));
    }
    return entries;
}

void LinkHistoryIndex::takeRead(Entries entries)
{
    m_reading = false;
    if (std::exchange(m_readAgain, false)) {
        read();
        return;
    }
    for (const auto &[entry, lastUse] : std::as_const(m_addedWhileReading))
        entries.insert(entry, lastUse);
    m_addedWhileReading.clear();
    m_entries = std::move(entries);
    m_read = true;
    emit reset();
}

bool LinkHistoryIndex::add(const QString &address)
{
    const QDate today = QDate::currentDate();
    if (!addHistoryUse(m_path, address, today))
        return false;
    const QString entry = historyText(address);
    if (entry.isEmpty())
        return true;
    const QString lastUse = historyDate(today);
    m_entries.insert(entry, lastUse);
    if (m_reading)
        m_addedWhileReading.append({entry, lastUse});
    emit added(entry);
    return true;
}

std::optional<QString> LinkHistoryIndex::lastUse(const QString &address) const
{
    if (address.isEmpty())
        return std::nullopt;
    return lastUseOfEntry(historyText(address));
}

std::optional<QString> LinkHistoryIndex::lastUseOfEntry(const QString &entry) const
{
    const auto found = m_entries.constFind(entry);
    if (found == m_entries.cend())
        return std::nullopt;
    return *found;
}

} // namespace zembrax
