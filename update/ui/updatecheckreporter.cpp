#include "updatecheckreporter.h"

#include "languagetexts.h"
#include "messagewindow.h"
#include "updatecheck.h"
#include "updaterlock.h"

namespace zembrax {

UpdateCheckReporter::UpdateCheckReporter(UpdateCheck &check, ProgramFolder folder, QWidget *window)
    : QObject(window), m_folder(std::move(folder)), m_window(window)
{
    connect(&check, &UpdateCheck::failed, this, [this] {
        emit statusText(text(Text::info_error_update));
        emit noticeDue();
    });
    connect(&check, &UpdateCheck::nothingNew, this, [this](bool silent) {
        if (silent)
            emit noticeDue();
        else
            ShowMessageWindow(text(Text::str_noupdate), m_window);
    });
    // The updater fetches the list again and offers what it finds; the program goes on.
    connect(&check, &UpdateCheck::updatesFound, this,
            [this] { startUpdaterUnlessRunning(m_folder); });
}

} // namespace zembrax
