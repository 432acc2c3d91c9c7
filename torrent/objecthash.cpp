#include "objecthash.h"

namespace zembrax::torrent {

namespace {
constexpr std::size_t kLinearLimit = 8;
// Most tables of a metainfo file are file entries of two keys; one allocation holds them.
constexpr std::size_t kInitialCapacity = 4;
} // namespace

EHashInvalidKeyError::EHashInvalidKeyError() : EHashError("Key cannot be an empty string") {}

EHashFindError::EHashFindError(std::string_view key)
    : EHashError("Key \"" + std::string(key) + "\" not found")
{
}

const TIntString &asScalar(const BValue &value)
{
    // The static_cast below does no check of its own, so the kind has to be tested first; asList
    // and asDictionary work the same way.
    if (value.kind() != BKind::Scalar)
        throw EBencodeKindError("expected a string or an integer");
    return static_cast<const TIntString &>(value);
}

const TValueList &asList(const BValue &value)
{
    if (value.kind() != BKind::List)
        throw EBencodeKindError("expected a list");
    return static_cast<const TValueList &>(value);
}

const TObjectHash &asDictionary(const BValue &value)
{
    if (value.kind() != BKind::Dictionary)
        throw EBencodeKindError("expected a dictionary");
    return static_cast<const TObjectHash &>(value);
}

std::uint32_t THash::hashOf(std::string_view key)
{
    if (key.empty())
        throw EHashInvalidKeyError();
    // FNV-1a: keys are short and this is cheap.
    std::uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

int THash::find(std::string_view key) const
{
    const std::uint32_t hash = hashOf(key);
    if (m_index.empty()) {
        for (const THashRecord &record : m_records) {
            if (record.hash == hash && record.key == key)
                return record.slot;
        }
        return -1;
    }
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::int32_t entry = m_index[i];
        if (entry == 0)
            return -1;
        const THashRecord &record = m_records[static_cast<std::size_t>(entry - 1)];
        if (record.hash == hash && record.key == key)
            return record.slot;
    }
}

int THash::insert(std::string_view key, bool &added)
{
    const int existing = find(key);
    // Raised for an existing key too, so replacing a value also ends a running iteration; an empty
    // key throws in find before this point.
    ++m_generation;
    if (existing >= 0) {
        added = false;
        return existing;
    }
    added = true;
    if (m_records.empty())
        m_records.reserve(kInitialCapacity);
    const auto slot = static_cast<std::int32_t>(m_records.size());
    m_records.push_back({hashOf(key), slot, std::string(key)});
    // The ninth record builds an index of 32 entries and the seventeenth (34 > 32) doubles it to
    // 64. In between, a new record is just added to the index.
    if (m_records.size() > kLinearLimit && m_records.size() * 2 > m_index.size())
        rebuildIndex(m_index.empty() ? 32 : m_index.size() * 2);
    else if (!m_index.empty())
        rebuildIndex(0);
    return slot;
}

void THash::rebuildIndex(std::size_t buckets)
{
    if (buckets != 0) {
        m_index.assign(buckets, 0);
        for (std::size_t r = 0; r < m_records.size(); ++r) {
            std::size_t i = m_records[r].hash & (buckets - 1);
            while (m_index[i] != 0)
                i = (i + 1) & (buckets - 1);
            m_index[i] = static_cast<std::int32_t>(r + 1);
        }
        return;
    }
    // Only the newest record is missing from the index.
    const std::size_t mask = m_index.size() - 1;
    std::size_t i = m_records.back().hash & mask;
    while (m_index[i] != 0)
        i = (i + 1) & mask;
    m_index[i] = static_cast<std::int32_t>(m_records.size());
}

void THash::clearKeys()
{
    m_records.clear();
    m_index.clear();
    ++m_generation;
}

void THash::Restart()
{
    m_iterationGeneration = m_generation;
    m_iterationPosition = -1;
}

bool THash::Next()
{
    if (m_iterationGeneration != m_generation)
        throw EHashIterateError(
            "Cannot get Next as the hash has been modified since Restart was called");
    // Stops at the record count, so further calls after the end keep returning false.
    if (m_iterationPosition < static_cast<std::int64_t>(m_records.size()))
        ++m_iterationPosition;
    return m_iterationPosition < static_cast<std::int64_t>(m_records.size());
}

const std::string &THash::CurrentKey() const
{
    if (m_iterationGeneration != m_generation)
        throw EHashIterateError(
            "Cannot find CurrentKey as the hash has been modified since Restart was called");
    if (m_iterationPosition < 0)
        throw EHashIterateError(
            "Cannot find CurrentKey as Next has not yet been called after Restart");
    if (m_iterationPosition >= static_cast<std::int64_t>(m_records.size()))
        throw EHashFindError("");
    return m_records[static_cast<std::size_t>(m_iterationPosition)].key;
}

const BValue &TObjectHash::Get(std::string_view key) const
{
    const BValue *value = findValue(key);
    if (value == nullptr)
        throw EHashFindError(key);
    return *value;
}

const BValue *TObjectHash::findValue(std::string_view key) const
{
    const int slot = find(key);
    return slot < 0 ? nullptr : m_values[static_cast<std::size_t>(slot)].get();
}

void TObjectHash::Put(std::string_view key, BValuePtr value)
{
    // Checked before insert, because a key added without a value would put m_values out of step
    // with the slots.
    if (!value)
        throw std::invalid_argument("a table holds values, not null");
    bool added = false;
    const auto slot = static_cast<std::size_t>(insert(key, added));
    if (added) {
        if (m_values.empty())
            m_values.reserve(kInitialCapacity);
        m_values.push_back(std::move(value));
    } else
        m_values[slot] = std::move(value);
}

void TObjectHash::Clear()
{
    clearKeys();
    m_values.clear();
}

} // namespace zembrax::torrent
