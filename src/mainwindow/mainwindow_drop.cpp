// Audit files that come from outside the window: named on the command line
// (a double-click in the file manager) or dropped on it. Both open as Open
// does once the user has chosen a file.
#include "mainwindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {
// The one local audit file a drag carries, or empty when it carries anything
// else (several files, a remote address, another kind of file).
QString droppedAuditFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return path.endsWith(QLatin1String(".aud"), Qt::CaseInsensitive) ? path : QString();
}
} // namespace

void MainWindow::openFileAtStart(const QString &fileName)
{
    // Once the event loop runs, so that "File not valid" shows over the
    // window rather than before it.
    QTimer::singleShot(0, this, [this, fileName] { openAuditFile(fileName); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedAuditFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString fileName = droppedAuditFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has returned to the dragging program: "File not valid"
    // or the question about an unsaved download must not block the file
    // manager's drag.
    QTimer::singleShot(0, this, [this, fileName] {
        if (confirmDiscardUnsaved())
            openAuditFile(fileName);
    });
}
