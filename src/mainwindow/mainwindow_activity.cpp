// The activity chart pane under the events table: shown or hidden by the
// user (hidden on first start), redrawn by Set and Reset, and a click on a bar
// filters the table to that day or hour of the week.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "activity/activitychartview.h"
#include "base/settingspath.h"

#include <QCheckBox>
#include <QPainter>
#include <QSettings>

namespace {
const QString kShownKey = QStringLiteral("ActivityChartShown");
} // namespace

void MainWindow::createActivityPane()
{
    // The toggle sits at the right end of the download-date row, the pane in
    // a row of its own under the table: hidden, it takes no room and the
    // table keeps its place and size.
    m_activityToggle = new QCheckBox(tr("Activity chart"), ui->tab);
    m_activityToggle->setObjectName(QStringLiteral("checkActivityChart"));
    ui->gridLayout->addWidget(m_activityToggle, 0, 0, Qt::AlignRight | Qt::AlignVCenter);

    m_activityChart = new ActivityChartView(ui->tab);
    m_activityChart->setObjectName(QStringLiteral("activityPane"));
    ui->gridLayout->addWidget(m_activityChart, 3, 0);
    // Shown, the table keeps the larger share of the room below the filters;
    // hidden, it has it all (an empty row with a stretch would still take
    // its share).
    ui->gridLayout->setRowStretch(2, 3);

    bool shown = false;
    {
        QSettings settings(settingsFilePath(false), QSettings::IniFormat);
        shown = settings.value(kShownKey, false).toBool();
    }
    m_activityChart->setVisible(shown);
    ui->gridLayout->setRowStretch(3, shown ? 2 : 0);
    m_activityToggle->setChecked(shown);
    connect(m_activityToggle, &QCheckBox::toggled, this, &MainWindow::setActivityPaneShown);
    connect(m_activityChart, &ActivityChartView::slotClicked, this, &MainWindow::filterToChartSlot);
}

bool MainWindow::activityPaneShown() const
{
    return m_activityChart && !m_activityChart->isHidden();
}

void MainWindow::setActivityPaneShown(bool shown)
{
    if (m_activityToggle->isChecked() != shown)
        m_activityToggle->setChecked(shown); // comes back here through toggled
    if (activityPaneShown() == shown)
        return;
    if (shown)
        updateActivityChart();
    m_activityChart->setVisible(shown);
    ui->gridLayout->setRowStretch(3, shown ? 2 : 0);
    writeSetting(kShownKey, shown);
}

void MainWindow::updateActivityChart()
{
    if (!m_activityChart)
        return;
    m_activityChart->setFormats(readIntSetting(QStringLiteral("DateFormat"), 0),
                                readIntSetting(QStringLiteral("HourFormat"), 0));
    m_activityChart->setEvents(m_held->eventList, m_filterPass);
    m_activityChart->setSelection(m_chartSlot);
}

void MainWindow::retranslateActivityPane()
{
    if (!m_activityChart)
        return;
    m_activityToggle->setText(tr("Activity chart"));
    m_activityChart->setFormats(readIntSetting(QStringLiteral("DateFormat"), 0),
                                readIntSetting(QStringLiteral("HourFormat"), 0));
}

void MainWindow::resetActivityFilter()
{
    m_chartSlot = Activity::Slot();
    m_filterPass.clear();
    updateActivityChart();
}

void MainWindow::filterToChartSlot(const Activity::Slot &slot)
{
    m_chartSlot = slot;
    if (m_activityChart)
        m_activityChart->setSelection(slot);
    applyRowFilter();
}

void MainWindow::paintActivityChart(QPainter *painter, const QRectF &page) const
{
    m_activityChart->paintOnPage(painter, page);
}

void MainWindow::applyRowFilter()
{
    const AuditEventList &events = m_held->eventList;
    const int rows = ui->tableWidget->rowCount();
    std::vector<bool> hidden(size_t(rows), false);
    for (int row = 0; row < rows; ++row) {
        const bool listed = m_filterPass.empty() ||
                            (size_t(row) < m_filterPass.size() && m_filterPass[size_t(row)]);
        const bool inSlot =
            !m_chartSlot.isSet() || (row < events.size() && m_chartSlot.contains(events[row]));
        hidden[size_t(row)] = !(listed && inSlot);
    }
    setEventRowsHidden(hidden);
}
