// An HTTP server on 127.0.0.1 that answers for made-up hosts, the way a proxy receives requests
// (absolute-form targets) or a site does (origin form with a Host header). Each host gets a
// page, a delay and a status; every request is recorded. Runs on its own threads, so a test may
// block while a child process talks to it.
#pragma once

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace zembrax::testing {

struct SitePage
{
    std::string body;
    std::string contentType = "text/html";
    int status = 200;
    std::chrono::milliseconds delay{0};
    // Sends the body a byte at a time with this pause before each byte, without a length.
    std::chrono::milliseconds trickle{0};
    // After the body, this many filler bytes, streamed without a length.
    std::size_t streamedBytes = 0;
    // Declares this length and streams filler bytes up to it instead of the body.
    std::size_t declaredLength = 0;
};

// A page of the test plug-ins' format: every row ended by a line feed.
[[nodiscard]] std::string pageOfLines(std::initializer_list<std::string> rows);

struct RecordedRequest
{
    std::string host;
    std::string target; // the request target exactly as sent
    std::string userAgent;
};

class LoopbackSite final
{
public:
    LoopbackSite();
    ~LoopbackSite();
    LoopbackSite(const LoopbackSite &) = delete;
    LoopbackSite &operator=(const LoopbackSite &) = delete;

    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string proxyUrl() const;
    // Makes this site the proxy of the process's network managers, as the stand-in is the
    // program's: the made-up hosts are reached through it, loopback directly. Before the first
    // request, as the network layer reads the proxy variables then.
    void serveAsProxy() const;

    // The page of every path of a host ("maker.test"), or of one path ("maker.test/a.txt"),
    // which goes first. Hosts without a page answer 404 with a short body.
    void setPage(const std::string &host, SitePage page);
    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    // The most requests that were being answered at one time (from arrival until the page's
    // delay is over and its answer is under way) since the start or the last clearRequests().
    [[nodiscard]] int mostAtOnce() const;
    void clearRequests();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, SitePage> m_pages;
    std::vector<RecordedRequest> m_requests;
    int m_answering = 0;
    int m_mostAtOnce = 0;
};

} // namespace zembrax::testing
