#include "torrentdetailswindow.h"

#include "filedialogs.h"
#include "languagetexts.h"
#include "linklabel.h"
#include "messagewindow.h"
#include "seedspeerscheck.h"
#include "torrentcopy.h"
#include "torrentfilename.h"
#include "torrentfilesmodel.h"
#include "torrenttexts.h"
#include "trackerstatusbutton.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace zembrax::torrent {

namespace {

constexpr QSize kMinimumSize{563, 353};
constexpr int kFileColumnWidths[TorrentFilesModel::ColumnCount] = {250, 100, 120};

// Read-only fields wear the window's colour, so that nobody tries to type into them.
void wearWindowColour(QWidget *field)
{
    // The change is made on a copy of the palette, so it takes effect only once it is given back
    // to the field.
    QPalette face = field->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    field->setPalette(face);
}

QLineEdit *readOnlyField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    wearWindowColour(field);
    return field;
}

QLabel *rowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The order matters: both tabs and every label must exist before retranslate, which writes to them
// without checking. The main page has to be added first, since retranslate addresses the tabs by
// index, 0 for it and 1 for the file list.
TorrentDetailsWindow::TorrentDetailsWindow(const TorrentWindowContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_tabs(new QTabWidget(this)),
      m_files(new TorrentFilesModel(this)), m_save(new QPushButton(this)),
      m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("torrentDetailsWindow"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(kMinimumSize);
    setSizeGripEnabled(true);

    auto *mainPage = new QWidget(m_tabs);
    buildMainTab(mainPage);
    m_tabs->addTab(mainPage, QString());

    m_fileList = new QTreeView(m_tabs);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_fileList->setModel(m_files);
    m_fileList->setRootIsDecorated(false);
    // Lets the view take one row's height for all of them instead of measuring each, which matters
    // with very long file lists.
    m_fileList->setUniformRowHeights(true);
    m_fileList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header has no sections until the model is set, so the widths can only be applied after
    // setModel.
    for (int column = 0; column < TorrentFilesModel::ColumnCount; ++column)
        m_fileList->header()->resizeSection(column, kFileColumnWidths[column]);
    m_tabs->addTab(m_fileList, QString());

    m_save->setObjectName(QStringLiteral("saveButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    // Push buttons in a dialog are auto-default, so Enter on a focused save button would press it;
    // without that, Enter goes to the close button.
    m_save->setAutoDefault(false);
    m_close->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &TorrentDetailsWindow::chooseCopyName);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    retranslate();
    resize(kMinimumSize);
}

// The child widgets are deleted only after this body has run, so the status button can still be
// asked here.
TorrentDetailsWindow::~TorrentDetailsWindow()
{
    // A check that goes with the window never reports its end, so its progress text would stay.
    if (m_seedsPeersCheck || m_trackerStatus->isChecking())
        emit statusText(QString());
}

// Creates the widgets first and lays them out at the end. The labels stay empty until retranslate,
// except the piece size label: its text is a constant set once, so it needs no member.
void TorrentDetailsWindow::buildMainTab(QWidget *page)
{
    m_nameLabel = rowLabel(page);
    m_sizeLabel = rowLabel(page);
    m_hashLabel = rowLabel(page);
    m_dateLabel = rowLabel(page);
    m_trackerLabel = rowLabel(page);
    m_seedsLabel = new LinkLabel(page);
    m_peersLabel = new LinkLabel(page);
    auto *pieceLabel = rowLabel(page);
    m_commentLabel = rowLabel(page);
    m_name = readOnlyField(QStringLiteral("nameField"), page);
    m_size = readOnlyField(QStringLiteral("sizeField"), page);
    m_hash = readOnlyField(QStringLiteral("hashField"), page);
    m_date = readOnlyField(QStringLiteral("dateField"), page);
    m_seeds = readOnlyField(QStringLiteral("seedsField"), page);
    m_peers = readOnlyField(QStringLiteral("peersField"), page);
    m_pieceLength = readOnlyField(QStringLiteral("pieceLengthField"), page);

    m_seedsLabel->setObjectName(QStringLiteral("seedsLabel"));
    m_peersLabel->setObjectName(QStringLiteral("peersLabel"));
    for (LinkLabel *label : {m_seedsLabel, m_peersLabel}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setToolTip(kSeedsPeersHint);
        connect(label, &LinkLabel::clicked, this, &TorrentDetailsWindow::checkSeedsPeers);
    }
    pieceLabel->setText(kPieceSizeLabel);

    m_trackers = new QComboBox(page);
    m_trackers->setObjectName(QStringLiteral("trackerList"));
    // Keeps a long announce address from widening the combo box, and with it the window.
    m_trackers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The button calls this at each click, so it checks the tracker selected at that moment. With
    // nothing selected it gets an empty address and does nothing.
    m_trackerStatus = new TrackerStatusButton(
        m_context.programFolder,
        [this] { return m_trackers->currentIndex() < 0 ? QString() : m_trackers->currentText(); },
        page);
    connect(m_trackerStatus, &TrackerStatusButton::statusText, this,
            &TorrentDetailsWindow::statusText);
    auto *trackerRow = new QHBoxLayout;
    trackerRow->addWidget(m_trackers, 1);
    trackerRow->addWidget(m_trackerStatus);

    m_comment = new QPlainTextEdit(page);
    m_comment->setObjectName(QStringLiteral("commentField"));
    m_comment->setReadOnly(true);
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wearWindowColour(m_comment);

    auto *grid = new QGridLayout(page);
    // Top to bottom. The tracker line is a layout and not a single widget, so it can't stand in
    // this table and the loop inserts it after the date: name to date take rows 0 to 3, the
    // tracker 4, seeds, peers and piece size 5 to 7, and the comment 8.
    const std::pair<QLabel *, QWidget *> rows[] = {
        {m_nameLabel, m_name},      {m_sizeLabel, m_size},   {m_hashLabel, m_hash},
        {m_dateLabel, m_date},      {m_seedsLabel, m_seeds}, {m_peersLabel, m_peers},
        {pieceLabel, m_pieceLength}};
    int row = 0;
    for (const auto &[label, field] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
        if (field == m_date) {
            grid->addWidget(m_trackerLabel, row, 0);
            grid->addLayout(trackerRow, row, 1);
            ++row;
        }
    }
    m_commentLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_commentLabel, row, 0);
    grid->addWidget(m_comment, row, 1);
    // Extra height goes to the comment alone and extra width to the field column.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

void TorrentDetailsWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TorrentDetailsWindow::retranslate()
{
    setWindowTitle(text(Text::popup_content));
    m_tabs->setTabText(0, text(Text::tab_glowne));
    m_tabs->setTabText(1, text(Text::tab_content));
    m_nameLabel->setText(text(Text::str_oryginal));
    m_sizeLabel->setText(text(Text::str_size));
    m_hashLabel->setText(text(Text::str_sha1));
    m_dateLabel->setText(text(Text::str_date));
    m_trackerLabel->setText(text(Text::str_tracker));
    m_seedsLabel->setText(text(Text::str_seeds1));
    m_peersLabel->setText(text(Text::str_peers1));
    m_commentLabel->setText(text(Text::str_comments));
    m_save->setText(text(Text::btn_save_file));
    m_close->setText(text(Text::btn_close));
    // The placeholder stays until a scrape writes counts.
    if (!m_counted) {
        m_seeds->setText(text(Text::str_click_here));
        m_peers->setText(text(Text::str_click_here));
    }
}

LoadedTorrent::State TorrentDetailsWindow::loadTorrentFile(const QString &path)
{
    LoadedTorrent loaded = loadTorrentDetails(path, text(Text::str_bytes), QLocale::system());
    // Kept whatever the state is. Null bytes, when there was no file, later make saveCopy report a
    // failure.
    m_bytes = loaded.bytes;
    // In the other states the fields stay blank and the info-hash stays empty, which also keeps
    // checkSeedsPeers from starting.
    if (loaded.state == LoadedTorrent::State::Complete)
        showDetails(loaded.details);
    return loaded.state;
}

void TorrentDetailsWindow::showDetails(const TorrentDetails &details)
{
    m_infoHash = details.infoHash;
    m_infoHashHex = details.infoHashHex;
    m_name->setText(details.name);
    m_size->setText(details.totalSize);
    m_hash->setText(details.infoHashHex);
    m_date->setText(details.creationDate);
    m_pieceLength->setText(details.pieceLength);
    m_comment->setPlainText(details.comment);
    // setText leaves the cursor at the end, so a text longer than its field would show its tail;
    // position 0 shows the beginning.
    for (QLineEdit *field : {m_name, m_size, m_hash, m_date})
        field->setCursorPosition(0);
    m_files->setRows(details.files);
    m_trackers->clear();
    m_trackers->addItems(details.trackers);
    // With no trackers the index stays -1, which both the scrape and the status button take as
    // nothing to ask.
    m_trackers->setCurrentIndex(0);
}

void TorrentDetailsWindow::chooseCopyName()
{
    // The copy never replaces a file and says so itself: the dialog asks nothing.
    askTargetToSave(this,
                    {.filter = kTorrentCopyFilter,
                     .suffix = kTorrentSuffix,
                     .proposedName = safeTorrentFileName(m_name->text()),
                     .askBeforeReplacing = false},
                    this, [this](const QString &path) { saveCopy(path); });
}

void TorrentDetailsWindow::saveCopy(const QString &target)
{
    const CopyResult result =
        m_bytes.isNull() ? CopyResult::Failed : saveTorrentCopy(m_bytes, target);
    if (result == CopyResult::Exists)
        ShowMessageWindow(formatText(text(Text::file_exists), {target}), this);
    else if (result == CopyResult::Failed)
        ShowMessageWindow(formatText(text(Text::file_cannot_save), {target}), this);
}

void TorrentDetailsWindow::checkSeedsPeers()
{
    // A scrape needs both a loaded torrent and a selected tracker; without either the click is
    // ignored.
    if (m_infoHashHex.isEmpty() || m_trackers->currentIndex() < 0)
        return;
    // Deleting the running check also cuts its connections, so a late answer from the tracker
    // asked before can't overwrite the new one. The pointer is null when none is running, and
    // deleting null does nothing.
    delete m_seedsPeersCheck;
    m_seedsPeersCheck = new SeedsPeersCheck(m_trackers->currentText(), m_infoHash, m_infoHashHex,
                                            m_context.network, this);
    connect(m_seedsPeersCheck, &SeedsPeersCheck::statusText, this,
            &TorrentDetailsWindow::statusText);
    connect(m_seedsPeersCheck, &SeedsPeersCheck::finished, this,
            &TorrentDetailsWindow::onSeedsPeers);
}

void TorrentDetailsWindow::onSeedsPeers(const SeedsPeersOutcome &outcome)
{
    // This slot runs inside the check's own signal, so the check may only be deleted once control
    // is back in the event loop. The pointer is cleared at once; otherwise the destructor could
    // take the finished check for a running one and wipe its status text.
    m_seedsPeersCheck->deleteLater();
    m_seedsPeersCheck = nullptr;
    // Any other outcome leaves the fields alone, so counts from an earlier scrape stay. One
    // without a message passes silently here.
    if (outcome.kind == SeedsPeersOutcome::Kind::Counts) {
        // From now on a language change no longer puts the placeholder over the counts.
        m_counted = true;
        m_seeds->setText(outcome.seeds);
        m_peers->setText(outcome.peers);
    } else if (!outcome.message.isEmpty()) {
        ShowMessageWindow(outcome.message, this);
    }
}

// The returned window deletes itself on closing, so the pointer is good only until then.
TorrentDetailsWindow *openTorrentDetails(const QString &path, const TorrentWindowContext &context,
                                         Qt::WindowModality modality, QWidget *parent)
{
    auto *window = new TorrentDetailsWindow(context, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Loading comes before show, so an invalid file never flashes a window. One that was never
    // shown gets no close to free it, hence the explicit delete, and the message takes the parent
    // because the window is gone.
    if (window->loadTorrentFile(path) == LoadedTorrent::State::Invalid) {
        delete window;
        ShowMessageWindow(text(Text::torrent_unknown_file), parent);
        return nullptr;
    }
    // Modality has to be set before show, as changing it on a visible window has no effect until
    // it is hidden and shown again.
    window->setWindowModality(modality);
    window->show();
    return window;
}

} // namespace zembrax::torrent
