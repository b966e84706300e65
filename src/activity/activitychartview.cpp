/*
 * Shows the activity counts of an event list as a stacked bar chart, with a combo box for the
 * per-day or per-hour-of-the-week view, a label for the selection and the undated events, and a
 * save button. Setters store the counts or the style and mark the chart stale. redraw runs at once
 * only while the widget is visible, and otherwise at the next show. redraw takes the cheapest of
 * three paths, judged by the labels and view it last drew: new heights only, reshaped bars in the
 * same view, or a full refill. Bar clicks become slots that are emitted as signals.
 */
#include "activitychartview.h"

#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QVBoxLayout>

using namespace QtCharts;

ActivityChartView::ActivityChartView(QWidget *parent) : QWidget(parent)
{
    m_viewSwitch = new QComboBox(this);
    m_viewSwitch->setObjectName(QStringLiteral("comboActivityView"));
    m_viewSwitch->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_selectionLabel = new QLabel(this);
    m_selectionLabel->setObjectName(QStringLiteral("labelActivitySelection"));
    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(QStringLiteral("buttonSaveChart"));

    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // The chart view takes ownership of the chart made above.
    m_chartView = new QChartView(chart, this);
    m_chartView->setObjectName(QStringLiteral("activityChartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // Room for the bars, the turned day labels and the legend.
    m_chartView->setMinimumHeight(250);

    auto *top = new QHBoxLayout;
    top->addWidget(m_viewSwitch);
    top->addWidget(m_selectionLabel, 1);
    top->addWidget(m_saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_chartView, 1);

    // retranslate fills the combo box before the connection is made, and activated fires only on a
    // user's choice, so filling the box never calls setView.
    retranslate();
    connect(m_viewSwitch, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // Index 1 is the hour view and any other index the day view, matching the order in which
        // retranslate adds the items.
        setView(index == 1 ? Activity::View::ByHour : Activity::View::ByDay);
    });
    connect(m_saveButton, &QPushButton::clicked, this, &ActivityChartView::onSaveChart);
}

void ActivityChartView::retranslate()
{
    // The index is kept across clear, so a language change leaves the chosen view in place; -1,
    // from the first fill of an empty box, becomes 0, the day view.
    const int current = m_viewSwitch->currentIndex();
    m_viewSwitch->clear();
    m_viewSwitch->addItem(tr("Per day"));
    m_viewSwitch->addItem(tr("Per hour of the week"));
    m_viewSwitch->setCurrentIndex(current < 0 ? 0 : current);
    m_saveButton->setText(tr("Save chart..."));
    setSelection(m_selection);
}

void ActivityChartView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // With no drawn labels, redraw also skips the reshape path, which needs them, so fillChart
        // makes new bar sets with the translated names.
        m_drawnLabels.clear(); // the names of the bar sets change: new bars
        m_stale = true;
        if (isVisible())
            redraw();
    }
    QWidget::changeEvent(event);
}

void ActivityChartView::setEvents(const AuditEventList &events, const std::vector<bool> &included)
{
    // The bars stay those of all events; the flags change only their heights.
    const Activity::Counts all = Activity::Counts::of(events);
    // With no flags every event counts; with flags, the included events' counts are spread over
    // the days of all events, so redraw finds the same labels and takes the update path.
    m_counts = included.empty() ? all : Activity::Counts::of(events, included).onDaysOf(all);
    // Redone so the label shows the undated count of the new counts.
    setSelection(m_selection);
    m_stale = true;
    if (isVisible())
        redraw();
}

void ActivityChartView::setFormats(int dateFormat, int hourFormat)
{
    if (dateFormat == m_style.dateFormat && hourFormat == m_style.hourFormat)
        return;
    m_style.dateFormat = dateFormat;
    m_style.hourFormat = hourFormat;
    m_stale = true;
    if (isVisible())
        redraw();
}

void ActivityChartView::setView(Activity::View view)
{
    // The combo box is set even when the view is unchanged, so a call from code keeps it in step
    // with the chart.
    m_viewSwitch->setCurrentIndex(view == Activity::View::ByHour ? 1 : 0);
    if (view == m_style.view)
        return;
    m_style.view = view;
    m_stale = true;
    if (isVisible())
        redraw();
}

void ActivityChartView::setSelection(const Activity::Slot &slot)
{
    m_selection = slot;
    QString text;
    // Example: hour 9 of the week reads "...09.00-10.00", and hour 23 reads "...23.00-24.00"; an
    // unset slot adds no filter text.
    if (slot.kind == Activity::Slot::Day)
        text = tr("Table filtered to %1")
                   .arg(Activity::dayText(slot.day, m_style.dateFormat, m_style.hourFormat));
    else if (slot.kind == Activity::Slot::HourOfWeek)
        text = tr("Table filtered to %1 %2.00-%3.00")
                   .arg(Activity::weekdayName(slot.weekday))
                   .arg(slot.hour, 2, 10, QLatin1Char('0'))
                   .arg(slot.hour + 1, 2, 10, QLatin1Char('0'));
    // Events without a time stand in no bar; say how many there are.
    if (m_counts.undated > 0) {
        const QString undated = tr("Events without a date: %1").arg(m_counts.undated);
        // When both parts are present they are joined by an em dash; when neither is, the empty
        // text clears the label.
        text = text.isEmpty() ? undated : text + QStringLiteral(" \u2014 ") + undated;
    }
    m_selectionLabel->setText(text);
}

void ActivityChartView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Setters called while the widget was hidden only marked the chart stale, so the drawing
    // happens here.
    if (m_stale)
        redraw();
}

void ActivityChartView::redraw()
{
    QChart *chart = m_chartView->chart();
    // Same bars, same labels: only new heights (a filter was set or reset).
    const QStringList labels =
        Activity::barLabels(m_counts, m_style.view, m_style.dateFormat, m_style.hourFormat);
    // updateChart can still refuse, for example when the bar counts differ; then the code falls
    // through to the next path.
    if (labels == m_drawnLabels && Activity::updateChart(chart, m_counts, m_style)) {
        m_stale = false;
        return;
    }
    // Another list in the same view (another file): the bar sets stay.
    if (!m_drawnLabels.isEmpty() && m_drawnView == m_style.view &&
        Activity::reshapeChart(chart, m_counts, m_style)) {
        m_drawnLabels = labels;
        m_stale = false;
        return;
    }
    // fillChart removes and deletes the old series, taking their click connection with them, so a
    // new one is made below; the update and reshape paths keep the series and its connection.
    Activity::fillChart(chart, m_counts, m_style);
    m_drawnLabels = labels;
    m_drawnView = m_style.view;
    // Every bar set reports its clicks with the bar's index.
    for (QAbstractSeries *series : chart->series())
        if (auto *bars = qobject_cast<QStackedBarSeries *>(series))
            connect(bars, &QStackedBarSeries::clicked, this,
                    [this](int index, QBarSet *) { barClicked(index); });
    m_stale = false;
}

void ActivityChartView::barClicked(int index)
{
    const Activity::Slot slot = Activity::slotOfBar(m_counts, m_style.view, index);
    // An index outside the bars gives an unset slot, and then nothing is emitted.
    if (!slot.isSet())
        return;
    // slotClicked goes out for every bar, followed by the day signal or the hour-of-week signal
    // for its kind.
    emit slotClicked(slot);
    if (slot.kind == Activity::Slot::Day)
        emit dayClicked(slot.day);
    else
        emit hourOfWeekClicked(slot.weekday, slot.hour);
}

bool ActivityChartView::saveImage(const QString &fileName, QString *error) const
{
    return Activity::saveChart(fileName, m_counts, m_style, Activity::defaultImageSize(), error);
}

void ActivityChartView::paint(QPainter *painter, const QRectF &target) const
{
    Activity::paintChart(painter, target, m_counts, m_style);
}

void ActivityChartView::paintOnPage(QPainter *painter, const QRectF &page) const
{
    const QSize logical = Activity::defaultImageSize();
    // Keeps the default image's shape across the page width, capped at the page height, and lays
    // the chart out 1200 pixels wide. Example: a 600 by 1000 page gives a height of 250 and a
    // layout of 1200 by 500; a 600 by 200 page gives a height of 200 and a layout of 1200 by 400.
    const qreal height = qMin(page.height(), page.width() * logical.height() / logical.width());
    const QRectF target(page.topLeft(), QSizeF(page.width(), height));
    Activity::paintChart(painter, target, m_counts, m_style,
                         QSizeF(logical.width(), logical.width() * height / page.width()));
}

void ActivityChartView::onSaveChart()
{
    QString fileName =
        FileDialogs::getSaveFileName(this, tr("PNG image (*.png);;SVG image (*.svg)"));
    if (fileName.isEmpty())
        return;
    // A name without a suffix becomes a PNG. saveChart refuses any suffix other than png or svg,
    // and its message is then shown below.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".png");
    QString error;
    if (!saveImage(fileName, &error))
        MessageBoxes::critical(window(), error);
}
