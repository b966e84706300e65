// The archive in the window: the Archive tool button, the automatic archiving
// after a download with the rows new since the previous visit, the archive
// view over the demonstration's earlier visits, and a window that keeps
// working when its archive cannot serve.
#include "archivefixtures.h"
#include "simsupport.h"
#include "testsupport.h"

#include "activity/activitychartview.h"
#include "archive/archivedatabase.h"
#include "archive/archiveimport.h"
#include "archive/archivesettings.h"
#include "archiveview/archivedialog.h"
#include "archiveview/archivesettingsbox.h"
#include "archiveview/historymodel.h"
#include "demoarchive.h"
#include "dialogs/selectlockdialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "ui_mainwindow.h"
#include "widgets/qchecklist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace SimSupport;

namespace {

// Answers the lock selection with lock 1 and all events, and every message
// box with OK, recording what the boxes said.
class Answerer : public QObject
{
public:
    QStringList boxes;
    Answerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == m_last)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                m_last = w;
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (qobject_cast<SelectLockDialog *>(w)) {
                m_last = w;
                w->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText("0");
                w->findChild<QRadioButton *>(QStringLiteral("radioButtonL1"))->setChecked(true);
                w->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
            }
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

int newerThan(const QVector<Sim::AuditRecord> &audit, Sim::DeviceTime cut)
{
    int n = 0;
    for (const Sim::AuditRecord &r : audit)
        n += r.time > cut;
    return n;
}

} // namespace

class TestArchiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home.reset(new TestHome);
        m_location = m_home->path() + QStringLiteral("/Demo.sqlite");
    }
    void cleanup()
    {
        ArchiveSettings::setLocationOverride(QString());
        m_home.reset();
    }

    void toolRowButton()
    {
        MainWindow window;
        auto *archive = window.findChild<QToolButton *>(QStringLiteral("buttonArchive"));
        QVERIFY(archive);
        const Ui::MainWindow *ui = window.form();
        QCOMPARE(ui->horizontalLayout->indexOf(archive),
                 ui->horizontalLayout->indexOf(ui->buttonAbout) + 1);
        QCOMPARE(archive->minimumSize(), ui->btnSettings->minimumSize());
        QCOMPARE(archive->maximumSize(), ui->btnSettings->maximumSize());
        QCOMPARE(archive->toolButtonStyle(), ui->btnSettings->toolButtonStyle());
        QCOMPARE(archive->text(), QStringLiteral("Archive"));
        window.onLangDe();
        QCOMPARE(archive->text(), QStringLiteral("Archiv"));
        window.onLangEn();
    }

    // The demonstration's earlier visits, then a fresh download of its vault
    // lock: the rows new since the last visit are marked and counted, and the
    // view shows the installation with its merged history.
    void newSinceLastVisit()
    {
        QString error;
        QVERIFY2(Sim::seedDemoArchive(m_location, &error), qPrintable(error));
        ArchiveSettings::setLocationOverride(m_location);
        const auto sim = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::Virtual);
        InstalledBridge installed(sim.get());
        MainWindow window;
        {
            Answerer answerer;
            window.onTechAuditDl();
        }
        const int expected = newerThan(Sim::Simulation::demoInstallation().locks[0].audit,
                                       Sim::deviceTime(2024, 5, 14, 9, 30));
        QVERIFY(expected > 0);
        // The archive answers from its own thread.
        QLabel *note = window.archiveNote();
        QTRY_COMPARE(note->text(), QStringLiteral("%1 new events since 14/05/2024").arg(expected));
        QVERIFY(!note->isHidden());
        QCOMPARE(window.markedNewRows(), expected);
        QVERIFY(window.form()->tableWidget->item(0, 0)->font().bold());
        // A bold row keeps its date and user whole, in either hour format.
        for (int hourFormat : {0, 1}) {
            // A redraw (here by applying the language again) keeps the marks.
            writeSetting(QStringLiteral("HourFormat"), hourFormat);
            window.onLangEn();
            QCOMPARE(window.markedNewRows(), expected);
            QTableWidget *table = window.form()->tableWidget;
            for (int column : {2, 3}) {
                const QTableWidgetItem *item = table->item(0, column);
                QVERIFY2(QFontMetrics(item->font()).horizontalAdvance(item->text()) + 6 <=
                             table->columnWidth(column),
                         qPrintable(item->text()));
            }
        }

        ArchiveDialog view(&window, m_location, window.heldAuditFileBytes());
        QVERIFY(view.archiveOpen());
        QTableWidget *sites = view.sitesTable();
        QCOMPARE(sites->rowCount(), 1);
        QCOMPARE(sites->item(0, 0)->text(), Sim::demoSiteName());
        QCOMPARE(sites->item(0, 1)->text(), QStringLiteral("K19070055, K23110842, K24030117"));
        QCOMPARE(sites->item(0, 2)->text(), QStringLiteral("9"));
        HistoryModel *model = view.historyModel();
        QVERIFY(model->rowCount() > expected);
        QCOMPARE(model->columnCount(), 6);
        QCOMPARE(model->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("First download"));

        // One device alone, then a filter on one event text.
        QComboBox *devices = view.deviceChoice();
        QCOMPARE(devices->count(), 1 + 4); // installation, three locks, keypad
        const int all = model->rowCount();
        devices->setCurrentIndex(1);
        emit devices->activated(1);
        QVERIFY(model->rowCount() < all);
        auto *events = qobject_cast<QStandardItemModel *>(view.eventList()->model());
        QVERIFY(events && events->rowCount() > 1);
        events->item(0)->setCheckState(Qt::Checked);
        const QString chosen = events->item(0)->text();
        view.applyFilter();
        QVERIFY(model->rowCount() > 0);
        for (int r = 0; r < model->rowCount(); ++r)
            QCOMPARE(model->index(r, HistoryModel::Event).data().toString(), chosen);
        view.resetFilter();

        const QString xlsx = m_home->path() + QStringLiteral("/history.xlsx");
        QVERIFY(view.exportXlsx(xlsx));
        QVERIFY(QFileInfo(xlsx).size() > 0);

        // The name is typed over; the archive keeps it.
        sites->item(0, 0)->setText(QStringLiteral("Head office"));
        ArchiveDialog again(&window, m_location, QByteArray());
        QCOMPARE(again.sitesTable()->item(0, 0)->text(), QStringLiteral("Head office"));
    }

    // The history's activity chart: hidden until asked for, it counts the
    // rows the lists let through, and a click on a day's bar filters the
    // history to that day until Reset.
    void historyChart()
    {
        QString error;
        QVERIFY2(Sim::seedDemoArchive(m_location, &error), qPrintable(error));
        ArchiveDialog view(nullptr, m_location, QByteArray());
        QVERIFY(view.archiveOpen());
        ActivityChartView *chart = view.activityChart();
        QVERIFY(chart->isHidden());
        HistoryModel *model = view.historyModel();
        const int all = model->rowCount();
        QVERIFY(all > 0);
        view.show();
        view.activityToggle()->setChecked(true);
        QVERIFY(!chart->isHidden());
        QCOMPARE(chart->counts().counted, all);

        // A filter on one event text: the chart counts only those rows.
        auto *events = qobject_cast<QStandardItemModel *>(view.eventList()->model());
        QVERIFY(events && events->rowCount() > 1);
        events->item(0)->setCheckState(Qt::Checked);
        view.applyFilter();
        const int listed = model->rowCount();
        QVERIFY(listed > 0 && listed < all);
        QCOMPARE(chart->counts().counted, listed);

        // The bar of the newest day among them: the rows of that day only.
        view.resetFilter();
        const QVector<Activity::DayCounts> &days = chart->counts().days;
        QVERIFY(!days.isEmpty());
        const int lastDay = days.size() - 1;
        chart->barClicked(lastDay);
        QCOMPARE(model->rowCount(), Activity::total(days[lastDay].counts));
        const QString dayKey =
            HistoryModel::dateKey(model->index(0, HistoryModel::Date).data().toString());
        for (int r = 0; r < model->rowCount(); ++r)
            QCOMPARE(HistoryModel::dateKey(model->index(r, HistoryModel::Date).data().toString()),
                     dayKey);
        view.resetFilter();
        QCOMPARE(model->rowCount(), all);
    }

    // An opened file goes into the archive as it is on disk, byte for byte;
    // once something else fills the window, it is no longer the audit shown.
    void openedFileKeepsItsBytes()
    {
        const QByteArray bytes = ArchiveFixtures::downloadFile(
            "K24030117", ArchiveFixtures::timelineRecords(0, 40), ArchiveFixtures::at(30));
        const QString path = m_home->path() + QStringLiteral("/vault.aud");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        MainWindow window;
        QVERIFY(window.openAuditFile(path));
        QCOMPARE(window.heldAuditFileBytes(), bytes);
        window.on_buttonNew_clicked();
        QVERIFY(window.heldAuditFileBytes().isEmpty());
    }

    // An archive that cannot serve is named; the download is shown as ever.
    void windowWithoutItsArchive()
    {
        QFile text(m_location);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("not a database\n").repeated(100));
        text.close();
        ArchiveSettings::setLocationOverride(m_location);
        const auto sim = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::Virtual);
        InstalledBridge installed(sim.get());
        MainWindow window;
        Answerer answerer;
        window.onTechAuditDl();
        QVERIFY(window.form()->tableWidget->rowCount() > 0);
        QTRY_VERIFY2(window.archiveNote()->text().contains(QStringLiteral("is not a database")),
                     qPrintable(window.archiveNote()->text()));
        QCOMPARE(window.markedNewRows(), 0);
        ArchiveDialog view(&window, m_location, QByteArray());
        QVERIFY(!view.archiveOpen());
        QCOMPARE(view.sitesTable()->rowCount(), 0);
    }

    // A keypad download nobody could place is assigned in the view; it then
    // counts for that installation, under the same download number.
    void assignANotAssignedDownload()
    {
        {
            ArchiveDatabase archive(m_location);
            QVERIFY(archive.open());
            ArchiveImporter importer(archive);
            using namespace ArchiveFixtures;
            QCOMPARE(
                importer.import({downloadFile("K1", timelineRecords(0, 99), at(1)), {}, {}}).status,
                ArchiveImportResult::Imported);
            QCOMPARE(
                importer.import({downloadFile("", timelineRecords(0, 9, 3), at(1)), {}, {}}).status,
                ArchiveImportResult::Imported);
        }
        ArchiveDialog view(nullptr, m_location, QByteArray());
        QTableWidget *sites = view.sitesTable();
        QCOMPARE(sites->rowCount(), 2);
        QCOMPARE(sites->item(1, 0)->text(), QStringLiteral("Not assigned"));
        view.showSite(1);
        QVERIFY(!view.assignButton()->isHidden());
        QCOMPARE(view.deviceChoice()->count(), 1);
        QVERIFY(view.deviceChoice()->itemText(0).startsWith(QStringLiteral("Download 2 - Keypad")));
        QVERIFY(view.assignChosenDownload(QStringLiteral("K1")));
        QCOMPARE(sites->rowCount(), 1);
        QCOMPARE(sites->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(view.historyModel()->rowCount(), 100 + 10);
    }

    void settingsDialogHoldsTheArchive()
    {
        {
            SettingsDialog dialog;
            auto *box = dialog.findChild<ArchiveSettingsBox *>();
            QVERIFY(box);
            QVERIFY(box->automaticBox()->isChecked());
            QCOMPARE(box->locationEdit()->text(), QString());
            box->automaticBox()->setChecked(false);
            box->locationEdit()->setText(QStringLiteral("postgresql://tech@archive.example/vkl"));
            dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }
        QVERIFY(!ArchiveSettings::automatic());
        QCOMPARE(ArchiveSettings::location(),
                 QStringLiteral("postgresql://tech@archive.example/vkl"));
        QSettings settings(TestHome::settingsFile(), QSettings::IniFormat);
        QVERIFY(!settings.allKeys().join(' ').contains(QStringLiteral("assword")));
    }

    // The Settings dialog stores no location with a password, nor a
    // mistyped address: it stays open and says where the password belongs.
    void settingsDialogRefusesALocation_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        QTest::newRow("user:password@") << "postgresql://tech:secret@archive.example/vkl"
                                        << "~/.pgpass";
        QTest::newRow("?password=") << "postgresql://tech@archive.example/vkl?password=secret"
                                    << "~/.pgpass";
        QTest::newRow("key/value") << "host=archive.example password=secret"
                                   << "~/.pgpass";
        QTest::newRow("mistyped scheme") << "postgresq://tech@archive.example/vkl"
                                         << "neither a file nor a PostgreSQL address";
    }

    void settingsDialogRefusesALocation()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        ArchiveSettings::store(QStringLiteral("/srv/archive/Archive.sqlite"), true);
        SettingsDialog dialog;
        dialog.show();
        auto *box = dialog.findChild<ArchiveSettingsBox *>();
        QVERIFY(box);
        box->locationEdit()->setText(location);
        dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(box->problemLabel()->isVisibleTo(&dialog));
        QVERIFY2(box->problemLabel()->text().contains(message),
                 qPrintable(box->problemLabel()->text()));
        QVERIFY(!box->problemLabel()->text().contains(QStringLiteral("secret")));
        QCOMPARE(ArchiveSettings::storedLocation(), QStringLiteral("/srv/archive/Archive.sqlite"));
        QVERIFY(!readAll(TestHome::settingsFile()).contains("secret"));
        // A good location then goes through.
        box->locationEdit()->setText(QStringLiteral("postgresql://tech@archive.example/vkl"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ArchiveSettings::storedLocation(),
                 QStringLiteral("postgresql://tech@archive.example/vkl"));
    }

private:
    std::unique_ptr<TestHome> m_home;
    QString m_location;
};

QTEST_MAIN(TestArchiveWindow)
#include "tst_archive_window.moc"
