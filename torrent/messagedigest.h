// Message digests over OpenSSL's EVP interface: SHA-1 (info-hashes and piece hashes) and MD5
// (update files). One object digests one message at a time: feed it with Transform, finish it
// with Complete, read Digest or DigestHex, and Reset it for the next message.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

typedef struct evp_md_st EVP_MD;
typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace zembrax::torrent {

class EDigestError final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class TMessageDigest
{
public:
    virtual ~TMessageDigest();
    TMessageDigest(const TMessageDigest &) = delete;
    TMessageDigest &operator=(const TMessageDigest &) = delete;

    // Raise "Message digest already complete." once the message was completed.
    void Transform(const void *data, std::size_t length);
    void TransformString(std::string_view bytes) { Transform(bytes.data(), bytes.size()); }
    void Complete();

    // Raise "Message digest not complete." before Complete.
    [[nodiscard]] const std::string &Digest() const;
    [[nodiscard]] std::string DigestHex() const;

    void Reset();

    [[nodiscard]] bool isComplete() const { return m_complete; }
    [[nodiscard]] std::size_t digestSize() const { return m_digestSize; }
    [[nodiscard]] virtual std::string AlgorithmName() const = 0;

protected:
    explicit TMessageDigest(const EVP_MD *algorithm);

private:
    const EVP_MD *m_algorithm;
    EVP_MD_CTX *m_context;
    std::size_t m_digestSize;
    std::string m_digest;
    bool m_complete = false;
};

class TSHA1 final : public TMessageDigest
{
public:
    TSHA1();
    std::string AlgorithmName() const override { return "SHA-1"; }
};

class TMD5 final : public TMessageDigest
{
public:
    TMD5();
    std::string AlgorithmName() const override { return "MD5"; }
};

} // namespace zembrax::torrent
