// Signing and checking a full download file (16250 records, about 130 kB)
// next to writing it:
//
//   build/bin/bench_signing [rounds]
//
// Prints the median of each over the rounds: the signature alone (BLAKE2b-512
// of the file and two Ed25519 signatures), its check (two verifications),
// writing the audit file, and writing the signature file beside it.
#include "signingfixtures.h"
#include "testsupport.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    TestHome home; // the key lives in a throw-away settings folder

    const AuditFileData data = SigningFixtures::fullDownload();
    const QByteArray bytes = AuditFileWriter::toBytes(data);
    SigningKeyStore store(home.path() + QStringLiteral("/keys"));
    AuditSignature::Key key;
    if (!store.loadOrCreate(key)) {
        std::fprintf(stderr, "no key: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    const QByteArray comment = AuditSignature::trustedComment(SigningFixtures::facts());
    const AuditSignature::KeyRing keys = store.keyRing();
    const QString file = home.path() + QStringLiteral("/full.aud");

    QByteArray signature;
    const double sign =
        medianMs(rounds, [&] { signature = AuditSignature::sign(bytes, key, comment); });
    AuditSignature::Status status = AuditSignature::Status::NotSigned;
    const double check =
        medianMs(rounds, [&] { status = AuditSignature::check(bytes, &signature, keys).status; });
    if (status != AuditSignature::Status::ThisInstallation) {
        std::fprintf(stderr, "the signature does not check\n");
        return 1;
    }
    AuditFileWriter writer;
    const double write = medianMs(rounds, [&] { writer.writeFile(file, data); });
    QString error;
    const double writeSignature =
        medianMs(rounds, [&] { AuditSignature::writeSignatureFile(file, signature, error); });

    std::printf("audit file: %d bytes, %d rounds, medians\n", int(bytes.size()), rounds);
    std::printf("%-40s %8.3f ms\n", "sign (BLAKE2b-512 + 2 x Ed25519)", sign);
    std::printf("%-40s %8.3f ms\n", "check (BLAKE2b-512 + 2 x Ed25519)", check);
    std::printf("%-40s %8.3f ms\n", "write the audit file (fsync, rename)", write);
    std::printf("%-40s %8.3f ms\n", "write the signature file (fsync, rename)", writeSignature);
    return 0;
}
