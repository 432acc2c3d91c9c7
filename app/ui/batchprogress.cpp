#include "batchprogress.h"

#include "languagetexts.h"
#include "selectedrowsdownload.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QToolButton>

namespace zembrax {

namespace {

constexpr int kBarWidth = 100;

} // namespace

BatchProgress::BatchProgress(SelectedRowsDownload &download, QWidget *parent)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_stop(new QToolButton(this))
{
    setObjectName(QStringLiteral("batchProgress"));
    m_bar->setObjectName(QStringLiteral("batchProgressBar"));
    m_stop->setObjectName(QStringLiteral("batchStopButton"));
    m_bar->setFixedWidth(kBarWidth);
    m_bar->setTextVisible(false);
    m_stop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_stop->setAutoRaise(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_stop);

    connect(m_stop, &QToolButton::clicked, &download, &SelectedRowsDownload::stop);
    connect(&download, &SelectedRowsDownload::runningChanged, this, &QWidget::setVisible);
    connect(&download, &SelectedRowsDownload::progress, this, [this](int ended, int total) {
        m_bar->setRange(0, total);
        m_bar->setValue(ended);
    });
    hide();
    retranslate();
}

void BatchProgress::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void BatchProgress::retranslate()
{
    m_stop->setText(text(Text::batch_stop));
}

} // namespace zembrax
