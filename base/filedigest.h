// The MD5 digest of a whole file as 32 lower-case hexadecimal digits, computed in one pass over a
// read-only mapping of the file. A file that cannot be read digests as no content.
#pragma once

#include <QString>

namespace zembrax {

[[nodiscard]] QString fileMd5(const QString &path);

} // namespace zembrax
