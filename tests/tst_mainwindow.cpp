/*
 * Drives a real MainWindow through its tests. Each test function first builds a fresh TestHome
 * (firstStart checks that no settings file exists under it yet), then creates the window, acts on
 * its form widgets or public slots, and checks both the widgets and the values read back from the
 * INI file through storedSetting. Dialogs that the window opens modally are answered by lambdas
 * queued with QTimer::singleShot before the click that opens them. The click does not return until
 * the dialog closes. Static hooks such as the catalogue folder, the demo flag and the archive
 * override are set before a window is built, and the test that set them resets them before it
 * returns.
 */
#include "base/version.h"
#include "testsupport.h"

#include "archive/archivesettings.h"
#include "base/appinfo.h"
#include "base/settingspath.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

namespace {
// Builds two events, with b placed ahead of a in the list. The tests below read row 0 of the table
// as b: device 126 shows as Keypad, and its time is one 31-day month plus 13 hours after a.
AuditEventList sampleEvents()
{
    AuditEventList events;
    AuditEvent a;
    a.time = 1; // 01/01/2000 00.00.01
    a.event = 5;
    a.user = 7;
    a.device = 1;
    // b starts as a copy of a, keeping a's event code, and then gets its own time, device and
    // user.
    AuditEvent b = a;
    b.time = 86400 * 31 + 13 * 3600; // 01/02/2000 13.00.00
    b.device = 126;
    b.user = 0;
    events << b << a;
    return events;
}

// Opens a new QSettings on the INI file for every read. A key that was never written comes back as
// an invalid QVariant, which toInt turns into 0.
QVariant storedSetting(const QString &key)
{
    return QSettings(settingsFilePath(false), QSettings::IniFormat).value(key);
}

// Presses a button of the next modal dialog once it shows.
void answerNextDialog(const QString &buttonName)
{
    // The zero-delay timer fires inside the event loop of the modal dialog that the caller's next
    // click opens. QTRY_VERIFY polls until that dialog is active. A failing check here returns
    // only from the lambda, so the dialog may then stay open.
    QTimer::singleShot(0, [buttonName] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto *button = QApplication::activeModalWidget()->findChild<QPushButton *>(buttonName);
        QVERIFY(button);
        button->click();
    });
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void geometrySurvivesRestart();
    void savedLanguage_data();
    void savedLanguage();
    void languageCommandRewritesSetting();
    void layoutAndMenus();
    void newClearsEverything();
    void settingsCancelStillRedraws();
    void settingsOkStoresFormats();
    void nonsenseSettings();
    void unwritableSettingsFolder();
    void standardShortcuts();
    void noInterfacePlaceholder();
    void recentFiles();
    void timeLockTabSaysHowToFillIt();
    void demoSaysWhatItIs();
    void iconsForHighDensityScreens();
};

// With no settings file, the window opens at its minimum size, in English, on the first tab.
void TestMainWindow::firstStart()
{
    TestHome home;
    QVERIFY(!QFile::exists(settingsFilePath(false)));
    MainWindow window;
    // The designed size, wider only where the tool row needs it at this font.
    QCOMPARE(window.size(), window.minimumSize());
    QVERIFY(window.minimumWidth() >= 1100);
    QCOMPARE(window.minimumHeight(), 700);
    QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT));
    QCOMPARE(window.currentLanguage(), QStringLiteral("en"));
    // Written by the language step of the start-up, folders included.
    QVERIFY(QFile::exists(settingsFilePath(false)));
    QVERIFY(settingsFilePath(false).endsWith(QStringLiteral("/Brinvale/VKLAudit/Settings.ini")));
    // 1 is the value stored for English, as the fallback rows of savedLanguage_data show.
    QCOMPARE(storedSetting(QStringLiteral("Language")).toInt(), 1);
    QCOMPARE(window.form()->tabWidget->currentIndex(), 0);
    QVERIFY(window.form()->tableWidgetT2->isHidden());
    QVERIFY(window.form()->label_15->isHidden());
    QCOMPARE(window.form()->tableWidget->columnCount(), 5);
}

void TestMainWindow::geometrySurvivesRestart()
{
    TestHome home;
    {
        // The inner block destroys the first window before the checks, so whatever it writes on
        // close is already in the file when storedSetting reads it.
        MainWindow window;
        window.show();
        window.setGeometry(40, 50, 1300, 820);
        // Waiting for exposure lets the platform apply the geometry before close. Only the size is
        // compared afterwards, not the position.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
    }
    QVERIFY(!storedSetting(QStringLiteral("mainWindowGeometry")).toByteArray().isEmpty());
    QVERIFY(!storedSetting(QStringLiteral("mainWindowState")).toByteArray().isEmpty());
    MainWindow again;
    QCOMPARE(again.size(), QSize(1300, 820));
}

// Each row holds a stored Language value, the language code the window must choose, and the
// integer found in the file after start-up. Numbers outside the known range and strings that are
// not numbers fall back to English and are rewritten as 1.
void TestMainWindow::savedLanguage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rewritten");
    QTest::newRow("italian") << QVariant(0) << "it" << 0;
    QTest::newRow("german") << QVariant(5) << "de" << 5;
    QTest::newRow("7 reads as english") << QVariant(7) << "en" << 1;
    QTest::newRow("-1 reads as english") << QVariant(-1) << "en" << 1;
    QTest::newRow("nonsense reads as english") << QVariant(QStringLiteral("klingon")) << "en" << 1;
}

void TestMainWindow::savedLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, code);
    QFETCH(int, rewritten);
    TestHome home;
    // The value must be in the file before MainWindow is built, because the window reads it during
    // construction.
    writeSetting(QStringLiteral("Language"), stored);
    MainWindow window;
    QCOMPARE(window.currentLanguage(), code);
    QCOMPARE(storedSetting(QStringLiteral("Language")).toInt(), rewritten);
}

void TestMainWindow::languageCommandRewritesSetting()
{
    TestHome home;
    // No catalogues at all: every language shows the English texts.
    QTemporaryDir noCatalogues;
    // The catalogue folder is static, so it is set before the window exists and cleared again at
    // the end of this test.
    MainWindow::setCatalogueFolder(noCatalogues.path());
    MainWindow window;
    // Rows are loaded before the language changes, so the checks can see that a language switch
    // keeps the table filled.
    window.showEventList(sampleEvents());
    window.onLangNl();
    QCOMPARE(storedSetting(QStringLiteral("Language")).toInt(), 4);
    QCOMPARE(window.currentLanguage(), QStringLiteral("nl"));
    // Without catalogues the texts stay English and the rows stay.
    QCOMPARE(window.form()->tableWidget->rowCount(), 2);
    QCOMPARE(window.form()->tableWidget->item(0, 1)->text(), QStringLiteral("Keypad"));
    QCOMPARE(window.form()->tabWidget->tabText(0), QStringLiteral("Events"));

    // Exactly the chosen entry is checked; choosing it again still rewrites.
    const QList<QAction *> entries = window.form()->btnLanguage->menu()->actions();
    QCOMPARE(entries.size(), 6);
    QStringList checked;
    for (QAction *a : entries)
        if (a->isChecked())
            checked << a->text();
    QCOMPARE(checked, QStringList{QStringLiteral("Dutch")});
    // The file is changed behind the window's back. Choosing Dutch again must still store 4, so
    // the slot writes the setting even when the language stays the same.
    writeSetting(QStringLiteral("Language"), 0);
    window.onLangNl();
    QCOMPARE(storedSetting(QStringLiteral("Language")).toInt(), 4);
    QCOMPARE(window.form()->tableWidget->rowCount(), 2);
    MainWindow::setCatalogueFolder(QString());
}

void TestMainWindow::layoutAndMenus()
{
    TestHome home;
    MainWindow window;
    const Ui::MainWindow *ui = window.form();
    const QList<QToolButton *> tools = {
        ui->buttonNew,    ui->buttonSave, ui->buttonOpen,  ui->buttonExport, ui->buttonWriteDallas,
        ui->toolButton_2, ui->btnDownlad, ui->btnSettings, ui->btnLanguage,  ui->buttonAbout};
    QSet<qint64> icons;
    // Every tool button must have an icon, and its maximum size equal to its minimum size, so none
    // of them can grow with the window.
    for (QToolButton *b : tools) {
        // The designed size, larger only where the label needs it.
        QVERIFY(b->minimumWidth() >= 75 && b->minimumHeight() >= 80);
        QCOMPARE(b->maximumSize(), b->minimumSize());
        if (b == ui->buttonNew || b == ui->btnSettings)
            QCOMPARE(b->minimumSize(), QSize(75, 80));
        QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        icons.insert(b->icon().pixmap(40, 40).toImage().cacheKey());
    }
    // Collects the texts of a button's menu entries in order. A separator contributes an empty
    // string, which is the QString() in the export list.
    auto texts = [](QToolButton *b) {
        QStringList list;
        for (QAction *a : b->menu()->actions())
            list << a->text();
        return list;
    };
    // The menu says that an export holds every event, filters aside; the
    // note is no command.
    QCOMPARE(
        texts(ui->buttonExport),
        (QStringList{QStringLiteral("Export to Pdf"), QStringLiteral("Export to Excel"), QString(),
                     QStringLiteral("Exports hold every event, whatever the filters")}));
    QVERIFY(!ui->buttonExport->menu()->actions().last()->isEnabled());
    QCOMPARE(texts(ui->buttonWriteDallas),
             (QStringList{QStringLiteral("Lumo"), QStringLiteral("Varda")}));
    QCOMPARE(texts(ui->btnDownlad),
             (QStringList{QStringLiteral("Varda (2 users) Audit"), QStringLiteral("Varda Audit"),
                          QStringLiteral("Lumo Audit"), QStringLiteral("Kestrel Audit"),
                          QStringLiteral("Time Lock - DST"), QStringLiteral("Kestrel users log")}));
    QCOMPARE(texts(ui->btnLanguage),
             (QStringList{QStringLiteral("Italian"), QStringLiteral("English"),
                          QStringLiteral("German"), QStringLiteral("French"),
                          QStringLiteral("Dutch"), QStringLiteral("Spanish")}));
    // These four buttons open their menu on any click. recentFiles expects buttonOpen instead to
    // split into a command and an arrow (MenuButtonPopup).
    for (QToolButton *b :
         {ui->buttonExport, ui->buttonWriteDallas, ui->btnDownlad, ui->btnLanguage})
        QCOMPARE(b->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(ui->tabWidget->count(), 3);
    QCOMPARE(ui->tableWidget->horizontalHeaderItem(4)->text(), QStringLiteral("Event"));
    QCOMPARE(ui->tableWidget->columnWidth(0), 40);
    QCOMPARE(ui->tableWidgetT1->columnWidth(0), 100);
}

void TestMainWindow::newClearsEverything()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    // held() gives write access to the data images behind the window. Marks placed at arbitrary
    // offsets let the checks see each image reset.
    window.held().auditImage[100] = 7;
    window.held().timeLockImage[0] = 1;
    window.held().dallasKeyImage[5] = 9;
    window.form()->labelDlDate->setText(QStringLiteral("x"));
    window.form()->tabWidget->setCurrentIndex(2);
    // A title carrying a file name, so the last check sees New restore the bare title.
    window.setWindowTitle(QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT " - a.aud"));

    window.form()->buttonNew->click();

    QCOMPARE(window.form()->tableWidget->rowCount(), 0);
    QVERIFY(window.held().eventList.isEmpty());
    QCOMPARE(window.held().auditImage[100], quint8(0));
    // The time lock image resets to 0xFF bytes, unlike the audit and Dallas key images, which
    // reset to 0.
    QCOMPARE(window.held().timeLockImage[0], quint8(0xFF));
    QCOMPARE(window.held().dallasKeyImage[5], quint8(0));
    QVERIFY(window.form()->labelDlDate->text().isEmpty());
    QCOMPARE(window.form()->tabWidget->currentIndex(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT));
}

void TestMainWindow::settingsCancelStillRedraws()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    QCOMPARE(window.form()->tableWidget->item(0, 2)->text(), QStringLiteral("01/02/2000 13.00.00"));
    // Another writer changed the formats; Cancel stores nothing but redraws.
    writeSetting(QStringLiteral("DateFormat"), 1);
    writeSetting(QStringLiteral("HourFormat"), 1);
    // The answer is queued before the click, because btnSettings opens the dialog modally and
    // click() returns only once it is closed.
    answerNextDialog(QStringLiteral("btnCancel"));
    window.form()->btnSettings->click();
    // DateFormat 1 and HourFormat 1 turn the same event into month first on a 12-hour clock:
    // 13.00.00 becomes 01.00.00 PM.
    QCOMPARE(window.form()->tableWidget->item(0, 2)->text(),
             QStringLiteral("02/01/2000 01.00.00 PM"));
    // The first column is the running number, which the formats leave alone.
    QCOMPARE(window.form()->tableWidget->item(0, 0)->text(), QStringLiteral("1"));
}

void TestMainWindow::settingsOkStoresFormats()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    // Checks the dialog's defaults, picks month first and the 12-hour clock, and presses OK. Both
    // values are then stored as 1, the same pair that settingsCancelStillRedraws writes by hand.
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget *dialog = QApplication::activeModalWidget();
        // Defaults without a settings value: day first, 24 hours.
        QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonEu"))->isChecked());
        QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("radioButton24"))->isChecked());
        dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonUs"))->setChecked(true);
        dialog->findChild<QRadioButton *>(QStringLiteral("radioButton12"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    window.form()->btnSettings->click();
    QCOMPARE(storedSetting(QStringLiteral("DateFormat")).toInt(), 1);
    QCOMPARE(storedSetting(QStringLiteral("HourFormat")).toInt(), 1);
    QCOMPARE(window.form()->tableWidget->item(0, 2)->text(),
             QStringLiteral("02/01/2000 01.00.00 PM"));
}

void TestMainWindow::nonsenseSettings()
{
    TestHome home;
    {
        // The QSettings object is destroyed at the end of the block, which writes the values to
        // the file before MainWindow reads them.
        QSettings s(settingsFilePath(true), QSettings::IniFormat);
        s.setValue(QStringLiteral("mainWindowGeometry"), QByteArray("garbage"));
        s.setValue(QStringLiteral("mainWindowState"), QStringLiteral("also garbage"));
        s.setValue(QStringLiteral("DateFormat"), QStringLiteral("soon"));
        s.setValue(QStringLiteral("HourFormat"), 42);
    }
    MainWindow window;
    // Unreadable geometry and state are ignored, and the window opens at its minimum size as on a
    // first start.
    QCOMPARE(window.size(), window.minimumSize());
    window.showEventList(sampleEvents());
    // An unreadable date format reads as 0; with an hour format of 42 the pair
    // is none of the three named ones, so month first with the 12-hour clock.
    QCOMPARE(window.form()->tableWidget->item(0, 2)->text(),
             QStringLiteral("02/01/2000 01.00.00 PM"));
}

void TestMainWindow::unwritableSettingsFolder()
{
    TestHome home;
    // A file where the "Brinvale" folder should be: nothing can be created.
    const QString parent = settingsFilePath(false).section(QLatin1Char('/'), 0, -4);
    QDir().mkpath(parent);
    QFile blocker(parent + QStringLiteral("/Brinvale"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MainWindow window;
    // onLangDe writes the Language setting, as onLangNl does above, and closing stores the
    // geometry. The window must keep working and no settings file may appear.
    window.onLangDe();
    window.showEventList(sampleEvents());
    QCOMPARE(window.form()->tableWidget->rowCount(), 2);
    window.close();
    QVERIFY(!QFile::exists(settingsFilePath(false)));
}

void TestMainWindow::standardShortcuts()
{
    TestHome home;
    MainWindow window;
    QList<QKeySequence> keys;
    // Gathers every shortcut of the window's own actions, then requires each platform binding of
    // New, Open, Save and Quit among them. keyBindings can return several sequences for one key.
    for (const QAction *action : window.actions())
        keys << action->shortcuts();
    for (QKeySequence::StandardKey key :
         {QKeySequence::New, QKeySequence::Open, QKeySequence::Save, QKeySequence::Quit})
        for (const QKeySequence &binding : QKeySequence::keyBindings(key))
            QVERIFY2(keys.contains(binding), qPrintable(binding.toString()));
    const QAction *quit = window.findChild<QAction *>(QStringLiteral("actionQuit"));
    QVERIFY(quit && !quit->shortcut().isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Key sequences go to the active window, so the window is shown, exposed and activated before
    // typing.
    QApplication::setActiveWindow(&window);
    window.showEventList(sampleEvents());
    QTest::keySequence(&window, QKeySequence(QKeySequence::New));
    QCOMPARE(window.form()->tableWidget->rowCount(), 0);
    QTest::keySequence(&window, quit->shortcut());
    // QTRY_VERIFY polls while the event loop runs, giving the Quit shortcut time to hide the
    // window.
    QTRY_VERIFY(!window.isVisible());
}

void TestMainWindow::recentFiles()
{
    TestHome home;
    MainWindow window;
    window.showEventList(sampleEvents());
    const auto fileName = [&home](int i) {
        return home.path() + QStringLiteral("/audit%1.aud").arg(i);
    };
    // Nine saves, audit0 to audit8, go past the eight kept entries, so audit0 drops out. Reopening
    // audit3 moves it to the front: 3, 8, 7, 6, 5, 4, 2, 1.
    for (int i = 0; i < 9; ++i)
        QVERIFY(window.saveAuditFile(fileName(i)));
    QVERIFY(window.openAuditFile(fileName(3))); // opening counts too, and moves it up

    // The eight last, newest first, kept in the settings.
    QStringList expected = {fileName(3), fileName(8), fileName(7), fileName(6),
                            fileName(5), fileName(4), fileName(2), fileName(1)};
    QCOMPARE(storedSetting(QStringLiteral("RecentFiles")).toStringList(), expected);
    QMenu *menu = window.form()->buttonOpen->menu();
    QVERIFY(menu);
    QCOMPARE(window.form()->buttonOpen->popupMode(), QToolButton::MenuButtonPopup);
    // The menu is filled when it is about to show, so the signal is emitted by hand before its
    // actions are read. Entry 1 is then audit8.
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 8);
    QVERIFY(menu->actions().at(1)->text().endsWith(QStringLiteral("audit8.aud")));

    // A file that is gone leaves the list with a message; the screen stays.
    QVERIFY(QFile::remove(fileName(8)));
    QString message;
    // trigger() opens the message box modally, so the answering lambda is queued first. It copies
    // the text before accepting.
    QTimer::singleShot(0, [&message] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        message = box->text();
        box->accept();
    });
    menu->actions().at(1)->trigger();
    QVERIFY2(message.contains(QStringLiteral("audit8.aud")), qPrintable(message));
    expected.removeAt(1);
    QCOMPARE(storedSetting(QStringLiteral("RecentFiles")).toStringList(), expected);
    // A failed open keeps the file already loaded, audit3, in the title.
    QVERIFY(window.windowTitle().endsWith(QStringLiteral("audit3.aud")));

    // Another one opens.
    emit menu->aboutToShow();
    menu->actions().at(1)->trigger();
    QVERIFY(window.windowTitle().endsWith(QStringLiteral("audit7.aud")));
}

void TestMainWindow::timeLockTabSaysHowToFillIt()
{
    TestHome home;
    MainWindow window;
    window.show();
    window.showEventList(sampleEvents());
    auto *hint = window.findChild<QLabel *>(QStringLiteral("labelTimeLockHint"));
    QVERIFY(hint);
    // The hint must show once tab_3 is current, and it must quote the download menu entry "Time
    // Lock - DST" from layoutAndMenus.
    window.form()->tabWidget->setCurrentWidget(window.form()->tab_3);
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().contains(QStringLiteral("\"Time Lock - DST\"")),
             qPrintable(hint->text()));
    // After switching to German, the hint is still shown but no longer carries the English text.
    // The tab is selected again before the check.
    window.onLangDe();
    window.form()->tabWidget->setCurrentWidget(window.form()->tab_3);
    QVERIFY(hint->isVisible());
    QVERIFY(!hint->text().contains(QStringLiteral("Download it")));
}

void TestMainWindow::demoSaysWhatItIs()
{
    TestHome home;
    const QString archive = home.path() + QStringLiteral("/demo/Archive.sqlite");
    // Demo mode and the archive override are static and are set before the window is built. Both
    // are reset at the end so that later tests run normally.
    AppInfo::setDemo(true);
    ArchiveSettings::setLocationOverride(archive);
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT " - Demo"));
        window.onLangFr();
        // The demo suffix follows the language: in French it reads Démo.
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Brinvale VKL Audit " VKL_VERSION_TEXT " - Démo"));
        window.onLangEn();
        SettingsDialog dialog(&window);
        auto *location = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditArchiveLocation"));
        QVERIFY(location);
        // The dialog shows the overridden archive path with native separators and does not let it
        // be edited.
        QCOMPARE(location->text(), QDir::toNativeSeparators(archive));
        QVERIFY(location->isReadOnly());
    }
    AppInfo::setDemo(false);
    ArchiveSettings::setLocationOverride(QString());
}

void TestMainWindow::noInterfacePlaceholder()
{
    TestHome home;
    MainWindow window; // no interface attached in this test
    QComboBox *box = window.form()->comboBox;
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->placeholderText(), QStringLiteral("No USB interface found"));
    QVERIFY(box->toolTip().contains(box->placeholderText()));
    // The text is on screen, not only set: the box looks different without it.
    const auto showsPlaceholder = [box] {
        const QImage shown = box->grab().toImage();
        const QString text = box->placeholderText();
        box->setPlaceholderText(QString());
        const QImage blank = box->grab().toImage();
        box->setPlaceholderText(text);
        return shown != blank;
    };
    QVERIFY(showsPlaceholder());
    // A refresh that still finds no interface keeps the box without a selection and keeps the
    // placeholder.
    window.form()->buttonRefresh->click();
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->placeholderText(), QStringLiteral("No USB interface found"));
    QVERIFY(showsPlaceholder());
    // The placeholder is translated. This needs the German catalogue, which this test leaves in
    // the default catalogue folder.
    window.onLangDe();
    QCOMPARE(box->placeholderText(), QStringLiteral("Keine USB-Schnittstelle gefunden"));
}

void TestMainWindow::iconsForHighDensityScreens()
{
    // At twice the scale every icon is drawn from a picture of twice its
    // shown size, never scaled up from a smaller one.
    TestHome home;
    MainWindow window;
    const Ui::MainWindow *ui = window.form();
    for (const QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->icon().isNull())
            continue; // the tab bar's own scroll arrows
        const QSize doubled = button->iconSize() * 2;
        // QIcon::pixmap never returns more than the requested size. Getting the full doubled size
        // therefore shows that an image at least that large exists.
        QCOMPARE(button->icon().pixmap(doubled).size(), doubled);
        if (button->menu())
            for (const QAction *action : button->menu()->actions())
                if (!action->icon().isNull())
                    QCOMPARE(action->icon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }
    // The USB label's pixmap must be at least twice as wide as the label, so at a scale of two it
    // is not stretched.
    QVERIFY(ui->labelUsb->pixmap(Qt::ReturnByValue).width() >= 2 * ui->labelUsb->width());
}

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
