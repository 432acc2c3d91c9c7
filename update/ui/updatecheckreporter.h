// Tells the user what came of the main program's update check: a list that could not be fetched
// puts its error into the message panel, a check the user asked for that found nothing says so
// in the message window, and changed files start the updater, which offers them itself, unless
// one runs already. After a failure, and after an automatic check that found nothing, the
// server's notice is due.
#pragma once

#include "programfolder.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zembrax {

class UpdateCheck;

class UpdateCheckReporter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateCheckReporter)

public:
    UpdateCheckReporter(UpdateCheck &check, ProgramFolder folder, QWidget *window);

signals:
    void statusText(const QString &text);
    void noticeDue();

private:
    ProgramFolder m_folder;
    QPointer<QWidget> m_window;
};

} // namespace zembrax
