// The device commands of the main window end to end: the window, its modal
// dialogs and the worker threads over the simulated installation on the
// virtual wire clock. The test answers every modal dialog as a user would.

#include "simsupport.h"
#include "testsupport.h"
#include "windowsupport.h"

#include "audit/dallaskeyimage.h"
#include "base/appinfo.h"
#include "dialogs/progressdialog.h"
#include "dialogs/selectlockdialog.h"
#include "dialogs/userslogdialog.h"
#include "link/usblink.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "ui_mainwindow.h"
#include "widgets/filedialogs.h"
#include "widgets/qchecklist.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

#include <cstring>

using namespace SimSupport;
using Sim::Fault;

namespace {

constexpr int Keypad = 126;

// Answers the modal dialogs of a command as they come up: message boxes are
// recorded and answered, the lock selection gets `device` and `count`, the
// users-log dialog is left with Exit once its download has ended, and
// `onProgress` sees every poll while a progress dialog is in front. A
// command that hangs is broken off after a minute.
class ModalDriver : public QObject
{
public:
    // Each entry is the icon kind, ": " and the box text; any icon other than Critical or
    // Information is recorded as "question".
    QStringList boxes;     // "critical: ...", "information: ...", "question: ..."
    // One entry per entry in boxes, in the same order; "none" when the box has no parent widget.
    QStringList boxOwners; // class name of each box's parent window
    // Filled by the event filter on Show, not by poll, so a dialog that closes before the next 2
    // ms poll is still listed.
    QStringList dialogs;   // class names, in the order they came up
    // Clicked only on a message box that has no Ok button; a box that has Ok is always answered
    // Ok, whatever this holds.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    int device = 1; // 1..5, or 126 for the keypad
    // Typed into the selection dialog's lineEdit, when that dialog has one; tests pass an empty
    // string to leave the field blank.
    QString count = QStringLiteral("0");
    // When true, pushButtonCancel is clicked instead of pushButtonOk, after the radio button has
    // already been checked.
    bool cancelSelection = false;
    // When false the driver never closes the users-log dialog; the test's onProgress then has to
    // end it.
    bool exitUsersLog = true;
    QVector<QStringList> usersLogRows; // the users-log table when Exit was pressed
    QString usersLogTitle;             // the users-log dialog's title
    // Both exports run while the dialog is still open, each with the next file name set
    // beforehand, so no file dialog comes up.
    QString usersLogExport;      // when set: exported to this name + ".xlsx" and ".pdf" before Exit
    // A header or cell text lands here when its measured width is larger than its column's width.
    QStringList usersLogMisfits; // headers and cells of that table cut by their column
    // Set just before Exit is clicked on the users-log dialog.
    bool exitPressed = false;
    // Called on every poll, every 2 ms, while a users-log dialog or any dialog that is neither a
    // message box nor a lock selection is in front. It runs many times per dialog, so callers keep
    // their own flags to act once.
    std::function<void(QDialog *)> onProgress;
    // Set once the minute has run out; the tests check it after each command returns.
    bool timedOut = false;

    // The timer runs inside whatever event loop the modal dialog spins, so polling goes on while
    // the command blocks. The clock starts here and is never restarted, so the 60 s limit covers
    // the whole command, not each dialog. The filter on qApp sees the Show event of every widget.
    explicit ModalDriver(GatedBridge *gate = nullptr) : m_gate(gate)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(2);
        m_clock.start();
        qApp->installEventFilter(this);
    }

protected:
    // Every dialog that shows is listed once, however briefly it shows.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events are looked at; the widget is recorded on its first show and later shows
        // are ignored.
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            // m_seen holds QPointers, so a dialog shown twice is listed once, and a deleted
            // dialog's entry turns null instead of dangling.
            if (dialog && !m_seen.contains(dialog)) {
                m_seen << dialog;
                dialogs << QString::fromLatin1(dialog->metaObject()->className());
            }
        }
        // Returning false lets every event through unchanged; the filter only watches.
        return false;
    }

private:
    // Runs every 2 ms. It finds the active modal widget, answers it once according to its class,
    // and keeps feeding progress dialogs to onProgress until they close.
    void poll()
    {
        // Nothing modal: the command has not opened a dialog yet, or is between two dialogs.
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        // A different modal widget clears m_handled, so each dialog gets exactly one answer.
        // m_current is a QPointer, so a deleted dialog compares as null and a new one at the same
        // address still counts as new.
        if (w != m_current) {
            m_current = w;
            m_handled = false;
        }
        // The timeout is checked before m_handled, so an answered dialog that stays in front is
        // still broken off; giveUp then runs again on every later poll.
        if (m_clock.elapsed() > 60000)
            return giveUp(w);
        if (m_handled)
            return;
        // Message boxes: recorded, then answered by Ok if present, otherwise by `answer`.
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            m_handled = true;
            const QString kind = box->icon() == QMessageBox::Critical ? QStringLiteral("critical")
                                 : box->icon() == QMessageBox::Information
                                     ? QStringLiteral("information")
                                     : QStringLiteral("question");
            boxes << kind + QStringLiteral(": ") + box->text();
            boxOwners << QString::fromLatin1(
                box->parentWidget() ? box->parentWidget()->metaObject()->className() : "none");
            // Ok wins over `answer`, so information and critical boxes close whatever answer a
            // test set.
            QAbstractButton *button = box->button(QMessageBox::Ok);
            if (!button)
                button = box->button(answer);
            // QVERIFY returns from poll on failure; the box then stays open until the timeout
            // breaks it off.
            QVERIFY(button);
            button->click();
        } else if (qobject_cast<SelectLockDialog *>(w) || qobject_cast<SelectLockDialog2 *>(w)) {
            m_handled = true;
            // Only selection dialogs that have a lineEdit get the count; the other kind is
            // answered by its radio button alone.
            if (auto *field = w->findChild<QLineEdit *>(QStringLiteral("lineEdit")))
                field->setText(count);
            // For device 3 the name is "radioButtonL3"; for 126 it is "radioButtonKeypad".
            const QString radio = device == Keypad ? QStringLiteral("radioButtonKeypad")
                                                   : QStringLiteral("radioButtonL%1").arg(device);
            auto *choice = w->findChild<QRadioButton *>(radio);
            // A radio button that is absent or disabled fails the test here, and the dialog is
            // left unanswered until the timeout.
            QVERIFY2(choice && choice->isEnabled(), qPrintable(radio));
            choice->setChecked(true);
            w->findChild<QPushButton *>(cancelSelection ? QStringLiteral("pushButtonCancel")
                                                        : QStringLiteral("pushButtonOk"))
                ->click();
        } else if (auto *log = qobject_cast<UsersLogDialog *>(w)) {
            // onProgress sees the users-log dialog on every poll, before and after its worker
            // stops.
            if (onProgress)
                onProgress(log);
            // Exit waits until the worker has stopped, so the table holds the whole log when it is
            // copied.
            if (exitUsersLog && !log->workerRunning()) {
                m_handled = true;
                auto *table = log->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
                // Each header is measured with the header view's font against its column width; a
                // header wider than its column counts as cut.
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QString header = table->horizontalHeaderItem(c)->text();
                    if (TextFit::headerTextWidth(table->horizontalHeader(), header) >
                        table->columnWidth(c))
                        usersLogMisfits << header;
                }
                // Cells are copied row by row, and an absent item counts as an empty string, so
                // every row has columnCount entries. Each cell is measured against the width of
                // its column.
                for (int r = 0; r < table->rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columnCount(); ++c) {
                        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
                        if (TextFit::cellTextWidth(table, cells.last()) > table->columnWidth(c))
                            usersLogMisfits << cells.last();
                    }
                    usersLogRows << cells;
                }
                usersLogTitle = log->windowTitle();
                // The export button has to be enabled before the two exports; each file name gets
                // its own suffix.
                if (!usersLogExport.isEmpty()) {
                    QVERIFY(
                        log->findChild<QPushButton *>(QStringLiteral("btnExport"))->isEnabled());
                    FileDialogs::setNextFileName(usersLogExport + QStringLiteral(".xlsx"));
                    log->exportXlsx();
                    FileDialogs::setNextFileName(usersLogExport + QStringLiteral(".pdf"));
                    log->exportPdf();
                }
                // Set before the click, because the click can end the dialog's modal loop before
                // control comes back here.
                exitPressed = true;
                log->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
            }
        } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
            if (onProgress)
                onProgress(dialog);
        }
    }

    // Sets timedOut and releases the gate first, so a worker held there can run on and let its
    // dialog finish. It then clicks whichever of Cancel or Exit the widget has and closes a
    // message box with No; a widget with none of these stays open.
    void giveUp(QWidget *w)
    {
        timedOut = true;
        if (m_gate)
            m_gate->release();
        if (auto *cancel = w->findChild<QPushButton *>(QStringLiteral("buttonCancel")))
            cancel->click();
        if (auto *exit = w->findChild<QPushButton *>(QStringLiteral("btnExit")))
            exit->click();
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->done(QMessageBox::No);
    }

    // Drives poll every 2 ms from the running event loop.
    QTimer m_timer;
    // Started in the constructor; poll compares its elapsed time with 60000 ms.
    QElapsedTimer m_clock;
    // The modal widget poll last saw; m_handled refers to it.
    QPointer<QWidget> m_current;
    // Dialogs already listed in `dialogs`, for the event filter's duplicate check.
    QList<QPointer<QWidget>> m_seen;
    // True once the current modal widget has been answered.
    bool m_handled = false;
    // May be null; only giveUp uses it, to release a held worker.
    GatedBridge *m_gate;
};

// Copies every cell as text, row by row. An absent item gives an empty string, so rows compare
// equal regardless of whether cells were ever created.
QVector<QStringList> tableTexts(const QTableWidget *table)
{
    QVector<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells;
    }
    return rows;
}

// The texts of the ten identity-panel labels in a fixed order, so a snapshot taken before a
// command can be compared with one taken after it.
QStringList panelTexts(const Ui::MainWindow *ui)
{
    QStringList texts;
    for (const QLabel *l : {ui->labelDlDate, ui->labelKeypadName, ui->labelKeypadVersion,
                            ui->labelKeypadDate, ui->labelKeypadDescription, ui->labelLockName,
                            ui->labelLockSN, ui->labelLockVersion, ui->labelTD, ui->labelOW})
        texts << l->text();
    return texts;
}

// Copies `size` bytes of a held image into a QByteArray so QCOMPARE can show the difference.
QByteArray held(const quint8 *data, int size)
{
    return QByteArray(reinterpret_cast<const char *>(data), size);
}

// Everything a command runs against: the simulation behind a gate, installed
// as the bridge, a throw-away home and the window.
struct Bench
{
    // Members are destroyed in reverse order: the window first, then the installed bridge, the
    // gate, the simulation, and last the home.
    TestHome home;
    std::unique_ptr<Sim::Simulation> sim;
    std::unique_ptr<GatedBridge> gate;
    std::unique_ptr<InstalledBridge> installed;
    std::unique_ptr<MainWindow> window;

    // The gate wraps the simulation and the installed bridge wraps the gate; the window is built
    // last, so its workers reach the simulation only through the gate.
    explicit Bench(std::unique_ptr<Sim::Simulation> simulation) : sim(std::move(simulation))
    {
        gate = std::make_unique<GatedBridge>(sim.get());
        installed = std::make_unique<InstalledBridge>(gate.get());
        window = std::make_unique<MainWindow>();
    }
    // Releasing the gate before the window goes lets a worker still held there finish while the
    // window is destroyed.
    ~Bench()
    {
        gate->release();
        window.reset();
    }
    // The window's generated form, for reading its widgets directly.
    Ui::MainWindow *ui() const { return window->form(); }
    // The audit data the window holds; tests compare its raw images byte by byte.
    HeldAudit &data() const { return window->held(); }
};

using Command = void (MainWindow::*)();

// The only box a command shows when interface 0 is unplugged.
const QString NoInterface = QStringLiteral("critical: Unable to find any USB interface");

// The question every command that would replace an unsaved device audit asks first.
const QString AskToSave =
    QStringLiteral("question: The audit on screen was read from a device and has not been "
                   "saved. Do you want to save it?");

// A download of lock 3's audit, as a technician starts the day.
void downloadLock3(Bench &bench)
{
    // The driver keeps its defaults: answer Yes, count "0". With nothing on screen no question
    // comes up, so "Done" is the only box expected.
    ModalDriver driver;
    driver.device = 3;
    bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    QVERIFY(bench.ui()->tableWidget->rowCount() > 0);
    // The tests that call this rely on the window holding an unsaved device audit afterwards.
    QVERIFY(bench.window->hasUnsavedDeviceAudit());
}

} // namespace

// Needed so the data columns can carry pointers to MainWindow member functions.
Q_DECLARE_METATYPE(Command)

class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row of the _data slot with the same name plus the _data
    // suffix.
    void auditDownload_data();
    void auditDownload();
    void auditDownloadFails_data();
    void auditDownloadFails();
    void auditDownloadRecoversAMissingRecord();
    void unconfirmedEndKeepsTheDownload();
    void fastDownloadsFromTheSettings();
    void auditCancelLeavesAnEmptyTable();
    void cancelRestoresTheScreen_data();
    void cancelRestoresTheScreen();
    void savedDownloadReopens();
    void timeLock_data();
    void timeLock();
    void failedTimeLockKeepsTheProgramme_data();
    void failedTimeLockKeepsTheProgramme();
    void createKey_data();
    void createKey();
    void createFillAndReadKey();
    void wrongKeyThenRightKey();
    void keyRemovedMidTransfer();
    void usersLog();
    void usersLogTwelveHourDatesWhole();
    void usersLogIncompatibleFirmware();
    void usersLogExitWhileRunning();
    void noInterface_data();
    void noInterface();
    void secondInterfaceSelected_data();
    void secondInterfaceSelected();
    void demoInterfaceSaysDemo();
    void unsavedDownloadIsAskedFor_data();
    void unsavedDownloadIsAskedFor();
    void cancelledLockSelectionKeepsTheAudit();
    void savedOrOpenedAuditAsksNothing();
    void unsavedKeyAuditBeforeTimeLock();
};

// --- Audit downloads ---------------------------------------------------------

void TestDeviceCommands::auditDownload_data()
{
    // The family index goes through LockFamily(family) and also picks the command from the array
    // below.
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("count");
    // When set, lock `device` gets this many generated records in place of the ones it was built
    // with.
    QTest::addColumn<int>("holds"); // records the device holds; -1 as built
    // Rows the events table must show; the expected audit image is cut to the same number of
    // records.
    QTest::addColumn<int>("rows");

    // Indexed by family: kestrel uses onTechAuditDl, lumo onMiniAuditDl, varda onDigiAuditDl, and
    // varda2 onDigi2AuditDl.
    const Command commands[] = {&MainWindow::onTechAuditDl, &MainWindow::onMiniAuditDl,
                                &MainWindow::onDigiAuditDl, &MainWindow::onDigi2AuditDl};
    const char *names[] = {"kestrel", "lumo", "varda", "varda2"};
    for (int family = 0; family < 4; ++family) {
        const QByteArray name = names[family];
        // Count "0" on a keypad gives 250 rows for every family; on lock 1 it gives 40.
        QTest::newRow(name + " keypad") << commands[family] << family << Keypad << "0" << -1 << 250;
        QTest::newRow(name + " lock 1") << commands[family] << family << 1 << "0" << -1 << 40;
    }
    // A count of 300 on the keypad still gives 250 rows, the same as "0".
    QTest::newRow("kestrel keypad, 300 events") << commands[0] << 0 << Keypad << "300" << -1 << 250;
    // A count of 7 on lock 3 gives exactly 7 rows, the newest ones.
    QTest::newRow("kestrel 0x6E lock 3, 7 events") << commands[0] << 0 << 3 << "7" << -1 << 7;
    QTest::newRow("lumo 0x6D lock 2, 1 event") << commands[1] << 1 << 2 << "1" << -1 << 1;
    // An empty count field on a lock without records gives an empty table.
    QTest::newRow("kestrel lock 4 without records") << commands[0] << 0 << 4 << "" << -1 << 0;
    // The lock holds 8600 records and the count asks for 9000; the table shows 8500.
    QTest::newRow("varda lock above the limit") << commands[2] << 2 << 1 << "9000" << 8600 << 8500;
}

void TestDeviceCommands::auditDownload()
{
    QFETCH(Command, command);
    QFETCH(int, family);
    QFETCH(int, device);
    QFETCH(QString, count);
    QFETCH(int, holds);
    QFETCH(int, rows);

    // Every lock's userSlots is 104 bytes: "54C" followed by 101 '0' characters.
    Sim::Installation inst = testInstallation(LockFamily(family));
    for (Sim::Lock &lock : inst.locks)
        lock.userSlots = QByteArray("54C") + QByteArray(101, '0');
    // Only the selected lock is refilled, so a keypad row never reaches it.
    if (holds >= 0)
        inst.lock(device)->audit = auditRecords(holds, 7);
    Bench bench(testSimulation(inst));
    ModalDriver driver;
    driver.device = device;
    driver.count = count;
    (bench.window.get()->*command)();
    QVERIFY(!driver.timedOut);
    // The order shows the selection came first, then the download dialog, then the one box.
    QCOMPARE(driver.dialogs,
             (QStringList{QStringLiteral("SelectLockDialog"), QStringLiteral("DownloadAuditDialog"),
                          QStringLiteral("QMessageBox")}));
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});

    // The images as the devices sent them.
    const QVector<Sim::AuditRecord> &records =
        device == Keypad ? inst.keypad.audit : inst.lock(device)->audit;
    // The held audit image must equal the devices' records encoded with `rows` records in an image
    // of the held size.
    QCOMPARE(held(bench.data().auditImage, HeldAudit::AuditImageSize),
             auditImageOf(records, rows, HeldAudit::AuditImageSize));
    // Bytes 6 to 37 of the identity image hold the first 32 bytes of keypad memory page 0xF0. For
    // a lock, bytes 38 to 189 hold its identity reply minus its first 8 bytes.
    QCOMPARE(held(bench.data().identityImage + 6, 32), inst.keypad.memory(0xF0, 0, 32));
    if (device != Keypad)
        QCOMPARE(held(bench.data().identityImage + 38, 152),
                 inst.lock(device)->identityReply(inst.seed()).mid(8));

    // The events table: one row per record, newest first.
    const QVector<QStringList> table = tableTexts(bench.ui()->tableWidget);
    // With holds 8600 and count "9000" the table has 8500 rows; the device list is ordered newest
    // first, so row r shows records[r].
    QCOMPARE(table.size(), rows);
    if (rows > 0) {
        const QDateTime newest = Sim::toDateTime(records.first().time);
        // Rows are numbered from "1"; column 1 names the kind of device and column 2 the time in
        // the dd/MM/yyyy HH.mm.ss form.
        QCOMPARE(table.first().value(0), QStringLiteral("1"));
        QCOMPARE(table.first().value(1),
                 device == Keypad ? QStringLiteral("Keypad") : QStringLiteral("Lock"));
        QCOMPARE(table.first().value(2), newest.toString(QStringLiteral("dd/MM/yyyy HH.mm.ss")));
        QCOMPARE(table.last().value(2), Sim::toDateTime(records[rows - 1].time)
                                            .toString(QStringLiteral("dd/MM/yyyy HH.mm.ss")));
    }

    // The identity panel.
    const Ui::MainWindow *ui = bench.ui();
    // The prefix is 24 characters, so a length above 30 means a date follows it.
    QVERIFY(ui->labelDlDate->text().startsWith(QStringLiteral("Download time and date: ")));
    QVERIFY(ui->labelDlDate->text().size() > 30);
    QCOMPARE(ui->labelKeypadName->text(), QStringLiteral("KPT1"));
    QCOMPARE(ui->labelKeypadVersion->text(), QStringLiteral("2.04"));
    // A keypad download leaves the lock's part of the identity zero, which
    // shows as invisible characters.
    QCOMPARE(ui->labelLockSN->text().remove(QChar(0)),
             device == Keypad ? QString() : QString::fromLatin1(inst.lock(device)->serialNumber));
    QCOMPARE(ui->labelLockName->text().remove(QChar(0)),
             device == Keypad ? QString() : QStringLiteral("FIRST"));
    // A lock download fills three rows of the second table; a keypad download fills none.
    QCOMPARE(ui->tableWidget_2->rowCount(), device == Keypad ? 0 : 3);
}

void TestDeviceCommands::auditDownloadFails_data()
{
    // Names the failure to inject; the test turns each name into a fault below.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("box");
    // A second UsbLink holds interface 0 open, so the window cannot open it.
    QTest::newRow("interface busy") << "busy" << 1 << "critical: Unable to open USB interface";
    QTest::newRow("keypad silent") << "challenge" << 1 << "critical: No answer from keypad";
    QTest::newRow("lock silent") << "identity" << 1 << "critical: No answer from lock";
    QTest::newRow("keypad silent mid-download")
        << "next" << Keypad << "critical: No answer from keypad";
    // The presence command's reply carries a wrong code byte instead of silence.
    QTest::newRow("presence garbled") << "presence" << 1 << "critical: Communication error";
}

void TestDeviceCommands::auditDownloadFails()
{
    QFETCH(QString, fault);
    QFETCH(int, device);
    QFETCH(QString, box);

    Bench bench(testSimulation(testInstallation()));
    // Stays null for every row but "busy".
    std::unique_ptr<UsbLink> busy;
    // Silence is the default kind; only the presence row changes it.
    Fault f;
    f.kind = Fault::Silence;
    if (fault == QLatin1String("busy")) {
        // Opened on interface 0 before the command runs, and kept open until the test ends.
        busy = std::make_unique<UsbLink>(bench.sim.get());
        busy->open(0, false, 2400);
    } else if (fault == QLatin1String("presence")) {
        f.kind = Fault::WrongCodeByte;
        f.command = 0x26;
    } else {
        // Maps the row name to a command byte: "challenge" to 0xA2, "identity" to 0x23, anything
        // else to 0x8D.
        f.command = fault == QLatin1String("challenge")  ? 0xA2
                    : fault == QLatin1String("identity") ? 0x23
                                                         : 0x8D;
        // The "next" row lets the download run and goes silent from the 20th exchange; the other
        // rows fail from the first.
        f.fromExchange = fault == QLatin1String("next") ? 20 : 1;
    }
    // The busy row adds no fault: the open interface alone makes the command fail.
    if (!busy)
        bench.sim->addFault(f);

    ModalDriver driver;
    driver.device = device;
    bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.boxes, QStringList{box});
    // The records that came before the failure are not shown.
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 0);
    // The identity panel stays empty as well.
    QCOMPARE(bench.ui()->labelKeypadName->text(), QString());
    // The held event list is emptied as well, not only the table.
    QCOMPARE(bench.data().eventList.size(), 0);
}

void TestDeviceCommands::auditDownloadRecoversAMissingRecord()
{
    // The reply to the 20th next-record request is garbled on the line: the
    // lock has moved on, the repeat fetches the record after it. The session
    // reads the records again up to that place and puts the record back: the
    // window shows the whole audit and has nothing to warn about.
    Bench bench(testSimulation(testInstallation()));
    // Garbles exactly one exchange, the 20th next-record reply, by the amount 5.
    Fault f;
    f.kind = Fault::GarbleByte;
    f.command = 0x8D;
    f.fromExchange = 20;
    f.exchanges = 1;
    f.amount = 5;
    bench.sim->addFault(f);
    ModalDriver driver;
    driver.device = 1;
    bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    // This local `held` hides the held() helper for the rest of the function.
    const int held = bench.sim->installation().lock(1)->audit.size();
    // Every record the lock holds must be in the list, the garbled one included.
    QCOMPARE(bench.data().lockList.size(), held);
}

void TestDeviceCommands::unconfirmedEndKeepsTheDownload()
{
    // A keypad that does not confirm the end of the session: every record is
    // in, so the download is shown, with a warning on top of "Done".
    Bench bench(testSimulation(testInstallation()));
    // No fromExchange is set, so the end-of-session command 0xA3 is silent from its first exchange
    // on.
    Fault f;
    f.kind = Fault::Silence;
    f.command = 0xA3;
    bench.sim->addFault(f);
    ModalDriver driver;
    driver.device = 1;
    bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    // The warning comes before "Done", and both are information boxes.
    QCOMPARE(driver.boxes,
             (QStringList{QStringLiteral("information: The keypad did not confirm the end of the "
                                         "session; everything was read and is kept."),
                          QStringLiteral("information: Done")}));
    QCOMPARE(bench.data().lockList.size(), bench.sim->installation().lock(1)->audit.size());
}

void TestDeviceCommands::fastDownloadsFromTheSettings()
{
    // Off unless chosen: every reply then ends by 40 ms of quiet.
    auto shortQuiets = [](const QVector<Sim::Exchange> &log) {
        int count = 0;
        for (int i = 0; i + 1 < log.size(); ++i)
            if (log[i].replyEndUs >= 0 && log[i + 1].requestStartUs - log[i].replyEndUs < 40000)
                ++count;
        return count;
    };
    Bench bench(testSimulation(testInstallation()));
    {
        ModalDriver driver;
        driver.device = 1;
        bench.window->onTechAuditDl();
        QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    }
    // With the setting off, no gap in the whole log is shorter than 40 ms.
    QCOMPARE(shortQuiets(bench.sim->exchanges()), 0);

    {
        // Built on the stack and never exec'd; the checkbox has to be unticked on a fresh home.
        SettingsDialog dialog;
        auto *fast = dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxFastDownloads"));
        QVERIFY(fast && !fast->isChecked());
        fast->setChecked(true);
        // Ok writes the setting; the QSettings read below checks it was stored as 1 under
        // FastDownloads.
        dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    }
    QCOMPARE(QSettings(TestHome::settingsFile(), QSettings::IniFormat)
                 .value(QStringLiteral("FastDownloads"))
                 .toInt(),
             1);
    // Clears the log, so only the second download is counted.
    bench.sim->clearExchanges();
    ModalDriver driver;
    driver.device = 1;
    // The first download is still unsaved, so the second first asks AskToSave; Discard lets it go
    // on. That question is why the check below uses boxes.last().
    driver.answer = QMessageBox::Discard; // the first download, not saved
    bench.window->onTechAuditDl();
    QCOMPARE(driver.boxes.last(), QStringLiteral("information: Done"));
    QCOMPARE(bench.data().lockList.size(), bench.sim->installation().lock(1)->audit.size());
    // More than 30 gaps shorter than 40 ms.
    QVERIFY(shortQuiets(bench.sim->exchanges()) > 30);
}

void TestDeviceCommands::auditCancelLeavesAnEmptyTable()
{
    Bench bench(testSimulation(testInstallation()));
    // Holds the worker at the tenth request of this kind to lock 3; the count check at the end
    // expects exactly ten sent.
    bench.gate->holdAt(busRequest(0x7E, 3), 10);
    // Handing the gate over lets a timeout release the held worker.
    ModalDriver driver(bench.gate.get());
    driver.device = 3;
    bool cancelled = false;
    // Acts once, and only while the worker is held, so the cancel comes in the middle of the
    // download.
    driver.onProgress = [&](QDialog *dialog) {
        if (cancelled || !bench.gate->isHolding())
            return;
        cancelled = true;
        dialog->findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
        // Cancel only asks: the dialog waits for the worker.
        QVERIFY(dialog->isVisible());
        // The worker goes on only after the cancel, so it finds the cancel as soon as it runs
        // again.
        bench.gate->release();
    };
    bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    QVERIFY(cancelled);
    // A cancel shows no box at all, not even "Done".
    QCOMPARE(driver.boxes, QStringList());
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 0);
    QCOMPARE(bench.ui()->labelLockSN->text(), QString());
    const QList<int> sent = busCommands(bench.sim->exchanges());
    // Not one further request of that kind was sent after the held one.
    QCOMPARE(countOf(sent, 0x7E), 10);
    // The session never gets to its 0xA3 request.
    QVERIFY(!sent.contains(0xA3));
}

void TestDeviceCommands::cancelRestoresTheScreen_data()
{
    // When true, a key read is cancelled; otherwise a lock download.
    QTest::addColumn<bool>("keyRead");
    // When true, the filter is set before the command, so some rows are hidden.
    QTest::addColumn<bool>("filtered");
    QTest::newRow("download cancelled") << false << false;
    QTest::newRow("download cancelled, filter set") << false << true;
    QTest::newRow("key read cancelled") << true << false;
}

void TestDeviceCommands::cancelRestoresTheScreen()
{
    // An audit saved to a file and opened again, as a technician keeps it
    // on screen while reading another lock.
    QFETCH(bool, keyRead);
    QFETCH(bool, filtered);
    Bench bench(testSimulation(testInstallation()));
    // Saving and reopening the file means the screen no longer holds an unsaved device audit, so
    // the second command asks no question.
    downloadLock3(bench);
    const QString file = bench.home.path() + QStringLiteral("/lock3.aud");
    QVERIFY(bench.window->saveAuditFile(file));
    QVERIFY(bench.window->openAuditFile(file));
    if (filtered) {
        auto *table = bench.ui()->tableWidget;
        // Takes the third QCheckList child of the window as the events filter, and keeps only the
        // event text shown in column 4 of row 0.
        auto *events = bench.window->findChildren<QCheckList *>().at(2);
        events->checkOnly({table->item(0, 4)->text()});
        bench.window->onSetFilter();
    }
    // Snapshot of everything a cancel must leave alone: cells, visible rows, panel, title,
    // signature and the bytes of the held file.
    const QVector<QStringList> rows = tableTexts(bench.ui()->tableWidget);
    const QList<int> visible = visibleRows(*bench.window);
    const QStringList panel = panelTexts(bench.ui());
    const QString title = bench.window->windowTitle();
    const QString signature = bench.window->signatureLabel()->text();
    const QByteArray bytes = bench.window->heldAuditFileBytes();
    QVERIFY(!rows.isEmpty());
    // With the filter set fewer rows are visible than exist; without it all are.
    QVERIFY(filtered ? visible.size() < rows.size() : visible.size() == rows.size());

    // An empty reader: the read dialog keeps waiting for a key, and the gate never holds.
    if (keyRead)
        bench.sim->interface().key.reset(); // waits for a key until cancelled
    else
        bench.gate->holdAt(busRequest(0x7E, 3), 10);
    ModalDriver driver(bench.gate.get());
    driver.device = 3;
    bool cancelled = false;
    driver.onProgress = [&](QDialog *dialog) {
        // A key read does not wait for the gate, since nothing holds there; it is cancelled on the
        // first poll of its dialog.
        if (cancelled || (!keyRead && !bench.gate->isHolding()))
            return;
        cancelled = true;
        dialog->findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
        // Has no effect on a key read, where nothing is held.
        bench.gate->release();
    };
    if (keyRead)
        bench.window->on_toolButton_2_clicked();
    else
        bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    QVERIFY(cancelled);
    QCOMPARE(driver.boxes, QStringList());

    // Every snapshot must match exactly, and the reopened audit must still count as saved.
    QCOMPARE(tableTexts(bench.ui()->tableWidget), rows);
    QCOMPARE(visibleRows(*bench.window), visible);
    QCOMPARE(panelTexts(bench.ui()), panel);
    QCOMPARE(bench.window->windowTitle(), title);
    QCOMPARE(bench.window->signatureLabel()->text(), signature);
    QCOMPARE(bench.window->heldAuditFileBytes(), bytes);
    QVERIFY(!bench.window->hasUnsavedDeviceAudit());
}

void TestDeviceCommands::savedDownloadReopens()
{
    Sim::Installation inst = testInstallation();
    // 1500 generated records for the third lock, the one the driver picks as device 3.
    inst.locks[2].audit = auditRecords(1500, 9);
    Bench bench(testSimulation(inst));
    ModalDriver driver;
    driver.device = 3;
    bench.window->onTechAuditDl();
    const QVector<QStringList> rows = tableTexts(bench.ui()->tableWidget);
    const QStringList panel = panelTexts(bench.ui());
    const QVector<QStringList> users = tableTexts(bench.ui()->tableWidget_2);
    // All 1500 records are shown with count "0".
    QCOMPARE(rows.size(), 1500);

    const QString file = bench.home.path() + QStringLiteral("/lock3.aud");
    QVERIFY(bench.window->saveAuditFile(file));
    // The audit was just saved, so New clears the screen without asking.
    bench.window->on_buttonNew_clicked();
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 0);
    QVERIFY(bench.window->openAuditFile(file));
    // The reopened file must show the same events, panel and users table as the download.
    QCOMPARE(tableTexts(bench.ui()->tableWidget), rows);
    QCOMPARE(panelTexts(bench.ui()), panel);
    QCOMPARE(tableTexts(bench.ui()->tableWidget_2), users);
    // Over save, New and open, the only box was the download's "Done".
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
}

// --- Time lock ---------------------------------------------------------------

void TestDeviceCommands::timeLock_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("level");
    // Row counts per table in this order; a zero means the family shows nothing there.
    QTest::addColumn<QList<int>>("rows"); // T1, T2, T3, closing, opening, daylight saving
    // Newer firmware: one list of periods, bit 7 of the day marking the
    // opening ones.
    QTest::newRow("kestrel 31, combined") << 0 << 31 << QList<int>{11, 5, 1, 6, 2, 31};
    // Level 18 is below the level 29 from which kestrel uses combined lists. Its daylight-saving
    // table has 20 rows, against 31 at level 31.
    QTest::newRow("kestrel 18, two lists") << 0 << 18 << QList<int>{11, 5, 1, 6, 2, 20};
    // For lumo, level 19 already counts as combined.
    QTest::newRow("lumo 19, combined") << 1 << 19 << QList<int>{11, 5, 1, 6, 2, 31};
    // Varda keypads keep only the daylight-saving dates.
    QTest::newRow("varda 13") << 2 << 13 << QList<int>{0, 0, 0, 0, 0, 31};
    // The varda2 row at level 12 shows 20 daylight-saving rows.
    QTest::newRow("varda two users 12") << 3 << 12 << QList<int>{0, 0, 0, 0, 0, 20};
}

void TestDeviceCommands::timeLock()
{
    QFETCH(int, family);
    QFETCH(int, level);
    QFETCH(QList<int>, rows);

    // The demo installation with only the family and the firmware level changed, so the programme
    // data stays the same.
    Sim::Installation inst = Sim::Simulation::demoInstallation();
    inst.family = LockFamily(family);
    inst.keypad.firmwareLevel = quint8(level);
    Bench bench(testSimulation(inst));
    ModalDriver driver;
    // A time-lock download needs no lock selection: only its progress dialog and "Done" come up.
    bench.window->onTimeLock();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.dialogs,
             (QStringList{QStringLiteral("DownloadTlDialog"), QStringLiteral("QMessageBox")}));
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});

    const Ui::MainWindow *ui = bench.ui();
    QList<int> got;
    for (const QTableWidget *t : {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3,
                                  ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst})
        got << t->rowCount();
    QCOMPARE(got, rows);
    // T3 is hidden exactly when it has no rows.
    QCOMPARE(ui->tableWidgetT3->isHidden(), rows[2] == 0);
    // The first daylight-saving row holds two dates.
    QCOMPARE(tableTexts(ui->tableWidgetDst).first(),
             (QStringList{QStringLiteral("31/03/2024"), QStringLiteral("27/10/2024")}));
    // Only kestrel and lumo fill the period tables.
    if (rows[0]) {
        QCOMPARE(tableTexts(ui->tableWidgetT1).first(),
                 (QStringList{QStringLiteral("Monday"), QStringLiteral("08.00"),
                              QStringLiteral("12.30")}));
        QCOMPARE(tableTexts(ui->tableWidgetCl).first(),
                 (QStringList{QStringLiteral("24/12/2024 12.00.00"),
                              QStringLiteral("26/12/2024 23.59.00")}));
        QCOMPARE(tableTexts(ui->tableWidgetOp).first(),
                 (QStringList{QStringLiteral("21/12/2024 09.00.00"),
                              QStringLiteral("21/12/2024 12.00.00")}));
    }

    // The held programme: what the keypad keeps where the family keeps it;
    // what a Varda keypad does not send stays as it was (reset).
    const QByteArray image = held(bench.data().timeLockImage, TimeLockImage::Size);
    // The expected held programme starts all zero, with 0xFF in its first 336 bytes, which are
    // three areas of 112. A varda row keeps these bytes as they are, since the keypad sends none
    // of them.
    QByteArray expected(TimeLockImage::Size, '\0');
    expected.replace(0, 336, QByteArray(336, char(0xFF)));
    if (family < 2) {
        // Pages 1 to 3 fill the three 112-byte areas at offsets 0, 112 and 224.
        for (int n = 0; n < 3; ++n)
            expected.replace(112 * n, 112, inst.keypad.memory(1 + n, 0, 112));
        // Kestrel switches to combined lists from level 29, lumo from 19. Level 18 on kestrel
        // takes pages 4 and 5, while level 19 on lumo takes pages 10 and 11.
        const bool combined = level >= (family == 0 ? 29 : 19);
        expected.replace(336, 240, inst.keypad.memory(combined ? 10 : 4, 0, 240));
        expected.replace(576, 240, inst.keypad.memory(combined ? 11 : 5, 0, 240));
    }
    // Five bytes per daylight-saving row: 31 rows take 155 bytes, 20 rows take 100.
    const int dst = rows[5] == 31 ? 155 : 100;
    expected.replace(816, dst, inst.keypad.memory(6, 0, dst));
    QCOMPARE(image, expected);
}

void TestDeviceCommands::failedTimeLockKeepsTheProgramme_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("box");
    QTest::newRow("a read silent") << "read"
                                   << "critical: No answer from keypad";
    QTest::newRow("unwrap silent") << "unwrap"
                                   << "critical: Communication error";
    QTest::newRow("cancelled in the send phase") << "cancel"
                                                 << "";
}

void TestDeviceCommands::failedTimeLockKeepsTheProgramme()
{
    QFETCH(QString, how);
    QFETCH(QString, box);

    // A first full read fills the window and the held image, so a failed second read has a known
    // programme to keep.
    Bench bench(Sim::Simulation::makeDemoInstallation());
    {
        ModalDriver driver;
        bench.window->onTimeLock();
        QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    }
    // Snapshot of the held bytes and the shown cells before the failing read.
    const QByteArray before = held(bench.data().timeLockImage, TimeLockImage::Size);
    const Ui::MainWindow *ui = bench.ui();
    const QList<const QTableWidget *> tables = {ui->tableWidgetT1, ui->tableWidgetT2,
                                                ui->tableWidgetT3, ui->tableWidgetCl,
                                                ui->tableWidgetOp, ui->tableWidgetDst};
    QVector<QVector<QStringList>> shown;
    for (const QTableWidget *t : tables)
        shown << tableTexts(t);

    // Another programme in the keypad, older firmware: every area read
    // differs from what the window holds.
    Sim::Keypad &keypad = bench.sim->installation().keypad;
    // Level 18 makes the second read use the separate lists, and pattern pages make every area it
    // reads differ from the held one.
    keypad.firmwareLevel = 18;
    for (int page : {1, 2, 3, 4, 5, 6})
        keypad.setMemory(page, 0, patternPage(page));

    ModalDriver driver(bench.gate.get());
    bool cancelled = false;
    Fault f;
    f.kind = Fault::Silence;
    // "read" silences keypad command 0xB4 from its fifth exchange on.
    if (how == QLatin1String("read")) {
        f.command = 0xB4;
        f.fromExchange = 5;
        bench.sim->addFault(f);
    } else if (how == QLatin1String("unwrap")) {
        // "unwrap" silences command 0x02 on the interface line from exchange 12; the box expected
        // is "Communication error", not "No answer".
        f.line = Fault::Line::Interface;
        f.command = 0x02;
        f.fromExchange = 12;
        bench.sim->addFault(f);
    } else {
        // "cancel" holds the worker at the third 0xB4 request and cancels while it is held.
        bench.gate->holdAt(busRequest(0xB4), 3);
        driver.onProgress = [&](QDialog *dialog) {
            if (cancelled || !bench.gate->isHolding())
                return;
            cancelled = true;
            dialog->findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
            bench.gate->release();
        };
    }
    bench.window->onTimeLock();
    QVERIFY(!driver.timedOut);
    // Only the "cancel" row may have cancelled.
    QCOMPARE(cancelled, how == QLatin1String("cancel"));
    QCOMPARE(driver.boxes, box.isEmpty() ? QStringList() : QStringList{box});
    // The held programme and every table must be exactly as before the failed read.
    QCOMPARE(held(bench.data().timeLockImage, TimeLockImage::Size), before);
    for (int i = 0; i < tables.size(); ++i)
        QCOMPARE(tableTexts(tables[i]), shown[i]);

    // Nor does a later redraw or a saved file show a mixture.
    bench.window->onLangEn();
    for (int i = 0; i < tables.size(); ++i)
        QCOMPARE(tableTexts(tables[i]), shown[i]);
}

// --- Dallas keys -------------------------------------------------------------

void TestDeviceCommands::createKey_data()
{
    QTest::addColumn<Command>("command");
    // The key marker the expected empty image is built with: 0x01 for lumo, 0x21 for varda.
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("proceed");
    QTest::newRow("lumo, yes") << Command(&MainWindow::onMiniAudit) << 0x01 << true;
    QTest::newRow("varda, yes") << Command(&MainWindow::onDigiAudit) << 0x21 << true;
    QTest::newRow("lumo, no") << Command(&MainWindow::onMiniAudit) << 0x01 << false;
    QTest::newRow("varda, no") << Command(&MainWindow::onDigiAudit) << 0x21 << false;
}

void TestDeviceCommands::createKey()
{
    QFETCH(Command, command);
    QFETCH(int, marker);
    QFETCH(bool, proceed);

    Bench bench(testSimulation(testInstallation()));
    // A blank audit key sits in the reader for the write.
    bench.sim->interface().key = Sim::DallasKey::blankAuditKey();
    // Fills the held key image with 0x3C so any write into it shows up.
    std::memset(bench.data().dallasKeyImage, 0x3C, HeldAudit::DallasKeyImageSize);
    ModalDriver driver;
    // The answer goes to the delete-all question; Ok boxes are answered Ok regardless.
    driver.answer = proceed ? QMessageBox::Yes : QMessageBox::No;
    (bench.window.get()->*command)();
    QVERIFY(!driver.timedOut);

    // A write that ended well says so.
    const QString question = QStringLiteral("question: Warning: this operation will delete all "
                                            "data in Dallas key. Do you want to proceed?");
    QCOMPARE(driver.boxes, proceed ? (QStringList{question, QStringLiteral("information: Done")})
                                   : QStringList{question});
    // The key contents expected after a write, built apart from the window in an 8192-byte buffer.
    QByteArray empty(8192, '\0');
    DallasKey::buildEmptyKeyImage(quint8(marker), reinterpret_cast<quint8 *>(empty.data()));
    const QByteArray image = held(bench.data().dallasKeyImage, HeldAudit::DallasKeyImageSize);
    // The held key image belongs to the audit on screen (Save stores it for a
    // key audit): the empty key is built apart from it.
    QCOMPARE(image, QByteArray(8192, char(0x3C)));
    if (proceed) {
        // Only the last two dialogs are fixed; the question box comes before them.
        QCOMPARE(driver.dialogs.mid(driver.dialogs.size() - 2),
                 (QStringList{QStringLiteral("WriteDallasDialog"), QStringLiteral("QMessageBox")}));
        QCOMPARE(bench.sim->interface().key->memory, empty);
    } else {
        // No: only the question, the key keeps its blank contents, and the interface was not
        // contacted at all.
        QCOMPARE(driver.dialogs, QStringList{QStringLiteral("QMessageBox")});
        QCOMPARE(bench.sim->interface().key->memory, Sim::DallasKey::blankAuditKey().memory);
        QVERIFY(bench.sim->exchanges().isEmpty());
    }
}

void TestDeviceCommands::createFillAndReadKey()
{
    Sim::Installation inst = testInstallation();
    // 104 bytes again: "55" followed by 102 '0' characters.
    inst.locks[0].userSlots = QByteArray("55") + QByteArray(102, '0');
    Bench bench(testSimulation(inst));
    bench.sim->interface().key = Sim::DallasKey::blankAuditKey();
    {
        ModalDriver driver;
        bench.window->onDigiAudit();
        // The default answer Yes lets the key be prepared, which gives two boxes.
        QCOMPARE(driver.boxes.size(), 2); // the question and "Done"
    }
    // The technician takes the key to lock 1, which fills it.
    const Sim::DeviceTime filled = Sim::deviceTime(2024, 6, 14, 17, 45, 0);
    // `inst` is the local copy, but the key is the one in the simulation's reader, so the fill
    // reaches what the next read sees.
    QVERIFY(inst.fillKey(1, *bench.sim->interface().key, filled));

    ModalDriver driver;
    bench.window->on_toolButton_2_clicked();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.dialogs,
             (QStringList{QStringLiteral("ReadDallasDialog"), QStringLiteral("QMessageBox")}));
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    // All 8192 bytes read from the key are held as they are.
    QCOMPARE(held(bench.data().dallasKeyImage, 8192), bench.sim->interface().key->memory);

    // 200 keypad records and the lock's 40, merged by time.
    const QVector<QStringList> rows = tableTexts(bench.ui()->tableWidget);
    // 200 keypad records and 40 lock records make 240 rows.
    QCOMPARE(rows.size(), 240);
    int keypadRows = 0;
    for (const QStringList &row : rows)
        keypadRows += row.value(1) == QLatin1String("Keypad") ? 1 : 0;
    QCOMPARE(keypadRows, 200);
    QCOMPARE(bench.data().auditSource, 0);
    // The download date shown is the time the key was filled, 14/06/2024 17.45.00.
    QCOMPARE(bench.ui()->labelDlDate->text(),
             QStringLiteral("Download time and date: 14/06/2024 17.45.00"));
    QCOMPARE(bench.ui()->labelLockSN->text(), QStringLiteral("T00000001"));
    QCOMPARE(bench.ui()->labelLockName->text(), QStringLiteral("FIRST"));
    // Save and export offer the lock's serial and the download date.
    FileDialogs::setNextFileName(QString());
    bench.window->on_buttonSave_clicked();
    QCOMPARE(FileDialogs::lastSuggestedName(), QStringLiteral("T00000001_2024-06-14.aud"));
    FileDialogs::setNextFileName(QString());
    bench.window->onExportPdf();
    QCOMPARE(FileDialogs::lastSuggestedName(), QStringLiteral("T00000001_2024-06-14.pdf"));
    // A key read fills two rows of the users table.
    QCOMPARE(bench.ui()->tableWidget_2->rowCount(), 2);
}

void TestDeviceCommands::wrongKeyThenRightKey()
{
    Sim::Installation inst = testInstallation();
    // The key is prepared and filled before the simulation exists, and the reader starts empty.
    Sim::DallasKey audit = Sim::DallasKey::preparedAuditKey(0x01);
    QVERIFY(inst.fillKey(1, audit, Sim::Simulation::demoNow()));
    Bench bench(testSimulation(inst));
    bench.sim->interface().key.reset();

    // No key at the first poll, a button of another family at the second,
    // the audit key from the third on. The worker is held at a poll while
    // the key changes.
    bench.gate->holdAt(interfaceRequest(0x06), 2);
    ModalDriver driver(bench.gate.get());
    QStringList seen;
    int stage = 0;
    // Runs on every poll but only records while the worker is held. Each stage swaps the key in
    // the reader and then releases the worker.
    driver.onProgress = [&](QDialog *dialog) {
        auto *line = dialog->findChild<QLabel *>(QStringLiteral("labelWaitingDallas"));
        auto *error = dialog->findChild<QLabel *>(QStringLiteral("labelError"));
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        if (!bench.gate->isHolding())
            return;
        // isVisible() gives a bool, which arg formats as 1 or 0, as in "bar:1 error:0".
        const QString state = QStringLiteral("%1 bar:%2 error:%3")
                                  .arg(line->text())
                                  .arg(bar->isVisible())
                                  .arg(error->isVisible());
        // Stage 0: the dialog is waiting. A key of another family is put in, the next poll is
        // held, and the worker goes on.
        if (stage == 0 && line->text() == QLatin1String("Waiting for Dallas key...")) {
            seen << state;
            stage = 1;
            bench.sim->interface().key = Sim::DallasKey::otherFamily();
            bench.gate->holdAt(interfaceRequest(0x06), 1);
            bench.gate->release();
        } else if (stage == 1 && line->text() == QLatin1String("Dallas key not valid")) {
            seen << state;
            stage = 2;
            bench.sim->interface().key = audit;
            bench.gate->release();
        }
    };
    bench.window->on_toolButton_2_clicked();
    QVERIFY(!driver.timedOut);
    // While waiting, the bar shows and the error label is hidden; after the wrong key, the error
    // shows and the bar is hidden.
    QCOMPARE(seen, (QStringList{QStringLiteral("Waiting for Dallas key... bar:1 error:0"),
                                QStringLiteral("Dallas key not valid bar:0 error:1")}));
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 240);
}

void TestDeviceCommands::keyRemovedMidTransfer()
{
    Sim::Installation inst = testInstallation();
    Sim::DallasKey audit = Sim::DallasKey::preparedAuditKey(0x01);
    QVERIFY(inst.fillKey(1, audit, Sim::Simulation::demoNow()));
    Bench bench(testSimulation(inst));
    bench.sim->interface().key = audit;
    // One default event on screen beforehand, so a failed read can be seen to leave it.
    bench.window->showEventList(AuditEventList{AuditEvent{}});
    Fault removal;
    // The key leaves the reader at the 100th exchange of command 0x04, in the middle of the
    // transfer.
    removal.kind = Fault::RemoveKey;
    removal.command = 0x04;
    removal.fromExchange = 100;
    bench.sim->addFault(removal);

    ModalDriver driver;
    bench.window->on_toolButton_2_clicked();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.boxes, QStringList{QStringLiteral("critical: Communication error")});
    // A failed read leaves what was on screen, and nothing of the half-read key.
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 1);
    QCOMPARE(bench.data().eventList, AuditEventList{AuditEvent{}});
    QCOMPARE(bench.ui()->labelLockSN->text(), QString());
}

// --- Users log ---------------------------------------------------------------

void TestDeviceCommands::usersLog()
{
    // The demo installation's lock 1 has a users log; no count field is filled.
    Bench bench(Sim::Simulation::makeDemoInstallation());
    ModalDriver driver;
    driver.device = 1;
    // Base name for the exports, without a suffix; the driver adds ".xlsx" and ".pdf".
    driver.usersLogExport = bench.home.path() + QStringLiteral("/log");
    bench.window->onLogDl();
    QVERIFY(!driver.timedOut);
    // No progress dialog or box: the log downloads inside its own dialog.
    QCOMPARE(driver.dialogs,
             (QStringList{QStringLiteral("SelectLockDialog2"), QStringLiteral("UsersLogDialog")}));
    QCOMPARE(driver.boxes, QStringList());
    // The window names its lock, and the log leaves it as a workbook and a
    // report.
    QCOMPARE(driver.usersLogTitle, QStringLiteral("Brinvale VKL Audit - Users log of lock 1"));
    QVERIFY(QFileInfo(driver.usersLogExport + QStringLiteral(".xlsx")).size() > 0);
    QFile pdf(driver.usersLogExport + QStringLiteral(".pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The first five bytes of the exported report must be "%PDF-".
    QVERIFY(pdf.read(5) == "%PDF-");

    const QVector<QStringList> rows = driver.usersLogRows;
    // 93 rows, in slot order, ending with "User 90".
    QCOMPARE(rows.size(), 93);
    QStringList names;
    for (const QStringList &row : rows)
        names << row.value(0);
    QCOMPARE(names.mid(0, 6),
             (QStringList{"Master", "Master 2", "Manager", "Manager 2", "User 02", "User 03"}));
    QCOMPARE(names.last(), QStringLiteral("User 90"));

    // Each row takes its installer from its own record; a user the setup
    // installed has no entry of its own.
    const QStringList expected[] = {
        {"Master", "Kestrel Setup", ""},
        {"Master 2", "No log", ""},
        {"Manager", "Master", "05/02/2024 07.56.10"},
        {"User 02", "Manager", "05/02/2024 07.58.20"},
        {"User 04", "Master", "05/02/2024 07.58.30"},
        {"User 10", "Central administrator", "20/05/2024 08.50.00"},
        {"User 11", "Administrator", "04/03/2024 14.05.09"},
        {"User 12", "No log", ""},
    };
    // Each expected row is found by its name. A name that is not found gives index -1, and
    // rows.value(-1) is an empty list, so the compare fails.
    for (const QStringList &row : expected)
        QCOMPARE(rows.value(names.indexOf(row.first())), row);
    // The whole session took exactly 105 exchanges.
    QCOMPARE(bench.sim->exchanges().size(), 105);
    // No header or cell was cut by its column.
    QCOMPARE(driver.usersLogMisfits, QStringList());
}

void TestDeviceCommands::usersLogTwelveHourDatesWhole()
{
    // The widest dates, with AM and PM, show whole in the dialog's table.
    Bench bench(Sim::Simulation::makeDemoInstallation());
    // Both settings are written before the download. The Manager row that shows 05/02/2024
    // 07.56.10 in usersLog shows 02/05/2024 07.56.10 AM here.
    writeSetting(QStringLiteral("DateFormat"), 1);
    writeSetting(QStringLiteral("HourFormat"), 1);
    ModalDriver driver;
    driver.device = 1;
    bench.window->onLogDl();
    QVERIFY(!driver.timedOut);
    // The size is checked before row 2 is read.
    QVERIFY(driver.usersLogRows.size() == 93);
    QCOMPARE(driver.usersLogRows[2].value(2), QStringLiteral("02/05/2024 07.56.10 AM"));
    QCOMPARE(driver.usersLogMisfits, QStringList());
}

void TestDeviceCommands::usersLogIncompatibleFirmware()
{
    Bench bench(Sim::Simulation::makeDemoInstallation());
    ModalDriver driver;
    driver.device = 3; // the ATM lock has no users log
    bench.window->onLogDl();
    QVERIFY(!driver.timedOut);
    // The refusal is the only box, and it comes after the users-log dialog has opened.
    QCOMPARE(driver.boxes, QStringList{QStringLiteral(
                               "critical: Lock's firmware not compatible with this function")});
    // The dialog stayed open, empty, until Exit.
    QCOMPARE(driver.dialogs,
             (QStringList{QStringLiteral("SelectLockDialog2"), QStringLiteral("UsersLogDialog"),
                          QStringLiteral("QMessageBox")}));
    // The driver pressed Exit itself, since the worker had stopped.
    QVERIFY(driver.exitPressed);
    QCOMPARE(driver.usersLogRows.size(), 0);
    // The message belongs to the users-log dialog, which stays in front of
    // the main window while it shows.
    QCOMPARE(driver.boxOwners, QStringList{QStringLiteral("UsersLogDialog")});
}

void TestDeviceCommands::usersLogExitWhileRunning()
{
    Bench bench(Sim::Simulation::makeDemoInstallation());
    // Holds the worker at the 50th slot request.
    bench.gate->holdAt(busRequest(0x2C), 50);
    ModalDriver driver(bench.gate.get());
    driver.device = 1;
    // The driver never presses Exit here, so this test's own click is the only one.
    driver.exitUsersLog = false;
    int stage = 0;
    bool eventLoopRuns = false;
    // Stage 0: Exit is pressed while the worker is held; the dialog stays with Exit disabled. A
    // zero timer is queued to show whether the event loop still runs. Stage 1: once it has fired,
    // the worker is released and the dialog closes when it ends.
    driver.onProgress = [&](QDialog *dialog) {
        auto *exit = dialog->findChild<QPushButton *>(QStringLiteral("btnExit"));
        if (stage == 0 && bench.gate->isHolding()) {
            exit->click();
            // The worker still writes into the dialog's buffers: it stays.
            QVERIFY(dialog->isVisible());
            QVERIFY(!exit->isEnabled());
            // Fires only when the event loop turns while the dialog waits.
            QTimer::singleShot(0, [&] { eventLoopRuns = true; });
            stage = 1;
        } else if (stage == 1 && eventLoopRuns) {
            // The window is not frozen while the dialog waits.
            QVERIFY(dialog->isVisible());
            QVERIFY(static_cast<UsersLogDialog *>(dialog)->workerRunning());
            stage = 2;
            bench.gate->release();
        }
    };
    bench.window->onLogDl();
    QVERIFY(!driver.timedOut);
    QCOMPARE(stage, 2);
    QCOMPARE(driver.boxes, QStringList());
    // Nothing modal is left: the dialog closed on its own once the worker ended.
    QVERIFY(!QApplication::activeModalWidget());
    // Stopped after the held request: no slot asked for after it.
    QCOMPARE(countOf(busCommands(bench.sim->exchanges()), 0x2C), 50);
    QCOMPARE(bench.sim->lineMode(0), Sim::LineMode::Closed);
}

// --- Interfaces --------------------------------------------------------------

void TestDeviceCommands::noInterface_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("kestrel audit") << Command(&MainWindow::onTechAuditDl);
    QTest::newRow("lumo audit") << Command(&MainWindow::onMiniAuditDl);
    QTest::newRow("varda audit") << Command(&MainWindow::onDigiAuditDl);
    QTest::newRow("varda two users audit") << Command(&MainWindow::onDigi2AuditDl);
    QTest::newRow("time lock") << Command(&MainWindow::onTimeLock);
    QTest::newRow("users log") << Command(&MainWindow::onLogDl);
    QTest::newRow("create lumo key") << Command(&MainWindow::onMiniAudit);
    QTest::newRow("create varda key") << Command(&MainWindow::onDigiAudit);
    QTest::newRow("read key") << Command(&MainWindow::on_toolButton_2_clicked);
}

void TestDeviceCommands::noInterface()
{
    QFETCH(Command, command);
    Bench bench(testSimulation(testInstallation()));
    // Time 86400, event 5, device 1: a single known event, so a premature reset would show.
    AuditEvent event;
    event.time = 86400;
    event.event = 5;
    event.device = 1;
    bench.window->showEventList(AuditEventList{event});
    // A recognisable held programme, to see that the failed check resets nothing.
    std::memset(bench.data().timeLockImage, 0x11, TimeLockImage::Size);
    // Interface 0 is unplugged after the window was built, so the window's interface list is out
    // of date when the command runs.
    bench.sim->setPlugged(0, false);

    ModalDriver driver;
    (bench.window.get()->*command)();
    QCOMPARE(driver.boxes, QStringList{NoInterface});
    // The box was the only dialog: no selection, progress or question came first.
    QCOMPARE(driver.dialogs, QStringList{QStringLiteral("QMessageBox")});
    // Nothing was reset before the check.
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 1);
    QCOMPARE(held(bench.data().timeLockImage, TimeLockImage::Size),
             QByteArray(TimeLockImage::Size, char(0x11)));
    // After the command the interface combo box lists nothing.
    QCOMPARE(bench.ui()->comboBox->count(), 0);
}

void TestDeviceCommands::demoInterfaceSaysDemo()
{
    // The box says the interface is simulated; the sessions still open it
    // by its own name.
    AppInfo::setDemo(true);
    {
        Bench bench(testSimulation(testInstallation()));
        QComboBox *box = bench.ui()->comboBox;
        QCOMPARE(box->count(), 1);
        // The item shows the interface name plus " (Demo)", while interfaceList keeps the name
        // without it.
        QCOMPARE(box->itemText(0),
                 bench.window->interfaceList().value(0) + QStringLiteral(" (Demo)"));
        // A download still runs with the interface in demo mode.
        downloadLock3(bench);
        bench.window->onLangFr();
        // After the switch to French the suffix is " (Démo)".
        QCOMPARE(box->itemText(0),
                 bench.window->interfaceList().value(0) + QStringLiteral(" (Démo)"));
    }
    AppInfo::setDemo(false);
}

void TestDeviceCommands::secondInterfaceSelected_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("audit download") << Command(&MainWindow::onTechAuditDl);
    QTest::newRow("time lock") << Command(&MainWindow::onTimeLock);
    QTest::newRow("users log") << Command(&MainWindow::onLogDl);
    QTest::newRow("read key") << Command(&MainWindow::on_toolButton_2_clicked);
}

void TestDeviceCommands::secondInterfaceSelected()
{
    QFETCH(Command, command);
    // Interface 0 reaches the demo installation; interface 1 an empty bus
    // and an empty reader.
    auto sim = Sim::Simulation::makeDemoInstallation();
    // The second interface has no bus devices and no key in its reader.
    Sim::UsbInterface other;
    other.description = "Second link";
    sim->addInterface(other, -1);
    Bench bench(std::move(sim));
    // Each entry is the description, " - " and the interface index.
    QCOMPARE(bench.window->interfaceList(), (QStringList{QStringLiteral("Brinvale PC-Link USB - 0"),
                                                         QStringLiteral("Second link - 1")}));
    // The user picks the second interface before running the command.
    bench.ui()->comboBox->setCurrentIndex(1);

    ModalDriver driver;
    driver.device = 2;
    (bench.window.get()->*command)();
    QVERIFY(!driver.timedOut);
    // After the command the combo box is back on interface 0.
    QCOMPARE(bench.ui()->comboBox->currentIndex(), 0);
    // No critical box came up; the question and information boxes are not checked here.
    QCOMPARE(driver.boxes.filter(QStringLiteral("critical")), QStringList());
    QVERIFY(!bench.sim->exchanges().isEmpty());
    // Every exchange went over interface 0, none over 1.
    for (const Sim::Exchange &e : bench.sim->exchanges())
        QCOMPARE(e.interfaceIndex, 0);
}

// --- Unsaved audits -----------------------------------------------------------

enum class Step { Close, New, Open, Download, KeyRead };
// Needed so the Step values can be carried in a data column.
Q_DECLARE_METATYPE(Step)

void TestDeviceCommands::unsavedDownloadIsAskedFor_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("answer");
    // Empty means the save dialog is cancelled, or never needed.
    QTest::addColumn<QString>("saveAs"); // the name typed in the save dialog
    // For Close this stays true in every row, since the tests never destroy the window.
    QTest::addColumn<bool>("kept");      // the audit is still on screen
    QTest::addColumn<bool>("saved");

    // Joined to the home path in the test; ".aud" is added when it is saved.
    const QString typed = QStringLiteral("vault");
    QTest::newRow("close, cancel")
        << Step::Close << int(QMessageBox::Cancel) << QString() << true << false;
    QTest::newRow("close, discard")
        << Step::Close << int(QMessageBox::Discard) << QString() << true << false;
    QTest::newRow("close, save") << Step::Close << int(QMessageBox::Save) << typed << true << true;
    // Save is chosen but the file dialog gets no name, so nothing is saved and the window does not
    // close.
    QTest::newRow("close, save dialog cancelled")
        << Step::Close << int(QMessageBox::Save) << QString() << true << false;
    QTest::newRow("new, cancel") << Step::New << int(QMessageBox::Cancel) << QString() << true
                                 << false;
    // Discard on New clears the table; Save on New saves the audit first and then clears it.
    QTest::newRow("new, discard") << Step::New << int(QMessageBox::Discard) << QString() << false
                                  << false;
    QTest::newRow("new, save") << Step::New << int(QMessageBox::Save) << typed << false << true;
    QTest::newRow("open, cancel") << Step::Open << int(QMessageBox::Cancel) << QString() << true
                                  << false;
    QTest::newRow("download, cancel")
        << Step::Download << int(QMessageBox::Cancel) << QString() << true << false;
    QTest::newRow("key read, cancel")
        << Step::KeyRead << int(QMessageBox::Cancel) << QString() << true << false;
}

void TestDeviceCommands::unsavedDownloadIsAskedFor()
{
    QFETCH(Step, step);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, kept);
    QFETCH(bool, saved);

    Bench bench(testSimulation(testInstallation()));
    downloadLock3(bench);
    const QVector<QStringList> rows = tableTexts(bench.ui()->tableWidget);
    // An absolute path inside the throw-away home, or empty when no name is typed.
    const QString typed =
        saveAs.isEmpty() ? QString() : bench.home.path() + QLatin1Char('/') + saveAs;

    ModalDriver driver;
    driver.answer = QMessageBox::StandardButton(answer);
    // Set before the command, because the Save answer opens a file dialog at once.
    if (answer == QMessageBox::Save)
        FileDialogs::setNextFileName(typed); // the Save answer asks for a name
    bool closed = false;
    switch (step) {
    case Step::Close:
        // close() returns whether the window accepted the close.
        closed = bench.window->close();
        break;
    case Step::New:
        bench.window->on_buttonNew_clicked();
        break;
    case Step::Open:
        bench.window->on_buttonOpen_clicked();
        break;
    case Step::Download:
        bench.window->onTechAuditDl();
        break;
    case Step::KeyRead:
        bench.window->on_toolButton_2_clicked();
        break;
    }
    QVERIFY(!driver.timedOut);
    // Asked once, with Save as the default answer; nothing else came up.
    QCOMPARE(driver.boxes, QStringList{AskToSave});
    QCOMPARE(driver.dialogs, QStringList{QStringLiteral("QMessageBox")});

    if (step == Step::Close)
        QCOMPARE(closed, answer == QMessageBox::Discard || saved);
    if (kept)
        QCOMPARE(tableTexts(bench.ui()->tableWidget), rows);
    else
        QCOMPARE(bench.ui()->tableWidget->rowCount(), 0);
    // The typed name without a suffix is saved as an audit file.
    QCOMPARE(QFile::exists(typed + QStringLiteral(".aud")), saved);
    // After a save the audit is no longer unsaved, and after a clear there is nothing on screen.
    QCOMPARE(bench.window->hasUnsavedDeviceAudit(), kept && !saved);
}

void TestDeviceCommands::cancelledLockSelectionKeepsTheAudit()
{
    Bench bench(testSimulation(testInstallation()));
    downloadLock3(bench);
    const QVector<QStringList> rows = tableTexts(bench.ui()->tableWidget);
    const QStringList panel = panelTexts(bench.ui());

    // Discard agrees to lose the audit for a new download; the lock dialog's
    // Cancel then starts none, and the audit stays.
    ModalDriver driver;
    driver.answer = QMessageBox::Discard;
    driver.cancelSelection = true;
    bench.window->onTechAuditDl();
    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.boxes, QStringList{AskToSave});
    // No download dialog came after the selection, and nothing on screen changed.
    QCOMPARE(driver.dialogs,
             (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("SelectLockDialog")}));
    QCOMPARE(tableTexts(bench.ui()->tableWidget), rows);
    QCOMPARE(panelTexts(bench.ui()), panel);
}

void TestDeviceCommands::savedOrOpenedAuditAsksNothing()
{
    Bench bench(testSimulation(testInstallation()));
    downloadLock3(bench);
    const QString file = bench.home.path() + QStringLiteral("/lock3.aud");
    QVERIFY(bench.window->saveAuditFile(file));
    QVERIFY(!bench.window->hasUnsavedDeviceAudit());

    ModalDriver driver;
    // No question here: the audit was saved.
    bench.window->on_buttonNew_clicked(); // saved: cleared without a question
    QCOMPARE(bench.ui()->tableWidget->rowCount(), 0);
    QVERIFY(bench.window->openAuditFile(file));
    QVERIFY(!bench.window->hasUnsavedDeviceAudit());
    // No question here either: the audit came from a file.
    QVERIFY(bench.window->close()); // opened from a file: closes without a question
    QCOMPARE(driver.boxes, QStringList());
}

void TestDeviceCommands::unsavedKeyAuditBeforeTimeLock()
{
    // A time-lock download takes the events of a key audit off the screen:
    // asked first, and Cancel leaves everything as it was.
    Sim::Installation inst = testInstallation();
    // `inst` stays as a local copy; fillKey below uses it on the key that sits in the simulation's
    // reader.
    Bench bench(testSimulation(inst));
    bench.sim->interface().key = Sim::DallasKey::blankAuditKey();
    {
        // The default answer Yes prepares the key.
        ModalDriver driver; // prepares the key: Yes to its question
        bench.window->onDigiAudit();
    }
    QVERIFY(inst.fillKey(1, *bench.sim->interface().key, Sim::deviceTime(2024, 6, 14, 17, 45, 0)));
    {
        ModalDriver driver;
        bench.window->on_toolButton_2_clicked();
        QCOMPARE(driver.boxes, QStringList{QStringLiteral("information: Done")});
    }
    // Events read from a key count as an unsaved device audit, just like a download.
    QVERIFY(bench.window->hasUnsavedDeviceAudit());
    const QVector<QStringList> rows = tableTexts(bench.ui()->tableWidget);
    QVERIFY(!rows.isEmpty());

    ModalDriver driver;
    driver.answer = QMessageBox::Cancel;
    // Cancel stops the time-lock download before its progress dialog opens.
    bench.window->onTimeLock();
    QCOMPARE(driver.boxes, QStringList{AskToSave});
    QCOMPARE(driver.dialogs, QStringList{QStringLiteral("QMessageBox")});
    QCOMPARE(tableTexts(bench.ui()->tableWidget), rows);
    // The audit still counts as read from a key, with auditSource 0.
    QCOMPARE(bench.data().auditSource, 0);
}

// Creates the application object that qApp and the driver's timers rely on, then runs the private
// slots in the order they are declared.
QTEST_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
