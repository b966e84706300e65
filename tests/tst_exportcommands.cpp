/*
 * Tests the export commands of MainWindow by loading a fixed event list, pointing FileDialogs at a
 * chosen path and calling the same slots the menu uses. The written files are read back:
 * spreadsheets through readWorkbook as JSON cells, and PDFs as text through the external pdftotext
 * tool. Message boxes are answered by a zero-delay timer that must be armed before the export,
 * because the export blocks inside the box's modal loop. TestHome gives each test its own
 * directory, so leftover-file checks only see what that test wrote.
 */
#include "filelimits.h"
#include "testsupport.h"
#include "xlsxreader.h"

#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/filedialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

namespace {
// Builds one AuditEvent, narrowing code to quint32 and device to quint8, so device values above
// 255 would wrap.
AuditEvent event(qint64 time, int code, int user, int device)
{
    AuditEvent e;
    e.time = time;
    e.event = quint32(code);
    e.user = user;
    e.device = quint8(device);
    return e;
}

// Six events: four with code 5, one with code 8 and one with code 9. Two have time 0, and one uses
// device 126 while the rest use device 1. The PDF counts below rely on this mix.
AuditEventList sampleEvents()
{
    return {event(700000000, 5, 0, 1), event(690000000, 5, 7, 1),   event(680000000, 8, 0, 1),
            event(0, 5, 7, 1),         event(670000000, 9, 0, 126), event(0, 5, 0, 1)};
}

// Runs pdftotext in layout mode with "-" as output, so the text comes back on standard output. If
// the tool is missing or takes over 60 seconds, the result is empty or partial and the text checks
// fail.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Hides every row but the time delay, as the filter would.
void filterToTimeDelay(MainWindow &window)
{
    // Row 2 is the only row left visible. The export tests then expect all six rows, so hidden
    // rows must still be exported.
    QTableWidget *table = window.form()->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHidden(row, row != 2);
}

// Answers the next message box with OK and records what it said.
struct MessageRecord
{
    QString title;
    QString text;
    int shown = 0;
};

// The single-shot timer only fires once an event loop runs, which is the message box's own modal
// loop. That is why this is called before the export. The record is held by pointer, so it must
// outlive the box.
void answerNextMessage(MessageRecord *record)
{
    QTimer::singleShot(0, [record] {
        // Polls until the modal widget is a QMessageBox, in case the timer fires before the box is
        // shown.
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        record->title = box->windowTitle();
        record->text = box->text();
        ++record->shown;
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

class TestExportCommands : public QObject
{
    Q_OBJECT

private slots:
    void spreadsheetHoldsEveryRow();
    void pdfHoldsEveryRowAndTheCaption();
    void translatedTexts();
    void typedNameGetsItsSuffix_data();
    void typedNameGetsItsSuffix();
    void cancelledDialogWritesNothing_data();
    void cancelledDialogWritesNothing();
    void failureIsReported_data();
    void failureIsReported();
    void fullDiskKeepsOlderFile_data();
    void fullDiskKeepsOlderFile();
};

void TestExportCommands::spreadsheetHoldsEveryRow()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    filterToTimeDelay(window);
    const QString file = home.path() + QStringLiteral("/window.xlsx");
    FileDialogs::setNextFileName(file);
    window.onExportXlsx();

    const QJsonObject book = readWorkbook(file, home.path());
    // The header sits on row 2 and the six data rows follow on rows 3 to 8, so the last row is 2 +
    // 6.
    QCOMPARE(book.value("maxRow").toInt(), 2 + 6);
    const QJsonObject cells = book.value("cells").toObject();
    const QTableWidget *table = window.form()->tableWidget;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column) {
            // Table cell (row, column) maps to column letter B plus column and sheet row row + 3.
            // For example, (0, 0) maps to B3 and (5, 4) maps to F8.
            const QString reference = QChar('B' + column) + QString::number(row + 3);
            const QString text = table->item(row, column)->text();
            QCOMPARE(cells.value(reference).toObject().value("value").toString(), text);
        }
    // D2 is the heading over table column 2.
    QCOMPARE(cells.value("D2").toObject().value("value").toString(), QStringLiteral("Date"));
}

void TestExportCommands::pdfHoldsEveryRowAndTheCaption()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    filterToTimeDelay(window);
    // The caption can come from an audit file made elsewhere: it is shown, not obeyed.
    window.form()->labelDlDate->setText(QStringLiteral("<b>&amp; 12/03/2020"));
    const QString file = home.path() + QStringLiteral("/window.pdf");
    FileDialogs::setNextFileName(file);
    window.onExportPdf();

    const QString text = pdfText(file);
    // Four sample events have code 5, so each must appear once despite the filter leaving only the
    // time delay visible.
    QCOMPARE(text.count(QStringLiteral("Bolt open (5)")), 4);
    QCOMPARE(text.count(QStringLiteral("Time delay started (8)")), 1);
    QCOMPARE(text.count(QStringLiteral("Open window started (9)")), 1);
    // The markup must come out as literal characters, which shows the label text is printed rather
    // than rendered as rich text.
    QVERIFY(text.contains(QStringLiteral("<b>&amp; 12/03/2020")));
    // The PDF must also contain the written file's name.
    QVERIFY(text.contains(QStringLiteral("window.pdf")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
}

// Both documents follow the language of the table; the spreadsheet's "#"
// stays as it is.
void TestExportCommands::translatedTexts()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    // The language is switched after the rows are loaded, so the exports must re-read the
    // translated table rather than the texts from loading time.
    window.onLangDe();
    const QString xlsx = home.path() + QStringLiteral("/de.xlsx");
    const QString pdf = home.path() + QStringLiteral("/de.pdf");
    FileDialogs::setNextFileName(xlsx);
    window.onExportXlsx();
    FileDialogs::setNextFileName(pdf);
    window.onExportPdf();

    const QJsonObject cells = readWorkbook(xlsx, home.path()).value("cells").toObject();
    QCOMPARE(cells.value("B2").toObject().value("value").toString(), QStringLiteral("#"));
    QCOMPARE(cells.value("C2").toObject().value("value").toString(), QStringLiteral("Gerät"));
    // F3 is the fifth column of the first data row.
    QCOMPARE(cells.value("F3").toObject().value("value").toString(),
             QStringLiteral("Riegel offen (5)"));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Gerät")));
    // These counts are exact, so a translated word appearing anywhere else in the PDF would break
    // them.
    QCOMPARE(text.count(QStringLiteral("Schloss")), 5);
    QCOMPARE(text.count(QStringLiteral("Tastatur")), 1);
    QVERIFY(text.contains(QStringLiteral("Seite 1 von 1")));
}

void TestExportCommands::typedNameGetsItsSuffix_data()
{
    QTest::addColumn<int>("command"); // 0 Save, 1 Export to Pdf, 2 Export to Excel
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("save") << 0 << "vault"
                          << "vault.aud";
    QTest::newRow("save, suffix typed") << 0 << "vault.aud"
                                        << "vault.aud";
    QTest::newRow("save, other suffix kept") << 0 << "vault.bak"
                                             << "vault.bak";
    QTest::newRow("pdf") << 1 << "report"
                         << "report.pdf";
    QTest::newRow("xlsx") << 2 << "report"
                          << "report.xlsx";
    QTest::newRow("dotted folder") << 2 << "v1.2/report"
                                   << "v1.2/report.xlsx";
}

void TestExportCommands::typedNameGetsItsSuffix()
{
    QFETCH(int, command);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    TestHome home;
    // The dotted folder must exist for the last row. That row checks that the dot in "v1.2" is not
    // taken as the file's suffix.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("v1.2")));
    MainWindow window;
    window.showEventList(sampleEvents());
    FileDialogs::setNextFileName(home.path() + QLatin1Char('/') + typed);
    if (command == 0)
        window.on_buttonSave_clicked();
    else if (command == 1)
        window.onExportPdf();
    else
        window.onExportXlsx();
    QVERIFY(QFile::exists(home.path() + QLatin1Char('/') + written));
    // When a suffix was added, no file may also be written under the bare typed name.
    if (typed != written)
        QVERIFY(!QFile::exists(home.path() + QLatin1Char('/') + typed));
}

void TestExportCommands::cancelledDialogWritesNothing_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("spreadsheet") << false;
    QTest::newRow("pdf") << true;
}

void TestExportCommands::cancelledDialogWritesNothing()
{
    QFETCH(bool, pdf);
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    MessageRecord record;
    // An empty name stands for a cancelled dialog.
    FileDialogs::setNextFileName(QString());
    pdf ? window.onExportPdf() : window.onExportXlsx();
    // This gives any queued message box time to appear before checking that none is modal.
    QTest::qWait(50);
    QCOMPARE(record.shown, 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The test directory must hold no files at all, not even a partial or temporary one.
    QVERIFY(QDir(home.path()).entryList(QDir::Files).isEmpty());
}

void TestExportCommands::failureIsReported_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("emptyTable");
    QTest::newRow("spreadsheet") << false << false;
    QTest::newRow("pdf") << true << false;
    QTest::newRow("empty spreadsheet") << false << true;
    QTest::newRow("empty pdf") << true << true;
}

void TestExportCommands::failureIsReported()
{
    QFETCH(bool, pdf);
    QFETCH(bool, emptyTable);
    TestHome home;
    MainWindow window;
    if (!emptyTable)
        window.showEventList(sampleEvents());
    // The "missing" directory is never created, so opening the output fails for both formats. This
    // holds with a full table and with an empty one.
    const QString file = home.path() + QStringLiteral("/missing/out") +
                         (pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx"));
    MessageRecord record;
    answerNextMessage(&record);
    FileDialogs::setNextFileName(file);
    pdf ? window.onExportPdf() : window.onExportXlsx();
    QTRY_COMPARE(record.shown, 1);
    QCOMPARE(record.text, QStringLiteral("Unable to export file"));
    QCOMPARE(record.title, QStringLiteral("Brinvale VKL Audit"));
    QVERIFY(!QFile::exists(file));
    // The override cursor must be restored on the failure path too.
    QVERIFY(!QApplication::overrideCursor());
}

void TestExportCommands::fullDiskKeepsOlderFile_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("spreadsheet") << false;
    QTest::newRow("pdf") << true;
}

void TestExportCommands::fullDiskKeepsOlderFile()
{
    // The export is cut short by a full disk: the message, and the older
    // file as it was, with no temporary file left beside it.
    QFETCH(bool, pdf);
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    // The older export sits in its own directory, so the final listing sees only files written
    // there.
    QDir(home.path()).mkdir(QStringLiteral("out"));
    const QString file =
        home.path() + (pdf ? QStringLiteral("/out/a.pdf") : QStringLiteral("/out/a.xlsx"));
    const QByteArray older = QByteArrayLiteral("an older export");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    MessageRecord record;
    answerNextMessage(&record);
    FileDialogs::setNextFileName(file);
    {
        // The limit lasts only for this block, so the read-back below runs without it. Checking
        // active() makes the test fail when the limit cannot be set, instead of passing without a
        // full disk. The two formats use different byte limits.
        FileSizeLimit full(pdf ? 4096 : 1024);
        QVERIFY(full.active());
        pdf ? window.onExportPdf() : window.onExportXlsx();
    }
    QTRY_COMPARE(record.shown, 1);
    QCOMPARE(record.text, QStringLiteral("Unable to export file"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), older);
    // Listing hidden files as well ensures no temporary file, even a dot-named one, remains beside
    // the older file.
    QCOMPARE(QDir(home.path() + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(file).fileName()});
}

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
