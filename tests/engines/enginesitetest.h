// What plug-in tests share: running a plug-in over a page, fixture pages, and a round trip through
// the plug-in's stand-in site (search address, results page, details page, .torrent download).
#pragma once

#include "catalogue.h"
#include "resultrecord.h"
#include "serverprocesses.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zembrax::testing {

// The path of a built plug-in, such as "engine05".
[[nodiscard]] QString enginePath(const QString &engine);
// A fixture page from tests/engines/data.
[[nodiscard]] QByteArray enginePage(const QString &fileName);
// The 450 slots Parse fills for page (empty where it stored nothing).
[[nodiscard]] QList<QByteArray> parseWith(const QString &engine, const QByteArray &page);
// Description over a details page: the address it wrote (empty when none).
[[nodiscard]] QByteArray describeWith(const QString &engine, const QByteArray &page);

// One stand-in for a test program, started on first use.
class EngineSites final
{
public:
    // False with error() when the stand-in does not come up.
    bool start();
    [[nodiscard]] const QString &error() const { return m_standin.error(); }
    [[nodiscard]] const standin::Catalogue &catalogue() const { return m_catalogue; }

    // A GET through the stand-in; the body, or nullopt when the request failed.
    [[nodiscard]] std::optional<QByteArray> get(const QByteArray &url) const;

    // Searches the plug-in's site for phrase as the program does (its own SearchURL) and turns
    // the lines of its Parse into records, in slot order, with no filter.
    [[nodiscard]] QList<ResultRecord> search(const QString &engine, const QString &phrase) const;

    // The .torrent address of a row as the program finds it: the row's own, else Description
    // over its details page.
    [[nodiscard]] QByteArray torrentAddress(const QString &engine,
                                            const ResultRecord &record) const;

    // Downloads address and loads it as metainfo: the info-hash, or empty when it does not load.
    [[nodiscard]] std::string infoHashAt(const QByteArray &address) const;

private:
    StandinProcess m_standin;
    standin::Catalogue m_catalogue;
};

} // namespace zembrax::testing
