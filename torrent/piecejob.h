// A run of whole pieces of a new torrent (the torrent's last piece may be short) and where their
// bytes lie in its files: what the planner cuts the files into and the hashing threads digest.
#pragma once

#include "creationfailure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zembrax::torrent {

struct PieceJob
{
    struct Part
    {
        std::string path;
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };
    enum class State { Queued, Done, Stopped, Failed };

    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
    std::int64_t bytes = 0;
    std::vector<Part> parts;
    State state = State::Queued;
    // For Failed: the file that could not be read.
    CreationFailure failure;
};

} // namespace zembrax::torrent
