// The program's font: Tahoma 8 pt, which the window's measures (130-pixel tab buttons holding a
// 100-pixel caption, 13-pixel memo lines) were made for. Where the desktop has no Tahoma, the
// condensed DejaVu Sans keeps those measures at the same size; failing both, the desktop's
// sans-serif font.
#pragma once

#include <QFont>

namespace zembrax {

[[nodiscard]] QFont programFont();

} // namespace zembrax
