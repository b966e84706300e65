// The window's side of the audit archive: the Archive tool button and its
// view, the automatic archiving after each successful download and key read,
// and the rows that are new since the device's previous download.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/settingspath.h"
#include "archive/archivedatabase.h"
#include "archive/archiveimport.h"
#include "archive/archivesettings.h"
#include "archiveview/archivedialog.h"
#include "audit/catalogue.h"
#include "documents/auditfile.h"
#include "signing/signingkeystore.h"

#include <QLabel>
#include <QPainter>
#include <QThread>
#include <QToolButton>

#include <memory>

namespace {

// A filing cabinet of three drawers, drawn at the size of the other icons.
QIcon cabinetIcon()
{
    QPixmap pixmap(128, 128);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 72, 88), 5));
    p.setBrush(QColor(176, 190, 206));
    p.drawRoundedRect(QRectF(22, 6, 84, 116), 8, 8);
    for (int i = 0; i < 3; ++i) {
        const qreal top = 14 + i * 36;
        p.setBrush(QColor(226, 232, 240));
        p.drawRoundedRect(QRectF(30, top, 68, 30), 4, 4);
        p.setBrush(QColor(60, 72, 88));
        p.drawRoundedRect(QRectF(52, top + 11, 24, 8), 3, 3);
    }
    return QIcon(pixmap);
}

} // namespace

void MainWindow::setupArchive()
{
    // The eleventh button of the tool row, made like the others.
    const QToolButton *model = ui->btnSettings;
    m_archiveButton = new QToolButton(ui->centralWidget);
    m_archiveButton->setObjectName(QStringLiteral("buttonArchive"));
    m_archiveButton->setFont(model->font());
    m_archiveButton->setMinimumSize(model->minimumSize());
    m_archiveButton->setMaximumSize(model->maximumSize());
    m_archiveButton->setSizePolicy(model->sizePolicy());
    m_archiveButton->setIconSize(model->iconSize());
    m_archiveButton->setToolButtonStyle(model->toolButtonStyle());
    m_archiveButton->setIcon(cabinetIcon());
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(ui->buttonAbout) + 1,
                                       m_archiveButton);
    connect(m_archiveButton, &QToolButton::clicked, this, &MainWindow::onArchive);

    // "143 new events since 11/12/2026", between the tool row and the tabs;
    // hidden while there is nothing to say.
    m_archiveNote = new QLabel(ui->centralWidget);
    m_archiveNote->setObjectName(QStringLiteral("labelArchiveNote"));
    m_archiveNote->setWordWrap(true);
    m_archiveNote->hide();
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->tabWidget), m_archiveNote);
}

void MainWindow::retranslateArchive()
{
    if (m_archiveButton)
        m_archiveButton->setText(tr("Archive"));
    showArchiveNote();
}

void MainWindow::showArchiveNote()
{
    if (!m_archiveNote)
        return;
    QString text;
    if (!m_archiveError.isEmpty()) {
        text = tr("Not archived: %1").arg(m_archiveError);
    } else if (m_newSince != 0) {
        const QString when =
            Catalogue::formatEventTime(m_newSince, readIntSetting(QStringLiteral("DateFormat"), 0),
                                       readIntSetting(QStringLiteral("HourFormat"), 0))
                .section(QLatin1Char(' '), 0, 0);
        text = tr("%1 new events since %2").arg(m_newEvents).arg(when);
    }
    m_archiveNote->setText(text);
    m_archiveNote->setVisible(!text.isEmpty());
}

QByteArray MainWindow::heldAuditFileBytes() const
{
    if (!m_openedFileBytes.isEmpty())
        return m_openedFileBytes;
    if (m_held->eventList.isEmpty())
        return QByteArray();
    return AuditFileWriter::toBytes(AuditFile::fromHeld(*m_held, ui->labelDlDate->text()));
}

void MainWindow::clearArchiveNote()
{
    ++m_archiveGeneration; // a result still on its way no longer belongs here
    m_archiveError.clear();
    m_newSince = 0;
    m_newEvents = 0;
    m_newerRows = 0;
    m_olderRows = 0;
    showArchiveNote();
}

void MainWindow::archiveAfterDevice()
{
    clearArchiveNote();
    if (!ArchiveSettings::automatic() || m_held->eventList.isEmpty())
        return;
    // The archive works on a thread of its own: a database server that does
    // not answer costs its connect timeout there, never a frozen window. The
    // result is shown only if the window still holds this audit.
    ArchiveImportRequest request;
    request.fileBytes = heldAuditFileBytes();
    request.source = ArchiveImporter::sourceOf(currentInterfaceName());
    request.warning = m_downloadNotes.join(QStringLiteral("; "));
    m_downloadNotes.clear();
    // Signed as it came off the device; without a key it is archived
    // unsigned (Save says why).
    SigningKeyStore keys;
    request.signature =
        keys.sign(request.fileBytes,
                  {m_held->identity.lockSerialNumber, m_held->identity.downloadTime, {}, {}});
    if (!request.signature.isEmpty())
        request.keys = keys.keyRing();
    const QString location = ArchiveSettings::location();
    auto outcome = std::make_shared<std::pair<QString, ArchiveImportResult>>();
    QThread *thread = QThread::create([request, location, outcome] {
        ArchiveDatabase archive(location);
        if (!archive.open()) {
            outcome->first = archive.errorString();
            return;
        }
        outcome->second = ArchiveImporter(archive).import(request);
        if (outcome->second.status == ArchiveImportResult::Failed)
            outcome->first = outcome->second.error;
    });
    const int generation = m_archiveGeneration;
    connect(thread, &QThread::finished, this, [this, outcome, generation] {
        if (generation != m_archiveGeneration)
            return;
        m_archiveError = outcome->first;
        const ArchiveImportResult &r = outcome->second;
        if (m_archiveError.isEmpty() && r.status == ArchiveImportResult::Imported &&
            r.previousTime != 0) {
            m_newSince = r.previousTime;
            m_newEvents = r.newEvents();
            m_newerRows = r.newer;
            m_olderRows = r.older;
            markNewRows();
        }
        showArchiveNote();
        emit archiveFinished();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_archiveThreads << thread;
    thread->start();
}

void MainWindow::waitForArchive()
{
    for (const QPointer<QThread> &thread : qAsConst(m_archiveThreads))
        if (thread)
            thread->wait();
    m_archiveThreads.clear();
}

void MainWindow::markNewRows()
{
    const int newer = m_newerRows;
    const int older = m_olderRows;
    if (newer == 0 && older == 0)
        return;
    // The records new to the history are the download's first (newer than
    // the previous visit) and last (older than anything archived) rows.
    QTableWidget *table = ui->tableWidget;
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (row >= newer && row < rows - older)
            continue;
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QTableWidgetItem *item = table->item(row, column)) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
        }
    }
}

int MainWindow::markedNewRows() const
{
    int count = 0;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        if (const QTableWidgetItem *item = ui->tableWidget->item(row, 0))
            count += item->font().bold();
    return count;
}

QLabel *MainWindow::archiveNote() const
{
    return m_archiveNote;
}

void MainWindow::onArchive()
{
    ArchiveDialog dialog(this, ArchiveSettings::location(), heldAuditFileBytes());
    presentDialog(&dialog);
    dialog.exec();
}
