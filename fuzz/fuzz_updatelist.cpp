// Any bytes as an update list, and as "update.not": nothing crashes, every section the list
// offers has a plain name, an http or https address, and a download name that is its own, so
// that no list can make the updater write outside the update folder, and no serial is negative.
#include "declinelist.h"
#include "updatelist.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const UpdateList list = UpdateList::fromBytes(input);
    if (list.serial() < 0)
        std::abort();
    for (const UpdateSection &section : list.files()) {
        const QString name = downloadName(section.url);
        if (!isPlainFileName(section.name) || !isPlainFileName(name) ||
            sectionOfDownload(name) != section.name ||
            // A scheme is the same in any letter case ("httP://" is http).
            !(section.url.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
              section.url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) ||
            section.sizeBytes() < 0)
            std::abort();
        if (!list.file(section.name))
            std::abort();
    }

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.not"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(input);
        file.close();
        const DeclineList declined = DeclineList::read(path);
        for (const UpdateSection &section : list.files())
            (void)declined.isDeclined(section.name, section.md5);
    }
    return 0;
}
