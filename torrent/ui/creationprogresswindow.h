// "Postęp": the hashing of new torrents, file by file and overall, with the file being written.
// Fed by the creation's hooks; its one button (also Escape and the close box) ends the wizard's
// creation, which the wizard hears as finishRequested().
#pragma once

#include "hashedstorage.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zembrax::torrent {

class CreationProgressWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreationProgressWindow)

public:
    explicit CreationProgressWindow(QWidget *parent = nullptr);

    void torrentStarted(const QString &outputPath, qint64 totalLength, qint64 pieceLength);
    void fileStarted(const QString &path, qint64 size);
    void pieceHashed();
    void statusChanged(HashingStatus status);

    [[nodiscard]] QLabel *hashingLabel() const { return m_hashing; }
    [[nodiscard]] QProgressBar *fileGauge() const { return m_fileGauge; }
    [[nodiscard]] QProgressBar *overallGauge() const { return m_overallGauge; }
    [[nodiscard]] QLabel *outputLine() const { return m_output; }
    [[nodiscard]] QPushButton *button() const { return m_button; }

signals:
    void finishRequested();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_hashing;
    QProgressBar *m_fileGauge;
    QProgressBar *m_overallGauge;
    QLabel *m_output;
    QPushButton *m_button;
    qint64 m_pieceLength = 1;
};

} // namespace zembrax::torrent
