/*
 * Holds the command line's command table, its argument parser, the usage text built from that
 * table, and helpers the command runners share. commands() builds every Command once: name,
 * synopsis, description, least number of positional words, option specs, runner, and an optional
 * larger maximum. parseArguments checks one command's raw words against its option specs and fills
 * Arguments. usage() walks the same table, so an entry added there also appears in the help. The
 * remaining helpers turn the format options into the numbers the display code takes, report load
 * and file problems on stderr, and map results to exit statuses.
 */
#include "clicommand.h"
#include "devicecommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Cli {

// The option has no alias and a fixed value list, so parseArguments refuses anything but dmy or
// mdy before any runner reads it.
OptionSpec dateFormatOption()
{
    return {
        QStringLiteral("--date-format"), QString(), {QStringLiteral("dmy"), QStringLiteral("mdy")}};
}

// The option has no alias and a fixed value list: only 24 or 12 gets past parseArguments.
OptionSpec hourFormatOption()
{
    return {
        QStringLiteral("--hour-format"), QString(), {QStringLiteral("24"), QStringLiteral("12")}};
}

// mdy gives 1; dmy and an absent option both give 0. This is the dateFormat that Activity::dayText
// takes, where 0 (with hour format 0 or 1) puts the day first.
int dateFormat(const Arguments &args)
{
    return args.value(QStringLiteral("--date-format"), QStringLiteral("dmy")) ==
                   QLatin1String("mdy")
               ? 1
               : 0;
}

// 12 gives 1; 24 and an absent option both give 0. Since the value list is checked while parsing,
// no other string reaches this point.
int hourFormat(const Arguments &args)
{
    return args.value(QStringLiteral("--hour-format"), QStringLiteral("24")) == QLatin1String("12")
               ? 1
               : 0;
}

namespace {
// The list is taken by value so a braced list of the command's own options can be passed in
// directly and the device options appended to it.
QVector<OptionSpec> withDeviceOptions(QVector<OptionSpec> options)
{
    options += deviceOptions();
    return options;
}

// The two format options come first, then `more`; timelock uses it with the device options.
QVector<OptionSpec> dateOptionsAnd(const QVector<OptionSpec> &more)
{
    return QVector<OptionSpec>{dateFormatOption(), hourFormatOption()} + more;
}

// The device options minus --interface, for the interfaces command, whose synopsis offers only
// --port and --simulated.
QVector<OptionSpec> portAndSimulated()
{
    QVector<OptionSpec> options;
    for (const OptionSpec &o : deviceOptions())
        if (o.name != QLatin1String("--interface"))
            options << o;
    return options;
}
} // namespace

// A function-local static, built on the first call and shared by every later call. The help text
// lists the commands in this table's order.
const QVector<Command> &commands()
{
    // The fourth field is the least number of positional words. A seventh field, where present,
    // raises the most allowed: timelock takes 0 or 1 (an optional FILE.aud), and archive takes its
    // subcommand plus many file names.
    static const QVector<Command> table = {
        {QStringLiteral("export"),
         QStringLiteral("FILE.aud [--xlsx OUT] [--pdf OUT] [--date-format dmy|mdy] "
                        "[--hour-format 24|12]"),
         QStringLiteral(
             "Writes the events of the file as the window's Export menu does: --xlsx the\n"
             "spreadsheet, --pdf the paginated report (at least one of them). All events\n"
             "are exported; the texts follow --language and the format options. Each\n"
             "export replaces an older file only when it is complete. An output that is\n"
             "the input file, or --xlsx and --pdf naming one file, is a usage error."),
         1,
         {{QStringLiteral("--xlsx"), QString(), {}},
          {QStringLiteral("--pdf"), QString(), {}},
          dateFormatOption(),
          hourFormatOption()},
         &runExport},
        {QStringLiteral("events"),
         QStringLiteral(
             "FILE.aud [--format csv|json] [--date-format dmy|mdy] [--hour-format 24|12]"),
         QStringLiteral(
             "Prints the events table as the window shows it. CSV (the default) has the\n"
             "header #,Device,Date,User,Event and RFC 4180 quoting. JSON is an array of\n"
             "objects with the display texts row, device, date, user, event and the\n"
             "decoded values time (seconds since 2000-01-01 00:00:00, lock wall clock,\n"
             "0 = none), code, userValue and deviceCode."),
         1,
         {{QStringLiteral("--format"), QString(), {QStringLiteral("csv"), QStringLiteral("json")}},
          dateFormatOption(),
          hourFormatOption()},
         &runEvents},
        {QStringLiteral("activity"),
         QStringLiteral("FILE.aud [--by day|hour] [--format csv|json]"),
         QStringLiteral(
             "Prints how many events of each category the file holds, as the window's\n"
             "activity chart counts them. --by day (the default): one row per day with\n"
             "events, oldest first, CSV header\n"
             "Day,Openings,Access,Wrong attempts,Alarms,Configuration,Other,Total with\n"
             "Day as yyyy-MM-dd. --by hour: the 7 x 24 hours of the week, CSV header\n"
             "Weekday,Hour,Openings,...,Total (Weekday 1 = Monday, Hour 0..23). JSON is\n"
             "an array of objects with the keys day (or weekday and hour), openings,\n"
             "access, wrongAttempts, alarms, configuration, other and total. Events\n"
             "without a valid date are counted in no day; their number goes to stderr."),
         1,
         {{QStringLiteral("--by"), QString(), {QStringLiteral("day"), QStringLiteral("hour")}},
          {QStringLiteral("--format"), QString(), {QStringLiteral("csv"), QStringLiteral("json")}}},
         &runActivity},
        {QStringLiteral("chart"),
         QStringLiteral("FILE.aud -o OUT.png|OUT.svg [--by day|hour] [--date-format dmy|mdy]\n"
                        "      [--hour-format 24|12]"),
         QStringLiteral("Draws the window's activity chart of all events of the file, without a\n"
                        "window: stacked bars per day (--by day, the default, day labels as\n"
                        "--date-format says) or per hour of the week (--by hour), 1200 x 500\n"
                        "pixels. The suffix of OUT chooses PNG or SVG; texts follow --language."),
         1,
         {outputOption(),
          {QStringLiteral("--by"), QString(), {QStringLiteral("day"), QStringLiteral("hour")}},
          dateFormatOption(),
          hourFormatOption()},
         &runChart},
        {QStringLiteral("identity"),
         QStringLiteral("FILE.aud [--date-format dmy|mdy] [--hour-format 24|12]"),
         QStringLiteral(
             "Prints the keypad and lock panel as a JSON object: keypadName, keypadVersion,\n"
             "keypadDate, keypadDescription, lockName, lockSerialNumber, lockVersion,\n"
             "timeDelay, openWindow, downloadTime (the date text of the download time\n"
             "label) and users (the users table as [user, status] rows)."),
         1,
         {dateFormatOption(), hourFormatOption()},
         &runIdentity},
        {QStringLiteral("timelock"),
         QStringLiteral("[FILE.aud] [--date-format dmy|mdy] [--hour-format 24|12] "
                        "[--interface N|--port PATH|--simulated]"),
         QStringLiteral(
             "Prints the six time-lock tables as a JSON object with the keys timeLock1,\n"
             "timeLock2, timeLock3, closingPeriods, openingPeriods and daylightSaving,\n"
             "each an array of rows of cell texts. With FILE.aud, those of the file (a\n"
             "Dallas key file holds none); without it, the programme downloaded from the\n"
             "keypad, as Time Lock - DST in the window (the family is found by asking)."),
         0, dateOptionsAnd(deviceOptions()), &runTimeLock, 1},
        {QStringLiteral("empty-key"),
         QStringLiteral("lumo|varda -o FILE"),
         QStringLiteral("Writes the 8192-byte image of an empty Dallas audit key for the family."),
         1,
         {outputOption()},
         &runEmptyKey},
        {QStringLiteral("verify"),
         QStringLiteral("FILE.aud [--trusted DIR]"),
         QStringLiteral(
             "Checks a file without showing it: its kind, whether its digests hold, the\n"
             "number of records and whether it carries the extension for records beyond\n"
             "the first 5625. After the digest, the signature FILE.aud.minisig beside it:\n"
             "signed by this installation's key, signed by a trusted key (the .pub files\n"
             "of --trusted DIR, by default TrustedKeys in the window's settings folder),\n"
             "signed by an unknown key (its ID), not signed, or changed after signing\n"
             "(the file or its signature differs from what was signed; exit status 4).\n"
             "Exit status 0 only for a valid file."),
         1,
         {{QStringLiteral("--trusted"), QString(), {}}},
         &runVerify},
        {QStringLiteral("keys"),
         QStringLiteral("export-public -o FILE.pub"),
         QStringLiteral(
             "Writes this installation's public signing key as a minisign public-key\n"
             "file (the key is made at first need and kept beside the window's settings;\n"
             "the secret key is never printed). Anyone can then check a signed audit\n"
             "with: minisign -Vm FILE.aud -p FILE.pub"),
         1,
         {outputOption()},
         &runKeys},
        {QStringLiteral("interfaces"), QStringLiteral("[--port PATH|--simulated]"),
         QStringLiteral("Lists the interfaces as the window's interface selector does, one\n"
                        "\"DESCRIPTION - N\" line each; N is the number --interface takes. Exit\n"
                        "status 1 with \"Unable to find any USB interface\" when there is none,\n"
                        "and with \"permission denied on PORT\" for a port that is there but\n"
                        "that the user may not open (the package's udev rule gives the user at\n"
                        "the seat the interface)."),
         0, portAndSimulated(), &runInterfaces},
        {QStringLiteral("download"),
         QStringLiteral("kestrel|lumo|varda|varda2 --device keypad|1..5 [--count N] -o FILE.aud\n"
                        "      [--no-recover] [--fast] [--interface N|--port PATH|--simulated]"),
         QStringLiteral(
             "Downloads the audit trail and the identity of the keypad or of one lock, as\n"
             "the Download menu's audit entries do, and saves it as the window saves it.\n"
             "The family chooses the devices: Kestrel the keypad and locks 1..5, Lumo the\n"
             "keypad and locks 1..2, Varda and Varda (2 users) the keypad and lock 1.\n"
             "--count is the number of events (at most five digits; default 500 as the\n"
             "window proposes; 0 = all the device keeps: 250 for the keypad; 15000,\n"
             "12000, 8500 for a Kestrel, Lumo, Varda lock). With --archive, the saved\n"
             "file is also added to that archive.\n"
             "When the line loses a record reply, the records are read again up to that\n"
             "place and the lost record is put back (\"Reading again to recover record\n"
             "N\" on stderr). --no-recover keeps the first reading instead and says\n"
             "where a record may be missing (exit status 3).\n"
             "--fast ends a reply as soon as its stated length has arrived and its CRC\n"
             "passes, after a guard of 3.5 characters instead of 40 ms of quiet: about a\n"
             "fifth faster. It steps back to the 40 ms rule by itself, and says so, when\n"
             "a reply runs on behind its end or fails a check."),
         1,
         withDeviceOptions({{QStringLiteral("--device"),
                             QString(),
                             {QStringLiteral("keypad"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}},
                            {QStringLiteral("--count"), QString(), {}},
                            {QStringLiteral("--no-recover"), QString(), {}, true},
                            {QStringLiteral("--fast"), QString(), {}, true},
                            outputOption(),
                            archiveOption()}),
         &runDownload},
        {QStringLiteral("users-log"),
         QStringLiteral("--lock 1..5 [--format csv|json] [--date-format dmy|mdy] "
                        "[--hour-format 24|12]\n"
                        "      [--fast] [--interface N|--port PATH|--simulated]"),
         QStringLiteral(
             "Downloads the users log of a Kestrel lock and prints the table of the\n"
             "window's users-log dialog: CSV (the default) with the header\n"
             "User,Installed by,Date, or JSON, an array of [user, installedBy, date] rows."),
         0,
         withDeviceOptions({{QStringLiteral("--lock"),
                             QString(),
                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5")}},
                            {QStringLiteral("--format"),
                             QString(),
                             {QStringLiteral("csv"), QStringLiteral("json")}},
                            dateFormatOption(),
                            hourFormatOption(),
                            {QStringLiteral("--fast"), QString(), {}, true}}),
         &runUsersLog},
        {QStringLiteral("read-key"),
         QStringLiteral("-o FILE.aud [--interface N|--port PATH|--simulated]"),
         QStringLiteral(
             "Waits for a Dallas audit key on the interface's reader, reads it and saves\n"
             "it as a Dallas key file, as Read Dallas audit key and Save do. A key whose\n"
             "content is broken (\"Dallas key data error\") is not saved. With --archive,\n"
             "the saved file is also added to that archive."),
         0, withDeviceOptions({outputOption(), archiveOption()}), &runReadKey},
        {QStringLiteral("create-key"),
         QStringLiteral("lumo|varda [--interface N|--port PATH|--simulated]"),
         QStringLiteral(
             "Waits for a Dallas audit key on the interface's reader and writes the empty\n"
             "key of the family into it, as Create Dallas audit key does. This deletes\n"
             "all data in the key; there is no question first."),
         1, deviceOptions(), &runCreateKey},
        {QStringLiteral("archive"),
         QStringLiteral("import FILE.aud... [--site NAME]\n"
                        "  archive sites [--format csv|json]\n"
                        "  archive events (--site NAME | --lock SERIAL) [--since YYYY-MM-DD]\n"
                        "          [--format csv|json]\n"
                        "  archive export --download ID -o FILE.aud\n"
                        "  archive downloads [--format csv|json]\n"
                        "  (each with [--archive PATH|postgresql://user@host[:port]/db])"),
         QStringLiteral(
             "The audit archive: every archived audit file with its bytes, grouped by\n"
             "installation, and the history of each device merged across downloads.\n"
             "import adds files; a file that is not valid is named on stderr and skipped\n"
             "(exit status 1), a file already archived is stored once; --site puts them\n"
             "in that installation (an archived file under \"Not assigned\" is assigned\n"
             "to it, keeping its number). sites prints Site,Locks,Downloads,Last download,\n"
             "Events. events prints the merged history, newest first, as Device,Date,\n"
             "User,Event,First seen (the time of the first download holding the row);\n"
             "--since keeps the events from that day on. export writes an archived file\n"
             "back byte for byte (downloads are numbered from 1 in the order they entered\n"
             "the archive) with its signature beside it. downloads prints Download,Site,\n"
             "Lock,Downloaded,Events,Signature (this installation, trusted, unknown key,\n"
             "none, or changed: the file did not match its signature when archived).\n"
             "import files the signature FILE.aud.minisig beside a file with it.\n"
             "JSON keys are the CSV headers in camelCase. Without --archive the archive\n"
             "is Archive.sqlite in the folder of the window's Settings.ini (created on\n"
             "first use; the settings file itself is never read). A PostgreSQL location\n"
             "carries no password: libpq reads ~/.pgpass or the service file."),
         1, archiveCommandOptions(), &runArchive, 100000},
    };
    // A reference to the static stays valid for the whole run, so a caller may keep a Command
    // pointer from it.
    return table;
}

// Walks raw once, left to right, filling args. Any word without a leading dash is positional
// wherever it stands, and so is a lone "-". An option is written either --name=value or as a name
// followed by its value in the next word. A flag takes no value. The option is found by name or
// alias and always stored under its name. At the first problem the function returns false with a
// message in error, and args may already be partly filled.
bool parseArguments(const Command &command, const QStringList &raw, Arguments &args, QString &error)
{
    for (int i = 0; i < raw.size(); ++i) {
        const QString &arg = raw[i];
        // e.g. "export --pdf out.pdf in.aud": --pdf takes out.pdf, and in.aud lands here as the
        // one positional.
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            args.positional << arg;
            continue;
        }
        // Without "=", name is the whole word and value stays empty until the value branch below.
        QString name = arg, value;
        bool inlineValue = false;
        const int eq = arg.indexOf(QLatin1Char('='));
        // Only a double-dash word splits at "=": "--format=json" gives name --format and value
        // json. A single-dash word such as "-o=x" is looked up whole, so it is reported as
        // unknown.
        if (arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            inlineValue = true;
        }
        const OptionSpec *spec = nullptr;
        // An unset alias is skipped, so it can never match a word. The scan does not stop early,
        // so if two specs matched, the later one would be used.
        for (const OptionSpec &o : command.options)
            if (o.name == name || (!o.alias.isEmpty() && o.alias == name))
                spec = &o;
        if (!spec) {
            error = QStringLiteral("unknown option %1 for %2").arg(arg, command.name);
            return false;
        }
        // "--fast=1" is refused. A bare "--fast" is stored with an empty string as its value.
        if (spec->flag) {
            if (inlineValue) {
                error = QStringLiteral("%1 takes no value").arg(spec->name);
                return false;
            }
        } else if (!inlineValue) {
            // The value is the next word, whatever it looks like: "--output --fast" takes --fast
            // as the file name. The ++i then skips that word so it is not read again as an option.
            if (i + 1 >= raw.size()) {
                error = QStringLiteral("%1 needs a value").arg(spec->name);
                return false;
            }
            value = raw[++i];
        }
        // An empty value list accepts anything, as for --count or --xlsx. Otherwise the match is
        // exact and case-sensitive: "--by Day" fails with: --by takes day|hour, not "Day".
        if (!spec->values.isEmpty() && !spec->values.contains(value)) {
            error = QStringLiteral("%1 takes %2, not \"%3\"")
                        .arg(spec->name, spec->values.join(QLatin1Char('|')), value);
            return false;
        }
        // The key is the spec's name, so an option given twice is an error even when spelled once
        // by alias and once by name.
        if (args.options.contains(spec->name)) {
            error = QStringLiteral("%1 given twice").arg(spec->name);
            return false;
        }
        args.options.insert(spec->name, value);
    }
    // qMax makes a maximum at or below the minimum mean exactly the minimum. Timelock (0, most 1)
    // accepts 0 or 1 words and its message says "0 to 1"; export (1) accepts exactly one and says
    // "1".
    const int most = qMax(command.positionalCount, command.maxPositional);
    if (args.positional.size() < command.positionalCount || args.positional.size() > most) {
        const QString count =
            most == command.positionalCount
                ? QString::number(most)
                : QStringLiteral("%1 to %2").arg(command.positionalCount).arg(most);
        // %1 appears twice, so the command name leads the sentence and starts the synopsis, e.g.
        // "export takes 1 argument(s): export FILE.aud [--xlsx OUT] ...".
        error = QStringLiteral("%1 takes %2 argument(s): %1 %3")
                    .arg(command.name, count, command.synopsis);
        return false;
    }
    // Success means every option word was known, valued as its spec requires and given once, and
    // the positional count is in range.
    return true;
}

// Builds the help text anew on each call. A fixed header comes first, then every command in table
// order, then the shared sections on options, interfaces, messages, signatures and exit statuses.
QString usage()
{
    QString text = QStringLiteral(
        "Usage: vkl-audit-cli COMMAND ARGUMENTS\n"
        "       vkl-audit-cli --help\n"
        "\n"
        "Reads Brinvale VKL Audit files (*.aud) and prepares Dallas audit key images,\n"
        "with the same decoding as the window, and runs the window's device commands\n"
        "through a USB interface: audit downloads, time lock, users log, Dallas keys.\n"
        "Texts are English unless --language says otherwise; dates are day first with\n"
        "a 24-hour clock unless an option says otherwise. The settings file is never\n"
        "read or written.\n"
        "\n"
        "Commands:\n");
    // Each command gets a blank line, then "  name synopsis" on its own line.
    for (const Command &c : commands()) {
        // Only the description is split and indented below. A synopsis longer than one line
        // therefore carries its own line break and six-space indent, as download, users-log, chart
        // and archive do.
        text += QStringLiteral("\n  %1 %2\n").arg(c.name, c.synopsis);
        // A description's own line breaks split it, and every piece gets the same six-space
        // indent, so descriptions are written without leading spaces.
        for (const QString &line : c.description.split(QLatin1Char('\n')))
            text += QStringLiteral("      ") + line + QLatin1Char('\n');
    }
    // The exit statuses listed here are what the runners are expected to return; UsageError and
    // the constants used by documentStatus belong to that scheme.
    text += QStringLiteral(
        "\n"
        "Options:\n"
        "  --format csv|json     output of events and users-log (default csv)\n"
        "  --date-format dmy|mdy day first (default) or month first\n"
        "  --hour-format 24|12   24-hour (default) or 12-hour clock with AM/PM\n"
        "  -o, --output FILE     file that empty-key, download, read-key, chart,\n"
        "                        archive export and keys export-public write\n"
        "  --trusted DIR         verify: the folder of trusted public keys (*.pub)\n"
        "  --by day|hour         activity and chart: per day or per hour of the week\n"
        "  --archive LOCATION    the archive: an SQLite file or\n"
        "                        postgresql://user@host[:port]/db; download and\n"
        "                        read-key archive their file only when it is given\n"
        "  --language CODE       it, en, es, fr, nl or de: the texts of tables and\n"
        "                        documents in that language (default en); the CSV\n"
        "                        header, JSON keys and dates stay as they are\n"
        "  --help                this text\n"
        "\n"
        "Interface of the device commands (interfaces, download, timelock without a\n"
        "file, users-log, read-key, create-key):\n"
        "  --interface N         the USB interface N of the list (default 0)\n"
        "  --port PATH           the serial port PATH itself, bypassing the list: a\n"
        "                        USB-UART bridge, or a pseudo-terminal behind which a\n"
        "                        program plays the installation (without modem lines,\n"
        "                        the baud rate alone tells bus from interface frames)\n"
        "  --simulated           the demonstration installation (a Kestrel keypad with\n"
        "                        locks 1..3, a filled audit key on the reader) on a\n"
        "                        virtual wire clock, fresh for every run\n"
        "\n"
        "Messages the window would show for a file (\"File not valid\", \"CRC error\",\n"
        "\"Dallas key data error\", \"The Dallas audit key is empty\") go to stderr;\n"
        "when a file cannot be read or written at all, a line with the reason (no\n"
        "such file, a folder, not a regular file, no permission, name too long, not\n"
        "enough free space) follows. Only regular files are read and written: a\n"
        "device, a FIFO or a folder is refused; a link is followed to its file.\n"
        "Before a device command talks to the device, its output is checked: the\n"
        "folder takes files, the name fits, and the free space holds the file.\n"
        "A device command prints its progress and the device's messages (\"Unable to\n"
        "find any USB interface\", \"Unable to open USB interface\", \"No answer from\n"
        "keypad\", \"No answer from lock\", \"Communication error\", \"Lock's firmware\n"
        "not compatible with this function\", \"Done\") on stderr. It writes its file\n"
        "only after success, through a temporary file: a failed or cancelled command\n"
        "leaves no file behind and an older file as it was. Ctrl-C cancels a device\n"
        "command (a second one ends the process at once).\n"
        "\n"
        "A record reply lost on the line is read again (see download). A download\n"
        "whose second reading also failed (or that ran with --no-recover), or whose\n"
        "end of session the keypad did not confirm, is saved with a warning saying\n"
        "so. A device found to send its replies without a usable CRC is named once\n"
        "on stderr.\n"
        "\n"
        "Every audit file that download and read-key write, and every key image of\n"
        "empty-key, gets a signature FILE.minisig beside it, made with this\n"
        "installation's key (minisign -Vm FILE -p KEY.pub checks it). A file saved\n"
        "without its signature is kept and named on stderr (exit status 1).\n"
        "\n"
        "Exit status: 0 success; 1 invalid file, broken key, failed write, missing\n"
        "interface or device error; 2 usage error; 3 saved with a warning that a\n"
        "record may be missing or the end of the session was not confirmed; 4\n"
        "verify: changed after signing; 5 verify: a file that ends where its\n"
        "extension should begin (its first 5625 records are whole, the rest is\n"
        "missing); 130 device command cancelled.\n");
    return text;
}

// Prints nothing for Problem::None, so a caller may pass whatever the reader recorded. Otherwise
// it prints one line: program name, file name, then the reason.
void printFileProblem(Output &io, const QString &fileName, PathCheck::Problem problem)
{
    if (problem != PathCheck::Problem::None)
        io.err << "vkl-audit-cli: " << fileName << ": " << PathCheck::describe(problem) << '\n';
}

// On failure, the document's error text goes to stderr first, followed by the file-system reason
// when the reader recorded one; that order matches the usage text's description. On success, each
// message the load left is still printed, and true is returned.
bool loadDocument(const QString &fileName, AuditDocument &document, Output &io)
{
    if (!document.load(fileName)) {
        io.err << document.errorString() << '\n';
        printFileProblem(io, fileName, document.reader().fileProblem());
        return false;
    }
    for (const QString &message : document.messages())
        io.err << message << '\n';
    return true;
}

// A document that loaded can still carry a key data error. That case maps to Failed, the status
// the usage text gives a broken key; every other document maps to Ok.
int documentStatus(const AuditDocument &document)
{
    return document.keyDataError() ? Failed : Ok;
}

// Writes the message, a blank line and the whole usage text to stderr. It returns UsageError so
// the caller can return that straight away as its exit status.
int usageError(Output &io, const QString &message)
{
    io.err << "vkl-audit-cli: " << message << "\n\n" << usage();
    return UsageError;
}

// A QJsonDocument holds only an array or an object, so any value that is not an array is read as
// an object; a string or number would print as an empty object.
QByteArray jsonText(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
}

} // namespace Cli
