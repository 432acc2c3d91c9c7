// How fast a plug-in cuts a page: engine03's Parse over generated result pages of 1 MiB and
// 10 MiB, next to a plain std::string_view::find scan of the same page for the row marker, and
// every plug-in over its own stand-in site's page of 1 MiB and 10 MiB. Bytes per second are
// reported, so ratios read off directly; the per-MiB time of a Parse must not grow with the page.
#include "catalogue.h"
#include "contract.h"
#include "site.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRowMarker = "<tr bgcolor=\"";

// A page of the site's layout, rows until it reaches the size; withResults false drops the
// marker that says results follow, which makes Parse scan the whole page for it.
std::string makePage(std::size_t size, bool withResults)
{
    std::string page = "<html><body><table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\" "
                       "class=\"tab_results\"><tr bgcolor=\"#DDDDDD\"><th>head</th></tr>";
    for (unsigned n = 0; page.size() < size; ++n) {
        const std::string id = std::to_string(100000 + n);
        page += std::string(withResults ? "<tr bgcolor=\"#FFFFFF\">" : "<tr bgcolor=\"#EEEEEE\">") +
                "<th><a href=\"torrent/" + id + ".torrent\"><img src=\"i.gif\"></a> <a href=\"c/" +
                id + "\">0</a></th><th><a href=\"details/" + id + "\" class=\"BlckUnd\">Release " +
                id +
                " <font color=\"#CC0000\">x264</font></a></th><th><b>Movies</b></th>"
                "<th><font style=\"a;\">" +
                id.substr(0, 3) +
                " MB</font></th><th><font style=\"a;\">"
                "2009-01-02</font></th><th><font style=\"a;\">" +
                id.substr(3, 2) +
                "</font></th>"
                "<th><font style=\"a;\">7</font></th></tr>";
    }
    return page + "</table></body></html>";
}

void *openEngine(const std::string &file)
{
    void *library =
        dlopen((std::string(ZEMBRAX_ENGINES_DIR "/") + file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    return library;
}

zembrax::contract::ParseFn loadParse()
{
    static void *library = openEngine("engine03.so");
    return reinterpret_cast<zembrax::contract::ParseFn>(dlsym(library, "Parse"));
}

void runParse(benchmark::State &state, zembrax::contract::ParseFn parse, const std::string &page)
{
    std::array<char *, zembrax::contract::kResultSlotCount> slots{};
    for (auto _ : state) {
        parse(page.c_str(), page.size(), slots.data(), zembrax::contract::kHighestSlotIndex);
        for (char *&slot : slots) {
            std::free(slot);
            slot = nullptr;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Every plug-in in the engines folder over its own site's page of about `mebibytes` MiB.
void registerSitePages()
{
    static const zembrax::standin::Catalogue catalogue;
    static const auto sites = zembrax::standin::makeSites();
    for (const auto &entry : std::filesystem::directory_iterator(ZEMBRAX_ENGINES_DIR)) {
        const std::string file = entry.path().filename().string();
        void *library = openEngine(file);
        const auto searchUrl =
            reinterpret_cast<zembrax::contract::ConstantTextFn>(dlsym(library, "SearchURL"));
        const auto parse = reinterpret_cast<zembrax::contract::ParseFn>(dlsym(library, "Parse"));
        if (!searchUrl || !parse)
            continue;
        std::string host = searchUrl();
        host = host.substr(host.find("://") + 3);
        host = host.substr(0, host.find('/'));
        for (const auto &site : sites) {
            if (!site->servesHost(host))
                continue;
            for (const int mebibytes : {1, 10}) {
                // Entries are added until the page has the size; the first pass finds the rows
                // a MiB takes.
                std::vector<const zembrax::standin::CatalogueEntry *> rows{
                    &catalogue.entries().front()};
                const std::size_t rowBytes = site->resultsPage("the", rows).size();
                const std::size_t wanted = static_cast<std::size_t>(mebibytes) << 20;
                rows.clear();
                for (std::size_t i = 0;
                     rows.size() * std::max<std::size_t>(rowBytes / 4, 1) < wanted * 2 &&
                     rows.size() < 200000;
                     ++i) {
                    rows.push_back(&catalogue.entries()[i % catalogue.entries().size()]);
                }
                std::string page = site->resultsPage("the", rows);
                if (page.size() > wanted)
                    page.resize(wanted);
                benchmark::RegisterBenchmark(
                    (file + "/site-page/" + std::to_string(mebibytes) + "MiB").c_str(),
                    [parse, page](benchmark::State &state) { runParse(state, parse, page); })
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

void parsePage(benchmark::State &state, bool withResults)
{
    runParse(state, loadParse(),
             makePage(static_cast<std::size_t>(state.range(0)) << 20, withResults));
}

void BM_Engine03Parse(benchmark::State &state)
{
    parsePage(state, true);
}

void BM_Engine03ParseNoResults(benchmark::State &state)
{
    parsePage(state, false);
}

void BM_FindRowMarkers(benchmark::State &state)
{
    const std::string page = makePage(static_cast<std::size_t>(state.range(0)) << 20, true);
    for (auto _ : state) {
        std::size_t rows = 0;
        const std::string_view view = page;
        for (std::size_t at = view.find(kRowMarker); at != std::string_view::npos;
             at = view.find(kRowMarker, at + kRowMarker.size())) {
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

} // namespace

BENCHMARK(BM_Engine03Parse)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine03ParseNoResults)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindRowMarkers)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    registerSitePages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
