// The columns every result list shows: captions and alignments of the seven visible fields.
// Their widths live in the configuration.
#pragma once

#include "programconfig.h"
#include "resultrecord.h"

#include <Qt>

namespace zembrax {

class ColumnTemplate final
{
public:
    static constexpr int kColumnCount = ResultRecord::kVisibleFieldCount;
    static_assert(kColumnCount == kResultColumnCount);

    [[nodiscard]] static QString caption(int column);
    // Name left, size right, the other five centred.
    [[nodiscard]] static Qt::Alignment alignment(int column);
};

} // namespace zembrax
