// Switching the interface language: every text follows the catalogues next
// to the executable, the rows and the date formats stay.
#include "testsupport.h"

#include "base/settingspath.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/messageboxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

// Two events: a bolt opening by user 7 on device 1, and event 249 on device 126 at time 1, which
// the table shows as Keypad in column 1.
AuditEventList sampleEvents()
{
    AuditEvent opened;
    // Times count seconds from 01/01/2000: 31 days reach 1 February and 13 hours give 13.00.00.
    opened.time = 86400 * 31 + 13 * 3600; // 01/02/2000 13.00.00
    opened.event = 5;
    opened.user = 7;
    opened.device = 1;
    AuditEvent keypad = opened;
    keypad.time = 1;
    keypad.event = 249;
    keypad.user = 0;
    keypad.device = 126;
    return {opened, keypad};
}

// The catalogue the window loads, read independently of it.
struct Catalogue
{
    QTranslator translator;
    // Loads audit_<code>.qm from the executable's folder, where the window also reads its
    // catalogues.
    explicit Catalogue(const QString &code)
    {
        QVERIFY(translator.load(QStringLiteral("audit_%1.qm").arg(code),
                                QCoreApplication::applicationDirPath()));
    }
    QString text(const char *context, const char *source) const
    {
        const QString t = translator.translate(context, source);
        // An entry the catalogue does not translate falls back to the source text, as the
        // interface shows it.
        return t.isEmpty() ? QString::fromUtf8(source) : t;
    }
};

using Command = void (MainWindow::*)();

} // namespace

// Registering the member-pointer type lets a language slot travel as a data column.
Q_DECLARE_METATYPE(Command)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void switchLanguage_data();
    void switchLanguage();
    void messageBoxFollowsLanguage();
    void withoutCataloguesEverythingIsEnglish();
};

void TestLanguage::switchLanguage_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("stored");
    // stored is the integer the window writes under Language in the settings file for that
    // language.
    QTest::newRow("italian") << &MainWindow::onLangIt << "it" << 0;
    QTest::newRow("spanish") << &MainWindow::onLangEs << "es" << 2;
    QTest::newRow("french") << &MainWindow::onLangFr << "fr" << 3;
    QTest::newRow("dutch") << &MainWindow::onLangNl << "nl" << 4;
    QTest::newRow("german") << &MainWindow::onLangDe << "de" << 5;
}

void TestLanguage::switchLanguage()
{
    QFETCH(Command, command);
    QFETCH(QString, code);
    QFETCH(int, stored);
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    const Ui::MainWindow *ui = window.form();
    // The English text before switching shows that the later comparison really sees a retranslated
    // row.
    QCOMPARE(ui->tableWidget->item(0, 4)->text(), QStringLiteral("Bolt open (5)"));

    (window.*command)();

    Catalogue catalogue(code);
    const QString events = catalogue.text("MainWindow", "Events");
    // Without this guard, a catalogue lacking translations would let every comparison below pass
    // against English.
    QVERIFY2(events != QLatin1String("Events"), "the catalogue translates the tab title");
    QCOMPARE(ui->tabWidget->tabText(0), events);
    QCOMPARE(ui->tabWidget->tabText(2), catalogue.text("MainWindow", "Time Lock"));
    QCOMPARE(ui->buttonNew->text(), catalogue.text("MainWindow", "New"));
    QCOMPARE(ui->tableWidget->horizontalHeaderItem(4)->text(),
             catalogue.text("MainWindow", "Event"));
    QCOMPARE(ui->tableWidget_2->horizontalHeaderItem(1)->text(),
             catalogue.text("MainWindow", "Status"));
    // Menu entries of the export and download buttons are checked by position, so reordering those
    // menus changes which action is tested.
    QCOMPARE(ui->buttonExport->menu()->actions().at(1)->text(),
             catalogue.text("MainWindow", "Export to Excel"));
    QCOMPARE(ui->btnDownlad->menu()->actions().at(3)->text(),
             catalogue.text("MainWindow", "Kestrel Audit"));

    // Same rows, translated texts, the same date format.
    QCOMPARE(ui->tableWidget->rowCount(), 2);
    QCOMPARE(ui->tableWidget->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(ui->tableWidget->item(0, 4)->text(),
             catalogue.text("MainWindow", "Bolt open (%1)").arg(5));
    QCOMPARE(ui->tableWidget->item(1, 1)->text(), catalogue.text("MainWindow", "Keypad"));
    QCOMPARE(ui->tableWidget->item(0, 3)->text(),
             catalogue.text("MainWindow", "User %1").arg(QStringLiteral("07")));
    QCOMPARE(ui->tableWidget->item(0, 2)->text(), QStringLiteral("01/02/2000 13.00.00"));

    // The choice is persisted in the settings file that settingsFilePath(false) names.
    QCOMPARE(QSettings(settingsFilePath(false), QSettings::IniFormat)
                 .value(QStringLiteral("Language"))
                 .toInt(),
             stored);
    // currentLanguage returns the same code that names the catalogue file.
    QCOMPARE(window.currentLanguage(), code);

    // Back to English restores the source texts.
    window.onLangEn();
    // onLangEn needs no catalogue; the source texts come back in both the tabs and the rows.
    QCOMPARE(ui->tabWidget->tabText(0), QStringLiteral("Events"));
    QCOMPARE(ui->tableWidget->item(0, 4)->text(), QStringLiteral("Bolt open (5)"));
}

void TestLanguage::messageBoxFollowsLanguage()
{
    TestHome home;
    MainWindow window;
    window.onLangDe();
    QString text;
    // Queued before the modal call, this runs inside the message box's own event loop; QTRY_VERIFY
    // waits for the box, and clicking Ok lets onTechAuditDl return.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // No interface is attached: every device command says so.
    window.onTechAuditDl();
    Catalogue catalogue(QStringLiteral("de"));
    QCOMPARE(text, catalogue.text("MainWindow", "Unable to find any USB interface"));
    QVERIFY(text != QLatin1String("Unable to find any USB interface"));

    // The toolkit's own catalogue translates the standard buttons.
    QString yes, no;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Mnemonic ampersands are stripped so the comparison sees plain "Ja" and "Nein".
        yes = box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
        no = box->button(QMessageBox::No)->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(MessageBoxes::question(&window, QStringLiteral("?")), QMessageBox::No);
    QCOMPARE(yes, QStringLiteral("Ja"));
    QCOMPARE(no, QStringLiteral("Nein"));
}

void TestLanguage::withoutCataloguesEverythingIsEnglish()
{
    TestHome home;
    QTemporaryDir empty;
    // Set on the class before the window exists, an empty folder leaves every language without a
    // catalogue.
    MainWindow::setCatalogueFolder(empty.path());
    MainWindow window;
    window.showEventList(sampleEvents());
    for (Command command : {&MainWindow::onLangIt, &MainWindow::onLangEs, &MainWindow::onLangFr,
                            &MainWindow::onLangNl, &MainWindow::onLangDe}) {
        (window.*command)();
        QCOMPARE(window.form()->tabWidget->tabText(0), QStringLiteral("Events"));
        QCOMPARE(window.form()->tableWidget->item(0, 4)->text(), QStringLiteral("Bolt open (5)"));
    }
    // An empty string undoes the override before the next test builds its window.
    MainWindow::setCatalogueFolder(QString());
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
