// The updater's main window ("Aktualizator"): what the updater is doing, the file being
// downloaded with its date, changes, size and progress, and "Zakończ", which ends the updater
// in any state. It runs the updater's course over its session: the list, the selection window,
// the downloads, and at the end "apply".
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zembrax {

class SelectionWindow;
class UpdaterSession;
struct UpdateSection;

class UpdaterWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdaterWindow)

public:
    // quiet: no word when there is nothing to do.
    UpdaterWindow(UpdaterSession &session, bool quiet, QWidget *parent = nullptr);

    // Shows the window and begins.
    void start();

signals:
    // The updater is done; the program ends.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void end();
    // The two "nothing to do" messages, which quiet mode leaves out; the updater ends after.
    void endSayingUnlessQuiet(const QString &message);
    void onOffer(const QList<UpdateSection> &files);
    void onSelectionClosed(int result);
    void showFile(const UpdateSection &file);
    void showProgress(qint64 received, qint64 total);
    void onFinished(const QString &successText);

    UpdaterSession &m_session;
    bool m_quiet;
    bool m_ended = false;
    QLabel *m_status;
    QLineEdit *m_file;
    QLineEdit *m_date;
    QPlainTextEdit *m_changes;
    QLineEdit *m_size;
    QProgressBar *m_progress;
    QPushButton *m_end;
    SelectionWindow *m_selection;
};

} // namespace zembrax
