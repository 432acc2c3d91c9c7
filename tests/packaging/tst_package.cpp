// The Debian package: cpack builds it from this build, lintian accepts it, dpkg-deb unpacks it
// into a temporary root, and the programs run from there as installed programs do, keeping the
// user's files in the user's data folder ($XDG_DATA_HOME/zembrax) and never beside themselves.
#include "commandrun.h"
#include "serverprocesses.h"

#include <QDirIterator>
#include <QtEndian>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <unistd.h>

using namespace zembrax::testing;

namespace {

// Paths come back relative to the folder, which must be given without a trailing slash: for
// "/t/root", the file "/t/root/usr/bin/zembrax" becomes "usr/bin/zembrax". Sorting is needed
// because QDirIterator promises no order and two listings are compared as a whole. Directories are
// not listed, so a new empty one would not show.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(folder.size() + 1));
    files.sort();
    return files;
}

} // namespace

class TestPackage final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_package;
    QString m_root;
    StandinProcess m_standin;

    [[nodiscard]] QString installed(const QString &relative) const
    {
        return m_root + QStringLiteral("/usr/") + relative;
    }
    // Has to agree with XDG_DATA_HOME in userEnvironment(), to which the programs add "/zembrax".
    [[nodiscard]] QString dataFolder() const
    {
        return m_work.path() + QStringLiteral("/data/zembrax");
    }
    // A user's session: its own data folder, and the stand-in sites through the proxy.
    [[nodiscard]] QProcessEnvironment userEnvironment() const
    {
        // Starting from the system's environment keeps PATH and the library settings; insert()
        // replaces a value already there.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_work.path() + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           m_work.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("http_proxy"), m_standin.proxyUrl());
        environment.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
        // Lets the window program run on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const QString packages = m_work.path() + QStringLiteral("/packages");
        const CommandRun packed = runCommand(
            QStringLiteral("cpack"),
            {QStringLiteral("--config"), QStringLiteral(ZEMBRAX_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), packages});
        QVERIFY2(packed.exitCode == 0, packed.out + packed.err);
        const QStringList debs = QDir(packages).entryList({QStringLiteral("*.deb")});
        QCOMPARE(debs, QStringList{QStringLiteral("zembrax_" ZEMBRAX_VERSION "_amd64.deb")});
        m_package = packages + u'/' + debs.first();

        m_root = m_work.path() + QStringLiteral("/root");
        const CommandRun unpacked =
            runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_root});
        QVERIFY2(unpacked.exitCode == 0, unpacked.err);
        QVERIFY2(m_standin.start(), qPrintable(m_standin.error()));
    }

    // Debian installs what the programs link against and the platform plug-ins of the windows.
    void packageNamesItsDependencies()
    {
        const CommandRun fields =
            runCommand(QStringLiteral("dpkg-deb"),
                       {QStringLiteral("-f"), m_package, QStringLiteral("Depends")});
        QCOMPARE(fields.exitCode, 0);
        for (const char *library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6",
                                    "libssl3", "qt6-qpa-plugins"})
            QVERIFY2(fields.out.contains(library), fields.out.constData());
    }

    // Programs on the PATH with their manual pages and completion, helpers and plug-ins apart,
    // the shared files with the installation's marker, the desktop entry that opens .torrent
    // files, its icon and AppStream data, and the package's documents. The folders of
    // executables hold nothing but executables.
    void packageLaysOutTheProgram()
    {
        for (const char *file :
             {"bin/zembrax", "bin/zembrax-cli", "lib/zembrax/aktualizator", "lib/zembrax/apply",
              "share/zembrax/zembrax.installed", "share/zembrax/english.lng",
              "share/zembrax/green_light.bmp", "share/zembrax/red_light.bmp",
              "share/zembrax/question.bmp", "share/icons/hicolor/scalable/apps/zembrax.svg",
              "share/man/man1/zembrax.1.gz", "share/man/man1/zembrax-cli.1.gz",
              "share/bash-completion/completions/zembrax-cli",
              "share/metainfo/test.zembrax.Zembrax.metainfo.xml", "share/doc/zembrax/changelog.gz",
              "share/doc/zembrax/copyright"})
            QVERIFY2(QFileInfo::exists(installed(QLatin1String(file))), file);
        QCOMPARE(QDir(installed(QStringLiteral("lib/zembrax/engines")))
                     .entryList({QStringLiteral("*.so")}, QDir::Files)
                     .size(),
                 37);
        QCOMPARE(QDir(installed(QStringLiteral("bin"))).entryList(QDir::Files),
                 QStringList({"zembrax", "zembrax-cli"}));
        QCOMPARE(QDir(installed(QStringLiteral("lib/zembrax"))).entryList(QDir::Files),
                 QStringList({"aktualizator", "apply"}));

        const QString desktop = installed(QStringLiteral("share/applications/zembrax.desktop"));
        const CommandRun validated = runCommand(QStringLiteral("desktop-file-validate"), {desktop});
        QVERIFY2(validated.exitCode == 0, validated.out + validated.err);
        QFile entry(desktop);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        for (const char *line :
             {"Exec=zembrax %f\n", "MimeType=application/x-bittorrent;\n",
              "Categories=Network;FileTransfer;P2P;\n", "Icon=zembrax\n", "GenericName[pl]="})
            QVERIFY2(text.contains(line), line);
    }

    // Qt's own dialogs speak Polish where Qt's translations are installed.
    void packageRecommendsQtsTranslations()
    {
        const CommandRun fields =
            runCommand(QStringLiteral("dpkg-deb"),
                       {QStringLiteral("-f"), m_package, QStringLiteral("Recommends")});
        QCOMPARE(fields.exitCode, 0);
        QVERIFY2(fields.out.contains("qt6-translations-l10n"), fields.out.constData());
    }

    // The icon also as a picture of every size desktops look for, each in its size's folder.
    void packageHoldsTheIconAtEverySize()
    {
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString path =
                installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/zembrax.png").arg(size));
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            // The PNG signature, then the header chunk with the width and height.
            const QByteArray head = file.read(24);
            QVERIFY2(head.size() == 24 && head.startsWith("\x89PNG\r\n\x1a\n") &&
                         head.mid(12, 4) == "IHDR",
                     qPrintable(path));
            QCOMPARE(qFromBigEndian<quint32>(head.constData() + 16), quint32(size));
            QCOMPARE(qFromBigEndian<quint32>(head.constData() + 20), quint32(size));
        }
    }

    // Debian's own checks pass without an error or a warning: a native package with its
    // changelog and machine-readable copyright, manual pages for the programs on the PATH, no
    // search path of libraries into the build, description lines that fit.
    void lintianAcceptsThePackage()
    {
        QStringList arguments{QStringLiteral("--fail-on"), QStringLiteral("error,warning")};
        if (::geteuid() == 0)
            arguments.append(QStringLiteral("--allow-root"));
        const CommandRun checked = runCommand(QStringLiteral("lintian"), arguments << m_package);
        QVERIFY2(checked.exitCode == 0, checked.out + checked.err);
        QVERIFY2(!checked.out.contains("E: ") && !checked.out.contains("W: "), checked.out);
    }

    // Manual pages and the changelog compressed with gzip -9n: best compression, and neither a
    // name nor a time in the header, so that a build gives the same bytes. Each names this
    // version.
    void documentsAreCompressedForDebian_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("version");
        QTest::newRow("zembrax(1)")
            << "share/man/man1/zembrax.1.gz" << QByteArray("\"Zembrax " ZEMBRAX_VERSION "\"");
        QTest::newRow("zembrax-cli(1)")
            << "share/man/man1/zembrax-cli.1.gz" << QByteArray("\"Zembrax " ZEMBRAX_VERSION "\"");
        QTest::newRow("changelog")
            << "share/doc/zembrax/changelog.gz" << QByteArray("zembrax (" ZEMBRAX_VERSION ") ");
    }

    void documentsAreCompressedForDebian()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, version);
        QFile compressed(installed(file));
        QVERIFY(compressed.open(QIODevice::ReadOnly));
        const QByteArray header = compressed.read(10);
        QCOMPARE(header.left(4), QByteArray("\x1f\x8b\x08\x00", 4)); // deflate, no name
        QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));             // no time
        QCOMPARE(header.at(8), '\x02');                              // best compression
        const CommandRun text =
            runCommand(QStringLiteral("gzip"), {QStringLiteral("-dc"), installed(file)});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains(version), text.out.left(400));
    }

    // The licence as Debian's machine-readable copyright names it, pointing to the system's copy.
    void copyrightNamesTheLicence()
    {
        QFile copyright(installed(QStringLiteral("share/doc/zembrax/copyright")));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QByteArray text = copyright.readAll();
        for (const char *line :
             {"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n",
              "Files: *\n", "License: GPL-3.0-or-later\n", "/usr/share/common-licenses/GPL-3"})
            QVERIFY2(text.contains(line), line);
    }

    // Software centres find the program under the maker's reverse domain, with the desktop entry
    // it launches, what it opens, texts in English and Polish, and this version's release.
    void appStreamDataDescribesTheProgram()
    {
        const QString metainfo =
            installed(QStringLiteral("share/metainfo/test.zembrax.Zembrax.metainfo.xml"));
        const CommandRun validated =
            runCommand(QStringLiteral("appstreamcli"),
                       {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
        QVERIFY2(validated.exitCode == 0, validated.out + validated.err);

        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMultiMap<QString, QString> found; // by "element lang", a launchable by its type
        QStringList releases;
        QStringList images;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = xml.name().toString();
            // Read before the element's text, which moves past them.
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString lang = attributes.value(QStringLiteral("xml:lang")).toString();
            if (name == u"release") {
                releases.append(attributes.value(QStringLiteral("version")).toString() + u' ' +
                                attributes.value(QStringLiteral("date")).toString());
            } else if (name == u"launchable") {
                found.insert(name + u' ' + attributes.value(QStringLiteral("type")).toString(),
                             xml.readElementText());
            } else if (name == u"image") {
                images.append(xml.readElementText());
            } else if (name == u"id" || name == u"summary" || name == u"mediatype" ||
                       name == u"category" || name == u"p" || name == u"project_license") {
                found.insert(name + u' ' + lang, xml.readElementText());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(found.value(QStringLiteral("id ")), QStringLiteral("test.zembrax.Zembrax"));
        QCOMPARE(found.value(QStringLiteral("launchable desktop-id")),
                 QStringLiteral("zembrax.desktop"));
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/applications/zembrax.desktop"))));
        QCOMPARE(found.value(QStringLiteral("mediatype ")),
                 QStringLiteral("application/x-bittorrent"));
        QStringList categories = found.values(QStringLiteral("category "));
        categories.sort();
        QCOMPARE(categories, QStringList({"FileTransfer", "Network", "P2P"}));
        QCOMPARE(found.value(QStringLiteral("project_license ")),
                 QStringLiteral("GPL-3.0-or-later"));
        for (const char *lang : {"", "pl"}) {
            QVERIFY2(found.contains(QStringLiteral("summary ") + QLatin1String(lang)), lang);
            QVERIFY2(found.contains(QStringLiteral("p ") + QLatin1String(lang)), lang);
        }
        QVERIFY2(!releases.isEmpty() && releases.first().startsWith(ZEMBRAX_VERSION " 2"),
                 qPrintable(releases.join(u',')));
        for (const QString &image : images)
            QVERIFY2(image.startsWith(QLatin1String("http://www.zembrax.test/")),
                     qPrintable(image));
    }

    // Docks and Wayland compositors match the program's windows to its desktop entry by the name
    // the program gives to Qt; the installed program makes that call.
    void windowNamesItsDesktopEntry()
    {
        const CommandRun symbols = runCommand(
            QStringLiteral("nm"), {QStringLiteral("--dynamic"), QStringLiteral("--undefined-only"),
                                   installed(QStringLiteral("bin/zembrax"))});
        QCOMPARE(symbols.exitCode, 0);
        QVERIFY(symbols.out.contains("QGuiApplication18setDesktopFileName"));
    }

    // The installed zembrax-cli makes the user's data folder, brings the plug-ins there and
    // searches with them; nothing is written into the installed tree.
    void installedCliSearchesFromDataFolder()
    {
        const QStringList before = filesBelow(m_root);
        const CommandRun search = runCommand(installed(QStringLiteral("bin/zembrax-cli")),
                                             {QStringLiteral("search"), QStringLiteral("lost")},
                                             userEnvironment(), 60000);
        QVERIFY2(search.exitCode == 0, search.err.constData());
        QVERIFY(search.out.count('\n') > 100);
        QCOMPARE(search.err.count("\tok\t"), 37);

        QCOMPARE(QDir(dataFolder() + QStringLiteral("/engines"))
                     .entryList({QStringLiteral("*.so")}, QDir::Files)
                     .size(),
                 37);
        QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/english.lng")));
        QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/shipped.lst")));
        QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/history.zb")));
        QCOMPARE(filesBelow(m_root), before);
    }

    // The installed zembrax starts its main window from the data folder, and a logout's SIGTERM
    // ends it as "Zakończ" does: its settings land in the data folder.
    void installedWindowStartsAndEndsOnSignal()
    {
        // A file left from an earlier run would satisfy the check at the end; with none there,
        // remove() just returns false.
        QFile::remove(dataFolder() + QStringLiteral("/config.ini"));
        QProcess program;
        program.setProcessEnvironment(userEnvironment());
        program.start(installed(QStringLiteral("bin/zembrax")), QStringList());
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dataFolder() + QStringLiteral("/zembrax.lock")),
                                 20000);
        // The lock file appears early, so a little more time shows that the program stays up and
        // did not quit right after creating it.
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        // A process killed by an unhandled SIGTERM is reported as CrashExit, so this proves that
        // the program caught the signal and left by itself.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/config.ini")));
        QVERIFY(!QFileInfo::exists(installed(QStringLiteral("bin/config.ini"))));
    }
};

// No QApplication is needed, as the window lives in the child process.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
