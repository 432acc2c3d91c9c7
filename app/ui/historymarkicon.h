// The mark in the name cell of a result whose .torrent address stands in the link history: a
// tick on a small blue disc, drawn for each device pixel ratio the screens use, so that it stays
// sharp on a high-density screen.
#pragma once

#include <QIcon>
#include <QImage>

namespace zembrax {

// The mark's size in device-independent pixels: it leaves the row's text its height.
inline constexpr int kHistoryMarkSize = 12;

[[nodiscard]] QIcon historyMarkIcon();
// The mark drawn at a device pixel ratio (kHistoryMarkSize * ratio pixels square).
[[nodiscard]] QImage drawHistoryMark(int ratio);

} // namespace zembrax
