// "Kreator tworzenia pliku .torrent": the wizard that makes new .torrent files of a file, a folder,
// or each entry of a folder. Its four pages collect the source, the tracker (typed, remembered or
// chosen from the tracker directory), the alternative trackers, a comment and the piece size;
// the creation then runs on a worker while the progress window shows it. One creation runs at a
// time: while it hashes, the wizard cannot start another, and closing the wizard aborts it.
#pragma once

#include "creationrun.h"
#include "torrentwindowcontext.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace zembrax::torrent {

class AlternativeTrackersWindow;
class CreationProgressWindow;
class WizardPages;

class CreationWizard final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreationWizard)

public:
    enum class Page { Welcome, Files, Options, End };

    // The alternative trackers' window outlives the wizard: its list is the program's.
    CreationWizard(const TorrentWindowContext &context, AlternativeTrackersWindow &alternatives,
                   QWidget *parent = nullptr);
    ~CreationWizard() override;

    [[nodiscard]] Page page() const;
    [[nodiscard]] bool isCreating() const;
    [[nodiscard]] const WizardPages &pages() const { return *m_pages; }
    [[nodiscard]] QPushButton *backButton() const { return m_back; }
    [[nodiscard]] QPushButton *nextButton() const { return m_next; }
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] CreationProgressWindow *progressWindow() const { return m_progress; }

signals:
    // A creation is about to start its worker: connections made now hear all of its hooks.
    void creationStarting(zembrax::torrent::CreationRun *run);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void goNext();
    void goBack();
    void showPage(Page page);
    void updateButtons();
    void loadTrackerLists();
    void createTorrents();
    void startRun(CreationRun::Mode mode, const QString &source, const QString &output);
    void runEnded(const QList<CreationResult> &results);
    void finishCreation();
    void chooseFromDirectory();
    void showAlternatives();

    TorrentWindowContext m_context;
    AlternativeTrackersWindow &m_alternatives;
    WizardPages *m_pages;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_cancel;
    CreationProgressWindow *m_progress;
    std::unique_ptr<CreationRun> m_run;
    bool m_listsLoaded = false;
};

} // namespace zembrax::torrent
