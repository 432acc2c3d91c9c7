/*
 * Feeds a table view with fixed sample rows, coloured from a ResultColours object held by
 * reference, which must outlive the model. Nothing is cached here, so a changed colour needs only
 * a repaint of the view, while translated titles and categories need refill.
 */
#include "colourpreviewmodel.h"

#include "languagetexts.h"
#include "windowscolour.h"

#include <QBrush>

namespace zembrax {

namespace {

// name is decoded as UTF-8 and the other fields as Latin-1, so text outside Latin-1 can stand only
// in name.
struct SampleRow
{
    const char *name;
    const char *size;
    const char *source;
    const char *seeds;
    const char *peers;
};

constexpr SampleRow kSamples[] = {
    {"Edytor tekstu 2.4", "245 kb", "engine03.zembrax.test", "300", "400"},
    {"Pakiet biurowy 1.0", "3450 kb", "engine09.zembrax.test", "0", "340"},
    {"Kolekcja czcionek", "1,4 gb", "engine12.zembrax.test", "0", "0"},
    {"Odtwarzacz muzyki 3", "600 mb", "engine20.zembrax.test", "245", "20"},
};
constexpr int kSampleCount = static_cast<int>(std::size(kSamples));
const QString kSampleDate = QStringLiteral("17.06.2006");
// Each position must agree with the cases of sampleText: 3 is the category, 5 the seeds. An eighth
// title would add a column that falls into the default case and repeats the peers.
constexpr std::array<Text, 7> kColumnTitles{Text::table_name, Text::table_size, Text::table_engine,
                                            Text::table_cat,  Text::table_date, Text::table_seeds,
                                            Text::table_peers};

QString sampleText(const SampleRow &row, int column)
{
    switch (column) {
    case 0:
        return QString::fromUtf8(row.name);
    case 1:
        return QString::fromLatin1(row.size);
    case 2:
        return QString::fromLatin1(row.source);
    case 3:
        return text(Text::cat_programy);
    case 4:
        return kSampleDate;
    case 5:
        return QString::fromLatin1(row.seeds);
    default:
        return QString::fromLatin1(row.peers);
    }
}

} // namespace

ColourPreviewModel::ColourPreviewModel(const ResultColours &colours, QObject *parent)
    : QAbstractTableModel(parent), m_colours(colours)
{
}

int ColourPreviewModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : kSampleCount;
}

int ColourPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kColumnTitles.size());
}

QVariant ColourPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The row is used directly as an array index, so it has to lie from 0 to 3, as it does in
    // indexes made by this model.
    const SampleRow &row = kSamples[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return sampleText(row, index.column());
    case Qt::BackgroundRole:
        return QBrush(rowBackground(m_colours, index.row()));
    // Seeds are compared as text: rows 1 and 2 hold "0" and get the bad colour, rows 0 and 3 get
    // the good one.
    case Qt::ForegroundRole:
        // The preview knows two font colours: seeded, and not seeded.
        return QBrush(fromWindowsColour(
            QLatin1String(row.seeds) == QLatin1String("0") ? m_colours.bad : m_colours.good));
    default:
        return {};
    }
}

QVariant ColourPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(kColumnTitles.size()))
        return text(kColumnTitles[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ColourPreviewModel::refill()
{
    // No data changes between the two calls. The reset itself makes attached views ask for all
    // titles and cells again.
    beginResetModel();
    endResetModel();
}

} // namespace zembrax
