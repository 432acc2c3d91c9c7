#include "resultfilter.h"

#include "asciicase.h"

namespace zembrax {

namespace {

// Whole text as a decimal integer into *value; false when it is not one.
bool readNumber(const QString &text, qint64 *value)
{
    bool ok = false;
    *value = text.toLongLong(&ok, 10);
    return ok;
}

bool sizePasses(const ResultRecord &record, const SearchFilters &filters)
{
    if (filters.sizeValue.isEmpty())
        return true;
    const std::optional<QString> limitKey = MakeSizeKey(filters.sizeValue);
    qint64 limit = 0;
    qint64 key = 0;
    if (!limitKey || !readNumber(*limitKey, &limit) ||
        !readNumber(record[ResultRecord::SizeKey], &key))
        return false;
    if (filters.sizeOperator == u"=")
        return key == limit;
    if (filters.sizeOperator == u">")
        return key > limit;
    if (filters.sizeOperator == u"<")
        return key < limit;
    return true;
}

bool categoryPasses(const QString &category, const SearchFilters &filters,
                    const std::array<QString, kCategoryCount> &categoryNames)
{
    if (std::none_of(filters.categories.begin(), filters.categories.end(),
                     [](bool on) { return on; }))
        return true;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (!filters.categories[i] && category == categoryNames[i])
            return false;
    }
    return true;
}

} // namespace

bool IsBlacklisted(const QString &name, const QString &blacklist)
{
    const QStringList pieces = SplitText(blacklist, QStringLiteral(";"));
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const QString &piece) { return containsIgnoringCase(name, piece); });
}

bool ContainsAllWords(const QString &phrase, const QString &name)
{
    const QStringList words = SplitText(phrase, QStringLiteral(" "));
    if (words.isEmpty())
        return false;
    if (words.size() == 1)
        return true;
    return std::all_of(words.begin(), words.end(),
                       [&](const QString &word) { return containsIgnoringCase(name, word); });
}

bool AcceptResult(const ResultRecord &record, const QString &phrase, const SearchFilters &filters,
                  const std::array<QString, kCategoryCount> &categoryNames)
{
    const QString &name = record[ResultRecord::Name];
    if (filters.method == SearchMethod::SameString && !containsIgnoringCase(name, phrase))
        return false;
    if (!sizePasses(record, filters))
        return false;
    if (filters.method == SearchMethod::AllWords && !ContainsAllWords(phrase, name))
        return false;
    if (IsBlacklisted(name, filters.blacklist))
        return false;
    if (name.contains(u"content.yield") || name.contains(u"File Name"))
        return false;
    if (!categoryPasses(record[ResultRecord::Category], filters, categoryNames))
        return false;
    qint64 minSeeds = 0;
    qint64 minPeers = 0;
    qint64 seeds = 0;
    qint64 peers = 0;
    return readNumber(filters.minSeeds, &minSeeds) && readNumber(filters.minPeers, &minPeers) &&
           readNumber(record[ResultRecord::SeedersKey], &seeds) &&
           readNumber(record[ResultRecord::LeechersKey], &peers) && seeds >= minSeeds &&
           peers >= minPeers;
}

} // namespace zembrax
