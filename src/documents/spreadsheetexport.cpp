#include "spreadsheetexport.h"

#include "xlsxdocument.h"

#include "files/stagedfile.h"

namespace SpreadsheetExport {

namespace {
// A workbook is a zip archive; its end-of-directory record comes last.
const QByteArray ArchiveEnd = QByteArrayLiteral("PK\x05\x06");
constexpr int ArchiveEndSize = 22;
} // namespace

bool write(const QStringList &headers, const QVector<QStringList> &rows, const QString &fileName)
{
    StagedFile staged(fileName);
    if (!staged.open())
        return false;
    XlsxDocument document(staged.temporaryPath());

    XlsxFormat headerFormat;
    headerFormat.setBorderStyle(XlsxFormat::BorderMedium);

    // Column A stays at the default width and empty.
    document.setColumnWidth(2, 5);
    document.setColumnWidth(3, 5, 30);
    document.setColumnWidth(6, 70);

    document.write(QStringLiteral("B2"), QStringLiteral("#"), headerFormat);
    const char *const headerCells[] = {"C2", "D2", "E2", "F2"};
    for (int i = 0; i < 4; ++i)
        document.write(QLatin1String(headerCells[i]), headers.value(i + 1), headerFormat);

    // The "#" column is boxed on both sides, the others only on the right;
    // the last row closes the table with a thin bottom border. The header's
    // medium bottom border closes the top.
    XlsxFormat dataFormat;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &cells = rows[i];
        const int row = i + 3;
        dataFormat.setLeftBorderStyle(XlsxFormat::BorderThin);
        dataFormat.setRightBorderStyle(XlsxFormat::BorderThin);
        if (i == rows.size() - 1)
            dataFormat.setBottomBorderStyle(XlsxFormat::BorderThin);
        document.write(row, 2, cells.value(0), dataFormat);
        dataFormat.setLeftBorderStyle(XlsxFormat::BorderNone);
        for (int column = 1; column < 5; ++column)
            document.write(row, column + 2, cells.value(column), dataFormat);
    }

    return document.save() && staged.endsWith(ArchiveEnd, ArchiveEndSize) && staged.commit();
}

} // namespace SpreadsheetExport
