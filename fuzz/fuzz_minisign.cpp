// Any bytes as a signature, public-key or secret-key file: parsed as each
// kind, and checked as the signature of a small file against one key.
#include "signing/auditsignature.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    Minisign::PublicKey publicKey;
    Minisign::SecretKey secretKey;
    Minisign::Signature signature;
    QString error;
    Minisign::parsePublicKeyFile(text, publicKey, error);
    Minisign::parseSecretKeyFile(text, secretKey, error);
    Minisign::parseSignatureFile(text, signature, error);

    // A key whose ID matches any signature that names an ID of zeros.
    AuditSignature::KeyRing keys;
    keys.own.keyId = QByteArray(Minisign::KeyIdSize, '\0');
    keys.own.key = QByteArray(32, '\x11');
    AuditSignature::check(QByteArrayLiteral("audit"), &text, keys);
    return 0;
}
