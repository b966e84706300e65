#pragma once

#include "auditevent.h"
#include "deviceidentity.h"
#include "timelockimage.h"

#include <cstring>

// The raw images and decoded lists of the current audit, owned by the main
// window. Device sessions write into the images in place.
struct HeldAudit
{
    static constexpr int DallasKeyImageSize = 8192;
    static constexpr int AuditImageSize = 130000;
    static constexpr int IdentityImageSize = 256;
    static constexpr int TimeLockImageSize = TimeLockImage::Size;
    static constexpr int UsersLogImageSize = 1024;

    quint8 dallasKeyImage[DallasKeyImageSize];
    quint8 auditImage[AuditImageSize];
    quint8 identityImage[IdentityImageSize];
    quint8 timeLockImage[TimeLockImageSize];
    quint8 usersLogImage[UsersLogImageSize];

    AuditEventList keypadList;
    AuditEventList lockList;
    AuditEventList eventList;
    DeviceIdentity identity;

    int auditSource = 1;          // 1 download, 0 Dallas key
    quint8 device = 0;            // device code the audit image was downloaded from
    bool combinedPeriods = false; // the period areas hold one combined list

    HeldAudit()
    {
        resetImages();
        std::memset(usersLogImage, 0, sizeof usersLogImage);
    }

    static void resetTimeLock(quint8 *image)
    {
        std::memset(image, 0xFF, 3 * TimeLockImage::DayTableSize);
        std::memset(image + TimeLockImage::ClosingPeriods, 0,
                    TimeLockImage::Size - TimeLockImage::ClosingPeriods);
    }

    // Key image zero, time-lock programme empty, audit and identity zero.
    void resetImages()
    {
        std::memset(dallasKeyImage, 0, sizeof dallasKeyImage);
        resetTimeLock(timeLockImage);
        std::memset(auditImage, 0, sizeof auditImage);
        std::memset(identityImage, 0, sizeof identityImage);
    }
};
