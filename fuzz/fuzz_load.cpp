// Any bytes as a .torrent file: Load ends with its messages, never a crash.
#include "torrentfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax::torrent;
    MemoryStream stream(std::string_view(reinterpret_cast<const char *>(data), size));
    TTorrentFile model;
    const bool loaded = model.Load(stream);
    if (!loaded && model.Errors.empty())
        std::abort();
    if (!model.InfoHashHex.empty() && model.InfoHashHex.size() != 40)
        std::abort();
    // What loaded can be written again.
    if (loaded)
        (void)model.encoded(model.Pieces);
    return 0;
}
