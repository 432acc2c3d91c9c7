#include "pluginrun.h"

#include "contract.h"
#include "searchfilters.h"
#include "textcodec.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace zembrax::testing {

QString enginePath(const QString &engine)
{
    return QStringLiteral(ZEMBRAX_BIN_DIR "/engines/") + engine + QStringLiteral(".so");
}

QList<QByteArray> parseWith(const QString &engine, const QByteArray &page)
{
    PluginLibrary library(enginePath(engine));
    return library.parse(page).value_or(QList<QByteArray>());
}

QByteArray describeWith(const QString &engine, const QByteArray &page)
{
    PluginLibrary library(enginePath(engine));
    return library.description(page).value_or(QByteArray());
}

std::optional<ResultRecord> recordOf(const QByteArray &line, const QByteArray &page)
{
    return recordFromLine(decodeCharset(line, declaredCharset({}, page)), currentCategoryNames());
}

// m_size is declared before m_data and so is set first, which the allocation relies on.
ExactPage::ExactPage(const QByteArray &bytes)
    : m_size(std::size_t(bytes.size())), m_data(std::make_unique<char[]>(m_size + 1))
{
    std::memcpy(m_data.get(), bytes.constData(), m_size);
    m_data[m_size] = '\0';
}

ExactParse parseExactly(PluginLibrary &library, const QByteArray &page)
{
    ExactParse parsed;
    const auto parse = library.resolve<contract::ParseFn>("Parse");
    if (!parse)
        return parsed;
    const ExactPage exact(page);
    std::array<char *, contract::kResultSlotCount + 1> lineSlots{};
    char guard[] = "guard";
    lineSlots.back() = guard;
    parse(exact.data(), exact.size(), lineSlots.data(), contract::kHighestSlotIndex);
    for (int i = 0; i < contract::kResultSlotCount; ++i) {
        char *&slot = lineSlots[std::size_t(i)];
        parsed.lines.append(slot ? QByteArray(slot) : QByteArray());
        parsed.stored += slot ? 1 : 0;
        // The line was copied above, so its block can go; freeing an unused null slot does
        // nothing.
        std::free(slot);
    }
    // Compares addresses, not text, so only an overwritten pointer clears the flag.
    parsed.guardKept = lineSlots.back() == guard;
    return parsed;
}

QByteArray describeExactly(PluginLibrary &library, const QByteArray &page)
{
    const auto describe = library.resolve<contract::DescriptionFn>("Description");
    if (!describe)
        return "no Description";
    const ExactPage exact(page);
    std::array<unsigned char, contract::kDetailsBufferSize> buffer{};
    describe(exact.data(), exact.size(), buffer.data());
    // The first byte holds the length: with 5 in it, the address is bytes 1 to 5.
    return QByteArray(reinterpret_cast<const char *>(buffer.data()) + 1, buffer[0]);
}

} // namespace zembrax::testing
