// Saved result lists (".zbr"): the rows of a result tab, in a fixed format so that every list
// already saved loads unchanged. All numbers little-endian, texts Windows-1250 without
// terminator:
//
//   "LVF", row count (u16), then per row: further-text count S (u16; 11 for a result, 10 for a
//   status row), picture number (i32; 3 for a status row, else 0), the name (u16 length + bytes),
//   then S texts (u16 length + bytes): the record's fields after the name, in order.
//
// Reading trusts no count: a file cut short gives the whole rows before the cut, and nothing in
// a file makes the reader allocate more than the file itself could hold.
#pragma once

#include "resultrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace zembrax {

class SearchSession;

// The most rows a file can count, and the most bytes a text can hold.
inline constexpr int kMaxSavedRows = 65535;
inline constexpr int kMaxSavedTextBytes = 65535;
inline constexpr int kStatusRowPicture = 3;

struct LoadedResultList
{
    enum class State {
        Loaded,
        Missing,  // no such file
        NotAList, // it does not begin with "LVF"
        Damaged,  // it ends before its counts say: rows holds the whole rows before the end
    };
    State state = State::Loaded;
    QList<ResultRecord> rows;
};

struct EncodedResultList
{
    QByteArray bytes;
    bool rowsLeftOut = false; // the list had more rows than a file can count
};

[[nodiscard]] EncodedResultList encodeResultList(const QList<ResultRecord> &rows);
[[nodiscard]] LoadedResultList decodeResultList(QByteArrayView bytes);

// SaveResultList: rows into the file at path, replaced whole or not at all. False when it could
// not be written; rowsLeftOut tells of rows beyond kMaxSavedRows that were not saved.
[[nodiscard]] bool SaveResultList(const QList<ResultRecord> &rows, const QString &path,
                                  bool *rowsLeftOut = nullptr);
// LoadResultList: the rows of the file at path.
[[nodiscard]] LoadedResultList LoadResultList(const QString &path);

// The file name proposed for saving a tab: its caption without the characters file names of
// some systems may not hold (/ \ : * ? " < > |).
[[nodiscard]] QString proposedListName(const QString &caption);

// What to tell the user about loading the file at path: the message for a missing, foreign or
// damaged file (named without its folder), empty when it loaded.
[[nodiscard]] QString resultListProblem(LoadedResultList::State state, const QString &path);

// "Wczytaj listę z pliku": the list at path in the session's tab of that name (a new one captioned
// with the path, or the one already open), in place of its rows. A missing file or one that is no
// list leaves the tab as it was; a damaged one gives the whole rows before the damage. Returns
// what to tell the user, empty when the list loaded.
[[nodiscard]] QString loadListIntoSession(SearchSession &session, const QString &path);

} // namespace zembrax
