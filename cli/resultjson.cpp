#include "resultjson.h"

#include "jsonwriter.h"

namespace zembrax::cli {

namespace {

struct JsonField
{
    ResultRecord::Field field;
    const char *key;
    bool number;
};

constexpr JsonField kFields[] = {
    {ResultRecord::Name, "name", false},
    {ResultRecord::Size, "size", false},
    {ResultRecord::Source, "source", false},
    {ResultRecord::Category, "category", false},
    {ResultRecord::Added, "added", false},
    {ResultRecord::Seeders, "seeders", false},
    {ResultRecord::Leechers, "leechers", false},
    {ResultRecord::DetailsURL, "detailsUrl", false},
    {ResultRecord::TorrentURL, "torrentUrl", false},
    {ResultRecord::SizeKey, "sizeKey", true},
    {ResultRecord::SeedersKey, "seedersKey", true},
    {ResultRecord::LeechersKey, "leechersKey", true},
};
static_assert(std::size(kFields) == ResultRecord::FieldCount);

void writeRecord(JsonWriter &w, const ResultRecord &record, const QString &engine)
{
    w.begin('{');
    for (const JsonField &field : kFields) {
        w.key(field.key);
        bool isNumber = false;
        const qint64 value = field.number ? record[field.field].toLongLong(&isNumber) : 0;
        if (!field.number)
            w.text(record[field.field]);
        else if (isNumber)
            w.number(value);
        else
            w.null();
    }
    w.key("engine");
    w.text(engine);
    w.end('}');
}

} // namespace

QByteArray resultsToJson(const QList<ResultRecord> &rows, const QStringList &engines)
{
    QByteArray out = "[";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        JsonWriter object;
        writeRecord(object, rows[i], engines.value(i));
        out += (i == 0 ? "\n" : ",\n") + object.bytes();
    }
    out += rows.isEmpty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace zembrax::cli
