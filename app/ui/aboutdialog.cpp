#include "aboutdialog.h"

#include "appicons.h"
#include "languagetexts.h"
#include "sharedtexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(zembrax::text(Text::menu_about));

    auto *logo = new QLabel(this);
    logo->setPixmap(logoPixmap(64, logo->devicePixelRatio()));
    auto *name = new QLabel(kProgramName, this);
    QFont nameFont = name->font();
    nameFont.setPointSize(nameFont.pointSize() + 8);
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto *facts = new QGridLayout;
    facts->addWidget(new QLabel(zembrax::text(Text::info_wersja) + QStringLiteral(" :"), this), 0,
                     0);
    facts->addWidget(new QLabel(kProgramVersion, this), 0, 1);
    facts->setColumnStretch(1, 1);

    auto *close = new QPushButton(zembrax::text(Text::btn_close), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(logo);
    auto *right = new QVBoxLayout;
    right->addWidget(name);
    right->addLayout(facts);
    top->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

} // namespace zembrax
