// Which actions of a result list's context menu can be used, and what a double click opens.
#pragma once

#include <QUrl>

namespace zembrax {

class ResultTab;
struct ResultRecord;

struct ContextMenuState
{
    bool openInProgram = false; // "Otwórz w domyślnym programie"
    bool details = false;       // "Szczegółowy opis": needs the row's details address
    bool download = false;      // "Ściągnij plik .torrent"
    bool content = false;       // "Zawartość pliku .torrent"

    friend bool operator==(const ContextMenuState &, const ContextMenuState &) = default;
};

// The menu of tab's list with selectedRow selected (-1 for none): nothing works on an empty list,
// without a selection, on a status row or while the tab still shows its status.
[[nodiscard]] ContextMenuState contextMenuState(const ResultTab *tab, int selectedRow);

// The row's details page as the browser may open it: http and https only, since the address
// comes from a web page and must not open local files or start other handlers. Empty for none.
[[nodiscard]] QUrl detailsPageAddress(const ResultRecord &record);

// The page a double click on the row opens: its details page, unless the row is a status row;
// empty for none.
[[nodiscard]] QUrl doubleClickAddress(const ResultRecord &record);

} // namespace zembrax
