#pragma once

#include "activity/activitycounts.h"
#include "audit/heldaudit.h"
#include "signing/auditsignature.h"

#include <QMainWindow>
#include <QNetworkReply>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTranslator>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QMenu;
class QNetworkAccessManager;
class QPushButton;
class QTableWidget;
class QCheckList;
class ColumnAlignedLayout;
class ActivityChartView;
class QCheckBox;
class QPainter;
struct ScreenState;

namespace Ui {
class MainWindow;
}

// The only top-level window: holds the current audit, lays out the tool row
// and the three tabs, and routes every command.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString applicationTitle() const { return m_applicationTitle; }
    HeldAudit &held() { return *m_held; }
    const HeldAudit &held() const { return *m_held; }
    Ui::MainWindow *form() const { return ui; }
    QString currentLanguage() const { return m_language; }

    // Test seam: the one folder the language switch loads all its catalogues
    // from (empty: the executable's folder, the installed data folder, and
    // the system's folder for the toolkit's catalogues).
    static void setCatalogueFolder(const QString &folder);
    QStringList interfaceList() const { return m_interfaceList; }

    // Opens an audit file without the file dialog (the Open command after the
    // user chose a name). Returns false for an invalid file.
    bool openAuditFile(const QString &fileName);
    // Opens an audit file named on the command line as soon as the event loop
    // runs ("File not valid" over the shown window for a bad one).
    void openFileAtStart(const QString &fileName);
    // Opens a file of the recent list; a file that is gone leaves the list
    // with a message.
    void openRecentFile(const QString &fileName);
    // Saves the current audit (the Save command after the user chose a name).
    bool saveAuditFile(const QString &fileName);
    // True while the audit on screen came from a device and was not saved.
    bool hasUnsavedDeviceAudit() const { return m_unsavedDeviceAudit; }
    // Shows a decoded event list as the events table (after a merge and the
    // dynamic-user pass), as a download or key read would.
    void showEventList(const AuditEventList &events);

    // The activity chart pane under the events table.
    ActivityChartView *activityChart() const { return m_activityChart; }
    QCheckBox *activityToggle() const { return m_activityToggle; }
    bool activityPaneShown() const;
    // The bar the table is filtered to (unset: none).
    Activity::Slot chartSlot() const { return m_chartSlot; }
    // The audit archive (mainwindow_archive.cpp).
    QLabel *archiveNote() const; // "143 new events since 11/12/2026"
    int markedNewRows() const;   // events-table rows shown as new
    // The audit on screen as a file: the opened file's own bytes, else what
    // Save would write.
    QByteArray heldAuditFileBytes() const;
    // Waits until the archiving of the last download has ended.
    void waitForArchive();
    // The signature's state in the Configuration tab (mainwindow_signature.cpp).
    QLabel *signatureLabel() const;

signals:
    // The archiving after a download or key read has ended (note and marks
    // are up to date).
    void archiveFinished();

public slots:
    void onExportPdf();
    void onExportXlsx();
    void onLangIt();
    void onLangEn();
    void onLangEs();
    void onLangFr();
    void onLangNl();
    void onLangDe();
    void on_buttonRefresh_clicked();
    void on_buttonAbout_clicked();
    void on_buttonNew_clicked();
    void onMiniAudit();
    void onDigiAudit();
    void onDigi2AuditDl();
    void onDigiAuditDl();
    void onMiniAuditDl();
    void onTechAuditDl();
    void onTimeLock();
    void onLogDl();
    void on_toolButton_2_clicked();
    void on_btnSettings_clicked();
    void on_buttonSave_clicked();
    void on_buttonOpen_clicked();
    void downloadFinished(QNetworkReply *reply);
    void invalidateAlignedLayout();
    void onSetFilter();
    void onResetFilter();
    // Shows or hides the activity pane and remembers the choice.
    void setActivityPaneShown(bool shown);
    // Filters the table to the events of a bar of the chart.
    void filterToChartSlot(const Activity::Slot &slot);
    void onArchive();

protected:
    void closeEvent(QCloseEvent *event) override;
    // An .aud file dropped on the window opens as with Open.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Shell
    void buildMenus();
    // The recent files on the Open button (mainwindow_recent.cpp).
    void createRecentMenu();
    void fillRecentMenu();
    // New, Open, Save and Quit on the platform's standard keys.
    void addStandardShortcuts();
    void refreshInterfaces();
    // Fills the interface box from interfaceList (a placeholder when empty).
    void showInterfaces();
    // Placeholder, size and tooltip of the interface box.
    void fitInterfaceBox();
    // Sizes the tool-row buttons to their labels in the current language.
    void fitToolRow();
    // Keeps the window at least as wide as its tool row needs.
    void fitWindowWidth();
    bool requireInterface();
    void presentDialog(QDialog *dialog);

    // Language
    void setLanguage(const QString &code);
    void runLanguageCommand(const QString &code, int value);
    void applySavedLanguage();

    // Events
    void clearAuditData();
    void decodeAuditImage(int device);
    void mergeEventLists();
    void resolveDynamicUsers();
    void showEvents();
    void fillFilterLists();
    void refreshTables();

    // Identity, Dallas key image, time lock
    void decodeIdentityImage();
    void decodeKeyIdentityBlock(const quint8 *image, int position, int length);
    void showIdentity();
    int buildEmptyKeyImage(quint8 familyMarker, quint8 *image);
    void parseDallasKeyImage();
    void fillTimeLockTable(int n);
    void fillClosingPeriods();
    void fillOpeningPeriods();
    void fillCombinedPeriods();
    void fillDaylightSaving();
    // The hint on an empty Time Lock tab, in the language shown.
    void showTimeLockHint();
    void fillPeriodTables();
    void setupTableHeaders();

    // Filters
    void createFilterWidgets();
    void buildFilterRow();
    // Shows or hides every row of the events table in one pass.
    void setEventRowsHidden(const std::vector<bool> &hidden);
    // "Showing N of M events" under the filter row.
    void showShownCount(int shown);

    // Activity chart
    void createActivityPane();
    // The toggle's text and the chart's date labels after a language or
    // format change.
    void retranslateActivityPane();
    // Redraws the chart from the rows the filter lists let through.
    void updateActivityChart();
    // After a new fill of the table: no bar picked, every row counted.
    void resetActivityFilter();
    // Hides the rows the lists or the picked bar leave out.
    void applyRowFilter();
    // The chart as the PDF report's first page shows it.
    void paintActivityChart(QPainter *painter, const QRectF &page) const;

    // Exports: the events table as displayed
    QStringList eventTableHeaderTexts() const;
    QVector<QStringList> eventTableTexts() const;
    // The report's lines that name the safe of the audit on screen.
    QStringList reportSubject() const;

    // What the window shows, taken before a device command clears it and put
    // back when the command brings nothing (mainwindow_screenstate.cpp).
    std::unique_ptr<ScreenState> captureScreen() const;
    void restoreScreen(const ScreenState &state);

    // Device commands
    void runAuditDownload(int lockFamily);
    void createDallasKey(quint8 familyMarker);
    QString currentInterfaceName() const;

    // Update
    void checkForUpdate();

    // Unsaved audits: asks Save / Discard / Cancel when the audit on screen
    // came from a device and was not saved since; true when the command may
    // go on (saved, discarded, or nothing to lose).
    bool confirmDiscardUnsaved();
    // The name the save and export dialogs offer: the lock's serial number
    // and the download date (empty when the audit holds neither).
    QString suggestedFileName(const QString &suffix) const;
    // The title: product, version (and "Demo" in the demo), and the file
    // on screen; shown again in the language of a language change.
    void showTitle(const QString &fileName);
    // The Save command; true when a file was written.
    bool saveWithDialog();
    // Archive
    void setupArchive();
    void retranslateArchive();
    void archiveAfterDevice();
    void clearArchiveNote();
    void showArchiveNote();
    // Marks in bold the rows new since the previous visit (again after every
    // redraw of the table).
    void markNewRows();
    // Signatures
    void setupSignature();
    void clearSignature();
    // The signature's state in the Configuration tab and the title.
    void showSignature();
    void checkOpenedSignature(const QString &fileName, const QByteArray &fileBytes);
    // Signs a file saved from what a device gave here; a file saved from an
    // opened one keeps that one's signature when its bytes are unchanged.
    void signSavedFile(const QString &fileName, const QByteArray &fileBytes);

    Ui::MainWindow *ui;
    std::unique_ptr<HeldAudit> m_held;
    QString m_applicationTitle;
    QStringList m_interfaceList;

    QString m_language;
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;

    QMenu *m_exportMenu = nullptr;
    QMenu *m_keyMenu = nullptr;
    QMenu *m_downloadMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QString m_titleFileName;
    QAction *m_languageActions[6] = {};

    // Filter row above the events table
    QCheckList *m_dateList = nullptr;
    QCheckList *m_userList = nullptr;
    QCheckList *m_eventList = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_userLabel = nullptr;
    QLabel *m_eventLabel = nullptr;
    QWidget *m_dateBox = nullptr; // each list with its label
    QWidget *m_userBox = nullptr;
    QWidget *m_eventBox = nullptr;
    QLabel *m_shownCount = nullptr; // "Showing N of M events"
    QLabel *m_timeLockHint = nullptr;
    QWidget *m_filterPlaceholder = nullptr;
    QPushButton *m_buttonSet = nullptr;
    QPushButton *m_buttonReset = nullptr;
    QHBoxLayout *m_filterButtonLayout = nullptr;
    ColumnAlignedLayout *m_alignedLayout = nullptr;
    bool m_filterRowBuilt = false;

    ActivityChartView *m_activityChart = nullptr;
    QCheckBox *m_activityToggle = nullptr;
    Activity::Slot m_chartSlot;
    std::vector<bool> m_filterPass; // rows the filter lists let through; empty: all

    QNetworkAccessManager *m_network = nullptr;

    // The audit on screen came from a device (download, key read, time lock)
    // and has not been saved since.
    // What the last download noted of its trouble on the line, for the archive.
    QStringList m_downloadNotes;
    bool m_unsavedDeviceAudit = false;
    // The bytes of the audit file on screen, as read; empty after anything
    // else filled the window.
    QByteArray m_openedFileBytes;
    QToolButton *m_archiveButton = nullptr;
    QLabel *m_archiveNote = nullptr;
    QString m_archiveError;
    qint64 m_newSince = 0; // previous download of the device just archived
    int m_newEvents = 0;
    int m_newerRows = 0; // rows new at the table's top (newer than the last visit)
    int m_olderRows = 0; // rows new at its bottom (older than anything archived)
    int m_archiveGeneration = 0;
    QList<QPointer<QThread>> m_archiveThreads;

    QLabel *m_signatureLabel = nullptr;
    bool m_deviceAudit = false;   // the audit on screen came off a device in this window
    QByteArray m_openedSignature; // the signature file beside the opened file, as read
    AuditSignature::Check m_signature;
    bool m_signatureShown = false;
    QString m_signatureFile; // the file the title names
};
