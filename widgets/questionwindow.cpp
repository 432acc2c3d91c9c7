#include "questionwindow.h"

#include "sharedtexts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace zembrax {

QuestionWindow::QuestionWindow(const QString &text, const QString &caption, QWidget *parent)
    : MemoWindow(text, caption, {40, QStyle::SP_MessageBoxQuestion, 340}, parent)
{
    setObjectName(QStringLiteral("questionWindow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *yes = new QPushButton(kButtonYes, this);
    auto *no = new QPushButton(kButtonNo, this);
    for (QPushButton *button : {yes, no}) {
        button->setMinimumWidth(75);
        buttonRow()->addWidget(button);
    }
    buttonRow()->addStretch();
    // Without auto-default, Enter goes to the default button, No, even while Yes has the focus;
    // Space still presses Yes.
    yes->setAutoDefault(false);
    no->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { done(kAnswerYes); });
    connect(no, &QPushButton::clicked, this, [this] { done(kAnswerNo); });
    no->setFocus();
}

void QuestionWindow::keyPressEvent(QKeyEvent *event)
{
    // QDialog would turn Escape into reject().
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    MemoWindow::keyPressEvent(event);
}

QuestionWindow *AskYesNo(const QString &text, const QString &caption, QWidget *parent,
                         QObject *context, std::function<void(int)> answered)
{
    auto *window = new QuestionWindow(text, caption, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // If context is destroyed first, the callback is never called.
    QObject::connect(window, &QDialog::finished, context, std::move(answered));
    window->open();
    return window;
}

} // namespace zembrax
