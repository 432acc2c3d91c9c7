// Initialisation files (config.ini, language files, update lists) read and written by the rules
// of Windows profile files: "[section]" lines open sections, "key=value" lines hold values,
// section and key names compare with A-Z folded, a value loses its surrounding blanks and one
// pair of enclosing quotes and is cut to 2047 characters, integers are decimal and flags are
// 1 and 0. The file is Windows-1250. Writing keeps every other line of the file as it was.
#pragma once

#include <QString>
#include <QStringList>

namespace zembrax {

class IniFile final
{
public:
    static constexpr qsizetype kMaxValueLength = 2047;

    IniFile() = default;
    // Reads path; a missing or unreadable file is an empty one.
    explicit IniFile(const QString &path);

    [[nodiscard]] static IniFile fromText(const QString &text);

    [[nodiscard]] bool hasSection(const QString &section) const;
    [[nodiscard]] bool hasKey(const QString &section, const QString &key) const;
    [[nodiscard]] QString readString(const QString &section, const QString &key,
                                     const QString &defaultValue = {}) const;
    // A value that is not a decimal integer reads as the default.
    [[nodiscard]] int readInt(const QString &section, const QString &key, int defaultValue) const;
    [[nodiscard]] bool readFlag(const QString &section, const QString &key,
                                bool defaultValue) const;
    [[nodiscard]] QStringList sectionNames() const;
    [[nodiscard]] QStringList keyNames(const QString &section) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInt(const QString &section, const QString &key, int value);
    void writeFlag(const QString &section, const QString &key, bool value);

    [[nodiscard]] QString toText() const;
    // Writes the file atomically to the path it was read from (or the given path) as
    // Windows-1250.
    [[nodiscard]] bool save() const;
    [[nodiscard]] bool saveAs(const QString &path) const;

private:
    struct Line
    {
        QString text;
        QString section; // the section the line belongs to ("" before the first one)
        QString key;     // the key of a key line, else empty
        bool isHeader = false;
    };

    void parse(const QString &text);
    [[nodiscard]] const Line *findKey(const QString &section, const QString &key) const;

    QString m_path;
    QList<Line> m_lines;
};

} // namespace zembrax
