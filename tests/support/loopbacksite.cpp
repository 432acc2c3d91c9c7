#include "loopbacksite.h"

#include "requesttarget.h"

#include <httplib.h>

#include <QByteArray>
#include <QNetworkProxyFactory>

#include <algorithm>
#include <stdexcept>

namespace zembrax::testing {

namespace {

constexpr std::size_t kFillerChunk = 64 * 1024;

bool writeFiller(httplib::DataSink &sink, std::size_t count)
{
    static const std::string filler(kFillerChunk, 'x');
    // Sends one chunk at most and relies on being called again for the rest: 100000 bytes go out
    // as 65536 and then 34464.
    return sink.write(filler.data(), std::min(count, filler.size()));
}

// The first setting that applies wins, in the order trickle, streamedBytes, declaredLength. A page
// with both trickle and streamedBytes is trickled and gets no filler.
void serve(const SitePage &page, httplib::Response &response)
{
    const char *type = page.contentType.c_str();
    if (page.trickle.count() > 0) {
        // The provider runs after the handler has returned and its page is gone, so the lambda
        // keeps its own copy of the body.
        response.set_chunked_content_provider(
            type,
            [body = page.body, pause = page.trickle](std::size_t offset, httplib::DataSink &sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(pause);
                return sink.write(body.data() + offset, 1);
            });
    } else if (page.streamedBytes > 0) {
        const std::size_t total = page.body.size() + page.streamedBytes;
        response.set_chunked_content_provider(
            type, [body = page.body, total](std::size_t offset, httplib::DataSink &sink) {
                if (offset < body.size())
                    return sink.write(body.data() + offset, body.size() - offset);
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                return writeFiller(sink, total - offset);
            });
    } else if (page.declaredLength > 0) {
        response.set_content_provider(page.declaredLength, type,
                                      [](std::size_t, std::size_t length, httplib::DataSink &sink) {
                                          return writeFiller(sink, length);
                                      });
    } else {
        response.set_content(page.body, type);
    }
}

} // namespace

LoopbackSite::LoopbackSite() : m_server(std::make_unique<httplib::Server>())
{
    m_server->Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        const auto target =
            standin::parseRequestTarget(request.target, request.get_header_value("Host"));
        const std::string host = target ? target->host : std::string();
        SitePage page{"no such page", "text/plain", 404, {}};
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back({host, request.target, request.get_header_value("User-Agent")});
            m_mostAtOnce = std::max(m_mostAtOnce, ++m_answering);
            if (const auto it = m_pages.find(host + (target ? target->path : std::string()));
                it != m_pages.end())
                page = it->second;
            else if (const auto whole = m_pages.find(host); whole != m_pages.end())
                page = whole->second;
        }
        std::this_thread::sleep_for(page.delay);
        response.status = page.status;
        serve(page, response);
        std::lock_guard lock(m_mutex);
        --m_answering;
    });
    // Clients keep connections open; a short keep-alive lets the server stop promptly.
    m_server->set_keep_alive_timeout(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the loopback site cannot listen on 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

LoopbackSite::~LoopbackSite()
{
    m_server->stop();
    m_thread.join();
}

std::string pageOfLines(std::initializer_list<std::string> rows)
{
    std::string page;
    for (const std::string &row : rows)
        page += row + "\n";
    return page;
}

std::string LoopbackSite::proxyUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void LoopbackSite::serveAsProxy() const
{
    qputenv("http_proxy", QByteArray::fromStdString(proxyUrl()));
    qputenv("no_proxy", "127.0.0.1,localhost");
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

void LoopbackSite::setPage(const std::string &host, SitePage page)
{
    std::lock_guard lock(m_mutex);
    m_pages[host] = std::move(page);
}

std::vector<RecordedRequest> LoopbackSite::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int LoopbackSite::mostAtOnce() const
{
    std::lock_guard lock(m_mutex);
    return m_mostAtOnce;
}

void LoopbackSite::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
    m_mostAtOnce = m_answering;
}

} // namespace zembrax::testing
