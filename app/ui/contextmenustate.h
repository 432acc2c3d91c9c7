// Which actions of a result list's context menu can be used, and what a double click opens.
#pragma once

#include <QList>
#include <QUrl>

namespace zembrax {

class ResultTab;
struct ResultRecord;

struct ContextMenuState
{
    bool openInProgram = false; // "Otwórz w domyślnym programie"
    bool details = false;       // "Szczegółowy opis": some row with a details address
    bool download = false;      // "Ściągnij plik .torrent"
    bool content = false;       // "Zawartość pliku .torrent": exactly one result row selected
    bool copyName = false;      // "Kopiuj nazwę"
    bool copyPage = false;      // "Kopiuj adres strony": some row with a details address
    bool copyTorrent = false;   // "Kopiuj adres pliku .torrent": some row with an address or a
                                // details page to read it from

    friend bool operator==(const ContextMenuState &, const ContextMenuState &) = default;
};

// The menu of tab's list with selectedRows selected. Nothing works on an empty list, without a
// selection or while the tab still shows its status; status rows among the selected are passed
// over. Opening, the details pages and the download act on every selected result row; the
// contents on the one selected result row.
[[nodiscard]] ContextMenuState contextMenuState(const ResultTab *tab,
                                                const QList<int> &selectedRows);

// The row "Zawartość pliku .torrent" acts on: the only result row among selectedRows, else -1.
[[nodiscard]] int contentRow(const ResultTab &tab, const QList<int> &selectedRows);

// The row's details page as the browser may open it: http and https only, since the address
// comes from a web page and must not open local files or start other handlers. Empty for none.
[[nodiscard]] QUrl detailsPageAddress(const ResultRecord &record);

// The page a double click on the row opens: its details page, unless the row is a status row;
// empty for none.
[[nodiscard]] QUrl doubleClickAddress(const ResultRecord &record);

} // namespace zembrax
