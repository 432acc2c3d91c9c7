// The test program of a plug-in whose test is stated as data (enginecase.h), over the data of
// its own tst_engineNN.cpp: constants, hand-made pages, Description and Message, the pieces it
// reads of a long page of its site, the round trip through its stand-in site, and pages it was
// never meant to see (run under the sanitizers as well).
#include "enginecase.h"
#include "contract.h"
#include "pluginrun.h"

#include <QRandomGenerator>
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
    void constants_data()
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

    void constants()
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

    void messages_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        for (const MessageCase &message : m_case.messages)
            QTest::newRow(message.title) << message.page << message.message;
        if (m_case.messages.isEmpty())
            QTest::newRow("no Message export") << QByteArray() << QString();
    }

    void messages()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        PluginLibrary library(enginePath(m_case.engine));
        QCOMPARE(library.hasExport("Message"), !m_case.messages.isEmpty());
        QCOMPARE(library.message(page), message);
    }

    // Which pieces the plug-in reads, and how many its piece array holds, on its site's own
    // page format: row i of 300 lands in slot first + i up to the last slot read.
    void readsThePiecesOfA300RowPage()
    {
        const auto entries = firstEntries(m_sites.catalogue(), 300);
        const QByteArray page = sentPage(m_case.engine, "x", entries);
        const QList<QByteArray> lines = parseWith(m_case.engine, page);
        for (int slot = 0; slot < contract::kResultSlotCount; ++slot) {
            const bool filled = slot >= m_case.firstSlotOf300 && slot <= m_case.lastSlotOf300;
            QVERIFY2(lines[slot].isEmpty() != filled,
                     qPrintable(QStringLiteral("slot %1").arg(slot)));
            if (!filled)
                continue;
            const std::optional<ResultRecord> record = recordOf(lines[slot], page);
            QVERIFY(record);
            QCOMPARE(
                (*record)[ResultRecord::Name],
                QString::fromStdString(entries[std::size_t(slot - m_case.firstSlotOf300)]->name));
        }
    }

    void roundTripThroughItsSite_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("found");
        QTest::newRow("two words") << QStringLiteral("house md") << true;
        QTest::newRow("Polish letters") << QStringLiteral("niemen") << true;
        QTest::newRow("a full page") << QStringLiteral("a") << true;
        QTest::newRow("nothing found") << QStringLiteral("zzyzx") << false;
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
                           {.shown = m_case.shown, .detailsAreHome = m_case.detailsAreHome});
        } else {
            checkSearchFindsNothing(m_sites, m_case.engine, phrase);
        }
    }

    // Pages the plug-in was never meant to see, and its site's pages cut short anywhere. It must
    // end without reading or writing outside the page and its slots (the sanitizer build checks
    // that); what it stores from its site's whole pages names entries of those pages. (A page
    // cut before the region marker is cut as a whole, headings and all, as recipes say.)
    void survivesBadPages_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("names");
        const auto twelve = m_sites.catalogue().search("a");
        const std::vector<const standin::CatalogueEntry *> entries(twelve.begin(),
                                                                   twelve.begin() + 12);
        QStringList names;
        for (const auto *entry : entries)
            names.append(QString::fromStdString(entry->name));
        const QByteArray page = sentPage(m_case.engine, "a", entries);

        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("nul bytes") << QByteArray(100000, '\0') << QStringList();
        QByteArray noise(1 << 16, Qt::Uninitialized);
        QRandomGenerator generator(19);
        for (char &c : noise)
            c = static_cast<char>(generator.bounded(256));
        QTest::newRow("random bytes") << noise << QStringList();
        QTest::newRow("no markers") << QByteArray(page).replace('<', '[') << QStringList();
        QTest::newRow("its own page") << page << names;
        for (qsizetype cut = page.indexOf('<'); cut >= 0; cut = page.indexOf('<', cut + 1))
            QTest::addRow("cut at %lld", static_cast<long long>(cut))
                << page.left(cut) << QStringList();

        QStringList thousand;
        const auto many = firstEntries(m_sites.catalogue(), 1000);
        for (const auto *entry : many)
            thousand.append(QString::fromStdString(entry->name));
        QTest::newRow("1000 rows") << sentPage(m_case.engine, "a", many) << thousand;
    }

    void survivesBadPages()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, names);
        const QList<QByteArray> lines = parseWith(m_case.engine, page);
        QCOMPARE(lines.size(), contract::kResultSlotCount);
        for (const QByteArray &stored : lines) {
            if (stored.isEmpty())
                continue;
            // A line is a C string: a NUL byte of the page ends it early.
            QVERIFY2(stored.count("^^^") >= 8 || page.contains('\0'), stored.constData());
            const std::optional<ResultRecord> record = recordOf(stored, page);
            if (record && !names.isEmpty())
                QVERIFY2(names.contains((*record)[ResultRecord::Name]), stored.constData());
        }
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
