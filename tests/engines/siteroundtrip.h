// A plug-in and its stand-in site: the site's pages rendered in-process, and the round trip of a
// search through the stand-in server as the program makes it (search address, results page,
// details page, .torrent download).
#pragma once

#include "catalogue.h"
#include "resultrecord.h"
#include "serverprocesses.h"
#include "site.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrax::testing {

// The engine's stand-in site: the one for "engineNN.zembrax.test".
[[nodiscard]] const standin::Site &siteOf(const QString &engine);
// The site's results page for entries as the site writes it (UTF-8), and as the stand-in sends
// it (in the site's charset).
[[nodiscard]] QByteArray writtenPage(const QString &engine, std::string_view phrase,
                                     const std::vector<const standin::CatalogueEntry *> &entries);
[[nodiscard]] QByteArray sentPage(const QString &engine, std::string_view phrase,
                                  const std::vector<const standin::CatalogueEntry *> &entries);
// The first count entries of the catalogue.
[[nodiscard]] std::vector<const standin::CatalogueEntry *>
firstEntries(const standin::Catalogue &catalogue, std::size_t count);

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

// What a row of a site must become in the program's record, besides its name and source.
struct ShownRow
{
    QString size;
    QString category; // the program's category name
    QString added;
    QString seeders;
    QString leechers;
};

// A site's rows described by which of the catalogue's fields they carry through the plug-in
// (what the plug-in does not carry comes out as the program's default), for shownBy.
struct Carries
{
    // Divx and Music: one category for every row, such as the site's "divx" or "mp3".
    enum class Category { AsShown, Divx, Music, None };
    enum class Size { AsShown, Megabytes, None };
    Category category = Category::AsShown;
    Size size = Size::AsShown;
    bool added = true;
    bool counts = true;
    // What the site shows for a count it does not know.
    QString unknownCount = QStringLiteral("-");
};
[[nodiscard]] std::function<ShownRow(const standin::CatalogueEntry &)> shownBy(Carries carries);

// How a site's rows come through its plug-in.
struct RoundTrip
{
    std::function<ShownRow(const standin::CatalogueEntry &)> shown;
    // The most rows the plug-in reads from one page.
    std::size_t rowLimit = 449;
    // Every row's details address is the site's home page rather than a page of its own.
    bool detailsAreHome = false;
};

// Searches the engine's site through the stand-in for a phrase the catalogue has entries for: the
// records must be exactly the catalogue's entries for the phrase (as many as the site shows and
// the plug-in reads), each as trip.shown says; the details page of the first, a middle and the
// last row must name the entry (unless details are the home page) and their .torrent must be the
// entry's.
void checkRoundTrip(EngineSites &sites, const QString &engine, const QString &phrase,
                    const RoundTrip &trip);
// Searches the engine's site for a phrase the catalogue has no entry for: no records.
void checkSearchFindsNothing(EngineSites &sites, const QString &engine, const QString &phrase);

} // namespace zembrax::testing
