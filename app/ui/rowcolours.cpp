#include "rowcolours.h"

#include "resultrecord.h"

namespace zembrax {

namespace {

const QString kNoCount = QStringLiteral("-");
const QString kZero = QStringLiteral("0");

} // namespace

QColor fromWindowsColour(int value)
{
    const auto bits = static_cast<unsigned>(value);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

int toWindowsColour(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor RowColours::background(int row) const
{
    return fromWindowsColour(row % 2 == 1 ? m_stored.interleaved : m_stored.start);
}

QColor RowColours::text(const ResultRecord &record) const
{
    if (record[ResultRecord::Seeders] == kNoCount || record[ResultRecord::Leechers] == kNoCount)
        return QColor(Qt::black);
    if (record[ResultRecord::SeedersKey] == kZero)
        return fromWindowsColour(record[ResultRecord::LeechersKey] == kZero ? m_stored.bad
                                                                            : m_stored.notBad);
    return fromWindowsColour(m_stored.good);
}

} // namespace zembrax
