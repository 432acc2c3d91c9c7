// zembrax-standin: the search sites and the maker's server of Zembrax, on loopback, for tests
// and the demo. Point the program's http_proxy at it.
#include "metainfobuilder.h"
#include "sites/sitekit.h"
#include "standinserver.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <thread>

using namespace zembrax::standin;

namespace {

// SIGINT and SIGTERM stop the server. Both are blocked before the server starts its threads
// (threads inherit the mask), and one thread of our own waits for them, so the server is stopped
// from an ordinary thread and never from inside a signal handler.
class StopOnSignal final
{
public:
    explicit StopOnSignal(StandinServer &server) : m_server(server)
    {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        sigaddset(&m_signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &m_signals, nullptr);
        m_waiter = std::thread([this] { waitAndStop(); });
    }
    StopOnSignal(const StopOnSignal &) = delete;
    StopOnSignal &operator=(const StopOnSignal &) = delete;

    // Once serve() has returned: wakes the waiting thread if no signal came.
    ~StopOnSignal()
    {
        m_served.store(true);
        pthread_kill(m_waiter.native_handle(), SIGTERM);
        m_waiter.join();
    }

private:
    void waitAndStop()
    {
        int signal = 0;
        sigwait(&m_signals, &signal);
        // A signal that comes before serve() runs would be lost on a server not yet listening.
        while (!m_served.load()) {
            if (m_server.isRunning()) {
                m_server.stop();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    StandinServer &m_server;
    sigset_t m_signals;
    std::atomic<bool> m_served{false};
    std::thread m_waiter;
};

int usage(std::string_view problem)
{
    std::cerr << "zembrax-standin: " << problem << "\n"
              << "usage: zembrax-standin --port N --data FOLDER [--tracker URL]\n"
                 "                       [--slow HOST=MILLISECONDS]... [--fail HOST]... [--empty "
                 "HOST]...\n"
                 "       zembrax-standin [--whitelist FILE] [--swarms FILE]\n";
    return 2;
}

// The local tracker's lists of the catalogue, one entry a line: the white list (the info-hash;
// the tracker serves only those) and, withCounts, the swarms ("HASH SEEDERS LEECHERS", the counts
// the sites show, "-" where they show none), which the demo announces to it.
int writeTrackerList(const std::string &path, bool withCounts)
{
    std::ofstream out(path);
    const Catalogue catalogue;
    for (const CatalogueEntry &entry : catalogue.entries()) {
        out << infoHashOf(entry);
        if (withCounts)
            out << ' ' << countText(entry.seeders) << ' ' << countText(entry.leechers);
        out << '\n';
    }
    out.close();
    if (!out) {
        std::cerr << "zembrax-standin: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    StandinOptions options;
    bool portGiven = false;
    std::string whitelist;
    std::string swarms;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return usage(std::string("missing value after ") + argv[i]);
        const std::string value = argv[++i];
        if (option == "--port") {
            char *end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || port < 0 || port > 65535)
                return usage("bad port " + value);
            options.port = static_cast<int>(port);
            portGiven = true;
        } else if (option == "--whitelist") {
            whitelist = value;
        } else if (option == "--swarms") {
            swarms = value;
        } else if (option == "--data") {
            options.dataFolder = value;
        } else if (option == "--tracker") {
            options.trackerAnnounce = value;
        } else if (option == "--slow") {
            const auto eq = value.find('=');
            if (eq == std::string::npos)
                return usage("--slow needs HOST=MILLISECONDS");
            options.behaviours[value.substr(0, eq)].delay =
                std::chrono::milliseconds(std::atoi(value.c_str() + eq + 1));
        } else if (option == "--fail") {
            options.behaviours[value].fail = true;
        } else if (option == "--empty") {
            options.behaviours[value].emptyBody = true;
        } else {
            return usage("unknown option " + std::string(option));
        }
    }
    if (!whitelist.empty() || !swarms.empty()) {
        const int written = whitelist.empty() ? 0 : writeTrackerList(whitelist, false);
        return written != 0 || swarms.empty() ? written : writeTrackerList(swarms, true);
    }
    if (!portGiven || options.dataFolder.empty())
        return usage("--port and --data are required");
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (!std::filesystem::is_directory(options.dataFolder))
        return usage("cannot use the data folder " + options.dataFolder);

    try {
        StandinServer server(options);
        const int port = server.bind();
        if (port <= 0) {
            std::cerr << "zembrax-standin: cannot listen on 127.0.0.1:" << options.port << "\n";
            return 1;
        }
        const StopOnSignal stopOnSignal(server);
        // Tests and scripts read the port from this line.
        std::cout << "listening on 127.0.0.1:" << port << std::endl;
        server.serve();
    } catch (const std::exception &e) {
        std::cerr << "zembrax-standin: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
