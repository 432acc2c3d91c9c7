// The one way the program writes a file: the bytes go to a new temporary file beside the target,
// are flushed to the disk, and only then take the target's name in one rename, after which the
// folder is flushed too. A full disk, a file size limit, a crash or a stop midway leave the
// previous file whole and no partial file under the target's name. The temporary file is removed
// on every failure (a folder that turned read-only keeps it), and one that an interrupted save
// left is removed by a later save of the same name once it is an hour old.
//
// What the user set on the file is kept: the new file gets the old one's permission bits, and a
// symbolic link to one of the user's own files is written through, so that the link stays.
//
// The standard library and POSIX only, so that the torrent code and any thread can use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zembrax {

class AtomicFile final
{
public:
    enum class Mode {
        Replace,      // an existing file of the name is replaced
        KeepExisting, // anything of the name (a link too) stays, and the commit fails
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

    std::string m_path;   // as the caller named it, for the error text
    std::string m_target; // the file that takes the bytes: a link's target when written through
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

// Giving a file a name only while nothing has that name, on every file system: renameat2 with
// RENAME_NOREPLACE where the kernel and the file system have it; else a hard link under the name
// and the old name's removal; else, where there are no hard links (FAT), a look that the name is
// free and a rename, which another writer could slip between.
enum class NoReplaceStep {
    RenameNoReplace,
    LinkThenUnlink,
    CheckThenRename,
};

// The step to try after step was refused with error; none when the refusal is the answer.
[[nodiscard]] std::optional<NoReplaceStep> nextNoReplaceStep(NoReplaceStep step, int error);

// Moves from to the name to, trying the steps from first on: 0, EEXIST when something has the
// name, or the errno value of the last refusal; from is left where it was when this fails.
[[nodiscard]] int renameWithoutReplacing(const std::string &from, const std::string &to,
                                         NoReplaceStep first = NoReplaceStep::RenameNoReplace);

} // namespace zembrax
