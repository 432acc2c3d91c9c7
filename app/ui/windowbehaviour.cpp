#include "windowbehaviour.h"

namespace zembrax {

CloseAction closeAction(bool minimizeOnClose, bool trayAvailable)
{
    return minimizeOnClose && trayAvailable ? CloseAction::HideToTray : CloseAction::EndProgram;
}

} // namespace zembrax
