// The tracker status button of the details window and the tracker directory: a picture that
// shows whether a tracker's host accepts connections (a question mark until checked, then a
// green or red light), from the program folder, where users may replace them. A click asks its
// window for the address to check.
#pragma once

#include <QPointer>
#include <QToolButton>

#include <functional>

namespace zembrax::torrent {

class TrackerStatusCheck;
struct TrackerStatusOutcome;

class TrackerStatusButton final : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerStatusButton)

public:
    // `address` gives the tracker to check when clicked; an empty one checks nothing.
    TrackerStatusButton(const QString &programFolder, std::function<QString()> address,
                        QWidget *parent = nullptr);

    [[nodiscard]] bool isChecking() const { return !m_check.isNull(); }
    // The picture shown: "question.bmp", "green_light.bmp" or "red_light.bmp".
    [[nodiscard]] const QString &picture() const { return m_picture; }

signals:
    // The check's progress text when it begins, its outcome's text when it ends.
    void statusText(const QString &text);

private:
    void check();
    void onFinished(const TrackerStatusOutcome &outcome);
    void showPicture(const QString &fileName);

    QString m_programFolder;
    std::function<QString()> m_address;
    QPointer<TrackerStatusCheck> m_check;
    QString m_picture;
};

} // namespace zembrax::torrent
