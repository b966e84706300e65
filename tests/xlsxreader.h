#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// Reads a workbook back with openpyxl (Debian's python3-openpyxl, under the
// system interpreter) and returns what a test needs as JSON: the sheet
// names, the used range, the column widths and every cell of the first
// sheet with its value, type and borders. Empty on failure.
inline QJsonObject readWorkbook(const QString &xlsx, const QString &scratchFolder)
{
    static const char script[] = R"(
import json, sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None and not cell.has_style:
            continue
        b = cell.border
        cells[cell.coordinate] = {
            'value': cell.value,
            'type': cell.data_type,
            'left': b.left.style, 'right': b.right.style,
            'top': b.top.style, 'bottom': b.bottom.style,
        }
widths = {}
for letter, dimension in sheet.column_dimensions.items():
    if dimension.customWidth:
        for index in range(dimension.min, dimension.max + 1):
            widths[openpyxl.utils.get_column_letter(index)] = dimension.width
print(json.dumps({'sheets': book.sheetnames, 'maxRow': sheet.max_row,
                  'maxColumn': sheet.max_column, 'widths': widths, 'cells': cells}))
)";
    const QString scriptFile = QDir(scratchFolder).filePath(QStringLiteral("readxlsx.py"));
    QFile file(scriptFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) < 0)
        return {};
    file.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {scriptFile, xlsx});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
