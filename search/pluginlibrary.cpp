#include "pluginlibrary.h"

#include "contract.h"
#include "textcodec.h"

#include <array>
#include <cstdlib>

namespace zembrax {

PluginLibrary::PluginLibrary(const QString &path) : m_library(path)
{
    // Resolve everything at load time: a broken library then fails here, not in mid-call.
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    m_library.load();
}

PluginLibrary::~PluginLibrary()
{
    if (m_library.isLoaded())
        m_library.unload();
}

bool PluginLibrary::hasExport(const char *exportName)
{
    return resolve<void (*)()>(exportName) != nullptr;
}

std::optional<QString> PluginLibrary::constantText(const char *exportName)
{
    const auto fn = resolve<contract::ConstantTextFn>(exportName);
    if (!fn)
        return std::nullopt;
    return pluginText(fn());
}

std::optional<QList<QByteArray>> PluginLibrary::parse(const QByteArray &page)
{
    const auto parseFn = resolve<contract::ParseFn>("Parse");
    if (!parseFn)
        return std::nullopt;
    std::array<char *, contract::kResultSlotCount> slotArray{};
    // QByteArray keeps a NUL after its last byte, as the contract promises the plug-in.
    parseFn(page.constData(), static_cast<std::size_t>(page.size()), slotArray.data(),
            contract::kHighestSlotIndex);
    QList<QByteArray> lines;
    lines.reserve(contract::kResultSlotCount);
    for (char *slot : slotArray) {
        lines.append(slot ? QByteArray(slot) : QByteArray());
        std::free(slot);
    }
    return lines;
}

std::optional<QByteArray> PluginLibrary::description(const QByteArray &page)
{
    const auto descriptionFn = resolve<contract::DescriptionFn>("Description");
    if (!descriptionFn)
        return std::nullopt;
    std::array<unsigned char, contract::kDetailsBufferSize> buffer{};
    descriptionFn(page.constData(), static_cast<std::size_t>(page.size()), buffer.data());
    return QByteArray(reinterpret_cast<const char *>(buffer.data()) + 1, buffer[0]);
}

QString PluginLibrary::message(const QByteArray &page)
{
    const auto messageFn = resolve<contract::MessageFn>("Message");
    return messageFn
               ? pluginText(messageFn(page.constData(), static_cast<std::size_t>(page.size())))
               : QString();
}

QString pluginText(const char *text)
{
    return text ? decodeUtf8OrCp1250(QByteArrayView(text)) : QString();
}

} // namespace zembrax
