// The engine list as the engines page shows it: one row per plug-in with its check box (the
// engine's enabled flag), author and version; a site with accounts is red until the user is
// seen logged in there, then green and bold.
#pragma once

#include <QAbstractTableModel>

namespace zembrax {

class Program;

class EngineListModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EngineListModel)

public:
    explicit EngineListModel(Program &program, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // Ticks or clears every row.
    void setAllEnabled(bool enabled);

signals:
    // A check mark changed.
    void marksChanged();

private:
    void engineChanged(const QString &libraryFile);

    Program &m_program;
};

} // namespace zembrax
