// Values of the bencode tree: scalars (`TIntString`, one class for byte strings and integers),
// lists (`TValueList`) and dictionaries (`TObjectHash`, in objecthash.h). A container owns its
// elements, so freeing the root frees the whole tree.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zembrax::torrent {

enum class BKind { Scalar, List, Dictionary };

class BValue
{
public:
    virtual ~BValue() = default;
    BValue(const BValue &) = delete;
    BValue &operator=(const BValue &) = delete;

    [[nodiscard]] BKind kind() const { return m_kind; }

protected:
    explicit BValue(BKind kind) : m_kind(kind) {}

private:
    BKind m_kind;
};

using BValuePtr = std::unique_ptr<BValue>;

class TIntString final : public BValue
{
public:
    TIntString() : BValue(BKind::Scalar) {}

    std::string Text;       // the bytes of a string; empty for an integer
    std::int64_t Value = 0; // the integer; 0 for a string
    bool IsInteger = false;
};

class TValueList final : public BValue
{
public:
    TValueList() : BValue(BKind::List) {}

    std::vector<BValuePtr> items;
};

class TObjectHash;

// Raised when a value of one kind is used as another: the metainfo model and the scrape parser
// catch it and report the file as corrupt.
class EBencodeKindError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Checked views of a value as one kind; they raise EBencodeKindError otherwise.
[[nodiscard]] const TIntString &asScalar(const BValue &value);
[[nodiscard]] const TValueList &asList(const BValue &value);
[[nodiscard]] const TObjectHash &asDictionary(const BValue &value);

} // namespace zembrax::torrent
