/*
 * Lays out an HTML document or a PagedTable over printer pages, and paints a header band, a footer
 * band and their rules around each page's body. Margins, spacing and band sizes are kept in
 * millimetres; the rectangle methods turn them into device pixels, and every painting step
 * measures against those rectangles. The export and print entry points put the document or table
 * into m_tempDoc or m_tempTable, call print(), and read the outcome from m_printed, which print()
 * sets. paintPages owns the page loop (range, order, copies, abort) and hands each page to a
 * callback that paints the bands and then the body slice, the cover or the table page.
 */
#include "textprinter.h"

#include "pagedtable.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace {
// Inches per millimetre.
constexpr double K = 0.039370147;

// Indices into m_bands, one cached layout per band.
enum { HeaderBand = 0, FooterBand = 1 };

// Sets a document up to paint on the device with the given page size. The
// page size is held at zero until the rest is in place, so the document is
// laid out once instead of once per setting.
void prepareDocument(QTextDocument *document, QPaintDevice *device, const QSizeF &pageSize,
                     bool zeroRootMargin)
{
    document->setPageSize(QSizeF(0, 0));
    document->setUseDesignMetrics(true);
    document->documentLayout()->setPaintDevice(device);
    // The body's root frame margin is zeroed so that contentRect alone decides where its text
    // starts; band documents keep their default frame margin.
    if (zeroRootMargin) {
        QTextFrameFormat root = document->rootFrame()->frameFormat();
        root.setMargin(0);
        document->rootFrame()->setFrameFormat(root);
    }
    // A height of -1, as the bands pass, leaves the text unpaginated, so size() then gives the
    // full height the text needs at that width.
    document->setPageSize(pageSize);
}
} // namespace

TextPrinter::TextPrinter(QObject *parent)
    : QObject(parent), m_parent(qobject_cast<QWidget *>(parent)),
      m_printer(new QPrinter(QPrinter::HighResolution))
{
    // Full page with no printer margins: every margin is applied by this class's rectangles,
    // measured from the paper edge, so the printer adds none of its own.
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // Letter for these countries and for an unknown one, A4 everywhere else.
    switch (QLocale::system().country()) {
    case QLocale::AnyCountry:
    case QLocale::Canada:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
        break;
    default:
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        break;
    }
}

TextPrinter::~TextPrinter()
{
    delete m_printer;
}

QPageSize TextPrinter::pageSize() const
{
    return m_printer->pageLayout().pageSize();
}

void TextPrinter::setPageSize(const QPageSize &size)
{
    m_printer->setPageSize(size);
}

QPageLayout::Orientation TextPrinter::orientation() const
{
    return m_printer->pageLayout().orientation();
}

void TextPrinter::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
}

QString TextPrinter::docName() const
{
    return m_printer->docName();
}

void TextPrinter::setDocName(const QString &name)
{
    m_printer->setDocName(name);
}

QSizeF TextPrinter::paperSizeMm() const
{
    return m_printer->paperRect(QPrinter::Millimeter).size();
}

// The limits compare millimetres with millimetres: the paper as the printer
// sees it, converted from its device pixels.
void TextPrinter::setLeftMargin(double margin)
{
    // A side margin must be below half the paper width; anything else, a negative value included,
    // sets 0 rather than being clamped. On A4 portrait, 210 mm wide, 104 is kept and 105 gives 0.
    // The limit uses the page size and orientation set at the time of the call.
    m_leftMargin = (margin > 0 && margin < paperSizeMm().width() / 2) ? margin : 0;
}

void TextPrinter::setRightMargin(double margin)
{
    m_rightMargin = (margin > 0 && margin < paperSizeMm().width() / 2) ? margin : 0;
}

void TextPrinter::setTopMargin(double margin)
{
    // Top and bottom margins must stay below a quarter of the paper height: 74.25 mm on A4
    // portrait.
    m_topMargin = (margin > 0 && margin < paperSizeMm().height() / 4) ? margin : 0;
}

void TextPrinter::setBottomMargin(double margin)
{
    m_bottomMargin = (margin > 0 && margin < paperSizeMm().height() / 4) ? margin : 0;
}

void TextPrinter::setMargins(double margin)
{
    const QSizeF paper = paperSizeMm();
    // One value for all four sides, kept only when it is below half of both the width and the
    // height.
    const double kept =
        (margin > 0 && margin < paper.height() / 2 && margin < paper.width() / 2) ? margin : 0;
    m_leftMargin = m_rightMargin = m_topMargin = m_bottomMargin = kept;
}

void TextPrinter::setSpacing(double spacing)
{
    // Spacing, header size and footer size accept up to an eighth of the paper height, the limit
    // itself included: 37.125 mm on A4 portrait.
    m_spacing = (spacing > 0 && spacing <= paperSizeMm().height() / 8) ? spacing : 0;
}

void TextPrinter::setHeaderSize(double size)
{
    m_headerSize = (size > 0 && size <= paperSizeMm().height() / 8) ? size : 0;
}

void TextPrinter::setHeaderRule(double points)
{
    // Rule widths in points have no upper limit; zero or less means no rule is drawn.
    m_headerRule = points > 0 ? points : 0;
}

void TextPrinter::setFooterSize(double size)
{
    m_footerSize = (size > 0 && size <= paperSizeMm().height() / 8) ? size : 0;
}

void TextPrinter::setFooterRule(double points)
{
    m_footerRule = points > 0 ? points : 0;
}

QRectF TextPrinter::paperRect(QPaintDevice *device) const
{
    // The size is rescaled by the ratio of the device's DPI to the printer's, so a device with the
    // printer's DPI gets the paper size unchanged.
    const QRectF paper = m_printer->paperRect(QPrinter::DevicePixel);
    return QRectF(paper.left(), paper.top(),
                  paper.width() * device->logicalDpiX() / m_printer->logicalDpiX(),
                  paper.height() * device->logicalDpiY() / m_printer->logicalDpiY());
}

QRectF TextPrinter::headerRect(QPaintDevice *device) const
{
    const QRectF paper = paperRect(device);
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    // Millimetres become pixels as mm × K × DPI: a 5 mm margin at 1200 DPI is about 236 px.
    return QRectF(paper.left() + m_leftMargin * K * dpiX, paper.top() + m_topMargin * K * dpiY,
                  paper.width() - (m_leftMargin + m_rightMargin) * K * dpiX,
                  m_headerSize * K * dpiY);
}

QRectF TextPrinter::footerRect(QPaintDevice *device) const
{
    const QRectF paper = paperRect(device);
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    // The footer sits directly above the bottom margin, its top at paper height minus bottom
    // margin and footer size.
    return QRectF(paper.left() + m_leftMargin * K * dpiX,
                  paper.top() + paper.height() - (m_bottomMargin + m_footerSize) * K * dpiY,
                  paper.width() - (m_leftMargin + m_rightMargin) * K * dpiX,
                  m_footerSize * K * dpiY);
}

QRectF TextPrinter::contentRect(QPaintDevice *device) const
{
    const QRectF paper = paperRect(device);
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    double top = paper.top() + m_topMargin * K * dpiY;
    double height = paper.height() - (m_topMargin + m_bottomMargin) * K * dpiY;
    // Header and spacing are taken from the body only when there is a header, and likewise for the
    // footer. A4 portrait with 5 mm margins and spacing, a 10 mm header and an 8 mm footer leaves
    // 297 − 10 − 15 − 13 = 259 mm of body height.
    if (m_headerSize > 0) {
        top += (m_headerSize + m_spacing) * K * dpiY;
        height -= (m_headerSize + m_spacing) * K * dpiY;
    }
    if (m_footerSize > 0)
        height -= (m_footerSize + m_spacing) * K * dpiY;
    return QRectF(paper.left() + m_leftMargin * K * dpiX, top,
                  paper.width() - (m_leftMargin + m_rightMargin) * K * dpiX, height);
}

bool TextPrinter::exportWith(const QString &fileName, const std::function<void()> &run)
{
    // An empty name writes nothing and reports false.
    if (fileName.isEmpty())
        return false;
    // Output stays in PDF mode after the export; printWithDialog switches back to the native
    // format.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(fileName);
    // m_printed carries print()'s result out of run, since print() sets it from the document or
    // table painting.
    m_printed = false;
    run();
    return m_printed;
}

bool TextPrinter::exportPdf(const QTextDocument *document, const QString &fileName)
{
    return exportWith(fileName, [&] {
        if (document) {
            // A clone parented to this object is laid out and deleted afterwards, so the caller's
            // document keeps its own page size and root frame margin.
            m_tempDoc = document->clone(this);
        } else {
            // Without a document, the body HTML given to setBodyHtml is printed.
            m_tempDoc = new QTextDocument(this);
            m_tempDoc->setHtml(m_bodyHtml);
        }
        print(m_printer);
        delete m_tempDoc;
        m_tempDoc = nullptr;
    });
}

bool TextPrinter::exportPdf(PagedTable &table, const QString &fileName)
{
    return exportWith(fileName, [&] {
        // The table is only borrowed for this call and the pointer is cleared afterwards, so a
        // later print() does not reach it.
        m_tempTable = &table;
        print(m_printer);
        m_tempTable = nullptr;
    });
}

bool TextPrinter::exportPdfWithDialog(const QTextDocument *document, const QString &caption,
                                      const QString &fileName)
{
    QString name = fileName;
    // An existing file is overwritten without asking; an empty or missing name opens the save
    // dialog, which suggests fileName.
    if (name.isEmpty() || !QFile::exists(name)) {
        name =
            QFileDialog::getSaveFileName(m_parent, caption.isEmpty() ? tr("Export PDF") : caption,
                                         fileName, QStringLiteral("*.pdf"));
        // An empty answer means the dialog was cancelled.
        if (name.isEmpty())
            return false;
        // A name typed without a suffix gets ".pdf".
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".pdf");
    }
    return exportPdf(document, name);
}

bool TextPrinter::printWithDialog(const QTextDocument *document, const QString &caption)
{
    // Native output and an empty file name, so that an earlier PDF export does not send this print
    // job into its file.
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setOutputFileName(QString());

    QPrintDialog dialog(m_printer, m_parent);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Print Document") : caption);
    // The accepted dialog has written page range, copies and page order into m_printer, and
    // paintPages reads them from there.
    if (dialog.exec() != QDialog::Accepted)
        return false;

    if (document) {
        m_tempDoc = document->clone(this);
    } else {
        m_tempDoc = new QTextDocument(this);
        m_tempDoc->setHtml(m_bodyHtml);
    }
    m_printed = false;
    print(m_printer);
    delete m_tempDoc;
    m_tempDoc = nullptr;
    return m_printed;
}

void TextPrinter::print(QPrinter *printer)
{
    m_printed = false;
    if (!printer)
        return;
    // A document takes precedence over a table; with neither set, nothing is painted and m_printed
    // stays false.
    if (m_tempDoc)
        m_printed = printDocument(printer, m_tempDoc);
    else if (m_tempTable)
        m_printed = printTable(printer, *m_tempTable);
}

bool TextPrinter::printDocument(QPrinter *printer, QTextDocument *document)
{
    // The document is paginated at the body size, so pageCount() counts slices of the body's
    // height.
    prepareDocument(document, printer, contentRect(printer).size(), true);
    return paintPages(printer, document->pageCount(), [&](QPainter *painter, int page) {
        paintPage(painter, document, page, document->pageCount());
    });
}

bool TextPrinter::printTable(QPrinter *printer, PagedTable &table)
{
    const QRectF content = contentRect(printer);
    // With a cover, the table starts on the second page.
    const int coverPages = m_cover ? 1 : 0;
    // layout() returns the table's own page count; with a cover, 4 table pages become 5 pages, and
    // painted page 3 asks the table for its page 2.
    const int pageCount = table.layout(printer, content.size()) + coverPages;
    return paintPages(printer, pageCount, [&](QPainter *painter, int page) {
        paintBands(painter, page, pageCount);
        painter->save();
        painter->translate(content.topLeft());
        // The clip keeps cover and table inside the body rectangle, with coordinates starting at
        // its top-left corner.
        painter->setClipRect(QRectF(QPointF(0, 0), content.size()));
        if (page <= coverPages)
            m_cover(painter, QRectF(QPointF(0, 0), content.size()));
        else
            table.paintPage(painter, page - coverPages);
        painter->restore();
    });
}

bool TextPrinter::paintPages(QPrinter *printer, int pageCount,
                             const std::function<void(QPainter *, int)> &paintOnePage)
{
    // A print system that makes the copies itself gets each page once.
    const int copies = printer->supportsMultipleCopies() ? 1 : qMax(1, printer->copyCount());
    int documentCopies = copies;
    int pageCopies = 1;
    // With collateCopies() set, each page is repeated in a row; otherwise the whole range repeats.
    // Three copies of pages 1–2 come out as 1,1,1,2,2,2 or as 1,2,1,2,1,2.
    if (printer->collateCopies()) {
        documentCopies = 1;
        pageCopies = copies;
    }

    int firstPage = printer->fromPage();
    int lastPage = printer->toPage();
    // A range from 0 to 0 means all pages. The range is then cut to the pages that exist: 2 to 9
    // over 5 pages prints 2 to 5, and a range lying wholly past the end prints nothing and returns
    // false.
    if (firstPage == 0 && lastPage == 0) {
        firstPage = 1;
        lastPage = pageCount;
    }
    firstPage = qMax(1, firstPage);
    lastPage = qMin(lastPage, pageCount);
    if (lastPage < firstPage)
        return false;
    const bool backwards = printer->pageOrder() == QPrinter::LastPageFirst;

    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);

    bool first = true;
    for (int documentCopy = 0; documentCopy < documentCopies; ++documentCopy) {
        for (int step = 0; step <= lastPage - firstPage; ++step) {
            // LastPageFirst walks the same range from its end.
            const int page = backwards ? lastPage - step : firstPage + step;
            for (int pageCopy = 0; pageCopy < pageCopies; ++pageCopy) {
                // Checked before each page, so a cancelled or failed job stops without painting
                // any further pages.
                if (printer->printerState() == QPrinter::Aborted ||
                    printer->printerState() == QPrinter::Error) {
                    painter.end();
                    return false;
                }
                // begin() has already opened the first page; every later page needs newPage().
                if (!first)
                    printer->newPage();
                first = false;
                paintOnePage(&painter, page);
            }
        }
    }
    // The result of end() decides success, so a job that fails while finishing reports false.
    return painter.end();
}

double TextPrinter::headerTextHeight() const
{
    if (m_headerText.isEmpty())
        return 0;
    QTextDocument header;
    // Five-digit page numbers measure the band for the longest page text a long job can show, so
    // the height fits every page.
    header.setHtml(substitute(m_headerText, 99999, 99999));
    prepareDocument(&header, m_printer, QSizeF(headerRect(m_printer).width(), -1), false);
    // The height in pixels is divided by pixels per millimetre: at 600 DPI one millimetre is about
    // 23.6 px, so 118 px gives 5 mm.
    return header.size().height() / (K * m_printer->logicalDpiY());
}

double TextPrinter::footerTextHeight() const
{
    if (m_footerText.isEmpty())
        return 0;
    // The widest page numbers a long export can show.
    QTextDocument footer;
    footer.setHtml(substitute(m_footerText, 99999, 99999));
    prepareDocument(&footer, m_printer, QSizeF(footerRect(m_printer).width(), -1), false);
    return footer.size().height() / (K * m_printer->logicalDpiY());
}

QString TextPrinter::substitute(QString text, int pageNumber, int pageCount) const
{
    // &date; is today's date, in the default format when no date format is set and otherwise
    // formatted with m_dateFormat.
    const QDate today = QDate::currentDate();
    text.replace(QLatin1String("&page;"), QString::number(pageNumber));
    text.replace(QLatin1String("&total;"), QString::number(pageCount));
    text.replace(QLatin1String("&date;"),
                 m_dateFormat.isEmpty() ? today.toString() : today.toString(m_dateFormat));
    return text;
}

QTextDocument *TextPrinter::bandDocument(int band, const QString &html, QPaintDevice *device,
                                         qreal width)
{
    // The layout is rebuilt when the substituted HTML, the device or the width differs from the
    // last call. A band showing &page; is therefore laid out anew on every page, while a fixed
    // band is laid out only once.
    Band &cached = m_bands[band];
    if (!cached.document || cached.html != html || cached.device != device ||
        cached.width != width) {
        cached.document = std::make_unique<QTextDocument>();
        cached.document->setHtml(html);
        prepareDocument(cached.document.get(), device, QSizeF(width, -1), false);
        cached.html = html;
        cached.device = device;
        cached.width = width;
    }
    return cached.document.get();
}

void TextPrinter::paintBands(QPainter *painter, int pageNumber, int pageCount)
{
    QPaintDevice *device = painter->device();
    // Device pixels per point, used for the rule widths: about 16.7 px at 1200 DPI.
    const double onePoint = device->logicalDpiY() / 72.0;

    if (m_headerSize > 0) {
        const QRectF rect = headerRect(device);
        if (m_headerRule > 0) {
            painter->save();
            // The header rule lies below the header rectangle, offset by one point plus half the
            // pen width, so the line's upper edge sits one point under the band.
            painter->translate(0, onePoint + m_headerRule * onePoint / 2.0);
            painter->setPen(QPen(Qt::black, m_headerRule * onePoint, Qt::SolidLine, Qt::SquareCap,
                                 Qt::BevelJoin));
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
            painter->restore();
        }
        QTextDocument *header = bandDocument(
            HeaderBand, substitute(m_headerText, pageNumber, pageCount), device, rect.width());
        const qreal height = header->size().height();
        painter->save();
        // The header text is aligned to the bottom of its band, next to the rule.
        painter->translate(rect.left(), rect.top() + rect.height() - height);
        header->drawContents(painter, QRectF(0, 0, rect.width(), height));
        painter->restore();
    }

    if (m_footerSize > 0) {
        const QRectF rect = footerRect(device);
        if (m_footerRule > 0) {
            painter->save();
            // The footer rule mirrors the header rule: it sits one point plus half its width above
            // the footer rectangle.
            painter->translate(0, -(m_footerRule * onePoint / 2.0 + onePoint));
            painter->setPen(QPen(Qt::black, m_footerRule * onePoint, Qt::SolidLine, Qt::SquareCap,
                                 Qt::BevelJoin));
            painter->drawLine(rect.topLeft(), rect.topRight());
            painter->restore();
        }
        QTextDocument *footer = bandDocument(
            FooterBand, substitute(m_footerText, pageNumber, pageCount), device, rect.width());
        painter->save();
        // The footer text starts at the band's top and is clipped to the band's height by
        // drawContents.
        painter->translate(rect.topLeft());
        footer->drawContents(painter, QRectF(0, 0, rect.width(), rect.height()));
        painter->restore();
    }
}

void TextPrinter::paintPage(QPainter *painter, QTextDocument *document, int pageNumber,
                            int pageCount)
{
    paintBands(painter, pageNumber, pageCount);

    // Page n shows the n-th slice of the laid-out document.
    const QRectF content = contentRect(painter->device());
    const qreal height = content.height();
    painter->save();
    // For page 3 with body height h, the painter shifts up by 2h and only the slice from 2h to 3h
    // is drawn, so that slice lands in the body rectangle.
    painter->translate(content.left(), content.top() - (pageNumber - 1) * height);
    document->drawContents(painter, QRectF(0, (pageNumber - 1) * height, content.width(), height));
    painter->restore();
}
