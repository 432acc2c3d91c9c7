#include "resultcopy.h"

#include "languagetexts.h"
#include "program.h"
#include "resulttab.h"
#include "torrentlinkbatch.h"

namespace zembrax {

namespace {

// One line per row: a field that holds a line break (a plug-in may keep one in a name) must not
// split its row in two.
QString joinedLines(const QStringList &fields)
{
    QStringList lines = fields;
    for (QString &line : lines) {
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(u'\r', u' ');
        line.replace(u'\n', u' ');
    }
    return lines.join(u'\n');
}

} // namespace

ResultCopy::ResultCopy(Program &program, QObject *parent) : QObject(parent), m_program(program) {}

ResultCopy::~ResultCopy() = default;

void ResultCopy::copy(CopiedField field, ResultTab &tab, const QList<int> &rows)
{
    m_batch.reset();
    const QList<int> results = tab.resultRows(rows);
    if (results.isEmpty())
        return;
    if (field == CopiedField::TorrentFile) {
        m_batch = std::make_unique<TorrentLinkBatch>(m_program.torrentLinkSources(), tab, results);
        connect(m_batch.get(), &TorrentLinkBatch::finished, this, &ResultCopy::onAddressesRead);
        if (m_batch->needsPages())
            m_program.showStatus(text(Text::torrent_downloading_url));
        m_batch->start();
        return;
    }
    const ResultRecord::Field shown =
        field == CopiedField::Name ? ResultRecord::Name : ResultRecord::DetailsURL;
    QStringList fields;
    fields.reserve(results.size());
    for (const int row : results)
        fields.append(tab.model().record(row)[shown]);
    emit textReady(joinedLines(fields));
}

void ResultCopy::onAddressesRead(const QStringList &addresses, int failed)
{
    const bool readPages = m_batch->needsPages();
    m_batch.release()->deleteLater();
    if (failed > 0) {
        m_program.showStatus(
            formatText(text(Text::copy_links_failed),
                       {QString::number(failed), QString::number(addresses.size())}));
    } else if (readPages) {
        m_program.showStatus(text(Text::torrent_downloaded_url));
    }
    emit textReady(joinedLines(addresses));
}

} // namespace zembrax
