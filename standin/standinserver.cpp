#include "standinserver.h"

#include "metainfobuilder.h"

#include <httplib.h>

#include <cerrno>
#include <iconv.h>
#include <thread>

namespace zembrax::standin {

namespace {

constexpr std::size_t kWorkers = 64;

} // namespace

// Members are made in the order the header declares them: m_options and m_catalogue come before
// m_maker, which is built from both. Moving them in the class would change that.
StandinServer::StandinServer(StandinOptions options)
    : m_options(std::move(options)), m_sites(makeSites()),
      m_maker(m_options.dataFolder, m_options.trackerAnnounce, m_catalogue),
      m_server(std::make_unique<httplib::Server>())
{
    // The program asks all 37 sites at once, one connection to the proxy per site, and each
    // connection holds a worker while it is kept alive: one worker per site and some over.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // In seconds: an idle connection gives its worker back after two.
    m_server->set_keep_alive_timeout(2);
    m_server->Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        handle(request, response);
    });
    // Requests httplib turns away itself (malformed ones) still get a short explanation.
    m_server->set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // Only an empty 400 is filled in. The 400 from handle() has its text already, and the 502
        // of a failing host must stay without a body.
        if (response.body.empty() && response.status == 400)
            response.set_content("bad request\n", "text/plain");
    });
}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// whole type to delete it.
StandinServer::~StandinServer() = default;

int StandinServer::bind()
{
    if (m_options.port == 0)
        return m_server->bind_to_any_port("127.0.0.1");
    return m_server->bind_to_port("127.0.0.1", m_options.port) ? m_options.port : 0;
}

void StandinServer::serve()
{
    // Uses the socket that bind() opened, so bind() has to have succeeded first.
    m_server->listen_after_bind();
}

void StandinServer::stop()
{
    m_server->stop();
}

bool StandinServer::isRunning() const
{
    return m_server->is_running();
}

void StandinServer::handle(const httplib::Request &request, httplib::Response &response)
{
    const std::optional<RequestTarget> target =
        parseRequestTarget(request.target, request.get_header_value("Host"));
    if (!target) {
        response.status = 400;
        response.set_content("bad request\n", "text/plain");
        return;
    }
    // A host with only a delay sleeps and is then answered normally. If both fail and emptyBody
    // are set, fail wins and the status is 502. The sleep holds this request's worker, not the
    // others.
    const auto behaviour = m_options.behaviours.find(target->host);
    if (behaviour != m_options.behaviours.end()) {
        std::this_thread::sleep_for(behaviour->second.delay);
        if (behaviour->second.fail || behaviour->second.emptyBody) {
            response.status = behaviour->second.fail ? 502 : 200;
            return;
        }
    }

    // The 404 stands when neither the maker nor a site takes the host. The maker is asked first,
    // so an address it answers never reaches a site.
    Answer answer{404, "no such page\n"};
    if (std::optional<Answer> maker = m_maker.answer(*target)) {
        answer = std::move(*maker);
    } else {
        for (const auto &site : m_sites) {
            if (site->servesHost(target->host)) {
                answer = siteAnswer(*site, *target);
                break;
            }
        }
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
}

Answer StandinServer::siteAnswer(const Site &site, const RequestTarget &target)
{
    const std::string pageType = "text/html; charset=" + site.charset();
    // The order decides when an address could be read in more than one way: search, then .torrent,
    // then details, then home. A search that finds nothing is still a 200 page with no entries.
    if (const std::optional<std::string> phrase = site.searchPhrase(target)) {
        std::vector<const CatalogueEntry *> found = m_catalogue.search(*phrase);
        // The list is cut to one page, so a site's resultsPage never gets more than pageSize()
        // entries.
        if (found.size() > site.pageSize())
            found.resize(site.pageSize());
        return Answer{200, encodeForCharset(site.resultsPage(*phrase, found), site.charset()),
                      pageType};
    }
    // An id that is not in the catalogue does not end the matter here: it falls through to the
    // checks below and normally ends as the 404.
    if (const std::optional<int> id = site.torrentId(target)) {
        if (const CatalogueEntry *entry = m_catalogue.find(*id))
            return Answer{200, torrentOf(*entry), "application/x-bittorrent"};
    }
    if (const std::optional<int> id = site.detailsId(target)) {
        if (const CatalogueEntry *entry = m_catalogue.find(*id))
            return Answer{200, encodeForCharset(site.detailsPage(*entry), site.charset()),
                          pageType};
    }
    // Only the bare address is the home page; "/?x=1" gets the 404.
    if (target.path == "/" && target.query.empty())
        return Answer{200, encodeForCharset(site.homePage(), site.charset()), pageType};
    return Answer{404, "no such page\n"};
}

const std::string &StandinServer::torrentOf(const CatalogueEntry &entry)
{
    // The lock is held while the .torrent is built, so two requests for one entry build it once.
    // The reference returned stays good after the lock is released, because a std::map does not
    // move its elements and nothing here erases or changes one.
    std::lock_guard lock(m_torrentMutex);
    auto it = m_torrents.find(entry.id);
    if (it == m_torrents.end())
        it = m_torrents.emplace(entry.id, metainfoFor(entry, m_options.trackerAnnounce)).first;
    return it->second;
}

std::string encodeForCharset(const std::string &utf8, const std::string &charset)
{
    if (charset == "utf-8")
        return utf8;
    // With //TRANSLIT iconv may write a lookalike for a character the charset lacks. A charset
    // iconv does not know leaves the text in UTF-8.
    iconv_t cd = iconv_open((charset + "//TRANSLIT").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8;
    // Room for twice the input and 16 bytes more: 10 bytes of text get 36.
    std::string out(utf8.size() * 2 + 16, '\0');
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0 &&
           iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno != EILSEQ)
            break;
        ++in;
        --inLeft;
        *outPtr++ = '?';
        --outLeft;
    }
    iconv_close(cd);
    // outLeft counts the bytes not written, so this cuts the unused end off the buffer.
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace zembrax::standin
