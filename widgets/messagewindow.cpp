#include "messagewindow.h"

#include "sharedtexts.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zembrax {

MessageWindow::MessageWindow(const QString &text, QWidget *parent)
    : MemoWindow(text, kProgramTitle, {48, QStyle::SP_MessageBoxInformation, 331}, parent)
{
    setObjectName(QStringLiteral("messageWindow"));
    auto *ok = new QPushButton(kButtonOk, this);
    ok->setDefault(true);
    ok->setMinimumWidth(75);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttonRow()->addWidget(ok);
    // Together with the stretch MemoWindow put first, this centres the button.
    buttonRow()->addStretch();
    ok->setFocus();
}

MessageWindow *ShowMessageWindow(const QString &text, QWidget *parent)
{
    auto *window = new MessageWindow(text, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Set before show, since a change of modality has no effect on a window already visible.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}

QMessageBox *showSystemMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                               QWidget *parent)
{
    auto *box = new QMessageBox(icon, caption, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

} // namespace zembrax
