// zembrax-standin's HTTP server: answers on 127.0.0.1 for every engine host and the maker's
// hosts, as a proxy (absolute-form targets) or as the site itself (Host header).
#pragma once

#include "catalogue.h"
#include "makerserver.h"
#include "site.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace zembrax::standin {

// What a host does instead of answering normally, for tests and demonstrations.
struct HostBehaviour
{
    std::chrono::milliseconds delay{0};
    bool fail = false;      // 502 without a body, as a proxy that cannot reach the site
    bool emptyBody = false; // 200 without a body
};

struct StandinOptions
{
    int port = 0; // 0: any free port
    std::string dataFolder;
    std::string trackerAnnounce = "http://127.0.0.1:6969/announce";
    std::map<std::string, HostBehaviour> behaviours;
};

class StandinServer final
{
public:
    explicit StandinServer(StandinOptions options);
    ~StandinServer();
    StandinServer(const StandinServer &) = delete;
    StandinServer &operator=(const StandinServer &) = delete;

    // Binds 127.0.0.1; returns the port, or 0 when it cannot.
    [[nodiscard]] int bind();
    // Serves until stop(); blocks.
    void serve();
    // Ends serve() from another thread; before serve() runs it does nothing.
    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    void handle(const httplib::Request &request, httplib::Response &response);
    [[nodiscard]] Answer siteAnswer(const Site &site, const RequestTarget &target);
    [[nodiscard]] const std::string &torrentOf(const CatalogueEntry &entry);

    StandinOptions m_options;
    Catalogue m_catalogue;
    std::vector<std::unique_ptr<Site>> m_sites;
    MakerServer m_maker;
    std::unique_ptr<httplib::Server> m_server;
    std::mutex m_torrentMutex;
    std::map<int, std::string> m_torrents;
};

// Text in the site's charset ("utf-8" passes through).
[[nodiscard]] std::string encodeForCharset(const std::string &utf8, const std::string &charset);

} // namespace zembrax::standin
