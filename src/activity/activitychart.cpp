#include "activitychart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QSvgGenerator>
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
            labels.append(QStringLiteral("%1 %2").arg(name).arg(hour, 2, 10, QLatin1Char('0')));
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
    int highest = 0;
    QVector<int> totals(style.view == View::ByDay ? counts.days.size() : 7 * 24, 0);
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = Category(c);
        auto *set = new QBarSet(categoryName(category));
        const QColor colour = categoryColor(category);
        set->setColor(colour);
        set->setBorderColor(colour.darker(150));
        QList<qreal> values;
        if (style.view == View::ByDay) {
            values.reserve(counts.days.size());
            for (int i = 0; i < counts.days.size(); ++i) {
                const int n = counts.days[i].counts[size_t(c)];
                values.append(n);
                totals[i] += n;
            }
        } else {
            values.reserve(7 * 24);
            for (int i = 0; i < 7 * 24; ++i) {
                const int n = counts.hours[i / 24][i % 24][size_t(c)];
                values.append(n);
                totals[i] += n;
            }
        }
        set->append(values);
        series->append(set);
    }
    for (int t : totals)
        highest = qMax(highest, t);
    chart->addSeries(series);

    auto *axisX = new QBarCategoryAxis;
    axisX->append(barLabels(counts, style.view, style.dateFormat, style.hourFormat));
    axisX->setLabelsAngle(-90);
    QFont small = axisX->labelsFont();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 1));
    axisX->setLabelsFont(small);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);

    auto *axisY = new QValueAxis;
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setRange(0, qMax(1, highest));
    axisY->applyNiceNumbers();
    axisY->setTitleText(QCoreApplication::translate(
        "Activity", style.view == View::ByDay
                        ? QT_TRANSLATE_NOOP("Activity", "Events per day")
                        : QT_TRANSLATE_NOOP("Activity", "Events per hour of the week")));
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
