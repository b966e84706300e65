/*
 * Browses an archive of audit downloads through three linked views: the installations table, a
 * combo of the chosen installation's devices, and a filterable history table with an activity
 * chart. Selecting a site fills the combo, and choosing an entry loads the history rows, the
 * filter lists and the chart events. m_events and m_listPass run parallel to the model rows, and
 * showFilteredRows combines the list filter with the chart slot to decide which rows show. Adding
 * the opened audit or assigning an unassigned download goes through the importer and then reloads
 * the sites. m_filling keeps the sites table's change signals from acting while loadSites rebuilds
 * it.
 */
#include "archivedialog.h"

#include "historymodel.h"

#include "activity/activitychartview.h"

#include "archive/archivedatabase.h"
#include "archive/archivehistory.h"
#include "archive/archiveimport.h"
#include "audit/catalogue.h"
#include "audit/eventrows.h"
#include "base/appinfo.h"
#include "base/settingspath.h"
#include "documents/pdfexport.h"
#include "documents/reportsubject.h"
#include "documents/spreadsheetexport.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/qchecklist.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column order of the sites table; the cells list in loadSites follows it.
enum SiteColumn { Name, Locks, Downloads, LastDownload, Events };
// Each cell of a site row carries the site id under this role; id 0 is the not-assigned row.
constexpr int SiteIdRole = Qt::UserRole + 1;
// Designed widths of the history's columns; they grow to their texts.
constexpr int kHistoryWidths[HistoryModel::ColumnCount] = {60, 150, 150, 150, 360, 150};

// The checked texts of one list as a set, in the form HistoryModel::passing takes.
QSet<QString> checked(const QCheckList *list)
{
    const QStringList texts = list->checkedTexts();
    return QSet<QString>(texts.begin(), texts.end());
}

} // namespace

// Every widget and connection is built before the archive is opened, so the dialog still shows
// when opening fails. m_openedAudit holds the bytes the Add button imports.
ArchiveDialog::ArchiveDialog(QWidget *parent, const QString &location,
                             const QByteArray &openedAudit)
    : QDialog(parent), m_archive(std::make_unique<ArchiveDatabase>(location)),
      m_openedAudit(openedAudit)
{
    setObjectName(QStringLiteral("ArchiveDialog"));
    setWindowTitle(AppInfo::applicationTitle());
    resize(1000, 680);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("labelArchive"));
    m_status->setWordWrap(true);

    // Five columns, matching SiteColumn.
    m_sites = new QTableWidget(0, 5, this);
    m_sites->setObjectName(QStringLiteral("tableSites"));
    m_sites->setHorizontalHeaderLabels(
        {tr("Installation"), tr("Locks"), tr("Downloads"), tr("Last download"), tr("Events")});
    m_sites->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sites->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sites->verticalHeader()->setVisible(false);
    m_sites->horizontalHeader()->setStretchLastSection(true);
    m_sites->setColumnWidth(Name, 220);
    m_sites->setColumnWidth(Locks, 260);
    m_sites->setColumnWidth(LastDownload, 150);

    m_devices = new QComboBox(this);
    m_devices->setObjectName(QStringLiteral("comboDevice"));
    m_devices->setMinimumWidth(220);
    m_addButton = new QPushButton(tr("Add the shown audit to the archive"), this);
    m_addButton->setObjectName(QStringLiteral("buttonAddToArchive"));
    m_assignButton = new QPushButton(tr("Assign to an installation..."), this);
    m_assignButton->setObjectName(QStringLiteral("buttonAssign"));
    // Shown only while the not-assigned row is selected (see showSite).
    m_assignButton->hide();
    auto *exportButton = new QToolButton(this);
    exportButton->setText(tr("Export"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    auto *exportMenu = new QMenu(exportButton);
    exportMenu->addAction(
        QIcon(QStringLiteral(":/Resources/if_pdf_272705.png")), tr("Export to Pdf"), this, [this] {
            const QString name = FileDialogs::getSaveFileName(this, tr("Pdf Files (*.pdf)"));
            if (!name.isEmpty() && !exportPdf(name))
                MessageBoxes::critical(this, tr("Unable to export file"));
        });
    exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_excel_272703.png")),
                          tr("Export to Excel"), this, [this] {
                              const QString name =
                                  FileDialogs::getSaveFileName(this, tr("Excel Files (*.xlsx)"));
                              if (!name.isEmpty() && !exportXlsx(name))
                                  MessageBoxes::critical(this, tr("Unable to export file"));
                          });
    exportButton->setMenu(exportMenu);
    // The menu arrow sits in the corner beside the label: room for it.
    exportButton->setMinimumWidth(TextFit::toolButtonWidthNeeded(exportButton));

    m_chartToggle = new QCheckBox(tr("Activity chart"), this);
    m_chartToggle->setObjectName(QStringLiteral("checkActivityChart"));
    m_chart = new ActivityChartView(this);
    m_chart->setObjectName(QStringLiteral("activityPane"));
    m_chart->setFormats(readIntSetting(QStringLiteral("DateFormat"), 0),
                        readIntSetting(QStringLiteral("HourFormat"), 0));
    // Hidden until the Activity chart box is checked.
    m_chart->hide();

    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(tr("History of"), this));
    tools->addWidget(m_devices);
    tools->addWidget(m_assignButton);
    tools->addStretch();
    tools->addWidget(m_chartToggle);
    tools->addWidget(m_addButton);
    tools->addWidget(exportButton);

    m_dateList = new QCheckList(this);
    m_userList = new QCheckList(this);
    m_eventList = new QCheckList(this);
    auto *setButton = new QPushButton(tr("Set"), this);
    auto *resetButton = new QPushButton(tr("Reset"), this);
    auto *filters = new QHBoxLayout;
    filters->addWidget(setButton);
    filters->addWidget(resetButton);
    filters->addWidget(m_dateList, 1);
    filters->addWidget(m_userList, 1);
    filters->addWidget(m_eventList, 2);

    m_model = new HistoryModel(this);
    m_history = new QTableView(this);
    m_history->setObjectName(QStringLiteral("tableHistory"));
    m_history->setModel(m_model);
    m_history->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_history->setSelectionMode(QAbstractItemView::SingleSelection);
    m_history->verticalHeader()->setVisible(false);
    // Rows of one fixed height: the view never measures 60000 rows.
    m_history->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_history->verticalHeader()->setDefaultSectionSize(22);
    // Headers whole from the start, before any installation is shown.
    const QStringList historyHeaders = m_model->headers();
    for (int c = 0; c < HistoryModel::ColumnCount; ++c)
        m_history->setColumnWidth(
            c, qMax(kHistoryWidths[c], TextFit::headerTextWidth(m_history->horizontalHeader(),
                                                                historyHeaders.value(c))));
    // The event text takes the room the other columns leave, so the last
    // column ("First download") stays whole in view instead of running past
    // the table's right edge.
    m_history->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);

    auto *lower = new QWidget(this);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(tools);
    lowerLayout->addLayout(filters);
    lowerLayout->addWidget(m_history, 3);
    lowerLayout->addWidget(m_chart, 2);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_sites);
    splitter->addWidget(lower);
    // The lower pane gets stretch factor 3, so resizing favours the history over the sites table.
    splitter->setStretchFactor(1, 3);

    auto *close = new QPushButton(tr("Close"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(setButton, &QPushButton::clicked, this, &ArchiveDialog::applyFilter);
    connect(resetButton, &QPushButton::clicked, this, &ArchiveDialog::resetFilter);
    connect(m_addButton, &QPushButton::clicked, this, &ArchiveDialog::addOpenedAudit);
    // The chart gets the current events and list filter again on every toggle, so it matches the
    // table when it appears.
    connect(m_chartToggle, &QCheckBox::toggled, this, [this](bool shown) {
        m_chart->setEvents(m_events, m_listPass);
        m_chart->setVisible(shown);
    });
    connect(m_chart, &ActivityChartView::slotClicked, this, &ArchiveDialog::filterToChartSlot);
    connect(m_assignButton, &QPushButton::clicked, this, [this] {
        // Only real installations are offered, and the not-assigned row (id 0) is left out. The
        // dialog is editable, so a name not in the list can be typed.
        QStringList names;
        for (int row = 0; row < m_sites->rowCount(); ++row)
            if (m_sites->item(row, Name)->data(SiteIdRole).toLongLong() != 0)
                names << m_sites->item(row, Name)->text();
        bool ok = false;
        const QString name = QInputDialog::getItem(this, AppInfo::applicationTitle(),
                                                   tr("Installation"), names, 0, true, &ok);
        // A cancel or a blank answer does nothing; the name is trimmed before use.
        if (ok && !name.trimmed().isEmpty())
            assignChosenDownload(name.trimmed());
    });
    connect(m_sites, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                // A row is shown only on a real change of row and never while loadSites refills
                // the table. loadSites shows its first row itself once filling ends.
                if (row != previous && !m_filling)
                    showSite(row);
            });
    // Fires for every changed cell, including the items set while filling; siteRenamed ignores
    // those.
    connect(m_sites, &QTableWidget::cellChanged, this, &ArchiveDialog::siteRenamed);
    // activated fires only on a user's choice, not on addItem, so filling the combo does not load
    // the history twice.
    connect(m_devices, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { loadHistory(); });

    // A read-only archive (a share, a backup) can still be looked at.
    if (!m_archive->open(ArchiveDatabase::Access::Browse)) {
        // Opening failed: the error stays in the status line, nothing is loaded, and archiveOpen()
        // reports false.
        m_status->setText(m_archive->errorString());
        m_addButton->setEnabled(false);
        return;
    }
    m_status->setText(tr("Archive: %1").arg(ArchiveDatabase::shownLocation(location)));
    // Adding needs an opened audit and an archive that is not read-only.
    m_addButton->setEnabled(!m_openedAudit.isEmpty() && !m_archive->isReadOnly());
    loadSites();
}

ArchiveDialog::~ArchiveDialog() = default;

bool ArchiveDialog::archiveOpen() const
{
    return m_archive->isOpen();
}

QString ArchiveDialog::errorString() const
{
    return m_archive->errorString();
}

// Rebuilds the sites table and shows the first site. On a failed query the table keeps its old
// rows and the status line shows the error.
void ArchiveDialog::loadSites()
{
    QVector<ArchiveSite> sites;
    if (!ArchiveQueries(*m_archive).sites(sites)) {
        m_status->setText(m_archive->errorString());
        return;
    }
    const int dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
    const int hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
    // m_filling stays set across setRowCount, setItem and setCurrentCell, so cellChanged and
    // currentCellChanged leave those calls alone.
    m_filling = true;
    m_sites->setRowCount(sites.size());
    for (int row = 0; row < sites.size(); ++row) {
        const ArchiveSite &s = sites[row];
        const QStringList cells = {
            s.name, s.locks.join(QStringLiteral(", ")), QString::number(s.downloads),
            Catalogue::formatEventTime(s.lastDownload, dateFormat, hourFormat),
            QString::number(s.events)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setData(SiteIdRole, s.id);
            // Only the name of a real installation can be typed over.
            if (c != Name || s.id == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_sites->setItem(row, c, item);
        }
    }
    // Dates keep their time and AM/PM; names and serials show whole.
    TextFit::fitColumns(m_sites, {220, 260, 0, 150, 0},
                        {{}, {}, {}, widestEventTimes(dateFormat, hourFormat)});
    TextFit::fitColumnsToCells(m_sites);
    // Row 0 is made current while m_filling is still set, so the signal is ignored and showSite
    // runs once below.
    if (!sites.isEmpty())
        m_sites->setCurrentCell(0, 0);
    m_filling = false;
    if (!sites.isEmpty())
        showSite(0);
}

// Fills the device combo for the site in `row` and loads its history. On a real site, entry 0's
// data is the site id and each device entry holds minus its device id. On the not-assigned row,
// each entry is one unassigned download with data 0, and its id sits in the combo's "downloads"
// property.
void ArchiveDialog::showSite(int row)
{
    m_devices->clear();
    const QTableWidgetItem *item = m_sites->item(row, Name);
    // A missing item counts as the not-assigned row.
    const qint64 siteId = item ? item->data(SiteIdRole).toLongLong() : 0;
    QVector<ArchiveDevice> devices;
    if (siteId)
        ArchiveQueries(*m_archive).devicesOfSiteId(siteId, devices);
    // "Not assigned": its downloads, one by one, to be assigned.
    m_assignButton->setVisible(siteId == 0 && m_archive->isOpen());
    if (siteId == 0) {
        QVector<ArchiveDownload> downloads;
        ArchiveQueries(*m_archive).downloads(downloads);
        const int dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
        const int hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
        // Downloads with no site name are the unassigned ones. The keypad is named by its device
        // name, any other device by its serial.
        for (const ArchiveDownload &d : downloads)
            if (d.site.isEmpty())
                m_devices->addItem(
                    tr("Download %1").arg(d.id) + QStringLiteral(" - ") +
                        (d.code == KeypadAddress ? Catalogue::deviceName(d.code) : d.serial) +
                        QStringLiteral(" - ") +
                        Catalogue::formatEventTime(d.downloadedAt, dateFormat, hourFormat),
                    0);
        // The ids are gathered with the same test and order as the entries, so entry i's download
        // is ids[i] in assignChosenDownload.
        QVariantList ids;
        for (const ArchiveDownload &d : downloads)
            if (d.site.isEmpty())
                ids << d.id;
        m_devices->setProperty("downloads", ids);
        // Every entry's data is 0 here, so loadHistory finds no devices and shows an empty
        // history.
        loadHistory();
        return;
    }
    m_devices->addItem(tr("Whole installation"), siteId);
    for (const ArchiveDevice &d : devices) {
        const QString name = Catalogue::deviceName(d.code);
        m_devices->addItem(d.serial.isEmpty() ? name : name + QLatin1Char(' ') + d.serial,
                           -d.id); // negative: one device
    }
    loadHistory();
}

// A positive choice is a whole site, a negative one a single device, and zero gives no devices.
// m_events is rebuilt one per row in row order. The filter lists are refilled, and both the list
// filter and the chart slot are cleared.
void ArchiveDialog::loadHistory()
{
    const qint64 choice = m_devices->currentData().toLongLong();
    ArchiveQueries queries(*m_archive);
    QVector<ArchiveDevice> devices;
    if (choice > 0) {
        queries.devicesOfSiteId(choice, devices);
    } else if (choice < 0) {
        QVector<ArchiveDevice> all;
        // Entry 0 holds the site id on a real site, so the device is looked up among that site's
        // devices.
        const qint64 siteId = m_devices->itemData(0).toLongLong();
        queries.devicesOfSiteId(siteId, all);
        for (const ArchiveDevice &d : all)
            if (d.id == -choice)
                devices << d;
    }
    QVector<ArchiveHistoryRow> history;
    if (!devices.isEmpty())
        queries.history(devices, history);
    const int dateFormat = readIntSetting(QStringLiteral("DateFormat"), 0);
    const int hourFormat = readIntSetting(QStringLiteral("HourFormat"), 0);
    QVector<QStringList> rows;
    rows.reserve(history.size());
    m_events.clear();
    m_events.reserve(history.size());
    QHash<qint64, QString> firstDownloadTexts;
    for (int i = 0; i < history.size(); ++i) {
        const ArchiveHistoryRow &h = history[i];
        m_events.append(h.event);
        // Rows are numbered from 1 in history order.
        QStringList cells = eventRowTexts(h.event, i + 1, dateFormat, hourFormat);
        if (!h.serial.isEmpty())
            cells[HistoryModel::Device] += QLatin1Char(' ') + h.serial;
        // A history comes from a few downloads: each one's text is made once.
        auto known = firstDownloadTexts.constFind(h.downloadId);
        if (known == firstDownloadTexts.constEnd()) {
            // Download 7, for example, shows as its first-seen time followed by "(7)". The text is
            // cached per download id, so only the first row of each download decides whether "with
            // warning" is added.
            QString text = QStringLiteral("%1 (%2)").arg(
                Catalogue::formatEventTime(h.firstSeen, dateFormat, hourFormat),
                QString::number(h.downloadId));
            // The line gave trouble in that download: this stretch is as
            // whole as the second reading could make it.
            if (h.withWarning)
                text += QLatin1Char(' ') + tr("with warning");
            known = firstDownloadTexts.insert(h.downloadId, text);
        }
        cells << *known;
        rows << cells;
    }
    // The filter lists: distinct texts in order of first appearance.
    QStringList dates, users, events;
    QSet<QString> seenDates, seenUsers, seenEvents;
    for (const QStringList &r : rows) {
        // Dates are listed by HistoryModel::dateKey of the cell, not by the cell text itself.
        const QString date = HistoryModel::dateKey(r[HistoryModel::Date]);
        if (!seenDates.contains(date))
            seenDates.insert(date), dates << date;
        if (!seenUsers.contains(r[HistoryModel::User]))
            seenUsers.insert(r[HistoryModel::User]), users << r[HistoryModel::User];
        if (!seenEvents.contains(r[HistoryModel::Event]))
            seenEvents.insert(r[HistoryModel::Event]), events << r[HistoryModel::Event];
    }
    const std::pair<QCheckList *, const QStringList *> lists[] = {
        {m_dateList, &dates}, {m_userList, &users}, {m_eventList, &events}};
    for (const auto &list : lists) {
        list.first->clear();
        // Items start unchecked; resetFilter returns them to this state.
        list.first->addUncheckedItems(*list.second);
    }
    // Widths are fitted before the rows go into the model.
    fitHistoryColumns(users, dateFormat, hourFormat, firstDownloadTexts.values());
    m_model->setRows(std::move(rows));
    // The old list pass and chart slot belonged to the previous rows, so both are cleared with the
    // new lists.
    m_listPass.clear();
    m_chartSlot = Activity::Slot();
    m_chart->setSelection(m_chartSlot);
    m_chart->setEvents(m_events);
}

// Sizes each column to the widest of its designed width, its header text and its sample texts. The
// number column uses the row count, the device column each device name with a sample serial, and
// the date column the widest times. The user and first-download columns use their real texts. The
// event column's list is empty, so it keeps its designed or header width.
void ArchiveDialog::fitHistoryColumns(const QStringList &users, int dateFormat, int hourFormat,
                                      const QStringList &firstDownloads)
{
    // Every date with its time and AM/PM, every device and user name whole;
    // the event text takes what is left.
    QStringList devices;
    for (int device : {int(KeypadAddress), 1, 2, 3, 4, 5})
        devices << Catalogue::deviceName(device) + QStringLiteral(" K00000000");
    // One list per history column in model order; the count must not exceed
    // HistoryModel::ColumnCount, since kHistoryWidths is indexed by it.
    const QList<QStringList> texts = {{QString::number(m_events.size())},
                                      devices,
                                      widestEventTimes(dateFormat, hourFormat),
                                      users,
                                      {},
                                      firstDownloads};
    const QStringList headers = m_model->headers();
    for (int column = 0; column < texts.size(); ++column) {
        int width = kHistoryWidths[column];
        width = qMax(
            width, TextFit::headerTextWidth(m_history->horizontalHeader(), headers.value(column)));
        for (const QString &text : texts[column])
            width = qMax(width, TextFit::cellTextWidth(m_history, text));
        m_history->setColumnWidth(column, width);
    }
}

// Computes each row's list pass from the three lists' checked texts and hands it to the chart
// before the table's visibility is updated.
void ArchiveDialog::applyFilter()
{
    m_listPass = m_model->passing(checked(m_dateList), checked(m_userList), checked(m_eventList));
    m_chart->setEvents(m_events, m_listPass);
    showFilteredRows();
}

// Clears the list checks, the list pass and the chart slot, so every row is shown again.
void ArchiveDialog::resetFilter()
{
    for (QCheckList *list : {m_dateList, m_userList, m_eventList})
        list->uncheckAll();
    m_listPass.clear();
    m_chartSlot = Activity::Slot();
    m_chart->setSelection(m_chartSlot);
    m_chart->setEvents(m_events);
    showFilteredRows();
}

// A click on a chart slot narrows the table to that slot on top of the list filter, which stays as
// it is.
void ArchiveDialog::filterToChartSlot(const Activity::Slot &slot)
{
    m_chartSlot = slot;
    m_chart->setSelection(slot);
    showFilteredRows();
}

void ArchiveDialog::showFilteredRows()
{
    // Row i shows when it passes the list filter and its event lies in the chart slot. An empty
    // m_listPass means every row passes the list filter.
    std::vector<bool> shown(size_t(m_events.size()));
    for (int i = 0; i < m_events.size(); ++i)
        shown[size_t(i)] =
            (m_listPass.empty() || m_listPass[size_t(i)]) && m_chartSlot.contains(m_events[i]);
    m_model->setVisibleRows(shown);
}

// Saves an edited name through renameSite. An empty or refused name reloads the sites, which puts
// the old name back.
void ArchiveDialog::siteRenamed(int row, int column)
{
    if (m_filling || column != Name)
        return;
    QTableWidgetItem *item = m_sites->item(row, column);
    const qint64 id = item ? item->data(SiteIdRole).toLongLong() : 0;
    const QString name = item ? item->text().trimmed() : QString();
    // Only real installations carry a nonzero id.
    if (!id)
        return;
    if (name.isEmpty() || !ArchiveQueries(*m_archive).renameSite(id, name)) {
        // An empty name, or one another installation has: the old name stays.
        if (!name.isEmpty())
            MessageBoxes::critical(this, tr("The installation cannot take this name."));
        loadSites();
    }
}

// The status line reports the new download id, the existing one for a duplicate, or the importer's
// error. The sites are reloaded in every case, so counts and the not-assigned row follow the
// change.
void ArchiveDialog::addOpenedAudit()
{
    if (m_openedAudit.isEmpty() || !m_archive->isOpen())
        return;
    ArchiveImportRequest request;
    request.fileBytes = m_openedAudit;
    const ArchiveImportResult r = ArchiveImporter(*m_archive).import(request);
    switch (r.status) {
    case ArchiveImportResult::Imported:
        m_status->setText(tr("Added to the archive as download %1.").arg(r.downloadId));
        break;
    case ArchiveImportResult::AlreadyArchived:
        m_status->setText(
            tr("This audit is already in the archive (download %1).").arg(r.downloadId));
        break;
    default:
        m_status->setText(r.error);
        break;
    }
    loadSites();
}

// Imports the chosen unassigned download again under siteName, reading its stored file bytes back.
// Returns false when the entry has no id, when the file is empty or cannot be read, or when the
// import ends in any status but Imported, AlreadyArchived included.
bool ArchiveDialog::assignChosenDownload(const QString &siteName)
{
    const QVariantList ids = m_devices->property("downloads").toList();
    const int at = m_devices->currentIndex();
    // currentIndex is -1 on an empty combo, and the check also keeps it within the ids list.
    if (at < 0 || at >= ids.size())
        return false;
    const qint64 id = ids[at].toLongLong();
    QByteArray bytes;
    if (!ArchiveQueries(*m_archive).fileOf(id, bytes) || bytes.isEmpty())
        return false;
    ArchiveImportRequest request;
    request.fileBytes = bytes;
    request.site = siteName;
    const ArchiveImportResult r = ArchiveImporter(*m_archive).import(request);
    if (r.status != ArchiveImportResult::Imported) {
        m_status->setText(r.error);
        return false;
    }
    loadSites();
    return true;
}

// Writes the model's headers and rows() to the workbook.
bool ArchiveDialog::exportXlsx(const QString &fileName) const
{
    return SpreadsheetExport::write(m_model->headers(), m_model->rows(), fileName);
}

bool ArchiveDialog::exportPdf(const QString &fileName) const
{
    // The current row's name cell titles the report; with no current row the title is empty.
    const QTableWidgetItem *site = m_sites->item(m_sites->currentRow(), Name);
    // The report opens with the chart only while the chart is shown.
    std::function<void(QPainter *, const QRectF &)> chart;
    // The lambda paints the chart view itself onto the page, so the report shows its current
    // events and selection.
    if (!m_chart->isHidden())
        chart = [this](QPainter *painter, const QRectF &page) {
            m_chart->paintOnPage(painter, page);
        };
    const QString installation = site ? site->text() : QString();
    return PdfExport::write(m_model->headers(), m_model->rows(), fileName, installation, chart,
                            ReportSubject::installationLines(installation));
}
