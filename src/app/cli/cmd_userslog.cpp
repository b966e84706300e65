// vkl-audit-cli users-log: the users log of one Kestrel lock, as the table of
// the window's users-log dialog shows it.
#include "devicecommand.h"

#include "audit/userslog.h"
#include "documents/csvtext.h"
#include "link/usblink.h"
#include "sessions/sessions.h"

#include <QJsonArray>

#include <cstring>

namespace Cli {

int runUsersLog(const Arguments &args, Output &io)
{
    const QString lockText = args.value(QStringLiteral("--lock"), QString());
    if (lockText.isEmpty())
        return usageError(io, QStringLiteral("users-log needs --lock 1..5"));
    const int lock = lockText.toInt();
    DeviceAccess access;
    QString error;
    if (!access.configure(args, error))
        return usageError(io, error);
    if (!access.requireInterface(io))
        return Failed;

    quint8 image[UsersLog::ImageSize];
    std::memset(image, 0, sizeof image);
    InterruptGuard guard;
    bool warned = false;
    {
        ConsoleReporter reporter(io.err, QStringLiteral("Downloading users log..."));
        UsbLink link(&access.chosen());
        // The chosen interface is device 0 of access.chosen().
        if (!downloadUsersLog(link, 0, lock, image, guard.stopFlag(), reporter,
                              args.options.contains(QStringLiteral("--fast"))))
            return sessionFailure(guard, io);
        warned = reporter.warned();
    }

    const QVector<QStringList> rows = UsersLog::rows(image, dateFormat(args), hourFormat(args));
    if (args.value(QStringLiteral("--format"), QStringLiteral("csv")) == QLatin1String("json")) {
        QJsonArray array;
        for (const QStringList &row : rows)
            array.append(QJsonArray::fromStringList(row));
        io.out << jsonText(array);
    } else {
        // The header is fixed English, as the contract of the output.
        io.out << CsvText::record(
            {QStringLiteral("User"), QStringLiteral("Installed by"), QStringLiteral("Date")});
        for (const QStringList &row : rows)
            io.out << CsvText::record(row);
    }
    return warned ? Incomplete : Ok;
}

} // namespace Cli
