/*
 * Holds an ini text as an ordered list of raw lines, each tagged with its section and, for a key
 * line, its key. Lookups walk that list and cut the value out of the raw line at each read, so a
 * write only has to replace or insert one line and the rest goes back out as it was read. Changes
 * stay in memory until the file is saved.
 */
#include "inifile.h"

#include "asciicase.h"
#include "fileio.h"
#include "textcodec.h"

namespace zembrax {

namespace {

QString trimmedName(const QString &name)
{
    return name.trimmed();
}

QString valueOf(const QString &lineText)
{
    // Only the first '=' separates, so "a=b=c" has the value "b=c".
    QString value = lineText.mid(lineText.indexOf(u'=') + 1).trimmed();
    // The size check keeps a single quote character from counting as a pair. Trimming came first,
    // so blanks inside the quotes survive.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    // The cut follows the unquoting, so enclosing quotes do not count towards the limit.
    value.truncate(IniFile::kMaxValueLength);
    return value;
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(path)
{
    // When the read fails the path is still kept, so a later save can create the file.
    if (const auto bytes = readWholeFile(path))
        parse(decodeCp1250(*bytes));
}

IniFile IniFile::fromText(const QString &text)
{
    IniFile file;
    file.parse(text);
    return file;
}

void IniFile::parse(const QString &text)
{
    QString section;
    bool inSection = false;
    for (QString raw : text.split(u'\n')) {
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        Line line{raw, section, {}, false};
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            // Without a closing bracket the length is -1, which takes the rest of the line: "[abc"
            // opens section "abc".
            section = trimmedName(trimmed.mid(1, close < 0 ? -1 : close - 1));
            inSection = true;
            line.section = section;
            line.isHeader = true;
        } else if (inSection && !trimmed.startsWith(u';')) {
            const qsizetype eq = trimmed.indexOf(u'=');
            // A line without '=' or starting with it gets no key, but stays in the list so that it
            // is written back.
            if (eq > 0)
                line.key = trimmedName(trimmed.left(eq));
        }
        m_lines.append(line);
    }
    // The text after a final line break is an empty piece; keeping it would add one blank line at
    // each load and save.
    if (!m_lines.isEmpty() && m_lines.last().text.isEmpty() && !m_lines.last().isHeader)
        m_lines.removeLast();
}

const IniFile::Line *IniFile::findKey(const QString &section, const QString &key) const
{
    const QString wantedSection = trimmedName(section);
    const QString wantedKey = trimmedName(key);
    // Windows reads only the first section of a name, and the first key of a name in it.
    bool inSection = false;
    for (const Line &line : m_lines) {
        if (line.isHeader) {
            // The next header ends the search even if it repeats the wanted name.
            if (inSection)
                return nullptr;
            inSection = equalsIgnoringCase(line.section, wantedSection);
        } else if (inSection && !line.key.isEmpty() && equalsIgnoringCase(line.key, wantedKey)) {
            return &line;
        }
    }
    return nullptr;
}

bool IniFile::hasSection(const QString &section) const
{
    const QString wanted = trimmedName(section);
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line &line) {
        return line.isHeader && equalsIgnoringCase(line.section, wanted);
    });
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return findKey(section, key) != nullptr;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Line *line = findKey(section, key);
    return line ? valueOf(line->text) : defaultValue.left(kMaxValueLength);
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // A missing key reads as an empty string, which toInt rejects, so missing and malformed values
    // both give the default.
    const int value = readString(section, key).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readFlag(const QString &section, const QString &key, bool defaultValue) const
{
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        // Names differing only in case are listed separately, although lookups treat them as one
        // section.
        if (line.isHeader && !names.contains(line.section, Qt::CaseSensitive))
            names.append(line.section);
    }
    return names;
}

QStringList IniFile::keyNames(const QString &section) const
{
    QStringList names;
    for (const Line &line : m_lines) {
        // This matches each block of the name, while findKey stops after the first.
        if (!line.key.isEmpty() && equalsIgnoringCase(line.section, trimmedName(section)))
            names.append(line.key);
    }
    return names;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = trimmedName(section);
    const QString keyName = trimmedName(key);
    const QString text = keyName + u'=' + value;
    if (const Line *found = findKey(sectionName, keyName)) {
        // The index is computed before the non-const access, which may detach the list and leave
        // the pointer behind.
        m_lines[found - m_lines.constData()].text = text;
        return;
    }
    // A new key goes after the last key line of the section's first block.
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.isHeader && equalsIgnoringCase(line.section, sectionName)) {
            if (insertAt >= 0)
                break;
            insertAt = i + 1;
        } else if (insertAt >= 0) {
            if (line.isHeader)
                break;
            // Comments count as well as keys; only blank lines are passed over. With "[a]", "x=1",
            // "" and "[b]", insertAt goes from 1 to 2 and stays there, so the new key lands above
            // the blank line.
            if (!line.text.trimmed().isEmpty())
                insertAt = i + 1;
        }
    }
    if (insertAt < 0) {
        m_lines.append(Line{u'[' + sectionName + u']', sectionName, {}, true});
        insertAt = m_lines.size();
    }
    // insertAt is at least 1 here, so the line before it exists; it supplies the section's
    // spelling as the file has it.
    const QString realSection = m_lines[insertAt - 1].section;
    m_lines.insert(insertAt, Line{text, realSection, keyName, false});
}

void IniFile::writeInt(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeFlag(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString IniFile::toText() const
{
    QString text;
    for (const Line &line : m_lines)
        text.append(line.text).append(u"\r\n");
    return text;
}

bool IniFile::save() const
{
    return saveAs(m_path);
}

bool IniFile::saveAs(const QString &path) const
{
    // An object made by fromText has no path, so save() on it returns false.
    return !path.isEmpty() && writeFileAtomically(path, encodeCp1250(toText()));
}

} // namespace zembrax
