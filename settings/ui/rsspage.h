// The RSS page: the feed addresses, one a line. The feeds are asked again when the dialog is
// closed with its button.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace zembrax {

struct ProgramConfig;

class RssPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RssPage)

public:
    explicit RssPage(ProgramConfig &config, QWidget *parent = nullptr);

    void showValues();
    [[nodiscard]] QPlainTextEdit *feeds() const { return m_feeds; }

private:
    ProgramConfig &m_config;
    QPlainTextEdit *m_feeds;
};

} // namespace zembrax
