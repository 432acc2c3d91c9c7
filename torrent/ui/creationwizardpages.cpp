#include "creationwizardpages.h"

#include "appicons.h"
#include "languagetexts.h"
#include "torrentcreation.h"
#include "torrenttexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zembrax::torrent {

namespace {

// Taller than the page: the label shows the top of it, however high the page is laid out.
constexpr QSize kWelcomePicture(164, 480);
// An index into the size list, not a size: entry k reads 128 << k, so entry 1 is 256.
constexpr int kDefaultPieceSize = 1; // "256kb"

// Works on a copy of the base font, so the family and other traits carry over and only size and
// weight change.
QFont titleFont(const QFont &base, int pointSize)
{
    QFont font = base;
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

// Pages past the welcome open with a white band naming the step, as wizards do.
QWidget *pageHeader(const QString &heading, const QString &info, QWidget *parent)
{
    auto *band = new QWidget(parent);
    band->setBackgroundRole(QPalette::Base);
    // A child widget paints no background of its own by default; without this the Base role set
    // above would not show.
    band->setAutoFillBackground(true);
    auto *title = new QLabel(heading, band);
    // The heading keeps its label's own point size and only turns bold.
    title->setFont(titleFont(title->font(), title->font().pointSize()));
    auto *layout = new QVBoxLayout(band);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(title);
    // The end page passes no info; skipping the label keeps an empty line out of its band.
    if (!info.isEmpty()) {
        auto *detail = new QLabel(info, band);
        detail->setWordWrap(true);
        detail->setContentsMargins(16, 0, 0, 0);
        layout->addWidget(detail);
    }
    return band;
}

QFrame *rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The page's header, a rule, then its body with the usual margins.
QVBoxLayout *headedPage(QWidget *page, const QString &heading, const QString &info)
{
    // The outer layout has no margins or spacing, so that the band and the rule reach the page's
    // edges; the body layout carries the margins instead.
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(pageHeader(heading, info, page));
    outer->addWidget(rule(page));
    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 14, 24, 8);
    // The stretch gives the body the spare height, so the header stays as low as its text allows.
    outer->addLayout(body, 1);
    return body;
}

} // namespace

// The order of these calls fixes the stack indexes: 0 welcome, 1 files, 2 options, 3 end.
// Reordering them changes which page an index shows.
WizardPages::WizardPages(QWidget *parent) : QStackedWidget(parent)
{
    addWidget(welcomePage());
    addWidget(filesPage());
    addWidget(optionsPage());
    addWidget(endPage());
    retranslate();
}

QWidget *WizardPages::welcomePage()
{
    auto *page = new QWidget(this);
    page->setBackgroundRole(QPalette::Base);
    page->setAutoFillBackground(true);
    auto *picture = new QLabel(page);
    picture->setPixmap(wizardPicture(kWelcomePicture, picture->devicePixelRatio()));
    picture->setAlignment(Qt::AlignTop);
    picture->setFixedWidth(kWelcomePicture.width());
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_welcome = new QLabel(page);
    m_welcome->setFont(titleFont(font(), 14));
    m_welcome->setWordWrap(true);
    m_welcomeInfo = new QLabel(page);
    m_welcomeInfo->setWordWrap(true);
    m_clickNext = new QLabel(page);
    m_clickNext->setWordWrap(true);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(16, 16, 16, 16);
    texts->addWidget(m_welcome);
    texts->addSpacing(18);
    texts->addWidget(m_welcomeInfo);
    texts->addStretch(1);
    texts->addWidget(m_clickNext);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->addLayout(texts, 1);
    return page;
}

QWidget *WizardPages::filesPage()
{
    auto *page = new QWidget(this);
    QVBoxLayout *body = headedPage(page, kWizardFilesHeading, kWizardFilesInfo);
    m_pathLabel = new QLabel(page);
    m_path = new QLineEdit(page);
    m_path->setObjectName(QStringLiteral("path"));
    // Lets a mnemonic in the label's text move the focus to the path field.
    m_pathLabel->setBuddy(m_path);
    m_folder = new QPushButton(page);
    m_folder->setObjectName(QStringLiteral("folder"));
    m_file = new QPushButton(page);
    m_file->setObjectName(QStringLiteral("file"));
    m_oneTorrent = new QRadioButton(page);
    m_oneTorrent->setObjectName(QStringLiteral("oneTorrent"));
    // Radio buttons with the same parent exclude each other, so checking one here means that
    // exactly one of the pair is set from the start.
    m_oneTorrent->setChecked(true);
    m_perEntry = new QRadioButton(page);
    m_perEntry->setObjectName(QStringLiteral("torrentPerEntry"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the path field
    // could then press one of these instead of the dialog's own default button.
    for (QPushButton *button : {m_folder, m_file})
        button->setAutoDefault(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_folder);
    pathRow->addWidget(m_file);
    body->addWidget(m_pathLabel);
    body->addLayout(pathRow);
    body->addSpacing(14);
    body->addWidget(m_oneTorrent);
    body->addWidget(m_perEntry);
    body->addStretch(1);
    return page;
}

QWidget *WizardPages::optionsPage()
{
    auto *page = new QWidget(this);
    QVBoxLayout *body = headedPage(page, kWizardOptionsHeading, kWizardOptionsInfo);
    m_trackerLabel = new QLabel(page);
    m_tracker = new QComboBox(page);
    m_tracker->setObjectName(QStringLiteral("tracker"));
    m_tracker->setEditable(true);
    // Typing never adds to the list: the list grows by the trackers torrents were made with.
    m_tracker->setInsertPolicy(QComboBox::NoInsert);
    m_tracker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_trackerLabel->setBuddy(m_tracker);
    m_getList = new QPushButton(page);
    m_getList->setObjectName(QStringLiteral("getList"));
    m_includeAlternatives = new QCheckBox(page);
    m_includeAlternatives->setObjectName(QStringLiteral("includeAlternatives"));
    m_showList = new QPushButton(page);
    m_showList->setObjectName(QStringLiteral("showList"));
    m_commentLabel = new QLabel(page);
    m_comment = new QPlainTextEdit(page);
    m_comment->setObjectName(QStringLiteral("comment"));
    // Tab moves on to the next control instead of putting a tab character into the comment.
    m_comment->setTabChangesFocus(true);
    m_commentLabel->setBuddy(m_comment);
    m_sizeLabel = new QLabel(page);
    m_automatic = new QRadioButton(page);
    m_automatic->setObjectName(QStringLiteral("automaticSize"));
    // Forms an exclusive pair with the button below, as both have the page as parent.
    m_automatic->setChecked(true);
    m_chosen = new QRadioButton(page);
    m_chosen->setObjectName(QStringLiteral("chosenSize"));
    m_sizes = new QComboBox(page);
    m_sizes->setObjectName(QStringLiteral("sizeList"));
    // Each step doubles the size: k = 0 gives "128kb", 1 gives "256kb", 2 gives "512kb".
    // pieceSizeIndex() returns the row number itself, so the order here is part of its meaning.
    for (int k = 0; k < TorrentCreation::kPieceSizeChoices; ++k)
        m_sizes->addItem(QString::number(128 << k) + QStringLiteral("kb"));
    m_sizes->setCurrentIndex(kDefaultPieceSize);
    // toggled fires only on a change, so the state that matches the automatic choice has to be set
    // by hand; from then on the connection below keeps the list enabled exactly while a size is to
    // be chosen.
    m_sizes->setEnabled(false);
    for (QPushButton *button : {m_getList, m_showList})
        button->setAutoDefault(false);
    connect(m_chosen, &QRadioButton::toggled, m_sizes, &QComboBox::setEnabled);

    auto *grid = new QGridLayout;
    grid->addWidget(m_trackerLabel, 0, 0);
    grid->addWidget(m_tracker, 0, 1);
    grid->addWidget(m_getList, 0, 2);
    grid->addWidget(m_includeAlternatives, 1, 1);
    grid->addWidget(m_showList, 1, 2);
    grid->addWidget(m_commentLabel, 2, 0, Qt::AlignTop);
    // Spans the field and button columns; row 2 also gets the vertical stretch below, so the
    // comment box grows with the window while the other rows keep their height.
    grid->addWidget(m_comment, 2, 1, 1, 2);
    grid->addWidget(m_sizeLabel, 3, 0);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_automatic);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(m_chosen);
    sizeRow->addWidget(m_sizes);
    sizeRow->addStretch(1);
    grid->addLayout(sizeRow, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    body->addLayout(grid, 1);
    return page;
}

QWidget *WizardPages::endPage()
{
    auto *page = new QWidget(this);
    QVBoxLayout *body = headedPage(page, kWizardEndHeading, QString());
    auto *info = new QLabel(kWizardEndInfo, page);
    info->setWordWrap(true);
    m_thanks = new QLabel(page);
    m_thanks->setFont(titleFont(font(), 14));
    m_thanks->setAlignment(Qt::AlignCenter);
    m_thanks->setWordWrap(true);
    body->addWidget(info);
    // With a stretch of 1 above and 2 below, the closing words sit about a third of the way down
    // the spare height.
    body->addStretch(1);
    body->addWidget(m_thanks);
    body->addStretch(2);
    return page;
}

// Sets only labels and captions. The path, tracker, comment and choices are not touched, so a
// language change keeps what the user has entered.
void WizardPages::retranslate()
{
    m_welcome->setText(text(Text::new_welcome));
    m_welcomeInfo->setText(text(Text::new_welcome_info));
    m_clickNext->setText(text(Text::new_click_next));
    m_pathLabel->setText(text(Text::new_str_filename));
    m_folder->setText(text(Text::btn_Folder));
    m_file->setText(text(Text::btn_File));
    m_oneTorrent->setText(text(Text::new_create_one));
    m_perEntry->setText(text(Text::new_create_many));
    m_trackerLabel->setText(text(Text::new_tracker));
    m_getList->setText(text(Text::btn_getlist));
    m_includeAlternatives->setText(text(Text::new_many_trackers));
    m_showList->setText(text(Text::btn_show_trackers));
    m_commentLabel->setText(text(Text::new_comments));
    m_sizeLabel->setText(text(Text::new_segment_size));
    m_automatic->setText(text(Text::new_segment_automatic));
    m_chosen->setText(text(Text::new_segment_selected));
    m_thanks->setText(text(Text::new_end));
}

QStringList WizardPages::commentLines() const
{
    // split() returns at least one element, even for an empty box, so last() is valid. "a\nb\n"
    // splits into "a", "b" and "", and loses the last; "a\n\n" keeps one empty line after "a"; an
    // empty box gives an empty list.
    QStringList lines = m_comment->toPlainText().split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The size list has a current row even while it is disabled, so the radio button decides:
// automatic gives -1 whatever row is current, and chosen with "512kb" gives 2.
int WizardPages::pieceSizeIndex() const
{
    return m_chosen->isChecked() ? m_sizes->currentIndex() : -1;
}

} // namespace zembrax::torrent
