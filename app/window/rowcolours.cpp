/*
 * Converts between QColor and the stored integer form, loads the five colours and picks a row's
 * background and text colour. Loading passes each current colour through the integer form as the
 * fallback, so the two conversions must stay exact inverses for opaque colours.
 */
#include "rowcolours.h"

#include "inifile.h"
#include "resultrecord.h"

namespace zembrax {

namespace {

const QString kSection = QStringLiteral("Kolory");
const QString kNoCount = QStringLiteral("-");
const QString kZero = QStringLiteral("0");

QColor readColour(const IniFile &config, const char *key, const QColor &fallback)
{
    return fromWindowsColour(
        config.readInt(kSection, QString::fromLatin1(key), toWindowsColour(fallback)));
}

} // namespace

QColor fromWindowsColour(int value)
{
    // Unsigned, so that a negative stored value shifts predictably; bits above the lowest 24 are
    // dropped. For example 32768 is 0x008000: red 0, green 128, blue 0.
    const auto bits = static_cast<unsigned>(value);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

int toWindowsColour(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void RowColours::load(const IniFile &config)
{
    interleaved = readColour(config, "Przeplatajacy", interleaved);
    start = readColour(config, "Start", start);
    good = readColour(config, "Good", good);
    bad = readColour(config, "Bad", bad);
    notBad = readColour(config, "NotBad", notBad);
}

QColor RowColours::background(int row) const
{
    return row % 2 == 1 ? interleaved : start;
}

QColor RowColours::text(const ResultRecord &record) const
{
    // Must come first: a row without counts would otherwise be judged by its keys below.
    if (record[ResultRecord::Seeders] == kNoCount || record[ResultRecord::Leechers] == kNoCount)
        return QColor(Qt::black);
    // The keys are compared as text, so only exactly "0" counts as none.
    if (record[ResultRecord::SeedersKey] == kZero)
        return record[ResultRecord::LeechersKey] == kZero ? bad : notBad;
    return good;
}

} // namespace zembrax
