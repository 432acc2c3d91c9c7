// The parser of a tracker's scrape answer: a bencoded dictionary whose "files" dictionary maps
// each raw info-hash to the counts of that torrent. Problems become English messages in Errors.
#pragma once

#include "bvalue.h"
#include "bytestream.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zembrax::torrent {

struct TTrackerFile
{
    std::string InfoHashHex;
    std::int32_t CompleteCount = -1;   // seeds; -1 when the answer has none
    std::int32_t IncompleteCount = -1; // peers; -1 when the answer has none
    std::string Name;
};

namespace scrape_messages {
inline constexpr char kNotBencoded[] = "Invalid Tracker Response; not bencoded metainfo";
inline constexpr char kNotDictionary[] =
    "Invalid Tracker Response; metainfo is malformed (not a dictionary)";
inline constexpr char kMissingFiles[] = "Invalid Tracker Response; missing \"files\" segment";
inline constexpr char kFilesNotDictionary[] =
    "Invalid Tracker Response; \"files\" segment is not a list?";
inline constexpr char kParseFailed[] = "Error while trying to parse the Tracker state";
} // namespace scrape_messages

class TTrackerScrape final
{
public:
    // True when the answer had a "files" dictionary, whatever it held.
    [[nodiscard]] bool ParseAnswer(ByteStream &stream);

    std::vector<std::string> Errors;
    // By info-hash in lower-case hex.
    std::map<std::string, TTrackerFile> Files;
    std::unique_ptr<BValue> Tree;

    // The record of a torrent, or nullptr.
    [[nodiscard]] const TTrackerFile *find(const std::string &infoHashHex) const;
};

} // namespace zembrax::torrent
