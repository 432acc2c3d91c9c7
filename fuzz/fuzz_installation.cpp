// Any bytes as the folder of an executable and as the manifest of shipped files: nothing crashes,
// an installation found holds the executable's folder, and every manifest entry is a digest of
// 32 characters under a name.
#include "installation.h"
#include "shippedfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    const QMap<QString, QString> manifest = parseShippedManifest(input);
    for (auto entry = manifest.cbegin(); entry != manifest.cend(); ++entry)
        if (entry.key().isEmpty() || entry.value().size() != 32)
            std::abort();

    // The bytes as the folder of an executable, below a prefix whose shared folder holds the
    // marker.
    static QTemporaryDir dir;
    static const QString prefix = [] {
        const QDir shared(dir.filePath(kInstalledSharedFolder));
        (void)shared.mkpath(QStringLiteral("."));
        (void)QFile(shared.filePath(kInstalledMarkerName)).open(QIODevice::WriteOnly);
        return QDir(dir.path()).absolutePath();
    }();
    const QString executableFolder = QDir::cleanPath(prefix + u'/' + QString::fromUtf8(input));
    if (const std::optional<Installation> installation = Installation::find(executableFolder)) {
        const QString found = installation->prefix();
        if (!(executableFolder + u'/').startsWith(found == u"/" ? found : found + u'/'))
            std::abort();
    }
    return 0;
}
