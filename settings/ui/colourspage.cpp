/*
 * Lets the user change the result colours and judge them in a preview table. One index links an
 * entry of kSwatchInfo with its label, its button and the dialog handler. A chosen colour goes
 * straight into the program's config, and the end of the dialog redraws the preview and notifies
 * the program. The program must outlive the page, because the page and its model keep references
 * into it.
 */
#include "colourspage.h"

#include "colourpreviewmodel.h"
#include "languagetexts.h"
#include "program.h"
#include "windowscolour.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace zembrax {

namespace {

struct SwatchInfo
{
    Text caption;
    // A pointer to member lets the same code read and write whichever colour the entry names.
    int ResultColours::*colour;
};

constexpr std::array<SwatchInfo, ColoursPage::kSwatchCount> kSwatchInfo{{
    {Text::font_good, &ResultColours::good},
    {Text::font_bad, &ResultColours::bad},
    {Text::font_very_bad, &ResultColours::notBad},
    {Text::font_start, &ResultColours::start},
    {Text::font_przepl, &ResultColours::interleaved},
}};
// The first three entries go to the font frame and the rest to the background frame, so their
// order in kSwatchInfo also decides their frame.
constexpr int kFontSwatches = 3;
constexpr QSize kSwatchSize(40, 18);
constexpr int kPreviewRowHeight = 17;

void paintSwatch(QToolButton *swatch, int windowsColour)
{
    swatch->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid "
                                         "gray; }")
                              .arg(fromWindowsColour(windowsColour).name()));
}

} // namespace

// Members are initialized in the order of their declaration, so m_previewFrame already exists when
// it becomes the parent of m_preview.
ColoursPage::ColoursPage(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_fontFrame(new QGroupBox(this)),
      m_backgroundFrame(new QGroupBox(this)), m_previewFrame(new QGroupBox(this)),
      m_model(new ColourPreviewModel(program.config().colours, this)),
      m_preview(new QTableView(m_previewFrame))
{
    auto *fontGrid = new QGridLayout(m_fontFrame);
    auto *backgroundGrid = new QGridLayout(m_backgroundFrame);
    for (int i = 0; i < kSwatchCount; ++i) {
        QGroupBox *frame = i < kFontSwatches ? m_fontFrame : m_backgroundFrame;
        QGridLayout *grid = i < kFontSwatches ? fontGrid : backgroundGrid;
        m_labels[i] = new QLabel(frame);
        m_swatches[i] = new QToolButton(frame);
        m_swatches[i]->setObjectName(QStringLiteral("swatch%1").arg(i));
        m_swatches[i]->setFixedSize(kSwatchSize);
        m_swatches[i]->setCursor(Qt::PointingHandCursor);
        // Rows start again at 0 in the second frame: swatch 3 goes to row 0 and swatch 4 to row 1.
        const int row = i < kFontSwatches ? i : i - kFontSwatches;
        grid->addWidget(m_labels[i], row, 0);
        grid->addWidget(m_swatches[i], row, 1);
        connect(m_swatches[i], &QToolButton::clicked, this, [this, i] { chooseColour(i); });
    }
    // Row 2 is empty in this grid. It takes the spare height, so the two background swatches stay
    // at the top.
    backgroundGrid->setRowStretch(2, 1);

    m_preview->setObjectName(QStringLiteral("colourPreview"));
    m_preview->setModel(m_model);
    m_preview->setShowGrid(true);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->verticalHeader()->hide();
    m_preview->verticalHeader()->setDefaultSectionSize(kPreviewRowHeight);
    auto *previewLayout = new QVBoxLayout(m_previewFrame);
    previewLayout->addWidget(m_preview);

    auto *frames = new QHBoxLayout;
    frames->addWidget(m_fontFrame);
    frames->addWidget(m_backgroundFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(m_previewFrame, 1);
    // These two calls use every button and label, so they must come after the loop that creates
    // them.
    showValues();
    retranslate();
}

void ColoursPage::showValues()
{
    for (int i = 0; i < kSwatchCount; ++i)
        paintSwatch(m_swatches[i], m_program.config().colours.*kSwatchInfo[i].colour);
}

void ColoursPage::chooseColour(int index)
{
    const int current = m_program.config().colours.*kSwatchInfo[index].colour;
    // open returns at once, so the dialog has to outlive this method. It deletes itself when
    // closed, or goes with the page as its child.
    auto *dialog = new QColorDialog(fromWindowsColour(current), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // colorSelected comes only when the user accepts, so cancelling leaves the config as it was.
    connect(dialog, &QColorDialog::colorSelected, this, [this, index](const QColor &colour) {
        m_program.config().colours.*kSwatchInfo[index].colour = toWindowsColour(colour);
        showValues();
    });
    // finished comes for accepting and cancelling alike, so a cancelled dialog also sends the
    // notification.
    connect(dialog, &QDialog::finished, this, &ColoursPage::redrawLists);
    dialog->open();
}

void ColoursPage::redrawLists()
{
    // A table view paints its cells on its viewport, so the update must go there. The model reads
    // the colours while painting and needs no reset.
    m_preview->viewport()->update();
    m_program.notifySettingsChanged();
}

void ColoursPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ColoursPage::retranslate()
{
    m_fontFrame->setTitle(text(Text::font_results));
    m_backgroundFrame->setTitle(text(Text::font_bg_Color));
    m_previewFrame->setTitle(text(Text::font_preview));
    for (int i = 0; i < kSwatchCount; ++i)
        m_labels[i]->setText(text(kSwatchInfo[i].caption));
    // The preview's column titles and category cells are translated by the model, so it has to be
    // refilled along with the captions.
    m_model->refill();
}

} // namespace zembrax
