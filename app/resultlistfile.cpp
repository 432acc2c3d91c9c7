#include "resultlistfile.h"

#include "apptexts.h"
#include "fileio.h"
#include "languagetexts.h"
#include "resulttab.h"
#include "searchsession.h"
#include "textcodec.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace zembrax {

namespace {

constexpr char kMagic[] = "LVF";
constexpr qsizetype kMagicSize = 3;
// The name is stored ahead of the counted texts, so it is left out of this number.
constexpr int kResultTexts = ResultRecord::FieldCount - 1;
constexpr int kStatusTexts = kResultTexts - 1;
// The least a row record takes: its counts and the name's length.
constexpr qsizetype kSmallestRecord = 2 + 4 + 2;

void appendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendText(QByteArray &out, const QString &text)
{
    // Windows-1250 takes one byte a character, so the cut never splits one.
    const QByteArray bytes = encodeCp1250(text).left(kMaxSavedTextBytes);
    // The cut above keeps the size within 65535, so the cast loses nothing.
    appendU16(out, quint16(bytes.size()));
    out.append(bytes);
}

// Reads the file's numbers and texts front to back; every read says whether it fit.
class Reader
{
public:
    // Only a view is kept: the caller's bytes must outlive the reader.
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    [[nodiscard]] qsizetype left() const { return m_bytes.size() - m_at; }

    bool u16(quint16 &value)
    {
        // Each read checks the room first and moves m_at only afterwards, so m_at never passes the
        // end.
        if (left() < 2)
            return false;
        value = qFromLittleEndian<quint16>(m_bytes.data() + m_at);
        m_at += 2;
        return true;
    }
    bool i32(qint32 &value)
    {
        if (left() < 4)
            return false;
        value = qFromLittleEndian<qint32>(m_bytes.data() + m_at);
        m_at += 4;
        return true;
    }
    // A null value skips the text but still moves past it, which keeps the next read aligned.
    bool text(QString *value)
    {
        quint16 length = 0;
        if (!u16(length) || left() < length)
            return false;
        if (value)
            *value = decodeCp1250(m_bytes.sliced(m_at, length));
        m_at += length;
        return true;
    }

private:
    QByteArrayView m_bytes;
    // Starts behind the mark, so a Reader may only be made once the mark has been checked.
    qsizetype m_at = kMagicSize;
};

bool readRow(Reader &reader, ResultRecord &row)
{
    quint16 texts = 0;
    qint32 picture = 0;
    // The order of these conditions is the order of the data in the file; swapping them would
    // misread it.
    if (!reader.u16(texts) || !reader.i32(picture) || !reader.text(&row[ResultRecord::Name]))
        return false;
    // A huge count cannot run on for long: each text takes at least its two length bytes, and the
    // first one that does not fit ends the loop.
    for (int i = 0; i < texts; ++i) {
        // Texts beyond the record's fields are read past and dropped.
        const bool kept = i < kResultTexts;
        // Text 0 goes to field 1, as field 0 is the name. With a count of 13, texts 11 and 12 are
        // skipped; with a smaller count the remaining fields keep their initial values.
        if (!reader.text(kept ? &row.fields[i + 1] : nullptr))
            return false;
    }
    // Either sign is enough to mark a status row.
    row.isStatus = texts == kStatusTexts || picture == kStatusRowPicture;
    return true;
}

} // namespace

EncodedResultList encodeResultList(const QList<ResultRecord> &rows)
{
    EncodedResultList encoded;
    // Capping first makes the cast to 16 bits below exact. An empty list becomes five bytes: the
    // mark and a zero count.
    const qsizetype count = std::min<qsizetype>(rows.size(), kMaxSavedRows);
    encoded.rowsLeftOut = count < rows.size();
    encoded.bytes.append(kMagic, kMagicSize);
    appendU16(encoded.bytes, quint16(count));
    for (qsizetype i = 0; i < count; ++i) {
        const ResultRecord &row = rows[i];
        // A status row is written one text short, so its last field is not saved.
        const int texts = row.isStatus ? kStatusTexts : kResultTexts;
        appendU16(encoded.bytes, quint16(texts));
        char picture[4];
        qToLittleEndian<qint32>(row.isStatus ? kStatusRowPicture : 0, picture);
        encoded.bytes.append(picture, 4);
        appendText(encoded.bytes, row[ResultRecord::Name]);
        for (int field = 1; field <= texts; ++field)
            appendText(encoded.bytes, row.fields[field]);
    }
    return encoded;
}

LoadedResultList decodeResultList(QByteArrayView bytes)
{
    LoadedResultList loaded;
    if (!bytes.startsWith(QByteArrayView(kMagic, kMagicSize))) {
        loaded.state = LoadedResultList::State::NotAList;
        return loaded;
    }
    Reader reader(bytes);
    quint16 count = 0;
    if (!reader.u16(count)) {
        loaded.state = LoadedResultList::State::Damaged;
        return loaded;
    }
    // The count is only a claim, so the reservation is limited by what the remaining bytes could
    // hold: a count of 65535 with 80 bytes left reserves 10 rows.
    loaded.rows.reserve(std::min<qsizetype>(count, reader.left() / kSmallestRecord));
    for (int i = 0; i < count; ++i) {
        ResultRecord row;
        // The half-read row is dropped, while the complete rows before it stay in the result.
        if (!readRow(reader, row)) {
            loaded.state = LoadedResultList::State::Damaged;
            break;
        }
        loaded.rows.append(std::move(row));
    }
    // Bytes after the last counted row are ignored, and the state is still Loaded.
    return loaded;
}

bool SaveResultList(const QList<ResultRecord> &rows, const QString &path, bool *rowsLeftOut)
{
    const EncodedResultList encoded = encodeResultList(rows);
    // Set before writing, so it is valid even when the write fails.
    if (rowsLeftOut)
        *rowsLeftOut = encoded.rowsLeftOut;
    return writeFileAtomically(path, encoded.bytes);
}

LoadedResultList LoadResultList(const QString &path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    // Whatever keeps readWholeFile from returning bytes is reported as Missing.
    if (!bytes) {
        LoadedResultList missing;
        missing.state = LoadedResultList::State::Missing;
        return missing;
    }
    return decodeResultList(*bytes);
}

QString proposedListName(const QString &caption)
{
    QString name = caption;
    // "a/b: c?" becomes "ab c". A caption made only of such characters gives an empty name.
    name.removeIf([](QChar c) { return QStringView(u"/\\:*?\"<>|").contains(c); });
    return name;
}

QString resultListProblem(LoadedResultList::State state, const QString &path)
{
    const QStringList name{QFileInfo(path).fileName()};
    switch (state) {
    case LoadedResultList::State::Loaded:
        return {};
    case LoadedResultList::State::Missing:
        return formatText(kListMissing, name);
    case LoadedResultList::State::NotAList:
        return formatText(kListNotAList, name);
    case LoadedResultList::State::Damaged:
        return formatText(text(Text::error_damaged_list), name);
    }
    return {};
}

QString loadListIntoSession(SearchSession &session, const QString &path)
{
    ResultTab *tab = session.startSearch(path, SearchSession::Mode::List);
    if (!tab)
        return {};
    const LoadedResultList list = LoadResultList(path);
    if (list.state == LoadedResultList::State::Loaded ||
        list.state == LoadedResultList::State::Damaged) {
        tab->model().clear();
        tab->appendResults(list.rows);
    }
    return resultListProblem(list.state, path);
}

} // namespace zembrax
