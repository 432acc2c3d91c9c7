#include "makerserver.h"

namespace zembrax {

namespace {

// A hint list is a few phrases, and a phrase sent is answered with a word or nothing.
constexpr qint64 kHintsMaxBytes = 64 * 1024;
// A notice is a short page and an update list a few kilobytes; anything much larger is neither.
constexpr qint64 kNoticeMaxBytes = 8 * 1024 * 1024;
constexpr qint64 kUpdateListMaxBytes = 1024 * 1024;
// A notice's picture is a logo or a banner; a notice may ask for dozens of them.
constexpr qint64 kNoticePictureMaxBytes = 2 * 1024 * 1024;

} // namespace

QUrl makerAddress(const QString &base, const QString &path)
{
    QUrl folder(base);
    const QString folderPath = folder.path(QUrl::FullyEncoded);
    if (!folderPath.endsWith(u'/'))
        folder.setPath(folderPath + u'/', QUrl::TolerantMode);
    return folder.resolved(QUrl(path));
}

HttpOptions makerRequest(MakerRequest request)
{
    HttpOptions options{.userAgent = kHttpComponentAgent, .errorStatusFails = true};
    switch (request) {
    case MakerRequest::Hints:
    case MakerRequest::Phrase:
        options.userAgent = "Zembrax Hinter";
        options.maxBytes = kHintsMaxBytes;
        break;
    case MakerRequest::Notice:
        options.userAgent = "Zembrax INFO";
        options.maxBytes = kNoticeMaxBytes;
        break;
    case MakerRequest::NoticePicture:
        options.maxBytes = kNoticePictureMaxBytes;
        break;
    case MakerRequest::UpdateList:
        options.userAgent = "Zembrax Update";
        options.maxBytes = kUpdateListMaxBytes;
        break;
    case MakerRequest::UpdaterList:
        options.maxBytes = kUpdateListMaxBytes;
        break;
    case MakerRequest::UpdateFile:
        // A file of the update may take far longer to arrive than a page on a slow link: it
        // fails only once nothing has come for the whole time-out.
        options.deadline = Deadline::Silence;
        break;
    case MakerRequest::TrackerList:
        break;
    }
    return options;
}

} // namespace zembrax
