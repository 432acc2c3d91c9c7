/*
 * Builds two RSS feeds from the catalogue and serves each at its own path. The news feed walks the
 * catalogue from its end and takes the latest entries in UTF-8; the Polish feed takes the last
 * entry of each category in a fixed table and is written in Windows-1250. Item dates are computed
 * from a fixed newest date and the item's position, not from the entries, so the same catalogue
 * gives the same feed. Both rely on the catalogue being ordered from oldest to newest.
 */
#include "rssfeeds.h"

#include "sites/sitekit.h"
#include "standinserver.h"

#include <chrono>
#include <cstdio>

namespace zembrax::standin {

namespace {

// Both sites keep the default addresses: the entry is the number after "/torrent/" or
// "/details/", whatever the file name after it, so a ".TORRENT" name is served as well.
constexpr char kNewsSite[] = "http://engine03.zembrax.test/";
constexpr char kPolishSite[] = "http://engine25.zembrax.test/";

// An upper limit; a small catalogue gives fewer items.
constexpr int kNewsItems = 12;

// The newest item's date; each further item is older by the feed's step.
constexpr auto kNewsNewest = std::chrono::sys_days{std::chrono::year{2008} / 6 / 30} +
                             std::chrono::hours{21} + std::chrono::minutes{40};
// The first items are dated 21:40, 20:03 and 18:26, and the twelfth, 1067 minutes back, 03:53 on
// the same day.
constexpr std::chrono::minutes kNewsStep{97};
constexpr auto kPolishNewest = std::chrono::sys_days{std::chrono::year{2008} / 6 / 29} +
                               std::chrono::hours{20} + std::chrono::minutes{15};
// Three hours and five minutes, so the eighth item falls on the day before: 20:15 less 21 h 35 min
// is 22:40 on 28 June.
constexpr std::chrono::minutes kPolishStep{185};

// The form of an item's link: the usual torrent address, the same with the extension in capitals,
// or the details page instead of a file.
enum class PolishLink { Torrent, UpperCaseTorrent, Details };

// Labels are written with hex escapes, and an escape swallows every hex digit after it. Where the
// next letter is one, such as the "d" after \xF3, the literal is ended and a new one begun.
struct PolishItem
{
    int category;
    const char *label; // Windows-1250
    PolishLink link;
};

// One item per category, its label in the site's Windows-1250.
constexpr PolishItem kPolishItems[] = {
    {1, "Nowo\x9C\xE6! Film z polskim lektorem: ", PolishLink::Torrent},
    {2, "Serial - nowy odcinek, napisy wkr\xF3tce: ", PolishLink::Torrent},
    {3,
     "P\xB3yta tygodnia, \x9Fr\xF3"
     "d\xB3o CD: ",
     PolishLink::Torrent},
    {4, "Gra w polskiej wersji j\xEAzykowej: ", PolishLink::UpperCaseTorrent},
    {5,
     "Program - pe\xB3na wersja z \xB3"
     "atk\xB9: ",
     PolishLink::Torrent},
    {8, "Ksi\xB9\xBFka - wydanie elektroniczne: ", PolishLink::Torrent},
    {7, "Sport - powt\xF3rka transmisji: ", PolishLink::Details},
    {11, "Tapety - jesie\xF1 w g\xF3rach: ", PolishLink::Torrent},
};

// "Mon, 30 Jun 2008 21:40:00 +0200", as RSS dates items.
std::string rfc822Date(std::chrono::sys_seconds time)
{
    using namespace std::chrono;
    // The names are fixed here because RSS dates need English ones whatever the locale. The
    // weekday index starts with Sunday at 0.
    static constexpr const char *kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char *kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    // What remains after taking off the whole days is the time of day. It is printed as it stands
    // beside the fixed "+0200", so callers pass the time as that zone's clock shows it, not in
    // UTC.
    const hh_mm_ss clock(time - day);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02u %s %04d %02d:%02d:%02d +0200",
                  kWeekdays[weekday(day).c_encoding()], static_cast<unsigned>(date.day()),
                  kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

// Text as a CDATA section; a "]]>" inside is split over two sections.
std::string cdata(std::string_view text)
{
    std::string out = "<![CDATA[";
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find("]]>", at);
        if (end == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        // The cut falls after the two brackets, so neither section contains the full end mark:
        // "a]]>b" becomes a section with "a]]" followed by one with ">b". The search then resumes
        // at the ">".
        out.append(text.substr(at, end + 2 - at));
        out += "]]><![CDATA[";
        at = end + 2;
    }
    return out + "]]>";
}

// How the news feed files each program category; "&" in some of them is what a reader must
// decode in titles.
const char *newsLabel(int category)
{
    // Position is category minus 1, so 3 gives "Muzyka & MP3". newsFeed skips category 10, but its
    // label must stay to keep 11 in place.
    static constexpr const char *kLabels[] = {"Filmy & DVD", "Seriale & TV",    "Muzyka & MP3",
                                              "Gry PC",      "Programy",        "Anime & Manga",
                                              "Sport",       "E-booki",         "GSM",
                                              "Dorośli",     "Tapety & Grafika"};
    // The range check guards the array index; a category outside 1 to 11 is filed under "Inne".
    return category >= 1 && category <= 11 ? kLabels[category - 1] : "Inne";
}

// Keeps an unknown count apart from a known zero, which is shown as "0".
std::string countOrUnknown(const std::optional<int> &count)
{
    return count ? std::to_string(*count) : std::string("?");
}

// The newest entry of the category, searched back from the end of the catalogue.
const CatalogueEntry *newestOf(const Catalogue &catalogue, int category)
{
    // The returned pointer is to an element of this vector, so it must not be kept once the
    // catalogue changes. It is null when the category has no entry.
    const std::vector<CatalogueEntry> &entries = catalogue.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->category == category)
            return &*it;
    }
    return nullptr;
}

} // namespace

// The text literals here are plain UTF-8, matching the encoding declared in the first line, so the
// source file has to be saved as UTF-8.
std::string newsFeed(const Catalogue &catalogue)
{
    std::string feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<rss version=\"2.0\">\n<channel>\n"
                       "<title><![CDATA[Nowości & hity — Zembrax]]></title>\n"
                       "<link>http://www.zembrax.test/</link>\n"
                       "<description>Najnowsze torrenty z wyszukiwarek programu Zembrax"
                       "</description>\n"
                       "<language>pl</language>\n"
                       "<copyright>Copyright © 2008 Zembrax</copyright>\n"
                       "<lastBuildDate>" +
                       rfc822Date(kNewsNewest) + "</lastBuildDate>\n<ttl>60</ttl>\n";
    const std::vector<CatalogueEntry> &entries = catalogue.entries();
    // Counts the items written, not the entries seen. Skipped entries therefore neither use up one
    // of the twelve places nor leave a gap in the dates.
    int items = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && items < kNewsItems; ++it) {
        const CatalogueEntry &entry = *it;
        // Adult entries stay out of a feed that is offered to everyone.
        if (entry.category == 10)
            continue;
        const std::string id = std::to_string(entry.id);
        std::string title = "[";
        title += newsLabel(entry.category);
        title += "] ";
        title += entry.name;
        std::string description = "<b>Kategoria:</b> ";
        // Escaped because the description is itself HTML. The CDATA section around it covers the
        // XML level, so the reader gets the markup back unchanged.
        description += htmlEscape(entry.siteCategory);
        description += "<br><b>Rozmiar:</b> ";
        description += entry.sizeText;
        description += "<br><b>Seedy:</b> ";
        description += countOrUnknown(entry.seeders);
        description += ", <b>pobierający:</b> ";
        description += countOrUnknown(entry.leechers);
        feed += "<item>\n<title>";
        // The title is put together as plain text and escaped once as a whole, which also covers
        // the "&" in labels such as "Gry PC" has not but "Filmy & DVD" has.
        feed += htmlEscape(title);
        feed += "</title>\n<link>";
        feed += kNewsSite;
        feed += torrentPath(entry);
        feed += "</link>\n<pubDate>";
        feed += rfc822Date(kNewsNewest - kNewsStep * items);
        feed += "</pubDate>\n<description>";
        feed += cdata(description);
        // The guid is the address of the details page and stays the same for an entry, while the
        // link above leads to the torrent file.
        feed += "</description>\n<guid isPermaLink=\"true\">";
        feed += kNewsSite;
        feed += "details/";
        feed += id;
        feed += "</guid>\n</item>\n";
        ++items;
    }
    feed += "</channel>\n</rss>\n";
    return feed;
}

// Every byte added must already be Windows-1250. The literals and labels are written that way, and
// the entry's name is converted on its way in.
std::string polishFeed(const Catalogue &catalogue)
{
    std::string feed = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                       "<rss version=\"2.0\">\n<channel>\n"
                       "<title></title>\n"
                       "<link>" +
                       std::string(kPolishSite) +
                       "</link>\n"
                       "<description>Najnowsze polskie torrenty: filmy z lektorem, muzyka, gry "
                       "i ksi\xB9\xBFki</description>\n"
                       "<language>pl</language>\n"
                       "<copyright>Copyright \xA9 Polskie Torrenty</copyright>\n";
    int items = 0;
    // The table sets the order of the items, whatever the age of the entries behind them. A
    // category without entries is passed over and does not move the later dates apart.
    for (const PolishItem &item : kPolishItems) {
        const CatalogueEntry *entry = newestOf(catalogue, item.category);
        if (!entry)
            continue;
        const std::string id = std::to_string(entry->id);
        std::string link = kPolishSite;
        switch (item.link) {
        case PolishLink::Torrent:
            link += torrentPath(*entry);
            break;
        case PolishLink::UpperCaseTorrent:
            // Built by hand from the same kind of parts because the extension has to be in
            // capitals, so that a reader's handling of such names is exercised.
            link += "torrent/" + id + "/" + slugOf(entry->name) + ".TORRENT";
            break;
        case PolishLink::Details:
            link += "details/" + id;
            break;
        }
        feed += "<item>\n<title>";
        feed += htmlEscape(item.label);
        // Converted first and escaped after; the escapes are plain ASCII and so are valid in the
        // target encoding too.
        feed += htmlEscape(encodeForCharset(entry->name, "windows-1250"));
        feed += "</title>\n<link>";
        feed += link;
        feed += "</link>\n<description>Rozmiar: ";
        feed += entry->sizeText;
        feed += ", dodano: ";
        feed += entry->added;
        feed += ", seed\xF3w: ";
        feed += countOrUnknown(entry->seeders);
        feed += "</description>\n<pubDate>";
        feed += rfc822Date(kPolishNewest - kPolishStep * items);
        // Marked as no permanent link because "polskie-" and the id form an identifier, not an
        // address that can be opened.
        feed += "</pubDate>\n<guid isPermaLink=\"false\">polskie-";
        feed += id;
        feed += "</guid>\n</item>\n";
        ++items;
    }
    feed += "</channel>\n</rss>\n";
    return feed;
}

// Matches the path exactly, including case, and ignores the query. The feed is built anew for each
// request.
Answer rssFeedAnswer(const Catalogue &catalogue, const RequestTarget &target)
{
    if (target.path == "/nowosci.xml")
        return Answer{200, newsFeed(catalogue), "application/rss+xml; charset=utf-8"};
    // The site declares its charset only inside the document.
    if (target.path == "/polskie.xml")
        return Answer{200, polishFeed(catalogue), "text/xml"};
    return Answer{404, "no such page\n"};
}

} // namespace zembrax::standin
