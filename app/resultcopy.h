// What the results' copy items put on the clipboard: one line per result row, in the order given
// (status rows are passed over), holding the row's name, its details page or its .torrent
// address. A row whose plug-in left the .torrent address empty has it read from its details page
// first; the text is ready once every address is known. The window puts it on the clipboard.
#pragma once

#include <QList>
#include <QObject>

#include <memory>

namespace zembrax {

class Program;
class ResultTab;
class TorrentLinkBatch;

enum class CopiedField {
    Name,        // "Kopiuj nazwę"
    DetailsPage, // "Kopiuj adres strony"
    TorrentFile, // "Kopiuj adres pliku .torrent"
};

class ResultCopy final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultCopy)

public:
    explicit ResultCopy(Program &program, QObject *parent = nullptr);
    ~ResultCopy() override;

    // Copies field of rows of tab. A copy still waiting for pages is dropped: the newest wins.
    // Without a result row among rows nothing is copied.
    void copy(CopiedField field, ResultTab &tab, const QList<int> &rows);

signals:
    // The lines, joined by line feeds. A row without the field (an address not found) gives an
    // empty line, so that the lines stay beside their rows.
    void textReady(const QString &text);

private:
    void onAddressesRead(const QStringList &addresses, int failed);

    Program &m_program;
    std::unique_ptr<TorrentLinkBatch> m_batch;
};

} // namespace zembrax
