// The maker's server and web site as the program asks them: one preset for their requests. Every
// request to them announces the part of the program that asks, and an error page or an empty
// answer is never what was asked for.
#pragma once

#include "httprequest.h"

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

// The agent, the error-status rule and the size limit of one kind of request.
[[nodiscard]] HttpOptions makerRequest(MakerRequest request);

} // namespace zembrax
