/*
 * Finds translation catalogues. loadApplication and loadToolkit build the file name from a
 * language code, such as audit_de.qm for "de", and loadFirst tries the given folders in order.
 */
#include "cataloguefolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace Catalogues {

namespace {
// The first folder that holds the file and loads it wins. An empty folder is skipped, because QDir
// of an empty path is the current directory.
bool loadFirst(QTranslator &translator, const QString &fileName, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // Only an exact file name counts: QTranslator's own fallbacks would
        // take a shorter name ("audit.qm") from the wrong folder.
        if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(fileName)))
            continue;
        if (translator.load(fileName, folder))
            return true;
    }
    return false;
}
} // namespace

QString installedFolder(const QString &executableFolder)
{
    // cleanPath folds the relative step into a plain folder path.
    return QDir::cleanPath(
        QDir(executableFolder).filePath(QStringLiteral(VKL_CATALOGUES_FROM_BIN)));
}

QStringList searchFolders(const QString &executableFolder)
{
    return {executableFolder, installedFolder(executableFolder)};
}

bool loadApplication(QTranslator &translator, const QString &code, const QStringList &folders)
{
    return loadFirst(translator, QStringLiteral("audit_%1.qm").arg(code), folders);
}

bool loadToolkit(QTranslator &translator, const QString &code, const QStringList &folders)
{
    return loadFirst(translator, QStringLiteral("qt_%1.qm").arg(code), folders);
}

QString toolkitFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

} // namespace Catalogues
