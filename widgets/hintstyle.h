// The program's hint timing on top of the desktop's style: hints appear 10 ms after the mouse
// stops over a control, not after the desktop's much longer delay, so row and control hints
// follow the mouse at once.
#pragma once

#include <QProxyStyle>

namespace zembrax {

inline constexpr int kHintDelayMs = 10;

class HintStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintStyle)

public:
    HintStyle();

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};

} // namespace zembrax
