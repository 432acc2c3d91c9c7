/*
 * Wraps an OpenSSL digest context so that it can be used for one message after another. The
 * constructor allocates the context and calls Reset, which starts a message; Transform feeds it,
 * and Complete stores the result that Digest and DigestHex then read until the next Reset.
 */
#include "messagedigest.h"

#include "bdecode.h"

#include <new>
#include <openssl/evp.h>

namespace zembrax::torrent {

namespace {

// Fetched once: an implicit fetch on every Reset costs more than hashing a small piece.
const EVP_MD *fetched(const char *name)
{
    const EVP_MD *md = EVP_MD_fetch(nullptr, name, nullptr);
    if (md == nullptr)
        throw std::runtime_error(std::string("OpenSSL offers no ") + name);
    return md;
}

} // namespace

TMessageDigest::TMessageDigest(const EVP_MD *algorithm)
    : m_algorithm(algorithm), m_context(EVP_MD_CTX_new()),
      m_digestSize(static_cast<std::size_t>(EVP_MD_get_size(algorithm)))
{
    if (m_context == nullptr)
        throw std::bad_alloc();
    Reset();
}

TMessageDigest::~TMessageDigest()
{
    EVP_MD_CTX_free(m_context);
}

void TMessageDigest::Transform(const void *data, std::size_t length)
{
    if (m_complete)
        throw EDigestError("Message digest already complete.");
    // An empty chunk never reaches OpenSSL, so a null pointer with length 0 is accepted.
    if (length > 0 && EVP_DigestUpdate(m_context, data, length) != 1)
        throw std::runtime_error("OpenSSL digest update failed");
}

void TMessageDigest::Complete()
{
    if (m_complete)
        throw EDigestError("Message digest already complete.");
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(m_context, out, &size) != 1)
        throw std::runtime_error("OpenSSL digest completion failed");
    m_digest.assign(reinterpret_cast<const char *>(out), size);
    m_complete = true;
}

const std::string &TMessageDigest::Digest() const
{
    if (!m_complete)
        throw EDigestError("Message digest not complete.");
    return m_digest;
}

std::string TMessageDigest::DigestHex() const
{
    return HexOfBytes(Digest());
}

// Also allowed halfway through a message: the bytes fed so far are dropped and the context is
// reused without a new allocation.
void TMessageDigest::Reset()
{
    if (EVP_DigestInit_ex2(m_context, m_algorithm, nullptr) != 1)
        throw std::runtime_error("OpenSSL digest initialisation failed");
    m_digest.clear();
    m_complete = false;
}

TSHA1::TSHA1()
    : TMessageDigest([] {
          // The static is set up once even when several threads construct their first TSHA1
          // together; if the fetch throws, the next construction tries again.
          static const EVP_MD *const md = fetched("SHA1");
          return md;
      }())
{
}

TMD5::TMD5()
    : TMessageDigest([] {
          static const EVP_MD *const md = fetched("MD5");
          return md;
      }())
{
}

} // namespace zembrax::torrent
