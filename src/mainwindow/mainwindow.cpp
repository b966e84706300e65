#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "base/appinfo.h"
#include "base/settingspath.h"
#include "link/usblink.h"
#include "settingsdialog.h"
#include "widgets/messageboxes.h"
#include "widgets/textfit.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTextDocument>
#include <QToolButton>

static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_held(std::make_unique<HeldAudit>())
{
    initResources();
    // 1. Widgets and held data.
    ui->setupUi(this);
    ui->tableWidget->setSortingEnabled(false);
    ui->tableWidget->setDragDropOverwriteMode(false);
    setAcceptDrops(true); // an .aud file dropped anywhere on the window opens
    m_applicationTitle = AppInfo::applicationTitle();
    createFilterWidgets();
    // These labels show texts from devices and files: never markup.
    for (QLabel *label : {ui->labelKeypadName, ui->labelKeypadVersion, ui->labelKeypadDate,
                          ui->labelKeypadDescription, ui->labelLockName, ui->labelLockSN,
                          ui->labelLockVersion, ui->labelTD, ui->labelOW, ui->labelDlDate})
        label->setTextFormat(Qt::PlainText);
    createActivityPane();
    setupArchive();
    setupSignature();

    // 2-3. Geometry and state; an empty or invalid value keeps the designed size.
    {
        QSettings settings(settingsFilePath(false), QSettings::IniFormat);
        restoreGeometry(settings.value(QStringLiteral("mainWindowGeometry")).toByteArray());
        restoreState(settings.value(QStringLiteral("mainWindowState")).toByteArray(), 0);
    }

    // 4. The filter row is built by the first refreshTables.
    m_filterRowBuilt = false;

    // 5. Attached interfaces.
    m_interfaceList = UsbLink::listInterfaces();

    // 6. Language, which also sets up every table and the filter row.
    applySavedLanguage();

    // 7.
    ui->tabWidget->setCurrentIndex(0);
    showInterfaces();
    ui->label_13->hide();
    ui->tableWidgetT2->hide();
    ui->label_15->hide();
    ui->tableWidgetT3->hide();

    // 8. Held data empty.
    m_held->resetImages();

    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { fitInterfaceBox(); });
    addStandardShortcuts();
    createRecentMenu();

    // 9-11.
    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &MainWindow::downloadFinished);
    showTitle(QString());
    checkForUpdate();
}

MainWindow::~MainWindow()
{
    waitForArchive();
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmDiscardUnsaved()) {
        event->ignore();
        return;
    }
    QSettings settings(settingsFilePath(true), QSettings::IniFormat);
    settings.setValue(QStringLiteral("mainWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainWindowState"), saveState(0));
    settings.sync();
    event->accept();
}

void MainWindow::addStandardShortcuts()
{
    // The platform's usual keys. They live on window actions, not on the
    // buttons: a button's shortcut is reset whenever its text changes.
    const std::pair<QKeySequence::StandardKey, void (MainWindow::*)()> keys[] = {
        {QKeySequence::New, &MainWindow::on_buttonNew_clicked},
        {QKeySequence::Open, &MainWindow::on_buttonOpen_clicked},
        {QKeySequence::Save, &MainWindow::on_buttonSave_clicked},
    };
    for (const auto &key : keys) {
        auto *action = new QAction(this);
        action->setShortcuts(key.first);
        connect(action, &QAction::triggered, this, key.second);
        addAction(action);
    }
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actionQuit"));
    quit->setShortcuts(QKeySequence::Quit);
    // Some keyboard schemes have no quit key; Ctrl+Q is the desktop habit.
    if (quit->shortcuts().isEmpty())
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
}

void MainWindow::buildMenus()
{
    // Menus are rebuilt after every language change so their texts follow it.
    // deleteLater: a language entry of the old menu may be the one running.
    for (QMenu *menu : {m_exportMenu, m_keyMenu, m_downloadMenu, m_languageMenu})
        if (menu)
            menu->deleteLater();

    m_exportMenu = new QMenu(this);
    m_exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_pdf_272705.png")),
                            tr("Export to Pdf"), this, &MainWindow::onExportPdf);
    m_exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_excel_272703.png")),
                            tr("Export to Excel"), this, &MainWindow::onExportXlsx);
    // An export is the record of the whole audit: the filters narrow the
    // screen, never the file, and the menu says so where the choice is made.
    m_exportMenu->addSeparator();
    QAction *note = m_exportMenu->addAction(tr("Exports hold every event, whatever the filters"));
    note->setObjectName(QStringLiteral("actionExportNote"));
    note->setEnabled(false);
    ui->buttonExport->setMenu(m_exportMenu);

    m_keyMenu = new QMenu(this);
    m_keyMenu->addAction(QStringLiteral("Lumo"), this, &MainWindow::onMiniAudit);
    m_keyMenu->addAction(QStringLiteral("Varda"), this, &MainWindow::onDigiAudit);
    ui->buttonWriteDallas->setMenu(m_keyMenu);

    m_downloadMenu = new QMenu(this);
    m_downloadMenu->addAction(tr("Varda (2 users) Audit"), this, &MainWindow::onDigi2AuditDl);
    m_downloadMenu->addAction(tr("Varda Audit"), this, &MainWindow::onDigiAuditDl);
    m_downloadMenu->addAction(tr("Lumo Audit"), this, &MainWindow::onMiniAuditDl);
    m_downloadMenu->addAction(tr("Kestrel Audit"), this, &MainWindow::onTechAuditDl);
    m_downloadMenu->addAction(tr("Time Lock - DST"), this, &MainWindow::onTimeLock);
    m_downloadMenu->addAction(tr("Kestrel users log"), this, &MainWindow::onLogDl);
    ui->btnDownlad->setMenu(m_downloadMenu);

    m_languageMenu = new QMenu(this);
    struct Entry
    {
        const char *text;
        const char *icon;
        void (MainWindow::*slot)();
    };
    // Menu order; the check marks are set by the language command.
    const Entry entries[6] = {
        {QT_TR_NOOP("Italian"), ":/Resources/Italy.png", &MainWindow::onLangIt},
        {QT_TR_NOOP("English"), ":/Resources/United Kingdom.png", &MainWindow::onLangEn},
        {QT_TR_NOOP("German"), ":/Resources/Germany.png", &MainWindow::onLangDe},
        {QT_TR_NOOP("French"), ":/Resources/France.png", &MainWindow::onLangFr},
        {QT_TR_NOOP("Dutch"), ":/Resources/Netherlands.png", &MainWindow::onLangNl},
        {QT_TR_NOOP("Spanish"), ":/Resources/Spain.png", &MainWindow::onLangEs},
    };
    for (int i = 0; i < 6; ++i) {
        QAction *action = m_languageMenu->addAction(QIcon(QLatin1String(entries[i].icon)),
                                                    tr(entries[i].text), this, entries[i].slot);
        action->setCheckable(true);
        m_languageActions[i] = action;
    }
    ui->btnLanguage->setMenu(m_languageMenu);
}

void MainWindow::refreshInterfaces()
{
    m_interfaceList = UsbLink::listInterfaces();
    showInterfaces();
}

void MainWindow::showInterfaces()
{
    QComboBox *box = ui->comboBox;
    box->clear();
    box->addItems(m_interfaceList); // named for the language shown by fitInterfaceBox
    // With a placeholder set, the box does not pick its first entry itself.
    box->setCurrentIndex(m_interfaceList.isEmpty() ? -1 : 0);
    fitInterfaceBox();
}

void MainWindow::fitInterfaceBox()
{
    QComboBox *box = ui->comboBox;
    // With nothing attached the box says so instead of standing empty.
    box->setPlaceholderText(tr("No USB interface found"));
    // The demo's interface is simulated and says so in the language shown;
    // the list keeps the real names the sessions open.
    for (int i = 0; i < box->count() && i < m_interfaceList.size(); ++i)
        box->setItemText(i, AppInfo::isDemo() ? m_interfaceList[i] + QStringLiteral(" (") +
                                                    AppInfo::demoText() + QLatin1Char(')')
                                              : m_interfaceList[i]);
    if (m_interfaceList.isEmpty())
        box->setCurrentIndex(-1);

    // Wide enough for the longest name within reason; a longer one is
    // elided by the box and shown whole in its tooltip.
    const QFontMetrics metrics = box->fontMetrics();
    int widest = m_interfaceList.isEmpty() ? metrics.horizontalAdvance(box->placeholderText()) : 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(box->itemText(i)));
    const int arrow = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    box->setMinimumSize(qBound(150, widest + arrow + 24, 320), qMax(23, box->sizeHint().height()));
    box->setMaximumSize(box->minimumSize());
    // The name comes from the device: shown as plain text, never as markup.
    const QString name = m_interfaceList.isEmpty() ? box->placeholderText() : box->currentText();
    box->setToolTip(Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
    fitWindowWidth();
}

void MainWindow::fitWindowWidth()
{
    // The designed 1100 pixels, or what the tool row needs in this language.
    ui->horizontalLayout->invalidate();
    const int needed = ui->verticalLayout->totalMinimumSize().width();
    setMinimumWidth(qMax(1100, needed));
}

void MainWindow::fitToolRow()
{
    // Every tool button of the row keeps its designed 75 x 80 pixels unless
    // its label in the current language needs more.
    for (int i = 0; i < ui->horizontalLayout->count(); ++i) {
        auto *button = qobject_cast<QToolButton *>(ui->horizontalLayout->itemAt(i)->widget());
        if (button && button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            TextFit::fitToolButton(button, QSize(75, 80));
    }
    fitWindowWidth();
}

bool MainWindow::requireInterface()
{
    refreshInterfaces();
    if (m_interfaceList.isEmpty()) {
        MessageBoxes::critical(this, tr("Unable to find any USB interface"));
        return false;
    }
    return true;
}

void MainWindow::presentDialog(QDialog *dialog)
{
    dialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setWindowIcon(windowIcon());
}

void MainWindow::on_buttonRefresh_clicked()
{
    refreshInterfaces();
}

void MainWindow::on_buttonNew_clicked()
{
    if (!confirmDiscardUnsaved())
        return;
    clearAuditData();
}

void MainWindow::on_btnSettings_clicked()
{
    SettingsDialog dialog(this);
    presentDialog(&dialog);
    dialog.exec();
    // Redraw whatever the outcome, so new date and hour formats take effect.
    refreshTables();
}
