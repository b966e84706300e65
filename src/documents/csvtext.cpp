/*
 * Turns plain texts into comma-separated records, quoting a field only when it holds a comma, a
 * quote or a line break.
 */
#include "csvtext.h"

namespace CsvText {

QString field(const QString &text)
{
    bool quote = false;
    for (QChar c : text)
        quote = quote || c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
                c == QLatin1Char('\n');
    if (!quote)
        return text;
    QString quoted = text;
    // For example, a"b becomes a""b and then "a""b", so a reader takes the inner quote as data.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString record(const QStringList &fields)
{
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i)
            line += QLatin1Char(',');
        line += field(fields[i]);
    }
    return line + QStringLiteral("\r\n");
}

} // namespace CsvText
