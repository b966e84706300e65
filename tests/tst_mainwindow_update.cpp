// The main window's update check at start-up and its About button, against
// an update server of the test's own on loopback.
#include "base/version.h"
#include "testsupport.h"
#include "updatetestsupport.h"

#include "mainwindow/mainwindow.h"
#include "update/aboutdialog.h"
#include "update/updatedialog.h"
#include "update/updateserver.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Lets FakeRoute serve as a column type in the QTest data tables below.
Q_DECLARE_METATYPE(FakeRoute)

namespace {

// Route that answers with a fixed HTTP status and body. All other fields keep FakeRoute's
// defaults.
FakeRoute route(int status, const QByteArray &body)
{
    FakeRoute r;
    r.status = status;
    r.body = body;
    return r;
}

// Route that sets only the server's behaviour mode, such as Endless or Silent.
FakeRoute modeRoute(FakeRoute::Mode mode)
{
    FakeRoute r;
    r.mode = mode;
    return r;
}

} // namespace

class TestMainWindowUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupCheckIsSilent_data();
    void startupCheckIsSilent();
    void startupCheckOffersNewer_data();
    void startupCheckOffersNewer();
    void windowUsableWhileCheckPending();

private:
    // init recreates all of these before each test function and cleanup releases them, so no
    // server, folder or recorded dialog carries over into the next test.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<FakeUpdateServer> m_server;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<ModalAnswerer> m_answerer;
    // Paths the installer starter was called with; they are recorded here instead of being run.
    QStringList m_started;
};

void TestMainWindowUpdate::init()
{
    m_home = std::make_unique<TestHome>();
    m_server = std::make_unique<FakeUpdateServer>();
    m_temp = std::make_unique<QTemporaryDir>();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_started.clear();
    // The base URL, temporary folder and installer starter are static hooks. They are pointed at
    // this test's server, folder and list here and restored in cleanup.
    Update::setBaseUrlForTesting(m_server->baseUrl());
    UpdateDialog::setTempFolderForTesting(m_temp->path());
    UpdateDialog::setInstallerStarterForTesting([this](const QString &path) { m_started << path; });
}

void TestMainWindowUpdate::cleanup()
{
    // The hooks go back to their defaults (a null URL, timeout 0, an empty folder and an empty
    // starter) before the objects behind them are released.
    Update::setBaseUrlForTesting(QUrl());
    Update::setTransferTimeoutForTesting(0);
    UpdateDialog::setTempFolderForTesting(QString());
    UpdateDialog::setInstallerStarterForTesting({});
    m_answerer.reset();
    m_server.reset();
    m_temp.reset();
    m_home.reset();
}

// Every row must end with no question to the user and no installer request. The cases are equal,
// older or unparsable versions, HTTP errors, a closed port, bodies over the size limit, an endless
// body, and a server that goes quiet past a 300 ms transfer timeout.
void TestMainWindowUpdate::startupCheckIsSilent_data()
{
    QTest::addColumn<FakeRoute>("version");
    QTest::addColumn<bool>("noServer");
    QTest::addColumn<int>("timeout");

    QTest::newRow("same version") << route(200, "" VKL_VERSION_TEXT) << false << 0;
    QTest::newRow("leading part") << route(200, "1.0.6") << false << 0;
    QTest::newRow("older version") << route(200, "0.9\n") << false << 0;
    QTest::newRow("not a version") << route(200, "none") << false << 0;
    QTest::newRow("not found") << route(404, "1.0.7") << false << 0;
    QTest::newRow("server error") << route(500, "1.0.7") << false << 0;
    QTest::newRow("no server") << FakeRoute() << true << 0;
    // leftJustified pads the six bytes of "1.0.7\n" with spaces up to one byte more than
    // Update::VersionFileLimit. The same text at exactly the limit is still offered in
    // startupCheckOffersNewer_data.
    QTest::newRow("one byte over the limit")
        << route(200, QByteArray("1.0.7\n").leftJustified(Update::VersionFileLimit + 1, ' '))
        << false << 0;
    QTest::newRow("huge") << route(200, "1.0.7\n" + QByteArray(512 * 1024, 'x')) << false << 0;
    QTest::newRow("endless") << modeRoute(FakeRoute::Endless) << false << 0;
    QTest::newRow("server goes quiet") << modeRoute(FakeRoute::Silent) << false << 300;
}

void TestMainWindowUpdate::startupCheckIsSilent()
{
    QFETCH(FakeRoute, version);
    QFETCH(bool, noServer);
    QFETCH(int, timeout);
    m_server->setRoute("updateVKLAudit", version);
    // With a closed port, no request ever reaches the fake server, so the request count is not
    // awaited.
    if (noServer)
        Update::setBaseUrlForTesting(FakeUpdateServer::closedPortUrl());
    Update::setTransferTimeoutForTesting(timeout);

    MainWindow window;
    window.show();
    if (!noServer)
        QTRY_COMPARE(m_server->requestCount("updateVKLAudit"), 1);
    // For the endless body, the client itself must close the connection instead of reading on.
    if (version.mode == FakeRoute::Endless)
        QTRY_COMPARE(m_server->endlessClosedByClient(), 1);
    // Waits past any late reaction: 300 ms, plus the transfer timeout when one was set.
    QTest::qWait(300 + timeout);

    QVERIFY(m_answerer->boxes().isEmpty());
    QVERIFY(m_answerer->dialogs().isEmpty());
    QCOMPARE(m_server->requestCount("BrinvaleVKLAuditSetup.exe"), 0);
}

void TestMainWindowUpdate::startupCheckOffersNewer_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("answer");

    QTest::newRow("No") << QByteArray("1.0.7\n") << int(QMessageBox::No);
    // NoButton answers the box without pressing any of its buttons, as the row name says.
    QTest::newRow("Escape") << QByteArray("1.0.6.5") << int(QMessageBox::NoButton);
    QTest::newRow("No, file at the size limit")
        << QByteArray("1.0.7\n").leftJustified(Update::VersionFileLimit, ' ')
        << int(QMessageBox::No);
    QTest::newRow("Yes") << QByteArray(VKL_VERSION_TEXT ".1") << int(QMessageBox::Yes);
}

void TestMainWindowUpdate::startupCheckOffersNewer()
{
    QFETCH(QByteArray, version);
    QFETCH(int, answer);
    // A 100 KiB installer sent in ten 10 KiB chunks 30 ms apart, so the download takes at least
    // about 300 ms.
    const QByteArray installer(100 * 1024, 'i');
    m_server->setVersion(version);
    FakeRoute slow = route(200, installer);
    slow.chunkSize = 10 * 1024;
    slow.chunkDelay = 30;
    m_server->setRoute("BrinvaleVKLAuditSetup.exe", slow);
    m_answerer->queueAnswer(QMessageBox::StandardButton(answer));
    QWidget *updateParent = nullptr;
    // Records the parent of the UpdateDialog when it appears. The Yes branch expects that parent
    // to be the main window.
    m_answerer->onDialog = [&updateParent](QWidget *dialog) {
        if (qobject_cast<UpdateDialog *>(dialog))
            updateParent = dialog->parentWidget();
    };

    MainWindow window;
    window.show();
    // The question box comes from the start-up check alone, with no click.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->boxes().size(), 1, 10000);
    const SeenBox box = m_answerer->boxes().first();
    QCOMPARE(box.text,
             QStringLiteral("An update is available. Do you want to download and install it?"));
    QCOMPARE(box.title, QStringLiteral("Brinvale VKL Audit"));
    QCOMPARE(box.parent, &window);

    if (answer == QMessageBox::Yes) {
        QTRY_COMPARE_WITH_TIMEOUT(m_started.size(), 1, 10000);
        // Stored in a private folder inside the temporary folder.
        QVERIFY2(
            m_started.first().startsWith(m_temp->path() + QStringLiteral("/vkl-audit-update-")),
            qPrintable(m_started.first()));
        QVERIFY(m_started.first().endsWith(QStringLiteral("/update.exe")));
        QFile stored(m_started.first());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), installer);
        QCOMPARE(m_answerer->dialogs().size(), 1);
        QCOMPARE(updateParent, &window);
    } else {
        // For No and Escape, a short wait confirms that no dialog opens and that the installer is
        // never requested.
        QTest::qWait(200);
        QVERIFY(m_answerer->dialogs().isEmpty());
        QCOMPARE(m_server->requestCount("BrinvaleVKLAuditSetup.exe"), 0);
    }
    // Exactly one box and one version request, whatever the answer.
    QCOMPARE(m_answerer->boxes().size(), 1);
    QCOMPARE(m_server->requestCount("updateVKLAudit"), 1);
}

void TestMainWindowUpdate::windowUsableWhileCheckPending()
{
    // The server takes the request and never answers; the built-in timeout
    // applies. The window answers its buttons meanwhile: About opens as a
    // modal dialog over it and is destroyed when it closes.
    m_server->setRoute("updateVKLAudit", modeRoute(FakeRoute::Silent));
    MainWindow window;
    window.show();
    QTRY_COMPARE(m_server->requestCount("updateVKLAudit"), 1);

    // A QPointer clears itself when the dialog object is deleted, which is how the check below
    // sees it gone.
    QPointer<QWidget> about;
    m_answerer->onDialog = [&about, &window](QWidget *dialog) {
        if (!qobject_cast<AboutDialog *>(dialog))
            return;
        about = dialog;
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), &window);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog->windowIcon().cacheKey(), window.windowIcon().cacheKey());
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
    };
    // click() returns only after onDialog has pressed OK in the modal About dialog, while the
    // version request is still unanswered.
    window.findChild<QToolButton *>(QStringLiteral("buttonAbout"))->click();
    // About must be the only dialog seen.
    QCOMPARE(m_answerer->dialogs().size(), 1);
    QVERIFY(about.isNull());

    QTest::qWait(200);
    QVERIFY(m_answerer->boxes().isEmpty());
    QCOMPARE(m_server->requestCount("BrinvaleVKLAuditSetup.exe"), 0);
}

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindow_update.moc"
