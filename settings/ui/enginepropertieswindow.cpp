#include "enginepropertieswindow.h"

#include "engineproperties.h"
#include "languagetexts.h"
#include "messagewindow.h"
#include "programfont.h"
#include "settingsstyle.h"
#include "settingstexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr int kWindowWidth = 420;

// Read-only rather than disabled, so the text can still be selected and copied. The parent owns
// the field.
QLineEdit *readOnlyField(const QString &value, QWidget *parent)
{
    auto *field = new QLineEdit(value, parent);
    field->setReadOnly(true);
    // The cursor would otherwise stand at the end, and an address wider than the field would show
    // its tail.
    field->setCursorPosition(0);
    return field;
}

} // namespace

EnginePropertiesWindow::EnginePropertiesWindow(const EngineProperties &properties, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("engineProperties"));
    setFont(programFont());
    setWindowTitle(kEnginePropertiesCaption);
    auto *title = new QLabel(properties.name, this);
    title->setObjectName(QStringLiteral("engineTitle"));
    title->setAlignment(Qt::AlignCenter);
    setBold(title);

    auto *form = new QFormLayout;
    form->addRow(text(Text::engine_Author), readOnlyField(properties.author, this));
    form->addRow(text(Text::engine_version), readOnlyField(properties.version, this));
    form->addRow(text(Text::engine_url), readOnlyField(properties.engineUrl, this));
    form->addRow(text(Text::engine_register_url), readOnlyField(properties.registerUrl, this));
    auto *about = new QPlainTextEdit(properties.about, this);
    about->setObjectName(QStringLiteral("engineAbout"));
    about->setReadOnly(true);
    form->addRow(text(Text::engine_info), about);

    auto *close = new QPushButton(text(Text::btn_close), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setFixedWidth(kWindowWidth);
}

void showEngineProperties(const QString &path, const QString &libraryFile, QWidget *parent)
{
    const EngineProperties properties = readEngineProperties(path, libraryFile);
    if (!properties.problem.isEmpty()) {
        ShowMessageWindow(properties.problem, parent);
        return;
    }
    auto *window = new EnginePropertiesWindow(properties, parent);
    // open() returns at once, so the window has to outlive this function on the heap; this
    // attribute frees it when the button or Escape ends it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

} // namespace zembrax
