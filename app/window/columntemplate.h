// The column layout every result list starts from: captions, widths and alignments of the seven
// visible columns. New tabs copy it; a column resized in any tab writes its width back, so that
// later tabs get it and the configuration stores it (section Kolumny).
#pragma once

#include "languagetexts.h"
#include "resultrecord.h"

#include <Qt>

#include <array>

namespace zembrax {

class IniFile;

class ColumnTemplate final
{
public:
    static constexpr int kColumnCount = ResultRecord::kVisibleFieldCount;

    [[nodiscard]] static QString caption(int column);
    // Name left, size right, the other five centred.
    [[nodiscard]] static Qt::Alignment alignment(int column);
    // The column's key in section Kolumny.
    [[nodiscard]] static QString configKey(int column);

    [[nodiscard]] int width(int column) const { return m_widths[column]; }
    void setWidth(int column, int width) { m_widths[column] = width; }

    void load(const IniFile &config);

private:
    std::array<int, kColumnCount> m_widths{80, 80, 110, 80, 80, 80, 80};
};

} // namespace zembrax
