#pragma once

#include "activity/activitycounts.h"
#include "audit/auditevent.h"

#include <QDialog>
#include <memory>
#include <vector>

class ActivityChartView;
class QCheckBox;

class ArchiveDatabase;
class HistoryModel;
class QCheckList;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

// The archive view: the installations (name editable, lock serial numbers,
// downloads, last download, events) and, for the chosen installation or one
// of its devices, the merged history with the events table's columns, its
// filters and its exports, plus the first download of each row.
class ArchiveDialog : public QDialog
{
    Q_OBJECT

public:
    // `openedAudit`: the bytes of the audit the window shows (empty: none),
    // for "Add the shown audit to the archive".
    ArchiveDialog(QWidget *parent, const QString &location, const QByteArray &openedAudit);
    ~ArchiveDialog() override;

    bool archiveOpen() const;
    QString errorString() const;
    QTableWidget *sitesTable() const { return m_sites; }
    QComboBox *deviceChoice() const { return m_devices; }
    HistoryModel *historyModel() const { return m_model; }
    QCheckList *dateList() const { return m_dateList; }
    QCheckList *eventList() const { return m_eventList; }

    void showSite(int row);
    void addOpenedAudit();
    // Puts the download chosen under "Not assigned" into the installation of
    // that name (created when new).
    bool assignChosenDownload(const QString &siteName);
    QPushButton *assignButton() const { return m_assignButton; }
    bool exportXlsx(const QString &fileName) const;
    bool exportPdf(const QString &fileName) const;
    void applyFilter();
    void resetFilter();
    // The activity chart under the history (hidden until asked for).
    ActivityChartView *activityChart() const { return m_chart; }
    QCheckBox *activityToggle() const { return m_chartToggle; }
    // Filters the history to the events of a bar of the chart.
    void filterToChartSlot(const Activity::Slot &slot);

private:
    void loadSites();
    void loadHistory();
    void siteRenamed(int row, int column);
    void fitHistoryColumns(const QStringList &users, int dateFormat, int hourFormat,
                           const QStringList &firstDownloads);
    // Shows the rows the filter lists and the picked bar let through.
    void showFilteredRows();

    std::unique_ptr<ArchiveDatabase> m_archive;
    QByteArray m_openedAudit;
    QLabel *m_status;
    QTableWidget *m_sites;
    QComboBox *m_devices;
    QCheckList *m_dateList;
    QCheckList *m_userList;
    QCheckList *m_eventList;
    QTableView *m_history;
    HistoryModel *m_model;
    QPushButton *m_addButton;
    QPushButton *m_assignButton;
    ActivityChartView *m_chart;
    QCheckBox *m_chartToggle;
    AuditEventList m_events;      // the history's events, in row order
    std::vector<bool> m_listPass; // rows the filter lists let through
    Activity::Slot m_chartSlot;   // the picked bar; unset: none
    bool m_filling = false;
};
