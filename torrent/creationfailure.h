// Why making a torrent failed: what went wrong, with which file or folder, and the operating
// system's reason where it gave one. The core only reports it; the creation wizard puts it into
// the language's words and `zembrax-cli create` into English, each at its own edge.
#pragma once

#include <string>

namespace zembrax::torrent {

enum class CreationError {
    CannotOpen,         // a source file or folder could not be opened
    CannotRead,         // reading a source file failed
    NotRegularFile,     // a listed file is now something else, such as a folder or a pipe
    Changed,            // a source file no longer has its listed size
    CannotList,         // a source folder's entries could not be listed
    CannotWrite,        // the .torrent file could not be written
    InvalidPieceLength, // outside 1 byte to 1 GiB; no path
};

struct CreationFailure
{
    CreationError code = CreationError::CannotOpen;
    std::string path;
    // The errno value behind it; 0 when the operating system gave none.
    int systemError = 0;
};

} // namespace zembrax::torrent
