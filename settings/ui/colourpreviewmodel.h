// The colours page's preview: four sample results drawn as the result lists draw theirs, from
// the colours in use. The texts follow the language; the colours are read at every paint.
#pragma once

#include <QAbstractTableModel>

namespace zembrax {

struct ResultColours;

class ColourPreviewModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourPreviewModel)

public:
    explicit ColourPreviewModel(const ResultColours &colours, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // The language changed: every text again.
    void refill();

private:
    const ResultColours &m_colours;
};

} // namespace zembrax
