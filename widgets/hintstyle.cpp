/*
 * Answers the query for the tool tip wake-up delay itself and passes other hints on to the
 * underlying style.
 */
#include "hintstyle.h"

namespace zembrax {

HintStyle::HintStyle() = default;

int HintStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace zembrax
