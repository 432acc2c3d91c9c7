// Colours as config.ini stores them (Windows colour values: red in the low byte, then green, then
// blue), and the background rule every list of results follows: two colours by position. For
// the windows and their logic only: it needs Qt Gui, which the settings themselves do not.
#pragma once

#include "programconfig.h"

#include <QColor>

namespace zembrax {

[[nodiscard]] inline QColor fromWindowsColour(int value)
{
    const auto bits = static_cast<unsigned>(value);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

[[nodiscard]] inline int toWindowsColour(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// Start for rows 0, 2, 4, ...; Przeplatajacy for rows 1, 3, 5, ...
[[nodiscard]] inline QColor rowBackground(const ResultColours &colours, int row)
{
    return fromWindowsColour(row % 2 == 1 ? colours.interleaved : colours.start);
}

} // namespace zembrax
