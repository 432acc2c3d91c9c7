// The maker's server of the program (update lists, notice, tracker list, phrase hints), its web
// site, served from the data folder, and its RSS feeds of the catalogue.
#pragma once

#include "catalogue.h"
#include "phrasestore.h"
#include "requesttarget.h"

#include <optional>
#include <string>

namespace zembrax::standin {

struct Answer
{
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

class MakerServer final
{
public:
    static constexpr char kHost[] = "zembrax.test";
    static constexpr char kWebHost[] = "www.zembrax.test";
    static constexpr char kRssHost[] = "rss.zembrax.test";

    // The feeds list catalogue entries; catalogue must outlive the server.
    MakerServer(const std::string &dataFolder, const std::string &trackerAnnounce,
                const Catalogue &catalogue);

    // The answer for a request to one of its hosts; nullopt for other hosts.
    [[nodiscard]] std::optional<Answer> answer(const RequestTarget &target);

private:
    [[nodiscard]] Answer hints(const RequestTarget &target);
    [[nodiscard]] Answer trackerList() const;
    [[nodiscard]] Answer file(const std::string &relativePath) const;
    [[nodiscard]] bool hasFile(const std::string &relativePath) const;

    std::string m_dataFolder;
    std::string m_trackerAnnounce;
    const Catalogue &m_catalogue;
    PhraseStore m_phrases;
};

} // namespace zembrax::standin
