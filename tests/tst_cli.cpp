// vkl-audit-cli, run as the user runs it, on small files the test makes.
#include "auditfixtures.h"
#include "testsupport.h"

#include "documents/auditdocument.h"
#include "documents/csvtext.h"
#include "mainwindow/mainwindow.h"
#include "widgets/filedialogs.h"
#include "xlsxreader.h"

#include "clirun.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTranslator>

#include <QtTest>

using namespace Fixtures;

namespace {

using Run = CliRun;

// Runs the command-line program as a separate process against audit files written into a temporary
// home, and compares what it prints with the main window's table and exports for the same files.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void csvQuoting_data();
    void csvQuoting();
    void eventsAsTheWindowShowsThem_data();
    void eventsAsTheWindowShowsThem();
    void eventsJson();
    void exportsAsTheWindowDoes();
    void language_data();
    void language();
    void identity();
    void timeLock();
    void keyFile();
    void emptyKey_data();
    void emptyKey();
    void emptyKeyUnwritable();
    void verify_data();
    void verify();
    void invalidFile_data();
    void invalidFile();
    void usageErrors_data();
    void usageErrors();
    void help();
    void settingsNeverTouched();

private:
    Run cli(const QStringList &args);
    QString file(const QString &name, const QByteArray &bytes);

    TestHome m_home;
    QString m_download; // 30 records from the keypad, with identity and programme
    // Key file with two audit records, written in initTestCase.
    QString m_key;
};

// Every run waits at most 20 seconds, and the result carries the exit status together with
// standard output and standard error.
Run TestCli::cli(const QStringList &args)
{
    return runProgram(QStringLiteral(VKL_AUDIT_CLI), args, 20000);
}

// Writes the bytes under the test home and returns the path, or an empty string if the file cannot
// be opened or the write is short; callers check the result for emptiness.
QString TestCli::file(const QString &name, const QByteArray &bytes)
{
    const QString path = m_home.path() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Builds the download fixture shared by several tests: 30 records with three of them replaced,
// plus a time-lock image and an identity image.
AuditFileData downloadData()
{
    AuditFileData d;
    d.kind = AuditFile::KindDownload;
    d.caption = QStringLiteral("Download time and date: 05/03/2018 17.04.09");
    d.device = 1;
    QByteArray image = downloadImage(30);
    // A dynamic user: (user 93, code 5) followed by (user 7, code 98).
    image.replace(8 * 3, 8, downloadRecord(2019, 7, 1, 10, 0, 0, 5, 93));
    image.replace(8 * 4, 8, downloadRecord(2019, 7, 1, 9, 59, 0, 98, 7));
    // This record keeps its event text but comes out with time 0 and an empty date, as eventsJson
    // checks on row 5.
    image.replace(8 * 5, 8, downloadRecord(2019, 13, 1, 9, 58, 0, 249, 2)); // no date
    d.auditImage = image;
    QByteArray timeLock = emptyTimeLock();
    // The tables, periods and daylight-saving dates written here are what timeLock expects to see
    // in its JSON.
    timeLock.replace(TimeLockImage::DayTable1 + 16, 4, bytes({0x30, 0x08, 0x00, 0x12}));
    timeLock.replace(TimeLockImage::DayTable3, 4, bytes({0, 7, 30, 7}));
    timeLock.replace(TimeLockImage::ClosingPeriods, 8,
                     bytes({0x18, 0x1C, 0x00, 0x12, 0x1A, 0x8C, 0x00, 0x08}));
    timeLock.replace(TimeLockImage::DaylightSaving, 5, bytes({0x1F, 0x03, 0x1B, 0x0A, 0x18}));
    d.timeLock = timeLock;
    // The lock text is 60 bytes padded with spaces: the serial number sits at offset 0 and the
    // name at offset 11, which identity reads back as 123456789 and LOCK1.
    QByteArray lock(60, ' ');
    std::memcpy(lock.data(), "123456789", 9);
    std::memcpy(lock.data() + 11, "LOCK1", 5);
    // One state character per user; identity expects the first as an installed Master and the
    // eighth as a deleted User 07, with the '0' entries absent from its list.
    QByteArray states(91, '0');
    states[0] = '5';
    states[7] = 'D';
    d.identity =
        identityImage("KP1 v1.23 ABCDEFG12/05/17", lock, states, bytes({18, 3, 5, 17, 4, 9}));
    return d;
}

void TestCli::initTestCase()
{
    // A failed check here aborts the whole run before any test tries to start a program that is
    // not there.
    QVERIFY(QFile::exists(QStringLiteral(VKL_AUDIT_CLI)));
    m_download = file(QStringLiteral("download.aud"), AuditFileWriter::toBytes(downloadData()));
    AuditFileData key;
    key.kind = AuditFile::KindKey;
    // The key's time block gives the download time that keyFile expects. Its audit block holds two
    // records, so events prints a header and two lines.
    key.keyImage =
        rawKeyImage(keyHeader() + timeBlock(2021, 4, 30, 14, 15, 16) + lockIdentityBlock() +
                    auditBlock(1, {keyRecord(700000000, 5, 7), keyRecord(699990000, 249, 7)}) +
                    QByteArray(2, '\0'));
    m_key = file(QStringLiteral("key.aud"), AuditFileWriter::toBytes(key));
    // Both paths are non-empty only if both files were written in full.
    QVERIFY(!m_download.isEmpty() && !m_key.isEmpty());
}

void TestCli::csvQuoting_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    // Each record ends with CR LF. A field with a comma, quote, CR or LF is quoted, with inner
    // quotes doubled, and an empty field stays empty.
    QTest::newRow("plain") << QStringList{"1", "Lock", "", "User 07"} << "1,Lock,,User 07\r\n";
    QTest::newRow("comma") << QStringList{"a,b", "c"} << "\"a,b\",c\r\n";
    QTest::newRow("quote") << QStringList{"say \"hi\""} << "\"say \"\"hi\"\"\"\r\n";
    QTest::newRow("line break") << QStringList{"a\nb", "c\rd"} << "\"a\nb\",\"c\rd\"\r\n";
}

void TestCli::csvQuoting()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(CsvText::record(fields), line);
}

void TestCli::eventsAsTheWindowShowsThem_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("defaults") << 0 << 0 << QStringList();
    QTest::newRow("mdy 12") << 1 << 1 << QStringList{"--date-format", "mdy", "--hour-format", "12"};
    QTest::newRow("dmy 12") << 0 << 1 << QStringList{"--hour-format=12"};
}

void TestCli::eventsAsTheWindowShowsThem()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QStringList, options);

    // The window's table for the same file with the same formats.
    QVector<QStringList> shown;
    {
        // The window reads its formats from settings, written into a home scoped to this block.
        TestHome home;
        writeSetting(QStringLiteral("DateFormat"), dateFormat);
        writeSetting(QStringLiteral("HourFormat"), hourFormat);
        MainWindow window;
        QVERIFY(window.openAuditFile(m_download));
        shown = Widgets::rows(Widgets(&window).tableWidget);
    }
    QCOMPARE(shown.size(), 30);

    // The command line gets the same formats through options only; settingsNeverTouched shows that
    // it ignores settings.
    const Run r = cli(QStringList{"events", m_download} + options);
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());
    // The expected text is the header line followed by the window's rows, run through the same CSV
    // writer.
    QString expected = QStringLiteral("#,Device,Date,User,Event\r\n");
    for (const QStringList &row : shown)
        expected += CsvText::record(row);
    QCOMPARE(QString::fromUtf8(r.out), expected);
}

void TestCli::language_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"it", "es", "fr", "nl", "de"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCli::language()
{
    QFETCH(QString, code);
    QTranslator catalogue;
    // The compiled catalogue is loaded from the program's folder, to look up the expected
    // translation independently of the program.
    QVERIFY(catalogue.load(QStringLiteral("audit_%1.qm").arg(code),
                           QFileInfo(QStringLiteral(VKL_AUDIT_CLI)).absolutePath()));
    const Run english = cli({QStringLiteral("events"), m_download});
    const Run run = cli({QStringLiteral("events"), m_download, QStringLiteral("--language"), code});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    // The header and the dates stay; the texts follow the language.
    QCOMPARE(lines.first(), english.out.split('\n').first());
    // Field 1 of the first data row is the device name and field 2 is the date; the plain split on
    // commas relies on that row having no quoted fields.
    const QList<QByteArray> englishRow = english.out.split('\n').value(1).split(',');
    const QList<QByteArray> row = lines.value(1).split(',');
    const QString device = catalogue.translate("MainWindow", englishRow.value(1).constData());
    // The translation must exist and differ from English, so a catalogue that falls back to
    // English cannot pass.
    QVERIFY(!device.isEmpty() && device.toUtf8() != englishRow.value(1));
    QCOMPARE(row.value(1), device.toUtf8());
    QCOMPARE(row.value(2), englishRow.value(2));

    // An unknown language code is a usage error, with status 2.
    QCOMPARE(cli({QStringLiteral("events"), m_download, QStringLiteral("--language"),
                  QStringLiteral("xx")})
                 .status,
             2);
}

// The exports of the command line are the window's documents: the same
// cells in the workbook, the same text on the report's pages.
void TestCli::exportsAsTheWindowDoes()
{
    const QString cliXlsx = m_home.path() + QStringLiteral("/cli.xlsx");
    const QString cliPdf = m_home.path() + QStringLiteral("/cli.pdf");
    const Run run = cli({QStringLiteral("export"), m_download, QStringLiteral("--xlsx"), cliXlsx,
                         QStringLiteral("--pdf"), cliPdf});
    QCOMPARE(run.status, 0);

    MainWindow window;
    QVERIFY(window.openAuditFile(m_download));
    const QString windowXlsx = m_home.path() + QStringLiteral("/window.xlsx");
    const QString windowPdf = m_home.path() + QStringLiteral("/window.pdf");
    // Each export takes its own file name, set just before the call.
    FileDialogs::setNextFileName(windowXlsx);
    window.onExportXlsx();
    FileDialogs::setNextFileName(windowPdf);
    window.onExportPdf();

    // Workbooks are compared through readWorkbook's JSON view of their cells rather than as bytes.
    const QJsonObject cliBook = readWorkbook(cliXlsx, m_home.path());
    QVERIFY(!cliBook.isEmpty());
    QCOMPARE(cliBook, readWorkbook(windowXlsx, m_home.path()));
    // 30 records plus two rows above them make 32 the last row.
    QCOMPARE(cliBook.value(QStringLiteral("maxRow")).toInt(), 2 + 30);

    auto pages = [](const QString &pdf) {
        QProcess p;
        // The text is extracted with pdftotext, with the wait bounded to 30 seconds.
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        // The footer names the file; pdftotext may turn letter pairs of the
        // name into ligatures, so drop the word rather than match it.
        QStringList words =
            QString::fromUtf8(p.readAllStandardOutput())
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        words.erase(
            std::remove_if(words.begin(), words.end(),
                           [](const QString &w) { return w.endsWith(QLatin1String(".pdf")); }),
            words.end());
        return words;
    };
    const QStringList cliPages = pages(cliPdf);
    // Checking for the page footer makes sure some text was extracted at all, since two empty
    // lists would compare equal.
    QVERIFY(cliPages.join(QLatin1Char(' ')).contains(QStringLiteral("Page 1 of")));
    QCOMPARE(cliPages, pages(windowPdf));

    QCOMPARE(cli({QStringLiteral("export"), m_download}).status, 2); // no output named
}

void TestCli::eventsJson()
{
    // JSON output gives each event as an object with raw and formatted values side by side.
    const Run r = cli({"events", m_download, "--format", "json"});
    QCOMPARE(r.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(rows.size(), 30);
    const QJsonObject first = rows[0].toObject();
    // QJsonObject keeps its keys sorted, so this list is in alphabetical order, not in output
    // order.
    QCOMPARE(first.keys(), (QStringList{"code", "date", "device", "deviceCode", "event", "row",
                                        "time", "user", "userValue"}));
    QCOMPARE(first["row"].toString(), QStringLiteral("1"));
    QCOMPARE(first["device"].toString(), QStringLiteral("Lock"));
    QCOMPARE(first["deviceCode"].toInt(), 1);

    const QJsonObject dynamic = rows[3].toObject();
    // The dynamic pair of records 3 and 4 yields one row: 98 & 31 is 2, so the value is 10000 +
    // 512 + 7 = 10519, shown as Dynamic user 0519, with code 5 from the first record of the pair.
    QCOMPARE(dynamic["userValue"].toInt(), 10000 + (98 & 31) * 256 + 7);
    QCOMPARE(dynamic["user"].toString(), QStringLiteral("Dynamic user 0519"));
    QCOMPARE(dynamic["code"].toInt(), 5);
    QCOMPARE(dynamic["event"].toString(), QStringLiteral("Bolt open (5)"));
    // The time is in seconds from 2000-01-01 UTC: the whole days to 1 July 2019 times 86400, plus
    // 10 hours for 10.00.00.
    QCOMPARE(qint64(dynamic["time"].toDouble()),
             qint64(QDate(2000, 1, 1).daysTo(QDate(2019, 7, 1))) * 86400 + 10 * 3600);
    QCOMPARE(dynamic["date"].toString(), QStringLiteral("01/07/2019 10.00.00"));

    // The record with month 13 keeps its event text but has time 0 and an empty date.
    const QJsonObject noDate = rows[5].toObject();
    QCOMPARE(noDate["time"].toInt(), 0);
    QCOMPARE(noDate["date"].toString(), QString());
    QCOMPARE(noDate["event"].toString(), QStringLiteral("Bolt closed (249)"));
}

void TestCli::identity()
{
    const Run r = cli({"identity", m_download});
    QCOMPARE(r.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.keys(), (QStringList{"downloadTime", "keypadDate", "keypadDescription", "keypadName",
                                    "keypadVersion", "lockName", "lockSerialNumber", "lockVersion",
                                    "openWindow", "timeDelay", "users"}));
    QCOMPARE(o["keypadName"].toString(), QStringLiteral("KP1"));
    QCOMPARE(o["keypadVersion"].toString(), QStringLiteral("1.23"));
    // From "KP1 v1.23 ABCDEFG12/05/17" the name, version and trailing date are split off, and the
    // rest, leading space included, is the description.
    QCOMPARE(o["keypadDescription"].toString(), QStringLiteral(" ABCDEFG"));
    QCOMPARE(o["keypadDate"].toString(), QStringLiteral("12/05/17"));
    QCOMPARE(o["lockSerialNumber"].toString(), QStringLiteral("123456789"));
    QCOMPARE(o["lockName"].toString(), QStringLiteral("LOCK1"));
    QCOMPARE(o["downloadTime"].toString(), QStringLiteral("05/03/2018 17.04.09"));
    // Only users whose state character is not '0' are listed, each as a name and a status.
    QCOMPARE(o["users"].toArray(),
             (QJsonArray{QJsonArray{"Master", "Installed"}, QJsonArray{"User 07", "Deleted"}}));

    // The formats apply to identity times too: day and month swap, and 17.04.09 becomes 05.04.09
    // PM.
    const Run us = cli({"identity", m_download, "--date-format", "mdy", "--hour-format", "12"});
    QCOMPARE(QJsonDocument::fromJson(us.out).object()["downloadTime"].toString(),
             QStringLiteral("03/05/2018 05.04.09 PM"));

    // A download from the keypad alone: zero bytes pad the keypad's text and
    // fill the lock's; they are left out of every text.
    AuditFileData keypadOnly = downloadData();
    // The 13 bytes end the keypad text before any date, and the empty lock text gives no serial
    // number or name.
    keypadOnly.identity = identityImage(QByteArray("KP1 v1.23 ABC", 13), QByteArray(),
                                        QByteArray(91, '5'), bytes({18, 3, 5, 17, 4, 9}));
    const Run zero =
        cli({"identity", file(QStringLiteral("keypad.aud"), AuditFileWriter::toBytes(keypadOnly))});
    QCOMPARE(zero.status, 0);
    QVERIFY(!zero.out.contains("\\u0000"));
    const QJsonObject z = QJsonDocument::fromJson(zero.out).object();
    QCOMPARE(z["keypadDescription"].toString(), QStringLiteral(" ABC"));
    QCOMPARE(z["keypadDate"].toString(), QString());
    QCOMPARE(z["lockName"].toString(), QString());
    QCOMPARE(z["lockSerialNumber"].toString(), QString());
}

void TestCli::timeLock()
{
    const Run r = cli({"timelock", m_download});
    QCOMPARE(r.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.keys(), (QStringList{"closingPeriods", "daylightSaving", "openingPeriods",
                                    "timeLock1", "timeLock2", "timeLock3"}));
    QCOMPARE(o["timeLock1"].toArray(), (QJsonArray{QJsonArray{"Monday", "08.48", "18.00"}}));
    QCOMPARE(o["timeLock2"].toArray(), QJsonArray());
    QCOMPARE(o["timeLock3"].toArray(), (QJsonArray{QJsonArray{"Sunday", "07.00", "07.30"}}));
    QCOMPARE(o["closingPeriods"].toArray(),
             (QJsonArray{QJsonArray{"24/12/2024 18.00.00", "26/12/2024 08.00.00"}}));
    QCOMPARE(o["openingPeriods"].toArray(), QJsonArray());
    QCOMPARE(o["daylightSaving"].toArray(), (QJsonArray{QJsonArray{"31/03/2024", "27/10/2024"}}));

    const Run us = cli({"timelock", m_download, "--hour-format", "12", "--date-format", "mdy"});
    const QJsonObject u = QJsonDocument::fromJson(us.out).object();
    QCOMPARE(u["timeLock1"].toArray()[0].toArray()[2].toString(), QStringLiteral("06.00 PM"));
    QCOMPARE(u["daylightSaving"].toArray()[0].toArray()[0].toString(),
             QStringLiteral("03/31/2024"));
}

void TestCli::keyFile()
{
    const Run events = cli({"events", m_key});
    QCOMPARE(events.status, 0);
    // The key's two records give three CR LF lines, the header included.
    QCOMPARE(events.out.count("\r\n"), 3);
    const Run identity = cli({"identity", m_key});
    const QJsonObject o = QJsonDocument::fromJson(identity.out).object();
    QCOMPARE(o["lockSerialNumber"].toString(), QStringLiteral("SN1234567"));
    // These values come from the fixture's lock identity and time blocks.
    QCOMPARE(o["timeDelay"].toString(), QStringLiteral("10"));
    QCOMPARE(o["downloadTime"].toString(), QStringLiteral("30/04/2021 14.15.16"));
    QCOMPARE(o["keypadName"].toString(), QString());
    // Opening a key file fills no time-lock table.
    const QJsonObject t = QJsonDocument::fromJson(cli({"timelock", m_key}).out).object();
    for (const QString &k : t.keys())
        QCOMPARE(t[k].toArray(), QJsonArray());

    // A broken key: the window's message, nothing shown, a failing status.
    AuditFileData broken;
    broken.kind = AuditFile::KindKey;
    // This key holds only a header and one typed block, which the program rejects as a data error.
    broken.keyImage = rawKeyImage(keyHeader() + typedBlock(0x43, 1, "xx"));
    const QString name = file(QStringLiteral("broken-key.aud"), AuditFileWriter::toBytes(broken));
    const Run b = cli({"events", name});
    // A key data error still prints the CSV header before failing with status 1, unlike an
    // unreadable file in invalidFile.
    QCOMPARE(b.status, 1);
    QCOMPARE(b.err, QByteArray("Dallas key data error\n"));
    QCOMPARE(b.out, QByteArray("#,Device,Date,User,Event\r\n"));
}

void TestCli::emptyKey_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("marker");
    QTest::newRow("lumo") << "lumo" << 0x01;
    QTest::newRow("varda") << "varda" << 0x21;
}

void TestCli::emptyKey()
{
    QFETCH(QString, family);
    QFETCH(int, marker);
    const QString name =
        m_home.path() + QStringLiteral("/empty-") + family + QStringLiteral(".bin");
    const Run r = cli({"empty-key", family, "-o", name});
    QCOMPARE(r.status, 0);
    // The expected image is built by the same library call into an 8192-byte zeroed buffer, so the
    // file must match it byte for byte.
    QByteArray expected(8192, '\0');
    DallasKey::buildEmptyKeyImage(quint8(marker), reinterpret_cast<quint8 *>(expected.data()));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected);
    // The long --output= form works too, and writing over the file that now exists still succeeds.
    QCOMPARE(cli({"empty-key", family, "--output=" + name}).status, 0);
}

void TestCli::emptyKeyUnwritable()
{
    const QString name = m_home.path() + "/missing/folder/key.bin";
    const Run r = cli({"empty-key", "lumo", "-o", name});
    // A save failure gives status 1 and two lines: the general message, then the path and the
    // reason, prefixed with the program name.
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, "Unable to save file\nvkl-audit-cli: " + name.toUtf8() +
                        ": its folder does not exist\n");
}

void TestCli::verify_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");

    const QByteArray download = AuditFileWriter::toBytes(downloadData());
    // Lines are matched one by one anywhere in the output, so each row lists only the lines that
    // matter to it.
    QTest::newRow("download") << download << 0
                              << QStringList{"kind: 2 (download file)",
                                             "digest: ok",
                                             "extension: none",
                                             "records: 30",
                                             "events: 30",
                                             "result: valid"};
    AuditFileData longData = downloadData();
    // 15000 records go beyond the plain audit area, so the writer adds an extension that holds the
    // rest.
    longData.auditImage = downloadImage(15000);
    const QByteArray longFile = AuditFileWriter::toBytes(longData);
    QTest::newRow("extension") << longFile << 0
                               << QStringList{"extension: 75000 audit bytes, digest ok",
                                              "records: 15000", "result: valid"};
    // Dropping the last byte leaves the digest matching but cuts the extension short.
    QTest::newRow("extension cut short")
        << longFile.left(longFile.size() - 1) << 1
        << QStringList{"digest: ok", "extension: damaged",
                       "result: not valid (file ends inside the extension)"};
    // Cut where the extension begins: the first 5625 records are whole.
    const int plainSize = longFile.indexOf("VKLX");
    QTest::newRow("cut where the extension begins")
        << longFile.left(plainSize) << 5
        << QStringList{"digest: ok", "extension: missing (the file ends where it should begin)",
                       "records: 5625", "result: valid, records beyond the first 5625 missing"};
    QByteArray flippedAudit = download;
    // Flipping the lowest bit of a single byte inside the audit data is enough to make the digest
    // fail.
    flippedAudit[100] = char(flippedAudit[100] ^ 1);
    QTest::newRow("flipped audit byte")
        << flippedAudit << 1
        << QStringList{"digest: does not match", "result: not valid (digest does not match)"};
    QTest::newRow("empty file") << QByteArray() << 1 << QStringList{"kind: unknown"};
    AuditFileData key;
    key.kind = AuditFile::KindKey;
    key.keyImage = QByteArray(8192, char(0x55));
    // The file itself is well formed, so the digest passes and only reading the key content fails.
    QTest::newRow("unwritten key")
        << AuditFileWriter::toBytes(key) << 1
        << QStringList{"kind: 1 (Dallas key file)", "digest: ok", "key: data error"};
}

void TestCli::verify()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    const Run r = cli({"verify", file(QStringLiteral("verify.aud"), bytes)});
    QCOMPARE(r.status, status);
    const QStringList out = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
    // Order is not checked, and extra lines are allowed.
    for (const QString &line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + r.out));
    // Standard error is empty exactly when the status is 0.
    if (status == 0)
        QVERIFY(r.err.isEmpty());
    else
        QVERIFY(!r.err.isEmpty());
}

void TestCli::invalidFile_data()
{
    QTest::addColumn<QString>("command");
    for (const char *c : {"events", "identity", "timelock"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestCli::invalidFile()
{
    QFETCH(QString, command);
    const QByteArray bytes = AuditFileWriter::toBytes(downloadData());
    // A file cut by one byte fails to read; a path that does not exist is tried as well.
    const QString name = file(QStringLiteral("bad.aud"), bytes.left(bytes.size() - 1));
    const QString missing = m_home.path() + QStringLiteral("/none.aud");
    for (const QString &target : {name, missing}) {
        const Run r = cli({command, target});
        QCOMPARE(r.status, 1);
        // A file that could not be read at all gets its reason.
        QCOMPARE(r.err, target == missing ? "File not valid\nvkl-audit-cli: " + missing.toUtf8() +
                                                ": no such file\n"
                                          : QByteArray("File not valid\n"));
        // Nothing goes to standard output, not even the CSV header.
        QVERIFY(r.out.isEmpty());
    }
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    // None of these name an existing file, so status 2 shows that the arguments are checked before
    // any file is read.
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList{"show", "x.aud"};
    QTest::newRow("missing file") << QStringList{"events"};
    QTest::newRow("two files") << QStringList{"verify", "a.aud", "b.aud"};
    QTest::newRow("bad format") << QStringList{"events", "x.aud", "--format", "xml"};
    QTest::newRow("bad date format") << QStringList{"events", "x.aud", "--date-format", "ymd"};
    QTest::newRow("unknown option") << QStringList{"identity", "x.aud", "--verbose"};
    QTest::newRow("option without value") << QStringList{"events", "x.aud", "--format"};
    QTest::newRow("empty-key family") << QStringList{"empty-key", "kestrel", "-o", "k.bin"};
    QTest::newRow("empty-key without -o") << QStringList{"empty-key", "lumo"};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, args);
    const Run r = cli(args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.contains("Usage: vkl-audit-cli"));
    QVERIFY(r.out.isEmpty());
}

void TestCli::help()
{
    // Help is printed to standard output with status 0, both on its own and after a command.
    for (const QStringList &args : {QStringList{"--help"}, QStringList{"events", "--help"}}) {
        const Run r = cli(args);
        QCOMPARE(r.status, 0);
        for (const char *word : {"events", "identity", "timelock", "empty-key", "verify",
                                 "--format", "--date-format", "--hour-format", "Exit status"})
            QVERIFY2(r.out.contains(word), word);
    }
}

void TestCli::settingsNeverTouched()
{
    // A settings file that asks for month first and 12 hours has no effect,
    // and no settings file appears where there was none.
    TestHome home;
    // The process is started directly here, so that HOME and the XDG folders point into an empty
    // test home.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VKL_AUDIT_CLI), {"events", m_download});
    QVERIFY(p.waitForFinished(20000));
    const QByteArray plain = p.readAllStandardOutput();
    QCOMPARE(plain, cli({"events", m_download}).out);
    // The defaults are day first and 24 hours.
    QVERIFY(plain.contains("01/07/2019 10.00.00"));
    // Any file under the home, hidden ones included, means the program wrote something there; the
    // first one found is shown.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!it.hasNext(), qPrintable(it.hasNext() ? it.next() : QString()));

    QDir().mkpath(home.path() + QStringLiteral("/.local/share/Brinvale/VKLAudit"));
    {
        // The QSettings object is scoped, so the values reach the disk before the next run.
        QSettings s(home.path() + QStringLiteral("/.local/share/Brinvale/VKLAudit/Settings.ini"),
                    QSettings::IniFormat);
        s.setValue(QStringLiteral("DateFormat"), 1);
        s.setValue(QStringLiteral("HourFormat"), 1);
    }
    p.start(QStringLiteral(VKL_AUDIT_CLI), {"events", m_download});
    QVERIFY(p.waitForFinished(20000));
    // The output must be byte for byte the same as the run with no settings.
    QCOMPARE(p.readAllStandardOutput(), plain);
}

} // namespace

// QTEST_MAIN provides a full application object because these tests create a MainWindow.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
