#include "columntemplate.h"

#include "languagetexts.h"

namespace zembrax {

namespace {

constexpr Text kCaptions[ColumnTemplate::kColumnCount] = {
    Text::table_name, Text::table_size,  Text::table_engine, Text::table_cat,
    Text::table_date, Text::table_seeds, Text::table_peers};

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

} // namespace zembrax
