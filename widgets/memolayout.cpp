#include "memolayout.h"

#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace zembrax {

MemoWindowHeights memoWindowHeights(int lineCount)
{
    return {kMemoLineHeight * lineCount + 13, kMemoLineHeight * lineCount + 107};
}

int wrappedLineCount(const QString &text, const QFont &font, int memoWidth)
{
    // Wrapped as a borderless QPlainTextEdit of that width wraps: inside its document margin,
    // at word boundaries or, for a word longer than a line, anywhere.
    const qreal lineWidth = memoWidth - 2 * QTextDocument().documentMargin();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    const QStringList paragraphs =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int paragraphLines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            ++paragraphLines;
        }
        layout.endLayout();
        lines += std::max(paragraphLines, 1);
    }
    return std::max(lines, 1);
}

} // namespace zembrax
