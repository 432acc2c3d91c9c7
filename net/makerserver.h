// The maker's server and web site as the program asks them: one rule that forms their addresses
// from the configured base, and one preset for their requests. Every request to them announces
// the part of the program that asks, and an error page or an empty answer is never what was
// asked for.
#pragma once

#include "httprequest.h"

#include <QString>
#include <QUrl>

namespace zembrax {

// What is asked of the maker's server (or web site, for the notice's pictures).
enum class MakerRequest {
    Hints,         // "wyrazy.php"
    Phrase,        // "wyraz.php"
    Notice,        // "htmlinfo.nfo"
    NoticePicture, // below "media/" of the web site
    UpdateList,    // "config.cfg", for the program's own update check
    UpdaterList,   // "beta/config.cfg", for the updater
    UpdateFile,    // a file the update list names, wherever it lies
    TrackerList,   // "trackers.txt"
};

// The address of path under base, which is a folder: a base without its final "/" gets one, so
// that "http://h/sub" and "http://h/sub/" both give "http://h/sub/config.cfg". path is relative
// and may carry a query.
[[nodiscard]] QUrl makerAddress(const QString &base, const QString &path);

// The agent, the error-status rule and the size limit of one kind of request.
[[nodiscard]] HttpOptions makerRequest(MakerRequest request);

} // namespace zembrax
