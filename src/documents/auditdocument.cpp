/*
 * Turns one audit file into what the window shows: the event rows, the identity panel and the
 * time-lock tables. load() or loadBytes() reads the file through the reader, then decode()
 * rebuilds the held images from scratch. A key file goes through the Dallas key parser, which also
 * yields the CRC, data-error and empty flags that messages() turns into texts. A download file
 * goes through the audit and identity decoders. Both paths end by merging the lock and keypad
 * lists into the one event list that eventRows() numbers.
 */
#include "auditdocument.h"

#include "audit/auditdecoder.h"
#include "audit/dallaskeyimage.h"
#include "audit/eventrows.h"
#include "audit/identitydecoder.h"

AuditDocument::AuditDocument() : m_held(std::make_unique<HeldAudit>()) {}

bool AuditDocument::load(const QString &fileName)
{
    if (!m_reader.readFile(fileName))
        return false;
    decode();
    return true;
}

bool AuditDocument::loadBytes(const QByteArray &bytes)
{
    if (!m_reader.read(bytes))
        return false;
    decode();
    return true;
}

void AuditDocument::decode()
{
    // A fresh HeldAudit and reset counters mean a second load keeps nothing of the first file.
    m_held = std::make_unique<HeldAudit>();
    m_records = m_crcErrors = 0;
    m_keyDataError = m_keyEmpty = m_identityShown = false;

    HeldAudit &held = *m_held;
    AuditFile::restoreHeld(m_reader.data(), held);
    // restoreHeld() sets the source to 0 for a key file and to 1 for a download file.
    if (held.auditSource == 0) {
        const DallasKey::KeyImageContent key =
            DallasKey::parseDallasKeyImage(held.dallasKeyImage, held.identity);
        m_crcErrors = key.crcErrors;
        m_keyDataError = key.dataError;
        m_keyEmpty = key.empty;
        held.keypadList = key.keypad;
        held.lockList = key.lock;
        held.identity = key.identity;
        // The panel shows an identity only when the key parsed without a data error and held at
        // least one identity block.
        m_identityShown = !key.dataError && key.identityBlocks > 0;
        if (key.dataError)
            held.resetImages(); // the window's reset after a data error
    } else {
        AuditDecoder::decodeAuditImage(held.auditImage, HeldAudit::AuditImageSize, held.device,
                                       held.keypadList, held.lockList);
        held.identity = IdentityDecoder::decodeIdentityImage(held.identityImage);
        m_identityShown = true;
    }
    // Counted before the merge: 3 keypad and 5 lock records give 8.
    m_records = held.keypadList.size() + held.lockList.size();
    held.eventList = AuditDecoder::mergeEventLists(held.lockList, held.keypadList);
    AuditDecoder::resolveDynamicUsers(held.eventList);
}

QStringList AuditDocument::messages() const
{
    // A failed read yields only the reader's one message, ignoring flags an earlier decode may
    // have left.
    if (m_reader.hasError())
        return {m_reader.errorString()};
    QStringList list;
    // One text per CRC error, then at most one of data error or empty key, the data error taking
    // precedence.
    for (int i = 0; i < m_crcErrors; ++i)
        list << DallasKey::crcErrorText();
    if (m_keyDataError)
        list << DallasKey::dataErrorText();
    else if (m_keyEmpty)
        list << DallasKey::emptyKeyText();
    return list;
}

QVector<QStringList> AuditDocument::eventRows(int dateFormat, int hourFormat) const
{
    QVector<QStringList> rows;
    const AuditEventList &events = m_held->eventList;
    rows.reserve(events.size());
    // Row numbers start at 1.
    for (int i = 0; i < events.size(); ++i)
        rows.append(eventRowTexts(events[i], i + 1, dateFormat, hourFormat));
    return rows;
}

IdentityPanelTexts AuditDocument::identityPanel(int dateFormat, int hourFormat) const
{
    // Filled with ValueCount empty strings rather than left empty, so every value index holds an
    // entry.
    if (!m_identityShown) {
        IdentityPanelTexts empty;
        for (int i = 0; i < IdentityPanelTexts::ValueCount; ++i)
            empty.values << QString();
        return empty;
    }
    return identityPanelTexts(m_held->identity, dateFormat, hourFormat);
}

TimeLockRows::Tables AuditDocument::timeLockTables(int dateFormat, int hourFormat) const
{
    // A failed read gives no tables, even though the held images may still hold an earlier load.
    if (isKeyFile() || m_reader.hasError())
        return TimeLockRows::Tables();
    return TimeLockRows::allTables(m_held->timeLockImage, m_held->combinedPeriods, dateFormat,
                                   hourFormat);
}
