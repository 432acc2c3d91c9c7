#include "updatelist.h"

#include "asciicase.h"
#include "contract.h"
#include "inifile.h"
#include "textcodec.h"

namespace zembrax {

namespace {

const QString kMissingText = QStringLiteral("BRAK");
const QString kMissingNumber = QStringLiteral("0");

} // namespace

qint64 listNumber(const QString &text)
{
    bool whole = false;
    const qint64 number = text.toLongLong(&whole);
    return whole && number > 0 ? number : 0;
}

qint64 UpdateSection::sizeBytes() const
{
    return listNumber(size);
}

UpdateList UpdateList::fromBytes(const QByteArray &bytes)
{
    const IniFile ini = IniFile::fromText(decodeCp1250(bytes));
    QStringList sections = ini.sectionNames();
    UpdateList list;
    if (!sections.isEmpty()) {
        // The last section describes the list, not a file.
        list.m_serial = listNumber(ini.readString(sections.takeLast(), QStringLiteral("serial")));
    }
    for (const QString &name : std::as_const(sections)) {
        UpdateSection section{name,
                              ini.readString(name, QStringLiteral("md5"), kMissingNumber),
                              ini.readString(name, QStringLiteral("url")),
                              ini.readString(name, QStringLiteral("size"), kMissingNumber),
                              ini.readString(name, QStringLiteral("data"), kMissingText),
                              ini.readString(name, QStringLiteral("zmiany"), kMissingText),
                              ini.readString(name, QStringLiteral("crc"), kMissingNumber),
                              ini.readString(name, QStringLiteral("sha256"))};
        if (isAcceptableSection(section))
            list.m_files.append(std::move(section));
    }
    return list;
}

std::optional<UpdateSection> UpdateList::file(const QString &name) const
{
    for (const UpdateSection &section : m_files) {
        // The first match wins when two names differ only in letter case.
        if (equalsIgnoringCase(section.name, name))
            return section;
    }
    return std::nullopt;
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString downloadName(const QString &url)
{
    // Without a "/" the index is -1 and the whole text is returned; an address ending in "/" gives
    // an empty name, which isPlainFileName refuses. A query stays in the name, as in "a.txt?v=2".
    return url.mid(url.lastIndexOf(u'/') + 1);
}

QString sectionOfDownload(const QString &fileName)
{
    return fileName.endsWith(u'_') ? fileName.chopped(1) : fileName;
}

bool isAcceptableSection(const UpdateSection &section)
{
    const QUrl address(section.url, QUrl::StrictMode);
    const QString scheme = address.scheme();
    const QString name = downloadName(section.url);
    // The last comparison, which heeds letter case, ties the saved file to the section shown:
    // "aktualizator" may come as "aktualizator_", but not as "other".
    return isPlainFileName(section.name) && address.isValid() && !address.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https") && isPlainFileName(name) &&
           sectionOfDownload(name) == section.name;
}

QString localPathOf(const ProgramFolder &folder, const QString &sectionName)
{
    if (sectionName.endsWith(QLatin1String(contract::kLibrarySuffix), Qt::CaseSensitive))
        return folder.engineLibrary(sectionName);
    return folder.file(sectionName);
}

} // namespace zembrax
