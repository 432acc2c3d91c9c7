// The stand-in sites' shared catalogue: a deterministic set of torrents that every site shows in
// its own page format. The same build always yields the same entries, names and info-hashes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrax::standin {

struct CatalogueFile
{
    std::string path; // components joined by "/", relative to the torrent's name
    std::int64_t length = 0;
};

struct CatalogueEntry
{
    int id = 0;
    std::string name;
    int category = 0;         // 1..11, the program's category the site's text maps to
    std::string siteCategory; // the category as a site writes it
    std::int64_t sizeBytes = 0;
    std::int32_t pieceLength = 0; // of its .torrent
    std::string sizeText;         // as a site shows it: "699.8 MB", "1,4 GiB", ...
    std::string added;            // date added, in one of the sites' wordings
    std::optional<int> seeders;   // nullopt: the site does not know
    std::optional<int> leechers;
    std::vector<CatalogueFile> files; // one file: a single-file torrent named like the entry
};

class Catalogue final
{
public:
    static constexpr int kEntryCount = 3000;

    Catalogue();

    [[nodiscard]] const std::vector<CatalogueEntry> &entries() const { return m_entries; }
    [[nodiscard]] const CatalogueEntry *find(int id) const;

    // Entries whose names contain every space-separated word of the phrase, letters A-Z
    // compared without case, in catalogue order.
    [[nodiscard]] std::vector<const CatalogueEntry *> search(std::string_view phrase) const;

private:
    std::vector<CatalogueEntry> m_entries;
};

// The piece length a creation program would choose: about a thousand pieces at most.
[[nodiscard]] std::int32_t pieceLengthFor(std::int64_t size);

// A file-name form of a name: letters and digits kept, everything else "_".
[[nodiscard]] std::string slugOf(std::string_view name);

// The space-separated words of a search phrase, empty ones left out: what the catalogue matches
// and what a site that marks the phrase in its names marks.
[[nodiscard]] std::vector<std::string_view> phraseWords(std::string_view phrase);

// Letters A-Z folded, as the sites compare phrases.
[[nodiscard]] bool containsIgnoringCase(std::string_view text, std::string_view word);

} // namespace zembrax::standin
