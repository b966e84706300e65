#pragma once

#include "documents/auditdocument.h"
#include "files/pathcheck.h"
#include "signing/auditsignature.h"

#include <QMap>
#include <QStringList>
#include <QTextStream>

namespace Cli {

// Exit status of every command. Cancelled: a device command stopped by an
// interrupt (Ctrl-C), as a shell reports a process ended by SIGINT.
// Incomplete: a download that ended well and was saved, but a request that
// moves the device on had to be repeated, so a record may be missing (the
// warning on stderr names where). SignatureBroken: verify found the file or
// its signature changed after signing. MissingRecords: verify read a file
// that ends where its announced extension should begin.
enum Status {
    Ok = 0,
    Failed = 1,
    UsageError = 2,
    Incomplete = 3,
    SignatureBroken = 4,
    MissingRecords = 5,
    Cancelled = 130
};

// Where a command writes: stdout for its result, stderr for messages.
struct Output
{
    QTextStream &out;
    QTextStream &err;
};

// The arguments of one command after its name.
struct Arguments
{
    QStringList positional;
    QMap<QString, QString> options; // "--format" -> "json"
    QString value(const QString &option, const QString &fallback) const
    {
        return options.value(option, fallback);
    }
};

// One option a command accepts, with the values it may take.
struct OptionSpec
{
    QString name;       // "--format"
    QString alias;      // "-o", or empty
    QStringList values; // allowed values; empty: any text
    bool flag = false;  // takes no value ("--simulated")
};

struct Command
{
    QString name;
    QString synopsis;    // the arguments, as the usage shows them
    QString description; // a few lines for --help
    int positionalCount;
    QVector<OptionSpec> options;
    int (*run)(const Arguments &args, Output &io);
    int maxPositional = -1; // more positional arguments allowed; -1: exactly positionalCount
};

// The command table; a new command is one more entry and one more file.
const QVector<Command> &commands();

// Splits the arguments of `command`; on a problem returns false with a
// description in `error`.
bool parseArguments(const Command &command, const QStringList &raw, Arguments &args,
                    QString &error);

QString usage();

// ---- shared helpers of the file commands ----------------------------------

// The date and hour format options shared by the commands that show dates.
OptionSpec dateFormatOption();
OptionSpec hourFormatOption();
int dateFormat(const Arguments &args); // 0 day first (default), 1 month first
int hourFormat(const Arguments &args); // 0 24-hour (default), 1 12-hour

// Loads an audit file as the window's Open does. An invalid file prints
// "File not valid" on stderr and gives false; the messages the window would
// show for a valid file (key check-word errors, a broken or empty key) go to
// stderr too.
bool loadDocument(const QString &fileName, AuditDocument &document, Output &io);
// Why a file could not be read or written, on a line of its own after the
// window's message: "vkl-audit-cli: NAME: REASON".
void printFileProblem(Output &io, const QString &fileName, PathCheck::Problem problem);
// The status after a command that showed a document: a broken key fails.
int documentStatus(const AuditDocument &document);

// JSON text of a value, indented.
QByteArray jsonText(const class QJsonValue &value);

// Prints "vkl-audit-cli: <message>" and the usage on stderr; gives UsageError.
int usageError(Output &io, const QString &message);

// The commands.
int runEvents(const Arguments &args, Output &io);
int runIdentity(const Arguments &args, Output &io);
int runTimeLock(const Arguments &args, Output &io);
int runEmptyKey(const Arguments &args, Output &io);
int runVerify(const Arguments &args, Output &io);
int runExport(const Arguments &args, Output &io);
int runActivity(const Arguments &args, Output &io);
int runChart(const Arguments &args, Output &io);
// Device commands (devicecommand.h has what they share).
int runInterfaces(const Arguments &args, Output &io);
int runDownload(const Arguments &args, Output &io);
int runDeviceTimeLock(const Arguments &args, Output &io);
int runUsersLog(const Arguments &args, Output &io);
int runReadKey(const Arguments &args, Output &io);
int runCreateKey(const Arguments &args, Output &io);
// The signing key (cmd_keys.cpp).
int runKeys(const Arguments &args, Output &io);
// Signs a file a command has just written, FILE.minisig beside it, and
// gives the signature's text in `signature`. When it cannot, says why on
// stderr and gives Failed; the file stays.
int signWrittenFile(const QString &fileName, const QByteArray &fileBytes,
                    const AuditSignature::Facts &facts, Output &io,
                    QByteArray *signature = nullptr);
// The audit archive (cmd_archive.cpp).
int runArchive(const Arguments &args, Output &io);
OptionSpec archiveOption();
QVector<OptionSpec> archiveCommandOptions();
// With --archive, files the audit file of a device command into that
// archive (`source` names the interface used) with its signature; without
// it, does nothing.
int archiveFileBytes(const Arguments &args, const QByteArray &fileBytes, const QString &source,
                     Output &io, const QByteArray &signature = QByteArray(),
                     const QString &warning = QString());

} // namespace Cli
