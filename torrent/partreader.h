// Reads byte ranges of the files of a new torrent for its hashing, keeping the last file open:
// consecutive ranges are mostly of one file. Each hashing thread has its own reader.
#pragma once

#include "creationfailure.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zembrax::torrent {

class PartReader final
{
public:
    PartReader() = default;
    ~PartReader();
    PartReader(const PartReader &) = delete;
    PartReader &operator=(const PartReader &) = delete;

    // Exactly `count` bytes at `offset`; false, with failure(), otherwise. A file that ends early
    // changed since it was listed.
    [[nodiscard]] bool read(const std::string &path, std::int64_t offset, char *target,
                            std::size_t count);
    [[nodiscard]] const CreationFailure &failure() const { return m_failure; }

private:
    void close();

    std::string m_path;
    int m_fd = -1;
    CreationFailure m_failure;
};

} // namespace zembrax::torrent
