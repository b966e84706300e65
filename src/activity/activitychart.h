#pragma once

#include "activitycounts.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;
namespace QtCharts {
class QChart;
}

// The activity chart: a stacked bar chart of the counts, one bar set per
// category, either one bar per day with events or one bar per hour of the week.
namespace Activity {

enum class View { ByDay, ByHour };

struct ChartStyle
{
    View view = View::ByDay;
    int dateFormat = 0; // as the settings: the day labels follow the Date cells
    int hourFormat = 0;
};

// Colours from the Okabe-Ito palette, which colour-blind readers tell apart;
// neighbouring bar sets alternate dark and light so they stay apart in a
// grey print too.
QColor categoryColor(Category category);

// The label of bar `index` in a view (a day, or "Mon 14" for an hour).
QStringList barLabels(const Counts &counts, View view, int dateFormat, int hourFormat);
// The slot a bar stands for.
Slot slotOfBar(const Counts &counts, View view, int index);

// Puts new values into the bars the chart has, when it has the bars of these
// counts (same view, same number of bars; the labels are not checked). False
// when it has not: then fillChart. Much cheaper than new bars.
bool updateChart(QtCharts::QChart *chart, const Counts &counts, const ChartStyle &style);
// Gives the chart's bars the number and labels of these counts (the bar
// sets of the same view stay, bars are only added or dropped at the end) and
// then their heights. False when the chart has no such bar sets.
bool reshapeChart(QtCharts::QChart *chart, const Counts &counts, const ChartStyle &style);
// Replaces the chart's series and axes by those of the counts.
void fillChart(QtCharts::QChart *chart, const Counts &counts, const ChartStyle &style);

// Draws the chart into a rectangle of a painter without a window (for the
// report and the image files). The chart is laid out at `layoutSize` (default:
// the target's size) and scaled into the target, so a printer's many pixels
// do not shrink its texts. Needs a QApplication.
void paintChart(QPainter *painter, const QRectF &target, const Counts &counts,
                const ChartStyle &style, const QSizeF &layoutSize = QSizeF());

// Writes the chart as a PNG or SVG file, chosen by the file's suffix
// (".png", ".svg"; anything else is refused). Needs a QApplication. False with
// a message in `error` when the file cannot be written.
bool saveChart(const QString &fileName, const Counts &counts, const ChartStyle &style,
               const QSize &size, QString *error = nullptr);

// Default size of a saved chart, in pixels.
QSize defaultImageSize();

} // namespace Activity
