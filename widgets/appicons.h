// The program's pictures, drawn rather than shipped: the application icon (a magnifying glass on
// a blue tile), the frames of the tray animation while searches run, the close mark of the tab
// buttons, and the logo of the splash and about windows.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace zembrax {

[[nodiscard]] QIcon applicationIcon();
// Frames shown one after another, 200 ms each, while searches run.
[[nodiscard]] QList<QIcon> searchAnimationFrames();
[[nodiscard]] QIcon closeMarkIcon();
[[nodiscard]] QPixmap logoPixmap(int height);

} // namespace zembrax
