#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QStringList>
#include <QTextOption>
#include <QVector>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextLayout;

// A long HTML table printed a page at a time. Laying out one rich-text
// document of many thousand rows costs time and memory that grow faster
// than the rows; here the rich-text engine lays out only a sample of the
// table (the heading row and one row of the template), and every row is then
// placed with the measures taken from it: column positions and widths, fonts,
// line heights, the spacing between rows and the page breaks, which move a
// line that does not fit to the top of the next page as the engine does.
// Each page paints only its own lines, so time and memory grow linearly.
class PagedTable
{
public:
    // tableTag: the opening "<table ...>" tag; headingRow: the first row as
    // HTML; rowTemplate: one row with "%1" ... "%n" for the cells. rows: the
    // cell texts as plain text, shown as written (white space collapses as in
    // HTML).
    PagedTable(const QString &tableTag, const QString &headingRow, const QString &rowTemplate,
               const QVector<QStringList> &rows);
    ~PagedTable();
    PagedTable(const PagedTable &) = delete;
    PagedTable &operator=(const PagedTable &) = delete;

    // Lays the table out for pages of the given size on the device; returns
    // the page count, at least 1.
    int layout(QPaintDevice *device, const QSizeF &pageSize);
    int pageCount() const { return m_pageCount; }
    // Paints page n (from 1) with the painter's origin at the top-left corner
    // of the page's body.
    void paintPage(QPainter *painter, int pageNumber);

    // Where the lines of a cell lie after layout(), in device pixels from the
    // top of the first page; row 0 is the heading row.
    QVector<qreal> lineTops(int row, int column) const;

    // The whole table as one HTML document (the same look, laid out by the
    // rich-text engine).
    QString html() const;

private:
    struct CellStyle
    {
        QFont font;
        QTextOption option;
        qreal x = 0;
        qreal width = 0;
    };
    struct Line
    {
        qint64 breakHeight; // fixed point, 1/64 pixel
        qint64 pitch;
    };
    struct Placement
    {
        qint64 bottom;
        int firstPage;
        int lastPage;
    };

    bool calibrate(QPaintDevice *device, const QSizeF &pageSize);
    const CellStyle &style(int row, int column) const;
    QString cellText(int row, int column) const;
    int shapeOf(int row, int column);
    std::unique_ptr<QTextLayout> makeLayout(const CellStyle &style, const QString &text) const;
    QTextLayout *cachedLayout(int row, int column);
    // Places the lines of one cell from top; calls place(line, y) for each.
    template<typename Place>
    Placement placeLines(qint64 top, const QVector<Line> &shape, Place place) const;

    QString m_tableTag;
    QString m_headingRow;
    QString m_rowTemplate;
    QStringList m_headingTexts;
    QVector<QStringList> m_rows;
    int m_columns = 0;

    QPaintDevice *m_device = nullptr;
    QVector<CellStyle> m_headingStyles;
    QVector<CellStyle> m_dataStyles;
    qint64 m_pageHeight = 0;
    qint64 m_firstRowTop = 0;
    qint64 m_rowGap = 0;
    qint64 m_pageTopMargin = 0;
    qint64 m_pageBottomMargin = 0;
    qint64 m_tableBottomGap = 0;
    int m_pageCount = 1;

    std::vector<QVector<Line>> m_shapes;
    QHash<QByteArray, int> m_shapeIds;
    std::vector<QHash<QString, int>> m_shapeOfText; // per column and heading
    std::vector<int> m_cellShape;                   // row-major, heading row first
    std::vector<qint64> m_rowTop;
    std::vector<int> m_rowFirstPage;
    std::vector<int> m_rowLastPage;
    std::vector<QHash<QString, QTextLayout *>> m_layoutCache;
};
