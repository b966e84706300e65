#pragma once

#include "activitychart.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
namespace QtCharts {
class QChartView;
}

// The activity chart as a widget: a switch between days and hours of the
// week, the chart, and a button that saves it as PNG or SVG. It draws the
// events it is given; a click on a bar reports the day or hour it stands for,
// and the owner decides what to filter.
class ActivityChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ActivityChartView(QWidget *parent = nullptr);

    // The events to count; with `included`, only those flagged (one flag per
    // event, e.g. the rows a table shows). Drawn now when visible, else when
    // shown.
    void setEvents(const AuditEventList &events, const std::vector<bool> &included = {});
    // Date and hour format settings for the day labels.
    void setFormats(int dateFormat, int hourFormat);
    void setView(Activity::View view);
    Activity::View view() const { return m_style.view; }
    // The picked bar, shown under the switch; an unset slot clears it.
    void setSelection(const Activity::Slot &slot);

    const Activity::Counts &counts() const { return m_counts; }
    Activity::ChartStyle style() const { return m_style; }
    QtCharts::QChartView *chartView() const { return m_chartView; }
    // Writes the chart as the Save button does, without asking.
    bool saveImage(const QString &fileName, QString *error = nullptr) const;
    // Paints the chart as it is drawn now into a rectangle (for a report).
    void paint(QPainter *painter, const QRectF &target) const;
    // Paints the chart across the top of a report page, at the proportions
    // of a saved image.
    void paintOnPage(QPainter *painter, const QRectF &page) const;

public slots:
    // The bar with this index was clicked (in the current view).
    void barClicked(int index);
    void onSaveChart();

signals:
    void slotClicked(const Activity::Slot &slot);
    void dayClicked(const QDate &day);
    void hourOfWeekClicked(int weekday, int hour);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void redraw();
    void retranslate();

    Activity::Counts m_counts;
    Activity::ChartStyle m_style;
    Activity::Slot m_selection;
    bool m_stale = true;
    QStringList m_drawnLabels; // labels of the bars drawn now; empty: draw anew
    Activity::View m_drawnView = Activity::View::ByDay;
    QComboBox *m_viewSwitch = nullptr;
    QLabel *m_selectionLabel = nullptr;
    QPushButton *m_saveButton = nullptr;
    QtCharts::QChartView *m_chartView = nullptr;
};
