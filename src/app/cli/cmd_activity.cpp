// vkl-audit-cli activity and chart: the counts behind the window's activity
// chart, and the chart itself as an image, over all events of a file.
#include "clicommand.h"
#include "devicecommand.h"

#include "activity/activitychart.h"
#include "documents/csvtext.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Cli {
namespace {

// Any --by text other than exactly "hour", and no --by at all, gives the day view.
Activity::View viewOf(const Arguments &args)
{
    return args.value(QStringLiteral("--by"), QStringLiteral("day")) == QLatin1String("hour")
               ? Activity::View::ByHour
               : Activity::View::ByDay;
}

// Loads the file and counts all its events; events without a valid date are
// reported on stderr, since they stand in no day and no hour.
bool countEvents(const Arguments &args, Output &io, AuditDocument &document,
                 Activity::Counts &counts)
{
    // The file is the first positional argument; this relies on the command table requiring one,
    // as first() needs a non-empty list.
    if (!loadDocument(args.positional.first(), document, io))
        return false;
    // Counts cover every event the document holds, with no date range, so the rows describe the
    // whole file.
    counts = Activity::Counts::of(document.held().eventList);
    // Undated events only produce a warning: the command goes on and its exit status does not
    // change because of them.
    if (counts.undated > 0)
        io.err << counts.undated << " events without a valid date, counted in no day\n";
    return true;
}

// The cells follow the category columns in the order runActivity puts them in its header, then one
// Total cell, so each CSV row lines up with that header.
QStringList countCells(const Activity::CategoryCounts &counts)
{
    QStringList cells;
    for (int n : counts)
        cells << QString::number(n);
    cells << QString::number(Activity::total(counts));
    return cells;
}

// JSON keys come from categoryKey while the CSV header uses categorySourceName, so the two formats
// may name a category differently; "total" closes each object as Total closes each row.
void addCounts(QJsonObject &object, const Activity::CategoryCounts &counts)
{
    for (int c = 0; c < Activity::CategoryCount; ++c)
        object.insert(QLatin1String(Activity::categoryKey(Activity::Category(c))),
                      counts[size_t(c)]);
    object.insert(QStringLiteral("total"), Activity::total(counts));
}

} // namespace

// Loads and counts, then writes either CSV (the default, and the result for any --format other
// than "json") or one JSON array to stdout.
int runActivity(const Arguments &args, Output &io)
{
    AuditDocument document;
    Activity::Counts counts;
    if (!countEvents(args, io, document, counts))
        return Failed;
    const bool byDay = viewOf(args) == Activity::View::ByDay;
    const bool json =
        args.value(QStringLiteral("--format"), QStringLiteral("csv")) == QLatin1String("json");

    // Fixed English header and keys: the contract of the output.
    QStringList header;
    // Day rows lead with one date column; hour rows lead with two columns, weekday and hour.
    if (byDay)
        header << QStringLiteral("Day");
    else
        header << QStringLiteral("Weekday") << QStringLiteral("Hour");
    for (int c = 0; c < Activity::CategoryCount; ++c)
        header << QLatin1String(Activity::categorySourceName(Activity::Category(c)));
    header << QStringLiteral("Total");

    QJsonArray array;
    // CSV writes its header first and then streams rows; JSON collects objects and writes the
    // array once at the end, so an empty file still gives a valid empty array.
    if (!json)
        io.out << CsvText::record(header);
    if (byDay) {
        for (const Activity::DayCounts &day : counts.days) {
            // The date is always year-month-day here; --date-format is not read by this command,
            // only by chart.
            const QString date = day.day.toString(QStringLiteral("yyyy-MM-dd"));
            if (json) {
                QJsonObject object{{QStringLiteral("day"), date}};
                addCounts(object, day.counts);
                array.append(object);
            } else {
                io.out << CsvText::record(QStringList{date} + countCells(day.counts));
            }
        }
    } else {
        // The hour view always writes 7 × 24 = 168 rows, empty cells included; weekday runs 1 to 7
        // and indexes hours[weekday - 1].
        for (int weekday = 1; weekday <= 7; ++weekday) {
            for (int hour = 0; hour < 24; ++hour) {
                const Activity::CategoryCounts &cell = counts.hours[weekday - 1][hour];
                if (json) {
                    QJsonObject object{{QStringLiteral("weekday"), weekday},
                                       {QStringLiteral("hour"), hour}};
                    addCounts(object, cell);
                    array.append(object);
                } else {
                    io.out << CsvText::record(
                        QStringList{QString::number(weekday), QString::number(hour)} +
                        countCells(cell));
                }
            }
        }
    }
    if (json)
        io.out << jsonText(array);
    // The output has already been written; a document with a broken key still turns the exit
    // status into a failure.
    return documentStatus(document);
}

int runChart(const Arguments &args, Output &io)
{
    const QString output = outputFile(args);
    if (output.isEmpty())
        return usageError(io, QStringLiteral("chart needs -o OUT.png or -o OUT.svg"));
    // The suffix is the text after the last dot, lowercased: "report.PNG" gives "png", and
    // "a.b/out" gives "b/out", which is rejected.
    const QString suffix = output.section(QLatin1Char('.'), -1).toLower();
    // The dot check is needed because section(-1) of a name without a dot is the whole name: a
    // file named just "png" would otherwise pass as a PNG.
    if (!output.contains(QLatin1Char('.')) ||
        (suffix != QLatin1String("png") && suffix != QLatin1String("svg")))
        return usageError(io, QStringLiteral("chart writes a .png or .svg file"));

    AuditDocument document;
    Activity::Counts counts;
    // The name checks come first, so a usage mistake never loads the audit file.
    if (!countEvents(args, io, document, counts))
        return Failed;
    Activity::ChartStyle style;
    style.view = viewOf(args);
    style.dateFormat = dateFormat(args);
    style.hourFormat = hourFormat(args);
    QString error;
    // On failure the message from saveChart is printed with the output path after it, and the
    // status is Failed regardless of the document.
    if (!Activity::saveChart(output, counts, style, Activity::defaultImageSize(), &error)) {
        io.err << error << ": " << output << "\n";
        return Failed;
    }
    return documentStatus(document);
}

} // namespace Cli
