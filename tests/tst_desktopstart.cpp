// The tool as an installed desktop application starts it: catalogues found
// next to the executable or in the installed data folder, an audit file
// named on the command line or dropped on the window, a settings folder
// that cannot be created.
#include "auditfixtures.h"
#include "base/version.h"
#include "testsupport.h"

#include "app/windowcommandline.h"
#include "base/cataloguefolders.h"
#include "documents/auditfile.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include <QMimeData>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

using namespace Fixtures;

namespace {

// The download file holds `records` audit records for device 126. The window's event table shows
// each as a row, so tests check the row count against this number.
QByteArray downloadFileBytes(int records)
{
    AuditFileData d;
    d.kind = AuditFile::KindDownload;
    d.caption = QStringLiteral("Caption");
    d.device = 126;
    d.auditImage = downloadImage(records);
    d.timeLock = emptyTimeLock();
    d.identity = identityImage("KP1 v1.23 ABCDEFG12/05/17", "123456789", QByteArray(91, '5'),
                               bytes({18, 3, 5, 17, 4, 9}));
    return AuditFileWriter::toBytes(d);
}

// Copies audit_<code>.qm from the test executable's folder into `folder` under the name
// audit_<asCode>.qm. This lets the Italian catalogue stand in for German. QFile::copy returns
// false if the source is missing or the target already exists.
bool copyCatalogue(const QString &code, const QString &folder, const QString &asCode)
{
    QDir().mkpath(folder);
    return QFile::copy(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("audit_%1.qm").arg(code)),
                       QDir(folder).filePath(QStringLiteral("audit_%1.qm").arg(asCode)));
}

} // namespace

class TestDesktopStart : public QObject
{
    Q_OBJECT

private slots:
    void catalogueLookupOrder_data();
    void catalogueLookupOrder();
    void commandLine_data();
    void commandLine();
    void fileGivenAtStart_data();
    void fileGivenAtStart();
    void droppedFile();
    void settingsFolderCannotBeCreated();
};

void TestDesktopStart::catalogueLookupOrder_data()
{
    QTest::addColumn<bool>("inExecutableFolder");
    QTest::addColumn<bool>("inInstalledFolder");
    QTest::addColumn<QString>("keypad"); // what "Keypad" reads as after loading "de"
    // The executable's folder holds the German catalogue, the installed
    // folder one that answers in Italian: the text tells which was taken.
    QTest::newRow("both: the executable's folder first") << true << true << "Tastatur";
    QTest::newRow("installed folder only") << false << true << "Tastiera";
    QTest::newRow("none: English") << false << false << "Keypad";
}

void TestDesktopStart::catalogueLookupOrder()
{
    QFETCH(bool, inExecutableFolder);
    QFETCH(bool, inInstalledFolder);
    QFETCH(QString, keypad);
    // The temporary folder plays the install prefix, with bin below it. The installed folder then
    // lies at share/.../translations beside bin.
    QTemporaryDir prefix;
    const QString bin = prefix.path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(Catalogues::installedFolder(bin),
             prefix.path() + QStringLiteral("/share/brinvale-vkl-audit/translations"));
    if (inExecutableFolder)
        QVERIFY(copyCatalogue(QStringLiteral("de"), bin, QStringLiteral("de")));
    if (inInstalledFolder)
        QVERIFY(copyCatalogue(QStringLiteral("it"), Catalogues::installedFolder(bin),
                              QStringLiteral("de")));

    QTranslator translator;
    const bool loaded = Catalogues::loadApplication(translator, QStringLiteral("de"),
                                                    Catalogues::searchFolders(bin));
    // Loading succeeds when either folder holds audit_de.qm.
    QCOMPARE(loaded, inExecutableFolder || inInstalledFolder);
    const QString text = translator.translate("MainWindow", "Keypad");
    // QTranslator returns an empty string for an untranslated text, so empty maps to the English
    // source.
    QCOMPARE(text.isEmpty() ? QStringLiteral("Keypad") : text, keypad);
}

void TestDesktopStart::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("error");
    QTest::newRow("nothing") << QStringList{} << false << QString() << false;
    QTest::newRow("a file") << QStringList{"/tmp/a b/ü.aud"} << false << "/tmp/a b/ü.aud" << false;
    QTest::newRow("help") << QStringList{"--help"} << true << QString() << false;
    QTest::newRow("unknown option") << QStringList{"--open"} << false << QString() << true;
    // With two files the first is still kept, but the request also carries an error.
    QTest::newRow("two files") << QStringList{"a.aud", "b.aud"} << false << "a.aud" << true;
    // "--" ends the options, so "-x.aud" is taken as a file name.
    QTest::newRow("a file that looks like an option")
        << QStringList{"--", "-x.aud"} << false << "-x.aud" << false;
}

void TestDesktopStart::commandLine()
{
    QFETCH(QStringList, arguments);
    const WindowCommandLine::Request request = WindowCommandLine::parse(arguments);
    QTEST(request.help, "help");
    QTEST(request.file, "file");
    QTEST(!request.error.isEmpty(), "error");
}

void TestDesktopStart::fileGivenAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("good, spaces and non-ASCII letters") << "Tresor Zürich été.aud" << true;
    QTest::newRow("damaged") << "damaged.aud" << false;
    QTest::newRow("missing") << "missing.aud" << false;
}

void TestDesktopStart::fileGivenAtStart()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    TestHome home;
    const QString path = home.path() + QLatin1Char('/') + name;
    QByteArray bytes = downloadFileBytes(20);
    if (name.startsWith(QLatin1String("damaged")))
        bytes[3 + 14 + 1 + 8] = char(bytes[3 + 14 + 1 + 8] ^ 0x01); // inside the audit image
    if (!name.startsWith(QLatin1String("missing")))
        QVERIFY(writeAll(path, bytes));

    MainWindow window;
    window.show();
    BoxCatcher boxes;
    // The open is deferred: the table is still empty right after the call.
    window.openFileAtStart(path);
    // Not before the event loop runs: the window shows first.
    QCOMPARE(window.form()->tableWidget->rowCount(), 0);
    if (valid) {
        // QTRY_COMPARE runs the event loop until the deferred open fills 20 rows or the timeout
        // expires.
        QTRY_COMPARE(window.form()->tableWidget->rowCount(), 20);
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT " - ") + name);
        QVERIFY(boxes.texts.isEmpty());
    } else {
        // Damaged and missing files give the same message, and the title keeps no file name.
        QTRY_COMPARE(boxes.texts, QStringList{"File not valid"});
        QCOMPARE(window.form()->tableWidget->rowCount(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT));
    }
}

void TestDesktopStart::droppedFile()
{
    TestHome home;
    const QString good = home.path() + QStringLiteral("/dropped file.aud");
    const QString other = home.path() + QStringLiteral("/notes.txt");
    QVERIFY(writeAll(good, downloadFileBytes(7)));
    QVERIFY(writeAll(other, downloadFileBytes(9)));
    MainWindow window;
    window.show();

    // sendEvent delivers both events at once. The drop counts only if the window accepted both the
    // enter and the drop.
    auto drop = [&window](const QList<QUrl> &urls) {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint at(window.width() / 2, window.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        return enter.isAccepted() && dropped.isAccepted();
    };
    // Anything but one local audit file is refused and changes nothing.
    QVERIFY(!drop({QUrl::fromLocalFile(other)}));
    QVERIFY(!drop({QUrl::fromLocalFile(good), QUrl::fromLocalFile(good)}));
    QVERIFY(!drop({QUrl(QStringLiteral("https://example.invalid/a.aud"))}));
    // Gives any deferred open time to run, so the empty table shows that nothing was queued by the
    // refused drops.
    QTest::qWait(20);
    QCOMPARE(window.form()->tableWidget->rowCount(), 0);

    QVERIFY(drop({QUrl::fromLocalFile(good)}));
    QTRY_COMPARE(window.form()->tableWidget->rowCount(), 7);
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT " - dropped file.aud"));
}

void TestDesktopStart::settingsFolderCannotBeCreated()
{
    // The settings folder would lie below a plain file, so it cannot be made,
    // whoever runs the test (root included): a home that takes no folders.
    TestHome home;
    const QString settings = TestHome::settingsFile();
    QVERIFY(settings.startsWith(home.path() + QLatin1Char('/')));
    // The first path part below home. If the settings were <home>/a/b/x.conf, a plain file is
    // written at <home>/a.
    const QString blocker =
        home.path() + QLatin1Char('/') + settings.mid(home.path().size() + 1).section('/', 0, 0);
    QVERIFY(writeAll(blocker, "not a folder"));
    {
        MainWindow window;
        window.show();
        QCOMPARE(window.currentLanguage(), QStringLiteral("en"));
        QCOMPARE(window.form()->tabWidget->tabText(0), QStringLiteral("Events"));
        // The language still changes in memory although it cannot be stored.
        window.onLangDe(); // a write that fails silently
        QCOMPARE(window.currentLanguage(), QStringLiteral("de"));
        // The window is closed and destroyed inside this block, so any write on close or
        // destruction has already happened before the checks below.
        QVERIFY(window.close());
    }
    QVERIFY(QFileInfo(blocker).isFile());
    QVERIFY(!QFileInfo::exists(settings));
}

QTEST_MAIN(TestDesktopStart)
#include "tst_desktopstart.moc"
