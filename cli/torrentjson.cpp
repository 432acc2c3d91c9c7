#include "torrentjson.h"

#include "datetime.h"
#include "jsonwriter.h"
#include "torrentfiles.h"

namespace zembrax::cli {

using namespace zembrax::torrent;

QByteArray toJson(const TTorrentFile &model, bool loaded)
{
    JsonWriter w;
    w.bytes().reserve(qsizetype(256 + model.Files.size() * 96));
    w.begin('{');
    w.key("loaded");
    w.boolean(loaded);
    w.key("errors");
    w.begin('[');
    for (const std::string &error : model.Errors)
        w.text(shown(error));
    w.end(']');
    w.key("announce");
    w.text(shown(model.Announce));
    w.key("backupTrackers");
    w.begin('[');
    for (const std::string &tracker : model.BackupTrackers)
        w.text(shown(tracker));
    w.end(']');
    w.key("name");
    w.text(shown(model.Name));
    w.key("comment");
    w.text(shown(model.Comment));
    w.key("creationDate");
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
    w.text(shown(model.InfoHashHex));
    w.key("files");
    w.begin('[');
    for (const TTorrentSubFile &file : model.Files) {
        w.begin('{');
        w.key("name");
        w.text(shown(file.Name));
        w.key("path");
        w.text(shown(file.Path));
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
