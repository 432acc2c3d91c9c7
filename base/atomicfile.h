// The one way the program writes a file: the bytes go to a new temporary file beside the target,
// are flushed to the disk, and only then take the target's name in one rename. A full disk, a
// file size limit, a crash or a stop midway leave the previous file whole and no partial file
// under the target's name; the temporary file is removed on every failure.
//
// The standard library and POSIX only, so that the torrent code and any thread can use it.
#pragma once

#include <string>
#include <string_view>

namespace zembrax {

class AtomicFile final
{
public:
    enum class Mode {
        Replace,      // an existing file of the name is replaced
        KeepExisting, // an existing file of the name stays, and the commit fails
    };

    AtomicFile() = default;
    // A file not committed is discarded.
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Starts a file for path; false (with error()) when no temporary file can be made.
    [[nodiscard]] bool open(const std::string &path, Mode mode = Mode::Replace);
    // Appends bytes; false (with error()) once anything failed to be written.
    [[nodiscard]] bool write(std::string_view bytes);
    // Puts the whole file in place; false (with error()) when anything failed, and then nothing
    // changed under the target's name.
    [[nodiscard]] bool commit();
    // Drops what was written.
    void discard();

    // With KeepExisting: the commit failed because a file of the name exists.
    [[nodiscard]] bool targetExisted() const { return m_targetExisted; }
    [[nodiscard]] const std::string &error() const { return m_error; }
    // The errno value behind error(); 0 when nothing failed.
    [[nodiscard]] int errorNumber() const { return m_errorNumber; }

private:
    bool fail(int error);

    std::string m_path;
    std::string m_temporary;
    Mode m_mode = Mode::Replace;
    int m_fd = -1;
    int m_writeError = 0;
    bool m_targetExisted = false;
    std::string m_error;
    int m_errorNumber = 0;
};

// A whole file at once: true when path now holds exactly bytes.
[[nodiscard]] bool writeFileAtomically(const std::string &path, std::string_view bytes,
                                       std::string &error);

} // namespace zembrax
