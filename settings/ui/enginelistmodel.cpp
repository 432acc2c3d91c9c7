#include "enginelistmodel.h"

#include "enginelist.h"
#include "program.h"
#include "settingstexts.h"

#include <QBrush>
#include <QFont>

namespace zembrax {

namespace {

// ColumnCount must stay last, because its value, 3, is the number of columns before it.
enum Column { Engine, Author, Version, ColumnCount };

const QColor kNotLoggedIn(Qt::red);
const QColor kLoggedIn(0, 128, 0);

} // namespace

EngineListModel::EngineListModel(Program &program, QObject *parent)
    : QAbstractTableModel(parent), m_program(program)
{
    // The number of rows may differ now, so a full reset is used: views ask for everything again,
    // and indexes they held become invalid.
    connect(&program, &Program::enginesChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&program, &Program::engineChanged, this, &EngineListModel::engineChanged);
}

int EngineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_program.engines().entries().size());
}

int EngineListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EngineListModel::data(const QModelIndex &index, int role) const
{
    // The list is read live, so an index made before it became shorter may point past its end and
    // gets no data.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const EngineEntry &entry = m_program.engines().entries()[index.row()];
    const bool loggedIn = !entry.loginFlag.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == Engine   ? entry.caption
               : index.column() == Author ? entry.author
                                          : entry.version;
    case Qt::CheckStateRole:
        if (index.column() == Engine)
            return entry.enabled ? Qt::Checked : Qt::Unchecked;
        return {};
    // Being logged in comes first: such an engine is green even if it has a registerUrl. With only
    // a registerUrl it is red, and with neither it keeps the view's own colour.
    case Qt::ForegroundRole:
        if (loggedIn)
            return QBrush(kLoggedIn);
        if (!entry.registerUrl.isEmpty())
            return QBrush(kNotLoggedIn);
        return {};
    case Qt::FontRole:
        if (loggedIn) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

bool EngineListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Engine || role != Qt::CheckStateRole)
        return false;
    // Only Checked turns the engine on; a partly checked value counts as off.
    m_program.engines().entries()[index.row()].enabled =
        value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Sent after the entry is written, so a listener that reads the list finds the new mark.
    emit marksChanged();
    return true;
}

Qt::ItemFlags EngineListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The check state from data makes the box appear, but the standard delegate ignores clicks on
    // it without this flag.
    if (index.isValid() && index.column() == Engine)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant EngineListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Engine:
        return kEngineColumnEngine;
    case Author:
        return kEngineColumnAuthor;
    case Version:
        return kEngineColumnVersion;
    default:
        return {};
    }
}

void EngineListModel::setAllEnabled(bool enabled)
{
    m_program.engines().setAllEnabled(enabled);
    // An empty list has no last row to name, so dataChanged is left out, while marksChanged is
    // still sent. With 5 engines one signal covers rows 0 to 4.
    if (rowCount() > 0)
        emit dataChanged(index(0, Engine), index(rowCount() - 1, Engine), {Qt::CheckStateRole});
    emit marksChanged();
}

void EngineListModel::engineChanged(const QString &libraryFile)
{
    const QList<EngineEntry> &entries = m_program.engines().entries();
    // The loop runs on after a match, so entries that share a library file are all refreshed. No
    // roles are named, so views reread font and colour as well as text.
    for (int row = 0; row < entries.size(); ++row) {
        if (entries[row].libraryFile == libraryFile)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

} // namespace zembrax
