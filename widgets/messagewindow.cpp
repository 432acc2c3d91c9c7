#include "messagewindow.h"

#include "fixedtexts.h"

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
    buttonRow()->addStretch();
    ok->setFocus();
}

void ShowMessageWindow(const QString &text, QWidget *parent)
{
    MessageWindow window(text, parent);
    window.exec();
}

} // namespace zembrax
