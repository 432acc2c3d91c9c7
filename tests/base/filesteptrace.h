// What a piece of work does to files, seen from outside: it runs in a child process traced with
// ptrace, which records each rename or link that succeeded and each fsync with the path of its
// descriptor. A flush that must follow a rename cannot be seen in any file, only in the calls.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace zembrax::testing {

// The steps in their order: "placed" for a rename or link, "fsync PATH" for a flush; nullopt when
// the system refuses to trace, and {"failed"} when work returned false or the child died.
[[nodiscard]] std::optional<QStringList> traceFileSteps(const std::function<bool()> &work);

} // namespace zembrax::testing
