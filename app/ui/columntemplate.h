// The columns every result list shows: alignments of the seven visible fields. Their captions
// are the result model's headers; their widths live in the configuration.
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

    // Name left, size right, the other five centred.
    [[nodiscard]] static Qt::Alignment alignment(int column);
};

} // namespace zembrax
