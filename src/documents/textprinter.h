#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class PagedTable;
class QPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

// Prints HTML over the pages of a printer: a header band and a footer band
// on every page (with the placeholders "&page;", "&total;" and "&date;"),
// rules between the bands and the body, and the body laid out page after
// page. Lengths are millimetres, rules are points.
class TextPrinter : public QObject
{
    Q_OBJECT

public:
    explicit TextPrinter(QObject *parent = nullptr);
    ~TextPrinter() override;

    QPageSize pageSize() const;
    void setPageSize(const QPageSize &size);
    QPageLayout::Orientation orientation() const;
    void setOrientation(QPageLayout::Orientation orientation);
    QString docName() const;
    void setDocName(const QString &name);

    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double margin);
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double margin);
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double margin);
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double margin);
    void setMargins(double margin);

    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

    double headerSize() const { return m_headerSize; }
    void setHeaderSize(double size);
    double headerRule() const { return m_headerRule; }
    void setHeaderRule(double points);
    QString headerText() const { return m_headerText; }
    void setHeaderText(const QString &html) { m_headerText = html; }
    // Height in millimetres that the header text needs at the header's width.
    double headerTextHeight() const;

    double footerSize() const { return m_footerSize; }
    void setFooterSize(double size);
    double footerRule() const { return m_footerRule; }
    void setFooterRule(double points);
    QString footerText() const { return m_footerText; }
    void setFooterText(const QString &html) { m_footerText = html; }
    // Height in millimetres that the footer text needs at the footer's width.
    double footerTextHeight() const;

    QString bodyHtml() const { return m_bodyHtml; }
    void setBodyHtml(const QString &html) { m_bodyHtml = html; }
    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format) { m_dateFormat = format; }

    // A picture painted on a page of its own before a table (the report's
    // activity chart): given the painter and the body rectangle of that page.
    using CoverPainter = std::function<void(QPainter *, const QRectF &)>;
    void setCoverPainter(const CoverPainter &cover) { m_cover = cover; }

    QWidget *parentWidget() const { return m_parent; }
    QPrinter *printer() const { return m_printer; }

    // Direct PDF export of the document, or of the body HTML when there is
    // none. False when the file could not be written.
    bool exportPdf(const QTextDocument *document, const QString &fileName);
    // The same for a long table, laid out a page at a time.
    bool exportPdf(PagedTable &table, const QString &fileName);
    // Exports to fileName when that file exists, otherwise asks for a name.
    bool exportPdfWithDialog(const QTextDocument *document, const QString &caption = QString(),
                             const QString &fileName = QString());
    // Prints through the print dialog; true when something was printed.
    bool printWithDialog(const QTextDocument *document, const QString &caption = QString());

    // Rectangles in the pixels of the painting device.
    QRectF paperRect(QPaintDevice *device) const;
    QRectF headerRect(QPaintDevice *device) const;
    QRectF footerRect(QPaintDevice *device) const;
    QRectF contentRect(QPaintDevice *device) const;

public slots:
    void print(QPrinter *printer);

private:
    // Paper of the printer in millimetres, for the setters' limits.
    QSizeF paperSizeMm() const;
    void paintPage(QPainter *painter, QTextDocument *document, int pageNumber, int pageCount);
    void paintBands(QPainter *painter, int pageNumber, int pageCount);
    QString substitute(QString text, int pageNumber, int pageCount) const;
    QTextDocument *bandDocument(int band, const QString &html, QPaintDevice *device, qreal width);
    bool printDocument(QPrinter *printer, QTextDocument *document);
    bool printTable(QPrinter *printer, PagedTable &table);
    bool paintPages(QPrinter *printer, int pageCount,
                    const std::function<void(QPainter *, int)> &paintOnePage);
    bool exportWith(const QString &fileName, const std::function<void()> &run);

    QWidget *m_parent = nullptr;
    QPrinter *m_printer = nullptr;
    QTextDocument *m_tempDoc = nullptr;
    double m_leftMargin = 5;
    double m_rightMargin = 5;
    double m_topMargin = 5;
    double m_bottomMargin = 5;
    double m_spacing = 5;
    double m_headerSize = 0;
    double m_headerRule = 0.5;
    QString m_headerText;
    double m_footerSize = 0;
    double m_footerRule = 0.5;
    QString m_footerText;
    QString m_bodyHtml;
    QString m_dateFormat;

    PagedTable *m_tempTable = nullptr;
    CoverPainter m_cover;
    bool m_printed = false;
    // Laid-out header and footer of the page painted last; a band whose text
    // did not change is painted again without a new layout.
    struct Band
    {
        QString html;
        QPaintDevice *device = nullptr;
        qreal width = 0;
        std::unique_ptr<QTextDocument> document;
    };
    Band m_bands[2];
};
