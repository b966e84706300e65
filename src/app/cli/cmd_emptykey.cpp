// vkl-audit-cli empty-key: the image the window writes to prepare a key.
#include "clicommand.h"

#include "audit/dallaskeyimage.h"
#include "documents/auditfile.h"

#include <QSaveFile>

namespace Cli {

int runEmptyKey(const Arguments &args, Output &io)
{
    const QString family = args.positional.first();
    quint8 marker = 0;
    if (family == QLatin1String("lumo"))
        marker = DallasKey::LumoMarker;
    else if (family == QLatin1String("varda"))
        marker = DallasKey::VardaMarker;
    const QString target = args.value(QStringLiteral("--output"), QString());
    if (!marker || target.isEmpty()) {
        io.err << "vkl-audit-cli: empty-key lumo|varda -o FILE\n\n" << usage();
        return UsageError;
    }
    QByteArray image(DallasKey::RawSize, '\0');
    DallasKey::buildEmptyKeyImage(marker, reinterpret_cast<quint8 *>(image.data()));
    const PathCheck::Problem problem = PathCheck::checkOutput(target);
    QSaveFile file(target);
    if (problem != PathCheck::Problem::None || !file.open(QIODevice::WriteOnly) ||
        file.write(image) != image.size() || !PathCheck::commitChecked(file)) {
        io.err << AuditFile::unableToSaveText() << '\n';
        printFileProblem(io, target, problem);
        return Failed;
    }
    // An empty key belongs to no lock yet and carries no download time.
    return signWrittenFile(target, image, {}, io);
}

} // namespace Cli
