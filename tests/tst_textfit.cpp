// Every text of the window whole, in each language and date and hour format,
// at the platform's default font: each text is measured with the metrics of
// the widget that shows it and compared with the room that widget gives it.
#include "auditfixtures.h"
#include "testsupport.h"

#include "archiveview/archivedialog.h"
#include "base/settingspath.h"
#include "dialogs/selectlockdialog.h"
#include "documents/pdfexport.h"
#include "documents/reportsubject.h"
#include "documents/textprinter.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/qchecklist.h"
#include "widgets/textfit.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace Fixtures;

namespace {

const char *const Languages[] = {"it", "en", "es", "fr", "nl", "de"};
const int LanguageValue[] = {0, 1, 2, 3, 4, 5};

// Collects every text that does not fit, so one run names all of them.
struct Misfits
{
    QStringList found;
    void check(const QString &what, int needed, int room)
    {
        if (needed > room)
            found << QStringLiteral("%1: needs %2, has %3").arg(what).arg(needed).arg(room);
    }
};

void checkTable(Misfits &misfits, const QTableWidget *table, bool skipStretchedLast)
{
    const QHeaderView *header = table->horizontalHeader();
    int columns = table->columnCount();
    if (skipStretchedLast && header->stretchLastSection())
        --columns; // the last column takes whatever room is left
    for (int column = 0; column < columns; ++column) {
        const int room = table->columnWidth(column);
        const QString name = table->objectName() + QStringLiteral(" column %1").arg(column);
        if (const QTableWidgetItem *item = table->horizontalHeaderItem(column))
            misfits.check(name + QStringLiteral(" header \"%1\"").arg(item->text()),
                          TextFit::headerTextWidth(header, item->text()), room);
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QTableWidgetItem *item = table->item(row, column))
                misfits.check(name + QStringLiteral(" \"%1\"").arg(item->text()),
                              TextFit::cellTextWidth(table, item->text()), room);
        }
    }
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void balancedLines();
    void compactRows();

private:
    TestHome m_home;
    QString m_file;
};

void TestTextFit::initTestCase()
{
    // One audit with the widest texts each column can get: the last second of
    // a year before and after noon, a dynamic user, time-lock periods with
    // their years.
    MainWindow window;
    HeldAudit &held = window.held();
    QByteArray audit(HeldAudit::AuditImageSize, '\0');
    const QByteArray records[] = {
        downloadRecord(2024, 12, 31, 12, 59, 59, 5, 93),
        downloadRecord(2024, 12, 31, 10, 58, 58, 98, 7),
        downloadRecord(2024, 12, 28, 23, 59, 59, 249, 0),
        downloadRecord(2024, 12, 28, 0, 0, 0, 2, 1),
    };
    for (int i = 0; i < 4; ++i)
        audit.replace(8 * i, 8, records[i]);
    std::memcpy(held.auditImage, audit.constData(), size_t(audit.size()));
    const QByteArray identity =
        identityImage("KP1 v1.23 ABCDEFG12/05/17", "123456789  LOCK1 v2.0 10 15",
                      QByteArray(91, '5'), bytes({24, 12, 31, 12, 59, 59}));
    std::memcpy(held.identityImage, identity.constData(), size_t(identity.size()));
    QByteArray timeLock = emptyTimeLock();
    const QByteArray period = bytes({0x18, 0x1C, 0x00, 0x12, 0x1A, 0x8C, 0x00, 0x08});
    timeLock.replace(TimeLockImage::ClosingPeriods, 8, period);
    timeLock.replace(TimeLockImage::OpeningPeriods, 8, period);
    timeLock.replace(TimeLockImage::DayTable1, 4, bytes({0x30, 0x08, 0x00, 0x12}));
    timeLock.replace(TimeLockImage::DaylightSaving, 5, bytes({0x1F, 0x03, 0x1B, 0x0A, 0x18}));
    std::memcpy(held.timeLockImage, timeLock.constData(), size_t(timeLock.size()));
    held.auditSource = 1;
    held.device = 3;
    AuditEvent any;
    any.time = 1;
    held.eventList = {any};
    m_file = m_home.path() + QStringLiteral("/widest.aud");
    QVERIFY(window.saveAuditFile(m_file));
}

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    for (int language = 0; language < 6; ++language)
        for (int dateFormat = 0; dateFormat < 2; ++dateFormat)
            for (int hourFormat = 0; hourFormat < 2; ++hourFormat)
                QTest::addRow("%s %s %s", Languages[language], dateFormat ? "mm/dd" : "dd/mm",
                              hourFormat ? "12h" : "24h")
                    << language << dateFormat << hourFormat;
}

void TestTextFit::everyTextFits()
{
    QFETCH(int, language);
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    writeSetting(QStringLiteral("Language"), LanguageValue[language]);
    writeSetting(QStringLiteral("DateFormat"), dateFormat);
    writeSetting(QStringLiteral("HourFormat"), hourFormat);

    MainWindow window;
    QCOMPARE(window.currentLanguage(), QLatin1String(Languages[language]));
    QVERIFY(window.openAuditFile(m_file));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui::MainWindow *ui = window.form();
    Misfits misfits;

    // The 12-hour dates end in AM or PM.
    QCOMPARE(ui->tableWidget->item(0, 2)->text().endsWith(QLatin1String(" PM")), hourFormat == 1);

    // Tool row: every button, whatever its number, keeps its designed size
    // at least and holds its label whole.
    int buttons = 0;
    for (int i = 0; i < ui->horizontalLayout->count(); ++i) {
        auto *button = qobject_cast<QToolButton *>(ui->horizontalLayout->itemAt(i)->widget());
        if (!button || button->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
            continue;
        ++buttons;
        const QString name = QStringLiteral("tool button \"%1\"").arg(button->text());
        QVERIFY(button->width() >= 75 && button->height() >= 80);
        misfits.check(name + QStringLiteral(" width"), TextFit::toolButtonWidthNeeded(button),
                      button->width());
        misfits.check(name + QStringLiteral(" height"), button->sizeHint().height(),
                      button->height());
        // The hint itself holds the widest line of the label.
        misfits.check(name + QStringLiteral(" line"),
                      TextFit::linesWidth(button->fontMetrics(), button->text()),
                      button->sizeHint().width());
    }
    QVERIFY(buttons >= 10);

    // Filter row: Set and Reset whole, each list's pop-up as wide as its
    // widest entry.
    for (QPushButton *button : ui->widget->findChildren<QPushButton *>())
        misfits.check(QStringLiteral("filter button \"%1\"").arg(button->text()),
                      button->sizeHint().width(), button->width());
    for (QCheckList *list : ui->widget->findChildren<QCheckList *>()) {
        for (int row = 0; row < list->count(); ++row)
            misfits.check(QStringLiteral("filter entry \"%1\"").arg(list->itemText(row)),
                          list->view()->fontMetrics().horizontalAdvance(list->itemText(row)),
                          list->view()->minimumWidth());
    }

    // Each filter box behind its label: the label whole, and the date box
    // shows a whole date beside its arrow.
    for (QLabel *label : ui->widget->findChildren<QLabel *>())
        misfits.check(QStringLiteral("filter label \"%1\"").arg(label->text()),
                      label->sizeHint().width(), label->width());
    {
        QCheckList *dates = ui->widget->findChildren<QCheckList *>().value(0);
        QVERIFY(dates && dates->count() > 0);
        const QString date = dates->itemText(0);
        QVERIFY(date.contains(QLatin1Char('/')));
        misfits.check(QStringLiteral("date filter \"%1\"").arg(date),
                      dates->fontMetrics().horizontalAdvance(date) +
                          dates->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                      dates->width());
    }

    // Tables: headers and cells; the Event column stretches.
    checkTable(misfits, ui->tableWidget, true);
    checkTable(misfits, ui->tableWidget_2, false);
    for (const QTableWidget *table :
         {ui->tableWidgetT1, ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst}) {
        QVERIFY(table->rowCount() > 0);
        checkTable(misfits, table, false);
        misfits.check(table->objectName() + QStringLiteral(" width"),
                      TextFit::tableWidthForColumns(table), table->width());
    }

    // The interface box: no interface here, so its placeholder.
    QComboBox *box = ui->comboBox;
    QCOMPARE(box->count(), 0);
    QVERIFY(!box->placeholderText().isEmpty());
    misfits.check(QStringLiteral("interface box \"%1\"").arg(box->placeholderText()),
                  box->fontMetrics().horizontalAdvance(box->placeholderText()),
                  box->width() - box->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // The PDF footer holds the download label of this language, its date
    // and time on one line.
    {
        TextPrinter printer;
        PdfExport::setUp(printer, QStringLiteral("/tmp/audit.pdf"), ui->labelDlDate->text());
        QVERIFY(printer.footerText().contains(QLatin1String("white-space: nowrap")));
        misfits.check(QStringLiteral("PDF footer (1/100 mm)"),
                      qRound(printer.footerTextHeight() * 100), qRound(printer.footerSize() * 100));
    }

    // The PDF header names the safe: its lines get the room they need.
    {
        TextPrinter printer;
        const QStringList subject =
            ReportSubject::lines(window.held().identity, 3, false, dateFormat, hourFormat);
        QVERIFY(subject.size() >= 3);
        PdfExport::setUp(printer, QStringLiteral("audit.pdf"), ui->labelDlDate->text(), subject);
        misfits.check(QStringLiteral("PDF header (1/100 mm)"),
                      qRound(printer.headerTextHeight() * 100), qRound(printer.headerSize() * 100));
    }

    // The lock selection's event count holds five digits whole.
    {
        int count = 0;
        int device = 0;
        SelectLockDialog select(&window, &count, &device, 0);
        select.show();
        QVERIFY(QTest::qWaitForWindowExposed(&select));
        auto *field = select.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        field->setText(QStringLiteral("16250"));
        // The line edit's own inner margins and the cursor beside the text.
        misfits.check(QStringLiteral("event count \"16250\""),
                      field->fontMetrics().horizontalAdvance(field->text()) + 2 * 2 + 2,
                      field->width() -
                          2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }

    // The archive view: every header whole, the last history column in view
    // and the Export button's arrow beside its label, not over it.
    {
        ArchiveDialog archive(&window, m_home.path() + QStringLiteral("/Archive.sqlite"),
                              QByteArray());
        archive.show();
        QVERIFY(QTest::qWaitForWindowExposed(&archive));
        checkTable(misfits, archive.findChild<QTableWidget *>(QStringLiteral("tableSites")), true);
        auto *history = archive.findChild<QTableView *>(QStringLiteral("tableHistory"));
        QHeaderView *header = history->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const QString text = history->model()->headerData(column, Qt::Horizontal).toString();
            misfits.check(QStringLiteral("history header \"%1\"").arg(text),
                          TextFit::headerTextWidth(header, text), header->sectionSize(column));
        }
        const int last = header->count() - 1;
        misfits.check(QStringLiteral("history's last column in view"),
                      header->sectionViewportPosition(last) + header->sectionSize(last),
                      header->viewport()->width());
        for (QToolButton *button : archive.findChildren<QToolButton *>())
            if (button->menu())
                misfits.check(QStringLiteral("archive button \"%1\"").arg(button->text()),
                              TextFit::toolButtonWidthNeeded(button), button->width());
    }

    // A message box shows its whole text.
    {
        QMessageBox box(QMessageBox::Critical, window.applicationTitle(),
                        MainWindow::tr("Unable to find any USB interface"), QMessageBox::Ok,
                        &window);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (const QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            misfits.check(QStringLiteral("message \"%1\"").arg(label->text()),
                          label->wordWrap() ? label->heightForWidth(label->width())
                                            : label->sizeHint().height(),
                          label->height());
        }
    }

    QVERIFY2(misfits.found.isEmpty(), qPrintable(misfits.found.join(QLatin1Char('\n'))));
}

void TestTextFit::balancedLines()
{
    const QFontMetrics metrics(QApplication::font());
    // Two words that are too wide together go on two lines.
    const QString text = QStringLiteral("Dallas-Schlüssel erstellen");
    const QString lines = TextFit::balancedLines(metrics, text);
    QCOMPARE(lines, QStringLiteral("Dallas-Schlüssel\nerstellen"));
    QVERIFY(TextFit::linesWidth(metrics, lines) < metrics.horizontalAdvance(text));
    // A single word stays as it is; so does a text already well broken.
    QCOMPARE(TextFit::balancedLines(metrics, QStringLiteral("Einstellungen")),
             QStringLiteral("Einstellungen"));
    QCOMPARE(TextFit::balancedLines(metrics, QStringLiteral("Create Dallas\naudit key")),
             QStringLiteral("Create Dallas\naudit key"));
}

void TestTextFit::compactRows()
{
    MainWindow window;
    QVERIFY(window.openAuditFile(m_file));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QTableWidget *table = window.form()->tableWidget;
    // As tall as a row sized to its contents by the table itself, no more.
    QTableWidget reference;
    reference.setFont(table->font());
    reference.setRowCount(1);
    reference.setColumnCount(1);
    reference.setItem(0, 0, new QTableWidgetItem(table->item(0, 2)->text()));
    reference.resizeRowsToContents();
    QVERIFY(table->rowHeight(0) <= reference.rowHeight(0) + 5);
    QVERIFY(table->rowHeight(0) >= table->fontMetrics().height());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
