// Any bytes through the bencode reader: a value or null, never a crash, and the stream never
// stands outside the data.
#include "bdecode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax::torrent;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    MemoryStream stream(bytes);
    while (stream.position() < stream.size()) {
        const std::int64_t before = stream.position();
        BValuePtr value = BDecodeValue(stream);
        if (stream.position() <= before || stream.position() > stream.size())
            std::abort();
    }
    return 0;
}
