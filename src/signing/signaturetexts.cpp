/*
 * Turns a signature check into one translated line for the window; the three signed cases put the
 * key ID into the text, and every string sits in the "AuditSignature" translation context.
 */
#include "signaturetexts.h"

#include <QCoreApplication>

namespace SignatureTexts {

QString statusText(const AuditSignature::Check &check)
{
    using AuditSignature::Status;
    // NotSigned, and any status value not listed here, leaves the switch and reaches the closing
    // "Not signed" text.
    switch (check.status) {
    case Status::ThisInstallation:
        return QCoreApplication::translate("AuditSignature",
                                           "Signed by this installation's key (%1)")
            .arg(check.keyId);
    case Status::Trusted:
        return QCoreApplication::translate("AuditSignature", "Signed by a trusted key (%1)")
            .arg(check.keyId);
    case Status::UnknownKey:
        return QCoreApplication::translate("AuditSignature", "Signed by an unknown key (%1)")
            .arg(check.keyId);
    case Status::Changed:
        return QCoreApplication::translate("AuditSignature", "Changed after signing");
    case Status::NotSigned:
        break;
    }
    return QCoreApplication::translate("AuditSignature", "Not signed");
}

} // namespace SignatureTexts
