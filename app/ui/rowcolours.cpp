/*
 * Picks a row's background by its position and its text colour by comparing the record's count
 * texts.
 */
#include "rowcolours.h"

#include "resultrecord.h"

namespace zembrax {

namespace {

const QString kNoCount = QStringLiteral("-");
const QString kZero = QStringLiteral("0");

} // namespace

QColor RowColours::background(int row) const
{
    return rowBackground(m_stored, row);
}

QColor RowColours::text(const ResultRecord &record) const
{
    // One missing count is enough: seeds "12" with peers "-" give black.
    if (record[ResultRecord::Seeders] == kNoCount || record[ResultRecord::Leechers] == kNoCount)
        return QColor(Qt::black);
    // Keys "0" and "3" give notBad, "0" and "0" give bad.
    if (record[ResultRecord::SeedersKey] == kZero)
        return fromWindowsColour(record[ResultRecord::LeechersKey] == kZero ? m_stored.bad
                                                                            : m_stored.notBad);
    return fromWindowsColour(m_stored.good);
}

} // namespace zembrax
