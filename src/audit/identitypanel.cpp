/*
 * Turns a DeviceIdentity into the texts of the keypad and lock panel: the nine value labels, the
 * download line and one row for each slot that is present. Captions are taken from the MainWindow
 * translation context at call time, and the download time uses the tool's fixed display locale and
 * the chosen patterns.
 */
#include "identitypanel.h"

#include "catalogue.h"

IdentityPanelTexts identityPanelTexts(const DeviceIdentity &identity, int dateFormat,
                                      int hourFormat)
{
    IdentityPanelTexts texts;
    texts.values =
        QStringList{identity.keypadName,        identity.keypadVersion, identity.keypadDate,
                    identity.keypadDescription, identity.lockName,      identity.lockSerialNumber,
                    identity.lockVersion,       identity.timeDelay,     identity.openWindow};
    // The devices pad unused text with zero bytes (all of the lock's text
    // after a download from the keypad alone): they show as nothing.
    for (QString &value : texts.values)
        value.remove(QChar(0));
    // Without a valid download time, the label still shows its caption, followed by nothing.
    if (identity.downloadTime.isValid())
        texts.downloadTime = Catalogue::displayLocale().toString(
            identity.downloadTime, Catalogue::dateTimePattern(dateFormat, hourFormat));
    texts.downloadLabel =
        Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Download time and date: ")) +
        texts.downloadTime;
    for (int slot = 0; slot < DeviceIdentity::SlotCount; ++slot) {
        const UserState state = identity.users[size_t(slot)];
        // Absent slots get no row, so row indexes and slot numbers part as soon as a slot is
        // skipped.
        if (state != UserState::Absent)
            texts.userRows.append({userSlotName(slot), userStateText(state)});
    }
    return texts;
}

QString userSlotName(int slot)
{
    if (slot == 0)
        return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Master"));
    if (slot == 1)
        return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Manager")) +
               QStringLiteral(" 01");
    // Slot numbers are padded to two digits: slot 2 gives "User 02" and slot 90 gives "User 90".
    return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "User")) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

QString userStateText(UserState state)
{
    switch (state) {
    case UserState::Installed:
        return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Installed"));
    case UserState::Disabled:
        return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Disabled"));
    case UserState::Deleted:
        return Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Deleted"));
    case UserState::Absent:
        break;
    }
    // Absent, or any value outside the enum, ends here with an empty text.
    return QString();
}

QStringList userTableHeaders()
{
    return {Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "User")),
            Catalogue::translated(QT_TRANSLATE_NOOP("MainWindow", "Status"))};
}
