#include "trackerscrape.h"

#include "bdecode.h"
#include "objecthash.h"

namespace zembrax::torrent {

namespace {

std::int32_t countOf(const TObjectHash &entry, std::string_view key)
{
    const BValue *value = entry.findValue(key);
    if (value == nullptr)
        return -1;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(asScalar(*value).Value));
}

} // namespace

bool TTrackerScrape::ParseAnswer(ByteStream &stream)
{
    Files.clear();
    Tree.reset();
    try {
        Tree = BDecodeValue(stream);
        if (!Tree) {
            Errors.emplace_back(scrape_messages::kNotBencoded);
            return false;
        }
        if (Tree->kind() != BKind::Dictionary) {
            Errors.emplace_back(scrape_messages::kNotDictionary);
            return false;
        }
        const BValue *filesValue = asDictionary(*Tree).findValue("files");
        if (filesValue == nullptr) {
            Errors.emplace_back(scrape_messages::kMissingFiles);
            return false;
        }
        if (filesValue->kind() != BKind::Dictionary) {
            Errors.emplace_back(scrape_messages::kFilesNotDictionary);
            return false;
        }
        const TObjectHash &files = asDictionary(*filesValue);
        files.forEach([this](const std::string &key, const BValue &value) {
            const std::string hex = HexOfBytes(key, 999);
            if (value.kind() != BKind::Dictionary) {
                Errors.push_back("Invalid Tracker Response; info for torrent[" + hex +
                                 "] should be a dictionary");
                return;
            }
            const TObjectHash &entry = asDictionary(value);
            TTrackerFile file{hex, countOf(entry, "complete"), countOf(entry, "incomplete"), {}};
            if (const BValue *name = entry.findValue("name"))
                file.Name = asScalar(*name).Text;
            Files[hex] = std::move(file);
        });
        return true;
    } catch (const std::exception &) {
        Errors.emplace_back(scrape_messages::kParseFailed);
        return false;
    }
}

const TTrackerFile *TTrackerScrape::find(const std::string &infoHashHex) const
{
    const auto it = Files.find(infoHashHex);
    // The pointer leads into Files and is valid only until the next ParseAnswer, which clears it.
    return it == Files.end() ? nullptr : &it->second;
}

} // namespace zembrax::torrent
