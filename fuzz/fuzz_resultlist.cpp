// Any bytes as a saved result list (".zbr"): reading ends without a crash, never holds more rows
// than the bytes could carry, and what it read is written back as the same rows.
#include "resultlistfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const LoadedResultList list =
        decodeResultList(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Every row takes at least eight bytes of the file.
    if (list.rows.size() * 8 > qsizetype(size))
        std::abort();
    const LoadedResultList again = decodeResultList(encodeResultList(list.rows).bytes);
    if (again.state != LoadedResultList::State::Loaded || again.rows.size() != list.rows.size())
        std::abort();
    for (qsizetype i = 0; i < list.rows.size(); ++i) {
        if (again.rows[i].isStatus != list.rows[i].isStatus)
            std::abort();
    }
    return 0;
}
