// Beside the message panel of the status bar while several results' .torrent files download: how
// many rows have ended, and the button that stops the batch. Hidden while no batch runs.
#pragma once

#include <QWidget>

class QProgressBar;
class QToolButton;

namespace zembrax {

class SelectedRowsDownload;

class BatchProgress final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BatchProgress)

public:
    BatchProgress(SelectedRowsDownload &download, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QProgressBar *m_bar;
    QToolButton *m_stop;
};

} // namespace zembrax
