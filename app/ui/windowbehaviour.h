// What closing and minimising the main window do. Hiding into the tray needs a tray to show the
// window from again: where the desktop has none, both behave as a normal window's, so that the
// window can never become unreachable.
#pragma once

namespace zembrax {

enum class CloseAction {
    HideToTray, // the close is refused and the window waits in the tray
    EndProgram,
};

[[nodiscard]] CloseAction closeAction(bool minimizeOnClose, bool trayAvailable);

// Whether minimising hides the window into the tray (and saves the state, as hiding does).
[[nodiscard]] bool minimizeHidesToTray(bool trayAvailable);

} // namespace zembrax
