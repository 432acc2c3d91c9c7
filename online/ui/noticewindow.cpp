#include "noticewindow.h"

#include "noticefetcher.h"
#include "noticeimages.h"
#include "noticepage.h"
#include "onlinetexts.h"
#include "programfont.h"
#include "sharedtexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr QSize kClientSize(487, 375);

// Resolves pictures below "media/" against the program folder, and nothing else. Every resource,
// whatever its kind, is answered with a picture, the page's own or an empty one: Qt reads a
// resource that its view leaves unanswered from the file system itself (a device or a named pipe
// as well, without end), the document keeps each answer by address alone, and where it draws a
// picture it reads the file once more when what it kept is not a picture (a style sheet's text
// kept for the same address, say). A picture is nothing to a reader of style sheets.
class NoticeView final : public QTextBrowser
{
public:
    NoticeView(QString programFolder, QWidget *parent)
        : QTextBrowser(parent), m_programFolder(std::move(programFolder))
    {
    }

    QVariant loadResource(int, const QUrl &name) override { return picture(name); }

private:
    // A picture that is not there (yet) shows as nothing, as the page shows without it.
    [[nodiscard]] QImage picture(const QUrl &name) const
    {
        if (const QString path = noticeImagePath(name.toString()); !path.isEmpty()) {
            const QString file = QDir(m_programFolder).filePath(path);
            if (QFileInfo(file).isFile()) {
                if (QImage image(file); !image.isNull())
                    return image;
            }
        }
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }

    QString m_programFolder;
};

} // namespace

NoticeWindow::NoticeWindow(const QString &html, const QString &programFolder, QWidget *parent)
    : QDialog(parent), m_html(withFetchedPicturesOnly(html)),
      m_view(new NoticeView(programFolder, this)), m_ok(new QPushButton(kButtonOk, this))
{
    setObjectName(QStringLiteral("noticeWindow"));
    setWindowTitle(kNoticeCaption);
    setFont(programFont());
    setFixedSize(kClientSize);
    m_view->setObjectName(QStringLiteral("notice"));
    m_view->setOpenLinks(false);
    QFont page(QStringLiteral("Tahoma"), 10);
    page.setStyleHint(QFont::SansSerif);
    m_view->document()->setDefaultFont(page);
    m_view->document()->setDefaultStyleSheet(
        QStringLiteral("body { color: black; } pre, code, tt { font-family: 'Courier New', "
                       "monospace; }"));
    m_ok->setDefault(true);

    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(8, 6, 8, 8);
    strip->addStretch(1);
    strip->addWidget(m_ok);
    strip->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addLayout(strip);

    m_reload.setSingleShot(true);
    m_reload.setInterval(0);
    connect(&m_reload, &QTimer::timeout, this, &NoticeWindow::reload);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_view, &QTextBrowser::anchorClicked, this, [](const QUrl &link) {
        const QString scheme = link.scheme().toLower();
        if (scheme == u"http" || scheme == u"https")
            QDesktopServices::openUrl(link);
    });
    reload();
}

void NoticeWindow::showNotice(const QString &html, NoticeFetcher &notices, QWidget *parent)
{
    auto *window = new NoticeWindow(html, notices.programFolder(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    NoticeImages *images = notices.fetchImages(window->imageSources(), window);
    connect(images, &NoticeImages::imageArrived, window, &NoticeWindow::reloadSoon);
}

QStringList NoticeWindow::imageSources() const
{
    QStringList sources;
    const QTextDocument *page = m_view->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A picture stands in the text as a single placeholder character whose format carries
            // the source. A source used in several places can be listed more than once.
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                sources.append(format.toImageFormat().name());
        }
    }
    return sources;
}

void NoticeWindow::reload()
{
    m_reload.stop();
    m_view->setHtml(m_html);
}

void NoticeWindow::reloadSoon()
{
    if (!m_reload.isActive())
        m_reload.start();
}

} // namespace zembrax
