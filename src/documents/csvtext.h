#pragma once

#include <QStringList>

// Comma-separated text as RFC 4180 has it: a field that holds a comma, a
// double quote or a line break goes in double quotes, with its quotes
// doubled; records end in CR LF.
namespace CsvText {
QString field(const QString &text);
QString record(const QStringList &fields); // with the closing CR LF
} // namespace CsvText
