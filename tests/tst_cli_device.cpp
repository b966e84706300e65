// The device commands of vkl-audit-cli, run as the user runs them: against
// the simulated demonstration installation (--simulated, virtual wire clock)
// and once end to end through a pseudo-terminal played by vkl-sim-pty
// (--port). What the files and tables must hold comes from the same sessions
// run here in the test against a demonstration installation of its own.
#include "testsupport.h"

#include "audit/auditdecoder.h"
#include "audit/heldaudit.h"
#include "audit/timelockrows.h"
#include "audit/userslog.h"
#include "documents/auditdocument.h"
#include "documents/auditfile.h"
#include "documents/csvtext.h"
#include "link/usblink.h"
#include "sessions/sessions.h"
#include "simulation.h"

#include "clirun.h"
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <QtTest>

#include <cstring>
#include <memory>
#include <signal.h>
#include <unistd.h>

namespace {

using Run = CliRun;

class QuietReporter : public SessionReporter
{
public:
    void setProgress(bool) override {}
    void updateProgress(int) override {}
    void setText(const QString &, bool) override {}
    void errorCritical(const QString &) override {}
    void errorInformation(const QString &, bool) override {}
};

// What the download of `device` from a fresh demonstration installation
// delivers: the audit image bytes and the identity image.
struct Reference
{
    QByteArray audit; // the records delivered, 8 bytes each
    QByteArray identity;
};

Reference referenceDownload(int family, int device, int count)
{
    auto sim = Sim::Simulation::makeDemoInstallation();
    auto held = std::make_unique<HeldAudit>();
    AuditDownloadRequest request;
    request.auditImage = held->auditImage;
    request.identityImage = held->identityImage;
    request.device = device;
    request.eventCount = count;
    request.lockFamily = family;
    StopFlag stop{false};
    QuietReporter reporter;
    UsbLink link(sim.get());
    Reference r;
    if (!downloadAudit(link, request, stop, reporter))
        return r;
    int records = 0;
    while (records < HeldAudit::AuditImageSize / 8 &&
           QByteArray(reinterpret_cast<const char *>(held->auditImage) + 8 * records, 8) !=
               QByteArray(8, '\0'))
        ++records;
    r.audit = QByteArray(reinterpret_cast<const char *>(held->auditImage), 8 * records);
    r.identity = QByteArray(reinterpret_cast<const char *>(held->identityImage),
                            HeldAudit::IdentityImageSize);
    return r;
}

// vkl-sim-pty in a process of its own, serving the demonstration
// installation on a pseudo-terminal.
class PtyHostProcess
{
public:
    // `faults`: the host's --fault options, one line fault each.
    bool start(const QStringList &faults = QStringList())
    {
        QStringList args;
        for (const QString &fault : faults)
            args << QStringLiteral("--fault") << fault;
        m_process.start(QStringLiteral(VKL_SIM_PTY), args);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < 5000)
            m_process.waitForReadyRead(100);
        m_path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return !m_path.isEmpty();
    }
    QString path() const { return m_path; }
    ~PtyHostProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

private:
    QProcess m_process;
    QString m_path;
};

} // namespace

class TestCliDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void interfaces_data();
    void interfaces();
    void interfacesPermissionDenied();
    void download_data();
    void download();
    void downloadFailures_data();
    void downloadFailures();
    void unusableTarget_data();
    void unusableTarget();
    void timeLock_data();
    void timeLock();
    void usersLog();
    void usersLogFailures_data();
    void usersLogFailures();
    void readKey();
    void createKey_data();
    void createKey();
    void usageErrors_data();
    void usageErrors();
    void help();
    void portEndToEnd_data();
    void portEndToEnd();
    void interruptCancels_data();
    void interruptCancels();
    void settingsNeverTouched();

private:
    Run cli(const QStringList &args, const QString &home = QString());
    QString target(const QString &name) const { return m_out.filePath(name); }
    // The files in the output folder, to see that nothing was left behind.
    QStringList outputFiles() const
    {
        return QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    TestHome m_home;
    QTemporaryDir m_out;
};

Run TestCliDevice::cli(const QStringList &args, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString h = home.isEmpty() ? m_home.path() : home;
    env.insert(QStringLiteral("HOME"), h);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/.local/share"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VKL_AUDIT_CLI), args);
    return finishRun(p, 60000);
}

void TestCliDevice::init()
{
    // Every test starts from an empty output folder.
    for (const QString &name : outputFiles())
        QFile::remove(m_out.filePath(name));
}

void TestCliDevice::interfaces_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("listing");
    QTest::newRow("simulated") << QStringList{"--simulated"}
                               << QByteArray("Brinvale PC-Link USB - 0\n");
    // A port named by its path is listed under its path when the system has
    // no description for it, whether or not it exists yet.
    QTest::newRow("port") << QStringList{"--port", "/nonexistent/ttyVKL"}
                          << QByteArray("/nonexistent/ttyVKL - 0\n");
}

void TestCliDevice::interfaces()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, listing);
    const Run r = cli(QStringList{"interfaces"} + args);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, listing);
}

void TestCliDevice::interfacesPermissionDenied()
{
    // A port that is there but that the user may not write: read-only for
    // its owner. Root may write anyway, so as root the command runs without
    // the capabilities that override file permissions.
    const QString port = target(QStringLiteral("ttyDenied"));
    QFile file(port);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    QString program = QStringLiteral(VKL_AUDIT_CLI);
    QStringList args{"interfaces", "--port", port};
    if (::geteuid() == 0) {
        args = QStringList{"--bounding-set=-dac_override,-dac_read_search",
                           "--inh-caps=-dac_override,-dac_read_search", program} +
               args;
        program = QStringLiteral("setpriv");
    }
    QProcess p;
    p.start(program, args);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAllStandardOutput(), (port + QStringLiteral(" - 0\n")).toUtf8());
    QCOMPARE(p.readAllStandardError(),
             (QStringLiteral("permission denied on ") + port + "\n").toUtf8());
    QFile::remove(port);
}

void TestCliDevice::download_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("extra"); // --count and --interface, if any
    QTest::addColumn<int>("familyCode");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("expectedRecords"); // -1: all the device holds
    QTest::addColumn<int>("deviceByte");

    QTest::newRow("lock 1, five") << "kestrel"
                                  << "1" << QStringList{"--count", "5"} << 0 << 1 << 5 << 1;
    QTest::newRow("lock 1, default count above what it holds")
        << "kestrel"
        << "1" << QStringList() << 0 << 1 << -1 << 1;
    QTest::newRow("lock 2, all") << "kestrel"
                                 << "2" << QStringList{"--count", "0"} << 0 << 2 << -1 << 1;
    QTest::newRow("lock 3, one") << "kestrel"
                                 << "3" << QStringList{"--count", "1", "--interface", "0"} << 0 << 3
                                 << 1 << 1;
    QTest::newRow("keypad, all") << "kestrel"
                                 << "keypad" << QStringList{"--count", "0"} << 0 << 126 << -1
                                 << 126;
    QTest::newRow("keypad, above its limit")
        << "kestrel"
        << "keypad" << QStringList{"--count", "99999"} << 0 << 126 << -1 << 126;
}

void TestCliDevice::download()
{
    QFETCH(QString, family);
    QFETCH(QString, device);
    QFETCH(QStringList, extra);
    QFETCH(int, familyCode);
    QFETCH(int, deviceCode);
    QFETCH(int, expectedRecords);
    QFETCH(int, deviceByte);

    const QString file = target(QStringLiteral("download.aud"));
    const Run r =
        cli(QStringList{"download", family, "--device", device, "-o", file, "--simulated"} + extra);
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("Downloading audit..."));
    QVERIFY(r.err.contains("Done\n"));

    // The file is a download file the window opens, holding exactly what the
    // session delivers, the identity included (its first six bytes are the
    // PC clock at the start of the download).
    const int at = extra.indexOf(QStringLiteral("--count"));
    const int countValue = at < 0 ? 500 : extra.value(at + 1).toInt();
    const Reference ref = referenceDownload(familyCode, deviceCode, countValue);
    QVERIFY(!ref.audit.isEmpty());
    if (expectedRecords > 0)
        QCOMPARE(ref.audit.size(), 8 * expectedRecords);
    AuditFileReader reader;
    QVERIFY2(reader.readFile(file), qPrintable(reader.detail()));
    const AuditFileData &data = reader.data();
    QCOMPARE(int(data.kind), int(AuditFile::KindDownload));
    QCOMPARE(int(data.device), deviceByte);
    QCOMPARE(data.auditImage.left(ref.audit.size()), ref.audit);
    QCOMPARE(data.auditImage.mid(ref.audit.size()),
             QByteArray(data.auditImage.size() - ref.audit.size(), '\0'));
    QCOMPARE(data.identity.mid(6), ref.identity.mid(6));
    QVERIFY(data.caption.startsWith(QStringLiteral("Download time and date: ")));
    QCOMPARE(data.timeLock.size(), AuditFile::TimeLockSize);

    // Opened as the window opens it: every record becomes an event, marked as
    // the file records the device (the keypad, or a lock), and the panel shows
    // the lock of a lock download.
    AuditDocument document;
    QVERIFY(document.load(file));
    QCOMPARE(document.recordCount(), ref.audit.size() / 8);
    QVERIFY(document.messages().isEmpty());
    const QVector<QStringList> rows = document.eventRows(0, 0);
    QVERIFY(!rows.isEmpty());
    for (const AuditEvent &e : document.held().eventList)
        QCOMPARE(int(e.device), deviceByte);
    const IdentityPanelTexts panel = document.identityPanel(0, 0);
    QCOMPARE(panel.values.value(IdentityPanelTexts::KeypadName), QStringLiteral("KST1"));
    if (deviceCode == 1)
        QCOMPARE(panel.values.value(IdentityPanelTexts::LockName), QStringLiteral("VAULT"));
    QVERIFY(r.err.contains(QByteArray::number(ref.audit.size() / 8) + " records saved"));
}

void TestCliDevice::downloadFailures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("status");

    // Lock 4 is not installed: it does not answer the presence request.
    QTest::newRow("absent lock") << QStringList{"kestrel", "--device", "4", "--simulated"}
                                 << QByteArray("Communication error\n") << 1;
    // A Kestrel keypad does not answer frames with the Lumo or Varda seed.
    QTest::newRow("wrong family, lock") << QStringList{"lumo", "--device", "1", "--simulated"}
                                        << QByteArray("Communication error\n") << 1;
    QTest::newRow("wrong family, keypad")
        << QStringList{"varda2", "--device", "keypad", "--simulated"}
        << QByteArray("Communication error\n") << 1;
    QTest::newRow("no such interface")
        << QStringList{"kestrel", "--device", "1", "--simulated", "--interface", "1"}
        << QByteArray("there is no interface 1") << 1;
    QTest::newRow("port that cannot be opened")
        << QStringList{"kestrel", "--device", "1", "--port", "/nonexistent/ttyVKL"}
        << QByteArray("Unable to open USB interface\n") << 1;
}

void TestCliDevice::downloadFailures()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    QFETCH(int, status);

    // No new file, and an older file of that name stays as it was.
    const QString older = target(QStringLiteral("older.aud"));
    QFile f(older);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("an older file");
    f.close();
    for (const QString &file : {target(QStringLiteral("new.aud")), older}) {
        const Run r = cli(QStringList{"download"} + args + QStringList{"-o", file});
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), r.err.constData());
        QVERIFY(!r.err.contains("Done"));
        QVERIFY(r.out.isEmpty());
    }
    QCOMPARE(outputFiles(), QStringList{QStringLiteral("older.aud")});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("an older file"));
}

void TestCliDevice::unusableTarget_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("name"); // in the output folder
    const QStringList download{"download", "kestrel", "--device", "1"};
    QTest::newRow("download, missing folder") << download << "missing/out.aud";
    QTest::newRow("download, a folder") << download << "folder";
    QTest::newRow("read-key, missing folder") << QStringList{"read-key"} << "missing/out.aud";
}

void TestCliDevice::unusableTarget()
{
    // Found out before the device is asked, so that no download is lost at
    // its end.
    QFETCH(QStringList, command);
    QFETCH(QString, name);
    QDir out(m_out.path());
    QVERIFY(out.mkpath(QStringLiteral("folder")));
    const Run r = cli(command + QStringList{"-o", target(name), "--simulated"});
    QCOMPARE(r.status, 1);
    // The window's message, then the reason on a line of its own.
    QVERIFY2(r.err.startsWith("Unable to save file\nvkl-audit-cli: ") && r.err.count('\n') == 2,
             r.err.constData());
    QVERIFY(!out.exists(QStringLiteral("missing")));
    QVERIFY(outputFiles().isEmpty());
    QVERIFY(out.rmdir(QStringLiteral("folder")));
}

void TestCliDevice::timeLock_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::newRow("default") << QStringList() << 0 << 0;
    QTest::newRow("month first, 12 hours")
        << QStringList{"--date-format", "mdy", "--hour-format", "12"} << 1 << 1;
}

void TestCliDevice::timeLock()
{
    QFETCH(QStringList, formats);
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    const Run r = cli(QStringList{"timelock", "--simulated"} + formats);
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.contains("Downloading time lock..."));
    QVERIFY(r.err.contains("Done\n"));

    // The same tables the window's time-lock tab shows after the download.
    auto sim = Sim::Simulation::makeDemoInstallation();
    quint8 image[TimeLockImage::Size];
    HeldAudit::resetTimeLock(image);
    bool combined = false;
    TimeLockRequest request;
    for (int i = 0; i < 3; ++i)
        request.dayTables[i] = image + TimeLockImage::DayTable1 + i * TimeLockImage::DayTableSize;
    request.closingPeriods = image + TimeLockImage::ClosingPeriods;
    request.openingPeriods = image + TimeLockImage::OpeningPeriods;
    request.daylightSaving = image + TimeLockImage::DaylightSaving;
    request.combinedPeriods = &combined;
    StopFlag stop{false};
    QuietReporter reporter;
    UsbLink link(sim.get());
    QVERIFY(downloadTimeLock(link, request, stop, reporter));
    QVERIFY(combined); // the demo keypad's firmware keeps one combined list
    const TimeLockRows::Tables t = TimeLockRows::allTables(image, combined, dateFormat, hourFormat);

    const QJsonObject json = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(json.keys(), (QStringList{"closingPeriods", "daylightSaving", "openingPeriods",
                                       "timeLock1", "timeLock2", "timeLock3"}));
    auto rows = [&](const char *key) {
        TableRows list;
        for (const QJsonValue &row : json.value(QLatin1String(key)).toArray()) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells << cell.toString();
            list << cells;
        }
        return list;
    };
    QCOMPARE(rows("timeLock1"), t.timeLock[0]);
    QCOMPARE(rows("timeLock2"), t.timeLock[1]);
    QCOMPARE(rows("timeLock3"), t.timeLock[2]);
    QCOMPARE(rows("closingPeriods"), t.closing);
    QCOMPARE(rows("openingPeriods"), t.opening);
    QCOMPARE(rows("daylightSaving"), t.daylightSaving);
    // The demo's programme: two slots on weekdays in table 1, six closing and
    // two opening periods, 31 daylight-saving years.
    QCOMPARE(t.timeLock[0].size(), 11);
    QCOMPARE(t.closing.size(), 6);
    QCOMPARE(t.opening.size(), 2);
    QCOMPARE(t.daylightSaving.size(), 31);
    if (dateFormat == 0)
        QCOMPARE(t.closing.first(), (QStringList{"24/12/2024 12.00.00", "26/12/2024 23.59.00"}));
}

void TestCliDevice::usersLog()
{
    // Lock 1, the vault: installers and dates from its log, the setup's
    // slots by their class, "No log" for the others.
    const Run csv = cli({"users-log", "--lock", "1", "--simulated"});
    QCOMPARE(csv.status, 0);
    const QList<QByteArray> lines = csv.out.split('\n');
    QCOMPARE(lines.size(), 1 + 93 + 1); // header, 93 rows, nothing after the last CR LF
    QCOMPARE(lines.first(), QByteArray("User,Installed by,Date\r"));
    QCOMPARE(lines[1], QByteArray("Master,Kestrel Setup,\r"));
    QCOMPARE(lines[2], QByteArray("Master 2,No log,\r"));
    QCOMPARE(lines[3], QByteArray("Manager,Master,05/02/2024 07.56.10\r"));
    QCOMPARE(lines[4], QByteArray("Manager 2,No log,\r"));
    QCOMPARE(lines[5], QByteArray("User 02,Manager,05/02/2024 07.58.20\r"));
    QCOMPARE(lines[7], QByteArray("User 04,Master,05/02/2024 07.58.30\r"));
    QCOMPARE(lines[13], QByteArray("User 10,Central administrator,20/05/2024 08.50.00\r"));
    QCOMPARE(lines[14], QByteArray("User 11,Administrator,04/03/2024 14.05.09\r"));
    QCOMPARE(lines[93], QByteArray("User 90,No log,\r"));

    // JSON: the same cells as [user, installedBy, date] rows, with the date
    // and hour formats asked for.
    const Run json = cli({"users-log", "--lock", "1", "--simulated", "--format", "json",
                          "--date-format", "mdy", "--hour-format", "12"});
    QCOMPARE(json.status, 0);
    const QJsonArray array = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(array.size(), 93);
    QCOMPARE(array[0].toArray(), (QJsonArray{"Master", "Kestrel Setup", ""}));
    QCOMPARE(array[13].toArray(),
             (QJsonArray{"User 11", "Administrator", "03/04/2024 02.05.09 PM"}));
    for (int i = 0; i < array.size(); ++i) {
        const QStringList cells =
            QString::fromUtf8(lines[i + 1].chopped(1)).split(QLatin1Char(','));
        QCOMPARE(array[i].toArray().at(0).toString(), cells.at(0));
        QCOMPARE(array[i].toArray().at(1).toString(), cells.at(1));
    }
}

void TestCliDevice::usersLogFailures_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("incompatible firmware")
        << "3" << QByteArray("Lock's firmware not compatible with this function\n");
    QTest::newRow("absent lock") << "5" << QByteArray("No answer from lock\n");
}

void TestCliDevice::usersLogFailures()
{
    QFETCH(QString, lock);
    QFETCH(QByteArray, message);
    const Run r = cli({"users-log", "--lock", lock, "--simulated"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.endsWith(message), r.err.constData());
    QVERIFY(r.out.isEmpty());
}

void TestCliDevice::readKey()
{
    const QString file = target(QStringLiteral("key.aud"));
    const Run r = cli({"read-key", "-o", file, "--simulated"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.contains("Reading Dallas key..."));
    QVERIFY(r.err.contains("Done\n"));

    // A key file holding the key as the demo's vault filled it.
    auto sim = Sim::Simulation::makeDemoInstallation();
    AuditFileReader reader;
    QVERIFY(reader.readFile(file));
    QCOMPARE(int(reader.data().kind), int(AuditFile::KindKey));
    QCOMPARE(reader.data().keyImage, sim->interface().key->memory);
    QCOMPARE(reader.data().caption, QStringLiteral("Download time and date: 14/06/2024 17.45.00"));

    AuditDocument document;
    QVERIFY(document.load(file));
    QVERIFY(document.messages().isEmpty());
    QVERIFY(!document.keyDataError());
    QVERIFY(document.recordCount() > 400);
    const IdentityPanelTexts panel = document.identityPanel(0, 0);
    QCOMPARE(panel.values.value(IdentityPanelTexts::LockName), QStringLiteral("VAULT"));
    QCOMPARE(panel.downloadTime, QStringLiteral("14/06/2024 17.45.00"));
    // The events as the window shows the key: keypad and lock merged by
    // time, newest first.
    const QVector<QStringList> rows = document.eventRows(0, 0);
    QVERIFY(rows.size() > 2);
    QCOMPARE(rows[0].mid(1, 2), (QStringList{"Keypad", "14/06/2024 17.30.00"}));
    QCOMPARE(rows[1].mid(1, 2), (QStringList{"Lock", "14/06/2024 08.17.57"}));
}

void TestCliDevice::createKey_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("lumo") << "lumo";
    QTest::newRow("varda") << "varda";
}

void TestCliDevice::createKey()
{
    // Every process has a fresh simulation, so the written key cannot be read
    // back by another run; the session's success is what shows here.
    QFETCH(QString, family);
    const Run r = cli({"create-key", family, "--simulated"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.contains("Writing Dallas key... 100%\n"));
    QVERIFY(r.err.endsWith("Done\n"));
    QVERIFY(r.out.isEmpty());
    QVERIFY(outputFiles().isEmpty());
}

void TestCliDevice::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    const QString o = QStringLiteral("-o");
    const QString f = QStringLiteral("out.aud");
    QTest::newRow("bad family") << QStringList{"download", "kestrel2", "--device", "1", o, f};
    QTest::newRow("no family") << QStringList{"download", "--device", "1", o, f};
    QTest::newRow("device 6") << QStringList{"download", "kestrel", "--device", "6", o, f};
    QTest::newRow("device 0") << QStringList{"download", "kestrel", "--device", "0", o, f};
    QTest::newRow("lumo lock 3") << QStringList{"download", "lumo", "--device", "3", o, f};
    QTest::newRow("varda lock 2") << QStringList{"download", "varda", "--device", "2", o, f};
    QTest::newRow("varda2 lock 2") << QStringList{"download", "varda2", "--device", "2", o, f};
    QTest::newRow("no device") << QStringList{"download", "kestrel", o, f};
    QTest::newRow("no -o") << QStringList{"download", "kestrel", "--device", "1", "--simulated"};
    QTest::newRow("count letters")
        << QStringList{"download", "kestrel", "--device", "1", "--count", "all", o, f};
    QTest::newRow("count six digits")
        << QStringList{"download", "kestrel", "--device", "1", "--count", "100000", o, f};
    QTest::newRow("count negative")
        << QStringList{"download", "kestrel", "--device", "1", "--count", "-1", o, f};
    QTest::newRow("port and simulated")
        << QStringList{"download", "kestrel", "--device", "1", o, f, "--simulated", "--port", "x"};
    QTest::newRow("interface and port") << QStringList{
        "download", "kestrel", "--device", "1", o, f, "--interface", "0", "--port", "x"};
    QTest::newRow("interface not a number")
        << QStringList{"download", "kestrel", "--device", "1", o, f, "--interface", "first"};
    QTest::newRow("simulated with a value")
        << QStringList{"download", "kestrel", "--device", "1", o, f, "--simulated=yes"};
    QTest::newRow("users-log without lock") << QStringList{"users-log", "--simulated"};
    QTest::newRow("users-log lock 6") << QStringList{"users-log", "--lock", "6", "--simulated"};
    QTest::newRow("users-log bad format")
        << QStringList{"users-log", "--lock", "1", "--format", "xml", "--simulated"};
    QTest::newRow("read-key without -o") << QStringList{"read-key", "--simulated"};
    QTest::newRow("create-key kestrel") << QStringList{"create-key", "kestrel", "--simulated"};
    QTest::newRow("create-key without family") << QStringList{"create-key", "--simulated"};
    QTest::newRow("timelock file and device") << QStringList{"timelock", "x.aud", "--simulated"};
    QTest::newRow("timelock two files") << QStringList{"timelock", "a.aud", "b.aud"};
    QTest::newRow("interfaces with --interface") << QStringList{"interfaces", "--interface", "0"};
}

void TestCliDevice::usageErrors()
{
    QFETCH(QStringList, args);
    QStringList withPath = args;
    const int o = withPath.indexOf(QStringLiteral("-o"));
    if (o >= 0)
        withPath[o + 1] = target(withPath[o + 1]);
    const Run r = cli(withPath);
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.startsWith("vkl-audit-cli: "));
    QVERIFY(r.err.contains("Usage: vkl-audit-cli"));
    QVERIFY(r.out.isEmpty());
    QVERIFY(outputFiles().isEmpty());
}

void TestCliDevice::help()
{
    const Run r = cli({"--help"});
    QCOMPARE(r.status, 0);
    for (const char *word :
         {"interfaces", "download kestrel|lumo|varda|varda2 --device keypad|1..5 [--count N]",
          "users-log --lock 1..5", "read-key -o FILE.aud", "create-key lumo|varda", "--interface N",
          "--port PATH", "--simulated", "Unable to find any USB interface", "3 saved with a",
          "130"})
        QVERIFY2(r.out.contains(word), word);
}

// The pty host answers in real time, as a device on the wire would. Nothing
// here is tried twice: a reply that a busy machine delays is waited for by
// the link, one it cuts is asked for again, and a download that had to ask
// again for a record says so instead of passing for complete.

void TestCliDevice::portEndToEnd_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("note"); // on stderr after "Done"; empty: nothing
    QTest::addColumn<QByteArray>("said"); // on stderr before it; empty: nothing

    const QStringList none;
    QTest::newRow("clean line") << none << none << 0 << QByteArray() << QByteArray();
    // A request the lock never hears, or a reply the line loses: the
    // session cannot know whether the lock moved on, reads the records again
    // and lines both readings up.
    QTest::newRow("next record unheard")
        << QStringList{QStringLiteral("silent,0x7E,2")} << none << 0 << QByteArray()
        << QByteArray("Reading again to recover record 3…");
    QTest::newRow("next record reply lost")
        << QStringList{QStringLiteral("lost,0x7E,2")} << none << 0 << QByteArray()
        << QByteArray("Reading again to recover record 3…");
    // In a hurry: the first reading, and where a record may be missing.
    QTest::newRow("next record reply lost, no recovery")
        << QStringList{QStringLiteral("lost,0x7E,2")} << QStringList{QStringLiteral("--no-recover")}
        << 3
        << QByteArray("Record 3 had to be asked for twice: one record may be missing at that "
                      "place of the audit.\n")
        << QByteArray();
    // Every record is in: an unconfirmed end costs a warning, not the audit.
    QTest::newRow("end of session unconfirmed")
        << QStringList{QStringLiteral("silent,0xA3,1"), QStringLiteral("silent,0xA3,2")} << none
        << 3
        << QByteArray("The keypad did not confirm the end of the session; everything was read "
                      "and is kept.\n")
        << QByteArray();
    // One bit flipped in the lock's identity fails its CRC: asked again.
    QTest::newRow("identity garbled") << QStringList{QStringLiteral("garbled,0x23,1,30,4")} << none
                                      << 0 << QByteArray() << QByteArray();
    // The lock's presence reply comes twice with the same wrong CRC: it is
    // taken to send none, said once, and the download goes on.
    QTest::newRow("first replies without a usable CRC")
        << QStringList{QStringLiteral("garbled,0x26,1,-1"), QStringLiteral("garbled,0x26,2,-1"),
                       QStringLiteral("garbled,0x26,3,-1")}
        << none << 0 << QByteArray()
        << QByteArray("vkl-audit-cli: lock 1 sends its replies without a usable CRC; they are "
                      "judged by length and code alone\n");
}

void TestCliDevice::portEndToEnd()
{
    // The serial backend on a pseudo-terminal with the demo installation
    // behind it, in real time at 2400 baud: kept to five records.
    QFETCH(QStringList, faults);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, said);
    const QString file = target(QStringLiteral("port.aud"));
    const Reference ref = referenceDownload(0, 1, 5);
    QVERIFY(!ref.audit.isEmpty());
    PtyHostProcess host;
    QVERIFY(host.start(faults));
    QStringList args{"download", "kestrel", "--device",  "1",  "--count",
                     "5",        "--port",  host.path(), "-o", file};
    args << options;
    const Run r = cli(args);
    QVERIFY2(r.status == status, r.err.constData());
    QVERIFY2(r.err.contains("Done\n" + note + "5 records saved in"), r.err.constData());
    QCOMPARE(r.err.count("without a usable CRC"), said.contains("without a usable CRC") ? 1 : 0);
    QVERIFY2(r.err.contains(said), r.err.constData());
    AuditFileReader reader;
    AuditDocument document;
    QVERIFY(reader.readFile(file));
    QVERIFY(document.load(file));
    QCOMPARE(document.recordCount(), 5);
    QCOMPARE(reader.data().identity.mid(6), ref.identity.mid(6));
    if (status == 0 || options.isEmpty())
        QCOMPARE(reader.data().auditImage.left(40), ref.audit);
}

void TestCliDevice::interruptCancels_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("mid-download") << QStringList();
    // The lock never answers its presence request: Ctrl-C must not wait for
    // the link's 800 ms per attempt, and no device error comes before
    // "cancelled".
    QTest::newRow("silent device")
        << QStringList{QStringLiteral("silent,0x26,1"), QStringLiteral("silent,0x26,2")};
}

void TestCliDevice::interruptCancels()
{
    // Ctrl-C in the middle of a real-time download: the session stops before
    // its next exchange, nothing is written, the status says cancelled.
    QFETCH(QStringList, faults);
    const QString file = target(QStringLiteral("cancelled.aud"));
    PtyHostProcess host;
    QVERIFY(host.start(faults));
    QProcess p;
    p.start(QStringLiteral(VKL_AUDIT_CLI), {"download", "kestrel", "--device", "1", "--count",
                                            "200", "--port", host.path(), "-o", file});
    QVERIFY(p.waitForStarted(5000));
    QByteArray err;
    QElapsedTimer timer;
    timer.start();
    while (!err.contains("Downloading audit...") && timer.elapsed() < 10000) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError();
    }
    QVERIFY(err.contains("Downloading audit..."));
    // Well inside the first exchange (4 request bytes at 2400 baud take 17 ms,
    // a lock reacts within 20 ms, a silent one keeps the link 800 ms).
    QThread::msleep(300);
    QElapsedTimer sinceInterrupt;
    sinceInterrupt.start();
    ::kill(pid_t(p.processId()), SIGINT);
    QVERIFY(p.waitForFinished(10000));
    const qint64 stopMs = sinceInterrupt.elapsed();
    err += p.readAllStandardError();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 130, err.constData());
    QVERIFY(err.endsWith("vkl-audit-cli: cancelled\n"));
    QVERIFY(!err.contains("Done"));
    QVERIFY(!err.contains("Communication error"));
    QVERIFY(outputFiles().isEmpty());
    // Without the stop flag a silent device would hold the session for the
    // rest of its two 800 ms attempts: at least 1300 ms after the interrupt.
    if (!faults.isEmpty())
        QVERIFY2(stopMs < 1300, qPrintable(QString::number(stopMs)));
}

void TestCliDevice::settingsNeverTouched()
{
    // A device command in a fresh home leaves no settings file there: only
    // the signing key it makes at its first signature, beside where the
    // settings would be.
    QTemporaryDir home;
    const Run r = cli({"download", "kestrel", "--device", "2", "-o",
                       target(QStringLiteral("home.aud")), "--simulated"},
                      home.path());
    QCOMPARE(r.status, 0);
    QStringList files;
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(home.path()).relativeFilePath(it.next());
    files.sort();
    QCOMPARE(files, (QStringList{".local/share/Brinvale/VKLAudit/AuditSigning.key",
                                 ".local/share/Brinvale/VKLAudit/AuditSigning.pub"}));
}

QTEST_GUILESS_MAIN(TestCliDevice)
#include "tst_cli_device.moc"
