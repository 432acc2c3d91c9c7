// Any bytes as config.ini: reading ends without a crash, and the numbers it read come back the
// same from the file the program writes over it (unknown lines and keys kept); the request
// time-out is one a timer can hold.
#include "inifile.h"
#include "programconfig.h"
#include "textcodec.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const QString text =
        decodeCp1250(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    IniFile file = IniFile::fromText(text);
    ProgramConfig first;
    first.load(file);
    first.save(file);
    ProgramConfig again;
    again.load(IniFile::fromText(file.toText()));
    if (!(again.colours == first.colours) || again.columnWidths != first.columnWidths ||
        again.transparency.enabled != first.transparency.enabled ||
        again.transparency.opacity != first.transparency.opacity ||
        again.chat.port != first.chat.port || again.requestTimeout != first.requestTimeout ||
        again.window.maximized != first.window.maximized ||
        again.filters.method != first.filters.method ||
        again.filters.categories != first.filters.categories)
        std::abort();
    if (first.requestTimeout <= std::chrono::milliseconds::zero() ||
        first.requestTimeout > std::chrono::milliseconds(std::numeric_limits<int>::max()))
        std::abort();
    return 0;
}
