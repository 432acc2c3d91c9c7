#include "rsspage.h"

#include "programconfig.h"
#include "settingstexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zembrax {

RssPage::RssPage(ProgramConfig &config, QWidget *parent)
    : QWidget(parent), m_config(config), m_feeds(new QPlainTextEdit(this))
{
    auto *label = new QLabel(kRssFeedsLabel, this);
    label->setWordWrap(true);
    label->setBuddy(m_feeds);
    m_feeds->setObjectName(QStringLiteral("feeds"));
    // Without wrapping, one row on screen is one feed.
    m_feeds->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_feeds->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_feeds, 1);
    // Empty lines are kept: a, newline, b, newline gives three entries, the last empty.
    connect(m_feeds, &QPlainTextEdit::textChanged, this,
            [this] { m_config.rssFeeds = m_feeds->toPlainText().split(u'\n'); });
}

void RssPage::showValues()
{
    // Unblocked, filling would write back, turning an empty list into one empty entry.
    const QSignalBlocker blocker(m_feeds);
    m_feeds->setPlainText(m_config.rssFeeds.join(u'\n'));
}

} // namespace zembrax
