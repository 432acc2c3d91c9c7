#include "enginelist.h"

#include "asciicase.h"
#include "contract.h"
#include "fileio.h"
#include "pluginlibrary.h"

#include <QDir>

namespace zembrax {

namespace {

// engines.fnd values: "-1" (what we write) or any other non-zero number, or "True", mean
// enabled; "0" or "False" disabled. Anything else leaves the entry as it is.
std::optional<bool> readBoolean(const QString &value)
{
    bool isNumber = false;
    const qlonglong number = value.trimmed().toLongLong(&isNumber);
    if (isNumber)
        return number != 0;
    if (equalsIgnoringCase(value.trimmed(), u"True"))
        return true;
    if (equalsIgnoringCase(value.trimmed(), u"False"))
        return false;
    return std::nullopt;
}

} // namespace

QList<EngineEntry> EngineList::readFolder(const QString &enginesFolder)
{
    QList<EngineEntry> entries;
    const QDir dir(enginesFolder);
    const QStringList files =
        dir.entryList({QStringLiteral("*") + QLatin1String(contract::kLibrarySuffix)},
                      QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        PluginLibrary library(dir.filePath(file));
        EngineEntry entry;
        const auto caption = library.constantText("EngineName");
        const auto author = library.constantText("Autor");
        const auto version = library.constantText("Wersja");
        const auto registerUrl = library.constantText("RegisterURL");
        if (!caption || !author || !version || !registerUrl)
            continue;
        entry.caption = *caption;
        entry.author = *author;
        entry.version = *version;
        entry.registerUrl = *registerUrl;
        entry.libraryFile = file;
        entries.append(entry);
    }
    return entries;
}

QList<EngineEntry> EngineList::enabledEntries() const
{
    QList<EngineEntry> enabled;
    for (const EngineEntry &entry : m_entries) {
        if (entry.enabled)
            enabled.append(entry);
    }
    return enabled;
}

int EngineList::enabledCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const EngineEntry &e) { return e.enabled; }));
}

const EngineEntry *EngineList::findByLibrary(const QString &libraryFile) const
{
    for (const EngineEntry &entry : m_entries) {
        if (entry.libraryFile == libraryFile)
            return &entry;
    }
    return nullptr;
}

const EngineEntry *EngineList::findByCaption(const QString &caption) const
{
    for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry) {
        if (entry->caption == caption)
            return &*entry;
    }
    return nullptr;
}

void EngineList::setAllEnabled(bool enabled)
{
    for (EngineEntry &entry : m_entries)
        entry.enabled = enabled;
}

void EngineList::applyEnabledFile(const QString &path)
{
    const std::optional<QStringList> lines = readCp1250Lines(path);
    if (!lines)
        return;
    for (const QString &line : *lines) {
        const qsizetype at = line.indexOf(kListFieldSeparator);
        if (at < 0)
            continue;
        const QString file = line.left(at);
        const std::optional<bool> enabled = readBoolean(line.mid(at + kListFieldSeparator.size()));
        if (!enabled)
            continue;
        for (EngineEntry &entry : m_entries) {
            if (equalsIgnoringCase(entry.libraryFile, file))
                entry.enabled = *enabled;
        }
    }
}

bool EngineList::writeEnabledFile(const QString &path) const
{
    QStringList lines;
    for (const EngineEntry &entry : m_entries)
        lines.append(joinListRecord(
            {entry.libraryFile, entry.enabled ? QStringLiteral("-1") : QStringLiteral("0")}));
    return writeCp1250Lines(path, lines);
}

} // namespace zembrax
