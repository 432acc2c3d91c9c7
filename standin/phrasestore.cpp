#include "phrasestore.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace zembrax::standin {

namespace {

// Phrases users of a torrent search typically look for, so that a fresh store has hints.
constexpr const char *kFirstPhrases[] = {"ubuntu",
                                         "ubuntu iso",
                                         "ubuntu 8.04",
                                         "debian",
                                         "matrix",
                                         "the matrix",
                                         "lost",
                                         "lost s04",
                                         "house md",
                                         "pink floyd",
                                         "pink floyd the wall",
                                         "metallica",
                                         "chopin",
                                         "wiedzmin",
                                         "half-life 2",
                                         "naruto",
                                         "death note",
                                         "solaris",
                                         "lem",
                                         "sapkowski",
                                         "nokia",
                                         "tatry",
                                         "dexter",
                                         "heroes",
                                         "kult",
                                         "depeche mode",
                                         "blender",
                                         "gimp",
                                         "firefox",
                                         "crysis"};

// Milliseconds SQLite keeps retrying on a locked database before a call fails, thus five seconds.
constexpr int kBusyWaitMs = 5000;

class Statement final
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const std::string &text)
    {
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void bind(int index, int value) { sqlite3_bind_int(m_statement, index, value); }
    bool step() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    int number(int column) { return sqlite3_column_int(m_statement, column); }
    std::string text(int column)
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return data ? std::string(
                          data, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                    : std::string();
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// The prefix as a LIKE pattern that matches it literally.
std::string likePattern(const std::string &prefix)
{
    // "50%_a" becomes "50\%\_a%", with just the last sign a wildcard. An empty prefix becomes "%"
    // and so matches every phrase.
    std::string pattern;
    for (char c : prefix) {
        if (c == '%' || c == '_' || c == '\\')
            pattern.push_back('\\');
        pattern.push_back(c);
    }
    return pattern + '%';
}

} // namespace

std::string PhraseStore::pathIn(const std::string &dataFolder)
{
    return (std::filesystem::path(dataFolder) / "phrases.sqlite").string();
}

PhraseStore::PhraseStore(const std::string &path, Access access)
{
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open the phrase store " + path + ": " + message);
    }
    // Tests read the store beside the running server: a write that meets their read lock, and a
    // read that meets the server's write lock, waits for it rather than failing.
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    if (access == Access::ReadOnly)
        return;
    execute("CREATE TABLE IF NOT EXISTS phrases (phrase TEXT PRIMARY KEY, asked INTEGER NOT NULL "
            "DEFAULT 1)");
    Statement count(m_db, "SELECT COUNT(*) FROM phrases");
    if (count.step() && count.text(0) == "0") {
        for (const char *phrase : kFirstPhrases)
            add(phrase);
    }
}

PhraseStore::~PhraseStore()
{
    sqlite3_close(m_db);
}

void PhraseStore::execute(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is allocated by SQLite and must go back through sqlite3_free, hence the copy
        // before the throw.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void PhraseStore::add(const std::string &phrase)
{
    if (phrase.empty())
        return;
    // Declared before the statement, so that the statement is finalized while the lock is still
    // held.
    std::lock_guard lock(m_mutex);
    // A new phrase starts at 1 and each repeat adds 1: a first phrase sent three times stands at
    // 4. The key compares case, so "Lost" and "lost" are counted apart.
    Statement insert(m_db, "INSERT INTO phrases (phrase) VALUES (?1) "
                           "ON CONFLICT(phrase) DO UPDATE SET asked = asked + 1");
    insert.bind(1, phrase);
    insert.step();
}

std::vector<std::string> PhraseStore::startingWith(const std::string &prefix, int start, int count)
{
    std::lock_guard lock(m_mutex);
    // LIKE folds exactly the letters A-Z, as the program compares phrases.
    Statement select(m_db, "SELECT phrase FROM phrases WHERE phrase LIKE ?1 ESCAPE '\\' "
                           "ORDER BY asked DESC, phrase COLLATE NOCASE LIMIT ?2 OFFSET ?3");
    select.bind(1, likePattern(prefix));
    // SQLite reads a negative LIMIT as no limit at all, so a negative count is turned into 0 and
    // gives no phrases.
    select.bind(2, std::max(count, 0));
    select.bind(3, std::max(start, 0));
    std::vector<std::string> phrases;
    while (select.step())
        phrases.push_back(select.text(0));
    return phrases;
}

int PhraseStore::timesAdded(const std::string &phrase)
{
    std::lock_guard lock(m_mutex);
    Statement select(m_db, "SELECT asked FROM phrases WHERE phrase = ?1");
    select.bind(1, phrase);
    return select.step() ? select.number(0) : 0;
}

} // namespace zembrax::standin
