// The string-keyed table of the bencode tree. `THash` maps non-empty byte-string keys to value
// slots; `TObjectHash` keeps the values in those slots and owns them. Keys are kept in insertion
// order (nobody depends on the order); small tables are searched linearly, larger ones through
// an open-addressing index, because metainfo holds thousands of two-key dictionaries and only a
// few large ones.
#pragma once

#include "bvalue.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zembrax::torrent {

class EHashError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EHashInvalidKeyError final : public EHashError
{
public:
    EHashInvalidKeyError();
};

class EHashFindError final : public EHashError
{
public:
    explicit EHashFindError(std::string_view key);
};

class EHashIterateError final : public EHashError
{
public:
    using EHashError::EHashError;
};

struct THashRecord
{
    std::uint32_t hash = 0;
    std::int32_t slot = 0;
    std::string key;
};

class THash
{
public:
    THash() = default;
    virtual ~THash() = default;
    THash(const THash &) = delete;
    THash &operator=(const THash &) = delete;

    [[nodiscard]] bool Exists(std::string_view key) const { return find(key) >= 0; }
    [[nodiscard]] int count() const { return static_cast<int>(m_records.size()); }

    // Iteration: Restart, then Next until it returns false, reading CurrentKey after each Next.
    void Restart();
    [[nodiscard]] bool Next();
    [[nodiscard]] const std::string &CurrentKey() const;

protected:
    // The slot of a key, or -1.
    [[nodiscard]] int find(std::string_view key) const;
    // The slot of a key, added with the next free slot when missing; `added` tells which.
    int insert(std::string_view key, bool &added);
    void clearKeys();
    [[nodiscard]] const std::vector<THashRecord> &records() const { return m_records; }

private:
    [[nodiscard]] static std::uint32_t hashOf(std::string_view key);
    void rebuildIndex(std::size_t buckets);

    std::vector<THashRecord> m_records;
    std::vector<std::int32_t> m_index; // record number + 1, 0 for empty; unused while small
    std::uint64_t m_generation = 0;
    std::uint64_t m_iterationGeneration = 0;
    std::int64_t m_iterationPosition = -1;
};

class TObjectHash final : public THash, public BValue
{
public:
    TObjectHash() : BValue(BKind::Dictionary) {}

    // Raises EHashFindError for a missing key; callers test Exists first.
    [[nodiscard]] const BValue &Get(std::string_view key) const;
    // nullptr for a missing key.
    [[nodiscard]] const BValue *findValue(std::string_view key) const;
    // Takes the value; the value of an existing key is freed and replaced.
    void Put(std::string_view key, BValuePtr value);
    void Clear();

    // Every key and value in iteration order, for readers that do not need Restart/Next.
    template <typename F> void forEach(F &&visit) const
    {
        for (const THashRecord &record : records())
            visit(record.key, *m_values[static_cast<std::size_t>(record.slot)]);
    }

private:
    std::vector<BValuePtr> m_values;
};

} // namespace zembrax::torrent
