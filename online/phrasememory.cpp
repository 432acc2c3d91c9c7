/*
 * Reads the whole file anew at each call and keeps no copy in memory, so a change on disk counts
 * at once.
 */
#include "phrasememory.h"

#include "asciicase.h"
#include "fileio.h"

#include <algorithm>

namespace zembrax {

bool PhraseMemory::contains(const QString &phrase) const
{
    const QStringList lines = readCp1250Lines(m_path).value_or(QStringList());
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return equalsIgnoringCase(line, phrase); });
}

// Does not look for duplicates; ask contains first.
bool PhraseMemory::append(const QString &phrase) const
{
    QStringList lines = readCp1250Lines(m_path).value_or(QStringList());
    lines.append(phrase);
    return writeCp1250Lines(m_path, lines);
}

} // namespace zembrax
