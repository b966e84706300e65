// vkl-audit-cli events: the events table as CSV or JSON.
#include "clicommand.h"

#include "audit/auditevent.h"
#include "documents/csvtext.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Cli {

// Loads the file named by the first positional argument, turns its events into display rows in the
// chosen date and hour formats, and prints them as JSON when --format is json; any other value, or
// none, gives CSV.
int runEvents(const Arguments &args, Output &io)
{
    AuditDocument document;
    if (!loadDocument(args.positional.first(), document, io))
        return Failed;
    const QVector<QStringList> rows = document.eventRows(dateFormat(args), hourFormat(args));

    if (args.value(QStringLiteral("--format"), QStringLiteral("csv")) == QLatin1String("json")) {
        const AuditEventList &events = document.held().eventList;
        QJsonArray array;
        // The JSON pairs each display row with the event at the same index, so it relies on
        // eventRows giving one row per event, in eventList order.
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList &cells = rows[i];
            const AuditEvent &e = events[i];
            // Each object carries the five shown texts and also the raw time, event code, user
            // value and device code.
            array.append(QJsonObject{{QStringLiteral("row"), cells[0]},
                                     {QStringLiteral("device"), cells[1]},
                                     {QStringLiteral("date"), cells[2]},
                                     {QStringLiteral("user"), cells[3]},
                                     {QStringLiteral("event"), cells[4]},
                                     {QStringLiteral("time"), double(e.time)},
                                     {QStringLiteral("code"), int(e.event)},
                                     {QStringLiteral("userValue"), e.user},
                                     {QStringLiteral("deviceCode"), int(e.device)}});
        }
        io.out << jsonText(array);
    } else {
        // The header is fixed English, as the contract of the output.
        io.out << CsvText::record({QStringLiteral("#"), QStringLiteral("Device"),
                                   QStringLiteral("Date"), QStringLiteral("User"),
                                   QStringLiteral("Event")});
        for (const QStringList &cells : rows)
            io.out << CsvText::record(cells);
    }
    // The exit code is left to documentStatus for the loaded document, after the output is
    // written.
    return documentStatus(document);
}

} // namespace Cli
