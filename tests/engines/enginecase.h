// What the test of one plug-in states about it as data: its constants, its cut of hand-made
// pages, its Description and Message, how many rows of its site's pages it reads and what they
// show of a catalogue entry. Each tst_engineNN.cpp defines engineCase(); enginecasetest.cpp is
// the test program that checks it, over the shared plug-in test helpers.
#pragma once

#include "catalogue.h"
#include "pagecheck.h"
#include "siteroundtrip.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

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
    Slots lines;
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

struct EngineCase
{
    QString engine = {};
    EngineConstants constants = {};
    QList<ParseCase> parses = {};
    QList<DescriptionCase> descriptions = {};
    // Empty when the plug-in has no Message export.
    QList<MessageCase> messages = {};
    std::function<ShownRow(const standin::CatalogueEntry &)> shown = {};
    // The slots that the rows of a long results page of the site land in: from the first, up to
    // the last one read of a page of 300 and of 1000 rows. By default those of a piece array of
    // 256 whose first piece is the text before the rows.
    int firstSlot = 1;
    int lastSlotOf300 = 255;
    int lastSlotOf1000 = 255;
    // The site's page for a search without hits gives the special-page line (else no line).
    bool emptyLineWithoutHits = false;
    // Phrases its site is searched for besides those every site is, chosen for its fixtures.
    QStringList phrases = {};
    // The most rows the plug-in reads of one page, and the rows of a search that fills a page of
    // its site (which shows 100 unless it says otherwise).
    std::size_t rowLimit = 449;
    int rowsOfAFullPage = 100;
    // Rows link the site's home page rather than a page of their own.
    bool detailsAreHome = false;
};

[[nodiscard]] const EngineCase &engineCase();

// The constants every shipped plug-in shares, for engine NN with the given version and About
// form ('A', 'B' or 'C').
[[nodiscard]] EngineConstants standardConstants(const QString &engine, const QString &searchPath,
                                                const QString &version, char aboutForm,
                                                const QString &loginPath = {},
                                                const QString &registerPath = {});

} // namespace zembrax::testing
