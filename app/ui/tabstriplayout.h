// Where the buttons of the tab strip go: 130 x 20 buttons, 132 pixels apart, wrapping into rows
// 22 pixels apart when the next one would not fit the strip's width.
#pragma once

#include <QList>
#include <QPoint>

namespace zembrax {

inline constexpr int kTabButtonWidth = 130;
inline constexpr int kTabButtonHeight = 20;
inline constexpr int kTabCloseMarkSize = 17;

struct TabStripLayout
{
    QList<QPoint> buttons; // top-left corner of each tab's button, in page order
    int height = 0;        // the strip's height
};

[[nodiscard]] TabStripLayout layOutTabStrip(int tabCount, int stripWidth);

} // namespace zembrax
