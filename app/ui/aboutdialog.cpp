#include "aboutdialog.h"

#include "appicons.h"
#include "builddate.h"
#include "languagetexts.h"
#include "sharedtexts.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

namespace {

// The credits name the project as a whole: its work is its contributors'.
const QString kCredits = QStringLiteral("Projekt Zembrax i jego współtwórcy");

QString buildDateText()
{
    return QLocale::system().toString(
        QDate::fromString(QStringLiteral(ZEMBRAX_BUILD_DATE), Qt::ISODate), QLocale::ShortFormat);
}

} // namespace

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
    facts->setObjectName(QStringLiteral("aboutFacts"));
    const std::pair<Text, QString> rows[] = {
        {Text::info_wersja, kProgramVersion}, {Text::info_kompilacja, buildDateText()},
        {Text::info_autor, kCredits},         {Text::info_logo, kCredits},
        {Text::info_serwery, kCredits},
    };
    int row = 0;
    for (const auto &[label, value] : rows) {
        facts->addWidget(new QLabel(zembrax::text(label) + QStringLiteral(" :"), this), row, 0);
        facts->addWidget(new QLabel(value, this), row, 1);
        ++row;
    }
    facts->setColumnStretch(1, 1);
    auto *thanks = new QLabel(zembrax::text(Text::info_thanks), this);
    thanks->setObjectName(QStringLiteral("aboutThanks"));
    thanks->setAlignment(Qt::AlignCenter);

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
    layout->addWidget(thanks);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

} // namespace zembrax
