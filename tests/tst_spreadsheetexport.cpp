/*
 * Qt Test cases for the spreadsheet export. Each case writes a workbook into a temporary folder
 * from TestHome and reads it back with readWorkbook as a JSON object holding sheet names, maxRow,
 * maxColumn, column widths and cells keyed by reference. The layout checks cover the table
 * anchored at B2, a bordered header row, bordered data rows and fixed column widths. The remaining
 * cases cover failure on an unwritable path and XlsxDocument accepting or refusing single cell
 * references.
 */
#include "testsupport.h"
#include "xlsxreader.h"

#include "documents/spreadsheetexport.h"
#include "documents/xlsxdocument.h"

#include <QJsonArray>
#include <QtTest>

namespace {
// The first title is not "#", so threeRowTable can show that the export writes "#" in its place.
const QStringList kHeaders = {QStringLiteral("Nr."), QStringLiteral("Gerät"),
                              QStringLiteral("Datum"), QStringLiteral("Benutzer"),
                              QStringLiteral("Ereignis")};

// The second row has an empty date, which checks that a blank cell still gets its borders. The
// other values look like dates and numbers but must come back as text.
QVector<QStringList> threeRows()
{
    return {{"1", "Lock", "12/03/2020 10.15.00", "Master", "Bolt open (5)"},
            {"2", "Keypad", "", "User 07", "Valid code (2)"},
            {"3", "Lock", "11/03/2020 08.00.00", "Dynamic user 0519", "Bolt open (98)"}};
}

// Returns the sides as "left right top bottom", with "-" for each side the cell lacks. For
// example, a cell with only a thin right border gives "- thin - -".
QString borders(const QJsonObject &cell)
{
    QStringList sides;
    for (const char *side : {"left", "right", "top", "bottom"})
        sides.append(cell.value(QLatin1String(side)).toString(QStringLiteral("-")));
    return sides.join(QLatin1Char(' '));
}
} // namespace

class TestSpreadsheetExport : public QObject
{
    Q_OBJECT

private slots:
    void threeRowTable();
    void emptyTable();
    void unwritableFile();
    // Supplies one reference per row together with whether cellReferences should accept it.
    void cellReferences_data();
    void cellReferences();
};

void TestSpreadsheetExport::threeRowTable()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/events.xlsx");
    QVERIFY(SpreadsheetExport::write(kHeaders, threeRows(), file));
    const QJsonObject book = readWorkbook(file, home.path());
    QVERIFY(!book.isEmpty());

    QCOMPARE(book.value("sheets").toArray(), QJsonArray({"Sheet1"}));
    // The header sits on row 2 and the three data rows on rows 3 to 5. The five columns run from B
    // to F, which is column 6.
    QCOMPARE(book.value("maxRow").toInt(), 5);
    QCOMPARE(book.value("maxColumn").toInt(), 6);

    // Widths in characters of the default font; the file stores them with the
    // padding Excel adds to a character count.
    const QJsonObject widths = book.value("widths").toObject();
    // Column A is left at the default width, so it has no entry.
    QVERIFY(!widths.contains("A"));
    QCOMPARE(widths.value("B").toDouble(), 5.7109375);
    for (const char *column : {"C", "D", "E"})
        QCOMPARE(widths.value(column).toDouble(), 30.7109375);
    QCOMPARE(widths.value("F").toDouble(), 70.7109375);

    const QJsonObject cells = book.value("cells").toObject();
    // Row 1 and column A stay empty.
    for (const QString &key : cells.keys())
        QVERIFY2(!key.startsWith('A') && !key.endsWith(QLatin1String("1")) && key.size() == 2,
                 qPrintable(key));

    // The header: "#" whatever the first title, every border medium.
    const QStringList headerCells = {"B2", "C2", "D2", "E2", "F2"};
    const QStringList headerTexts = {"#", "Gerät", "Datum", "Benutzer", "Ereignis"};
    for (int i = 0; i < 5; ++i) {
        const QJsonObject cell = cells.value(headerCells[i]).toObject();
        QCOMPARE(cell.value("value").toString(), headerTexts[i]);
        QCOMPARE(cell.value("type").toString(), QStringLiteral("s"));
        QCOMPARE(borders(cell), QStringLiteral("medium medium medium medium"));
    }

    // Data: text cells, numbers and dates included; B boxed left and right,
    // C to F on the right; a thin bottom on the last row only; no top.
    const QVector<QStringList> rows = threeRows();
    for (int i = 0; i < 3; ++i) {
        for (int column = 0; column < 5; ++column) {
            // Data starts one row below the header, so i = 0 and column = 4 give F3.
            const QString reference = QChar('B' + column) + QString::number(i + 3);
            const QJsonObject cell = cells.value(reference).toObject();
            QVERIFY2(!cell.isEmpty(), qPrintable(reference));
            const QString bottom = i == 2 ? QStringLiteral("thin") : QStringLiteral("-");
            const QString left = column == 0 ? QStringLiteral("thin") : QStringLiteral("-");
            // For example, the last row in column B expects "thin thin - thin", while a middle row
            // in column D expects "- thin - -".
            QCOMPARE(borders(cell), QStringLiteral("%1 thin - %2").arg(left, bottom));
            if (rows[i][column].isEmpty()) {
                // Here that is D4, the empty date of the second row.
                QVERIFY(cell.value("value").isNull()); // a blank cell keeps its borders
                continue;
            }
            QCOMPARE(cell.value("value").toString(), rows[i][column]);
            QCOMPARE(cell.value("type").toString(), QStringLiteral("s"));
        }
    }
}

void TestSpreadsheetExport::emptyTable()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/empty.xlsx");
    QVERIFY(SpreadsheetExport::write(kHeaders, {}, file));
    const QJsonObject book = readWorkbook(file, home.path());
    QVERIFY(!book.isEmpty());
    // With no data only the header row is written, so maxRow is 2, and the widths are set all the
    // same.
    QCOMPARE(book.value("maxRow").toInt(), 2);
    const QJsonObject cells = book.value("cells").toObject();
    QCOMPARE(cells.keys(), QStringList({"B2", "C2", "D2", "E2", "F2"}));
    QCOMPARE(book.value("widths").toObject().value("F").toDouble(), 70.7109375);
}

void TestSpreadsheetExport::unwritableFile()
{
    TestHome home;
    // The parent folders do not exist, so the write must return false and leave no file behind.
    const QString file = home.path() + QStringLiteral("/no/such/folder/x.xlsx");
    QVERIFY(!SpreadsheetExport::write(kHeaders, threeRows(), file));
    QVERIFY(!QFile::exists(file));
}

void TestSpreadsheetExport::cellReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("valid");
    // Valid references are upper-case column letters followed by a row of 1 or more. ZZZ lies past
    // the last column an xlsx sheet allows.
    QTest::newRow("B2") << "B2" << true;
    QTest::newRow("AA10") << "AA10" << true;
    QTest::newRow("lower case") << "b2" << false;
    QTest::newRow("row 0") << "B0" << false;
    QTest::newRow("no row") << "B" << false;
    QTest::newRow("beyond the sheet") << "ZZZ1" << false;
}

// A bad reference is refused and makes the save report failure, instead of
// writing somewhere else or silently leaving the cell out.
void TestSpreadsheetExport::cellReferences()
{
    QFETCH(QString, reference);
    QFETCH(bool, valid);
    TestHome home;
    const QString file = home.path() + QStringLiteral("/cells.xlsx");
    XlsxDocument document(file);
    // A refused write must also make save return false. The save result follows the validity of
    // the reference.
    QCOMPARE(document.write(reference, QStringLiteral("x"), XlsxFormat()), valid);
    QCOMPARE(document.save(), valid);
    if (valid) {
        const QJsonObject cells = readWorkbook(file, home.path()).value("cells").toObject();
        QCOMPARE(cells.value(reference).toObject().value("value").toString(), QStringLiteral("x"));
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheetexport.moc"
