// One use of a plug-in library: loaded on construction, unloaded on destruction. Nothing a
// plug-in returns may be used after the unload, so texts come back as copies.
#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QString>

#include <optional>

namespace zembrax {

class PluginLibrary final
{
    Q_DISABLE_COPY_MOVE(PluginLibrary)

public:
    explicit PluginLibrary(const QString &path);
    ~PluginLibrary();

    [[nodiscard]] bool isLoaded() const { return m_library.isLoaded(); }
    [[nodiscard]] QString errorString() const { return m_library.errorString(); }

    template <typename Fn> [[nodiscard]] Fn resolve(const char *exportName)
    {
        return isLoaded() ? reinterpret_cast<Fn>(m_library.resolve(exportName)) : nullptr;
    }

    [[nodiscard]] bool hasExport(const char *exportName);

    // A copy of a constant text export; nullopt when the export is missing.
    [[nodiscard]] std::optional<QString> constantText(const char *exportName);

    // Runs Parse over page with 450 slots: the line of every slot in slot order, empty where
    // the plug-in stored none. nullopt when the plug-in has no Parse.
    [[nodiscard]] std::optional<QList<QByteArray>> parse(const QByteArray &page);
    // Runs Description over a details page: the address it found (empty when none); nullopt
    // when the plug-in has no Description.
    [[nodiscard]] std::optional<QByteArray> description(const QByteArray &page);
    // The optional Message export: what to tell the user about this page ("" when nothing).
    [[nodiscard]] QString message(const QByteArray &page);

private:
    QLibrary m_library;
};

// Plug-in texts are UTF-8 where valid, else Windows-1250.
[[nodiscard]] QString pluginText(const char *text);

} // namespace zembrax
