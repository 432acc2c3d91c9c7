#include "engineproperties.h"

#include "languagetexts.h"
#include "pluginlibrary.h"
#include "searchtexts.h"

#include <QRegularExpression>

#include <functional>

namespace zembrax {

namespace {

// Every line break of a plug-in's text, whichever convention its author used.
QString withUnixLineBreaks(const QString &text)
{
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r"));
    return QString(text).replace(kLineBreak, QStringLiteral("\n"));
}

} // namespace

EngineProperties readEngineProperties(const QString &path, const QString &libraryFile)
{
    PluginLibrary library(path);
    EngineProperties properties;
    const auto missing = [&](const char *shownName) {
        return formatText(kMissingExport, {QString::fromLatin1(shownName), libraryFile});
    };
    // The properties window checks in this order and names the first export it misses.
    struct Export
    {
        const char *name;
        QString EngineProperties::*field;
        std::function<QString()> problem;
    };
    const Export exports[] = {
        {"About", &EngineProperties::about, [&] { return missing("About"); }},
        {"Wersja", &EngineProperties::version, [&] { return missing("Wersja"); }},
        {"SearchURL", &EngineProperties::searchUrl,
         [&] { return formatText(text(Text::function_searchurl), {libraryFile}); }},
        {"EngineURL", &EngineProperties::engineUrl, [&] { return missing("EngineUrl"); }},
        {"RegisterURL", &EngineProperties::registerUrl, [&] { return missing("RegisterUrl"); }},
        {"EngineName", &EngineProperties::name,
         [&] { return formatText(text(Text::function_enginename), {libraryFile}); }},
        {"Autor", &EngineProperties::author, [&] { return missing("Autor"); }},
        {"LoginURL", &EngineProperties::loginUrl, nullptr},
    };
    for (const Export &entry : exports) {
        if (const std::optional<QString> value = library.constantText(entry.name))
            properties.*entry.field = *value;
        else if (entry.problem && properties.problem.isEmpty())
            properties.problem = entry.problem();
    }
    properties.about = withUnixLineBreaks(properties.about);
    return properties;
}

} // namespace zembrax
