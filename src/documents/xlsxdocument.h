#pragma once

#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A cell format as a value. Only borders are needed by our workbooks. A cell
// keeps the format as it was when the cell was written; changing the value
// afterwards does not touch cells already written.
class XlsxFormat
{
public:
    enum BorderStyle { BorderNone = 0, BorderThin = 1, BorderMedium = 2 };

    void setLeftBorderStyle(BorderStyle style) { m_left = style; }
    void setRightBorderStyle(BorderStyle style) { m_right = style; }
    void setTopBorderStyle(BorderStyle style) { m_top = style; }
    void setBottomBorderStyle(BorderStyle style) { m_bottom = style; }
    // All four borders.
    void setBorderStyle(BorderStyle style) { m_left = m_right = m_top = m_bottom = style; }

    BorderStyle leftBorderStyle() const { return m_left; }
    BorderStyle rightBorderStyle() const { return m_right; }
    BorderStyle topBorderStyle() const { return m_top; }
    BorderStyle bottomBorderStyle() const { return m_bottom; }

    int key() const { return m_left | m_right << 2 | m_top << 4 | m_bottom << 6; }

private:
    BorderStyle m_left = BorderNone;
    BorderStyle m_right = BorderNone;
    BorderStyle m_top = BorderNone;
    BorderStyle m_bottom = BorderNone;
};

// One workbook with one worksheet of the default name, written through
// libxlsxwriter. Rows and columns count from 1 (A = 1). Strings are stored as
// text cells. Nothing reaches the disk before save().
class XlsxDocument
{
public:
    explicit XlsxDocument(const QString &fileName);
    ~XlsxDocument();
    XlsxDocument(const XlsxDocument &) = delete;
    XlsxDocument &operator=(const XlsxDocument &) = delete;

    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int firstColumn, int lastColumn, double width);
    // cellReference like "B2".
    bool write(const QString &cellReference, const QString &text, const XlsxFormat &format);
    bool write(int row, int column, const QString &text, const XlsxFormat &format);

    // Writes the file. False when it cannot be written or when an earlier
    // call failed (the workbook would miss something).
    bool save();
    QString errorString() const { return m_error; }

private:
    lxw_format *formatFor(const XlsxFormat &format);
    bool check(int error);

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_worksheet = nullptr;
    QHash<int, lxw_format *> m_formats;
    QString m_error;
};
