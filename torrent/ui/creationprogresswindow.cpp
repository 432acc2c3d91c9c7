#include "creationprogresswindow.h"

#include "languagetexts.h"
#include "programfont.h"
#include "torrenttexts.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zembrax::torrent {

namespace {

constexpr QSize kWindowSize(420, 190);

// Gauges count pieces as size div piece length, plus one, so that no gauge has zero length, not
// even for an empty file or one shorter than a piece.
int gaugeLength(qint64 bytes, qint64 pieceLength)
{
    // 1,000,000 bytes in pieces of 262,144 give 3 + 1 = 4, and an empty file gives 1. The cap
    // applies before the cast, so a huge quotient cannot overflow int.
    return static_cast<int>(std::min<qint64>(bytes / pieceLength + 1, INT_MAX));
}

void advance(QProgressBar *gauge)
{
    gauge->setValue(std::min(gauge->value() + 1, gauge->maximum()));
}

} // namespace

CreationProgressWindow::CreationProgressWindow(QWidget *parent)
    : QDialog(parent), m_hashing(new QLabel(kProgressHashing, this)),
      m_fileGauge(new QProgressBar(this)), m_overallGauge(new QProgressBar(this)),
      m_output(new QLabel(this)), m_button(new QPushButton(this))
{
    setObjectName(QStringLiteral("creationProgress"));
    setWindowTitle(kProgressCaption);
    setFont(programFont());
    setFixedSize(kWindowSize);
    m_hashing->setObjectName(QStringLiteral("hashing"));
    m_fileGauge->setObjectName(QStringLiteral("fileGauge"));
    m_overallGauge->setObjectName(QStringLiteral("overallGauge"));
    m_output->setObjectName(QStringLiteral("output"));
    // A long path is cut on screen rather than widening the fixed window.
    m_output->setMinimumWidth(1);
    // Keeps a path that contains markup characters from being rendered as rich text.
    m_output->setTextFormat(Qt::PlainText);
    for (QProgressBar *gauge : {m_fileGauge, m_overallGauge}) {
        gauge->setTextVisible(false);
        // A range of 0 to 0 would make Qt show a busy indicator, so an idle gauge gets a length of
        // 1.
        gauge->setRange(0, 1);
        gauge->setValue(0);
    }
    m_button->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hashing);
    layout->addWidget(m_fileGauge);
    layout->addWidget(new QLabel(kProgressOverall, this));
    layout->addWidget(m_overallGauge);
    layout->addWidget(m_output);
    layout->addStretch(1);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);

    connect(m_button, &QPushButton::clicked, this, &CreationProgressWindow::finishRequested);
    retranslate();
}

void CreationProgressWindow::torrentStarted(const QString &outputPath, qint64 totalLength,
                                            qint64 pieceLength)
{
    // gaugeLength() divides by this, so it must never be zero.
    m_pieceLength = std::max<qint64>(pieceLength, 1);
    m_output->setText(text(Text::new_progress) + u' ' + outputPath);
    m_overallGauge->setRange(0, gaugeLength(totalLength, m_pieceLength));
    m_overallGauge->setValue(0);
}

void CreationProgressWindow::fileStarted(const QString &path, qint64 size)
{
    m_hashing->setText(text(Text::new_hashing) + u' ' + QFileInfo(path).fileName());
    m_fileGauge->setRange(0, gaugeLength(size, m_pieceLength));
    m_fileGauge->setValue(0);
}

void CreationProgressWindow::pieceHashed()
{
    advance(m_fileGauge);
    advance(m_overallGauge);
}

void CreationProgressWindow::statusChanged(HashingStatus status)
{
    if (status != HashingStatus::Done)
        return;
    m_button->setFocus();
    m_fileGauge->setValue(m_fileGauge->maximum());
    m_overallGauge->setValue(m_overallGauge->maximum());
}

// Does not call QDialog::reject(), so Escape and the close box only raise the request and the
// window stays up.
void CreationProgressWindow::reject()
{
    emit finishRequested();
}

void CreationProgressWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CreationProgressWindow::retranslate()
{
    m_button->setText(text(Text::btn_close));
}

} // namespace zembrax::torrent
