// The address a search asks a site for.
#pragma once

#include <QString>
#include <QUrl>

namespace zembrax {

// The address of a search: SearchURL with every placeholder (A-Z folded) replaced by the phrase
// as typed. Characters that cannot stand in a URL are percent-encoded as UTF-8; nothing else
// changes.
[[nodiscard]] QUrl searchAddress(const QString &searchUrl, const QString &phrase);

} // namespace zembrax
