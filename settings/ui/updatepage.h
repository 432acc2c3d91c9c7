// The update page: checking now, browsing the updates, and the automatic check with its interval
// in minutes. The interval applies when the dialog is closed with its button.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zembrax {

struct UpdateSettings;

class UpdatePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdatePage)

public:
    explicit UpdatePage(UpdateSettings &settings, QWidget *parent = nullptr);

    void showValues();
    [[nodiscard]] QLineEdit *intervalField() const { return m_interval; }

signals:
    void checkNowClicked();
    void browseClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    UpdateSettings &m_settings;
    QGroupBox *m_frame;
    QPushButton *m_checkNow;
    QPushButton *m_browse;
    QCheckBox *m_automatic;
    QLabel *m_intervalLabel;
    QLineEdit *m_interval;
    QLabel *m_minutes;
    QLabel *m_note;
    QLabel *m_explanation;
};

} // namespace zembrax
