/*
 * Swaps the placeholder text as focus comes and goes, because a line edit would otherwise show it
 * while empty even with the cursor inside.
 */
#include "searchbox.h"

#include "languagetexts.h"

#include <QEvent>

namespace zembrax {

namespace {

const QColor kPlaceholderColour(168, 168, 168);

} // namespace

SearchBox::SearchBox(QWidget *parent) : QLineEdit(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, kPlaceholderColour);
    setPalette(palette);
    retranslate();
}

void SearchBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SearchBox::retranslate()
{
    // A language change during typing must not bring the placeholder back; focusOutEvent() fetches
    // the text in the new language later.
    setPlaceholderText(hasFocus() ? QString() : zembrax::text(Text::def_search_str2));
}

void SearchBox::focusInEvent(QFocusEvent *event)
{
    setPlaceholderText({});
    QLineEdit::focusInEvent(event);
}

void SearchBox::focusOutEvent(QFocusEvent *event)
{
    setPlaceholderText(zembrax::text(Text::def_search_str2));
    QLineEdit::focusOutEvent(event);
}

} // namespace zembrax
