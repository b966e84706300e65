// The activity pane of the events tab: shown or hidden and remembered, drawn
// from the rows the filter shows, a click on a bar filters the table, the
// chart as an image and in the PDF report.
#include "eventfixtures.h"
#include "testsupport.h"
#include "windowsupport.h"

#include "activity/activitychartview.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/filedialogs.h"
#include "widgets/qchecklist.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QStandardItemModel>
#include <QValueAxis>
#include <QtTest>

using namespace EventFixtures;
using namespace QtCharts;

namespace {
// 2020-03-12 is a Thursday. Rows: 0 Master 12/03 10h bolt open, 1 User 07
// 12/03 09h bolt open, 2 Master 11/03 10h wrong try, 3 User 07 without time,
// 4 User 07 11/03 09h valid code.
AuditEventList sampleEvents()
{
    return {makeEvent(at(2020, 3, 12, 10), 5, 0), makeEvent(at(2020, 3, 12, 9), 5, 7),
            makeEvent(at(2020, 3, 11, 10), 245, 0), makeEvent(0, 5, 7),
            makeEvent(at(2020, 3, 11, 9), 2, 7)};
}

void checkUser(MainWindow &window, const QString &user)
{
    for (QCheckList *list : window.form()->widget->findChildren<QCheckList *>()) {
        auto *model = qobject_cast<QStandardItemModel *>(list->model());
        const QList<QStandardItem *> found = model->findItems(user);
        if (!found.isEmpty() && list->itemText(0) != QLatin1String("12/03/2020"))
            found.first()->setCheckState(Qt::Checked);
    }
}

void press(MainWindow &window, const QString &text)
{
    for (QPushButton *b : window.form()->widget->findChildren<QPushButton *>())
        if (b->text() == text)
            b->click();
}

QStackedBarSeries *series(ActivityChartView *view)
{
    const QList<QAbstractSeries *> all = view->chartView()->chart()->series();
    return all.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries *>(all.first());
}

// Pages of a PDF and the text of its first page, as poppler reads them.
int pageCountOf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(20000))
        return -1;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString firstPageText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class TestActivityChart : public QObject
{
    Q_OBJECT

private slots:
    void hiddenOnFirstStartAndRemembered();
    void drawsTheRowsTheFilterShows();
    void anotherListKeepsTheBarSets();
    void clickOnABarFiltersTheTable();
    void clickOnAnHourOfTheWeek();
    void savesImagesOfTheExpectedSize();
    void reportGainsTheChartOnlyWhenShown();
    void countAxisReadsWholeCounts_data();
    void countAxisReadsWholeCounts();
    void hourLabelsFollowTheHourFormat();

private:
    TestHome m_home;
};

void TestActivityChart::hiddenOnFirstStartAndRemembered()
{
    QRect tableGeometry;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.activityPaneShown());
        QVERIFY(!window.activityToggle()->isChecked());
        tableGeometry = window.form()->tableWidget->geometry();
        // The hidden pane takes no room: the table reaches down to the
        // tab's margin.
        QCOMPARE(tableGeometry.bottom(), window.form()->tab->height() - 11 - 1);

        window.activityToggle()->click();
        QVERIFY(window.activityPaneShown());
        QApplication::processEvents();
        QVERIFY(window.form()->tableWidget->height() < tableGeometry.height());
        QVERIFY(window.activityChart()->geometry().top() >
                window.form()->tableWidget->geometry().bottom());
        QSettings settings(TestHome::settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("ActivityChartShown")).toBool(), true);
    }
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.activityPaneShown());
        window.activityToggle()->click();
        QVERIFY(!window.activityPaneShown());
        QApplication::processEvents();
        // Hidden again, the table has its place and size back.
        QCOMPARE(window.form()->tableWidget->geometry(), tableGeometry);
    }
    MainWindow window;
    QVERIFY(!window.activityPaneShown());
}

void TestActivityChart::drawsTheRowsTheFilterShows()
{
    MainWindow window;
    window.show();
    window.setActivityPaneShown(true);
    window.showEventList(sampleEvents());
    ActivityChartView *chart = window.activityChart();
    QCOMPARE(chart->counts().counted, 5);
    QCOMPARE(chart->counts().undated, 1);
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("labelActivitySelection"))->text(),
             QStringLiteral("Events without a date: 1"));
    QCOMPARE(chart->counts().days.size(), 2);
    QStackedBarSeries *bars = series(chart);
    QVERIFY(bars);
    QCOMPARE(bars->count(), 6);
    QCOMPARE(bars->barSets().at(0)->label(), QStringLiteral("Openings"));
    QCOMPARE(bars->barSets().at(0)->count(), 2);
    QCOMPARE(bars->barSets().at(0)->at(1), 2.0); // 12/03: two openings

    // Set with the user "User 07": the chart counts only that user's rows.
    checkUser(window, QStringLiteral("User 07"));
    press(window, QStringLiteral("Set"));
    QCOMPARE(visibleRows(window), QList<int>({1, 3, 4}));
    QCOMPARE(chart->counts().counted, 3);
    bars = series(chart);
    QCOMPARE(bars->barSets().at(0)->at(1), 1.0);
    QCOMPARE(bars->barSets().at(1)->at(0), 1.0); // 11/03: a valid code
    QCOMPARE(bars->barSets().at(2)->at(0), 0.0); // the Master's wrong try is out

    press(window, QStringLiteral("Reset"));
    QCOMPARE(chart->counts().counted, 5);
    QCOMPARE(series(chart)->barSets().at(2)->at(0), 1.0);

    // What is drawn follows: Set and Reset draw the same pictures each time,
    // and different ones.
    const auto picture = [chart] {
        // The chart lays out its legend on posted events that post more.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return chart->chartView()->grab().toImage();
    };
    const QImage all = picture();
    checkUser(window, QStringLiteral("User 07"));
    press(window, QStringLiteral("Set"));
    const QImage filtered = picture();
    QVERIFY(filtered != all);
    press(window, QStringLiteral("Reset"));
    QCOMPARE(picture(), all);
    checkUser(window, QStringLiteral("User 07"));
    press(window, QStringLiteral("Set"));
    QCOMPARE(picture(), filtered);
}

void TestActivityChart::anotherListKeepsTheBarSets()
{
    MainWindow window;
    window.show();
    window.setActivityPaneShown(true);
    ActivityChartView *chart = window.activityChart();
    const auto picture = [chart] {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return chart->chartView()->grab().toImage();
    };
    window.showEventList(sampleEvents());
    QBarSet *firstSet = series(chart)->barSets().at(0);

    // Three days instead of two: the same bar sets, one bar more.
    AuditEventList more = sampleEvents();
    more.append(makeEvent(at(2020, 3, 14, 8), 246, 7));
    window.showEventList(more);
    QCOMPARE(series(chart)->barSets().at(0), firstSet);
    QCOMPARE(firstSet->count(), 3);
    QCOMPARE(series(chart)->barSets().at(3 - 1)->at(2), 1.0); // 14/03: a penalty
    const QImage reshaped = picture();

    // Drawn anew (through the other view) it looks the same.
    chart->setView(Activity::View::ByHour);
    chart->setView(Activity::View::ByDay);
    QCOMPARE(picture(), reshaped);
}

void TestActivityChart::clickOnABarFiltersTheTable()
{
    MainWindow window;
    window.show();
    window.setActivityPaneShown(true);
    window.showEventList(sampleEvents());
    ActivityChartView *chart = window.activityChart();
    QSignalSpy days(chart, &ActivityChartView::dayClicked);

    // A mouse click in the middle of the second bar, 12/03 (two openings).
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents(); // the chart's layout
    QChartView *view = chart->chartView();
    const QPointF inChart = view->chart()->mapToPosition(QPointF(1, 1), series(chart));
    const QPoint at = view->mapFromScene(view->chart()->mapToScene(inChart));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().first().toDate(), QDate(2020, 3, 12));
    QCOMPARE(visibleRows(window), QList<int>({0, 1}));
    QVERIFY(chart->findChild<QLabel *>(QStringLiteral("labelActivitySelection"))
                ->text()
                .contains(QStringLiteral("12/03/2020")));
    // The bars stay, so another day can be picked at once.
    QCOMPARE(chart->counts().days.size(), 2);

    // With a user filter set, the bar narrows what the lists let through.
    checkUser(window, QStringLiteral("User 07"));
    press(window, QStringLiteral("Set"));
    QCOMPARE(visibleRows(window), QList<int>({1}));

    press(window, QStringLiteral("Reset"));
    QCOMPARE(visibleRows(window), QList<int>({0, 1, 2, 3, 4}));
    QVERIFY(!window.chartSlot().isSet());

    // A new table forgets the picked bar.
    chart->barClicked(0);
    QCOMPARE(visibleRows(window), QList<int>({2, 4}));
    window.showEventList(sampleEvents());
    QCOMPARE(visibleRows(window), QList<int>({0, 1, 2, 3, 4}));
}

void TestActivityChart::clickOnAnHourOfTheWeek()
{
    MainWindow window;
    window.show();
    window.setActivityPaneShown(true);
    window.showEventList(sampleEvents());
    ActivityChartView *chart = window.activityChart();
    auto *viewSwitch = chart->findChild<QComboBox *>(QStringLiteral("comboActivityView"));
    QVERIFY(viewSwitch);
    viewSwitch->setCurrentIndex(1);
    emit viewSwitch->activated(1);
    QCOMPARE(chart->view(), Activity::View::ByHour);
    QCOMPARE(series(chart)->barSets().at(0)->count(), 7 * 24);

    QSignalSpy hours(chart, &ActivityChartView::hourOfWeekClicked);
    // Thursday (4) at 09h: bar (4 - 1) * 24 + 9.
    chart->barClicked(3 * 24 + 9);
    QCOMPARE(hours.size(), 1);
    QCOMPARE(hours.first().at(0).toInt(), 4);
    QCOMPARE(hours.first().at(1).toInt(), 9);
    QCOMPARE(visibleRows(window), QList<int>({1}));
    // Wednesday 09h and 10h.
    chart->barClicked(2 * 24 + 10);
    QCOMPARE(visibleRows(window), QList<int>({2}));
}

void TestActivityChart::savesImagesOfTheExpectedSize()
{
    ActivityChartView view;
    view.setEvents(sampleEvents());
    const QString png = m_home.path() + QStringLiteral("/chart.png");
    QVERIFY(view.saveImage(png));
    const QImage image(png);
    QCOMPARE(image.size(), Activity::defaultImageSize());
    // Not a blank page: the bars' colours are in it.
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; x += 2)
            blue = image.pixelColor(x, y) == Activity::categoryColor(Activity::Category::Openings);
    QVERIFY(blue);

    const QString svg = m_home.path() + QStringLiteral("/chart.svg");
    QVERIFY(view.saveImage(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    QVERIFY(text.contains("viewBox=\"0 0 1200 500\""));
    QVERIFY(text.contains("Openings"));

    // The Save button: the dialog's answer without a suffix becomes a PNG.
    FileDialogs::setNextFileName(m_home.path() + QStringLiteral("/picked"));
    view.findChild<QPushButton *>(QStringLiteral("buttonSaveChart"))->click();
    QCOMPARE(QImage(m_home.path() + QStringLiteral("/picked.png")).size(),
             Activity::defaultImageSize());

    // Any other suffix is refused and writes nothing.
    QString error;
    QVERIFY(!view.saveImage(m_home.path() + QStringLiteral("/chart.bmp"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(m_home.path() + QStringLiteral("/chart.bmp")));
}

void TestActivityChart::reportGainsTheChartOnlyWhenShown()
{
    MainWindow window;
    window.show();
    window.setActivityPaneShown(false);
    window.showEventList(sampleEvents());
    const QString plain = m_home.path() + QStringLiteral("/plain.pdf");
    FileDialogs::setNextFileName(plain);
    window.onExportPdf();

    window.setActivityPaneShown(true);
    const QString charted = m_home.path() + QStringLiteral("/charted.pdf");
    FileDialogs::setNextFileName(charted);
    window.onExportPdf();

    // Without the pane the report is as before: one page with the table.
    QCOMPARE(pageCountOf(plain), 1);
    QVERIFY(firstPageText(plain).contains(QStringLiteral("Bolt open (5)")));
    // With it the first page holds the chart (its legend) and the table follows.
    QCOMPARE(pageCountOf(charted), 2);
    const QString first = firstPageText(charted);
    QVERIFY2(first.contains(QStringLiteral("Wrong attempts")), qPrintable(first));
    QVERIFY(!first.contains(QStringLiteral("Bolt open (5)")));
    QVERIFY(first.contains(QStringLiteral("1 of 2")) || first.contains(QStringLiteral("of 2")));
}

void TestActivityChart::countAxisReadsWholeCounts_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<QStringList>("ticks");
    QTest::newRow("empty") << 0 << QStringList{"0", "1"};
    QTest::newRow("one") << 1 << QStringList{"0", "1"};
    QTest::newRow("three") << 3 << QStringList{"0", "1", "2", "3"};
    QTest::newRow("seven") << 7 << QStringList{"0", "2", "4", "6", "8"};
    QTest::newRow("thirteen") << 13 << QStringList{"0", "5", "10", "15"};
    QTest::newRow("many") << 1234 << QStringList{"0", "500", "1000", "1500"};
}

void TestActivityChart::countAxisReadsWholeCounts()
{
    // Every tick of the count axis is a whole count from 0: no axis reads
    // the same number twice.
    QFETCH(int, events);
    QFETCH(QStringList, ticks);
    AuditEventList list;
    for (int i = 0; i < events; ++i) {
        AuditEvent event;
        event.time = 86400 * 10 + i;
        event.event = 5;
        event.device = 1;
        list << event;
    }
    QtCharts::QChart chart;
    Activity::fillChart(&chart, Activity::Counts::of(list), Activity::ChartStyle());
    QtCharts::QValueAxis *axis = nullptr;
    for (QtCharts::QAbstractAxis *candidate : chart.axes(Qt::Vertical))
        axis = qobject_cast<QtCharts::QValueAxis *>(candidate);
    QVERIFY(axis);
    QCOMPARE(axis->min(), 0.0);
    QStringList shown;
    const qreal step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    for (int i = 0; i < axis->tickCount(); ++i)
        shown << QString::asprintf(qPrintable(axis->labelFormat()), int(qRound(i * step)));
    QCOMPARE(shown, ticks);
    QCOMPARE(step, qreal(qRound(step)));
}

void TestActivityChart::hourLabelsFollowTheHourFormat()
{
    const Activity::Counts counts = Activity::Counts::of({});
    const QStringList h24 = Activity::barLabels(counts, Activity::View::ByHour, 0, 0);
    const QStringList h12 = Activity::barLabels(counts, Activity::View::ByHour, 0, 1);
    QCOMPARE(h24.value(0), QStringLiteral("Mon 00"));
    QCOMPARE(h24.value(12), QStringLiteral("Mon 12"));
    QCOMPARE(h12.value(0), QStringLiteral("Mon 12 AM"));
    QCOMPARE(h12.value(12), QStringLiteral("Mon 12 PM"));
    QCOMPARE(h12.value(24 + 13), QStringLiteral("Tue 01 PM"));
}

QTEST_MAIN(TestActivityChart)
#include "tst_activitychart.moc"
