#include "shippedfiles.h"

#include "contract.h"
#include "fileio.h"
#include "filedigest.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace zembrax {

namespace {

struct ShippedFile
{
    QString source;
    QString name; // relative to the program folder
};

QList<ShippedFile> shippedFiles(const Installation &installation)
{
    QList<ShippedFile> files;
    const QDir engines(installation.shippedEnginesFolder());
    const QString librarySuffix = QStringLiteral("*") + QLatin1String(contract::kLibrarySuffix);
    for (const QString &name : engines.entryList({librarySuffix}, QDir::Files, QDir::Name))
        files.append({engines.filePath(name), kEnginesFolderName + u'/' + name});
    const QDir shared(installation.sharedFolder());
    for (const QString &name : shared.entryList(QDir::Files, QDir::Name)) {
        // The marker tells the programs where they are installed; a program folder has no use
        // for it.
        if (name != kInstalledMarkerName)
            files.append({shared.filePath(name), name});
    }
    return files;
}

using Manifest = QMap<QString, QString>;

bool writeManifest(const QString &path, const Manifest &manifest)
{
    QByteArray text;
    for (auto entry = manifest.cbegin(); entry != manifest.cend(); ++entry)
        text += entry.value().toLatin1() + "  " + entry.key().toUtf8() + '\n';
    return writeFileAtomically(path, text);
}

bool copyShipped(const QString &source, const QString &target)
{
    const std::optional<QByteArray> bytes = readWholeFile(source);
    return bytes && writeFileAtomically(target, *bytes);
}

} // namespace

ShippedFilesReport bringShippedFiles(const ProgramFolder &folder)
{
    ShippedFilesReport report;
    if (!folder.installation())
        return report;
    QDir().mkpath(folder.enginesFolder());
    const QString manifestFile = folder.file(kShippedManifestName);
    const Manifest before =
        parseShippedManifest(readWholeFile(manifestFile).value_or(QByteArray()));
    Manifest manifest = before;
    for (const ShippedFile &shipped : shippedFiles(*folder.installation())) {
        const QString target = folder.file(shipped.name);
        const QString shippedDigest = fileMd5(shipped.source);
        const auto brought = manifest.constFind(shipped.name);
        const bool present = QFileInfo::exists(target);
        if (brought == manifest.cend()) {
            // A file the folder had before it was ever brought is the user's own.
            if (present) {
                manifest.insert(shipped.name, shippedDigest);
                continue;
            }
        } else if (!present || *brought == shippedDigest) {
            continue; // deleted by the user, or nothing newer shipped
        } else {
            const QString presentDigest = fileMd5(target);
            if (presentDigest != *brought) {
                // Changed since it was brought; once it is what is shipped, it counts as brought.
                if (presentDigest == shippedDigest)
                    manifest.insert(shipped.name, shippedDigest);
                continue;
            }
        }
        if (copyShipped(shipped.source, target)) {
            manifest.insert(shipped.name, shippedDigest);
            report.copied.append(shipped.name);
        } else {
            report.failed.append(shipped.name);
        }
    }
    if (manifest != before)
        (void)writeManifest(manifestFile, manifest);
    return report;
}

QMap<QString, QString> parseShippedManifest(const QByteArray &text)
{
    constexpr qsizetype kDigestLength = 32;
    QMap<QString, QString> manifest;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) // edited by hand where lines end in CR LF
            line.chop(1);
        if (line.size() > kDigestLength + 2 && line.mid(kDigestLength, 2) == "  ")
            manifest.insert(QString::fromUtf8(line.mid(kDigestLength + 2)),
                            QString::fromLatin1(line.left(kDigestLength)));
    }
    return manifest;
}

} // namespace zembrax
