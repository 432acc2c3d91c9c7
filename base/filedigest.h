// Digests of a whole file in lower-case hexadecimal digits. The MD5 digest is computed in one pass
// over a read-only mapping of the file; a file that cannot be read digests as no content.
#pragma once

#include <QString>

namespace zembrax {

[[nodiscard]] QString fileMd5(const QString &path);
// The SHA-256 digest; empty when the file cannot be read.
[[nodiscard]] QString fileSha256(const QString &path);

} // namespace zembrax
