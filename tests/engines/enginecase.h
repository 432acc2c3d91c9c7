// What the test of one plug-in states about it: its constants, its cut of hand-made pages, its
// Description and Message, and what its stand-in site's rows show of a catalogue entry. Each
// tst_engineNN.cpp defines engineCase(); the shared harness (pluginharness.cpp) tests it.
#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

namespace zembrax::testing {

struct EngineConstants
{
    QString engineName;
    QString searchUrl;
    QString engineUrl;
    QString loginUrl;
    QString registerUrl;
    QString author;
    QString version;
    QString about;
};

// A page and the lines Parse must store for it, by slot; every other slot must stay empty.
struct ParseCase
{
    const char *title;
    QByteArray page;
    QMap<int, QByteArray> lines;
};

struct DescriptionCase
{
    const char *title;
    QByteArray page;
    QByteArray address;
};

struct MessageCase
{
    const char *title;
    QByteArray page;
    QString message;
};

// One row of the site as the program keeps it: the fields after cleaning, and the category as
// the site's text (the program maps it).
struct ShownRow
{
    QString size;
    QString category;
    QString added;
    QString seeders;
    QString leechers;
};

struct EngineCase
{
    QString engine = {};
    EngineConstants constants = {};
    QList<ParseCase> parses = {};
    QList<DescriptionCase> descriptions = {};
    // Empty when the plug-in has no Message export.
    QList<MessageCase> messages = {};
    std::function<ShownRow(const standin::CatalogueEntry &)> shown = {};
    // The slots that the rows of a 300-row results page of the site land in.
    int firstSlotOf300 = 0;
    int lastSlotOf300 = 0;
    // Rows link the site's home page rather than a page of their own.
    bool detailsAreHome = false;
};

[[nodiscard]] const EngineCase &engineCase();

// A fixture page from tests/engines/data.
[[nodiscard]] QByteArray fixture(const char *name);
// The nine fields of a result line joined as a plug-in joins them.
[[nodiscard]] QByteArray line(std::initializer_list<QByteArray> fields);
// A count as a site shows it: the number, or `unknown`.
[[nodiscard]] QString shownCount(const std::optional<int> &count, const QString &unknown);
// The constants every shipped plug-in shares, for engine NN with the given version and About
// form ('A', 'B' or 'C').
[[nodiscard]] EngineConstants standardConstants(const QString &engine, const QString &searchPath,
                                                const QString &version, char aboutForm,
                                                const QString &loginPath = {},
                                                const QString &registerPath = {});

} // namespace zembrax::testing
