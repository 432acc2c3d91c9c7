/*
 * Chooses a cell alignment by column; a number that is neither Name nor Size is centred through
 * the default case.
 */
#include "columntemplate.h"

namespace zembrax {

Qt::Alignment ColumnTemplate::alignment(int column)
{
    switch (column) {
    case ResultRecord::Name:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ResultRecord::Size:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace zembrax
