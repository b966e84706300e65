// vkl-audit-cli activity and chart: the output contracts.
#include "auditfixtures.h"
#include "testsupport.h"

#include "clirun.h"
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <QtTest>

using namespace Fixtures;

namespace {
using Run = CliRun;

// Runs the binary whose path is compiled in as VKL_AUDIT_CLI, with a limit of 20000 ms, and
// returns its exit status, stdout and stderr.
Run cli(const QStringList &args)
{
    return runProgram(QStringLiteral(VKL_AUDIT_CLI), args, 20000);
}
} // namespace

class TestActivityCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countsPerDay();
    void countsPerHourOfTheWeek();
    void json();
    void chartImages();
    void badArguments_data();
    void badArguments();

private:
    // The temporary home lives as long as the test object, so the audit file and the charts
    // written into it stay available to every test slot.
    TestHome m_home;
    QString m_file;
};

void TestActivityCli::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(VKL_AUDIT_CLI)));
    // Newest first as a lock delivers them. 2024-03-04 is a Monday.
    QByteArray image(HeldAudit::AuditImageSize, '\0');
    // Expected results: Saturday 2024-03-02 gets one Other; Monday 2024-03-04 gets one Opening,
    // one Access and one Alarm, so 3 in total; Sunday 2024-03-10 gets one Wrong attempt; the
    // month-13 record has no day.
    const QVector<QByteArray> records = {
        downloadRecord(2024, 3, 10, 23, 59, 0, 245, 7), // Sunday 23h, wrong try
        downloadRecord(2024, 3, 4, 14, 30, 0, 5, 2),    // Monday 14h, bolt open
        downloadRecord(2024, 3, 4, 14, 5, 0, 2, 2),     // Monday 14h, valid code
        downloadRecord(2024, 13, 4, 14, 0, 0, 5, 2),    // month 13: no date
        downloadRecord(2024, 3, 4, 2, 0, 0, 12, 2),     // Monday 02h, silent alarm
        downloadRecord(2024, 3, 2, 9, 0, 0, 130, 2),    // Saturday 09h, unknown
    };
    // Each record takes 8 bytes at offset i * 8. replace keeps the image at AuditImageSize, and
    // the bytes after the sixth record stay zero.
    for (int i = 0; i < records.size(); ++i)
        image.replace(i * 8, 8, records[i]);
    AuditFileData d;
    d.kind = AuditFile::KindDownload;
    d.caption = QStringLiteral("Download time and date: 05/03/2024 17.04.09");
    d.device = 1;
    d.auditImage = image;
    d.timeLock = emptyTimeLock();
    d.identity = QByteArray(HeldAudit::IdentityImageSize, '\0');
    m_file = m_home.path() + QStringLiteral("/activity.aud");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(AuditFileWriter::toBytes(d));
}

void TestActivityCli::countsPerDay()
{
    const Run r = cli({QStringLiteral("activity"), m_file});
    QCOMPARE(r.status, 0);
    QCOMPARE(
        QString::fromUtf8(r.out),
        QStringLiteral("Day,Openings,Access,Wrong attempts,Alarms,Configuration,Other,Total\r\n"
                       "2024-03-02,0,0,0,0,0,1,1\r\n"
                       "2024-03-04,1,1,0,1,0,0,3\r\n"
                       "2024-03-10,0,0,1,0,0,0,1\r\n"));
    // The undated record is not in any CSV row and is only counted on stderr.
    QVERIFY2(r.err.contains("1 events without a valid date"), r.err.constData());
}

void TestActivityCli::countsPerHourOfTheWeek()
{
    const Run r = cli({QStringLiteral("activity"), m_file, QStringLiteral("--by"),
                       QStringLiteral("hour"), QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    // Splitting on '\n' gives the header, 168 hour rows and an empty piece after the final line
    // end, so 170 pieces; trimmed() strips the '\r' that is left.
    QCOMPARE(lines.size(), 1 + 7 * 24 + 1); // header, the hours, the last line end
    QCOMPARE(lines[0].trimmed(),
             QByteArray("Weekday,Hour,Openings,Access,Wrong attempts,Alarms,Configuration,Other,"
                        "Total"));
    // Hour rows start at 1 + (weekday - 1) * 24 + hour, with weekday 1 for Monday and 7 for
    // Sunday; Saturday 09h is 1 + 5 * 24 + 9 = 130.
    QCOMPARE(lines[1].trimmed(), QByteArray("1,0,0,0,0,0,0,0,0"));
    // The Monday 02h silent alarm is counted here as one Alarm, so the total is 1.
    QCOMPARE(lines[1 + 2].trimmed(), QByteArray("1,2,0,0,0,1,0,0,1"));
    QCOMPARE(lines[1 + 14].trimmed(), QByteArray("1,14,1,1,0,0,0,0,2"));
    QCOMPARE(lines[1 + 5 * 24 + 9].trimmed(), QByteArray("6,9,0,0,0,0,0,1,1"));
    QCOMPARE(lines[1 + 6 * 24 + 23].trimmed(), QByteArray("7,23,0,0,1,0,0,0,1"));
}

void TestActivityCli::json()
{
    Run r = cli(
        {QStringLiteral("activity"), m_file, QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(r.status, 0);
    // Days come out in ascending date order, so index 1 is the Monday.
    QJsonArray days = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(days.size(), 3);
    const QJsonObject monday = days[1].toObject();
    QCOMPARE(monday.value(QStringLiteral("day")).toString(), QStringLiteral("2024-03-04"));
    QCOMPARE(monday.value(QStringLiteral("openings")).toInt(), 1);
    QCOMPARE(monday.value(QStringLiteral("access")).toInt(), 1);
    QCOMPARE(monday.value(QStringLiteral("wrongAttempts")).toInt(), 0);
    QCOMPARE(monday.value(QStringLiteral("alarms")).toInt(), 1);
    QCOMPARE(monday.value(QStringLiteral("configuration")).toInt(), 0);
    QCOMPARE(monday.value(QStringLiteral("other")).toInt(), 0);
    QCOMPARE(monday.value(QStringLiteral("total")).toInt(), 3);

    // The --option=value spelling is accepted as well as a separate value.
    r = cli({QStringLiteral("activity"), m_file, QStringLiteral("--by=hour"),
             QStringLiteral("--format=json")});
    QCOMPARE(r.status, 0);
    const QJsonArray hours = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(hours.size(), 7 * 24);
    // The hour array has no header, so Sunday 23h is at index 6 * 24 + 23 = 167.
    const QJsonObject sunday = hours[6 * 24 + 23].toObject();
    QCOMPARE(sunday.value(QStringLiteral("weekday")).toInt(), 7);
    QCOMPARE(sunday.value(QStringLiteral("hour")).toInt(), 23);
    QCOMPARE(sunday.value(QStringLiteral("wrongAttempts")).toInt(), 1);
}

void TestActivityCli::chartImages()
{
    const QString png = m_home.path() + QStringLiteral("/chart.png");
    Run r = cli({QStringLiteral("chart"), m_file, QStringLiteral("-o"), png});
    QCOMPARE(r.status, 0);
    // A .png output path gives a raster image of 1200 by 500 pixels.
    QCOMPARE(QImage(png).size(), QSize(1200, 500));

    const QString svg = m_home.path() + QStringLiteral("/chart.svg");
    r = cli({QStringLiteral("chart"), m_file, QStringLiteral("-o"), svg, QStringLiteral("--by"),
             QStringLiteral("hour"), QStringLiteral("--language"), QStringLiteral("de")});
    QCOMPARE(r.status, 0);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    // With --language de the legend is German, and the English category name must not appear.
    QVERIFY(text.contains("Sonstige")); // the German legend
    QVERIFY(!text.contains("Other"));

    // A file that cannot be read leaves no image behind.
    const QString none = m_home.path() + QStringLiteral("/none.png");
    r = cli({QStringLiteral("chart"), m_home.path() + QStringLiteral("/missing.aud"),
             QStringLiteral("-o"), none});
    // An unreadable input gives status 1, unlike the status 2 for argument errors.
    QCOMPARE(r.status, 1);
    QVERIFY(r.err.contains("File not valid"));
    QVERIFY(!QFile::exists(none));
}

void TestActivityCli::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    // x.aud does not exist, yet each case must end with status 2 and the usage text, so the
    // arguments are checked before the file is opened.
    QTest::newRow("bad --by") << QStringList{"activity", "x.aud", "--by", "week"};
    QTest::newRow("bad format") << QStringList{"activity", "x.aud", "--format", "xml"};
    QTest::newRow("chart without -o") << QStringList{"chart", "x.aud"};
    // Only the .png and .svg outputs used in chartImages are shown to work, and a .bmp path counts
    // as an argument error.
    QTest::newRow("chart to bmp") << QStringList{"chart", "x.aud", "-o", "x.bmp"};
}

void TestActivityCli::badArguments()
{
    QFETCH(QStringList, args);
    const Run r = cli(args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("Usage:"));
}

QTEST_GUILESS_MAIN(TestActivityCli)
#include "tst_activity_cli.moc"
