#include "programpage.h"

#include "browseforfolder.h"
#include "languagetexts.h"
#include "programconfig.h"
#include "settingsstyle.h"
#include "settingstexts.h"
#include "sharedtexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zembrax {

// The page keeps a reference to the configuration, which must therefore outlive it. The minimize
// box takes a fixed caption here, so retranslate leaves it out.
ProgramPage::ProgramPage(ProgramConfig &config, QWidget *parent)
    : QWidget(parent), m_config(config), m_welcome(new QLabel(this)), m_info(wrappedLabel(this)),
      m_folderLabel(new QLabel(this)), m_folder(new QLineEdit(this)),
      m_browse(new QToolButton(this)), m_folderNote(smallLabel(this)),
      m_minimize(new QCheckBox(kMinimizeOnClose, this))
{
    m_welcome->setAlignment(Qt::AlignCenter);
    setBold(m_welcome);
    m_folder->setObjectName(QStringLiteral("defaultFolder"));
    m_folderLabel->setBuddy(m_folder);
    m_browse->setObjectName(QStringLiteral("chooseFolder"));
    m_browse->setText(QStringLiteral("..."));
    m_minimize->setObjectName(QStringLiteral("minimizeOnClose"));

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_welcome);
    layout->addWidget(m_info);
    layout->addSpacing(12);
    layout->addWidget(m_folderLabel);
    layout->addLayout(folderRow);
    layout->addWidget(m_folderNote);
    layout->addSpacing(12);
    layout->addWidget(m_minimize);
    layout->addStretch(1);

    // Runs on every keystroke, so the configuration can hold a half-typed path; nothing here
    // checks that the folder exists.
    connect(m_folder, &QLineEdit::textChanged, this,
            [this](const QString &folder) { m_config.defaultTorrentFolder = folder; });
    connect(m_minimize, &QCheckBox::toggled, this,
            [this](bool on) { m_config.minimizeOnClose = on; });
    connect(m_browse, &QToolButton::clicked, this, [this] {
        BrowseForFolder(kChooseFolderTitle, kBrowseFileSystemOnly, this, this,
                        [this](const QString &folder) {
                            // An empty result keeps the folder already in the field. Otherwise
                            // setText triggers textChanged, which stores the choice, so no
                            // assignment to the configuration is needed here.
                            if (!folder.isEmpty())
                                m_folder->setText(folder);
                        });
    });
    retranslate();
}

// Writing a different text into the field stores it straight back, which leaves the configuration
// with the same value.
void ProgramPage::showValues()
{
    m_folder->setText(m_config.defaultTorrentFolder);
    m_minimize->setChecked(m_config.minimizeOnClose);
}

void ProgramPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ProgramPage::retranslate()
{
    m_welcome->setText(text(Text::str_welcome));
    m_info->setText(text(Text::str_welcome_info));
    m_folderLabel->setText(text(Text::str_def_dir));
    m_folderNote->setText(text(Text::str_def_dir_info));
}

} // namespace zembrax
