#include "tabstrip.h"

#include "fittext.h"
#include "tabbutton.h"
#include "tabstriplayout.h"

#include <QResizeEvent>
#include <QTextDocument>

namespace zembrax {

namespace {

constexpr int kCaptionWidth = 100;
const QString kPadding = QStringLiteral("  ");

} // namespace

TabStrip::TabStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabStrip"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without tabs the strip is still one row high, 6 + 22 = 28 pixels.
    setFixedHeight(layOutTabStrip(0, width()).height);
}

void TabStrip::rebuild(const QStringList &captions, int activeIndex)
{
    setUpdatesEnabled(false);
    // A button may be rebuilt away from inside its own click: it goes once the click is over.
    for (TabButton *button : std::as_const(m_buttons)) {
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();

    const TabStripLayout layout = layOutTabStrip(static_cast<int>(captions.size()), width());
    const QFontMetrics metrics(font());
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new TabButton(i, this);
        button->setText(kPadding + FitText(captions[i], kCaptionWidth, metrics) + kPadding);
        button->setToolTip(Qt::convertFromPlainText(captions[i], Qt::WhiteSpaceNormal));
        button->setActive(i == activeIndex);
        button->move(layout.buttons[i]);
        connect(button, &TabButton::tabClicked, this, &TabStrip::tabClicked);
        connect(button, &TabButton::closeClicked, this, &TabStrip::closeClicked);
        connect(button, &TabButton::menuWanted, this, &TabStrip::menuWanted);
        button->show();
        m_buttons.append(button);
    }
    setFixedHeight(layout.height);
    setUpdatesEnabled(true);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // rebuild() changes the strip's height, which ends up here too; reporting that would make an
    // owner that rebuilds on this signal do so needlessly.
    if (event->size().width() != event->oldSize().width())
        emit widthChanged();
}

} // namespace zembrax
