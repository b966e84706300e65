/*
 * Builds an XLSX workbook through libxlsxwriter. The constructor opens a workbook with one
 * worksheet, the width and write calls fill it, and save() closes it, which writes the file. Rows
 * and columns arrive 1-based, are checked against the worksheet limits, and are passed on 0-based.
 * The first failure is kept in m_error, so save() reports false when any earlier call failed, and
 * formats are created once per border combination and then reused.
 */
#include "xlsxdocument.h"

#include <QFile>
#include <QRegularExpression>
#include <xlsxwriter.h>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// Maps our border styles to the library's; BorderNone gives no border.
uint8_t borderStyle(XlsxFormat::BorderStyle style)
{
    switch (style) {
    case XlsxFormat::BorderThin:
        return LXW_BORDER_THIN;
    case XlsxFormat::BorderMedium:
        return LXW_BORDER_MEDIUM;
    case XlsxFormat::BorderNone:
        break;
    }
    return LXW_BORDER_NONE;
}

// While it lives, what the library prints on stderr goes nowhere: it
// reports its failures there as "[ERROR] ..." lines besides returning them,
// and ours are the only messages a user of the tool should see.
class LibraryQuiet
{
public:
    LibraryQuiet()
    {
#ifdef Q_OS_UNIX
        // Flushed first so that text already buffered reaches the real stderr before the redirect.
        std::fflush(stderr);
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without /dev/null nothing is redirected, m_saved stays -1 and the destructor restores
        // nothing.
        if (sink < 0)
            return;
        // A close-on-exec copy of the current stderr, which the destructor puts back.
        m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved >= 0)
            ::dup2(sink, STDERR_FILENO);
        ::close(sink);
#endif
    }
    ~LibraryQuiet()
    {
#ifdef Q_OS_UNIX
        if (m_saved < 0)
            return;
        // Flushed again so that buffered library output still goes to /dev/null before the old
        // stderr returns.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
#endif
    }
    LibraryQuiet(const LibraryQuiet &) = delete;
    LibraryQuiet &operator=(const LibraryQuiet &) = delete;

private:
    int m_saved = -1;
};

// Largest row and column of a worksheet (1-based).
constexpr int MaxRow = 1048576;
constexpr int MaxColumn = 16384;
} // namespace

XlsxDocument::XlsxDocument(const QString &fileName)
{
    // QFile::encodeName gives the name as the 8-bit bytes the C library expects.
    m_workbook = workbook_new(QFile::encodeName(fileName).constData());
    if (m_workbook)
        m_worksheet = workbook_add_worksheet(m_workbook, nullptr);
    // If either step fails, m_worksheet stays null, so every later write returns false and save()
    // returns false as well.
    if (!m_worksheet)
        m_error = QStringLiteral("cannot create the workbook");
}

XlsxDocument::~XlsxDocument()
{
    // A workbook that was never saved is dropped without writing anything.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

bool XlsxDocument::check(int error)
{
    if (error == LXW_NO_ERROR)
        return true;
    // Only the first error is kept; later failures still return false but do not replace the
    // message.
    if (m_error.isEmpty())
        m_error = QString::fromUtf8(lxw_strerror(lxw_error(error)));
    return false;
}

lxw_format *XlsxDocument::formatFor(const XlsxFormat &format)
{
    // key() packs the four border styles into two bits each, so all-thin is 1 + 4 + 16 + 64 = 85;
    // formats with the same key share one library format.
    auto it = m_formats.constFind(format.key());
    if (it != m_formats.constEnd())
        return it.value();
    lxw_format *created = workbook_add_format(m_workbook);
    if (created) {
        format_set_left(created, borderStyle(format.leftBorderStyle()));
        format_set_right(created, borderStyle(format.rightBorderStyle()));
        format_set_top(created, borderStyle(format.topBorderStyle()));
        format_set_bottom(created, borderStyle(format.bottomBorderStyle()));
    }
    m_formats.insert(format.key(), created);
    return created;
}

bool XlsxDocument::setColumnWidth(int column, double width)
{
    return setColumnWidth(column, column, width);
}

bool XlsxDocument::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (!m_worksheet)
        return false;
    // An out-of-range column is recorded as an error, so save() fails later.
    if (firstColumn < 1 || lastColumn < firstColumn || lastColumn > MaxColumn)
        return check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    return check(worksheet_set_column(m_worksheet, lxw_col_t(firstColumn - 1),
                                      lxw_col_t(lastColumn - 1), width, nullptr));
}

bool XlsxDocument::write(const QString &cellReference, const QString &text,
                         const XlsxFormat &format)
{
    // Up to three capital letters and a row without a leading zero; lower-case or "$" forms do not
    // match.
    static const QRegularExpression reference(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})$"));
    const QRegularExpressionMatch match = reference.match(cellReference);
    if (!match.hasMatch())
        return check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    int column = 0;
    // Letters count in base 26 with A = 1: "AB" is 1 × 26 + 2 = 28 and "XFD" is 24 × 676 + 6 × 26
    // + 4 = 16384, the last column. Range checks happen in the numeric overload.
    for (const QChar letter : match.capturedRef(1))
        column = column * 26 + (letter.unicode() - 'A' + 1);
    return write(match.capturedRef(2).toInt(), column, text, format);
}

bool XlsxDocument::write(int row, int column, const QString &text, const XlsxFormat &format)
{
    if (!m_worksheet)
        return false;
    if (row < 1 || row > MaxRow || column < 1 || column > MaxColumn)
        return check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    // The text is passed as UTF-8 bytes together with the shared format for its borders.
    return check(worksheet_write_string(m_worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                        text.toUtf8().constData(), formatFor(format)));
}

bool XlsxDocument::save()
{
    if (!m_workbook)
        return false;
    // Closing writes the file and frees the workbook whatever the outcome.
    lxw_error result;
    {
        // Only workbook_close runs with stderr silenced; the scope ends before our own error
        // message is built.
        const LibraryQuiet quiet;
        result = workbook_close(m_workbook);
    }
    // Cleared so the destructor does not free the workbook a second time, and so later writes and
    // saves return false.
    m_workbook = nullptr;
    m_worksheet = nullptr;
    m_formats.clear();
    // False for a failed close or for any failure recorded before it.
    return check(result) && m_error.isEmpty();
}
