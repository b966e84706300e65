#pragma once

// A full download file (16250 records, about 130 kB) and the facts a
// signature vouches for, for the signature tests and the signing benchmark.

#include "auditfixtures.h"

#include "documents/auditfile.h"
#include "signing/signingkeystore.h"

namespace SigningFixtures {

inline AuditFileData fullDownload()
{
    using namespace Fixtures;
    AuditFileData d;
    d.kind = AuditFile::KindDownload;
    d.caption = QStringLiteral("Download time and date: 05/03/2018 17.04.09");
    d.device = 1;
    d.auditImage = downloadImage(16250, AuditFile::MaxAuditSize);
    QByteArray timeLock = emptyTimeLock();
    timeLock.replace(0, 4, bytes({0, 8, 0, 12}));
    d.timeLock = timeLock;
    d.identity = identityImage("KP1 v1.23 ABCDEFG12/05/17", "123456789", QByteArray(91, '5'),
                               bytes({18, 3, 5, 17, 4, 9}));
    return d;
}

inline AuditSignature::Facts facts()
{
    return {QStringLiteral("123456789"), QDateTime(QDate(2018, 3, 5), QTime(17, 4, 9), Qt::UTC),
            QStringLiteral("workshop-pc"), QString()};
}

} // namespace SigningFixtures
