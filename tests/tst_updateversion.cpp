// Version file parsing and comparison, and the update server's addresses.
#include "base/version.h"
#include "update/updateserver.h"
#include "update/version.h"

#include <QNetworkRequest>
#include <QtTest>

using Update::compareVersion;
using Update::Version;

// Runs as a plain Qt test object; each slot ending in _data fills the table that QtTest feeds, row
// by row, to the slot of the same name without the suffix.
class TestUpdateVersion : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void newerThanRunning_data();
    void newerThanRunning();
    void compare_data();
    void compare();
    void endpoint();
    void requestIsSafe();
    void testSeam();
};

// Rows pair raw file bytes with the text the parsed version prints: a run of numbers joined by
// single dots, taken from the very start, so anything before the first digit yields an empty
// version, a dot counts only when a digit follows it, and any other byte ends the run.
void TestUpdateVersion::parse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray(VKL_VERSION_TEXT) << VKL_VERSION_TEXT;
    QTest::newRow("line end") << QByteArray("1.0.7\n") << "1.0.7";
    QTest::newRow("windows line end") << QByteArray("1.0.7\r\n") << "1.0.7";
    QTest::newRow("trailing text") << QByteArray("2.1 beta") << "2.1";
    QTest::newRow("word") << QByteArray("none") << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("leading blank") << QByteArray(" 1.0.7") << "";
    QTest::newRow("double dot ends the run") << QByteArray("1..2") << "1";
    QTest::newRow("trailing dot") << QByteArray("1.0.") << "1.0";
    QTest::newRow("letter after dot") << QByteArray("1.0.x") << "1.0";
    // Each number is printed without its leading zeros, so 007.010.0 reads back as 7.10.0.
    QTest::newRow("leading zeros") << QByteArray("007.010.0") << "7.10.0";
    // The explicit length keeps the zero byte and what follows it in the array; the parse must
    // still stop at it.
    QTest::newRow("zero byte ends the text") << QByteArray("1.0.6\0.9", 8) << "1.0.6";
    QTest::newRow("zero byte first") << QByteArray("\0"
                                                   "1.0.7",
                                                   6)
                                     << "";
    // Latin-1: every byte is one character, so a high byte is just text.
    QTest::newRow("latin-1 high byte") << QByteArray("1.0\xb2.5") << "1.0";
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "1.0.7")
                                     << "";
    // A part too large for 64 bits is kept digit for digit rather than overflowing or being
    // clamped.
    QTest::newRow("beyond 64 bits")
        << QByteArray("1.184467440737095516160") << "1.184467440737095516160";
}

void TestUpdateVersion::parse()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const Version version = Version::fromFileContent(content);
    QCOMPARE(version.toString(), expected);
    // An empty string and an empty version must agree, so no row can print as empty while the
    // version is not empty.
    QCOMPARE(version.isEmpty(), expected.isEmpty());
}

// Rows compare a fetched file's content against the running build's version text; content that
// parses to nothing never counts as newer.
void TestUpdateVersion::newerThanRunning_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("newer");

    QTest::newRow("same") << QByteArray(VKL_VERSION_TEXT) << false;
    QTest::newRow("leading part") << QByteArray("1.0.6") << false;
    QTest::newRow("older") << QByteArray("0.9") << false;
    // Appending .0 makes a version newer: one more part outranks an equal prefix, as the
    // longer-is-newer row in compare_data also requires.
    QTest::newRow("trailing zero is longer") << QByteArray(VKL_VERSION_TEXT ".0") << true;
    QTest::newRow("last number") << QByteArray("1.0.6.5") << true;
    QTest::newRow("third number") << QByteArray("1.0.7") << true;
    QTest::newRow("longer") << QByteArray(VKL_VERSION_TEXT ".1") << true;
    // Parts compare as numbers, not text, so a two-digit part is not ranked by its first digit.
    QTest::newRow("numeric not textual") << QByteArray("1.0.6.10") << true;
    QTest::newRow("word") << QByteArray("none") << false;
    QTest::newRow("line end") << QByteArray("1.0.7\r\n") << true;
    QTest::newRow("huge number") << QByteArray("99999999999999999999999") << true;
}

void TestUpdateVersion::newerThanRunning()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, newer);
    QCOMPARE(Update::isNewerThanRunning(Version::fromFileContent(content)), newer);
}

// Each row gives both texts and the sign of left against right; an empty version ranks below any
// parsed one, and two empty versions are equal.
void TestUpdateVersion::compare_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("expected");

    QTest::newRow("equal") << "1.2.3"
                           << "1.2.3" << 0;
    QTest::newRow("leading zeros equal") << "01.002"
                                         << "1.2" << 0;
    QTest::newRow("both empty") << ""
                                << "none" << 0;
    QTest::newRow("empty older than zero") << ""
                                           << "0" << -1;
    QTest::newRow("2 before 10") << "2"
                                 << "10" << -1;
    QTest::newRow("first number decides") << "2.0"
                                          << "1.99" << 1;
    QTest::newRow("longer is newer") << "1.0"
                                     << "1.0.0" << -1;
    QTest::newRow("beyond 64 bits") << "18446744073709551616"
                                    << "18446744073709551615" << 1;
}

void TestUpdateVersion::compare()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, expected);
    const Version a = Version::fromText(left);
    const Version b = Version::fromText(right);
    QCOMPARE(compareVersion(a, b), expected);
    // Swapping the arguments must flip the sign, which checks every row in both directions.
    QCOMPARE(compareVersion(b, a), -expected);
}

void TestUpdateVersion::endpoint()
{
    // The built-in server is reached over https only, and the default host
    // lies under a reserved domain that never resolves.
    const QUrl base = Update::baseUrl();
    QCOMPARE(base.scheme(), QStringLiteral("https"));
    QVERIFY(base.path().endsWith(QLatin1Char('/')));
    QCOMPARE(Update::versionFileUrl().scheme(), QStringLiteral("https"));
    QCOMPARE(Update::versionFileUrl().host(), base.host());
    QCOMPARE(Update::versionFileUrl().fileName(), QStringLiteral("updateVKLAudit"));
    QCOMPARE(Update::installerUrl().fileName(), QStringLiteral("BrinvaleVKLAuditSetup.exe"));
    // Removing the installer's file name must give the base back exactly, so both downloads sit
    // directly in that folder.
    QCOMPARE(Update::installerUrl().adjusted(QUrl::RemoveFilename), base);
}

void TestUpdateVersion::requestIsSafe()
{
    const QNetworkRequest request = Update::makeRequest(Update::installerUrl());
    // Redirects are followed, but never from https down to plain http.
    QCOMPARE(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::NoLessSafeRedirectPolicy));
    // A server that goes quiet is given up instead of holding the request.
    QVERIFY(request.transferTimeout() > 0);
    // Building the request must leave the target URL as given.
    QCOMPARE(request.url(), Update::installerUrl());
}

// The overrides are process-wide, so the test restores both and checks that the built-in values
// return; skipping the reset would carry the local address and short timeout into later slots.
void TestUpdateVersion::testSeam()
{
    const QUrl builtIn = Update::baseUrl();
    // A folder given without its closing slash still keeps its last part.
    Update::setBaseUrlForTesting(QUrl(QStringLiteral("http://127.0.0.1:8/a/vkl")));
    QCOMPARE(Update::versionFileUrl(),
             QUrl(QStringLiteral("http://127.0.0.1:8/a/vkl/updateVKLAudit")));
    Update::setTransferTimeoutForTesting(250);
    QCOMPARE(Update::makeRequest(Update::versionFileUrl()).transferTimeout(), 250);

    // An empty URL and a zero timeout switch the overrides off.
    Update::setBaseUrlForTesting(QUrl());
    Update::setTransferTimeoutForTesting(0);
    QCOMPARE(Update::baseUrl(), builtIn);
    // The built-in timeout is longer than the 250 ms override, showing the override really was
    // removed.
    QVERIFY(Update::makeRequest(builtIn).transferTimeout() > 250);
}

QTEST_GUILESS_MAIN(TestUpdateVersion)
#include "tst_updateversion.moc"
