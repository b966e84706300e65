/*
 * Switches the interface language. setLanguage sets the default locale and reloads the application
 * and toolkit translators. runLanguageCommand then retranslates the form and rebuilds the tables,
 * menus, hints, title and signature text. It also ticks the matching menu entry and stores the
 * choice. Each language has a code, a stored value and a menu position, and the value and the
 * position differ for Spanish and German. applySavedLanguage replays the stored choice and falls
 * back to English for any unknown value.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "base/cataloguefolders.h"
#include "base/settingspath.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>

namespace {
struct Language
{
    const char *code;
    int value;     // stored as "Language"
    int menuIndex; // position in the language menu
};
// Stored values: 0 Italian, 1 English, 2 Spanish, 3 French, 4 Dutch, 5 German.
const Language kLanguages[6] = {
    {"it", 0, 0}, {"en", 1, 1}, {"es", 2, 5}, {"fr", 3, 3}, {"nl", 4, 4}, {"de", 5, 2},
};
// A function-local static set through setCatalogueFolder; an empty value means the default folder
// search.
QString &catalogueFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void MainWindow::setCatalogueFolder(const QString &folder)
{
    catalogueFolder() = folder;
}

void MainWindow::setLanguage(const QString &code)
{
    // An unchanged code skips the translator reload, but runLanguageCommand still retranslates and
    // refreshes the window.
    if (code == m_language)
        return;
    m_language = code;
    QLocale::setDefault(QLocale(code));

    // Our catalogues next to the executable (a build tree) or in the installed
    // data folder; the toolkit's where the system's Qt keeps them. The test
    // seam replaces every folder. A missing catalogue leaves its translator
    // out; English shows instead.
    QStringList folders{catalogueFolder()};
    // With a folder set, both translators load from that folder alone. Otherwise the toolkit
    // catalogue is also looked for in the toolkit folder after the application folders.
    QStringList toolkitFolders{catalogueFolder()};
    if (catalogueFolder().isEmpty()) {
        folders = Catalogues::searchFolders(QCoreApplication::applicationDirPath());
        toolkitFolders = folders;
        toolkitFolders << Catalogues::toolkitFolder();
    }
    // The old translator is removed before loading, so a failed load leaves no catalogue of the
    // previous language installed.
    QCoreApplication::removeTranslator(&m_appTranslator);
    if (Catalogues::loadApplication(m_appTranslator, code, folders))
        QCoreApplication::installTranslator(&m_appTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (Catalogues::loadToolkit(m_qtTranslator, code, toolkitFolders))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

void MainWindow::runLanguageCommand(const QString &code, int value)
{
    setLanguage(code);

    ui->retranslateUi(this);
    fitToolRow();
    fitInterfaceBox();
    for (QLabel *label : {ui->labelKeypadName, ui->labelKeypadVersion, ui->labelKeypadDate,
                          ui->labelKeypadDescription, ui->labelLockName, ui->labelLockSN,
                          ui->labelLockVersion, ui->labelTD, ui->labelOW, ui->labelDlDate})
        label->clear();

    refreshTables();
    buildMenus();
    retranslateArchive();
    showTimeLockHint();
    // showTitle restores the plain title, and showSignature right after it may replace that title
    // with one that carries the signature state.
    showTitle(m_titleFileName);
    showSignature();

    // Actions are indexed by menu position, so value 2 (Spanish) ticks entry 5 and value 5
    // (German) ticks entry 2.
    for (const Language &language : kLanguages)
        m_languageActions[language.menuIndex]->setChecked(language.value == value);

    writeSetting(QStringLiteral("Language"), value);
}

void MainWindow::applySavedLanguage()
{
    // The default value 1 is English. A stored value that matches no entry, such as 9, also ends
    // in English through the fallback below.
    const int value = readIntSetting(QStringLiteral("Language"), 1);
    for (const Language &language : kLanguages) {
        if (language.value == value) {
            runLanguageCommand(QLatin1String(language.code), value);
            return;
        }
    }
    runLanguageCommand(QStringLiteral("en"), 1);
}

void MainWindow::onLangIt()
{
    runLanguageCommand(QStringLiteral("it"), 0);
}
void MainWindow::onLangEn()
{
    runLanguageCommand(QStringLiteral("en"), 1);
}
void MainWindow::onLangEs()
{
    runLanguageCommand(QStringLiteral("es"), 2);
}
void MainWindow::onLangFr()
{
    runLanguageCommand(QStringLiteral("fr"), 3);
}
void MainWindow::onLangNl()
{
    runLanguageCommand(QStringLiteral("nl"), 4);
}
void MainWindow::onLangDe()
{
    runLanguageCommand(QStringLiteral("de"), 5);
}
