/*
 * Builds a window of fixed size from its text: the wrapped lines are counted first, the memo and
 * window heights follow from the count, and picture, memo and button row are placed by those
 * numbers. The row is left empty but for a stretch, for subclasses to fill in their own
 * constructors.
 */
#include "memowindow.h"

#include "memolayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace zembrax {

namespace {

constexpr int kMemoLeft = 64;
constexpr int kMemoTop = 8;
constexpr int kRightMargin = 12;
constexpr int kButtonRowHeight = 32;

} // namespace

MemoWindow::MemoWindow(const QString &text, const QString &caption, const Look &look,
                       QWidget *parent)
    : QDialog(parent), m_memo(new QPlainTextEdit(this)), m_buttons(new QHBoxLayout)
{
    setWindowTitle(caption);
    setModal(true);

    auto *picture = new QLabel(this);
    picture->setPixmap(style()
                           ->standardIcon(look.picture, nullptr, this)
                           .pixmap(look.pictureSize, look.pictureSize));
    // Centred in the strip left of the memo: a picture of 48 starts at x = 8.
    picture->setGeometry((kMemoLeft - look.pictureSize) / 2, kMemoTop, look.pictureSize,
                         look.pictureSize);

    const MemoWindowHeights heights =
        memoWindowHeights(wrappedLineCount(text, font(), look.memoWidth));
    m_memo->setFrameShape(QFrame::NoFrame);
    m_memo->setReadOnly(true);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Must stay the wrap mode wrappedLineCount uses. With a different one the count could be too
    // low and, as the scroll bars are off, the last lines would be out of sight.
    m_memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the keyboard focus on the buttons; text can still be selected with the mouse.
    m_memo->setFocusPolicy(Qt::NoFocus);
    QPalette palette = m_memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    m_memo->setPalette(palette);
    m_memo->setPlainText(text);
    m_memo->setGeometry(kMemoLeft, kMemoTop, look.memoWidth, heights.memo);

    const int width = kMemoLeft + look.memoWidth + kRightMargin;
    auto *buttonArea = new QWidget(this);
    // The layout was created without a parent; from here buttonArea owns it.
    buttonArea->setLayout(m_buttons);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->addStretch();
    const int memoBottom = kMemoTop + heights.memo;
    // Centres the row in the space under the memo. For one line the memo is 26 high and ends at
    // 34, the window is 120 high, and the row starts at 34 + (120 - 34 - 32) / 2 = 61.
    const int buttonTop = memoBottom + (heights.window - memoBottom - kButtonRowHeight) / 2;
    buttonArea->setGeometry(0, buttonTop, width, kButtonRowHeight);
    setFixedSize(width, heights.window);
}

QString MemoWindow::memoText() const
{
    return m_memo->toPlainText();
}

int MemoWindow::memoHeight() const
{
    return m_memo->height();
}

} // namespace zembrax
