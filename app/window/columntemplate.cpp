/*
 * Looks up a column's caption and configuration key in parallel tables indexed by the same column
 * number, and reads the stored widths. The lookups do not check their index: callers pass 0 to
 * kColumnCount - 1, and a reordered table must be matched by the other.
 */
#include "columntemplate.h"

#include "inifile.h"

namespace zembrax {

namespace {

constexpr Text kCaptions[ColumnTemplate::kColumnCount] = {
    Text::table_name, Text::table_size,  Text::table_engine, Text::table_cat,
    Text::table_date, Text::table_seeds, Text::table_peers};

// These names are looked up in the user's configuration, so renaming one would lose the width
// saved under it.
constexpr const char *kKeys[ColumnTemplate::kColumnCount] = {
    "Nazwa", "Rozmiar", "Zrodlo", "Kategoria", "Data", "Seed", "Peer"};

const QString kSection = QStringLiteral("Kolumny");

} // namespace

QString ColumnTemplate::caption(int column)
{
    return text(kCaptions[column]);
}

Qt::Alignment ColumnTemplate::alignment(int column)
{
    switch (column) {
    case ResultRecord::Name: return Qt::AlignLeft | Qt::AlignVCenter;
    case ResultRecord::Size: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignCenter;
    }
}

QString ColumnTemplate::configKey(int column)
{
    return QString::fromLatin1(kKeys[column]);
}

void ColumnTemplate::load(const IniFile &config)
{
    for (int column = 0; column < kColumnCount; ++column)
        m_widths[column] = config.readInt(kSection, configKey(column), m_widths[column]);
}

} // namespace zembrax
