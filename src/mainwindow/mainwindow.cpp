#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/appinfo.h"
#include "app/settingspath.h"
#include "link/usblink.h"
#include "settingsdialog.h"
#include "widgets/messageboxes.h"

#include <QCloseEvent>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QSettings>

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
    m_applicationTitle = AppInfo::applicationTitle();
    createFilterWidgets();
    setupArchive();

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
    ui->comboBox->addItems(m_interfaceList);
    ui->label_13->hide();
    ui->tableWidgetT2->hide();
    ui->label_15->hide();
    ui->tableWidgetT3->hide();

    // 8. Held data empty.
    m_held->resetImages();

    // 9-11.
    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &MainWindow::downloadFinished);
    setWindowTitle(AppInfo::windowTitle());
    checkForUpdate();
}

MainWindow::~MainWindow()
{
    waitForArchive();
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings(settingsFilePath(true), QSettings::IniFormat);
    settings.setValue(QStringLiteral("mainWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainWindowState"), saveState(0));
    settings.sync();
    event->accept();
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
    ui->comboBox->clear();
    ui->comboBox->addItems(m_interfaceList);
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
