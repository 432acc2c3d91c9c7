// Any bytes as a tracker's scrape answer: ParseAnswer ends with its messages, never a crash.
#include "trackerscrape.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax::torrent;
    MemoryStream stream(std::string_view(reinterpret_cast<const char *>(data), size));
    TTrackerScrape scrape;
    if (!scrape.ParseAnswer(stream) && scrape.Errors.empty())
        std::abort();
    return 0;
}
