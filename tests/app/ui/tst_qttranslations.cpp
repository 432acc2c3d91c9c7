// Qt's own dialogs in the program's language: the buttons Qt draws itself (the colour dialog of the
// settings, the file dialog that opens a .torrent) read Polish with the built-in language and
// English with a language file, follow a switch in the settings dialog, and stay English when
// Qt's Polish catalogue is not installed.
#include "colourspage.h"
#include "languagepage.h"
#include "languagetexts.h"
#include "qttranslation.h"
#include "qttranslations.h"
#include "settingsdialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace zembrax;
using namespace zembrax::testing;

namespace {

const QString kPolishCancel = QStringLiteral("Anuluj");
const QString kEnglishCancel = QStringLiteral("Cancel");

bool polishCatalogueInstalled()
{
    return QFileInfo(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' +
                     qtTranslationFile(LanguageTexts::kBuiltinLanguage))
        .isFile();
}

template <typename Dialog> Dialog *shownModal()
{
    Dialog *dialog = nullptr;
    (void)QTest::qWaitFor(
        [&dialog] { return (dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())); },
        2000);
    return dialog;
}

QString cancelText(QDialog *dialog)
{
    const auto *buttons = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
    const QPushButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    return cancel ? cancel->text() : QStringLiteral("(no Cancel button)");
}

SettingsDialog *openSettings(WindowFixture &fixture)
{
    chooseMenuItem(fixture, text(Text::menu_options));
    return shownModal<SettingsDialog>();
}

// Clicks the settings tree's node of a page, whatever the language calls it.
void choosePage(SettingsDialog *dialog, SettingsDialog::Page page)
{
    QTreeWidgetItemIterator node(dialog->tree());
    for (int i = 0; i < page && *node; ++i)
        ++node;
    QVERIFY(*node);
    QTest::mouseClick(dialog->tree()->viewport(), Qt::LeftButton, {},
                      dialog->tree()->visualItemRect(*node).center());
    QCOMPARE(dialog->currentPage(), dialog->page(page));
}

// Picks a language on the language page and presses "Uaktywnij wybrany język".
void activateLanguage(SettingsDialog *dialog, const QString &name)
{
    choosePage(dialog, SettingsDialog::Language);
    auto *page = static_cast<LanguagePage *>(dialog->currentPage());
    const QList<QListWidgetItem *> found = page->list()->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {},
                      page->list()->visualItemRect(found.first()).center());
    QTest::mouseClick(page->activateButton(), Qt::LeftButton);
    QCOMPARE(LanguageTexts::instance().activeLanguage(), name);
    // The windows have taken the language's texts.
    QTRY_COMPARE(dialog->windowTitle(), text(Text::menu_options));
}

// The Cancel button of the colour dialog behind the first swatch of the colours page.
QString colourDialogCancel(SettingsDialog *dialog)
{
    choosePage(dialog, SettingsDialog::Colours);
    QTest::mouseClick(static_cast<ColoursPage *>(dialog->currentPage())->swatch(0), Qt::LeftButton);
    auto *colours = shownModal<QColorDialog>();
    const QString shown = cancelText(colours);
    if (colours)
        colours->reject();
    return shown;
}

// The Cancel button of the file dialog of "Otwórz istniejący plik .torrent".
QString fileDialogCancel(WindowFixture &fixture)
{
    chooseMenuItem(fixture, text(Text::menu_open_torrent_file));
    auto *files = shownModal<QFileDialog>();
    const QString shown = cancelText(files);
    if (files)
        files->reject();
    return shown;
}

} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init() { setStandardPages(); }

    void cleanup()
    {
        closeOtherWindows();
        LanguageTexts::instance().applyLanguage(QString(), LanguageTexts::kBuiltinLanguage);
    }

    void qtDialogsFollowTheLanguageSwitchedInTheSettings()
    {
        if (!polishCatalogueInstalled())
            QSKIP("Qt's Polish catalogue (qt6-translations-l10n) is not installed");
        QtTranslations qtTranslations;
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/english.lng"),
                            fixture.folder().path() + QStringLiteral("/english.lng")));
        QVERIFY(fixture.show());
        QCOMPARE(fileDialogCancel(fixture), kPolishCancel);
        SettingsDialog *dialog = openSettings(fixture);
        QVERIFY(dialog);
        QCOMPARE(colourDialogCancel(dialog), kPolishCancel);

        activateLanguage(dialog, QStringLiteral("english"));
        QCOMPARE(colourDialogCancel(dialog), kEnglishCancel);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(fileDialogCancel(fixture), kEnglishCancel);

        QVERIFY((dialog = openSettings(fixture)));
        activateLanguage(dialog, QStringLiteral("polski"));
        QCOMPARE(colourDialogCancel(dialog), kPolishCancel);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(fileDialogCancel(fixture), kPolishCancel);
    }

    // Started in a language of its own file: Qt's dialogs keep their English from the first show.
    void languageFileFromTheSettingsKeepsQtsEnglish()
    {
        QtTranslations qtTranslations;
        WindowFixture fixture({{"alpha"}, {}, "[Inne]\r\nJezyk=deutsch\r\n", {}});
        QVERIFY(fixture.folder().writeFile(QStringLiteral("deutsch.lng"),
                                           "[a]\r\nbtn_find=Suchen\r\n"));
        QVERIFY(fixture.show());
        QTRY_COMPARE(LanguageTexts::instance().activeLanguage(), QStringLiteral("deutsch"));
        QCOMPARE(fileDialogCancel(fixture), kEnglishCancel);
    }

    // Without Qt's catalogue the program still speaks Polish, Qt its English.
    void missingCatalogueLeavesQtsEnglish()
    {
        QTemporaryDir noCatalogues;
        QVERIFY(noCatalogues.isValid());
        QtTranslations qtTranslations(noCatalogues.path());
        WindowFixture fixture({{"alpha"}, {}, {}, {}});
        QVERIFY(fixture.show());
        QCOMPARE(fixture.part<QPushButton>("findButton")->text(), QStringLiteral("Szukaj"));
        QCOMPARE(fileDialogCancel(fixture), kEnglishCancel);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
