// UpdateDialog and AboutDialog against an update server of the test's own on
// loopback. Nothing is ever started: the installer hand-over is replaced by a
// recorder, and the temporary folder by one of the test's.
#include "base/version.h"
#include "testsupport.h"
#include "updatetestsupport.h"

#include "base/appinfo.h"
#include "update/aboutdialog.h"
#include "update/updatedialog.h"
#include "update/updateserver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Lets FakeRoute travel as a data-driven column through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(FakeRoute)

namespace {

// The name the dialog stores the installer under in its private folder. It is also the name of the
// link planted beside that folder in the shared temporary folder.
const QString InstallerFile = QStringLiteral("update.exe");

// A fixed byte pattern, so a stored copy compared byte for byte shows any lost, doubled or shifted
// chunk. i * 31 alone would repeat every 256 bytes; the i / 251 term shifts it, so byte 251 is 102
// rather than 101.
QByteArray installerBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 251) & 0xff);
    return bytes;
}

// Only the body is set; status, mode and pacing keep FakeRoute's defaults.
FakeRoute versionRoute(const QByteArray &content)
{
    FakeRoute route;
    route.body = content;
    return route;
}

FakeRoute statusRoute(int status, const QByteArray &body)
{
    FakeRoute route;
    route.status = status;
    route.body = body;
    return route;
}

// A route that only changes how the server answers, used for the Silent and Endless modes.
FakeRoute modeRoute(FakeRoute::Mode mode)
{
    FakeRoute route;
    route.mode = mode;
    return route;
}

// The installer in pieces, so progress can be watched and Cancel pressed.
FakeRoute slowInstaller(const QByteArray &body, bool sendLength, int chunkSize, int chunkDelay)
{
    // Sends pieces of chunkSize bytes every chunkDelay milliseconds. sendLength decides whether
    // the size is announced, and the progress checks depend on that.
    FakeRoute route;
    route.body = body;
    route.sendLength = sendLength;
    route.chunkSize = chunkSize;
    route.chunkDelay = chunkDelay;
    return route;
}

// Finds a named push button and returns null when the dialog has none by that name.
QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// Every test gets fresh fixtures from init and a torn-down state from cleanup, so a route, hook or
// folder of one test never reaches the next.
class TestUpdateDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void downloadStoresInstaller_data();
    void downloadStoresInstaller();
#ifndef Q_OS_WIN
    void storedInstallerIsReportedOffWindows();
#endif
    void cancel_data();
    void cancel();
    void downloadFailure_data();
    void downloadFailure();
    void unwritableTempFolder_data();
    void unwritableTempFolder();

    void aboutForm();
    void aboutCheckAnswers_data();
    void aboutCheckAnswers();
    void aboutCheckTwice_data();
    void aboutCheckTwice();
    void aboutNewerVersion_data();
    void aboutNewerVersion();
    void aboutUsableWhileCheckPending();
    void aboutQt();

private:
    // Runs an UpdateDialog modally over m_parent; returns its result.
    int runUpdateDialog(const std::function<void(UpdateDialog *)> &prepare = {});
    // The stored installer: update.exe in the one private folder the dialog
    // made inside the temporary folder; empty when there is none.
    QString installerPath() const
    {
        // Exactly one private folder must match. None or several give an empty path, so a second
        // folder left by a download also fails every check built on this.
        const QStringList folders =
            QDir(m_temp->path()).entryList({QStringLiteral("vkl-audit-update-*")}, QDir::Dirs);
        if (folders.size() != 1)
            return QString();
        const QString path =
            m_temp->path() + QLatin1Char('/') + folders.first() + QLatin1Char('/') + InstallerFile;
        // A folder without the installer in it also gives an empty path.
        return QFile::exists(path) ? path : QString();
    }
    // Nothing at all was left in the temporary folder.
    bool temporaryFolderEmpty() const
    {
        // Hidden and system entries count too, so a leftover dot file or partial download makes
        // this false.
        return QDir(m_temp->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty();
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<FakeUpdateServer> m_server;
    // The test's own temporary folder, handed to the dialog in init and removed with its contents
    // when reset.
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<QWidget> m_parent;
    // Paths handed to the recording installer starter; empty means nothing would have been
    // started.
    QStringList m_started;
};

void TestUpdateDialogs::init()
{
    m_home = std::make_unique<TestHome>();
    m_server = std::make_unique<FakeUpdateServer>();
    m_temp = std::make_unique<QTemporaryDir>();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_parent = std::make_unique<QWidget>();
    m_started.clear();
    // The hooks point the update code at this test's server, folder and recorder. They take the
    // URL and path of objects created just above, so the order matters.
    Update::setBaseUrlForTesting(m_server->baseUrl());
    UpdateDialog::setTempFolderForTesting(m_temp->path());
    UpdateDialog::setInstallerStarterForTesting([this](const QString &path) { m_started << path; });
}

void TestUpdateDialogs::cleanup()
{
    // The hooks are cleared before the objects behind them go, so nothing later in the run sees
    // this test's URL, folder, timeout or recorder.
    Update::setBaseUrlForTesting(QUrl());
    Update::setTransferTimeoutForTesting(0);
    UpdateDialog::setTempFolderForTesting(QString());
    UpdateDialog::setInstallerStarterForTesting({});
    // The parent goes first, then the answerer, server, folder and home.
    m_parent.reset();
    m_answerer.reset();
    m_server.reset();
    m_temp.reset();
    m_home.reset();
}

int TestUpdateDialogs::runUpdateDialog(const std::function<void(UpdateDialog *)> &prepare)
{
    // The dialog is on the stack, so it and its watchdog timer are gone when this returns. prepare
    // runs before exec and so can reach the dialog's child widgets.
    UpdateDialog dialog(m_parent.get());
    if (prepare)
        prepare(&dialog);
    // A dialog that never closes fails the test instead of hanging it.
    QTimer::singleShot(20000, &dialog, [&dialog] { dialog.done(-1); });
    // A timeout ends the dialog with -1, which matches neither Accepted nor Rejected, so every
    // caller's comparison fails.
    return dialog.exec();
}

void TestUpdateDialogs::downloadStoresInstaller_data()
{
    QTest::addColumn<bool>("sendLength");
    QTest::newRow("size announced") << true;
    QTest::newRow("size not announced") << false;
}

void TestUpdateDialogs::downloadStoresInstaller()
{
    QFETCH(bool, sendLength);
    // 200 KiB sent in 20480-byte pieces every 50 ms makes ten pieces over about half a second,
    // enough for several progress values.
    const QByteArray installer = installerBytes(200 * 1024);
    m_server->setRoute("BrinvaleVKLAuditSetup.exe",
                       slowInstaller(installer, sendLength, 20480, 50));
    // Someone else's update.exe in the shared folder, a link to a file of
    // the user's: the download must neither follow it nor replace it.
    const QString victim = m_home->path() + QStringLiteral("/precious.txt");
    {
        QFile precious(victim);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("keep me");
    }
    // A link named like the installer sits directly in the shared folder. The dialog must store
    // its file in its own subfolder and leave this link and its target untouched.
    const QString planted = m_temp->path() + QLatin1Char('/') + InstallerFile;
    QVERIFY(QFile::link(victim, planted));

    QList<int> progress;
    // prepare checks that the bar starts at 0 and records every value it takes. progress outlives
    // the dialog because exec has returned before it is read.
    const int result = runUpdateDialog([&progress](UpdateDialog *dialog) {
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QCOMPARE(bar->value(), 0);
        QObject::connect(bar, &QProgressBar::valueChanged, [&progress](int v) { progress << v; });
    });

    QCOMPARE(result, int(QDialog::Accepted));
    // Exactly one request reaches the server: the installer, with no version check first.
    QCOMPARE(m_server->requests(), QList<QByteArray>{"/vklaudit/BrinvaleVKLAuditSetup.exe"});
    QVERIFY(!installerPath().isEmpty());
    // The recorder got the stored path once, and that is all that would have been started.
    QCOMPARE(m_started, QStringList{installerPath()});
    QFile stored(installerPath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), installer);
    QVERIFY(m_answerer->boxes().isEmpty());
    // Its folder is the user's alone; the planted link and its target are
    // as they were, and nothing else is left.
    QCOMPARE(QFileInfo(QFileInfo(installerPath()).absolutePath()).permissions() & 0x0077,
             QFileDevice::Permissions());
    QVERIFY(QFileInfo(planted).isSymLink());
    QFile precious(victim);
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("keep me"));
    // Counting hidden files, the private folder holds only the installer, so no partial or side
    // file is left.
    QCOMPARE(QDir(QFileInfo(installerPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{InstallerFile});

    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), 100);
    // With a known size the values never go down and at least one lies strictly between 0 and 100.
    // The last value is 100 in both cases.
    if (sendLength) {
        bool between = false;
        for (int i = 0; i < progress.size(); ++i) {
            between = between || (progress[i] > 0 && progress[i] < 100);
            if (i > 0)
                QVERIFY2(progress[i] >= progress[i - 1], "progress went backwards");
        }
        QVERIFY2(between, "no progress shown while the download ran");
    } else {
        // An unknown size leaves the bar at 0 until the download ends.
        for (int value : qAsConst(progress))
            QVERIFY(value == 0 || value == 100);
    }
}

#ifndef Q_OS_WIN
void TestUpdateDialogs::storedInstallerIsReportedOffWindows()
{
    // The real hand-over of a platform that cannot run a Windows installer:
    // it is stored, the user is told where, and the tool keeps running.
    UpdateDialog::setInstallerStarterForTesting({});
    const QByteArray installer = installerBytes(4096);
    m_server->setRoute("BrinvaleVKLAuditSetup.exe", versionRoute(installer));

    QCOMPARE(runUpdateDialog(), int(QDialog::Accepted));
    QFile stored(installerPath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), installer);
    // One information box, parented to the dialog's parent, names the stored file with native
    // separators.
    QCOMPARE(m_answerer->boxes().size(), 1);
    const SeenBox box = m_answerer->boxes().first();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, AppInfo::applicationTitle());
    QCOMPARE(box.parent, m_parent.get());
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(installerPath())), qPrintable(box.text));
}
#endif

void TestUpdateDialogs::cancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void TestUpdateDialogs::cancel()
{
    QFETCH(bool, escape);
    // About four seconds of download; it is cancelled once it is under way.
    m_server->setRoute("BrinvaleVKLAuditSetup.exe",
                       slowInstaller(installerBytes(200 * 1024), true, 1024, 20));
    // 204800 bytes in 1024-byte pieces every 20 ms makes 200 pieces, about four seconds. Finishing
    // under 3500 ms shows the transfer was stopped.
    QElapsedTimer clock;
    clock.start();
    // The hook polls the bar every 10 ms and cancels only once the bar has moved off 0, so the
    // cancel lands mid-transfer. The timer is the dialog's child and goes with it.
    m_answerer->onDialog = [escape](QWidget *dialog) {
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *poll = new QTimer(dialog);
        QObject::connect(poll, &QTimer::timeout, dialog, [=] {
            if (bar->value() == 0)
                return;
            poll->stop();
            // Escape and the Cancel button must end the dialog the same way, as Rejected.
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                button(dialog, "pushButtonCancel")->click();
        });
        poll->start(10);
    };

    QCOMPARE(runUpdateDialog(), int(QDialog::Rejected));
    QVERIFY2(clock.elapsed() < 3500, "the download was not stopped");
    QVERIFY(m_answerer->boxes().isEmpty());
    QVERIFY(m_started.isEmpty());
    // Nothing at all remains in the temporary folder, so the private folder and the partial file
    // are removed on cancel.
    QVERIFY(temporaryFolderEmpty());
}

void TestUpdateDialogs::downloadFailure_data()
{
    // Every row must end in the same download-failure box: error statuses, a body shorter than its
    // announced length, an empty body, a closed port, and a server that stops answering.
    QTest::addColumn<FakeRoute>("route");
    QTest::addColumn<bool>("noServer");
    QTest::addColumn<int>("timeout");

    QTest::newRow("not found") << statusRoute(404, "gone") << false << 0;
    QTest::newRow("server error") << statusRoute(500, "broken") << false << 0;
    FakeRoute truncated = versionRoute(installerBytes(1000));
    // 1000 bytes are sent against an announced 100000, so the transfer ends short.
    truncated.declaredLength = 100000;
    QTest::newRow("shorter than announced") << truncated << false << 0;
    QTest::newRow("empty installer") << versionRoute(QByteArray()) << false << 0;
    QTest::newRow("no server") << FakeRoute() << true << 0;
    // Given up by the transfer timeout: a failure, not a silent cancel.
    QTest::newRow("server goes quiet") << modeRoute(FakeRoute::Silent) << false << 300;
}

void TestUpdateDialogs::downloadFailure()
{
    QFETCH(FakeRoute, route);
    QFETCH(bool, noServer);
    QFETCH(int, timeout);
    m_server->setRoute("BrinvaleVKLAuditSetup.exe", route);
    if (noServer)
        Update::setBaseUrlForTesting(FakeUpdateServer::closedPortUrl());
    // Set on every row; all rows but the silent one pass 0, the value cleanup also restores.
    Update::setTransferTimeoutForTesting(timeout);

    QCOMPARE(runUpdateDialog(), int(QDialog::Rejected));
    // Exactly one critical box appears, with the application title, over the dialog's parent; no
    // files are left and no installer is started.
    QCOMPARE(m_answerer->boxes().size(), 1);
    const SeenBox box = m_answerer->boxes().first();
    QCOMPARE(box.text, QStringLiteral("Unable to download update"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, AppInfo::applicationTitle());
    QCOMPARE(box.parent, m_parent.get());
    QVERIFY(m_started.isEmpty());
    QVERIFY(temporaryFolderEmpty());
}

void TestUpdateDialogs::unwritableTempFolder_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("folder missing") << "missing";
}

void TestUpdateDialogs::unwritableTempFolder()
{
    QFETCH(QString, obstacle);
    // Obstacles that hold even for a user who may write anywhere.
    QString folder = m_temp->path();
    if (obstacle == QLatin1String("file")) {
        folder += QStringLiteral("/plain");
        // Opening for writing creates the empty file, which is closed when plain leaves this
        // block.
        QFile plain(folder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    } else {
        folder += QStringLiteral("/missing");
    }
    UpdateDialog::setTempFolderForTesting(folder);
    m_server->setRoute("BrinvaleVKLAuditSetup.exe", versionRoute(installerBytes(8192)));

    QCOMPARE(runUpdateDialog(), int(QDialog::Rejected));
    QCOMPARE(m_answerer->boxes().size(), 1);
    const SeenBox box = m_answerer->boxes().first();
    QCOMPARE(box.text, QStringLiteral("Unable to install update"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.parent, m_parent.get());
    QVERIFY(m_started.isEmpty());
    // The installer was still requested once, yet the box speaks of installing, not downloading.
    QCOMPARE(m_server->requestCount("BrinvaleVKLAuditSetup.exe"), 1);
}

void TestUpdateDialogs::aboutForm()
{
    // Checks the form as built: title, fixed 384 by 134 size, version label, button texts and one
    // logo label of 200 by 26.
    AboutDialog about(m_parent.get());
    QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(about.size(), QSize(384, 134));
    auto *version = about.findChild<QLabel *>(QStringLiteral("labelVersion"));
    QVERIFY(version);
    QVERIFY2(version->text().startsWith(
                 QStringLiteral("<h4>Brinvale VKL Audit " VKL_VERSION_TEXT "</h4>")),
             qPrintable(version->text()));
    QCOMPARE(version->font().pointSize(), 10);
    QCOMPARE(button(&about, "pushButtonCheckUpdates")->text(), QStringLiteral("Check for updates"));
    // It closes a notice, it cancels nothing.
    QCOMPARE(button(&about, "pushButtonOk")->text(), QStringLiteral("Close"));
    QCOMPARE(button(&about, "pushButtonAbout")->text(), QStringLiteral("About Qt"));
    // The logo comes from the resources and is shown at its fixed size.
    about.show();
    int logos = 0;
    // Only labels that hold a pixmap count, and there must be exactly one.
    for (QLabel *label : about.findChildren<QLabel *>()) {
        if (label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        ++logos;
        QCOMPARE(label->size(), QSize(200, 26));
    }
    QCOMPARE(logos, 1);

    button(&about, "pushButtonOk")->click();
    QVERIFY(!about.isVisible());
    // Opening and closing the dialog alone sends no request.
    QVERIFY(m_server->requests().isEmpty());
}

void TestUpdateDialogs::aboutCheckAnswers_data()
{
    QTest::addColumn<FakeRoute>("route");
    QTest::addColumn<bool>("noServer");
    QTest::addColumn<int>("timeout");

    // unreachable picks which of the two boxes the check must end in.
    QTest::addColumn<bool>("unreachable");

    // A same, older or unreadable version all end in No update available.
    QTest::newRow("same version") << versionRoute(VKL_VERSION_TEXT "\n") << false << 0 << false;
    QTest::newRow("older version") << versionRoute("0.9") << false << 0 << false;
    QTest::newRow("not a version") << versionRoute("none") << false << 0 << false;
    // The body of an error page is never taken for a version, and a check
    // that got no version file never reads as "no update".
    QTest::newRow("not found") << statusRoute(404, "1.0.7") << false << 0 << true;
    QTest::newRow("server error") << statusRoute(500, "1.0.7") << false << 0 << true;
    QTest::newRow("no server") << FakeRoute() << true << 0 << true;
    // More than a version file may hold is not read on, whatever it begins with.
    const QByteArray huge = "1.0.7\n" + QByteArray(1024 * 1024, ' ');
    QTest::newRow("huge, size announced") << versionRoute(huge) << false << 0 << false;
    FakeRoute hugeNoLength = versionRoute(huge);
    hugeNoLength.sendLength = false;
    QTest::newRow("huge, size not announced") << hugeNoLength << false << 0 << false;
    // An answer that never ends also reads as no update, and the client must close it.
    QTest::newRow("endless") << modeRoute(FakeRoute::Endless) << false << 0 << false;
    // A silent server with a 300 ms transfer timeout must end in the failure box.
    QTest::newRow("server goes quiet") << modeRoute(FakeRoute::Silent) << false << 300 << true;
}

void TestUpdateDialogs::aboutCheckAnswers()
{
    QFETCH(FakeRoute, route);
    QFETCH(bool, noServer);
    QFETCH(int, timeout);
    QFETCH(bool, unreachable);
    // The version check asks for its own route, separate from the installer's.
    m_server->setRoute("updateVKLAudit", route);
    if (noServer)
        Update::setBaseUrlForTesting(FakeUpdateServer::closedPortUrl());
    Update::setTransferTimeoutForTesting(timeout);

    AboutDialog about(m_parent.get());
    about.show();
    button(&about, "pushButtonCheckUpdates")->click();
    // Waits up to ten seconds for the first box, then 100 ms more to make sure no second one
    // follows.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->boxes().size(), 1, 10000);
    QTest::qWait(100);
    QCOMPARE(m_answerer->boxes().size(), 1);
    const SeenBox box = m_answerer->boxes().first();
    if (unreachable) {
        // The failure, with the network's reason on a line of its own.
        const QString lead = QStringLiteral("The update server could not be reached\n\n");
        QVERIFY2(box.text.startsWith(lead), qPrintable(box.text));
        QVERIFY(box.text.size() > lead.size());
        QCOMPARE(box.icon, QMessageBox::Critical);
    } else {
        QCOMPARE(box.text, QStringLiteral("No update available"));
        QCOMPARE(box.icon, QMessageBox::Information);
    }
    QCOMPARE(box.title, AppInfo::applicationTitle());
    // The box sits over About, which stays open, and the check alone never requests the installer.
    QCOMPARE(box.parent, &about);
    QVERIFY(about.isVisible());
    QCOMPARE(m_server->requestCount("BrinvaleVKLAuditSetup.exe"), 0);
    // For the endless answer, the server must see the client close its connection exactly once.
    if (route.mode == FakeRoute::Endless)
        QTRY_COMPARE(m_server->endlessClosedByClient(), 1);
}

void TestUpdateDialogs::aboutCheckTwice_data()
{
    QTest::addColumn<bool>("noServer");
    QTest::newRow("slow server") << false;
    QTest::newRow("no server") << true;
}

void TestUpdateDialogs::aboutCheckTwice()
{
    QFETCH(bool, noServer);
    // Each answer is held 300 ms, so the second click falls before the first answer arrives.
    FakeRoute slow = versionRoute(VKL_VERSION_TEXT);
    slow.answerDelay = 300;
    m_server->setRoute("updateVKLAudit", slow);
    if (noServer)
        Update::setBaseUrlForTesting(FakeUpdateServer::closedPortUrl());

    AboutDialog about(m_parent.get());
    about.show();
    // The second press comes before the first answer.
    button(&about, "pushButtonCheckUpdates")->click();
    button(&about, "pushButtonCheckUpdates")->click();
    // Each click gets its own box. With the server up, both requests reach it and neither box is a
    // failure; with the port closed, both are.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->boxes().size(), 2, 10000);
    QTest::qWait(100);
    QCOMPARE(m_answerer->boxes().size(), 2);
    for (const SeenBox &box : m_answerer->boxes())
        QCOMPARE(box.text.startsWith(QStringLiteral("The update server could not be reached")),
                 noServer);
    if (!noServer)
        QCOMPARE(m_server->requestCount("updateVKLAudit"), 2);
}

void TestUpdateDialogs::aboutNewerVersion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(QMessageBox::No);
    QTest::newRow("Yes") << int(QMessageBox::Yes);
}

void TestUpdateDialogs::aboutNewerVersion()
{
    QFETCH(int, answer);
    const QByteArray installer = installerBytes(64 * 1024);
    // A version ending in CRLF is still read, as the question box that follows proves.
    m_server->setVersion("1.0.7\r\n");
    // 64 KiB in 8192-byte pieces every 30 ms makes eight pieces, about a quarter of a second.
    m_server->setRoute("BrinvaleVKLAuditSetup.exe", slowInstaller(installer, true, 8192, 30));
    // The answer is queued before the click so the question box is answered as soon as it opens.
    m_answerer->queueAnswer(QMessageBox::StandardButton(answer));
    QWidget *updateParent = nullptr;
    // Records the parent of the download dialog when it opens, to check that it sits over About.
    m_answerer->onDialog = [&updateParent](QWidget *dialog) {
        if (qobject_cast<UpdateDialog *>(dialog))
            updateParent = dialog->parentWidget();
    };

    AboutDialog about(m_parent.get());
    about.show();
    button(&about, "pushButtonCheckUpdates")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->boxes().size(), 1, 10000);
    const SeenBox box = m_answerer->boxes().first();
    QCOMPARE(box.text,
             QStringLiteral("An update is available. Do you want to download and install it?"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.parent, &about);

    if (answer == QMessageBox::No) {
        // After No, 200 ms pass with no download dialog and no installer request.
        QTest::qWait(200);
        QVERIFY(m_answerer->dialogs().isEmpty());
        QCOMPARE(m_server->requestCount("BrinvaleVKLAuditSetup.exe"), 0);
    } else {
        // After Yes, the recorder gets the stored path and the file matches what was served.
        QTRY_COMPARE_WITH_TIMEOUT(m_started.size(), 1, 10000);
        QCOMPARE(m_started.first(), installerPath());
        QFile stored(installerPath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), installer);
        // The download dialog opened over the About dialog.
        QCOMPARE(m_answerer->dialogs().size(), 1);
        QCOMPARE(updateParent, &about);
        // The download dialog ends up deleted or hidden.
        QTRY_VERIFY(m_answerer->dialogs().first().isNull() ||
                    !m_answerer->dialogs().first()->isVisible());
    }
    // Only the question box was shown, so no error followed, and About is still open.
    QCOMPARE(m_answerer->boxes().size(), 1);
    QVERIFY(about.isVisible());
}

void TestUpdateDialogs::aboutUsableWhileCheckPending()
{
    // A server that takes the request and never answers, with the built-in
    // timeout: the dialog goes on answering the user meanwhile.
    m_server->setRoute("updateVKLAudit", modeRoute(FakeRoute::Silent));
    {
        AboutDialog about(m_parent.get());
        about.show();
        button(&about, "pushButtonCheckUpdates")->click();
        // Waits until the request has reached the server, then 100 ms more, to show that no box
        // came from the pending check.
        QTRY_COMPARE(m_server->requestCount("updateVKLAudit"), 1);
        QTest::qWait(100);
        QVERIFY(m_answerer->boxes().isEmpty());
        // The About Qt box still opens, and Close still hides the dialog, while the request hangs.
        button(&about, "pushButtonAbout")->click();
        QTRY_COMPARE(m_answerer->boxes().size(), 1);
        button(&about, "pushButtonOk")->click();
        QVERIFY(!about.isVisible());
    }
    // The dialog is gone with its request; no late answer comes.
    QTest::qWait(200);
    // Destroyed with its request pending, the dialog shows nothing more: the one box is still the
    // About Qt one.
    QCOMPARE(m_answerer->boxes().size(), 1);
}

void TestUpdateDialogs::aboutQt()
{
    AboutDialog about(m_parent.get());
    about.show();
    // The About Qt box opens over About, mentions Qt, and nothing is sent to the server.
    button(&about, "pushButtonAbout")->click();
    QTRY_COMPARE(m_answerer->boxes().size(), 1);
    QCOMPARE(m_answerer->boxes().first().parent, &about);
    QVERIFY(m_answerer->boxes().first().text.contains(QStringLiteral("Qt")));
    QVERIFY(m_server->requests().isEmpty());
}

QTEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
