// Piece hashing and metainfo loading speed.
//
// Hashing reads files that are already in the page cache (each run reads them once before it is
// timed), so the figure is the hashing's own, comparable with `openssl speed -evp sha1`.
// Environment: ZEMBRAX_BENCH_DATA names a folder of data to hash (default: 512 MiB made in the
// temporary folder); ZEMBRAX_BENCH_TORRENT names a .torrent file to load (default: one with
// 50 000 files and 65 536 pieces made in the temporary folder).
#include "hashedstorage.h"
#include "torrentcreation.h"
#include "torrentfile.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

using namespace zembrax::torrent;

namespace {

namespace fs = std::filesystem;

std::string temporaryFolder()
{
    const char *tmp = std::getenv("TMPDIR");
    return tmp != nullptr ? tmp : "/tmp";
}

// Writes exactly size bytes; the same seed gives the same sequence, so the data can be made again.
void writeRandomFile(const std::string &path, std::int64_t size, unsigned seed)
{
    std::mt19937_64 random(seed);
    // 131072 words of 8 bytes, so data is written in blocks of 1 MiB.
    std::vector<std::uint64_t> block(1 << 17);
    std::ofstream out(path, std::ios::binary);
    for (std::int64_t done = 0; done < size;) {
        for (auto &word : block)
            word = random();
        // The last block is cut to what remains: with a size of 1.5 MiB the second pass writes 0.5
        // MiB.
        const auto n = std::min<std::int64_t>(size - done, std::int64_t(block.size() * 8));
        out.write(reinterpret_cast<const char *>(block.data()), n);
        done += n;
    }
}

// The folder to hash: four files of a quarter of the data each.
const std::string &dataFolder()
{
    // A static initialised by a lambda, so the folder is chosen or made once per process, on first
    // use.
    static const std::string folder = [] {
        if (const char *given = std::getenv("ZEMBRAX_BENCH_DATA"))
            return std::string(given);
        const std::string made = temporaryFolder() + "/zembrax-bench-data";
        // 128 MiB for each of the four parts, 512 MiB together.
        constexpr std::int64_t kQuarter = 128ll << 20;
        fs::create_directories(made);
        for (int i = 0; i < 4; ++i) {
            const std::string path = made + "/part" + std::to_string(i);
            // A part that already has the right size is reused, which spares later runs the
            // writing. Only the size is compared, not the content.
            if (!fs::exists(path) || std::int64_t(fs::file_size(path)) != kQuarter)
                writeRandomFile(path, kQuarter, unsigned(i));
        }
        return made;
    }();
    return folder;
}

class QuietStorage final : public THashedStorage
{
public:
    using THashedStorage::THashedStorage;

protected:
    void FileStarted(const std::string &, std::int64_t) override {}
    void PieceHashed() override {}
    void StatusChanged(HashingStatus) override {}
    bool IsAborted() override { return false; }
};

// The reference figure: one SHA-1 digest over a buffer in memory per iteration, with no file
// access and no threads.
void BM_OpenSslSha1(benchmark::State &state)
{
    std::vector<unsigned char> buffer(std::size_t(state.range(0)), 0x5a);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Fetched once outside the loop, because looking up the algorithm for every digest would weigh
    // on the figure for small buffers.
    EVP_MD *sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        EVP_DigestInit_ex2(context, sha1, nullptr);
        EVP_DigestUpdate(context, buffer.data(), buffer.size());
        EVP_DigestFinal_ex(context, digest, nullptr);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_free(sha1);
    EVP_MD_CTX_free(context);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
// Buffers of 16 KiB and 1 MiB; the larger equals the bigger piece length used in BM_HashFiles.
BENCHMARK(BM_OpenSslSha1)->Arg(16384)->Arg(1 << 20);

void BM_HashFiles(benchmark::State &state)
{
    TorrentCreation scanner({});
    std::vector<TTorrentSubFile> files;
    if (!scanner.ScanFolder(files, dataFolder(), {})) {
        state.SkipWithError(("Cannot list " + scanner.failure().path).c_str());
        return;
    }
    const std::int64_t pieceLength = state.range(1);
    {
        // Into the page cache before timing.
        QuietStorage warm(files, pieceLength, true, dataFolder());
        warm.HashFiles();
    }
    for (auto _ : state) {
        QuietStorage storage(files, pieceLength, true, dataFolder());
        storage.setThreadCount(int(state.range(0)));
        storage.HashFiles();
        if (storage.outcome() != THashedStorage::Outcome::Complete)
            state.SkipWithError(("Cannot hash " + storage.failure().path).c_str());
        benchmark::DoNotOptimize(storage.Pieces().data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * scanner.runningTotal());
}
BENCHMARK(BM_HashFiles)
    ->ArgNames({"threads", "piece"})
    ->Args({1, 1 << 20})
    ->Args({2, 1 << 20})
    ->Args({1, 1 << 18})
    ->Args({2, 1 << 18})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A metainfo file of 50 000 files in 500 folders and 65 536 pieces.
std::string makeBigTorrent()
{
    TTorrentFile model;
    model.Init("http://tracker.example/announce", "big", "", {}, 0, true);
    model.PieceLength = 1 << 20;
    constexpr std::int64_t kPieces = 65536;
    const std::int64_t total = kPieces * model.PieceLength;
    std::int64_t given = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::int64_t length = i + 1 < 50000 ? total / 50000 : total - given;
        given += length;
        model.Files.push_back({"file " + std::to_string(i) + ".dat",
                               "folder " + std::to_string(i / 100), "", length, 0});
    }
    std::vector<TTorrentPiece> pieces;
    std::mt19937 random(7);
    for (std::int64_t i = 0; i < kPieces; ++i) {
        std::string raw(20, '\0');
        for (char &c : raw)
            c = char(random());
        pieces.emplace_back(raw);
    }
    return model.encoded(pieces);
}

const std::string &bigTorrentPath()
{
    static const std::string path = [] {
        if (const char *given = std::getenv("ZEMBRAX_BENCH_TORRENT"))
            return std::string(given);
        const std::string made = temporaryFolder() + "/zembrax-bench-big.torrent";
        const std::string bytes = makeBigTorrent();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anyone gets the path to read.
        std::ofstream(made, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return made;
    }();
    return path;
}

// Reading the file and loading it, as `zembrax-cli show` and the windows do.
void BM_LoadBigTorrent(benchmark::State &state)
{
    // Fetched before the loop, so that making the file on first use is not timed.
    const std::string &path = bigTorrentPath();
    std::size_t files = 0;
    for (auto _ : state) {
        // Buffer, stream and model are created anew inside the loop, so the figure covers the
        // read, the parse and the freeing of the model.
        std::string bytes;
        std::string error;
        if (!readWholeFile(path, bytes, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        MemoryStream stream(bytes);
        TTorrentFile model;
        if (!model.Load(stream))
            state.SkipWithError("the file did not load");
        files = model.Files.size();
        benchmark::DoNotOptimize(model.InfoHashHex.data());
    }
    // The file count of the last load, which shows what size of torrent the time belongs to when
    // the environment names another file.
    state.counters["files"] = double(files);
}
BENCHMARK(BM_LoadBigTorrent)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
