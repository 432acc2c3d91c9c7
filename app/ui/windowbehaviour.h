// What closing the main window does. Hiding into the tray needs a tray to show the window from
// again: where the desktop has none, the close ends the program as a normal window's would, so
// that the window can never become unreachable.
#pragma once

namespace zembrax {

enum class CloseAction {
    HideToTray, // the close is refused and the window waits in the tray
    EndProgram,
};

[[nodiscard]] CloseAction closeAction(bool minimizeOnClose, bool trayAvailable);

} // namespace zembrax
