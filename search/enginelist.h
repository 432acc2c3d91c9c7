// The registry of installed plug-ins, in the order their files are listed, with the flag that
// says whether each one is asked when searching. Its enabled flags persist in engines.fnd.
#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace zembrax {

struct EngineEntry
{
    QString caption;     // EngineName: the display name
    QString author;      // Autor
    QString version;     // Wersja
    QString libraryFile; // file name in the engines folder, such as "engine09.so"
    QString registerUrl; // RegisterURL; non-empty for a site with accounts
    QString loginFlag;   // "a" once the user was seen logged in
    bool enabled = false;
};

class EngineList final
{
public:
    // Every plug-in library in enginesFolder, by file name. A file that is not a loadable
    // plug-in (not a library, or without its listing exports) is left out.
    void fill(const QString &enginesFolder) { fill(readFolder(enginesFolder)); }
    // The entries that fill() would list, read on any thread.
    [[nodiscard]] static QList<EngineEntry> readFolder(const QString &enginesFolder);
    void fill(QList<EngineEntry> entries) { m_entries = std::move(entries); }

    [[nodiscard]] const QList<EngineEntry> &entries() const { return m_entries; }
    [[nodiscard]] QList<EngineEntry> &entries() { return m_entries; }
    [[nodiscard]] QList<EngineEntry> enabledEntries() const;
    [[nodiscard]] int enabledCount() const;
    [[nodiscard]] const EngineEntry *findByLibrary(const QString &libraryFile) const;
    // The last entry of that display name: a later plug-in of the same name stands in for an
    // earlier one.
    [[nodiscard]] const EngineEntry *findByCaption(const QString &caption) const;

    void setAllEnabled(bool enabled);

    // engines.fnd: one line per entry, "file^^||^^-1" (enabled) or "file^^||^^0". Reading
    // matches file names with A-Z folded; an entry without a line, and one whose value is not
    // a boolean, stays as it is. A missing file changes nothing.
    void applyEnabledFile(const QString &path);
    [[nodiscard]] bool writeEnabledFile(const QString &path) const;

private:
    QList<EngineEntry> m_entries;
};

} // namespace zembrax
