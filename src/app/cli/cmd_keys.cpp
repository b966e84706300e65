// vkl-audit-cli keys, and the signatures the device commands put beside
// the files they write.
#include "clicommand.h"

#include "signing/signingkeystore.h"

#include <QDir>

namespace Cli {

int runKeys(const Arguments &args, Output &io)
{
    const QString sub = args.positional.first();
    if (sub != QLatin1String("export-public"))
        return usageError(io, QStringLiteral("keys takes export-public, not \"%1\"").arg(sub));
    const QString target = args.value(QStringLiteral("--output"), QString());
    if (target.isEmpty())
        return usageError(io, QStringLiteral("keys export-public needs -o FILE.pub"));
    SigningKeyStore store;
    if (!store.exportPublicKey(target)) {
        io.err << "vkl-audit-cli: " << store.errorString() << '\n';
        return Failed;
    }
    io.err << "public key " << Minisign::keyIdText(store.ownPublicKey().keyId) << " written to "
           << target << '\n';
    return Ok;
}

int signWrittenFile(const QString &fileName, const QByteArray &fileBytes,
                    const AuditSignature::Facts &facts, Output &io, QByteArray *signature)
{
    // The audit file is written and stays: a signature that cannot be made
    // is reported, never a reason to lose what the device gave.
    SigningKeyStore store;
    QString error;
    const QByteArray text = store.sign(fileBytes, facts);
    if (text.isEmpty())
        error = store.errorString();
    else if (!AuditSignature::writeSignatureFile(fileName, text, error))
        error = QStringLiteral("%1: %2").arg(AuditSignature::signatureFileName(fileName), error);
    if (!error.isEmpty()) {
        io.err << "vkl-audit-cli: " << fileName << ": saved without a signature: " << error << '\n';
        return Failed;
    }
    if (signature)
        *signature = text;
    return Ok;
}

} // namespace Cli
