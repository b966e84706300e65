/*
 * Wraps libsodium's Ed25519 signing, unkeyed BLAKE2b, random bytes and memory zeroing behind
 * QByteArray. Every function except wipe first calls available(), which starts the library once.
 * They compare buffer sizes with the library's constants and return empty or false instead of
 * calling in on a mismatch. The static_asserts tie the header's sizes to libsodium's at compile
 * time.
 */
#include "sodiumadapter.h"

#include <sodium.h>

namespace Sodium {

namespace {
const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}
// The non-const overload goes through data(), which detaches a shared array before the library
// writes into it.
unsigned char *bytes(QByteArray &a)
{
    return reinterpret_cast<unsigned char *>(a.data());
}
} // namespace

static_assert(PublicKeySize == crypto_sign_PUBLICKEYBYTES, "Ed25519 public key size");
static_assert(SecretKeySize == crypto_sign_SECRETKEYBYTES, "Ed25519 secret key size");
static_assert(SignatureSize == crypto_sign_BYTES, "Ed25519 signature size");

bool available()
{
    // Thread-safe and idempotent: 0 the first time, 1 afterwards.
    static const bool started = sodium_init() >= 0;
    // A failed sodium_init is remembered as well: the static is set only once, so the library is
    // never tried again.
    return started;
}

bool makeKeyPair(QByteArray &publicKey, QByteArray &secretKey)
{
    if (!available())
        return false;
    publicKey = QByteArray(PublicKeySize, '\0');
    secretKey = QByteArray(SecretKeySize, '\0');
    // The 64-byte secret holds the seed followed by the public key, which publicKeyOf relies on.
    return crypto_sign_keypair(bytes(publicKey), bytes(secretKey)) == 0;
}

QByteArray publicKeyOf(const QByteArray &secretKey)
{
    if (!available() || secretKey.size() != SecretKeySize)
        return QByteArray();
    QByteArray publicKey(PublicKeySize, '\0');
    if (crypto_sign_ed25519_sk_to_pk(bytes(publicKey), bytes(secretKey)) != 0)
        return QByteArray();
    return publicKey;
}

QByteArray blake2b(const QByteArray &message, int size)
{
    // Sizes outside the library's 16-to-64 range give empty: 8 fails, which is why the key ID asks
    // for 16 and truncates.
    if (!available() || size < int(crypto_generichash_BYTES_MIN) ||
        size > int(crypto_generichash_BYTES_MAX))
        return QByteArray();
    QByteArray digest(size, '\0');
    if (crypto_generichash(bytes(digest), size_t(size), bytes(message), size_t(message.size()),
                           nullptr, 0) != 0)
        return QByteArray();
    return digest;
}

QByteArray sign(const QByteArray &message, const QByteArray &secretKey)
{
    if (!available() || secretKey.size() != SecretKeySize)
        return QByteArray();
    QByteArray signature(SignatureSize, '\0');
    // The detached form writes only the 64-byte signature, so its length output is passed as
    // nullptr.
    if (crypto_sign_detached(bytes(signature), nullptr, bytes(message), size_t(message.size()),
                             bytes(secretKey)) != 0)
        return QByteArray();
    return signature;
}

bool verify(const QByteArray &signature, const QByteArray &message, const QByteArray &publicKey)
{
    // The sizes are tested first and short-circuit, so the library never reads a key or signature
    // of the wrong length; the message may be any length.
    return available() && signature.size() == SignatureSize && publicKey.size() == PublicKeySize &&
           crypto_sign_verify_detached(bytes(signature), bytes(message), size_t(message.size()),
                                       bytes(publicKey)) == 0;
}

QByteArray randomBytes(int size)
{
    if (!available() || size <= 0)
        return QByteArray();
    QByteArray out(size, '\0');
    randombytes_buf(out.data(), size_t(size));
    return out;
}

void wipe(QByteArray &secret)
{
    // clear alone would release the memory without overwriting it, so the bytes are zeroed first;
    // an empty array needs no zeroing.
    if (!secret.isEmpty())
        sodium_memzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

} // namespace Sodium
