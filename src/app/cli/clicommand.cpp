#include "clicommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Cli {

OptionSpec dateFormatOption()
{
    return {
        QStringLiteral("--date-format"), QString(), {QStringLiteral("dmy"), QStringLiteral("mdy")}};
}

OptionSpec hourFormatOption()
{
    return {
        QStringLiteral("--hour-format"), QString(), {QStringLiteral("24"), QStringLiteral("12")}};
}

int dateFormat(const Arguments &args)
{
    return args.value(QStringLiteral("--date-format"), QStringLiteral("dmy")) ==
                   QLatin1String("mdy")
               ? 1
               : 0;
}

int hourFormat(const Arguments &args)
{
    return args.value(QStringLiteral("--hour-format"), QStringLiteral("24")) == QLatin1String("12")
               ? 1
               : 0;
}

const QVector<Command> &commands()
{
    static const QVector<Command> table = {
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
         QStringLiteral("FILE.aud [--date-format dmy|mdy] [--hour-format 24|12]"),
         QStringLiteral(
             "Prints the six time-lock tables as a JSON object with the keys timeLock1,\n"
             "timeLock2, timeLock3, closingPeriods, openingPeriods and daylightSaving,\n"
             "each an array of rows of cell texts. A Dallas key file holds none."),
         1,
         {dateFormatOption(), hourFormatOption()},
         &runTimeLock},
        {QStringLiteral("empty-key"),
         QStringLiteral("lumo|varda -o FILE"),
         QStringLiteral("Writes the 8192-byte image of an empty Dallas audit key for the family."),
         1,
         {{QStringLiteral("--output"), QStringLiteral("-o"), {}}},
         &runEmptyKey},
        {QStringLiteral("verify"),
         QStringLiteral("FILE.aud"),
         QStringLiteral(
             "Checks a file without showing it: its kind, whether its digests hold, the\n"
             "number of records and whether it carries the extension for records beyond\n"
             "the first 5625. Exit status 0 only for a valid file."),
         1,
         {},
         &runVerify},
    };
    return table;
}

bool parseArguments(const Command &command, const QStringList &raw, Arguments &args, QString &error)
{
    for (int i = 0; i < raw.size(); ++i) {
        const QString &arg = raw[i];
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            args.positional << arg;
            continue;
        }
        QString name = arg, value;
        bool inlineValue = false;
        const int eq = arg.indexOf(QLatin1Char('='));
        if (arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            inlineValue = true;
        }
        const OptionSpec *spec = nullptr;
        for (const OptionSpec &o : command.options)
            if (o.name == name || (!o.alias.isEmpty() && o.alias == name))
                spec = &o;
        if (!spec) {
            error = QStringLiteral("unknown option %1 for %2").arg(arg, command.name);
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= raw.size()) {
                error = QStringLiteral("%1 needs a value").arg(spec->name);
                return false;
            }
            value = raw[++i];
        }
        if (!spec->values.isEmpty() && !spec->values.contains(value)) {
            error = QStringLiteral("%1 takes %2, not \"%3\"")
                        .arg(spec->name, spec->values.join(QLatin1Char('|')), value);
            return false;
        }
        if (args.options.contains(spec->name)) {
            error = QStringLiteral("%1 given twice").arg(spec->name);
            return false;
        }
        args.options.insert(spec->name, value);
    }
    if (args.positional.size() != command.positionalCount) {
        error = QStringLiteral("%1 takes %2 argument(s): %1 %3")
                    .arg(command.name)
                    .arg(command.positionalCount)
                    .arg(command.synopsis);
        return false;
    }
    return true;
}

QString usage()
{
    QString text = QStringLiteral(
        "Usage: vkl-audit-cli COMMAND ARGUMENTS\n"
        "       vkl-audit-cli --help\n"
        "\n"
        "Reads Brinvale VKL Audit files (*.aud) and prepares Dallas audit key images,\n"
        "with the same decoding as the window. Texts are English; dates are day first\n"
        "with a 24-hour clock unless an option says otherwise. The settings file is\n"
        "never read or written.\n"
        "\n"
        "Commands:\n");
    for (const Command &c : commands()) {
        text += QStringLiteral("\n  %1 %2\n").arg(c.name, c.synopsis);
        for (const QString &line : c.description.split(QLatin1Char('\n')))
            text += QStringLiteral("      ") + line + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\n"
        "Options:\n"
        "  --format csv|json     output of events (default csv)\n"
        "  --date-format dmy|mdy day first (default) or month first\n"
        "  --hour-format 24|12   24-hour (default) or 12-hour clock with AM/PM\n"
        "  -o, --output FILE     file that empty-key writes\n"
        "  --help                this text\n"
        "\n"
        "Messages the window would show for a file (\"File not valid\", \"CRC error\",\n"
        "\"Dallas key data error\", \"The Dallas audit key is empty\") go to stderr.\n"
        "\n"
        "Exit status: 0 success; 1 invalid file, broken key or failed write;\n"
        "2 usage error.\n");
    return text;
}

bool loadDocument(const QString &fileName, AuditDocument &document, Output &io)
{
    if (!document.load(fileName)) {
        io.err << document.errorString() << '\n';
        return false;
    }
    for (const QString &message : document.messages())
        io.err << message << '\n';
    return true;
}

int documentStatus(const AuditDocument &document)
{
    return document.keyDataError() ? Failed : Ok;
}

QByteArray jsonText(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
}

} // namespace Cli
