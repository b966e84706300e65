// vkl-audit-cli archive: the audit archive from a terminal (import, sites,
// events, export, downloads), and the archiving of device commands.
#include "clicommand.h"
#include "devicecommand.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"
#include "archive/archivesignatures.h"
#include "audit/catalogue.h"
#include "documents/auditfile.h"
#include "documents/csvtext.h"
#include "files/pathcheck.h"
#include "signing/signingkeystore.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

namespace Cli {

namespace {

// One name is shared by archiveOption, by onlyOptions, which accepts it for every subcommand, and
// by archiveFileBytes, which acts only when it is present.
const QString ArchiveOption = QStringLiteral("--archive");

// Without --archive the archive subcommands use the default location; archiveFileBytes does not
// use this fallback, since it returns before opening anything when the option is absent.
QString locationOf(const Arguments &args)
{
    return args.value(ArchiveOption, ArchiveDatabase::defaultLocation());
}

// Listing and export read the archive as it is: they never create one and
// need no write access; only import writes.
bool openArchive(ArchiveDatabase &archive, Output &io,
                 ArchiveDatabase::Access access = ArchiveDatabase::Access::Read)
{
    // On failure the archive's own error text goes to stderr and the caller returns Failed.
    if (archive.open(access))
        return true;
    io.err << archive.errorString() << '\n';
    return false;
}

// A cell as the terminal may show it: a control character (from a lock's
// serial number or a typed name) becomes U+FFFD; line breaks, which CSV
// quotes, stay.
QString printable(const QString &text)
{
    // Each UTF-16 unit is checked: C0 controls other than tab, CR and LF, plus DEL and the C1
    // range 0x7F to 0x9F, are replaced. For example ESC (0x1B) becomes U+FFFD, so stored text
    // cannot send escape sequences to the terminal.
    QString out = text;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\n' && u != '\r' && u != '\t') || (u >= 0x7F && u < 0xA0))
            c = QChar(0xFFFD);
    }
    return out;
}

// Every CSV row of the archive subcommands passes through printable; the JSON output does not.
QString csvRecord(const QStringList &cells)
{
    QStringList shown;
    for (const QString &c : cells)
        shown << printable(c);
    return CsvText::record(shown);
}

// Only "json" selects JSON; absence or any other value gives CSV.
bool jsonWanted(const Arguments &args)
{
    return args.value(QStringLiteral("--format"), QStringLiteral("csv")) == QLatin1String("json");
}

// Times follow --date-format and --hour-format, so the same archive can print differently from one
// run to the next.
QString timeText(qint64 seconds, const Arguments &args)
{
    return Catalogue::formatEventTime(seconds, dateFormat(args), hourFormat(args));
}

// Whether an option that belongs to other subcommands was given.
bool onlyOptions(const Arguments &args, const QStringList &allowed, const QString &sub,
                 QString &error)
{
    // It stops at the first option outside `allowed`, in the map's sorted key order: "archive
    // sites --lock X" gives "archive sites does not take --lock".
    for (auto it = args.options.cbegin(); it != args.options.cend(); ++it)
        if (!allowed.contains(it.key()) && it.key() != ArchiveOption) {
            error = QStringLiteral("archive %1 does not take %2").arg(sub, it.key());
            return false;
        }
    return true;
}

int runImport(const Arguments &args, Output &io)
{
    // positional[0] is the subcommand word "import", so the files start at index 1.
    const QStringList files = args.positional.mid(1);
    if (files.isEmpty())
        return usageError(io, QStringLiteral("archive import needs at least one FILE.aud"));
    ArchiveDatabase archive(locationOf(args));
    // Import is the one subcommand that opens the archive for writing.
    if (!openArchive(archive, io, ArchiveDatabase::Access::Write))
        return Failed;
    ArchiveImporter importer(archive);
    // The key ring is read once and used for every file in the run.
    const AuditSignature::KeyRing keys = SigningKeyStore().keyRing();
    int status = Ok;
    for (const QString &name : files) {
        // The checks of every input: a regular file, no larger than the
        // largest audit file, and the reason when it cannot be read.
        AuditFileReader reader;
        // A file is skipped only when reading fails with a path problem. When readFile fails but
        // reports no problem, its bytes still go to the importer, and the importer's result
        // reports the outcome.
        if (!reader.readFile(name) && reader.fileProblem() != PathCheck::Problem::None) {
            io.err << name << ": " << AuditFile::fileNotValidText() << '\n';
            printFileProblem(io, name, reader.fileProblem());
            status = Failed;
            continue;
        }
        ArchiveImportRequest request;
        request.fileBytes = reader.bytes();
        // Without --site the request carries an empty site name.
        request.site = args.value(QStringLiteral("--site"), QString());
        // The signature beside the file goes with it; one that cannot be
        // read is filed as it is and so marks the download as changed.
        QString unreadable;
        AuditSignature::readSignatureFile(name, request.signature, unreadable);
        // Placeholder bytes make the signature non-empty, so the importer does not treat the
        // download as unsigned; they cannot verify, so the download is marked as changed.
        if (!unreadable.isEmpty() && request.signature.isEmpty())
            request.signature = QByteArrayLiteral("unreadable");
        request.keys = keys;
        // All results are reported on stderr, so import writes nothing to stdout. Only NotValid
        // and Failed set the exit status to Failed, and the loop still goes on with the remaining
        // files.
        const ArchiveImportResult result = importer.import(request);
        switch (result.status) {
        case ArchiveImportResult::Imported:
            io.err << name << ": download " << result.downloadId << ", " << result.events
                   << " events, " << result.newEvents() << " new";
            if (result.signature == AuditSignature::Status::Changed)
                io.err << ", changed after signing";
            io.err << '\n';
            break;
        case ArchiveImportResult::AlreadyArchived:
            io.err << name << ": already in the archive as download " << result.downloadId << '\n';
            break;
        case ArchiveImportResult::NotValid:
        case ArchiveImportResult::Failed:
            io.err << name << ": " << result.error << '\n';
            status = Failed;
            break;
        }
    }
    return status;
}

// Sites are read-only. In JSON each site's locks form an array; in CSV they are joined with spaces
// into one cell.
int runSites(const Arguments &args, Output &io)
{
    ArchiveDatabase archive(locationOf(args));
    if (!openArchive(archive, io))
        return Failed;
    QVector<ArchiveSite> sites;
    if (!ArchiveQueries(archive).sites(sites)) {
        io.err << archive.errorString() << '\n';
        return Failed;
    }
    if (jsonWanted(args)) {
        QJsonArray array;
        for (const ArchiveSite &s : sites)
            array.append(
                QJsonObject{{QStringLiteral("site"), s.name},
                            {QStringLiteral("locks"), QJsonArray::fromStringList(s.locks)},
                            {QStringLiteral("downloads"), s.downloads},
                            {QStringLiteral("lastDownload"), timeText(s.lastDownload, args)},
                            {QStringLiteral("events"), s.events}});
        io.out << jsonText(array);
        return Ok;
    }
    io.out << csvRecord({QStringLiteral("Site"), QStringLiteral("Locks"),
                         QStringLiteral("Downloads"), QStringLiteral("Last download"),
                         QStringLiteral("Events")});
    for (const ArchiveSite &s : sites)
        io.out << csvRecord({s.name, s.locks.join(QLatin1Char(' ')), QString::number(s.downloads),
                             timeText(s.lastDownload, args), QString::number(s.events)});
    return Ok;
}

QString deviceText(const ArchiveHistoryRow &row)
{
    // The serial is appended only when the row has one; otherwise the catalogue's device name
    // stands alone.
    const QString name = Catalogue::deviceName(row.event.device);
    return row.serial.isEmpty() ? name : name + QLatin1Char(' ') + row.serial;
}

int runArchiveEvents(const Arguments &args, Output &io)
{
    const bool bySite = args.options.contains(QStringLiteral("--site"));
    const bool byLock = args.options.contains(QStringLiteral("--lock"));
    // Exactly one of --site and --lock is required: giving both, or neither, is a usage error.
    if (bySite == byLock)
        return usageError(io, QStringLiteral("archive events needs --site NAME or --lock SERIAL"));
    qint64 since = 0;
    if (args.options.contains(QStringLiteral("--since"))) {
        const QString text = args.value(QStringLiteral("--since"), QString());
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return usageError(
                io, QStringLiteral("--since takes a date YYYY-MM-DD, not \"%1\"").arg(text));
        // The date becomes whole days since 2000-01-01 times 86400, so a date one day after that
        // start gives 86400. The filter below compares it directly with event times, so it takes
        // those times as seconds on the same scale.
        since = QDate(2000, 1, 1).daysTo(date) * 86400;
    }
    ArchiveDatabase archive(locationOf(args));
    if (!openArchive(archive, io))
        return Failed;
    ArchiveQueries queries(archive);
    QVector<ArchiveDevice> devices;
    const QString key =
        args.value(bySite ? QStringLiteral("--site") : QStringLiteral("--lock"), QString());
    // A query failure and an empty match are told apart: the first prints the database error, the
    // second the message below.
    if (!(bySite ? queries.devicesOfSite(key, devices) : queries.lockBySerial(key, devices))) {
        io.err << archive.errorString() << '\n';
        return Failed;
    }
    // An unknown site or serial is a failure, not an empty listing.
    if (devices.isEmpty()) {
        io.err << (bySite ? QStringLiteral("No installation named \"%1\" holds a history")
                          : QStringLiteral("No lock with serial number \"%1\" in the archive"))
                      .arg(key)
               << '\n';
        return Failed;
    }
    QVector<ArchiveHistoryRow> rows;
    if (!queries.history(devices, rows)) {
        io.err << archive.errorString() << '\n';
        return Failed;
    }
    const int df = dateFormat(args), hf = hourFormat(args);
    const bool json = jsonWanted(args);
    QJsonArray array;
    if (!json)
        io.out << csvRecord({QStringLiteral("Device"), QStringLiteral("Date"),
                             QStringLiteral("User"), QStringLiteral("Event"),
                             QStringLiteral("First seen")});
    for (const ArchiveHistoryRow &row : rows) {
        const AuditEvent &e = row.event;
        // A since of 0 means no filter. --since 2000-01-01 also gives 0 and so filters nothing.
        if (since && e.time < since)
            continue;
        // One list of cells feeds both formats, so the JSON values are exactly the CSV texts, not
        // raw numbers.
        const QStringList cells = {deviceText(row), Catalogue::formatEventTime(e.time, df, hf),
                                   Catalogue::userName(e.user, int(e.event)),
                                   Catalogue::eventText(int(e.event), e.user),
                                   Catalogue::formatEventTime(row.firstSeen, df, hf)};
        if (json)
            array.append(QJsonObject{{QStringLiteral("device"), cells[0]},
                                     {QStringLiteral("date"), cells[1]},
                                     {QStringLiteral("user"), cells[2]},
                                     {QStringLiteral("event"), cells[3]},
                                     {QStringLiteral("firstSeen"), cells[4]}});
        else
            io.out << csvRecord(cells);
    }
    if (json)
        io.out << jsonText(array);
    return Ok;
}

int runArchiveExport(const Arguments &args, Output &io)
{
    bool ok = false;
    // The ID must parse as a positive integer: "abc", "0" or a missing --download all lead to the
    // usage error.
    const qint64 id = args.value(QStringLiteral("--download"), QString()).toLongLong(&ok);
    const QString target = args.value(QStringLiteral("--output"), QString());
    if (!ok || id <= 0 || target.isEmpty())
        return usageError(io, QStringLiteral("archive export needs --download ID and -o FILE.aud"));
    ArchiveDatabase archive(locationOf(args));
    if (!openArchive(archive, io))
        return Failed;
    QByteArray bytes;
    if (!ArchiveQueries(archive).fileOf(id, bytes)) {
        io.err << archive.errorString() << '\n';
        return Failed;
    }
    // An empty file read without a query error is taken to mean that no download has this ID.
    if (bytes.isEmpty()) {
        io.err << QStringLiteral("No download %1 in the archive").arg(id) << '\n';
        return Failed;
    }
    QByteArray signature;
    if (!ArchiveSignatures::signatureOf(archive, id, signature)) {
        io.err << archive.errorString() << '\n';
        return Failed;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file at
    // that path as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        io.err << AuditFile::unableToSaveText() << '\n';
        return Failed;
    }
    // The signature filed with the download goes beside it, as it came; an
    // older one there would no longer match.
    QString error;
    // With no signature on file, a .minisig left beside the target is removed; the result of that
    // removal is not checked.
    if (signature.isEmpty())
        AuditSignature::removeSignatureFile(target);
    else if (!AuditSignature::writeSignatureFile(target, signature, error)) {
        io.err << "vkl-audit-cli: " << AuditSignature::signatureFileName(target) << ": " << error
               << '\n';
        return Failed;
    }
    return Ok;
}

int runDownloads(const Arguments &args, Output &io)
{
    ArchiveDatabase archive(locationOf(args));
    if (!openArchive(archive, io))
        return Failed;
    QVector<ArchiveDownload> downloads;
    QHash<qint64, AuditSignature::Status> signatures;
    // Both queries must succeed; one database error is reported for either failure.
    if (!ArchiveQueries(archive).downloads(downloads) ||
        !ArchiveSignatures::states(archive, SigningKeyStore().keyRing(), signatures)) {
        io.err << archive.errorString() << '\n';
        return Failed;
    }
    const bool json = jsonWanted(args);
    QJsonArray array;
    if (!json)
        io.out << csvRecord({QStringLiteral("Download"), QStringLiteral("Site"),
                             QStringLiteral("Lock"), QStringLiteral("Downloaded"),
                             QStringLiteral("Events"), QStringLiteral("Signature")});
    for (const ArchiveDownload &d : downloads) {
        // A download with no site shows the shared not-assigned text in both formats.
        const QString site = d.site.isEmpty() ? notAssignedText() : d.site;
        // A keypad download is shown by its catalogue device name instead of a serial.
        const QString lock = d.code == KeypadAddress ? Catalogue::deviceName(d.code) : d.serial;
        const QString when = timeText(d.downloadedAt, args);
        const QString signature = ArchiveSignatures::columnText(
            signatures.value(d.id, AuditSignature::Status::NotSigned));
        if (json)
            array.append(QJsonObject{{QStringLiteral("download"), double(d.id)},
                                     {QStringLiteral("site"), site},
                                     {QStringLiteral("lock"), lock},
                                     {QStringLiteral("downloaded"), when},
                                     {QStringLiteral("events"), d.events},
                                     {QStringLiteral("signature"), signature}});
        else
            io.out << csvRecord(
                {QString::number(d.id), site, lock, when, QString::number(d.events), signature});
    }
    if (json)
        io.out << jsonText(array);
    return Ok;
}

} // namespace

// --archive takes any text as the archive path and has no alias.
OptionSpec archiveOption()
{
    return {ArchiveOption, QString(), {}};
}

// The union of all subcommands' options, so the parser accepts each of them; runArchive then
// narrows the set for each subcommand.
QVector<OptionSpec> archiveCommandOptions()
{
    return {
        archiveOption(),
        {QStringLiteral("--site"), QString(), {}},
        {QStringLiteral("--lock"), QString(), {}},
        {QStringLiteral("--since"), QString(), {}},
        {QStringLiteral("--download"), QString(), {}},
        outputOption(),
        {QStringLiteral("--format"), QString(), {QStringLiteral("csv"), QStringLiteral("json")}},
        dateFormatOption(),
        hourFormatOption()};
}

int runArchive(const Arguments &args, Output &io)
{
    const QString sub = args.positional.first();
    const QStringList dates = {QStringLiteral("--date-format"), QStringLiteral("--hour-format")};
    const QString format = QStringLiteral("--format");
    // Each entry gives the options a subcommand accepts besides --archive, whether it takes files
    // after its name, and its handler.
    struct Sub
    {
        const char *name;
        QStringList options;
        bool files;
        int (*run)(const Arguments &, Output &);
    };
    const Sub subs[] = {
        {"import", {QStringLiteral("--site")}, true, &runImport},
        {"sites", QStringList{format} + dates, false, &runSites},
        {"events",
         QStringList{QStringLiteral("--site"), QStringLiteral("--lock"), QStringLiteral("--since"),
                     format} +
             dates,
         false, &runArchiveEvents},
        {"export",
         {QStringLiteral("--download"), QStringLiteral("--output")},
         false,
         &runArchiveExport},
        {"downloads", QStringList{format} + dates, false, &runDownloads},
    };
    for (const Sub &s : subs) {
        if (sub != QLatin1String(s.name))
            continue;
        QString error;
        // The option check runs before the file check, so a wrong option is reported first.
        if (!onlyOptions(args, s.options, sub, error))
            return usageError(io, error);
        // Only import accepts positional arguments after the subcommand word.
        if (!s.files && args.positional.size() > 1)
            return usageError(io, QStringLiteral("archive %1 takes no file").arg(sub));
        return s.run(args, io);
    }
    // No entry matched, so the unknown subcommand is named in the usage error.
    return usageError(io, QStringLiteral("archive takes import, sites, events, export or "
                                         "downloads, not \"%1\"")
                              .arg(sub));
}

int archiveFileBytes(const Arguments &args, const QByteArray &fileBytes, const QString &source,
                     Output &io, const QByteArray &signature, const QString &warning)
{
    // Without --archive a device command archives nothing and its status stays Ok.
    if (!args.options.contains(ArchiveOption))
        return Ok;
    // Here the path comes straight from the option, with no default location, and the archive is
    // opened for writing.
    ArchiveDatabase archive(args.value(ArchiveOption, QString()));
    if (!openArchive(archive, io, ArchiveDatabase::Access::Write))
        return Failed;
    ArchiveImportRequest request;
    request.fileBytes = fileBytes;
    request.source = ArchiveImporter::sourceOf(source);
    request.signature = signature;
    request.warning = warning;
    // The key ring is loaded only when there is a signature to check.
    if (!signature.isEmpty())
        request.keys = SigningKeyStore().keyRing();
    const ArchiveImportResult result = ArchiveImporter(archive).import(request);
    switch (result.status) {
    case ArchiveImportResult::Imported:
        io.err << "archived as download " << result.downloadId << ", " << result.newEvents()
               << " new events";
        // A previousTime of 0 leaves out the "since" part.
        if (result.previousTime)
            io.err << " since "
                   << Catalogue::formatEventTime(result.previousTime, dateFormat(args),
                                                 hourFormat(args));
        io.err << '\n';
        return Ok;
    // A download that is already archived is not an error for the device command.
    case ArchiveImportResult::AlreadyArchived:
        io.err << "already in the archive as download " << result.downloadId << '\n';
        return Ok;
    // NotValid and Failed, and any other status, print the importer's error and give Failed.
    default:
        io.err << result.error << '\n';
        return Failed;
    }
}

} // namespace Cli
