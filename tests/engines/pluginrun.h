// Running a built plug-in over a page for a test: as the host runs it, and at its harshest, with
// the page in a heap block of exactly its length and a guard after the last slot, so that the
// sanitizer build catches a read past the page or a write past the slots.
#pragma once

#include "pluginlibrary.h"
#include "resultrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace zembrax::testing {

// The path of a built plug-in, such as "engine05".
[[nodiscard]] QString enginePath(const QString &engine);
// The 450 slots Parse fills for page (empty where it stored nothing), run as the host runs it.
[[nodiscard]] QList<QByteArray> parseWith(const QString &engine, const QByteArray &page);
// Description over a details page: the address it wrote (empty when none).
[[nodiscard]] QByteArray describeWith(const QString &engine, const QByteArray &page);

// A result line as the program turns it into a record: decoded with the charset its page
// declares, cleaned and categorised; nullopt when the program drops it.
[[nodiscard]] std::optional<ResultRecord> recordOf(const QByteArray &line, const QByteArray &page);

// A page in a heap block of exactly its length plus the NUL the contract promises.
class ExactPage final
{
public:
    explicit ExactPage(const QByteArray &bytes);

    [[nodiscard]] const char *data() const { return m_data.get(); }
    [[nodiscard]] std::size_t size() const { return m_size; }

private:
    std::size_t m_size;
    std::unique_ptr<char[]> m_data;
};

// What Parse stored over an exact page.
struct ExactParse
{
    // The 450 slots' lines, empty where it stored none; no slots at all without a Parse export.
    QList<QByteArray> lines;
    // The slots it stored a line in, an empty line too.
    int stored = 0;
    // The slot after the last one is untouched.
    bool guardKept = true;
};

[[nodiscard]] ExactParse parseExactly(PluginLibrary &library, const QByteArray &page);
// Description over an exact page: the address it wrote, "no Description" without the export.
[[nodiscard]] QByteArray describeExactly(PluginLibrary &library, const QByteArray &page);

} // namespace zembrax::testing
