#include "makerserver.h"

#include "noticefixtures.h"
#include "rssfeeds.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zembrax::standin {

namespace {

// Public trackers as the directory lists them: address, registration flag, description.
constexpr const char *kPublicTrackers[] = {
    "http://tracker.openbittorrent.example.com/announce|0|Open BitTorrent",
    "http://tracker.torrenty.example.pl:2710/announce|1|Polski tracker, wymaga rejestracji",
    "http://bt.example.de:6969/announce|0|",
    "http://tracker.example.se/announce.php|0|Sweden",
    "http://inferno.example.nl:8080/announce|2|",
    "http://tracker.example.co.uk/announce|1|UK private",
    "http://announce.example.com:80/announce|0|",
    "http://torrent.example.ru:2710/announce|0|Russia",
    "http://tracker.example.fr/announce.php?passkey=|1|France",
    "http://open.example.cz:6969/announce|0|Czech",
};

// Refuses an empty path, an absolute one, and one with an empty, "." or ".." part, such as
// "files//a" or "files/../x". The leading slash has its own test because joining an absolute path
// to the data folder with std::filesystem would discard the folder.
bool isSafeRelativePath(const std::string &path)
{
    if (path.empty() || path.front() == '/')
        return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return true;
}

// Removes one "%" at most: "lost%" becomes "lost", and "50%%" becomes "50%", whose remaining sign
// is then searched for as a character.
std::string withoutOneTrailingPercent(std::string text)
{
    if (!text.empty() && text.back() == '%')
        text.pop_back();
    return text;
}

// An absent parameter, text that does not start with a number and a number too large for int all
// give the fallback, since std::stoi throws for the last two.
int toInt(const std::optional<std::string> &text, int fallback)
{
    try {
        return text ? std::stoi(*text) : fallback;
    } catch (...) {
        return fallback;
    }
}

} // namespace

MakerServer::MakerServer(const std::string &dataFolder, const std::string &trackerAnnounce,
                         const Catalogue &catalogue)
    : m_dataFolder(dataFolder), m_trackerAnnounce(trackerAnnounce), m_catalogue(catalogue),
      m_phrases(PhraseStore::pathIn(dataFolder))
{
}

std::optional<Answer> MakerServer::answer(const RequestTarget &target)
{
    // Needs a path that begins with "/", which parseRequestTarget guarantees; the rest is relative
    // to the data folder or to its www folder.
    const std::string path = target.path.substr(1);
    if (target.host == kRssHost)
        return rssFeedAnswer(m_catalogue, target);
    if (target.host == kWebHost) {
        // A file in the data folder replaces the built-in image of the same name.
        if (const auto image = defaultWebImage(path); image && !hasFile("www/" + path))
            return Answer{200, std::string(*image), "image/png"};
        return file("www/" + path);
    }
    if (target.host != kHost)
        return std::nullopt;
    if (path == "wyrazy.php" || path == "wyraz.php")
        return hints(target);
    // Without files of their own in the data folder, the notice and the tracker list are the
    // built-in ones; tests write the files to control what the program gets.
    if (path == "trackers.txt" && !hasFile(path))
        return trackerList();
    if (path == "htmlinfo.nfo" && !hasFile(path))
        return Answer{200, defaultNotice(), "text/html; charset=windows-1250"};
    // The update lists with their signatures, and the published files.
    if (path == "config.cfg" || path == "beta/config.cfg" || path == "config.cfg.sig" ||
        path == "beta/config.cfg.sig" || path.starts_with("files/") || path == "htmlinfo.nfo" ||
        path == "trackers.txt")
        return file(path);
    return Answer{404, "no such page\n"};
}

// Serves both phrase pages: wyraz.php records a phrase, and wyrazy.php lists those that begin with
// one, each followed by a BR tag.
Answer MakerServer::hints(const RequestTarget &target)
{
    if (target.path == "/wyraz.php") {
        m_phrases.add(target.parameter("wyraz").value_or(std::string()));
        return Answer{200, "OK"};
    }
    // "wyraz=TEXT%": the "%" arrives bare or as "%25"; both mean "begins with".
    const std::string prefix =
        withoutOneTrailingPercent(target.parameter("wyraz").value_or(std::string()));
    const int start = toInt(target.parameter("start"), 0);
    // The value of "stop" is passed on as a number of phrases, not as an end position: start=15
    // and stop=15 give phrases 16 to 30.
    const int stop = toInt(target.parameter("stop"), 15);
    std::string body;
    for (const std::string &phrase : m_phrases.startingWith(prefix, start, stop))
        body += phrase + "<BR>";
    return Answer{200, body, "text/html; charset=utf-8"};
}

// Puts the local tracker first, in the same three-field form as the public ones, or leaves it out
// when no announce address was given.
Answer MakerServer::trackerList() const
{
    std::string body;
    if (!m_trackerAnnounce.empty())
        body += m_trackerAnnounce + "|0|Zembrax local tracker\r\n";
    for (const char *line : kPublicTrackers)
        body += std::string(line) + "\r\n";
    return Answer{200, body};
}

bool MakerServer::hasFile(const std::string &relativePath) const
{
    return std::filesystem::exists(std::filesystem::path(m_dataFolder) / relativePath);
}

Answer MakerServer::file(const std::string &relativePath) const
{
    if (!isSafeRelativePath(relativePath))
        return Answer{404, "no such page\n"};
    // Binary mode keeps the bytes as they are on disk, which the update lists need because their
    // signatures cover the exact bytes.
    std::ifstream in(std::filesystem::path(m_dataFolder) / relativePath, std::ios::binary);
    if (!in)
        return Answer{404, "no such page\n"};
    std::ostringstream content;
    content << in.rdbuf();
    return Answer{200, content.str(), "application/octet-stream"};
}

} // namespace zembrax::standin
