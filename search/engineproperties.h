// What a plug-in tells about itself beyond its listing: read for the engines page's details of
// the selected row and for the properties window, which names the first export missing.
#pragma once

#include <QString>

namespace zembrax {

struct EngineProperties
{
    QString name;        // EngineName
    QString author;      // Autor
    QString version;     // Wersja
    QString searchUrl;   // SearchURL
    QString engineUrl;   // EngineURL: the site's home page
    QString registerUrl; // RegisterURL
    QString loginUrl;    // LoginURL
    QString about;       // About, with its line breaks as "\n"
    // The message about the first export the properties window needs and the library lacks
    // (or a library that does not load); empty when all are there.
    QString problem;
};

// Reads the plug-in at path; libraryFile is the name the messages use. Missing texts are empty.
[[nodiscard]] EngineProperties readEngineProperties(const QString &path,
                                                    const QString &libraryFile);

} // namespace zembrax
