// What the download tests of several results share: a result row as a list or a tab holds it,
// with only the fields a download reads, and a .torrent that tells whose file a saved one is.
// For tests that link the search's records.
#pragma once

#include "bencodetext.h"
#include "resultrecord.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace zembrax::testing {

[[nodiscard]] inline ResultRecord downloadRow(const QString &name, const QString &torrentUrl,
                                              const QString &source = {},
                                              const QString &detailsUrl = {})
{
    ResultRecord record;
    record[ResultRecord::Name] = name;
    record[ResultRecord::Size] = QStringLiteral("1 MB");
    record[ResultRecord::Source] = source;
    record[ResultRecord::DetailsURL] = detailsUrl;
    record[ResultRecord::TorrentURL] = torrentUrl;
    return record;
}

// A .torrent of nothing but its name.
[[nodiscard]] inline QByteArray torrentNamed(const std::string &name)
{
    return 'd' + str("name") + str(QByteArray::fromStdString(name)) + 'e';
}

} // namespace zembrax::testing
