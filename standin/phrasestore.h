// The hint service's memory: every phrase sent to it, kept in SQLite in the data folder so that
// it survives restarts. Phrases are bound as parameters, never spliced into SQL.
#pragma once

#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace zembrax::standin {

class PhraseStore final
{
public:
    // A reader beside the running server (the tests) opens it read-only: it neither creates nor
    // fills a store.
    enum class Access { ReadWrite, ReadOnly };

    // The store's file in a data folder.
    [[nodiscard]] static std::string pathIn(const std::string &dataFolder);

    // Opens the store, creating it when read-write; throws std::runtime_error when it cannot.
    explicit PhraseStore(const std::string &path, Access access = Access::ReadWrite);
    ~PhraseStore();
    PhraseStore(const PhraseStore &) = delete;
    PhraseStore &operator=(const PhraseStore &) = delete;

    void add(const std::string &phrase);
    // Up to count phrases that begin with prefix (letters A-Z without case), most asked first.
    [[nodiscard]] std::vector<std::string> startingWith(const std::string &prefix, int start,
                                                        int count);
    // How often phrase was added; 0 for never.
    [[nodiscard]] int timesAdded(const std::string &phrase);

private:
    void execute(const char *sql);

    sqlite3 *m_db = nullptr;
    std::mutex m_mutex;
};

} // namespace zembrax::standin
