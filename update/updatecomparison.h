// Which files of the update list differ from the program folder's: a listed file that is missing
// counts as changed, and so does one whose MD5 digest is not the list's. The main program leaves
// out the versions the user declined; the updater offers every changed file. An installed
// program compares only plug-ins and language files.
//
// Digesting the program folder's files takes a moment with large files, so the windows run the
// comparison on a worker thread through BackgroundComparison and continue on its signal.
#pragma once

#include "declinelist.h"
#include "programfolder.h"
#include "updatelist.h"

#include <QObject>
#include <QThread>

#include <memory>
#include <optional>

namespace zembrax {

[[nodiscard]] QList<UpdateSection> changedFiles(const UpdateList &list, const ProgramFolder &folder,
                                                const std::optional<DeclineList> &declined);

class BackgroundComparison final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackgroundComparison)

public:
    explicit BackgroundComparison(QObject *parent = nullptr) : QObject(parent) {}
    // Waits for a comparison still running; its result is dropped.
    ~BackgroundComparison() override;

    // One comparison at a time: a start while one runs is ignored.
    void start(const UpdateList &list, const ProgramFolder &folder,
               const std::optional<DeclineList> &declined);

signals:
    void finished(const QList<zembrax::UpdateSection> &changed);

private:
    std::unique_ptr<QThread> m_thread;
};

} // namespace zembrax
