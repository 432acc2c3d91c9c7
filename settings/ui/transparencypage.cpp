#include "transparencypage.h"

#include "languagetexts.h"
#include "program.h"
#include "programconfig.h"
#include "settingsstyle.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace zembrax {

TransparencyPage::TransparencyPage(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_frame(new QGroupBox(this)),
      m_use(new QCheckBox(m_frame)), m_levelLabel(new QLabel(m_frame)),
      m_slider(new QSlider(Qt::Horizontal, m_frame)), m_explanation(wrappedLabel(this))
{
    m_use->setObjectName(QStringLiteral("useTransparency"));
    m_slider->setObjectName(QStringLiteral("opacity"));
    m_slider->setRange(Transparency::kMostTransparent, Transparency::kOpaque);
    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setTickInterval(10);
    // Set before the connections below exist, so that building the page writes nothing to the
    // configuration.
    m_slider->setValue(Transparency::kOpaque);
    m_levelLabel->setBuddy(m_slider);

    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_use);
    frameLayout->addWidget(m_levelLabel);
    frameLayout->addWidget(m_slider);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addWidget(m_explanation);
    layout->addStretch(1);

    connect(m_use, &QCheckBox::toggled, this, &TransparencyPage::apply);
    // Moving the slider while the box is clear sends it back to kOpaque. That setValue() runs this
    // handler a second time, but the nested run finds the slider already there, so no third one
    // follows.
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        if (!m_use->isChecked())
            m_slider->setValue(Transparency::kOpaque);
        apply();
    });
    retranslate();
}

void TransparencyPage::showValues()
{
    const Transparency stored = m_program.config().transparency;
    // Without the blockers, setChecked() could run apply(), which would store the slider's old
    // position over the configured opacity and announce a change the user did not make.
    const QSignalBlocker useBlocker(m_use);
    const QSignalBlocker sliderBlocker(m_slider);
    m_use->setChecked(stored.enabled);
    m_slider->setValue(stored.opacity);
}

void TransparencyPage::apply()
{
    Transparency &stored = m_program.config().transparency;
    stored.enabled = m_use->isChecked();
    stored.opacity = m_slider->value();
    m_program.notifySettingsChanged();
}

void TransparencyPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TransparencyPage::retranslate()
{
    m_frame->setTitle(text(Text::str_transparent));
    m_use->setText(text(Text::str_use_transparency));
    m_levelLabel->setText(text(Text::str_transparency_level));
    m_explanation->setText(text(Text::str_transparency_info));
}

} // namespace zembrax
