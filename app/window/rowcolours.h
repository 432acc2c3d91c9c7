// The colours of result rows: two backgrounds that alternate by position and the text colours
// that tell how well a result is seeded. Stored in config.ini section Kolory as Windows colour
// values (red in the low byte, then green, then blue).
#pragma once

#include <QColor>

namespace zembrax {

class IniFile;
struct ResultRecord;

[[nodiscard]] QColor fromWindowsColour(int value);
[[nodiscard]] int toWindowsColour(const QColor &colour);

struct RowColours
{
    QColor start{255, 255, 255};       // Start: rows 0, 2, 4, ...
    QColor interleaved{215, 215, 215}; // Przeplatajacy: rows 1, 3, 5, ...
    QColor good{0, 128, 0};            // Good: seeded results
    QColor bad{255, 0, 0};             // Bad: neither seeds nor peers
    QColor notBad{0, 0, 255};          // NotBad: peers but no seeds

    void load(const IniFile &config);

    [[nodiscard]] QColor background(int row) const;
    // Good; without seeds NotBad when the result has peers and Bad when it has none; black
    // whenever the site gave no count ("-"), as such a row says nothing about its speed.
    [[nodiscard]] QColor text(const ResultRecord &record) const;
};

} // namespace zembrax
