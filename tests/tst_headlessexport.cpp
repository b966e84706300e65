/*
 * Runs both document exports under a bare QGuiApplication created in main, then checks that the
 * PDF starts with its header and that the spreadsheet file is not empty.
 */
#include "testsupport.h"

#include "documents/pdfexport.h"
#include "documents/spreadsheetexport.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>

// The command-line tool exports without any widget: a QGuiApplication on the
// offscreen platform is all the exports may need.
class TestHeadlessExport : public QObject
{
    Q_OBJECT

private slots:
    void exportsWithoutWidgets();
};

void TestHeadlessExport::exportsWithoutWidgets()
{
    // Guards the premise: if a QApplication were running, a widget dependency in the exports would
    // go unnoticed.
    QVERIFY(!qobject_cast<QApplication *>(QCoreApplication::instance()));
    TestHome home;
    const QStringList headers = {"#", "Device", "Date", "User", "Event"};
    const QVector<QStringList> rows = {
        {"1", "Lock", "12/03/2020 10.15.00", "Master", "Bolt open (5)"}};
    const QString pdf = home.path() + QStringLiteral("/cli.pdf");
    const QString xlsx = home.path() + QStringLiteral("/cli.xlsx");
    QVERIFY(PdfExport::write(headers, rows, pdf, QStringLiteral("caption")));
    QVERIFY(SpreadsheetExport::write(headers, rows, xlsx));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first five bytes are checked here; for the spreadsheet a non-zero size is the whole
    // check.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(QFileInfo(xlsx).size() > 0);
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestHeadlessExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_headlessexport.moc"
