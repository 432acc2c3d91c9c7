# Prints what python3-libtorrent reads from a .torrent file, as one JSON object, for the tests
# that check our metainfo against another implementation. Run with /usr/bin/python3.
import json
import sys

import libtorrent as lt

info = lt.torrent_info(sys.argv[1])
files = info.files()
print(json.dumps({
    "infoHash": str(info.info_hash()),
    "name": info.name(),
    "pieceLength": info.piece_length(),
    "totalSize": info.total_size(),
    "pieces": [bytes(info.hash_for_piece(i)).hex() if not isinstance(info.hash_for_piece(i), str)
               else info.hash_for_piece(i) for i in range(info.num_pieces())],
    "files": [{"path": files.file_path(i), "size": files.file_size(i)}
              for i in range(files.num_files())],
    "trackers": [t.url for t in info.trackers()],
    "comment": info.comment(),
}))
