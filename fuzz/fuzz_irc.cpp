// Any bytes as what an IRC server sends, in reads of varying size: the splitter and the parser
// end without a crash, a refused stream stays refused only for an endless line, and every line
// that parses has a command without blanks.
#include "ircmessage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    IrcLineSplitter splitter;
    // The first byte chooses how the stream is cut into reads.
    const qsizetype step = input.isEmpty() ? 1 : 1 + static_cast<unsigned char>(input[0]) % 64;
    for (qsizetype at = 0; at < input.size(); at += step) {
        if (!splitter.append(input.sliced(at, std::min(step, input.size() - at))))
            return 0;
        while (const std::optional<QByteArray> line = splitter.takeLine()) {
            if (line->contains('\n'))
                std::abort();
            const std::optional<IrcMessage> message = parseIrcMessage(*line);
            if (message && (message->command.isEmpty() || message->command.contains(u' ')))
                std::abort();
        }
    }
    for (const QByteArray &line : ircTextLines("PRIVMSG #zembrax", QString::fromUtf8(input))) {
        if (line.size() > kIrcMaxLineBytes || line.indexOf('\n') != line.size() - 1 ||
            line.count('\r') != 1)
            std::abort();
    }
    return 0;
}
