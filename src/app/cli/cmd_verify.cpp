// vkl-audit-cli verify: checks a file without showing it.
#include "clicommand.h"

#include "signing/signingkeystore.h"

#include <QFileInfo>

namespace Cli {

namespace {

// Turns each signature status into the text of the "signature:" line. NotSigned leaves the switch
// and falls through to "not signed", which also answers any status outside the listed cases. Only
// Trusted shows the key file as well as the key id.
QString signatureLine(const AuditSignature::Check &check)
{
    using AuditSignature::Status;
    switch (check.status) {
    case Status::ThisInstallation:
        return QStringLiteral("signed by this installation's key (%1)").arg(check.keyId);
    case Status::Trusted:
        return QStringLiteral("signed by a trusted key (%1, %2)").arg(check.keyId, check.keyFile);
    case Status::UnknownKey:
        return QStringLiteral("signed by an unknown key (%1), not checked").arg(check.keyId);
    case Status::Changed:
        return QStringLiteral("changed after signing (%1)").arg(check.detail);
    case Status::NotSigned:
        break;
    }
    return QStringLiteral("not signed");
}

} // namespace

// Prints the kind, digest, signature and extension whether or not the file loaded, then picks the
// exit status: Failed for an invalid file or a key data error, MissingRecords for a missing
// extension, Ok otherwise. Any of these becomes SignatureBroken when the signature is Changed. For
// example, a valid but changed file prints "result: valid" and returns SignatureBroken.
int runVerify(const Arguments &args, Output &io)
{
    // Expects at least one positional argument; the first one names the file to check.
    const QString fileName = args.positional.first();
    AuditDocument document;
    // The load result is kept for the end; the reader's report below is printed either way.
    const bool valid = document.load(fileName);
    const AuditFileReader &reader = document.reader();
    const AuditFileData &data = reader.data();

    io.out << "file: " << QFileInfo(fileName).fileName() << '\n';
    if (reader.kindKnown())
        io.out << "kind: " << data.kind
               << (data.isKeyFile() ? " (Dallas key file)\n" : " (download file)\n");
    else
        io.out << "kind: unknown\n";
    if (reader.digestChecked())
        io.out << "digest: " << (reader.digestOk() ? "ok" : "does not match") << '\n';
    else
        io.out << "digest: missing\n";
    // The bytes as read are what a signature covers, valid or not.
    SigningKeyStore store;
    // The --trusted value, empty when not given, is passed to the key store. Problems found while
    // building the ring go to stderr but do not stop the check.
    const AuditSignature::KeyRing keys =
        store.keyRing(args.value(QStringLiteral("--trusted"), QString()));
    for (const QString &problem : keys.problems)
        io.err << "vkl-audit-cli: " << problem << '\n';
    const AuditSignature::Check signature =
        AuditSignature::checkFile(fileName, reader.bytes(), keys);
    io.out << "signature: " << signatureLine(signature) << '\n';
    if (!signature.trustedComment.isEmpty())
        io.out << "signed: " << signature.trustedComment << '\n';
    // Decided once, before the outcome branches, so that every failing return can prefer
    // SignatureBroken.
    const bool changed = signature.status == AuditSignature::Status::Changed;
    switch (reader.extension()) {
    case AuditFileReader::Extension::None:
        io.out << "extension: none\n";
        break;
    case AuditFileReader::Extension::Valid:
        // Counts only the audit bytes beyond the first AuditFile::StoredAuditSize. For example, an
        // image of StoredAuditSize + 1000 bytes prints 1000.
        io.out << "extension: " << (data.auditImage.size() - AuditFile::StoredAuditSize)
               << " audit bytes, digest ok\n";
        break;
    case AuditFileReader::Extension::Damaged:
        io.out << "extension: damaged\n";
        break;
    case AuditFileReader::Extension::Missing:
        io.out << "extension: missing (the file ends where it should begin)\n";
        break;
    }
    if (!valid) {
        io.out << "result: not valid (" << reader.detail() << ")\n";
        io.err << document.errorString() << '\n';
        printFileProblem(io, fileName, reader.fileProblem());
        return changed ? SignatureBroken : Failed;
    }
    // Combined periods apply only to download files; key files show check-word errors and the key
    // state instead.
    if (!data.isKeyFile())
        io.out << "combined periods: " << (document.held().combinedPeriods ? "yes" : "no") << '\n';
    io.out << "records: " << document.recordCount() << '\n';
    io.out << "events: " << document.held().eventList.size() << '\n';
    if (data.isKeyFile()) {
        io.out << "key check-word errors: " << document.crcErrors() << '\n';
        io.out << "key: "
               << (document.keyDataError() ? "data error"
                   : document.keyEmpty()   ? "empty"
                                           : "ok")
               << '\n';
    }
    // A key data error fails the file even though load succeeded; the document's messages go to
    // stderr, one per line.
    if (document.keyDataError()) {
        io.out << "result: not valid (Dallas key data error)\n";
        io.err << document.messages().join(QLatin1Char('\n')) << '\n';
        return changed ? SignatureBroken : Failed;
    }
    // A missing extension still counts as valid but returns MissingRecords. The
    // changed-after-signing note is printed as well, so both problems show.
    if (reader.extension() == AuditFileReader::Extension::Missing) {
        io.out << "result: valid, records beyond the first 5625 missing\n";
        io.err << AuditFile::missingExtensionText() << '\n';
        if (changed)
            io.err << "vkl-audit-cli: " << fileName << ": changed after signing\n";
        return changed ? SignatureBroken : MissingRecords;
    }
    io.out << "result: valid\n";
    if (changed) {
        io.err << "vkl-audit-cli: " << fileName << ": changed after signing\n";
        return SignatureBroken;
    }
    return Ok;
}

} // namespace Cli
