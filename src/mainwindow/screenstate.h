#pragma once

#include "activity/activitycounts.h"
#include "audit/heldaudit.h"
#include "signing/auditsignature.h"

#include <QByteArray>
#include <QStringList>

// What the window showed before a device command cleared it for new data:
// a cancelled or failed download or key read puts it back, so Cancel never
// costs the technician what was on screen.
struct ScreenState
{
    HeldAudit held;
    QString titleFileName;  // the file the title names; empty: none
    QStringList panelTexts; // download label, then the nine identity values
    QByteArray openedFileBytes;
    bool unsavedDeviceAudit = false;
    QStringList checkedDates;
    QStringList checkedUsers;
    QStringList checkedEvents;
    bool filterSet = false;
    Activity::Slot chartSlot;
    QString archiveError;
    qint64 newSince = 0;
    int newEvents = 0;
    int newerRows = 0;
    int olderRows = 0;
    int currentTab = 0;
    // The signature of the audit on screen, as the Configuration tab and the
    // title showed it.
    bool deviceAudit = false;
    QByteArray openedSignature;
    AuditSignature::Check signature;
    bool signatureShown = false;
    QString signatureFile;
};
