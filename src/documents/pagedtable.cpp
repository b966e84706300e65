/*
 * Prints a long HTML table page by page without laying it out as one rich-text document. layout()
 * resets every cache, then calibrate() has a QTextDocument lay out the heading row and one sample
 * row to take each column's font, x and width, the row gap and the page margins. Each cell text
 * becomes a shape, its list of line heights and pitches, shared by cells with equal metrics.
 * placeLines() walks a shape down the pages, and paintPage() and lineTops() replay that placement
 * from the row tops layout() stores.
 */
#include "pagedtable.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {
// The rich-text engine measures in 1/64 pixel; so do we, to break pages
// where it does.
qint64 toFixed(qreal value)
{
    // Rounds to the nearest 1/64; 12.5 px gives 800 and 0.01 px gives 1.
    return qRound64(value * 64);
}

qreal toReal(qint64 fixed)
{
    return fixed / 64.0;
}

// HTML white space: runs of blanks, tabs and line breaks show as one blank,
// none at the ends of a cell.
QString collapseWhiteSpace(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f') {
            // A blank is remembered only after some text and written only before a following
            // character, so leading and trailing white space vanish; "  a \t b\n" gives "a b".
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace)
            result += QLatin1Char(' ');
        pendingSpace = false;
        result += c;
    }
    return result;
}

// Replaces %1 ... %9 in one pass, so a text that holds "%2" stays as it is.
QString fillTemplate(const QString &pattern, const QStringList &values)
{
    QString result;
    result.reserve(pattern.size() + 64);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Only %1 to %9 count; "%0", "%a" or a final % are copied unchanged. A placeholder past
        // the end of values gives an empty text, so "%2" with values {"x"} gives nothing.
        if (c == QLatin1Char('%') && i + 1 < pattern.size() &&
            pattern.at(i + 1) >= QLatin1Char('1') && pattern.at(i + 1) <= QLatin1Char('9')) {
            result += values.value(pattern.at(i + 1).unicode() - '1');
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QTextTable *firstTable(QTextDocument *document)
{
    // Looks only at the root frame's direct children, so the first top-level table is returned and
    // tables nested in cells are not.
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

int placeholderCount(const QString &rowTemplate)
{
    int count = 0;
    // Gives the highest placeholder present, not how many there are: a template holding only %1
    // and %5 counts 5 columns.
    for (int n = 1; n <= 9; ++n)
        if (rowTemplate.contains(QLatin1Char('%') + QString::number(n)))
            count = n;
    return count;
}
} // namespace

PagedTable::PagedTable(const QString &tableTag, const QString &headingRow,
                       const QString &rowTemplate, const QVector<QStringList> &rows)
    : m_tableTag(tableTag), m_headingRow(headingRow), m_rowTemplate(rowTemplate), m_rows(rows),
      m_columns(placeholderCount(rowTemplate))
{
}

PagedTable::~PagedTable()
{
    for (auto &cache : m_layoutCache)
        qDeleteAll(cache);
}

QString PagedTable::html() const
{
    QString html = m_tableTag + m_headingRow;
    for (const QStringList &row : m_rows) {
        QStringList escaped;
        for (int column = 0; column < m_columns; ++column)
            escaped.append(row.value(column).toHtmlEscaped());
        html += fillTemplate(m_rowTemplate, escaped);
    }
    return html + QStringLiteral("</table>");
}

QString PagedTable::cellText(int row, int column) const
{
    // The heading texts come from the calibration document, so they exist only after a successful
    // calibrate(); data row r reads m_rows[r - 1].
    if (row == 0)
        return m_headingTexts.value(column);
    return collapseWhiteSpace(m_rows[row - 1].value(column));
}

const PagedTable::CellStyle &PagedTable::style(int row, int column) const
{
    return row == 0 ? m_headingStyles[column] : m_dataStyles[column];
}

bool PagedTable::calibrate(QPaintDevice *device, const QSizeF &pageSize)
{
    // The heading row and one sample row, set up exactly as a printed
    // document: design metrics, the device, the page size, no root margin.
    QStringList sample;
    // A one-character sample gives each sample cell one short line to measure.
    for (int column = 0; column < m_columns; ++column)
        sample.append(QStringLiteral("0"));
    QTextDocument document;
    document.setHtml(m_tableTag + m_headingRow + fillTemplate(m_rowTemplate, sample) +
                     QStringLiteral("</table>"));
    document.setPageSize(QSizeF(0, 0));
    document.setUseDesignMetrics(true);
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    layout->setPaintDevice(device);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(pageSize);

    QTextTable *table = firstTable(&document);
    // On failure layout() keeps a single page and no rows, so paintPage() draws nothing and
    // lineTops() returns no tops.
    if (!table || table->rows() != 2 || table->columns() != m_columns || m_columns == 0)
        return false;

    // Top of the first line and bottom of the lowest line of a row.
    auto rowExtent = [&](int row, qint64 *top, qint64 *bottom) {
        *top = std::numeric_limits<qint64>::max();
        *bottom = 0;
        for (int column = 0; column < m_columns; ++column) {
            const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
            const QRectF rect = layout->blockBoundingRect(block);
            const QTextLayout *lines = block.layout();
            if (lines->lineCount() == 0)
                continue;
            const QTextLine first = lines->lineAt(0);
            const QTextLine last = lines->lineAt(lines->lineCount() - 1);
            *top = qMin(*top, toFixed(rect.y() + first.y()));
            *bottom = qMax(*bottom, toFixed(rect.y() + last.y() + last.height()));
        }
    };

    auto cellStyle = [&](int row, int column) {
        const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
        CellStyle style;
        const QTextBlock::iterator fragment = block.begin();
        // The font of the cell's first fragment, or the block's own format when the cell is empty,
        // is rebuilt for the device so its metrics match what will be printed.
        const QTextCharFormat format =
            fragment.atEnd() ? block.charFormat() : fragment.fragment().charFormat();
        style.font = QFont(format.font(), device);
        style.option = block.layout()->textOption();
        style.x = layout->blockBoundingRect(block).x();
        // The first line's width is taken as the cell's wrap width; makeLayout() gives every line
        // of a cell this width.
        style.width = block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).width() : 0;
        return style;
    };

    m_headingStyles.clear();
    m_dataStyles.clear();
    m_headingTexts.clear();
    for (int column = 0; column < m_columns; ++column) {
        m_headingStyles.append(cellStyle(0, column));
        m_dataStyles.append(cellStyle(1, column));
        m_headingTexts.append(table->cellAt(0, column).firstCursorPosition().block().text());
    }

    qint64 headingTop, headingBottom, sampleTop, sampleBottom;
    rowExtent(0, &headingTop, &headingBottom);
    rowExtent(1, &sampleTop, &sampleBottom);
    // The table opens the document, so the space above its first row is
    // what every continued page keeps above its first line; the space below
    // the last row, to the end of the document, is what every page keeps
    // free at its bottom.
    m_firstRowTop = headingTop;
    // The space from the heading's lowest line to the sample's first line, padding and borders
    // included; a heading bottom of 1600 (25 px) and a sample top of 2240 (35 px) give 640, which
    // is 10 px.
    m_rowGap = sampleTop - headingBottom;
    m_pageTopMargin = headingTop;
    m_tableBottomGap = toFixed(layout->documentSize().height()) - sampleBottom;
    m_pageBottomMargin = m_tableBottomGap;
    return true;
}

std::unique_ptr<QTextLayout> PagedTable::makeLayout(const CellStyle &style,
                                                    const QString &text) const
{
    auto layout = std::make_unique<QTextLayout>(text, style.font, m_device);
    layout->setTextOption(style.option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(style.width);
        line.setPosition(QPointF(0, y));
        y += std::ceil(line.ascent() + line.descent() + line.leading());
    }
    layout->endLayout();
    return layout;
}

int PagedTable::shapeOf(int row, int column)
{
    // Column texts repeat (devices, users, events), so each distinct text of
    // a column is measured once.
    QHash<QString, int> &known = m_shapeOfText[size_t(row == 0 ? m_columns + column : column)];
    // Data columns use slots 0 to n-1 and heading cells slots n to 2n-1, since a heading and a
    // data cell with the same text have different styles.
    const QString text = cellText(row, column);
    const auto found = known.constFind(text);
    if (found != known.constEnd())
        return found.value();

    const std::unique_ptr<QTextLayout> layout = makeLayout(style(row, column), text);
    QVector<Line> shape;
    QByteArray key;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // breakHeight is the line's height, used to test the page's bottom; pitch is the step to
        // the next line, rounded up as in makeLayout().
        const Line measured{toFixed(line.height()),
                            toFixed(std::ceil(line.ascent() + line.descent() + line.leading()))};
        shape.append(measured);
        // The key is the raw bytes of all the lines, so any two texts whose lines measure alike,
        // in any column, share one shape id.
        key.append(reinterpret_cast<const char *>(&measured), sizeof measured);
    }
    int id = m_shapeIds.value(key, -1);
    if (id < 0) {
        id = int(m_shapes.size());
        m_shapes.push_back(shape);
        m_shapeIds.insert(key, id);
    }
    known.insert(text, id);
    return id;
}

template<typename Place>
PagedTable::Placement PagedTable::placeLines(qint64 top, const QVector<Line> &shape,
                                             Place place) const
{
    Placement placement{top, -1, -1};
    qint64 y = top;
    for (int i = 0; i < shape.size(); ++i) {
        const Line &line = shape[i];
        // A line belongs to the page it starts on; one that starts right on
        // the boundary belongs to the page before, like a row that follows
        // one that just fitted.
        const qint64 page = y > 0 ? (y - 1) / m_pageHeight : 0;
        // A line that reaches into the bottom margin moves to the next page.
        if (y + line.breakHeight > (page + 1) * m_pageHeight - m_pageBottomMargin)
            y = (page + 1) * m_pageHeight + m_pageTopMargin;
        const int linePage = int(y / m_pageHeight);
        if (placement.firstPage < 0)
            placement.firstPage = linePage;
        placement.lastPage = linePage;
        place(i, y);
        placement.bottom = y + line.breakHeight;
        y += line.pitch;
    }
    // A cell with no lines lies on the page of its top and ends there.
    if (placement.firstPage < 0)
        placement.firstPage = placement.lastPage = int(top / m_pageHeight);
    return placement;
}

int PagedTable::layout(QPaintDevice *device, const QSizeF &pageSize)
{
    m_device = device;
    m_pageHeight = toFixed(pageSize.height());
    m_shapes.clear();
    m_shapeIds.clear();
    m_shapeOfText.assign(size_t(2 * m_columns), {});
    for (auto &cache : m_layoutCache)
        qDeleteAll(cache);
    m_layoutCache.assign(size_t(2 * m_columns), {});
    m_pageCount = 1;
    m_rowTop.clear();
    m_rowFirstPage.clear();
    m_rowLastPage.clear();
    m_cellShape.clear();
    // A zero or negative page height, or a failed calibration, leaves one page and empty row
    // tables.
    if (m_pageHeight <= 0 || !calibrate(device, pageSize))
        return m_pageCount;

    const int rows = m_rows.size() + 1;
    m_rowTop.resize(size_t(rows));
    m_rowFirstPage.resize(size_t(rows));
    m_rowLastPage.resize(size_t(rows));
    m_cellShape.resize(size_t(rows) * size_t(m_columns));

    // Each row starts at the bottom of the tallest cell above it plus the row gap; cells are
    // placed independently, so the row's page range spans all of them.
    qint64 top = m_firstRowTop;
    qint64 bottom = top;
    const auto ignore = [](int, qint64) {};
    for (int row = 0; row < rows; ++row) {
        m_rowTop[size_t(row)] = top;
        int firstPage = std::numeric_limits<int>::max();
        int lastPage = 0;
        bottom = top;
        for (int column = 0; column < m_columns; ++column) {
            const int shape = shapeOf(row, column);
            m_cellShape[size_t(row) * size_t(m_columns) + size_t(column)] = shape;
            const Placement placed = placeLines(top, m_shapes[size_t(shape)], ignore);
            bottom = qMax(bottom, placed.bottom);
            firstPage = qMin(firstPage, placed.firstPage);
            lastPage = qMax(lastPage, placed.lastPage);
        }
        m_rowFirstPage[size_t(row)] = firstPage;
        m_rowLastPage[size_t(row)] = lastPage;
        top = bottom + m_rowGap;
    }

    const qint64 height = bottom + m_tableBottomGap;
    // Rounds up: a table height of 13000 on pages of 6400 gives 3 pages.
    m_pageCount = qMax(1, int((height + m_pageHeight - 1) / m_pageHeight));
    return m_pageCount;
}

QVector<qreal> PagedTable::lineTops(int row, int column) const
{
    QVector<qreal> tops;
    if (row < 0 || size_t(row) >= m_rowTop.size() || column < 0 || column >= m_columns)
        return tops;
    const QVector<Line> &shape =
        m_shapes[size_t(m_cellShape[size_t(row) * size_t(m_columns) + size_t(column)])];
    placeLines(m_rowTop[size_t(row)], shape, [&](int, qint64 y) { tops.append(toReal(y)); });
    return tops;
}

QTextLayout *PagedTable::cachedLayout(int row, int column)
{
    // Repeated texts keep their layout; a column of unique texts (numbers,
    // times) is dropped from the cache when it grows, so memory stays flat.
    QHash<QString, QTextLayout *> &cache =
        m_layoutCache[size_t(row == 0 ? m_columns + column : column)];
    const QString text = cellText(row, column);
    auto found = cache.constFind(text);
    if (found != cache.constEnd())
        return found.value();
    // At 512 entries the whole slot is emptied, so a pointer from this method stays valid only
    // until the next call for the same slot.
    if (cache.size() >= 512) {
        qDeleteAll(cache);
        cache.clear();
    }
    // The cache owns the layout; it is deleted on eviction, on the next layout() or on
    // destruction.
    QTextLayout *layout = makeLayout(style(row, column), text).release();
    cache.insert(text, layout);
    return layout;
}

void PagedTable::paintPage(QPainter *painter, int pageNumber)
{
    if (m_rowTop.empty() || pageNumber < 1 || pageNumber > m_pageCount)
        return;
    const int page = pageNumber - 1;
    const qint64 pageTop = qint64(page) * m_pageHeight;

    painter->save();
    painter->setPen(QGuiApplication::palette().color(QPalette::Text));
    // Rows lie in page order: start at the first row that reaches this page.
    const auto first = std::lower_bound(m_rowLastPage.begin(), m_rowLastPage.end(), page);
    for (size_t row = size_t(first - m_rowLastPage.begin());
         row < m_rowTop.size() && m_rowFirstPage[row] <= page; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const QVector<Line> &shape =
                m_shapes[size_t(m_cellShape[row * size_t(m_columns) + size_t(column)])];
            QTextLayout *layout = nullptr;
            const qreal x = style(int(row), column).x;
            placeLines(m_rowTop[row], shape, [&](int index, qint64 y) {
                // Lines on other pages are skipped, and the layout is built only once a line of
                // this cell lands here.
                if (y / m_pageHeight != page)
                    return;
                if (!layout)
                    layout = cachedLayout(int(row), column);
                const QTextLine line = layout->lineAt(index);
                // draw() adds the line's own y from makeLayout(), so that y is subtracted to put
                // the line at its placed y on this page.
                line.draw(painter, QPointF(x, toReal(y - pageTop) - line.y()));
            });
        }
    }
    painter->restore();
}
