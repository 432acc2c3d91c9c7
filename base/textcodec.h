// Text at the file and page boundary. The program's own files are Windows-1250 on disk; pages
// arrive in whatever charset they declare. Inside the program all text is QString.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zembrax {

// Windows-1250 bytes to text. The five bytes that Windows-1250 leaves undefined map to the
// code points of the same value, as Windows itself does.
[[nodiscard]] QString decodeCp1250(QByteArrayView bytes);

// Text to Windows-1250 bytes; a character that Windows-1250 cannot hold becomes "?".
[[nodiscard]] QByteArray encodeCp1250(QStringView text);

// Bytes in the named charset (as a page declares it, any letter case) to text. An empty or
// unknown charset name reads the bytes as Windows-1250.
[[nodiscard]] QString decodeCharset(QByteArrayView bytes, const QByteArray &charset);

// The charset a page declares: the Content-Type header's charset, else a <meta charset> or
// <meta http-equiv="Content-Type"> in the page's head; empty when neither says.
[[nodiscard]] QByteArray declaredCharset(const QByteArray &contentTypeHeader, QByteArrayView page);

// A page of a server as text, by the charset it declares (Windows-1250 when it declares none).
[[nodiscard]] QString decodePage(QByteArrayView page, const QByteArray &contentTypeHeader);

// Text that the program shows from metainfo or plug-ins: UTF-8 where the bytes are valid UTF-8,
// else Windows-1250.
[[nodiscard]] QString decodeUtf8OrCp1250(QByteArrayView bytes);

// The lines of a text, ended by CR LF, CR or LF; a final line end adds no empty line, and an
// empty text has none.
[[nodiscard]] QStringList splitTextLines(QStringView text);

} // namespace zembrax
