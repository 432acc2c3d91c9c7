#include "updaterwindow.h"

#include "housekeeping.h"
#include "messagewindow.h"
#include "programfont.h"
#include "selectionwindow.h"
#include "updateentry.h"
#include "updatersession.h"
#include "updatertexts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax {

namespace {

using namespace updater;

constexpr int kWindowWidth = 400;

QLineEdit *readOnlyField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

} // namespace

// The session is held by reference and must outlive the window.
UpdaterWindow::UpdaterWindow(UpdaterSession &session, bool quiet, QWidget *parent)
    : QWidget(parent), m_session(session), m_quiet(quiet),
      m_status(new QLabel(kFetchingList, this)),
      m_file(readOnlyField(this, QStringLiteral("currentFile"))),
      m_date(readOnlyField(this, QStringLiteral("fileDate"))), m_changes(new QPlainTextEdit(this)),
      m_size(readOnlyField(this, QStringLiteral("fileSize"))), m_progress(new QProgressBar(this)),
      m_end(new QPushButton(kEnd, this)), m_selection(new SelectionWindow(this))
{
    setObjectName(QStringLiteral("updaterWindow"));
    setWindowTitle(kProgressCaption);
    setFont(programFont());
    setFixedWidth(kWindowWidth);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_changes->setObjectName(QStringLiteral("fileChanges"));
    m_changes->setReadOnly(true);
    m_changes->setFixedHeight(m_changes->fontMetrics().lineSpacing() * 4);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);
    m_progress->setValue(0);
    m_end->setObjectName(QStringLiteral("end"));
    m_selection->setWindowModality(Qt::WindowModal);

    auto *fields = new QFormLayout;
    fields->addRow(kCurrentFile, m_file);
    fields->addRow(kFileDate, m_date);
    fields->addRow(kFileChanges, m_changes);
    fields->addRow(kFileSize, m_size);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addLayout(fields);
    layout->addWidget(m_progress);
    layout->addWidget(m_end, 0, Qt::AlignRight);

    connect(m_end, &QPushButton::clicked, this, &UpdaterWindow::end);
    // The dialog reports acceptance and rejection through this one signal, so Esc and the close
    // box arrive here as well.
    connect(m_selection, &QDialog::finished, this, &UpdaterWindow::onSelectionClosed);
    connect(&m_session, &UpdaterSession::listFailed, this,
            [this] { m_status->setText(kListFailed); });
    connect(&m_session, &UpdaterSession::nothingToUpdate, this,
            [this] { endSayingUnlessQuiet(kNothingNew); });
    connect(&m_session, &UpdaterSession::offer, this, &UpdaterWindow::onOffer);
    connect(&m_session, &UpdaterSession::fileStarted, this, &UpdaterWindow::showFile);
    connect(&m_session, &UpdaterSession::progress, this, &UpdaterWindow::showProgress);
    connect(&m_session, &UpdaterSession::downloadFailed, this,
            [this] { m_status->setText(kFileFailed); });
    connect(&m_session, &UpdaterSession::finished, this, &UpdaterWindow::onFinished);
}

void UpdaterWindow::start()
{
    show();
    if (!m_session.start()) {
        showSystemMessage(
            QMessageBox::Critical, kProgressCaption,
            kFolderNotMade.arg(QDir::toNativeSeparators(m_session.folder().updateFolder())), this);
    }
}

void UpdaterWindow::closeEvent(QCloseEvent *event)
{
    // Closing from outside, as on a termination request, has the same effect as the button.
    end();
    event->accept();
}

void UpdaterWindow::end()
{
    if (m_ended)
        return;
    // Set before the session is cancelled, so a call that comes back here meanwhile, or a window
    // closed after the button was pressed, returns at once and ended is not emitted twice.
    m_ended = true;
    m_session.cancel();
    emit ended();
}

void UpdaterWindow::endSayingUnlessQuiet(const QString &message)
{
    if (m_quiet) {
        end();
        return;
    }
    QMessageBox *box = showSystemMessage(QMessageBox::Information, kProgressCaption, message, this);
    connect(box, &QDialog::finished, this, &UpdaterWindow::end);
}

void UpdaterWindow::onOffer(const QList<UpdateSection> &files)
{
    // The files go in before the dialog opens, because showing it already reads them. open()
    // returns immediately and the answer comes to onSelectionClosed.
    m_selection->setFiles(files);
    m_selection->open();
}

void UpdaterWindow::onSelectionClosed(int result)
{
    // Rejection ends the updater without calling choose(), so the session gets no flags at all,
    // which differs from accepting with every entry turned off.
    if (result != QDialog::Accepted) {
        end();
        return;
    }
    // Set before choose(), so that a download failing straight away can still replace it with its
    // own message.
    m_status->setText(kDownloading);
    if (!m_session.choose(m_selection->chosen()))
        endSayingUnlessQuiet(kNothingChosen);
}

void UpdaterWindow::showFile(const UpdateSection &file)
{
    // The name as downloaded, so a new updater appears here with its trailing "_".
    m_file->setText(downloadName(file.url));
    m_date->setText(file.date);
    m_changes->setPlainText(file.changes);
    m_progress->setValue(0);
}

// The larger number becomes the maximum, so a total smaller than what has arrived still gives a
// full bar: 500 of 2000 fills a quarter, 500 of 0 fills it all. The maximum is set before the
// value because the bar ignores a value outside its range.
void UpdaterWindow::showProgress(qint64 received, qint64 total)
{
    // Downloads stop at FileDownload::kMaxBytes, well within the bar's range.
    m_progress->setMaximum(static_cast<int>(std::max(total, received)));
    m_progress->setValue(static_cast<int>(received));
    m_size->setText(FormatSize(received) + QStringLiteral(" / ") + FormatSize(total));
}

void UpdaterWindow::onFinished(const QString &successText)
{
    QMessageBox *box =
        showSystemMessage(QMessageBox::Information, kProgressCaption, successText, this);
    connect(box, &QDialog::finished, this, [this] {
        startApply(m_session.folder());
        end();
    });
}

} // namespace zembrax
