#include "activitychart.h"

#include "audit/catalogue.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QTime>
#include <QValueAxis>

using namespace QtCharts;

namespace Activity {

QColor categoryColor(Category category)
{
    switch (category) {
    case Category::Openings:
        return QColor(0x00, 0x72, 0xB2); // blue, dark
    case Category::Access:
        return QColor(0x56, 0xB4, 0xE9); // sky blue, light
    case Category::WrongAttempts:
        return QColor(0xD5, 0x5E, 0x00); // vermillion, dark
    case Category::Alarms:
        return QColor(0xF0, 0xE4, 0x42); // yellow, light
    case Category::Configuration:
        return QColor(0x00, 0x9E, 0x73); // bluish green, dark
    case Category::Other:
        break;
    }
    return QColor(0xBB, 0xBB, 0xBB); // grey, light
}

// An hour of the day as the table writes it: "00" to "23", or "12 AM" to
// "11 PM" in the 12-hour format.
QString hourText(int hour, int hourFormat)
{
    if (hourFormat == 1)
        return Catalogue::displayLocale().toString(QTime(hour, 0), QStringLiteral("hh AP"));
    return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
}

QStringList barLabels(const Counts &counts, View view, int dateFormat, int hourFormat)
{
    QStringList labels;
    if (view == View::ByDay) {
        labels.reserve(counts.days.size());
        for (const DayCounts &day : counts.days)
            labels.append(dayText(day.day, dateFormat, hourFormat));
        return labels;
    }
    labels.reserve(7 * 24);
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const QString name = weekdayName(weekday);
        for (int hour = 0; hour < 24; ++hour)
            labels.append(name + QLatin1Char(' ') + hourText(hour, hourFormat));
    }
    return labels;
}

Slot slotOfBar(const Counts &counts, View view, int index)
{
    if (view == View::ByDay)
        return index >= 0 && index < counts.days.size() ? Slot::ofDay(counts.days[index].day)
                                                        : Slot();
    if (index < 0 || index >= 7 * 24)
        return Slot();
    return Slot::ofHour(1 + index / 24, index % 24);
}

// Every how many bars a label stands. The labels stand upright side by
// side (turned ones get cut short by the chart), so at most a dozen: every
// day up to 12 days, whole weeks beyond; every twelfth hour of the week.
int labelStep(int bars, View view)
{
    if (view == View::ByHour)
        return 12;
    if (bars <= 12)
        return 1;
    const int wanted = (bars + 11) / 12;
    return wanted <= 7 ? 7 : (wanted + 6) / 7 * 7;
}

// The values of bar set `c` in a view.
QList<qreal> barValues(const Counts &counts, View view, int c)
{
    QList<qreal> values;
    if (view == View::ByDay) {
        values.reserve(counts.days.size());
        for (const DayCounts &day : counts.days)
            values.append(day.counts[size_t(c)]);
    } else {
        values.reserve(7 * 24);
        for (int i = 0; i < 7 * 24; ++i)
            values.append(counts.hours[i / 24][i % 24][size_t(c)]);
    }
    return values;
}

// The count axis from 0 to the highest bar in at most four whole steps of
// 1, 2 or 5 times a power of ten: every tick is a count, so no two ticks
// read the same number (an empty chart reads 0 and 1).
void setCountRange(QValueAxis *axis, const QVector<int> &totals)
{
    int highest = 1;
    for (int t : totals)
        highest = qMax(highest, t);
    const int least = (highest + 3) / 4;
    int step = 1;
    for (int power = 1; step < least; power *= 10) {
        for (int factor : {1, 2, 5}) {
            step = factor * power;
            if (step >= least)
                break;
        }
    }
    const int steps = (highest + step - 1) / step;
    axis->setRange(0, steps * step);
    axis->setTickCount(steps + 1);
}

bool updateChart(QChart *chart, const Counts &counts, const ChartStyle &style)
{
    const QList<QAbstractSeries *> all = chart->series();
    auto *series = all.size() == 1 ? qobject_cast<QStackedBarSeries *>(all.first()) : nullptr;
    if (!series || series->count() != CategoryCount)
        return false;
    const int bars = style.view == View::ByDay ? counts.days.size() : 7 * 24;
    const QList<QBarSet *> sets = series->barSets();
    for (QBarSet *set : sets)
        if (set->count() != bars)
            return false;
    // Each replaced value lays out every bar of the chart again. With the
    // sets' notices held back (the set and its inner object) the values go in
    // at once; then a change of the bar width lays out all bars once.
    QVector<int> totals(bars, 0);
    bool changed = false;
    for (int c = 0; c < CategoryCount; ++c) {
        const QList<qreal> values = barValues(counts, style.view, c);
        QBarSet *set = sets[c];
        QList<QObject *> objects = set->children();
        objects.append(set);
        QVector<bool> wasBlocked;
        for (QObject *object : objects)
            wasBlocked.append(object->blockSignals(true));
        for (int i = 0; i < bars; ++i) {
            totals[i] += int(values[i]);
            if (set->at(i) != values[i]) {
                set->replace(i, values[i]);
                changed = true;
            }
        }
        for (int k = 0; k < objects.size(); ++k)
            objects[k]->blockSignals(wasBlocked[k]);
    }
    if (changed) {
        const qreal width = series->barWidth();
        series->setBarWidth(width * 0.999);
        series->setBarWidth(width);
    }
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical))
        if (auto *values = qobject_cast<QValueAxis *>(axis))
            setCountRange(values, totals);
    return true;
}

// The axis under the bars: a value axis with labels at chosen bars, since a
// label item for every one of hundreds of days would cost more than the bars
// and overlap anyway.
void addBarAxis(QChart *chart, QStackedBarSeries *series, const Counts &counts,
                const ChartStyle &style)
{
    const QStringList labels = barLabels(counts, style.view, style.dateFormat, style.hourFormat);
    auto *axisX = new QCategoryAxis;
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisX->setRange(-0.5, qMax(0, labels.size() - 1) + 0.5);
    axisX->setGridLineVisible(false);
    const int step = labelStep(labels.size(), style.view);
    for (int i = 0; i < labels.size(); i += step)
        axisX->append(labels[i], i);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
}

bool reshapeChart(QChart *chart, const Counts &counts, const ChartStyle &style)
{
    const QList<QAbstractSeries *> all = chart->series();
    auto *series = all.size() == 1 ? qobject_cast<QStackedBarSeries *>(all.first()) : nullptr;
    if (!series || series->count() != CategoryCount)
        return false;
    // Only the bars beyond those drawn are made or dropped.
    const int bars = style.view == View::ByDay ? counts.days.size() : 7 * 24;
    for (QBarSet *set : series->barSets()) {
        if (set->count() > bars) {
            set->remove(bars, set->count() - bars);
        } else if (set->count() < bars) {
            QList<qreal> zeros;
            zeros.reserve(bars - set->count());
            for (int i = set->count(); i < bars; ++i)
                zeros.append(0);
            set->append(zeros);
        }
    }
    for (QAbstractAxis *axis : chart->axes(Qt::Horizontal)) {
        chart->removeAxis(axis);
        delete axis;
    }
    addBarAxis(chart, series, counts, style);
    return updateChart(chart, counts, style);
}

void fillChart(QChart *chart, const Counts &counts, const ChartStyle &style)
{
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *series = new QStackedBarSeries;
    series->setBarWidth(0.9);
    QVector<int> totals(style.view == View::ByDay ? counts.days.size() : 7 * 24, 0);
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = Category(c);
        auto *set = new QBarSet(categoryName(category));
        set->setColor(categoryColor(category));
        // No outline: hundreds of outlined bars cost more to paint than the
        // fills, and the alternating lightness keeps the segments apart.
        set->setPen(Qt::NoPen);
        const QList<qreal> values = barValues(counts, style.view, c);
        for (int i = 0; i < values.size(); ++i)
            totals[i] += int(values[i]);
        set->append(values);
        series->append(set);
    }
    chart->addSeries(series);

    addBarAxis(chart, series, counts, style);

    auto *axisY = new QValueAxis;
    axisY->setLabelFormat(QStringLiteral("%d"));
    setCountRange(axisY, totals);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
}

void paintChart(QPainter *painter, const QRectF &target, const Counts &counts,
                const ChartStyle &style, const QSizeF &layoutSize)
{
    QGraphicsScene scene;
    auto *chart = new QChart; // owned by the scene
    chart->setBackgroundRoundness(0);
    fillChart(chart, counts, style);
    // On paper and in a file the chart says what it counts; on screen the
    // view switch above it does.
    chart->setTitle(QCoreApplication::translate(
        "Activity", style.view == View::ByDay
                        ? QT_TRANSLATE_NOOP("Activity", "Events per day")
                        : QT_TRANSLATE_NOOP("Activity", "Events per hour of the week")));
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), layoutSize.isEmpty() ? target.size() : layoutSize));
    scene.setSceneRect(chart->geometry());
    scene.render(painter, target, scene.sceneRect());
}

QSize defaultImageSize()
{
    return QSize(1200, 500);
}

bool saveChart(const QString &fileName, const Counts &counts, const ChartStyle &style,
               const QSize &size, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const bool svg = suffix == QLatin1String("svg");
    if (!svg && suffix != QLatin1String("png"))
        return fail(QCoreApplication::translate("Activity", "The chart is saved as .png or .svg"));

    // Through a temporary file: a failed write leaves an older file as it was.
    QSaveFile file(fileName);
    const QString unable = QCoreApplication::translate("MainWindow", "Unable to export file");
    if (!file.open(QIODevice::WriteOnly))
        return fail(unable);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(area);
        generator.setTitle(QCoreApplication::translate("Activity", "Activity"));
        QPainter painter;
        if (!painter.begin(&generator))
            return fail(unable);
        paintChart(&painter, area, counts, style);
        painter.end();
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            paintChart(&painter, area, counts, style);
        }
        if (!image.save(&file, "PNG"))
            return fail(unable);
    }
    if (!file.commit())
        return fail(unable);
    return true;
}

} // namespace Activity
