// The test program of a plug-in, over the data of its own tst_engineNN.cpp (enginecase.h):
// constants and exports, hand-made pages, Description and Message, the rows it reads of long
// pages of its site and of its page without hits, and the round trip through its stand-in site.
// Pages it was never meant to see are tried in tst_hostilepages, on every plug-in at once.
#include "enginecase.h"
#include "contract.h"
#include "pluginrun.h"
#include "searchfilters.h"

#include <QTest>

using namespace zembrax;
using namespace zembrax::testing;

namespace zembrax::testing {

EngineConstants standardConstants(const QString &engine, const QString &searchPath,
                                  const QString &version, char aboutForm, const QString &loginPath,
                                  const QString &registerPath)
{
    const QString site = QStringLiteral("http://%1.zembrax.test/").arg(engine);
    const QString forum = QStringLiteral("\rW razie problemów pisz na forum");
    const QString about =
        aboutForm == 'A' ? QStringLiteral("Strona www :  http://www.zembrax.test/") + forum
        : aboutForm == 'B'
            ? QStringLiteral("Strona www programu:  http://www.zembrax.test/") + forum
            : QStringLiteral("W razie problemów z wtyczką pisz na wtyczki@zembrax.test");
    const auto address = [&](const QString &path) {
        return path.isEmpty() ? QString() : site + path.mid(1);
    };
    return {engine + QStringLiteral(".zembrax.test"),
            site + searchPath.mid(1),
            site,
            address(loginPath),
            address(registerPath),
            aboutForm == 'A' ? QStringLiteral("Zespół Zembrax")
                             : QStringLiteral("Kącik wtyczek Zembrax"),
            version,
            about};
}

} // namespace zembrax::testing

class TestEnginePlugin : public QObject
{
    Q_OBJECT

    const EngineCase &m_case = engineCase();
    EngineSites m_sites;

private slots:
    void exportsItsConstantTexts_data()
    {
        QTest::addColumn<QByteArray>("exportName");
        QTest::addColumn<QString>("expected");
        const EngineConstants &c = m_case.constants;
        QTest::newRow("EngineName") << QByteArray("EngineName") << c.engineName;
        QTest::newRow("SearchURL") << QByteArray("SearchURL") << c.searchUrl;
        QTest::newRow("EngineURL") << QByteArray("EngineURL") << c.engineUrl;
        QTest::newRow("LoginURL") << QByteArray("LoginURL") << c.loginUrl;
        QTest::newRow("RegisterURL") << QByteArray("RegisterURL") << c.registerUrl;
        QTest::newRow("Autor") << QByteArray("Autor") << c.author;
        QTest::newRow("Wersja") << QByteArray("Wersja") << c.version;
        QTest::newRow("About") << QByteArray("About") << c.about;
        QTest::newRow("Params") << QByteArray("Params") << QString();
    }

    void exportsItsConstantTexts()
    {
        QFETCH(QByteArray, exportName);
        QFETCH(QString, expected);
        PluginLibrary library(enginePath(m_case.engine));
        QVERIFY2(library.isLoaded(), qPrintable(library.errorString()));
        QCOMPARE(library.constantText(exportName.constData()), std::optional<QString>(expected));
    }

    void searchMethodIsOne()
    {
        PluginLibrary library(enginePath(m_case.engine));
        const auto searchMethod = library.resolve<contract::SearchMethodFn>("SearchMethod");
        QVERIFY(searchMethod);
        QCOMPARE(searchMethod(), 1);
    }

    void exportsParseAndDescription()
    {
        PluginLibrary library(enginePath(m_case.engine));
        QVERIFY(library.hasExport("Parse"));
        QVERIFY(library.hasExport("Description"));
    }

    void parsesHandMadePages_data()
    {
        addParseColumns();
        for (const ParseCase &parse : m_case.parses)
            QTest::newRow(parse.title) << parse.page << parse.lines;
    }

    void parsesHandMadePages() { checkParse(m_case.engine); }

    void describesDetailsPages_data()
    {
        addDescriptionColumns();
        for (const DescriptionCase &description : m_case.descriptions)
            QTest::newRow(description.title) << description.page << description.address;
        QTest::newRow("empty page") << QByteArray() << QByteArray();
    }

    void describesDetailsPages() { checkDescription(m_case.engine); }

    void messagesComeOnlyFromItsMessageExport_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        for (const MessageCase &message : m_case.messages)
            QTest::newRow(message.title) << message.page << message.message;
        if (m_case.messages.isEmpty())
            QTest::newRow("no Message export") << QByteArray() << QString();
    }

    void messagesComeOnlyFromItsMessageExport()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        PluginLibrary library(enginePath(m_case.engine));
        QCOMPARE(library.hasExport("Message"), !m_case.messages.isEmpty());
        QCOMPARE(library.message(page), message);
    }

    // Which rows the plug-in reads, and how many its piece array or its walk holds, on its site's
    // own page format: row i lands in slot first + i up to the last slot read, and no other slot
    // holds a line. A site of another charset is also read in the UTF-8 it is written in.
    void readsTheRowsOfALongPageUpToItsLastSlot_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("lastSlot");
        const standin::Catalogue &catalogue = m_sites.catalogue();
        QTest::newRow("300 rows") << sentPage(m_case.engine, "x", firstEntries(catalogue, 300))
                                  << false << m_case.lastSlotOf300;
        const auto thousand = firstEntries(catalogue, 1000);
        const QByteArray sent = sentPage(m_case.engine, "test", thousand);
        QTest::newRow("1000 rows") << sent << false << m_case.lastSlotOf1000;
        const QByteArray written = writtenPage(m_case.engine, "test", thousand);
        if (written != sent)
            QTest::newRow("1000 rows in UTF-8") << written << true << m_case.lastSlotOf1000;
    }

    void readsTheRowsOfALongPageUpToItsLastSlot()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, utf8);
        QFETCH(int, lastSlot);
        const auto entries = firstEntries(m_sites.catalogue(), 1000);
        const QList<QByteArray> lines = parseWith(m_case.engine, page);
        QCOMPARE(lines.size(), contract::kResultSlotCount);
        for (int slot = 0; slot < contract::kResultSlotCount; ++slot) {
            const bool filled = slot >= m_case.firstSlot && slot <= lastSlot;
            QVERIFY2(lines[slot].isEmpty() != filled,
                     qPrintable(QStringLiteral("slot %1").arg(slot)));
            if (!filled)
                continue;
            const std::optional<ResultRecord> record =
                utf8 ? recordFromLine(QString::fromUtf8(lines[slot]), currentCategoryNames())
                     : recordOf(lines[slot], page);
            QVERIFY(record);
            QCOMPARE((*record)[ResultRecord::Name],
                     QString::fromStdString(entries[std::size_t(slot - m_case.firstSlot)]->name));
        }
    }

    void readsItsSitesPageWithoutHits_data()
    {
        addParseColumns();
        const Slots expected = m_case.emptyLineWithoutHits
                                   ? Slots{{0, emptyLine(m_case.constants.engineName.toLatin1())}}
                                   : Slots{};
        const QByteArray sent = sentPage(m_case.engine, "test", {});
        QTest::newRow("as sent") << sent << expected;
        const QByteArray written = writtenPage(m_case.engine, "test", {});
        if (written != sent)
            QTest::newRow("in UTF-8") << written << expected;
    }

    void readsItsSitesPageWithoutHits() { checkParse(m_case.engine); }

    void roundTripThroughItsSite_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("found");
        QTest::newRow("two words") << QStringLiteral("house md") << true;
        QTest::newRow("Polish letters") << QStringLiteral("niemen") << true;
        QTest::newRow("a full page") << QStringLiteral("a") << true;
        QTest::newRow("nothing found") << QStringLiteral("zzyzx") << false;
        QTest::newRow("nothing found for three words")
            << QStringLiteral("nothing like this") << false;
        for (const QString &phrase : m_case.phrases)
            QTest::addRow("%s", qPrintable(phrase)) << phrase << true;
    }

    // A search through the stand-in gives exactly the catalogue's entries for the phrase, as the
    // site shows them; the .torrent address of a row, its own or found through Description on
    // the details page, downloads the entry's torrent.
    void roundTripThroughItsSite()
    {
        QFETCH(QString, phrase);
        QFETCH(bool, found);
        if (found) {
            checkRoundTrip(m_sites, m_case.engine, phrase,
                           {.shown = m_case.shown,
                            .rowLimit = m_case.rowLimit,
                            .detailsAreHome = m_case.detailsAreHome});
        } else {
            checkSearchFindsNothing(m_sites, m_case.engine, phrase);
        }
    }

    void searchFillingItsSitesPageGivesItsRowCount()
    {
        QVERIFY2(m_sites.start(), qPrintable(m_sites.error()));
        QCOMPARE(m_sites.search(m_case.engine, QStringLiteral("a")).size(), m_case.rowsOfAFullPage);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnginePlugin test;
    // Each plug-in's program is named after it in the results.
    app.setApplicationName(QStringLiteral("tst_") + engineCase().engine);
    return QTest::qExec(&test, argc, argv);
}

#include "enginecasetest.moc"
