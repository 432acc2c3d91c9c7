#include "trackerstatusbutton.h"

#include "torrenttexts.h"
#include "trackerstatuscheck.h"

namespace zembrax::torrent {

namespace {

const QString kUnknownPicture = QStringLiteral("question.bmp");
const QString kOnlinePicture = QStringLiteral("green_light.bmp");
const QString kOfflinePicture = QStringLiteral("red_light.bmp");
constexpr QSize kPictureSize(16, 16);

} // namespace

TrackerStatusButton::TrackerStatusButton(const QString &programFolder,
                                         std::function<QString()> address, QWidget *parent)
    : QToolButton(parent), m_programFolder(programFolder), m_address(std::move(address))
{
    setObjectName(QStringLiteral("trackerStatus"));
    setToolTip(kTrackerStatusHint);
    setAutoRaise(true);
    setIconSize(kPictureSize);
    connect(this, &QToolButton::clicked, this, &TrackerStatusButton::check);
    showPicture(kUnknownPicture);
}

void TrackerStatusButton::check()
{
    const QString address = m_address();
    if (address.isEmpty())
        return;
    // A new click drops a check still running, so its outcome can't arrive late. The previous
    // picture stays until the new check ends.
    delete m_check;
    m_check = new TrackerStatusCheck(address, this);
    connect(m_check, &TrackerStatusCheck::statusText, this, &TrackerStatusButton::statusText);
    connect(m_check, &TrackerStatusCheck::finished, this, &TrackerStatusButton::onFinished);
}

void TrackerStatusButton::onFinished(const TrackerStatusOutcome &outcome)
{
    // The check is still emitting its signal here, so its deletion waits for the event loop, while
    // clearing the pointer makes isChecking false at once.
    m_check->deleteLater();
    m_check = nullptr;
    showPicture(outcome.online ? kOnlinePicture : kOfflinePicture);
}

void TrackerStatusButton::showPicture(const QString &fileName)
{
    setIcon(QIcon(m_programFolder + u'/' + fileName));
    m_picture = fileName;
    setProperty("picture", fileName);
}

} // namespace zembrax::torrent
