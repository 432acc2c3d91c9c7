// The settings' first page: a welcome, the folder downloaded .torrent files go to without asking,
// and whether the close box only hides the window.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zembrax {

struct ProgramConfig;

class ProgramPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgramPage)

public:
    ProgramPage(ProgramConfig &config, QWidget *parent = nullptr);

    void showValues();
    [[nodiscard]] QLineEdit *folderField() const { return m_folder; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    ProgramConfig &m_config;
    QLabel *m_welcome;
    QLabel *m_info;
    QLabel *m_folderLabel;
    QLineEdit *m_folder;
    QToolButton *m_browse;
    QLabel *m_folderNote;
    QCheckBox *m_minimize;
};

} // namespace zembrax
