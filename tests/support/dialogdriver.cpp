#include "dialogdriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace zembrax::testing {

namespace {

QFileDialog *fileDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

QWidget *modalNamed(QStringView name)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->objectName() == name ? modal : nullptr;
}

QWidget *questionWindow()
{
    return modalNamed(u"questionWindow");
}

QWidget *messageWindow()
{
    return modalNamed(u"messageWindow");
}

// Clicks the window's button of that caption and waits for the window to go.
void clickButtonOf(QWidget *window, const QString &caption)
{
    QPointer<QWidget> shown(window);
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY(!shown);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + caption));
}

void pressDialogButton(QDialogButtonBox::StandardButton button)
{
    QPointer<QFileDialog> dialog;
    QTRY_VERIFY((dialog = fileDialog()));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(button), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
}

} // namespace

void chooseFile(const QString &path, QDialogButtonBox::StandardButton button)
{
    QPointer<QFileDialog> dialog;
    QTRY_VERIFY((dialog = fileDialog()));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // Typed into the focused field, as a person types: the dialog follows the typing only there.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClicks(name, path);
    QCOMPARE(name->text(), path);
    pressDialogButton(button);
}

void cancelFileDialog()
{
    pressDialogButton(QDialogButtonBox::Cancel);
}

QString questionShown()
{
    QWidget *question = questionWindow();
    return question ? question->findChild<QPlainTextEdit *>()->toPlainText() : QString();
}

void answerQuestion(bool yes)
{
    QPointer<QWidget> question;
    QTRY_VERIFY((question = questionWindow()));
    clickButtonOf(question, yes ? QStringLiteral("Tak") : QStringLiteral("Nie"));
}

QString messageShown()
{
    QWidget *message = messageWindow();
    return message ? message->findChild<QPlainTextEdit *>()->toPlainText() : QString();
}

void closeMessage()
{
    QPointer<QWidget> message;
    QTRY_VERIFY((message = messageWindow()));
    clickButtonOf(message, QStringLiteral("OK"));
}

} // namespace zembrax::testing
