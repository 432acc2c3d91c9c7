#include "creationwizard.h"

#include "alternativetrackerswindow.h"
#include "browseforfolder.h"
#include "creationprogresswindow.h"
#include "creationrun.h"
#include "creationwizardpages.h"
#include "filedialogs.h"
#include "languagetexts.h"
#include "localpath.h"
#include "messagewindow.h"
#include "programfolder.h"
#include "programfont.h"
#include "rememberedtrackers.h"
#include "sharedtexts.h"
#include "torrenttexts.h"
#include "trackerdirectorywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zembrax::torrent {

namespace {

constexpr QSize kWizardSize(540, 400);

// A source that could not be read is named; any other failure is the output's.
QString failureText(const CreationResult &result)
{
    switch (result.failure.code) {
    case CreationError::CannotOpen:
    case CreationError::CannotRead:
    case CreationError::NotRegularFile:
    case CreationError::Changed:
    case CreationError::CannotList:
        return formatText(text(Text::new_read_error), {fromLocalPath(result.failure.path)});
    case CreationError::CannotWrite:
    case CreationError::InvalidPieceLength:
        break;
    }
    return formatText(text(Text::file_cannot_save), {fromLocalPath(result.outputPath)});
}

// What the user hears of a run that did not write everything: the first problem, once. After an
// abort every later torrent of the run ends aborted too, and after a failure the run stops.
QString problemOf(const QList<CreationResult> &results)
{
    for (const CreationResult &result : results) {
        switch (result.status) {
        case CreationStatus::Written:
            continue;
        case CreationStatus::Aborted:
            return text(Text::new_abort);
        case CreationStatus::Failed:
            return failureText(result);
        }
    }
    return {};
}

} // namespace

CreationWizard::CreationWizard(const TorrentWindowContext &context,
                               AlternativeTrackersWindow &alternatives, QWidget *parent)
    : QDialog(parent), m_context(context), m_alternatives(alternatives),
      m_pages(new WizardPages(this)), m_back(new QPushButton(this)), m_next(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_progress(new CreationProgressWindow(this))
{
    setObjectName(QStringLiteral("creationWizard"));
    setFont(programFont());
    setFixedSize(kWizardSize);
    m_back->setObjectName(QStringLiteral("back"));
    m_next->setObjectName(QStringLiteral("next"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_next->setDefault(true);
    // A focused auto-default button would take over Enter; with this off on these two, Enter stays
    // with "Next".
    for (QPushButton *button : {m_back, m_cancel})
        button->setAutoDefault(false);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 8, 10, 10);
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(10);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    connect(m_next, &QPushButton::clicked, this, &CreationWizard::goNext);
    connect(m_back, &QPushButton::clicked, this, &CreationWizard::goBack);
    connect(m_cancel, &QPushButton::clicked, this, &CreationWizard::reject);
    // The progress window sends this for its button, Escape and its close box alike, whether the
    // run is still hashing or has ended.
    connect(m_progress, &CreationProgressWindow::finishRequested, this,
            &CreationWizard::finishCreation);
    // The folder and file buttons fill the same path field; what the path really is gets decided
    // later, in createTorrents().
    connect(m_pages->folderButton(), &QPushButton::clicked, this, [this] {
        BrowseForFolder(kChooseFolderTitle, kBrowseFileSystemOnly, this, this,
                        [this](const QString &folder) { m_pages->path()->setText(folder); });
    });
    connect(m_pages->fileButton(), &QPushButton::clicked, this, [this] {
        askFileToOpen(this, kWizardAnyFileFilter, this,
                      [this](const QString &file) { m_pages->path()->setText(file); });
    });
    connect(m_pages->getListButton(), &QPushButton::clicked, this,
            &CreationWizard::chooseFromDirectory);
    connect(m_pages->showListButton(), &QPushButton::clicked, this,
            &CreationWizard::showAlternatives);
    retranslate();
    showPage(Page::Welcome);
}

CreationWizard::~CreationWizard() = default;

// The page stack's index is the only record of the current page, so the values of Page must follow
// the order of the pages in WizardPages.
CreationWizard::Page CreationWizard::page() const
{
    return static_cast<Page>(m_pages->currentIndex());
}

bool CreationWizard::isCreating() const
{
    return m_run && m_run->isRunning();
}

void CreationWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loaded once per wizard: a show event also comes when a minimised window is restored, and
    // reloading then would overwrite what the user has changed since.
    if (!m_listsLoaded) {
        m_listsLoaded = true;
        loadTrackerLists();
    }
}

void CreationWizard::loadTrackerLists()
{
    const std::optional<RememberedTrackers> remembered =
        loadRememberedTrackers(ProgramFolder(m_context.programFolder));
    if (!remembered)
        return;
    QComboBox *tracker = m_pages->tracker();
    // Clearing and refilling an editable combo box replaces its text, so what was typed is put
    // aside and restored after the items are in.
    const QString typed = tracker->currentText();
    tracker->clear();
    tracker->addItems(remembered->trackers);
    tracker->setEditText(typed);
    // A missing list of alternatives leaves the other window's list alone, whereas a present but
    // empty one clears it.
    if (remembered->alternatives)
        m_alternatives.setTrackers(*remembered->alternatives);
}

void CreationWizard::goNext()
{
    switch (page()) {
    case Page::Welcome:
        showPage(Page::Files);
        break;
    case Page::Files:
        if (m_pages->path()->text().isEmpty()) {
            ShowMessageWindow(text(Text::new_select_file), this);
            return;
        }
        showPage(Page::Options);
        break;
    // The page does not change here: Options stays up during the creation, and only
    // finishCreation() moves on to End.
    case Page::Options:
        createTorrents();
        break;
    case Page::End:
        accept();
        break;
    }
}

void CreationWizard::goBack()
{
    if (page() == Page::Options)
        showPage(Page::Files);
    else if (page() == Page::Files)
        showPage(Page::Welcome);
}

void CreationWizard::showPage(Page page)
{
    m_pages->setCurrentIndex(static_cast<int>(page));
    updateButtons();
}

void CreationWizard::updateButtons()
{
    const Page current = page();
    // While a creation hashes, neither button may start another: "Wstecz" would lead back to
    // "Utwórz" over the same progress window.
    const bool creating = isCreating() && current != Page::End;
    // A worker may still be stopping when End appears. `creating` ignores it there, because "Next"
    // is then the button that closes the wizard and must work at once.
    m_back->setEnabled(!creating && (current == Page::Files || current == Page::Options));
    m_next->setEnabled(!creating);
    m_cancel->setEnabled(current != Page::End);
    switch (current) {
    case Page::Welcome:
    case Page::Files:
        m_next->setText(text(Text::btn_next));
        break;
    case Page::Options:
        m_next->setText(text(Text::btn_create));
        break;
    case Page::End:
        m_next->setText(text(Text::btn_close));
        break;
    }
}

void CreationWizard::createTorrents()
{
    if (m_pages->tracker()->currentText().isEmpty()) {
        ShowMessageWindow(text(Text::new_please_select), this);
        return;
    }
    QLineEdit *pathField = m_pages->path();
    const QString path =
        fromLocalPath(TorrentCreation::trimTrailingSeparator(toLocalPath(pathField->text())));
    if (path != pathField->text())
        pathField->setText(path);
    const PathKind kind = TorrentCreation::kindOf(toLocalPath(path));
    const auto saveAs = [this, path](CreationRun::Mode mode) {
        QFileDialog *dialog = askFileToSave(
            this, kWizardTorrentFilter, path + QStringLiteral(".torrent"), this,
            [this, mode, path](const QString &output) { startRun(mode, path, output); });
        dialog->setDefaultSuffix(QStringLiteral("torrent"));
    };
    if (kind == PathKind::File) {
        saveAs(CreationRun::Mode::SingleFile);
    } else if (kind == PathKind::Folder && m_pages->oneTorrent()->isChecked()) {
        saveAs(CreationRun::Mode::Folder);
    } else if (kind == PathKind::Folder) {
        BrowseForFolder(kChooseFolderTitle, kBrowseFileSystemOnly, this, this,
                        [this, path](const QString &folder) {
                            startRun(CreationRun::Mode::PerEntry, path, folder);
                        });
    } else {
        ShowMessageWindow(text(Text::new_please_name), this);
    }
}

void CreationWizard::startRun(CreationRun::Mode mode, const QString &source, const QString &output)
{
    // A dialog of the wizard may have been confirmed after the page moved on.
    if (isCreating() || page() != Page::Options)
        return;
    CreationSettings settings;
    settings.tracker = m_pages->tracker()->currentText().toStdString();
    std::vector<std::string> lines;
    for (const QString &line : m_pages->commentLines())
        lines.push_back(line.toStdString());
    settings.comment = TorrentCreation::commentFromLines(lines);
    settings.includeAlternatives = m_pages->includeAlternatives()->isChecked();
    for (const QString &alternative : m_alternatives.trackers())
        settings.alternatives.push_back(alternative.toStdString());
    settings.pieceSizeIndex = m_pages->pieceSizeIndex();

    m_run = std::make_unique<CreationRun>(std::move(settings));
    CreationRun *run = m_run.get();
    connect(run, &CreationRun::torrentStarted, m_progress, &CreationProgressWindow::torrentStarted);
    connect(run, &CreationRun::fileStarted, m_progress, &CreationProgressWindow::fileStarted);
    connect(run, &CreationRun::pieceHashed, m_progress, &CreationProgressWindow::pieceHashed);
    connect(run, &CreationRun::statusChanged, m_progress, &CreationProgressWindow::statusChanged);
    connect(run, &CreationRun::finished, this, &CreationWizard::runEnded);
    m_progress->show();
    m_progress->raise();
    emit creationStarting(run);
    run->start(mode, source, output);
    updateButtons();
}

void CreationWizard::runEnded(const QList<CreationResult> &results)
{
    // With Options still showing, this enables "Back" and "Create" again, so another torrent can
    // be made without reopening the wizard.
    updateButtons();
    if (const QString problem = problemOf(results); !problem.isEmpty())
        ShowMessageWindow(problem, this);
}

void CreationWizard::finishCreation()
{
    // The items and the text in use are read before clear() wipes both. The list that
    // withTracker() returns then fills the box as well as the saved file, which keeps the two
    // alike.
    QComboBox *tracker = m_pages->tracker();
    const QString used = tracker->currentText();
    QStringList trackers;
    for (int i = 0; i < tracker->count(); ++i)
        trackers.append(tracker->itemText(i));
    trackers = withTracker(trackers, used);
    tracker->clear();
    tracker->addItems(trackers);
    tracker->setEditText(used);
    const ProgramFolder folder(m_context.programFolder);
    // A failed save is reported but does not hold up the steps below: the wizard still reaches End
    // and the run is still told to stop.
    if (!saveRememberedTrackers(folder, trackers, m_alternatives.trackers()))
        ShowMessageWindow(formatText(text(Text::file_cannot_save), {folder.trackerListFile()}),
                          this);

    m_progress->hide();
    // The abort only asks the worker to stop and does not wait. runEnded() may therefore come
    // after End is showing, and reports the abort there if a torrent was cut short. For a run that
    // has already ended there is nothing left to stop.
    showPage(Page::End);
    if (m_run)
        m_run->abort();
}

void CreationWizard::chooseFromDirectory()
{
    auto *directory = new TrackerDirectoryWindow(m_context, this);
    directory->setAttribute(Qt::WA_DeleteOnClose);
    connect(directory, &QDialog::accepted, this,
            [this, directory] { m_pages->tracker()->setEditText(directory->chosenAddress()); });
    directory->open();
}

void CreationWizard::showAlternatives()
{
    // Opening the list also ticks the box, so that addresses entered there are not left out
    // unnoticed; the user can still untick it afterwards.
    m_pages->includeAlternatives()->setChecked(true);
    // Modal to the whole program, the wizard included, though it belongs to the main window.
    m_alternatives.setWindowModality(Qt::ApplicationModal);
    // The modality has to be set before this call, because Qt applies a change to a visible window
    // only when it is next shown.
    m_alternatives.show();
    m_alternatives.raise();
    m_alternatives.activateWindow();
}

void CreationWizard::done(int result)
{
    // However the wizard closes, a creation still hashing ends here and writes nothing.
    m_run.reset();
    m_progress->hide();
    QDialog::done(result);
}

void CreationWizard::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CreationWizard::retranslate()
{
    setWindowTitle(text(Text::new_caption));
    m_back->setText(text(Text::btn_prev));
    m_cancel->setText(text(Text::btn_cancel));
    m_pages->retranslate();
    // The label of "Next" depends on the page, so it is set there and not among the fixed labels
    // above.
    updateButtons();
}

} // namespace zembrax::torrent
