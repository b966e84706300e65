#pragma once

#include "auditsignature.h"

// What the window says about a signature, translated: the same five
// answers as vkl-audit-cli verify gives in English.
namespace SignatureTexts {
QString statusText(const AuditSignature::Check &check);
} // namespace SignatureTexts
