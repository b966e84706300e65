#pragma once

#include <QByteArray>

// The few primitives of libsodium the signatures need, behind plain Qt
// types so that nothing else includes the library's header. Every function
// initialises the library on first use; sizes that do not fit give an empty
// result or false, never a read past a buffer.
namespace Sodium {

constexpr int PublicKeySize = 32;
constexpr int SecretKeySize = 64; // seed and public key, as libsodium keeps it
constexpr int SignatureSize = 64;
constexpr int PrehashSize = 64; // BLAKE2b-512

// False when the library cannot start (no source of randomness).
bool available();

// A fresh Ed25519 key pair; false when the library is not available.
bool makeKeyPair(QByteArray &publicKey, QByteArray &secretKey);

// The public half kept inside a secret key.
QByteArray publicKeyOf(const QByteArray &secretKey);

// BLAKE2b of `size` bytes (16..64), unkeyed.
QByteArray blake2b(const QByteArray &message, int size);

// Detached Ed25519 signature of `message`; empty when the key has the wrong size.
QByteArray sign(const QByteArray &message, const QByteArray &secretKey);

bool verify(const QByteArray &signature, const QByteArray &message, const QByteArray &publicKey);

// Random bytes from the system's generator.
QByteArray randomBytes(int size);

// Overwrites a secret before its memory is given back.
void wipe(QByteArray &secret);

} // namespace Sodium
