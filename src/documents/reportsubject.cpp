/*
 * Builds the translated lines that say which safe a report covers, from the device code and the
 * audit's identity texts, or from an installation name. A value that is missing or blank drops its
 * whole line.
 */
#include "reportsubject.h"

#include "audit/deviceidentity.h"
#include "audit/identitypanel.h"

#include <QCoreApplication>

namespace ReportSubject {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportSubject", text);
}

QString deviceText(int device, bool fromKey)
{
    // An audit key is named whatever the device code is.
    if (fromKey)
        return tr("Dallas audit key");
    if (device == 126)
        return tr("Keypad");
    // Codes 1 to 5 name a numbered lock; any other code besides 126 and UnknownLock gives an empty
    // text, so lines() adds no Device line.
    if (device >= 1 && device <= 5)
        return tr("Lock %1").arg(device);
    if (device == UnknownLock)
        return tr("Lock");
    return QString();
}

// "name, serial number S" with whichever of the two the audit holds.
QString joined(const QString &first, const QString &second, const char *secondCaption)
{
    if (second.isEmpty())
        return first;
    // With no name and serial "123" the result is "serial number 123"; with both it is "name,
    // serial number 123"; with neither it is empty.
    const QString captioned = tr(secondCaption).arg(second);
    return first.isEmpty() ? captioned : first + QStringLiteral(", ") + captioned;
}
} // namespace

QStringList lines(const DeviceIdentity &identity, int device, bool fromKey, int dateFormat,
                  int hourFormat)
{
    const IdentityPanelTexts texts = identityPanelTexts(identity, dateFormat, hourFormat);
    const auto value = [&texts](IdentityPanelTexts::Value which) {
        // Values are trimmed, so a value made only of blanks counts as missing.
        return texts.values.value(which).trimmed();
    };
    QStringList result;
    const QString device_ = deviceText(device, fromKey);
    if (!device_.isEmpty())
        result << tr("Device: %1").arg(device_);
    const QString lock =
        joined(value(IdentityPanelTexts::LockName), value(IdentityPanelTexts::LockSerialNumber),
               QT_TRANSLATE_NOOP("ReportSubject", "serial number %1"));
    if (!lock.isEmpty())
        result << tr("Lock: %1").arg(lock);
    const QString keypad =
        joined(value(IdentityPanelTexts::KeypadName), value(IdentityPanelTexts::KeypadVersion),
               QT_TRANSLATE_NOOP("ReportSubject", "firmware %1"));
    if (!keypad.isEmpty())
        result << tr("Keypad: %1").arg(keypad);
    if (!texts.downloadTime.isEmpty())
        result << tr("Downloaded: %1").arg(texts.downloadTime);
    return result;
}

QStringList installationLines(const QString &installation)
{
    // A blank installation gives no line at all rather than an empty caption.
    if (installation.trimmed().isEmpty())
        return {};
    return {tr("Installation: %1").arg(installation.trimmed())};
}

} // namespace ReportSubject
