/*
 * Writes the model as JSON in one forward pass, appending to a single byte array. toJson fixes the
 * order of the fields, while JsonWriter keeps one flag, m_first, that decides whether a comma goes
 * before the next item. The writer does not track nesting, so toJson itself must follow each key
 * with exactly one value and match each begin with an end.
 */
#include "torrentjson.h"

#include "datetime.h"
#include "torrentfiles.h"

namespace zembrax::cli {

namespace {

using namespace zembrax::torrent;

// JSON written directly: building a QJsonObject for every one of tens of thousands of files
// costs ten times more than loading the torrent.
class JsonWriter final
{
public:
    QByteArray &bytes() { return m_out; }

    // Adds no comma of its own, unlike text(). Bytes of 0x80 and above pass through unchanged, so
    // letters outside ASCII stay as UTF-8.
    void string(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        m_out += '"';
        for (const char c : utf8) {
            // Where char is signed, those bytes are negative and would pass for control characters
            // in the test below.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else if (byte < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                m_out += "\\u00";
                m_out += kHex[byte >> 4];
                m_out += kHex[byte & 0x0f];
            } else {
                m_out += c;
            }
        }
        m_out += '"';
    }
    void bytesAsText(const std::string &bytes) { string(shown(bytes)); }
    // The name is written unescaped, so it must hold no quotes, backslashes or control characters.
    void key(const char *name)
    {
        separate();
        m_out += '"';
        m_out += name;
        m_out += "\":";
        m_first = true; // the value that follows needs no comma
    }
    void number(qint64 value)
    {
        separate();
        m_out += QByteArray::number(value);
    }
    void boolean(bool value)
    {
        separate();
        m_out += value ? "true" : "false";
    }
    void null()
    {
        separate();
        m_out += "null";
    }
    void text(const std::string &bytes)
    {
        separate();
        bytesAsText(bytes);
    }
    void begin(char bracket)
    {
        separate();
        m_out += bracket;
        m_first = true;
    }
    void end(char bracket)
    {
        m_out += bracket;
        // The closed container counts as an item of its parent, so even after an empty array the
        // next key gets its comma.
        m_first = false;
    }

private:
    void separate()
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
    }

    QByteArray m_out;
    bool m_first = true;
};

} // namespace

QByteArray toJson(const TTorrentFile &model, bool loaded)
{
    JsonWriter w;
    // A starting size only: 10,000 files reserve 960,256 bytes, and longer texts make the array
    // grow.
    w.bytes().reserve(qsizetype(256 + model.Files.size() * 96));
    w.begin('{');
    w.key("loaded");
    w.boolean(loaded);
    w.key("errors");
    w.begin('[');
    for (const std::string &error : model.Errors)
        w.text(error);
    w.end(']');
    w.key("announce");
    w.text(model.Announce);
    w.key("backupTrackers");
    w.begin('[');
    for (const std::string &tracker : model.BackupTrackers)
        w.text(tracker);
    w.end(']');
    w.key("name");
    w.text(model.Name);
    w.key("comment");
    w.text(model.Comment);
    w.key("creationDate");
    // A zero date means that none is set, so it becomes null instead of a converted time.
    if (model.CreationDate == 0)
        w.null();
    else
        w.number(DateTimeToUnixTime(model.CreationDate));
    w.key("totalLength");
    w.number(model.TotalLength);
    w.key("fileCount");
    w.number(model.FileCount);
    w.key("isMultiFile");
    w.boolean(model.IsMultiFile);
    w.key("pieceLength");
    w.number(model.PieceLength);
    w.key("pieceCount");
    w.number(qint64(model.Pieces.size()));
    w.key("infoHash");
    w.text(model.InfoHashHex);
    w.key("files");
    w.begin('[');
    for (const TTorrentSubFile &file : model.Files) {
        w.begin('{');
        w.key("name");
        w.text(file.Name);
        w.key("path");
        w.text(file.Path);
        w.key("length");
        w.number(file.Length);
        w.key("offset");
        w.number(file.Offset);
        w.end('}');
    }
    w.end(']');
    w.end('}');
    w.bytes() += '\n';
    return w.bytes();
}

} // namespace zembrax::cli
