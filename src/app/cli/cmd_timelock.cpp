// vkl-audit-cli timelock: the six time-lock tables as JSON.
#include "clicommand.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Cli {
namespace {
QJsonArray rowsToJson(const TableRows &rows)
{
    QJsonArray array;
    for (const QStringList &row : rows)
        array.append(QJsonArray::fromStringList(row));
    return array;
}
} // namespace

int runTimeLock(const Arguments &args, Output &io)
{
    AuditDocument document;
    if (!loadDocument(args.positional.first(), document, io))
        return Failed;
    const TimeLockRows::Tables t = document.timeLockTables(dateFormat(args), hourFormat(args));
    const QJsonObject object{{QStringLiteral("timeLock1"), rowsToJson(t.timeLock[0])},
                             {QStringLiteral("timeLock2"), rowsToJson(t.timeLock[1])},
                             {QStringLiteral("timeLock3"), rowsToJson(t.timeLock[2])},
                             {QStringLiteral("closingPeriods"), rowsToJson(t.closing)},
                             {QStringLiteral("openingPeriods"), rowsToJson(t.opening)},
                             {QStringLiteral("daylightSaving"), rowsToJson(t.daylightSaving)}};
    io.out << jsonText(object);
    return documentStatus(document);
}

} // namespace Cli
