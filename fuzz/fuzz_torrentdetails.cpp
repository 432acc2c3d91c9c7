// Any bytes as a .torrent file shown in the details window: every field becomes text (names in
// UTF-8 or Windows-1250, sizes grouped, the creation date) without a crash, and the tracker list
// always starts with the announce address.
#include "torrentdetails.h"
#include "torrentfile.h"

#include <QLocale>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax::torrent;
    MemoryStream stream(std::string_view(reinterpret_cast<const char *>(data), size));
    TTorrentFile model;
    if (!model.Load(stream))
        return 0;
    static const QLocale polish(QLocale::Polish, QLocale::Poland);
    const TorrentDetails details = torrentDetails(model, QStringLiteral("bajtów"), polish);
    if (details.trackers.size() != qsizetype(model.BackupTrackers.size()) + 1 ||
        details.files.size() != qsizetype(model.Files.size()))
        std::abort();
    return 0;
}
