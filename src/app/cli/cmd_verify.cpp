// vkl-audit-cli verify: checks a file without showing it.
#include "clicommand.h"

#include <QFileInfo>

namespace Cli {

int runVerify(const Arguments &args, Output &io)
{
    const QString fileName = args.positional.first();
    AuditDocument document;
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
    switch (reader.extension()) {
    case AuditFileReader::Extension::None:
        io.out << "extension: none\n";
        break;
    case AuditFileReader::Extension::Valid:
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
        return Failed;
    }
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
    if (document.keyDataError()) {
        io.out << "result: not valid (Dallas key data error)\n";
        io.err << document.messages().join(QLatin1Char('\n')) << '\n';
        return Failed;
    }
    if (reader.extension() == AuditFileReader::Extension::Missing) {
        io.out << "result: valid, records beyond the first 5625 missing\n";
        io.err << AuditFile::missingExtensionText() << '\n';
        return MissingRecords;
    }
    io.out << "result: valid\n";
    return Ok;
}

} // namespace Cli
