// How fast a plug-in cuts a page: engine03's Parse over generated result pages of 1 MiB and
// 10 MiB, next to a plain std::string_view::find scan of the same page for the row marker.
// Bytes per second are reported for both, so the ratio reads off directly; the per-MiB time of
// Parse must not grow with the page.
#include "contract.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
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
                "<th><a href=\"torrent/" + id + ".torrent\"><img src=\"i.gif\"></a> <a href=\"c/" + id +
                "\">0</a></th><th><a href=\"details/" + id + "\" class=\"BlckUnd\">Release " + id +
                " <font color=\"#CC0000\">x264</font></a></th><th><b>Movies</b></th>"
                "<th><font style=\"a;\">" + id.substr(0, 3) + " MB</font></th><th><font style=\"a;\">"
                "2009-01-02</font></th><th><font style=\"a;\">" + id.substr(3, 2) + "</font></th>"
                "<th><font style=\"a;\">7</font></th></tr>";
    }
    return page + "</table></body></html>";
}

zembrax::contract::ParseFn loadParse()
{
    static void *library = dlopen(ZEMBRAX_ENGINES_DIR "/engine03.so", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    return reinterpret_cast<zembrax::contract::ParseFn>(dlsym(library, "Parse"));
}

void parsePage(benchmark::State &state, bool withResults)
{
    const std::string page = makePage(static_cast<std::size_t>(state.range(0)) << 20, withResults);
    const zembrax::contract::ParseFn parse = loadParse();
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

BENCHMARK_MAIN();
