#include "updatesignature.h"

#include "updatekey.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace zembrax {

namespace {

constexpr qsizetype kEd25519SignatureBytes = 64;

template <auto Free> struct OpenSslDeleter
{
    template <typename T> void operator()(T *object) const { Free(object); }
};
using Bio = std::unique_ptr<BIO, OpenSslDeleter<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, OpenSslDeleter<EVP_MD_CTX_free>>;

} // namespace

QByteArray builtInUpdateKey()
{
    return QByteArray(kBuiltInUpdateKey);
}

bool isSignedBy(QByteArrayView message, QByteArrayView signature, QByteArrayView publicKeyPem)
{
    // A refused key or signature leaves its reasons in OpenSSL's queue of this thread, where
    // they would mislead the next caller that looks.
    struct ErrorQueueCleaner
    {
        ~ErrorQueueCleaner() { ERR_clear_error(); }
    } cleaner;
    if (publicKeyPem.isEmpty() || signature.size() != kEd25519SignatureBytes)
        return false;
    const Bio pem(BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())));
    if (!pem)
        return false;
    const Key key(PEM_read_bio_PUBKEY(pem.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    const DigestContext context(EVP_MD_CTX_new());
    // Ed25519 signs the message itself: no digest of ours goes before it.
    return context &&
           EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char *>(signature.data()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(message.data()),
                            static_cast<size_t>(message.size())) == 1;
}

} // namespace zembrax
