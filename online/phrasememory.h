// "wyrazy.dat": the phrases already sent to the maker's server, one a line in the order they were
// first searched. The file only grows; a phrase is in it when a line equals it with A-Z folded.
#pragma once

#include <QString>

namespace zembrax {

class PhraseMemory final
{
public:
    explicit PhraseMemory(QString path) : m_path(std::move(path)) {}

    // A file that cannot be read counts as empty.
    [[nodiscard]] bool contains(const QString &phrase) const;
    // False when the file cannot be written: the phrase is then sent again next time.
    [[nodiscard]] bool append(const QString &phrase) const;

private:
    QString m_path;
};

} // namespace zembrax
