// The main window's operations other windows call: the message window and the yes/no question
// (their sizing by wrapped lines, their buttons and answers) and the folder picker.
#include "browseforfolder.h"
#include "memolayout.h"
#include "messagewindow.h"
#include "questionwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zembrax;

namespace {

// A text that wraps into exactly lines lines in a memo of width in font.
QString textOfLines(int lines, const QFont &font, int width)
{
    // Words are added while one more would still fit, so the result is the longest such text: for
    // five lines it stops just before the word that would start a sixth. The count must include
    // the next word, or the text would end up one word too long.
    QString text;
    while (wrappedLineCount(text + QStringLiteral("slowo "), font, width) <= lines)
        text += QStringLiteral("slowo ");
    return text.trimmed();
}

// The caption must match exactly. Null means no such button, and callers click the result
// unchecked, so a wrong caption breaks the test there.
QPushButton *buttonOf(QWidget *window, const QString &caption)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

// The windows are created directly to check sizes, and through the functions other windows call to
// check how they close. Those functions return at once, so the tests hold the window in a
// QPointer, which turns null when the window has deleted itself.
class TestMemoWindows : public QObject
{
    Q_OBJECT

private slots:
    void messageOfFiveLinesHasAMemoOf78AndAWindowOf172()
    {
        // An empty window is made just for its font; measuring in another font would wrap the text
        // differently.
        MessageWindow probe(QString{});
        const QString text = textOfLines(5, probe.font(), 331);
        // Checks the helper first, so that a wrong height below is the window's doing.
        QCOMPARE(wrappedLineCount(text, probe.font(), 331), 5);
        MessageWindow window(text);
        QCOMPARE(window.memoHeight(), 78);
        // The window is 94 higher than its memo, here and in the question of three lines (146 and
        // 52). Two lines fewer make the memo 26 lower, so a line counts 13.
        QCOMPARE(window.height(), 172);
        QCOMPARE(window.memoText(), text);
        QCOMPARE(window.windowTitle(), QStringLiteral("Zembrax v.1.6"));
    }

    void messageWindowClosesWithOkOrEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("OK") << false;
        QTest::newRow("Escape") << true;
    }

    void messageWindowClosesWithOkOrEscape()
    {
        QFETCH(bool, escape);
        // The caller goes on at once; the window stays modal until the user closes it.
        QPointer<MessageWindow> window =
            ShowMessageWindow(QStringLiteral("Nie można ściągnąć pliku"));
        QVERIFY(window);
        // Keys and clicks are sent once the window is really the active modal one, which may take
        // a few rounds of the event loop.
        QTRY_COMPARE(QApplication::activeModalWidget(), window.data());
        QCOMPARE(window->memoText(), QStringLiteral("Nie można ściągnąć pliku"));
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(buttonOf(window, QStringLiteral("OK")), Qt::LeftButton);
        // It frees itself once closed.
        QTRY_VERIFY(!window);
    }

    void questionAnswersSixOrSeven_data()
    {
        // The value is the caption of the button to click, except for "Enter" and "close", which
        // the test body handles separately.
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("Tak") << "Tak" << 6;
        QTest::newRow("Nie") << "Nie" << 7;
        QTest::newRow("Enter answers the default") << "Enter" << 7;
        QTest::newRow("close box") << "close" << 0;
    }

    void questionAnswersSixOrSeven()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        // A list instead of a single number, so that a missing or a second answer would fail the
        // comparison too.
        QList<int> answers;
        QObject context;
        QPointer<QuestionWindow> window =
            AskYesNo(QStringLiteral("Czy na pewno chcesz usunąć całą historię wyszukiwań?"),
                     QStringLiteral("Usuń historię"), nullptr, &context,
                     [&answers](int given) { answers.append(given); });
        QTRY_COMPARE(QApplication::activeModalWidget(), window.data());
        // Escape does not answer.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(answers.isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Usuń historię"));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        // The default is the answer that deletes nothing, so a hasty Enter does no harm.
        QVERIFY(buttonOf(window, QStringLiteral("Nie"))->isDefault());
        if (press == u"Enter")
            QTest::keyClick(buttonOf(window, QStringLiteral("Nie")), Qt::Key_Return);
        else if (press == u"close")
            window->close();
        else
            QTest::mouseClick(buttonOf(window, press), Qt::LeftButton);
        // Compared without waiting, so the answer must be given while the click, key or close is
        // handled.
        QCOMPARE(answers, QList<int>{answer});
        QTRY_VERIFY(!window);
    }

    void questionIsSizedLikeTheMessage()
    {
        QuestionWindow probe(QString{}, QString{});
        // The question's memo is 340 wide, not 331 as in the message window, so the text is
        // wrapped to that width.
        const QString text = textOfLines(3, probe.font(), 340);
        QuestionWindow window(text, QStringLiteral("Pytanie"));
        QCOMPARE(window.memoHeight(), 52);
        QCOMPARE(window.height(), 146);
    }

    void folderPickerGivesTheChosenFolderOrNothing()
    {
        QTemporaryDir folder;
        QStringList chosen;
        const auto remember = [&](const QString &path) { chosen.append(path); };
        QPointer<QFileDialog> dialog = BrowseForFolder(
            QStringLiteral("Wybierz folder"), kBrowseFileSystemOnly, nullptr, this, remember);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Wybierz folder"));
        dialog->setDirectory(folder.path());
        dialog->selectFile(folder.path());
        // QFileDialog makes accept() protected while QDialog has it public. The cast gets past
        // this, and as the function is virtual, the file dialog's own version still runs.
        static_cast<QDialog *>(dialog.data())->accept();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(chosen.size(), 1);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir(chosen.first()).canonicalPath(), QDir(folder.path()).canonicalPath());

        dialog = BrowseForFolder(QStringLiteral("Wybierz folder"), kBrowseFileSystemOnly, nullptr,
                                 this, remember);
        dialog->reject();
        QTRY_VERIFY(dialog.isNull());
        // Still the one folder from the first round: a cancelled dialog does not call back, not
        // even with an empty path.
        QCOMPARE(chosen.size(), 1);
    }
};

QTEST_MAIN(TestMemoWindows)
#include "tst_memowindows.moc"
