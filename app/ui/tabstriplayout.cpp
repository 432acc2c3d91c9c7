/*
 * Places the buttons row by row; the height covers the last row begun.
 */
#include "tabstriplayout.h"

namespace zembrax {

namespace {

constexpr int kLeft = 5;
constexpr int kTop = 6;
constexpr int kColumnStep = 132;
constexpr int kRowStep = 22;

} // namespace

TabStripLayout layOutTabStrip(int tabCount, int stripWidth)
{
    TabStripLayout layout;
    int x = kLeft;
    int y = kTop;
    for (int i = 0; i < tabCount; ++i) {
        // At width 400 the third button would need 269 + 132 = 401, so it goes to (5, 28) and the
        // height becomes 50.
        if (x + kColumnStep > stripWidth) {
            y += kRowStep;
            x = kLeft;
        }
        layout.buttons.append(QPoint(x, y));
        x += kColumnStep;
    }
    layout.height = y + kRowStep;
    return layout;
}

} // namespace zembrax
