// The colours page: the three font colours and the two backgrounds of result rows, each a swatch
// that opens the colour dialog, and a preview list drawn with them.
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QTableView;
class QToolButton;

namespace zembrax {

class ColourPreviewModel;
class Program;

class ColoursPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColoursPage)

public:
    explicit ColoursPage(Program &program, QWidget *parent = nullptr);

    // Good, Bad, NotBad, Start, Przeplatajacy: the order of the swatches on the page.
    static constexpr int kSwatchCount = 5;

    // The swatches show the colours in use.
    void showValues();
    [[nodiscard]] QToolButton *swatch(int index) const { return m_swatches[index]; }
    [[nodiscard]] QTableView *preview() const { return m_preview; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void chooseColour(int index);
    void redrawLists();

    Program &m_program;
    QGroupBox *m_fontFrame;
    QGroupBox *m_backgroundFrame;
    QGroupBox *m_previewFrame;
    std::array<QLabel *, kSwatchCount> m_labels{};
    std::array<QToolButton *, kSwatchCount> m_swatches{};
    ColourPreviewModel *m_model;
    QTableView *m_preview;
};

} // namespace zembrax
