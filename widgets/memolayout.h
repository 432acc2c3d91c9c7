// The sizing rule of the message and question windows: the text is laid out at the memo's width
// to count its wrapped lines n; the memo is then 13 n + 13 pixels high and the window 13 n + 107.
#pragma once

#include <QFont>
#include <QString>

namespace zembrax {

inline constexpr int kMemoLineHeight = 13;

struct MemoWindowHeights
{
    int memo = 0;
    int window = 0;

    friend bool operator==(const MemoWindowHeights &, const MemoWindowHeights &) = default;
};

[[nodiscard]] MemoWindowHeights memoWindowHeights(int lineCount);

// The lines text wraps into in a borderless memo of the given width (its document margin
// included), in font. An empty text is one line.
[[nodiscard]] int wrappedLineCount(const QString &text, const QFont &font, int memoWidth);

} // namespace zembrax
