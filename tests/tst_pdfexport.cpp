/*
 * Checks PDF reports by reading the files back through the pdftotext tool, as page texts or as
 * words with their boxes. writeReport builds the same report either page by page through
 * PagedTable or as one rich-text document, and the tests compare the two word by word within the
 * header, body and footer bands. pageBreaksAsTheRichTextEngine compares PagedTable's line
 * positions with a QTextDocument laid out on the same pages. The other tests pin TextPrinter's
 * setters and geometry, the band contents, literal printing of markup-like text, page ranges, and
 * the dialog paths.
 */
#include "testsupport.h"

#include "audit/deviceidentity.h"
#include "documents/pagedtable.h"
#include "documents/pdfexport.h"
#include "documents/reportsubject.h"
#include "documents/textprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTranslator>
#include <QtTest>

namespace {
// The five headings used by most reports here. rowsOnceInOrder relies on "Device" appearing in no
// row text, only in the heading.
const QStringList kHeaders = {QStringLiteral("#"), QStringLiteral("Device"), QStringLiteral("Date"),
                              QStringLiteral("User"), QStringLiteral("Event")};

// Rows with a marker per row ("Event-0007"), long texts that wrap over two
// or three lines in several columns, empty dates and texts that look like
// markup or placeholders.
QVector<QStringList> sampleRows(int count)
{
    QVector<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QString event = QStringLiteral("Event-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        if (i % 7 == 3)
            event += QStringLiteral(" motor in open position (low battery - bolt not open) with a "
                                    "long explanation that wraps onto a second line and perhaps "
                                    "onto a third one as well when the column is narrow");
        else if (i % 5 == 1)
            event += QStringLiteral(" bolt open (5)");
        QString user = i % 11 == 4 ? QStringLiteral("Manager 01 with a rather long name")
                                   : QStringLiteral("User %1").arg(i % 40, 2, 10, QLatin1Char('0'));
        if (i % 13 == 6)
            user = QStringLiteral("<b>&amp; %2");
        const QString date =
            i % 9 == 2 ? QString() : QStringLiteral("12/03/2020 %1.15.00").arg(i % 24);
        rows.append({QString::number(i + 1),
                     i % 3 ? QStringLiteral("Lock") : QStringLiteral("Keypad"), date, user, event});
    }
    return rows;
}

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Returns a null QString when the program cannot be started, runs past a minute or exits with
    // a non-zero code.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, in order.
QStringList pageTexts(const QString &pdf)
{
    QStringList pages =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

struct Word
{
    QString text;
    QRectF box; // points
};

// Every word with its box, one list per page.
QVector<QVector<Word>> pageWords(const QString &pdf)
{
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<QVector<Word>> pages;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">(.*)</word>"));
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page ")))
            pages.append(QVector<Word>());
        const QRegularExpressionMatch m = word.match(line);
        // Words before the first page element are ignored.
        if (m.hasMatch() && !pages.isEmpty())
            pages.last().append(
                {m.captured(5),
                 QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pages;
}

// The words a reader sees: those in the header band, the body or the footer
// band of the report's layout (the rich-text engine also writes clipped-away
// lines of a row that spans two pages, which no viewer shows).
QVector<Word> visibleWords(const QVector<Word> &words, double paperHeight)
{
    // Points per millimetre. On A4 (297 mm) the bands run 11 to 18 mm, 23 to 273 mm and 278 to 285
    // mm from the top, each with half a point of tolerance.
    const double mm = 72 / 25.4;
    const QList<QPair<double, double>> bands = {{11 * mm, 18 * mm},
                                                {23 * mm, (paperHeight - 24) * mm},
                                                {(paperHeight - 19) * mm, (paperHeight - 12) * mm}};
    QVector<Word> visible;
    for (const Word &word : words) {
        for (const auto &band : bands)
            if (word.box.top() > band.first - 0.5 && word.box.bottom() < band.second + 0.5) {
                visible.append(word);
                break;
            }
    }
    return visible;
}

// The report on paper of the given height, printed a page at a time or from
// one rich-text document of the whole table.
bool writeReport(const QVector<QStringList> &rows, const QString &fileName, double paperHeight,
                 bool oneDocument)
{
    TextPrinter printer;
    printer.setPageSize(QPageSize(QSizeF(210, paperHeight), QPageSize::Millimeter));
    PdfExport::setUp(printer, fileName, QStringLiteral("Downloaded 12/03/2020"));
    // Both ways share PdfExport::setUp. One document hands the whole table to TextPrinter as body
    // HTML and exports without a PagedTable; otherwise a PagedTable lays out the rows page by
    // page.
    if (oneDocument) {
        printer.setBodyHtml(PdfExport::bodyHtml(kHeaders, rows));
        return printer.exportPdf(nullptr, fileName);
    }
    PagedTable table(PdfExport::tableTag(), PdfExport::headingRow(kHeaders),
                     PdfExport::rowTemplate(), rows);
    return printer.exportPdf(table, fileName);
}
} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameLookAsOneDocument_data();
    void sameLookAsOneDocument();
    void pageBreaksAsTheRichTextEngine();
    void everyPageHasBands();
    void everyPageNamesTheSafe_data();
    void subjectNamesTheDevice_data();
    void subjectNamesTheDevice();
    void everyPageNamesTheSafe();
    void rowsOnceInOrder();
    void textsShownAsWritten();
    void emptyTableIsOnePage();
    void unwritableFileFails();
    void setters_data();
    void setters();
    void geometry();
    void pageRangeOrderAndCopies_data();
    void pageRangeOrderAndCopies();
    void exportWithDialogUsesExistingFile();
    void printDialogCancelled();
};

void TestPdfExport::initTestCase()
{
    // Stops early with a clear message when pdftotext cannot be found: either -v runs, or the
    // usual binary path exists.
    QVERIFY2(!runTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}).isNull() ||
                 QFile::exists(QStringLiteral("/usr/bin/pdftotext")),
             "pdftotext (poppler-utils) is needed");
}

void TestPdfExport::sameLookAsOneDocument_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("paperHeight");
    // Fixed cases on A4, then 90 rows on paper from 120 to 139 mm high, one millimetre apart, so
    // the breaks land at many points inside rows.
    QTest::newRow("empty") << 0 << 297.0;
    QTest::newRow("one") << 1 << 297.0;
    QTest::newRow("a page") << 40 << 297.0;
    QTest::newRow("four pages") << 190 << 297.0;
    // Shifting the page breaks through rows of one, two and three lines:
    // whole rows and single lines of wrapped cells move to the next page.
    for (int height = 120; height < 140; ++height)
        QTest::newRow(qPrintable(QStringLiteral("paper %1 mm").arg(height)))
            << 90 << double(height);
}

// The paged layout places every word where the one-document layout does,
// page breaks included (lines of a wrapped cell move to the next page).
void TestPdfExport::sameLookAsOneDocument()
{
    QFETCH(int, rows);
    QFETCH(double, paperHeight);
    TestHome home;
    // Same name in folders whose names print equally wide: the footers match too.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("d1")) &&
            QDir(home.path()).mkdir(QStringLiteral("d2")));
    const QString paged = home.path() + QStringLiteral("/d1/report.pdf");
    const QString whole = home.path() + QStringLiteral("/d2/report.pdf");
    const QVector<QStringList> data = sampleRows(rows);
    QVERIFY(writeReport(data, paged, paperHeight, false));
    QVERIFY(writeReport(data, whole, paperHeight, true));

    // The one-document PDF is the reference. Only words inside the bands are compared, and /d1/ is
    // rewritten to /d2/ so the file names in the footers match.
    const QVector<QVector<Word>> expected = pageWords(whole);
    const QVector<QVector<Word>> actual = pageWords(paged);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(actual.size(), expected.size());
    for (int page = 0; page < expected.size(); ++page) {
        const QVector<Word> want = visibleWords(expected[page], paperHeight);
        const QVector<Word> got = visibleWords(actual[page], paperHeight);
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < want.size(); ++i) {
            QString text = got[i].text;
            text.replace(QStringLiteral("/d1/"), QStringLiteral("/d2/"));
            QCOMPARE(text, want[i].text);
            // Within a fiftieth of a millimetre.
            const QRectF &a = got[i].box;
            const QRectF &b = want[i].box;
            QVERIFY2(qAbs(a.left() - b.left()) < 0.06 && qAbs(a.top() - b.top()) < 0.06 &&
                         qAbs(a.right() - b.right()) < 0.06 && qAbs(a.bottom() - b.bottom()) < 0.06,
                     qPrintable(QStringLiteral("page %1, %2: %3,%4 instead of %5,%6")
                                    .arg(page + 1)
                                    .arg(want[i].text)
                                    .arg(a.left())
                                    .arg(a.top())
                                    .arg(b.left())
                                    .arg(b.top())));
        }
    }
}

// Every line of every cell lands where the rich-text engine puts it, for
// page heights a pixel apart: rows that end exactly at the bottom margin,
// rows that start on the page boundary, lines of a wrapped cell that move on.
void TestPdfExport::pageBreaksAsTheRichTextEngine()
{
    // HighResolution gives many device pixels per page, so the heights below are device units, one
    // unit apart.
    QPrinter device(QPrinter::HighResolution);
    const QVector<QStringList> rows = sampleRows(24);
    PagedTable table(PdfExport::tableTag(), PdfExport::headingRow(kHeaders),
                     PdfExport::rowTemplate(), rows);
    int moved = 0;
    for (int height = 1400; height < 1640; ++height) {
        const QSizeF page(8000, height);
        // layout returns the page count it computed. The document built next is the same HTML laid
        // out by Qt with design metrics and no root margin, and it must give the same count.
        const int pages = table.layout(&device, page);

        QTextDocument document;
        document.setHtml(table.html());
        document.setUseDesignMetrics(true);
        document.documentLayout()->setPaintDevice(&device);
        QTextFrameFormat root = document.rootFrame()->frameFormat();
        root.setMargin(0);
        document.rootFrame()->setFrameFormat(root);
        document.setPageSize(page);
        QCOMPARE(pages, document.pageCount());

        QTextTable *engine = nullptr;
        // Keeps the first table frame among the root frame's children.
        for (QTextFrame *frame : document.rootFrame()->childFrames())
            engine = engine ? engine : qobject_cast<QTextTable *>(frame);
        QVERIFY(engine);
        // row runs up to rows.size() inclusive because row 0 is the heading row.
        for (int row = 0; row <= rows.size(); ++row) {
            for (int column = 0; column < 5; ++column) {
                // Each cell's text is read from its first block. In document coordinates, the line
                // tops are the block's top plus each line's y.
                const QTextBlock block = engine->cellAt(row, column).firstCursorPosition().block();
                const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
                QVector<qreal> expected;
                for (int i = 0; i < block.layout()->lineCount(); ++i)
                    expected.append(blockTop + block.layout()->lineAt(i).y());
                const QVector<qreal> actual = table.lineTops(row, column);
                QCOMPARE(actual.size(), expected.size());
                for (int i = 0; i < expected.size(); ++i) {
                    QVERIFY2(qAbs(actual[i] - expected[i]) < 0.02,
                             qPrintable(QStringLiteral("page height %1, row %2, column %3: %4 "
                                                       "instead of %5")
                                            .arg(height)
                                            .arg(row)
                                            .arg(column)
                                            .arg(actual[i])
                                            .arg(expected[i])));
                    // Counts lines beyond the first page that start within 30 units of a page's
                    // top edge. A non-zero total shows that the sweep really pushed lines across
                    // breaks.
                    if (int(expected[i] / height) > 0 && int(expected[i]) % height < 30)
                        ++moved;
                }
            }
        }
    }
    QVERIFY(moved > 0);
}

void TestPdfExport::everyPageHasBands()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/bands.pdf");
    // 150 rows fill at least three pages. Every page must carry the "Audit" header, "Page i of n",
    // the file name and the caption.
    QVERIFY(PdfExport::write(kHeaders, sampleRows(150), file, QStringLiteral("Downloaded today")));
    const QStringList pages = pageTexts(file);
    QVERIFY(pages.size() >= 3);
    for (int i = 0; i < pages.size(); ++i) {
        const QString &text = pages[i];
        QVERIFY2(text.trimmed().startsWith(QStringLiteral("Audit")), qPrintable(text.left(80)));
        QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
        QVERIFY(text.contains(QStringLiteral("bands.pdf")));
        QVERIFY(text.contains(QStringLiteral("Downloaded today")));
    }
}

void TestPdfExport::everyPageNamesTheSafe_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"it", "en", "de", "fr", "nl", "es"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestPdfExport::everyPageNamesTheSafe()
{
    // Device, lock name and serial, keypad model and firmware and the
    // download time in the header of every page, whole, in each language.
    QFETCH(QString, language);
    QTranslator translator;
    // The audit_<code> catalogue is loaded from the test binary's folder, for English as well. A
    // missing catalogue fails the row.
    QVERIFY(translator.load(QStringLiteral("audit_") + language,
                            QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&translator);

    DeviceIdentity identity;
    identity.lockName = QStringLiteral("VAULT");
    identity.lockSerialNumber = QStringLiteral("K24030117");
    identity.keypadName = QStringLiteral("Kestrel");
    identity.keypadVersion = QStringLiteral("2.10");
    identity.downloadTime = QDateTime(QDate(2026, 12, 13), QTime(17, 45), Qt::UTC);
    // The identity fills every field, and the subject must come out as four lines, all of which
    // are later looked for on every page.
    const QStringList subject = ReportSubject::lines(identity, 1, false, 0, 1);
    QCOMPARE(subject.size(), 4);

    TestHome home;
    const QString file = home.path() + QStringLiteral("/named.pdf");
    QVERIFY(PdfExport::write(kHeaders, sampleRows(150), file, QStringLiteral("Downloaded"), {},
                             subject));
    // The translator stays installed through the write, so the report's own texts use the chosen
    // language too. It is removed before the page checks.
    QCoreApplication::removeTranslator(&translator);
    const QStringList pages = pageTexts(file);
    QVERIFY(pages.size() >= 3);
    for (const QString &page : pages) {
        // The PDF's fonts join "fi" into one glyph; compatibility
        // decomposition splits it again.
        const QString text = page.normalized(QString::NormalizationForm_KC).simplified();
        for (const QString &line : subject)
            QVERIFY2(text.contains(line),
                     qPrintable(line + QStringLiteral(" | ") + text.left(300)));
    }
    // The translated words, not the English ones, outside English.
    QVERIFY(subject.first().contains(QLatin1String("1")));
    QVERIFY(subject.join(QLatin1Char(' ')).contains(QLatin1String("K24030117")));
    QVERIFY(subject.last().contains(QLatin1String("13/12/2026 05.45.00 PM")) ||
            subject.last().contains(QLatin1String("13/12/2026 05.45.00")));
    if (language != QLatin1String("en"))
        QVERIFY(!subject.first().startsWith(QLatin1String("Device:")));
}

void TestPdfExport::subjectNamesTheDevice_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("fromKey");
    QTest::addColumn<QString>("line");
    // With only a serial number set, exactly two lines come out: the device line and the lock's
    // serial line.
    QTest::newRow("lock 3") << 3 << false << "Device: Lock 3";
    QTest::newRow("keypad") << 126 << false << "Device: Keypad";
    // An audit file does not tell which lock: no number is made up.
    QTest::newRow("lock of a file") << int(ReportSubject::UnknownLock) << false << "Device: Lock";
    QTest::newRow("key") << 1 << true << "Device: Dallas audit key";
}

void TestPdfExport::subjectNamesTheDevice()
{
    QFETCH(int, device);
    QFETCH(bool, fromKey);
    QFETCH(QString, line);
    DeviceIdentity identity;
    identity.lockSerialNumber = QStringLiteral("K24030117");
    const QStringList lines = ReportSubject::lines(identity, device, fromKey, 0, 0);
    QCOMPARE(lines, (QStringList{line, QStringLiteral("Lock: serial number K24030117")}));
}

void TestPdfExport::rowsOnceInOrder()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/order.pdf");
    // 400 rows span many pages. Every Event-NNNN marker must appear once and in order, so a row
    // repeated or dropped at a page break fails the test.
    const int count = 400;
    QVERIFY(PdfExport::write(kHeaders, sampleRows(count), file, QString()));
    const QString text = pageTexts(file).join(QLatin1Char('\n'));
    static const QRegularExpression marker(QStringLiteral("Event-(\\d{4})"));
    QList<int> seen;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        seen.append(it.next().captured(1).toInt());
    QCOMPARE(seen.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(seen[i], i + 1);
    // The heading row is printed once, on the first page only.
    QCOMPARE(pageTexts(file).first().count(QStringLiteral("Device")), 1);
    QCOMPARE(text.count(QStringLiteral("Device")), 1);
}

// Texts that look like markup or placeholders (a caption from a foreign
// audit file, a user name, a file name) appear exactly as written.
void TestPdfExport::textsShownAsWritten()
{
    TestHome home;
    // The file name, the caption and the markup user of sampleRows (i = 6) contain &, < and a
    // %-placeholder. Each must print literally, neither read as HTML nor filled in as a
    // placeholder.
    const QString file = home.path() + QStringLiteral("/r&page;<i>.pdf");
    const QString caption = QStringLiteral("<b>&amp; &total; </table>");
    QVERIFY(PdfExport::write(kHeaders, sampleRows(20), file, caption));
    const QString text = pageTexts(file).join(QLatin1Char('\n'));
    QVERIFY2(text.contains(caption.trimmed()), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("r&page;<i>.pdf")));
    QVERIFY(text.contains(QStringLiteral("<b>&amp; %2")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
}

void TestPdfExport::emptyTableIsOnePage()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/empty.pdf");
    // The headings are printed as given, the first one too (unlike the
    // spreadsheet, whose "#" is fixed).
    const QStringList headings = {"Nr.", "Gerät", "Datum", "Benutzer", "Ereignis"};
    // With no rows, there is still one page with the header, the heading row and the footer.
    QVERIFY(PdfExport::write(headings, {}, file, QStringLiteral("caption")));
    const QStringList pages = pageTexts(file);
    QCOMPARE(pages.size(), 1);
    for (const QString &heading : headings)
        QVERIFY(pages[0].contains(heading));
    QVERIFY(pages[0].contains(QStringLiteral("Audit")));
    QVERIFY(pages[0].contains(QStringLiteral("Page 1 of 1")));
}

void TestPdfExport::unwritableFileFails()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/missing/folder/x.pdf");
    // A missing folder makes the write fail without leaving a file behind, and an empty file name
    // fails as well.
    QVERIFY(!PdfExport::write(kHeaders, sampleRows(3), file, QString()));
    QVERIFY(!QFile::exists(file));
    QVERIFY(!PdfExport::write(kHeaders, sampleRows(3), QString(), QString()));
}

void TestPdfExport::setters_data()
{
    // On A4 (210 x 297 mm): side margins below 105, top and bottom below
    // 74.25, all four below 105, bands and spacing up to 37.125.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("left kept") << "left" << 12.0 << 12.0;
    QTest::newRow("left zero") << "left" << 0.0 << 0.0;
    QTest::newRow("left negative") << "left" << -3.0 << 0.0;
    QTest::newRow("left just below half") << "left" << 104.9 << 104.9;
    // Exactly half the paper width is already out of range: the limit is strict, as for the top
    // margin at 74.25.
    QTest::newRow("left half") << "left" << 105.0 << 0.0;
    QTest::newRow("left wider than the paper") << "left" << 250.0 << 0.0;
    QTest::newRow("right kept") << "right" << 30.0 << 30.0;
    QTest::newRow("right too wide") << "right" << 120.0 << 0.0;
    QTest::newRow("top kept") << "top" << 74.0 << 74.0;
    QTest::newRow("top quarter") << "top" << 74.25 << 0.0;
    QTest::newRow("bottom kept") << "bottom" << 20.0 << 20.0;
    QTest::newRow("bottom too tall") << "bottom" << 80.0 << 0.0;
    QTest::newRow("all four kept") << "margins" << 12.0 << 12.0;
    QTest::newRow("all four too wide") << "margins" << 106.0 << 0.0;
    QTest::newRow("spacing eighth") << "spacing" << 37.125 << 37.125;
    QTest::newRow("spacing too tall") << "spacing" << 38.0 << 0.0;
    QTest::newRow("header kept") << "header" << 7.0 << 7.0;
    QTest::newRow("header negative") << "header" << -7.0 << 0.0;
    QTest::newRow("footer too tall") << "footer" << 40.0 << 0.0;
    QTest::newRow("header rule kept") << "headerRule" << 2.5 << 2.5;
    QTest::newRow("footer rule negative") << "footerRule" << -0.5 << 0.0;
}

// An out-of-range value stores 0 (no margin, band or rule), not the nearest
// allowed value, and leaves the other settings alone.
void TestPdfExport::setters()
{
    QFETCH(QString, setter);
    QFETCH(double, value);
    QFETCH(double, expected);
    // Each row runs one setter on a fresh A4 printer, whose defaults are a 5 mm margin and a 0.5
    // mm header rule. The left rows also check that the right margin keeps its 5.
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    QCOMPARE(printer.leftMargin(), 5.0);
    QCOMPARE(printer.headerRule(), 0.5);
    // -1 is never an expected value, so an unknown setter name fails the comparison.
    double actual = -1;
    if (setter == "left") {
        printer.setLeftMargin(value);
        actual = printer.leftMargin();
        QCOMPARE(printer.rightMargin(), 5.0);
    } else if (setter == "right") {
        printer.setRightMargin(value);
        actual = printer.rightMargin();
    } else if (setter == "top") {
        printer.setTopMargin(value);
        actual = printer.topMargin();
    } else if (setter == "bottom") {
        printer.setBottomMargin(value);
        actual = printer.bottomMargin();
    } else if (setter == "margins") {
        printer.setMargins(value);
        actual = printer.leftMargin();
        QCOMPARE(printer.rightMargin(), actual);
        QCOMPARE(printer.topMargin(), actual);
        QCOMPARE(printer.bottomMargin(), actual);
    } else if (setter == "spacing") {
        printer.setSpacing(value);
        actual = printer.spacing();
    } else if (setter == "header") {
        printer.setHeaderSize(value);
        actual = printer.headerSize();
    } else if (setter == "footer") {
        printer.setFooterSize(value);
        actual = printer.footerSize();
    } else if (setter == "headerRule") {
        printer.setHeaderRule(value);
        actual = printer.headerRule();
    } else if (setter == "footerRule") {
        printer.setFooterRule(value);
        actual = printer.footerRule();
    }
    QCOMPARE(actual, expected);
}

void TestPdfExport::geometry()
{
    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setMargins(10);
    printer.setTopMargin(11);
    QPrinter *device = printer.printer();
    // All lengths below are millimetres turned into device pixels through pxPerMm.
    const double pxPerMm = 0.039370147 * device->logicalDpiY();
    const QRectF paper = printer.paperRect(device);
    QCOMPARE(paper.size(), QSizeF(device->paperRect(QPrinter::DevicePixel).size()));

    // No bands: the body fills the page inside the margins.
    QRectF content = printer.contentRect(device);
    QCOMPARE(content.top(), paper.top() + 11 * pxPerMm);
    QCOMPARE(content.left(), paper.left() + 10 * pxPerMm);
    QCOMPARE(content.height(), paper.height() - 21 * pxPerMm);

    printer.setHeaderSize(7);
    printer.setFooterSize(8);
    content = printer.contentRect(device);
    // With a header of 7 and a footer of 8, the body starts after the 11 mm top margin, the header
    // and a 5 mm gap: 23 mm. Its height loses the 21 mm of margins plus 7 + 5 above and 8 + 5
    // below, 46 mm in all.
    QCOMPARE(content.top(), paper.top() + (11 + 7 + 5) * pxPerMm);
    QCOMPARE(content.height(), paper.height() - (21 + 7 + 5 + 8 + 5) * pxPerMm);
    const QRectF header = printer.headerRect(device);
    QCOMPARE(header.top(), paper.top() + 11 * pxPerMm);
    QCOMPARE(header.height(), 7 * pxPerMm);
    QCOMPARE(header.width(), content.width());
    const QRectF footer = printer.footerRect(device);
    // The header starts at the top margin, and the footer ends at the 10 mm bottom margin.
    QCOMPARE(footer.bottom(), paper.bottom() - 10 * pxPerMm);
    QCOMPARE(footer.height(), 8 * pxPerMm);
}

void TestPdfExport::pageRangeOrderAndCopies_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<QList<int>>("pages");
    // Each row lists the page numbers the footers must read, in file order, for pages 2 to 3 of a
    // 200-row report.
    QTest::newRow("pages 2 to 3") << 1 << false << false << QList<int>{2, 3};
    QTest::newRow("last page first") << 1 << false << true << QList<int>{3, 2};
    QTest::newRow("two copies collated") << 2 << true << false << QList<int>{2, 2, 3, 3};
    QTest::newRow("two copies") << 2 << false << false << QList<int>{2, 3, 2, 3};
}

void TestPdfExport::pageRangeOrderAndCopies()
{
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(QList<int>, pages);
    TestHome home;
    const QString file = home.path() + QStringLiteral("/range.pdf");
    TextPrinter printer;
    PdfExport::setUp(printer, file, QString());
    printer.setBodyHtml(PdfExport::bodyHtml(kHeaders, sampleRows(200)));
    printer.printer()->setFromTo(2, 3);
    printer.printer()->setCopyCount(copies);
    printer.printer()->setCollateCopies(collate);
    printer.printer()->setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    QVERIFY(printer.exportPdf(nullptr, file));
    const QStringList texts = pageTexts(file);
    QCOMPARE(texts.size(), pages.size());
    static const QRegularExpression footer(QStringLiteral("Page (\\d+) of (\\d+)"));
    for (int i = 0; i < pages.size(); ++i) {
        const QRegularExpressionMatch m = footer.match(texts[i]);
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1).toInt(), pages[i]);
        // The total in "Page n of m" stays that of the whole report, above 3, even when only two
        // pages are printed.
        QVERIFY(m.captured(2).toInt() > 3);
    }
}

void TestPdfExport::exportWithDialogUsesExistingFile()
{
    TestHome home;
    const QString file = home.path() + QStringLiteral("/existing.pdf");
    QFile existing(file);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    TextPrinter printer;
    printer.setBodyHtml(QStringLiteral("<p>Hello</p>"));
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>From the document</p>"));
    // With an existing file name, the export writes to it with no answer queued. A document passed
    // in is printed instead of the body HTML, and with nullptr the body HTML is printed.
    QVERIFY(printer.exportPdfWithDialog(&document, QString(), file));
    QVERIFY(pageTexts(file).join(QString()).contains(QStringLiteral("From the document")));
    QVERIFY(printer.exportPdfWithDialog(nullptr, QString(), file));
    QVERIFY(pageTexts(file).join(QString()).contains(QStringLiteral("Hello")));
}

void TestPdfExport::printDialogCancelled()
{
    TextPrinter printer;
    printer.setBodyHtml(QStringLiteral("<p>Hello</p>"));
    QString title;
    // Queued before printWithDialog, which blocks in the modal print dialog. The lambda records
    // the dialog's title and rejects it, so the call returns false.
    QTimer::singleShot(0, [&title] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        dialog->reject();
    });
    QVERIFY(!printer.printWithDialog(nullptr, QStringLiteral("Print the audit")));
    QCOMPARE(title, QStringLiteral("Print the audit"));
}

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
