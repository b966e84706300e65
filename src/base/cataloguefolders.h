#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// Where the translation catalogues are found. Our own catalogues
// (audit_<code>.qm) lie next to the executable in a build tree and in the
// product's data folder once installed; the toolkit's catalogues
// (qt_<code>.qm) come from where the system's Qt keeps them.
namespace Catalogues {

// The installed data folder of our catalogues, seen from the folder of an
// installed executable (bin/../share/brinvale-vkl-audit/translations), so
// the tool finds them under whatever prefix it was installed.
QString installedFolder(const QString &executableFolder);

// The folders searched for our catalogues, in order: the executable's own
// folder, then the installed data folder.
QStringList searchFolders(const QString &executableFolder);

// Loads audit_<code>.qm from the first folder that holds it; false when
// none does (the translator is then left out).
bool loadApplication(QTranslator &translator, const QString &code, const QStringList &folders);

// Loads qt_<code>.qm from the first of the folders that holds it; false
// when none does.
bool loadToolkit(QTranslator &translator, const QString &code, const QStringList &folders);

// The folder of the system's Qt catalogues.
QString toolkitFolder();

} // namespace Catalogues
