// Any bytes as an answer of the maker's server (first line: the Content-Type header, the rest:
// the body), read as hints and as a notice: nothing crashes, a notice is never new against its
// own saved lines, no line of it names a picture outside "media/", and the page the notice
// window gets holds no image element beyond those it keeps (taking them out again changes
// nothing).
#include "hintservice.h"
#include "noticefetcher.h"
#include "noticeimages.h"
#include "noticepage.h"
#include "textcodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace zembrax;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype header = input.indexOf('\n');
    const QByteArray contentType = header < 0 ? QByteArray() : input.left(header);
    const QByteArray body = header < 0 ? input : input.mid(header + 1);
    const QString answer = decodePage(body, contentType);

    for (const QString &hint : HintService::splitHints(answer)) {
        if (hint.contains(u'\r') || hint.contains(u'\n'))
            std::abort();
    }

    const QStringList lines = splitTextLines(answer);
    QStringList saved;
    for (const QString &line : lines) {
        saved.append(decodeCp1250(encodeCp1250(line)));
        const QString picture = noticeImagePath(line);
        if (!picture.isEmpty() &&
            (!picture.startsWith(QStringLiteral("media/")) ||
             picture.split(u'/').contains(QStringLiteral("..")) || picture.contains(u'\\')))
            std::abort();
    }
    if (NoticeFetcher::isNewNotice(lines, saved))
        std::abort();
    const QString page = withFetchedPicturesOnly(answer);
    if (withFetchedPicturesOnly(page) != page)
        std::abort();
    return 0;
}
