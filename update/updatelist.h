// The update list the maker's server publishes ("config.cfg"): an initialisation file whose
// sections, in file order, each describe one file of the program folder by its current version
// (md5, url, size, data, zmiany, crc, and sha256 where the maker gives it); the last section is
// the list's information and describes no file. That last section carries the list's serial,
// which grows with each publication, so that an older signed list can be told from a newer one;
// older versions never read that section nor the sha256 key, and read such lists as before.
//
// Names in the list choose where files are read and written, so only plain file names count: a
// section whose name or download name is anything else (a path, "." or "..", a control
// character), or whose address is not http or https, is left out as if the list did not hold it.
#pragma once

#include "programfolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace zembrax {

// A size or serial of the list: a whole number, and 0 for a text that is none or a negative one.
[[nodiscard]] qint64 listNumber(const QString &text);

struct UpdateSection
{
    QString name;
    QString md5; // "0" when missing, which no digest matches
    QString url;
    QString size;    // bytes as text, "0" when missing
    QString date;    // "BRAK" when missing
    QString changes; // "BRAK" when missing
    QString crc;     // what a declined version is recorded with, "0" when missing
    QString sha256;  // 64 lower-case hexadecimal digits; empty when the list gives none

    // The size as a number; a text that is not a whole number counts as 0 bytes.
    [[nodiscard]] qint64 sizeBytes() const;
};

class UpdateList final
{
public:
    // The list as the server sent it (Windows-1250); bytes that hold no section give no files.
    [[nodiscard]] static UpdateList fromBytes(const QByteArray &bytes);

    // Every section that describes a file, in list order, the plain-named ones only.
    [[nodiscard]] const QList<UpdateSection> &files() const { return m_files; }
    // The file's section by its name, letter case ignored.
    [[nodiscard]] std::optional<UpdateSection> file(const QString &name) const;
    // The last section's serial; 0 when it gives none or none that is a whole number.
    [[nodiscard]] qint64 serial() const { return m_serial; }

private:
    QList<UpdateSection> m_files;
    qint64 m_serial = 0;
};

// A name that stands for itself in one folder: not empty, no "/" or "\", not "." or "..", no
// control character.
[[nodiscard]] bool isPlainFileName(const QString &name);

// The text after the address's last "/": the name the download is saved under.
[[nodiscard]] QString downloadName(const QString &url);
// The section a download belongs to: its name without one trailing "_" (a new updater is
// published as "aktualizator_" so that it does not replace the running one).
[[nodiscard]] QString sectionOfDownload(const QString &fileName);
// Whether a section may be offered: a plain name, an http or https address whose download name
// is the section's name or that name and "_".
[[nodiscard]] bool isAcceptableSection(const UpdateSection &section);

// Where a listed file lies: in the program folder, or for a plug-in library (the suffix exactly
// as the platform writes it) in its engines folder.
[[nodiscard]] QString localPathOf(const ProgramFolder &folder, const QString &sectionName);

} // namespace zembrax
