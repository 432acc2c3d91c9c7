// Seekable byte streams that the bencode reader and the metainfo model read from: a view of bytes
// already in memory, and a file read through the operating system. Positions are byte offsets
// from the start of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zembrax::torrent {

class ByteStream
{
public:
    virtual ~ByteStream() = default;

    // Copies up to `count` bytes to `target`; returns how many were copied (0 at the end).
    [[nodiscard]] virtual std::size_t read(char *target, std::size_t count) = 0;
    [[nodiscard]] virtual std::int64_t position() const = 0;
    // Positions outside the data are clamped to its start or end.
    virtual void seek(std::int64_t position) = 0;
    [[nodiscard]] virtual std::int64_t size() const = 0;

    // All the data when it already lies in memory, so that readers can work on it in place;
    // empty for streams that have to read it.
    [[nodiscard]] virtual std::string_view contiguous() const { return {}; }
};

// Bytes owned by someone else, who keeps them alive while the stream is used.
class MemoryStream final : public ByteStream
{
public:
    explicit MemoryStream(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t read(char *target, std::size_t count) override;
    std::int64_t position() const override { return static_cast<std::int64_t>(m_position); }
    void seek(std::int64_t position) override;
    std::int64_t size() const override { return static_cast<std::int64_t>(m_bytes.size()); }
    std::string_view contiguous() const override { return m_bytes; }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

// A file opened for reading. Reads go straight to the operating system; callers that read byte
// by byte wrap it in their own buffer (the bencode reader does).
class FileStream final : public ByteStream
{
public:
    explicit FileStream(const std::string &path);
    ~FileStream() override;
    FileStream(const FileStream &) = delete;
    FileStream &operator=(const FileStream &) = delete;

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    // Why opening failed, from the operating system; empty when it is open.
    [[nodiscard]] const std::string &openError() const { return m_openError; }

    std::size_t read(char *target, std::size_t count) override;
    std::int64_t position() const override { return m_position; }
    void seek(std::int64_t position) override;
    std::int64_t size() const override { return m_size; }

private:
    int m_fd = -1;
    std::int64_t m_position = 0;
    std::int64_t m_size = 0;
    std::string m_openError;
};

// Reads a whole file into `contents`; on failure returns false and puts the reason in `error`.
[[nodiscard]] bool readWholeFile(const std::string &path, std::string &contents,
                                 std::string &error);

} // namespace zembrax::torrent
