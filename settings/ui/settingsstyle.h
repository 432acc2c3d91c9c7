// The settings pages' shared look: wrapped explanations, small notes, bold captions.
#pragma once

class QLabel;
class QWidget;

namespace zembrax {

// A label whose text wraps within the page.
[[nodiscard]] QLabel *wrappedLabel(QWidget *parent);
// A wrapped label in the smaller type of the pages' notes.
[[nodiscard]] QLabel *smallLabel(QWidget *parent);
void setBold(QWidget *widget);

} // namespace zembrax
