#pragma once

#include <QDialog>
#include <memory>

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

private:
    void loadSites();
    void loadHistory();
    void siteRenamed(int row, int column);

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
    bool m_filling = false;
};
