#pragma once

#include "audit/heldaudit.h"
#include "audit/identitypanel.h"
#include "audit/timelockrows.h"
#include "documents/auditfile.h"

#include <QStringList>
#include <memory>

// An audit file decoded the way the main window shows it after Open: the
// same decoders in the same order, without any widget. The command-line tool
// and the exports start from here.
class AuditDocument
{
public:
    AuditDocument();

    // Reads and decodes a file. False for an invalid file ("File not valid");
    // a valid key file whose content is broken still returns true and reports
    // keyDataError().
    bool load(const QString &fileName);
    bool loadBytes(const QByteArray &bytes);

    const AuditFileReader &reader() const { return m_reader; }
    QString errorString() const { return m_reader.errorString(); }
    const AuditFileData &file() const { return m_reader.data(); }
    const HeldAudit &held() const { return *m_held; }

    bool isKeyFile() const { return m_reader.data().isKeyFile(); }
    // Records decoded from the audit (before keypad and lock events merge).
    int recordCount() const { return m_records; }
    int crcErrors() const { return m_crcErrors; }
    bool keyDataError() const { return m_keyDataError; }
    bool keyEmpty() const { return m_keyEmpty; }
    // The message boxes Open shows for this file, in order.
    QStringList messages() const;

    // What the window shows, with the given date and hour formats.
    QVector<QStringList> eventRows(int dateFormat, int hourFormat) const;
    // The panel as shown; all empty when Open leaves the panel cleared (a key
    // without identity block, or a broken key).
    IdentityPanelTexts identityPanel(int dateFormat, int hourFormat) const;
    // The six time-lock tables; empty for a key file, whose Open fills none.
    TimeLockRows::Tables timeLockTables(int dateFormat, int hourFormat) const;

private:
    void decode();

    AuditFileReader m_reader;
    std::unique_ptr<HeldAudit> m_held;
    int m_records = 0;
    int m_crcErrors = 0;
    bool m_keyDataError = false;
    bool m_keyEmpty = false;
    bool m_identityShown = false;
};
