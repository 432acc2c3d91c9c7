// From result line to shown row: cleaning, keys, categories and the user's filters.
#include "resultfilter.h"
#include "resultrecord.h"

#include <QTest>

using namespace zembrax;

namespace {

const std::array<QString, kCategoryCount> kNames = currentCategoryNames();

ResultRecord recordOf(const QString &line)
{
    const std::optional<ResultRecord> record = recordFromLine(line, kNames);
    return record ? *record : ResultRecord{};
}

} // namespace

class TestResultRecord : public QObject
{
    Q_OBJECT

private slots:
    void splitTextKeepsEmptyFieldsBetweenSeparators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("empty middle") << "a^^^^^^c" << QStringList{"a", "", "c"};
        QTest::newRow("trailing separator") << "a^^^" << QStringList{"a"};
        QTest::newRow("leading separator") << "^^^a" << QStringList{"", "a"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("four carets") << "a^^^^b" << QStringList{"a", "^b"};
    }

    void splitTextKeepsEmptyFieldsBetweenSeparators()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(SplitText(text, QStringLiteral("^^^")), pieces);
    }

    void cleanFieldDropsEntitiesTagsAndWhatPrecedesTheLastQuote_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        QTest::newRow("entities") << "Film &amp; Music&nbsp;2008"
                                  << "Film & Music 2008";
        QTest::newRow("other entity stays") << "a &lt; b"
                                            << "a &lt; b";
        QTest::newRow("quote keeps what follows the last") << "<a href=\"x\">Name"
                                                           << "Name";
        QTest::newRow("leading cell tag") << "<td class=x>700 MB"
                                          << "700 MB";
        QTest::newRow("bold and breaks") << "<b>Big</B>x<BR>y<br />z"
                                         << "Big x y z";
        QTest::newRow("two spaces vanish") << "a  b"
                                           << "ab";
        QTest::newRow("of three one stays") << "a   b"
                                            << "a b";
        QTest::newRow("one leading space") << " x"
                                           << "x";
        QTest::newRow("tabs removed") << "a\tb"
                                      << "ab";
        QTest::newRow("nbsp without semicolon") << "a&NBSPb"
                                                << "a b";
    }

    void cleanFieldDropsEntitiesTagsAndWhatPrecedesTheLastQuote()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(CleanField(raw), clean);
    }

    void countKeyKeepsDigitsOnlyAndDropsALeadingDoubleZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("thousands") << "1,234"
                                   << "1234";
        QTest::newRow("leading double zero") << "0012"
                                             << "12";
        QTest::newRow("eleven digits") << "12345678901"
                                       << "0";
        QTest::newRow("nine digits") << "123456789"
                                     << "123456789";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("no digits") << "-"
                                   << "0";
        QTest::newRow("01616") << "01616"
                               << "0";
        QTest::newRow("single zero prefix kept") << "012"
                                                 << "012";
    }

    void countKeyKeepsDigitsOnlyAndDropsALeadingDoubleZero()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(MakeCountKey(text), key);
    }

    void sizeKeyIsRoughlyKibibytesWithTheFractionAdded_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("key");
        QTest::newRow("700 MB") << "700 MB"
                                << "716800";
        QTest::newRow("1.4 GB") << "1.4 GB"
                                << "1048616";
        QTest::newRow("4,7 GB") << "4,7 GB"
                                << "4194374";
        QTest::newRow("350 KB") << "350 KB"
                                << "350";
        QTest::newRow("700.0 MiB") << "700.0 MiB"
                                   << "716800";
        QTest::newRow("2.4 MB") << "2.4 MB"
                                << "2088";
        QTest::newRow("2.40 MB") << "2.40 MB"
                                 << "2088";
        QTest::newRow("2.05 MB keeps its fraction") << "2.05 MB"
                                                    << "2053";
        QTest::newRow("1.5 MB") << "1.5 MB"
                                << "1074";
        QTest::newRow("unit without space") << "700MB"
                                            << "716800";
        QTest::newRow("GiB") << "1.5 GiB"
                             << "1048626";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("wraps in 32 bits") << "3000 GB"
                                          << "1149239296";
        QTest::newRow("sign of a wrapped key dropped") << "2048 GB"
                                                       << "2147483648";
    }

    void sizeKeyIsRoughlyKibibytesWithTheFractionAdded()
    {
        QFETCH(QString, size);
        QFETCH(QString, key);
        const std::optional<QString> made = MakeSizeKey(size);
        QVERIFY2(made, qPrintable(size));
        QCOMPARE(*made, key);
    }

    void sizeWithoutANumberDropsTheLine_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("bare number") << "700";
        QTest::newRow("words") << "unknown size";
        QTest::newRow("fraction without space") << "1.5";
        QTest::newRow("letters in fraction") << "1.x GB";
    }

    void sizeWithoutANumberDropsTheLine()
    {
        QFETCH(QString, size);
        QVERIFY(!MakeSizeKey(size));
        QVERIFY(!recordFromLine(QStringLiteral("Name^^^") + size, kNames));
    }

    void categoryIsTheLastMatchingRuleElseRozne_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("category");
        QTest::newRow("tv") << "TV Shows"
                            << "Seriale";
        QTest::newRow("dvd") << "Movies / DVD"
                             << "Filmy";
        QTest::newRow("rule order") << "Music video"
                                    << "Filmy";
        QTest::newRow("ebooks") << "Ebooks"
                                << "E - book";
        QTest::newRow("apps") << "Apps - Windows"
                              << "Programy";
        QTest::newRow("empty") << ""
                               << "Różne";
        QTest::newRow("unknown") << "Zzz"
                                 << "Różne";
        QTest::newRow("games") << "PS2"
                               << "Gry";
        QTest::newRow("pictures") << "Pics"
                                  << "Zdjęcia";
        QTest::newRow("adult") << "Adult"
                               << "XXX";
        QTest::newRow("accented letters are not folded") << "MUZYKA"
                                                         << "Muzyka";
    }

    void categoryIsTheLastMatchingRuleElseRozne()
    {
        QFETCH(QString, site);
        QFETCH(QString, category);
        QCOMPARE(MapCategory(site, kNames), category);
    }

    void categoryChainGoesOnWithOtherNames()
    {
        std::array<QString, kCategoryCount> names = kNames;
        names[0] = QStringLiteral("Movies app"); // a later rule matches the new name
        QCOMPARE(MapCategory(QStringLiteral("dvd"), names), names[4]);
    }

    void lineWithOnlyANameIsAShownRow()
    {
        const ResultRecord record = recordOf(QStringLiteral("Lonely name"));
        QCOMPARE(record[ResultRecord::Name], QStringLiteral("Lonely name"));
        QCOMPARE(record[ResultRecord::Size], QString());
        QCOMPARE(record[ResultRecord::Category], QStringLiteral("Różne"));
        QCOMPARE(record[ResultRecord::Seeders], QStringLiteral("-"));
        QCOMPARE(record[ResultRecord::Leechers], QStringLiteral("-"));
        QCOMPARE(record[ResultRecord::SizeKey], QStringLiteral("0"));
        QCOMPARE(record[ResultRecord::SeedersKey], QStringLiteral("0"));
        QVERIFY(AcceptResult(record, QStringLiteral("x"), SearchFilters{}, kNames));
    }

    void fullLineKeepsUrlsUnchanged()
    {
        const ResultRecord record = recordOf(QStringLiteral(
            "<td>Ubuntu&nbsp;ISO^^^<td>700 MB^^^Src^^^Apps - Linux^^^2008^^^<b>12</b>^^^3^^^"
            "http://x/d?a=1&amp;b=2^^^ http://x/t.torrent"));
        QCOMPARE(record[ResultRecord::Name], QStringLiteral("Ubuntu ISO"));
        QCOMPARE(record[ResultRecord::Size], QStringLiteral("700 MB"));
        QCOMPARE(record[ResultRecord::Seeders], QStringLiteral("12 ")); // tags become blanks
        QCOMPARE(record[ResultRecord::SeedersKey], QStringLiteral("12"));
        QCOMPARE(record[ResultRecord::LeechersKey], QStringLiteral("3"));
        QCOMPARE(record[ResultRecord::Category], QStringLiteral("Programy"));
        QCOMPARE(record[ResultRecord::DetailsURL], QStringLiteral("http://x/d?a=1&amp;b=2"));
        QCOMPARE(record[ResultRecord::TorrentURL], QStringLiteral(" http://x/t.torrent"));
        QCOMPARE(record[ResultRecord::SizeKey], QStringLiteral("716800"));
    }

    void lineWithoutNameGivesNoRow()
    {
        QVERIFY(!recordFromLine(QStringLiteral("^^^^^^Engine^^^^^^^^^^^^^^^^^^"), kNames));
        QVERIFY(!recordFromLine(QStringLiteral("<td class=\"x\">^^^1 MB"), kNames));
    }

    void aRowIsShownOnlyWhenEveryFilterAccepts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("option"); // which filter to set, "key=value"
        QTest::addColumn<bool>("shown");
        QTest::newRow("smaller than 2.40 MB shows 1.5 MB") << "A^^^1.5 MB"
                                                           << "a"
                                                           << "size=<2.40 MB" << true;
        QTest::newRow("smaller than 2.40 MB hides 2.5 MB") << "A^^^2.5 MB"
                                                           << "a"
                                                           << "size=<2.40 MB" << false;
        QTest::newRow("equal size") << "A^^^2.40 MB"
                                    << "a"
                                    << "size==2.4 MB" << true;
        QTest::newRow("greater hides equal") << "A^^^2.4 MB"
                                             << "a"
                                             << "size=>2.40 MB" << false;
        QTest::newRow("other operator: no limit") << "A^^^1 KB"
                                                  << "a"
                                                  << "size=!5 GB" << true;
        QTest::newRow("size box without number hides all") << "A^^^1 KB"
                                                           << "a"
                                                           << "size=>lots" << false;
        QTest::newRow("all words: both present") << "Ubuntu 8.04 ISO"
                                                 << "ubuntu iso"
                                                 << "method=3" << true;
        QTest::newRow("all words: one missing") << "Ubuntu 8.04 CD"
                                                << "ubuntu iso"
                                                << "method=3" << false;
        QTest::newRow("all words: one word passes all") << "Debian"
                                                        << "ubuntu"
                                                        << "method=3" << true;
        QTest::newRow("all words: double space rejects") << "a b"
                                                         << "a  b"
                                                         << "method=3" << false;
        QTest::newRow("same string: present") << "The Ubuntu ISO"
                                              << "UBUNTU iso"
                                              << "method=2" << true;
        QTest::newRow("same string: apart") << "Ubuntu 8 ISO"
                                            << "ubuntu iso"
                                            << "method=2" << false;
        QTest::newRow("black list") << "Movie CAM XviD"
                                    << "m"
                                    << "black=xvid;cam" << false;
        QTest::newRow("black list empty piece") << "Movie"
                                                << "m"
                                                << "black=cam;" << true;
        QTest::newRow("black list with blanks as typed") << "MovieCAM"
                                                         << "m"
                                                         << "black= cam" << true;
        QTest::newRow("site noise") << "File Name"
                                    << "f"
                                    << "" << false;
        QTest::newRow("site noise exact case") << "file name"
                                               << "f"
                                               << "" << true;
        QTest::newRow("content.yield") << "x content.yield"
                                       << "x"
                                       << "" << false;
        QTest::newRow("min seeds hides dash") << "A^^^^^^^^^^^^^^^-"
                                              << "a"
                                              << "seeds=5" << false;
        QTest::newRow("min seeds reached") << "A^^^^^^^^^^^^^^^5"
                                           << "a"
                                           << "seeds=5" << true;
        QTest::newRow("min peers") << "A^^^^^^^^^^^^^^^9^^^4"
                                   << "a"
                                   << "peers=5" << false;
        QTest::newRow("seeds box not a number") << "A^^^^^^^^^^^^^^^9"
                                                << "a"
                                                << "seeds=many" << false;
        QTest::newRow("unticked category hides") << "A^^^^^^^^^Movies"
                                                 << "a"
                                                 << "untick=0" << false;
        QTest::newRow("other categories pass") << "A^^^^^^^^^Music"
                                               << "a"
                                               << "untick=0" << true;
        QTest::newRow("all unticked shows all") << "A^^^^^^^^^Movies"
                                                << "a"
                                                << "untick=all" << true;
        QTest::newRow("all unticked keeps seeds minimum") << "A^^^^^^^^^Movies"
                                                          << "a"
                                                          << "untick=all,seeds=1" << false;
    }

    void aRowIsShownOnlyWhenEveryFilterAccepts()
    {
        QFETCH(QString, line);
        QFETCH(QString, phrase);
        QFETCH(QString, option);
        QFETCH(bool, shown);
        SearchFilters filters;
        for (const QString &setting : option.split(u',', Qt::SkipEmptyParts)) {
            const QString key = setting.section(u'=', 0, 0);
            const QString value = setting.section(u'=', 1);
            if (key == u"size") {
                filters.sizeOperator = value.left(1);
                filters.sizeValue = value.mid(1);
            } else if (key == u"method") {
                filters.method = static_cast<SearchMethod>(value.toInt() - 1);
            } else if (key == u"black") {
                filters.blacklist = value;
            } else if (key == u"seeds") {
                filters.minSeeds = value;
            } else if (key == u"peers") {
                filters.minPeers = value;
            } else if (key == u"untick") {
                if (value == u"all")
                    filters.categories.fill(false);
                else
                    filters.categories[value.toInt()] = false;
            }
        }
        const std::optional<ResultRecord> record = recordFromLine(line, kNames);
        QVERIFY(record);
        QCOMPARE(AcceptResult(*record, phrase, filters, kNames), shown);
    }
};

QTEST_GUILESS_MAIN(TestResultRecord)
#include "tst_resultrecord.moc"
