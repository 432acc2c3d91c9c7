#include "temptorrentdownload.h"

#include "linkhistoryindex.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"

namespace zembrax {

TempTorrentDownload::TempTorrentDownload(Program &program, LinkHistory history, QObject *parent)
    : QObject(parent), m_program(program), m_history(history), m_download(program.network())
{
    connect(&m_download, &FileDownload::statusText, &m_program, &Program::showStatus);
    connect(&m_download, &FileDownload::finished, this, [this](FileDownload::Result result) {
        if (result == FileDownload::Result::Done)
            emit downloaded(m_download.path());
        else if (const QString message = FileDownload::failureMessage(result); !message.isEmpty())
            emit failed(message);
    });
}

TempTorrentDownload::~TempTorrentDownload() = default;

void TempTorrentDownload::start(const QString &address)
{
    // A history that cannot be written costs the count, not the download.
    if (m_history == LinkHistory::Count)
        (void)m_program.linkHistory().add(address);
    m_download.start(FileDownload::webAddress(address), m_program.folder().tempTorrentFile(),
                     m_program.config().requestTimeout);
}

} // namespace zembrax
