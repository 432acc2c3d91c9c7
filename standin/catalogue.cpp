#include "catalogue.h"

#include <array>
#include <cstdio>

namespace zembrax::standin {

namespace {

// A small generator of our own: its sequence must not depend on the standard library's
// distributions, so that every build gets the same catalogue.
class Random final
{
public:
    // The multiplier is odd, so different seeds give different states. The added constant keeps
    // seed 0 from giving state 0, which the shifts and XORs in next() could never leave.
    explicit Random(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull)
    {
    }

    std::uint64_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // From 0 to bound - 1; the bound must be positive, as the remainder by zero is undefined.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    template <typename T, std::size_t N> const T &pick(const std::array<T, N> &items)
    {
        return items[below(static_cast<int>(N))];
    }
    // Both ends can come up, hence the + 1: between(3, 5) takes a remainder by 3 and gives 3, 4 or
    // 5.
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t m_state;
};

using Words = std::array<const char *, 12>;

// Each list needs all twelve texts. A shorter one would still compile, but its remaining elements
// would be null pointers, which nameFor() would pass to "%s".
constexpr Words kFilmTitles = {"The Matrix",  "Deep Blue Harbour", "Ogniem i mieczem",
                               "Night Train", "Silent Hill",       "Pan Tadeusz",
                               "Iron Valley", "The Last Summer",   "Cold Mountain Road",
                               "Potop",       "Red Planet Rising", "Kingdom of Sand"};
constexpr Words kShows = {
    "Lost",   "House MD",   "The Office",           "Dexter", "Heroes",   "Prison Break",
    "Ranczo", "Doctor Who", "Battlestar Galactica", "Scrubs", "Top Gear", "Czterdziestolatek"};
constexpr Words kArtists = {"Pink Floyd", "Czesław Niemen", "Depeche Mode", "Kult",
                            "Metallica",  "Madonna",        "Chopin",       "Daft Punk",
                            "Perfect",    "Radiohead",      "Enya",         "Lady Pank"};
constexpr Words kAlbums = {"The Wall",  "Greatest Hits", "Live in Warsaw", "Discovery",
                           "Nocturnes", "Black Album",   "OK Computer",    "Enigmatic",
                           "Violator",  "Tatuaż",        "Unplugged",      "Collection"};
constexpr Words kGames = {
    "Wiedzmin",       "Need for Speed Most Wanted",   "Half-Life 2", "FIFA 08",
    "Gothic 3",       "Heroes of Might and Magic V",  "The Sims 2",  "Crysis",
    "Call of Duty 4", "Grand Theft Auto San Andreas", "Mafia",       "Civilization IV"};
constexpr Words kApps = {
    "Ubuntu",   "Debian",         "Fedora",           "OpenOffice.org",   "GIMP",
    "Blender",  "Windows XP SP3", "Nero Burning ROM", "VLC media player", "Firefox",
    "Audacity", "Inkscape"};
constexpr Words kAnime = {"Naruto",
                          "Bleach",
                          "One Piece",
                          "Death Note",
                          "Full Metal Alchemist",
                          "Cowboy Bebop",
                          "Ghost in the Shell",
                          "Akira",
                          "Evangelion",
                          "Trigun",
                          "Monster",
                          "Code Geass"};
constexpr Words kEvents = {"Formula 1 Grand Prix Monaco",
                           "Liga Mistrzow Final",
                           "Tour de Pologne",
                           "NBA Finals Game 7",
                           "Wimbledon Final",
                           "Skoki Narciarskie Zakopane",
                           "Euro 2008 Polska Niemcy",
                           "Dakar Rally",
                           "Boxing Night",
                           "Giro d Italia",
                           "Super Bowl",
                           "Moto GP Brno"};
constexpr Words kAuthors = {"Stanislaw Lem",    "Andrzej Sapkowski",  "Isaac Asimov",
                            "Terry Pratchett",  "Henryk Sienkiewicz", "J.R.R. Tolkien",
                            "Agatha Christie",  "Philip K. Dick",     "Boleslaw Prus",
                            "Arthur C. Clarke", "Frank Herbert",      "Jules Verne"};
constexpr Words kBooks = {"Solaris",
                          "Ostatnie zyczenie",
                          "Foundation",
                          "Guards Guards",
                          "Quo Vadis",
                          "The Hobbit",
                          "Murder on the Orient Express",
                          "Ubik",
                          "Lalka",
                          "Rendezvous with Rama",
                          "Dune",
                          "Twenty Thousand Leagues"};
constexpr Words kPhones = {"Nokia N95",    "Sony Ericsson K800i", "Motorola RAZR V3",
                           "Samsung D900", "Nokia 6300",          "iPhone 3G",
                           "HTC Touch",    "LG Chocolate",        "Nokia E71",
                           "Siemens S65",  "BlackBerry Curve",    "Sony Ericsson W810i"};
constexpr Words kPlaces = {"Tatry",  "Krakow",   "Iceland",       "Sahara",
                           "Mazury", "New York", "Norway Fjords", "Bieszczady",
                           "Gdansk", "Alps",     "Patagonia",     "Sopot"};
constexpr std::array<const char *, 8> kGroups = {"NOiR",  "aXXo",  "FXG", "DiAMOND",
                                                 "PLSUB", "KiNGS", "TBS", "RELOADED"};

// The site category texts of each program category (1..11), all of which map back to it.
constexpr std::array<std::array<const char *, 4>, 11> kSiteCategories = {{
    {"Movies", "Movies / DVD", "Video", "Horror"},
    {"TV Shows", "Series", "Television", "TV"},
    {"Music", "Audio", "MP3", "Discography"},
    {"Games", "PC Games", "Xbox", "PS2"},
    {"Software", "Apps - Windows", "Linux", "Applications"},
    {"Anime", "Anime", "Anime", "Anime"},
    {"Other", "Misc", "Sport", "Other"},
    {"Ebooks", "Books", "Comics", "Ebooks"},
    {"GSM", "GSM", "GSM", "GSM"},
    {"XXX", "Adult", "XXX", "Adult"},
    {"Pictures", "Pics", "Pictures", "Pics"},
}};

// Size ranges per category, in bytes.
constexpr std::array<std::pair<std::int64_t, std::int64_t>, 11> kSizes = {{
    {600ll << 20, 4700ll << 20},
    {150ll << 20, 600ll << 20},
    {50ll << 20, 700ll << 20},
    {1ll << 30, 8ll << 30},
    {5ll << 20, 4ll << 30},
    {100ll << 20, 400ll << 20},
    {200ll << 20, 2ll << 30},
    {200ll << 10, 50ll << 20},
    {100ll << 10, 20ll << 20},
    {300ll << 20, 2ll << 30},
    {5ll << 20, 300ll << 20},
}};

// The values go to snprintf unchanged, so they must be plain types that match the pattern: a C
// string for %s, not a std::string. A result longer than 255 characters is cut to fit the buffer.
std::string format(const char *pattern, auto... values)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

std::string nameFor(int category, Random &random)
{
    // 1995 to 2008. It is drawn for every category, even those whose names show no year, so making
    // the draw conditional would change the names of the others.
    const int year = 1995 + random.below(14);
    switch (category) {
    case 1:
        return format("%s %d %s %s-%s", random.pick(kFilmTitles), year,
                      random.below(2) ? "DVDRip" : "BRRip", random.below(2) ? "XviD" : "x264",
                      random.pick(kGroups));
    case 2:
        return format("%s S%02dE%02d %s-%s", random.pick(kShows), 1 + random.below(6),
                      1 + random.below(24), random.below(2) ? "HDTV XviD" : "720p x264",
                      random.pick(kGroups));
    case 3:
        return format("%s - %s (%d) [%s]", random.pick(kArtists), random.pick(kAlbums), year,
                      random.below(2) ? "MP3 320kbps" : "FLAC");
    case 4:
        return format("%s %s-%s", random.pick(kGames), random.below(2) ? "PC DVD" : "Multi5",
                      random.pick(kGroups));
    case 5:
        return format("%s %d.%02d %s", random.pick(kApps), 1 + random.below(9), random.below(12),
                      random.below(2) ? "i386 ISO" : "Portable");
    case 6:
        return format("[%s] %s - %02d [%s]", random.pick(kGroups), random.pick(kAnime),
                      1 + random.below(52), random.below(2) ? "720p" : "480p");
    case 7:
        return format("%s %d %s", random.pick(kEvents), 2000 + random.below(9),
                      random.below(2) ? "TVRip" : "PDTV");
    case 8:
        return format("%s - %s (%s)", random.pick(kAuthors), random.pick(kBooks),
                      random.below(2) ? "ebook PDF" : "EPUB");
    case 9:
        return format("%s %s", random.pick(kPhones),
                      random.below(2) ? "ringtones pack" : "themes collection");
    case 10:
        return format("Adult Collection Vol %d %s", 1 + random.below(40),
                      random.below(2) ? "DVDRip" : "WEB");
    default:
        return format("%s wallpapers %s", random.pick(kPlaces),
                      random.below(2) ? "1920x1200" : "1280x1024");
    }
}

// "699.8 MB", "1,40 GiB", "350 KB": units with and without "i", point and comma decimals.
std::string sizeTextFor(std::int64_t bytes, int id)
{
    static constexpr const char *kUnits[2][3] = {{"KB", "MB", "GB"}, {"KiB", "MiB", "GiB"}};
    // Picks the largest unit that gives at least 1, with KB for everything below 1 MB. Both
    // spellings divide by powers of 1024: 1610612736 bytes are 1.5 in "GB" as in "GiB".
    int unit = bytes >= (1ll << 30) ? 2 : bytes >= (1ll << 20) ? 1 : 0;
    const double value = static_cast<double>(bytes) / static_cast<double>(1ll << (10 * (unit + 1)));
    // The remainders of the id vary the wording independently, in a pattern that repeats every 12
    // ids. For 1610612736 bytes, id 5 gives "1.50 GiB", id 2 gives "1,50 GB" and id 7 gives "1,5
    // GiB". Id 6 asks for a comma but has no decimals, so there is no point to replace.
    const int decimals = id % 3;
    std::string text = format("%.*f", decimals, value);
    if (id % 4 >= 2) {
        if (const auto point = text.find('.'); point != std::string::npos)
            text[point] = ',';
    }
    return text + " " + kUnits[id % 2][unit];
}

std::string dateFor(int id)
{
    static constexpr const char *kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Scatters the ids over five years of twelve 30-day months, 2005 to 2009. Id 100 gives 3700 %
    // 1800 = 100, so year 2005, month 1 + 100 / 30 = 4 and day 1 + 100 % 28 = 17, written
    // "17.04.2005" because 100 % 3 is 1.
    const int dayOfPeriod = (id * 37) % 1800;
    const int year = 2005 + dayOfPeriod / 360;
    const int month = 1 + (dayOfPeriod % 360) / 30;
    // Stops at 28 so that the day exists in every month, February included.
    const int day = 1 + dayOfPeriod % 28;
    switch (id % 3) {
    case 0:
        return format("%04d-%02d-%02d", year, month, day);
    case 1:
        return format("%02d.%02d.%04d", day, month, year);
    default:
        return format("%d %s %d", day, kMonths[month - 1], year);
    }
}

std::vector<CatalogueFile> filesFor(const std::string &name, int category, std::int64_t size,
                                    Random &random)
{
    // Music always becomes a folder and a TV entry does in about one case of three. Only category
    // 2 reaches the draw, so the other categories do not use up a number here.
    if (category != 3 && !(category == 2 && random.below(3) == 0))
        return {{name, size}};
    // An album or a season: a folder of several files that share the size.
    const int count = 3 + random.below(8);
    std::vector<CatalogueFile> files;
    std::int64_t left = size;
    for (int i = 1; i <= count; ++i) {
        // The last file takes what the division left over, so that the lengths add up to the size
        // exactly: 100 bytes in 3 files are 33, 33 and 34.
        const std::int64_t length = i == count ? left : size / count;
        files.push_back({format("%02d - Part %d.%s", i, i, category == 3 ? "mp3" : "avi"), length});
        left -= length;
    }
    return files;
}

// Works on single bytes and without the locale, so the bytes of a UTF-8 letter such as "ł" pass
// unchanged and match only themselves.
char foldAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

Catalogue::Catalogue()
{
    m_entries.reserve(std::size_t{kEntryCount});
    for (int id = 1; id <= kEntryCount; ++id) {
        Random random(static_cast<std::uint64_t>(id));
        CatalogueEntry entry;
        entry.id = id;
        entry.category = (id - 1) % 11 + 1;
        entry.name = nameFor(entry.category, random);
        entry.siteCategory = random.pick(kSiteCategories[entry.category - 1]);
        const auto [low, high] = kSizes[entry.category - 1];
        // A short last piece keeps the .torrent cheap to build: every full piece of an entry
        // holds the same bytes, so only the last one needs a digest of its own.
        const std::int64_t roughSize = random.between(low, high);
        entry.pieceLength = pieceLengthFor(roughSize);
        entry.sizeBytes =
            roughSize / entry.pieceLength * entry.pieceLength + 1 + random.below(32768);
        entry.sizeText = sizeTextFor(entry.sizeBytes, id);
        entry.added = dateFor(id);
        if (id % 13 != 0)
            entry.seeders = id % 7 == 0 ? 0 : random.below(5000);
        if (id % 17 != 0)
            entry.leechers = id % 5 == 0 ? 0 : random.below(800);
        entry.files = filesFor(entry.name, entry.category, entry.sizeBytes, random);
        m_entries.push_back(std::move(entry));
    }
}

const CatalogueEntry *Catalogue::find(int id) const
{
    // Ids run from 1 without gaps in the order of the vector, so the id gives the position
    // directly. Zero, negative and too large ids return null.
    return id >= 1 && id <= static_cast<int>(m_entries.size())
               ? &m_entries[static_cast<std::size_t>(id - 1)]
               : nullptr;
}

// The words may appear in any order and inside longer words. A phrase that is empty or all spaces
// has no words to fail on, so it returns the whole catalogue.
std::vector<const CatalogueEntry *> Catalogue::search(std::string_view phrase) const
{
    const std::vector<std::string_view> words = phraseWords(phrase);
    std::vector<const CatalogueEntry *> found;
    for (const CatalogueEntry &entry : m_entries) {
        bool all = true;
        for (std::string_view word : words)
            all = all && containsIgnoringCase(entry.name, word);
        if (all)
            found.push_back(&entry);
    }
    return found;
}

// Doubles from 32 KiB until there are at most 1000 whole pieces or the length reaches 4 MiB. For
// 700 MiB the counts go 22400, 11200, 5600, 2800, 1400, 700, which ends at 1 MiB. For large sizes
// the cap wins: 8 GiB makes 2048 pieces of 4 MiB.
std::int32_t pieceLengthFor(std::int64_t size)
{
    std::int32_t length = 32 << 10;
    while (length < (4 << 20) && size / length > 1000)
        length *= 2;
    return length;
}

// Replaces byte by byte, so the slug is as long as the name and a two-byte UTF-8 letter becomes
// two underscores. Different names can share a slug.
std::string slugOf(std::string_view name)
{
    std::string slug(name);
    for (char &c : slug) {
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!keep)
            c = '_';
    }
    return slug;
}

// The returned views point into the phrase, whose text must outlive them. Only the space character
// separates; a tab stays part of its word.
std::vector<std::string_view> phraseWords(std::string_view phrase)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at <= phrase.size();) {
        // With no space left, find() returns npos and min() turns that into the end of the phrase,
        // so the last word is kept too. For "a  b" the steps start at 0, 2 and 3; the one at 2 is
        // empty and skipped, and the next start, 5, ends the loop.
        const std::size_t space = std::min(phrase.find(' ', at), phrase.size());
        if (space > at)
            words.push_back(phrase.substr(at, space - at));
        at = space + 1;
    }
    return words;
}

bool containsIgnoringCase(std::string_view text, std::string_view word)
{
    if (word.empty())
        return true;
    // Adding on the left instead of subtracting on the right matters: the sizes are unsigned, and
    // text.size() - word.size() would wrap round for a word longer than the text.
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < word.size() && foldAscii(text[at + i]) == foldAscii(word[i]))
            ++i;
        if (i == word.size())
            return true;
    }
    return false;
}

} // namespace zembrax::standin
