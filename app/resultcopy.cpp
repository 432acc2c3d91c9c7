#include "resultcopy.h"

#include "languagetexts.h"
#include "program.h"
#include "resulttab.h"
#include "torrentlinkbatch.h"

namespace zembrax {

namespace {

// One line per row: a field that holds a line break (a plug-in may keep one in a name) must not
// split its row in two. Written into one buffer: the names of 15 000 rows are one pass.
QString joinedLines(const QStringList &fields)
{
    qsizetype length = fields.size();
    for (const QString &field : fields)
        length += field.size();
    QString lines;
    lines.reserve(length);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            lines += u'\n';
        const QString &field = fields[i];
        if (!field.contains(u'\r') && !field.contains(u'\n')) {
            lines += field;
            continue;
        }
        for (qsizetype at = 0; at < field.size(); ++at) {
            const QChar c = field[at];
            if (c == u'\r' && at + 1 < field.size() && field[at + 1] == u'\n')
                ++at;
            lines += c == u'\r' || c == u'\n' ? QChar(u' ') : c;
        }
    }
    return lines;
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
