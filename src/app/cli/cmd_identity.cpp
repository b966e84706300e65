// vkl-audit-cli identity: the keypad and lock panel as JSON.
#include "clicommand.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Cli {

// Loads the file, builds the identity panel texts in the requested date and hour formats, and
// prints them as a single JSON object.
int runIdentity(const Arguments &args, Output &io)
{
    AuditDocument document;
    if (!loadDocument(args.positional.first(), document, io))
        return Failed;
    const IdentityPanelTexts panel = document.identityPanel(dateFormat(args), hourFormat(args));
    using P = IdentityPanelTexts;
    QJsonArray users;
    // Each user row becomes an array of its cells, keeping the panel's column order.
    for (const QStringList &row : panel.userRows)
        users.append(QJsonArray::fromStringList(row));
    // The keys are fixed names, and each value is the panel's text for that field.
    const QJsonObject object{
        {QStringLiteral("keypadName"), panel.values.value(P::KeypadName)},
        {QStringLiteral("keypadVersion"), panel.values.value(P::KeypadVersion)},
        {QStringLiteral("keypadDate"), panel.values.value(P::KeypadDate)},
        {QStringLiteral("keypadDescription"), panel.values.value(P::KeypadDescription)},
        {QStringLiteral("lockName"), panel.values.value(P::LockName)},
        {QStringLiteral("lockSerialNumber"), panel.values.value(P::LockSerialNumber)},
        {QStringLiteral("lockVersion"), panel.values.value(P::LockVersion)},
        {QStringLiteral("timeDelay"), panel.values.value(P::TimeDelay)},
        {QStringLiteral("openWindow"), panel.values.value(P::OpenWindow)},
        {QStringLiteral("downloadTime"), panel.downloadTime},
        {QStringLiteral("users"), users}};
    io.out << jsonText(object);
    // The exit code is left to documentStatus for the loaded document, after the JSON is written.
    return documentStatus(document);
}

} // namespace Cli
