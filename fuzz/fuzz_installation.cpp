// Any bytes as the installation's marker and as the manifest of shipped files: nothing crashes,
// a marker leads only up from the executable's folder, and every manifest entry is a digest of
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

    static QTemporaryDir dir;
    static const QString executableFolder = [] {
        const QString folder = dir.filePath(QStringLiteral("a/b/c/bin"));
        QDir().mkpath(folder);
        return folder;
    }();
    QFile marker(QDir(executableFolder).filePath(kInstalledMarkerName));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        marker.write(input);
        marker.close();
        if (const std::optional<Installation> installation = Installation::find(executableFolder)) {
            const QString prefix = installation->prefix();
            if (!(executableFolder + u'/').startsWith(prefix == u"/" ? prefix : prefix + u'/'))
                std::abort();
        }
    }
    return 0;
}
