// The audit trail of the keypad or of one lock, one 8-byte record per
// exchange, with the identity of keypad and lock.
#include "busexchange.h"
#include "sessions.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/lockfamily.h"
#include "protocol/moduleexchange.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstring>

namespace {
constexpr int IdentityImageSize = 256;
constexpr int KeypadTextOffset = 6; // 32 bytes read from keypad memory page 0xF0
constexpr int KeypadTextSize = 32;
constexpr int LockTextOffset = 38; // the lock's identity reply from its byte 8 on
constexpr quint8 KeypadTextPage = 0xF0;

// The PC clock at the start of the session, as the identity's first six bytes.
void stampDownloadTime(quint8 *identity)
{
    const QDateTime now = QDateTime::currentDateTime();
    identity[0] = quint8(now.date().year() + 48); // year - 2000 for 2000..2099
    identity[1] = quint8(now.date().month());
    identity[2] = quint8(now.date().day());
    identity[3] = quint8(now.time().hour());
    identity[4] = quint8(now.time().minute());
    identity[5] = quint8(now.time().second());
}
} // namespace

bool downloadAudit(UsbLink &link, const AuditDownloadRequest &request, const StopFlag &stop,
                   SessionReporter &reporter)
{
    const LockFamily family =
        isLockFamily(request.lockFamily) ? LockFamily(request.lockFamily) : LockFamily::Varda;
    const quint8 seed = CrcSeed::forFamily(family);
    const bool keypad = request.device == KeypadAddress;
    const quint8 address = quint8(request.device);
    const int limit = keypad ? KeypadAuditRecordLimit : auditRecordLimit(family);
    const int records =
        request.eventCount <= 0 || request.eventCount > limit ? limit : request.eventCount;
    const int divisor = records + 5;

    BusExchange bus(link, stop, reporter);
    const QString text = QCoreApplication::translate("Sessions", "Downloading audit...");
    auto step = [&](int value) { return bus.checkpoint(value / divisor, text); };
    const QString noAnswer =
        keypad ? SessionText::noAnswerFromKeypad() : SessionText::noAnswerFromLock();

    quint8 frame[BusExchange::BufferSize];
    quint8 reply[BusExchange::BufferSize];

    // 1. Download time and the bus line.
    stampDownloadTime(request.identityImage);
    if (!link.open(0, false, BusFrame::Baud))
        return bus.fail(SessionText::unableToOpen());

    // 2. Presence of the device.
    if (!step(100))
        return false;
    int length = keypad ? FrameCodec::buildKeypadInfoRequest(frame, sizeof frame, seed)
                        : FrameCodec::buildPresenceRequest(frame, sizeof frame, address, seed);
    int n = bus.exchangeTwice(frame, length, reply, seed);
    const bool present =
        bus.usable() &&
        (keypad ? n > BusReply::Code && reply[BusReply::Code] == BusCommand::KeypadInfo
                : n > BusReply::Status && reply[BusReply::Status] == BusReply::PresenceOk);
    if (!present)
        return bus.fail(SessionText::communicationError());

    // 3. A challenge from the keypad for the wrapped memory read.
    if (!step(200))
        return false;
    length = FrameCodec::buildChallengeRequest(frame, sizeof frame, seed);
    n = bus.exchangeTwice(frame, length, reply, seed);
    if (n <= 0)
        return bus.fail(SessionText::noAnswerFromKeypad());
    if (!bus.usable() || n < BusReply::Challenge + BusReply::ChallengeSize ||
        reply[BusReply::Code] != BusCommand::Challenge)
        return bus.fail(SessionText::communicationError());
    quint8 challenge[BusReply::ChallengeSize];
    std::memcpy(challenge, reply + BusReply::Challenge, sizeof challenge);

    // 4. The keypad's identity text, read through the security module.
    if (!step(300))
        return false;
    length = FrameCodec::buildReadMemoryRequest(frame, sizeof frame, KeypadTextPage, 0,
                                                KeypadTextSize, seed);
    length = wrapExchange(link, frame, length, challenge, seed, false, &bus.crc());
    n = bus.exchangeTwice(frame, length, reply, seed);
    if (n <= 0)
        return bus.fail(SessionText::noAnswerFromKeypad());
    // The wrapped reply's CRC is the keypad's own over the bytes it sent:
    // checked as received, before the module turns it back.
    if (!bus.usable() || n < BusReply::MemoryData + KeypadTextSize + 1 ||
        reply[BusReply::Code] != BusCommand::ReadMemory)
        return bus.fail(SessionText::communicationError());
    // A reply the module did not turn back holds only ciphertext: taking it
    // as the keypad's text would show garbage as a good download.
    if (unwrapExchange(link, reply, n, challenge, seed, false, &bus.crc()) != n)
        return bus.fail(SessionText::communicationError());
    std::memcpy(request.identityImage + KeypadTextOffset, reply + BusReply::MemoryData,
                KeypadTextSize);

    // 5. The lock's identity.
    int progress = 400;
    if (!keypad) {
        if (!step(400))
            return false;
        length = FrameCodec::buildIdentityRequest(frame, sizeof frame, address, seed);
        n = bus.exchangeTwice(frame, length, reply, seed);
        if (n <= 0)
            return bus.fail(SessionText::noAnswerFromLock());
        // Only a whole identity frame is stored.
        if (!bus.usable())
            return bus.fail(SessionText::communicationError());
        if (n > BusReply::IdentityData) {
            const int count = qMin(n - BusReply::IdentityData, IdentityImageSize - LockTextOffset);
            std::memcpy(request.identityImage + LockTextOffset, reply + BusReply::IdentityData,
                        size_t(count));
        }
        progress = 500;
    }

    // 6. The first record, in the newest protocol variant the lock speaks.
    if (!step(progress))
        return false;
    AuditVariant variant = AuditVariant::Classic;
    bool found = false;
    if (!keypad) {
        const struct
        {
            AuditVariant variant;
            quint8 supported;
        } newer[] = {{AuditVariant::Variant6E, BusReply::Audit6EOk},
                     {AuditVariant::Variant6D, BusReply::Audit6DOk}};
        for (const auto &candidate : newer) {
            length = FrameCodec::buildAuditFirstRequest(frame, sizeof frame, address,
                                                        candidate.variant, seed);
            n = bus.exchangeTwice(frame, length, reply, seed);
            // A reply came but was never whole: which variant it spoke is
            // unknown.
            if (n > 0 && !bus.usable())
                return bus.fail(SessionText::communicationError());
            if (n > 0 && reply[BusReply::Status] == candidate.supported) {
                variant = candidate.variant;
                found = true;
                break;
            }
        }
    }
    if (!found) {
        length = FrameCodec::buildAuditFirstRequest(frame, sizeof frame, address,
                                                    AuditVariant::Classic, seed);
        n = bus.exchangeTwice(frame, length, reply, seed);
        if (n <= 0)
            return bus.fail(noAnswer);
        if (!bus.usable())
            return bus.fail(SessionText::communicationError());
    }

    int stepValue = keypad ? 5 : 6;
    const bool empty =
        variant == AuditVariant::Classic && reply[BusReply::Status] == BusReply::NoRecords;
    if (!empty) {
        std::memcpy(request.auditImage, reply + BusReply::Record, BusReply::RecordSize);

        // 7. One exchange per further record.
        for (int k = 0;;) {
            if (!step(stepValue * 100))
                return false;
            if (++k >= records)
                break;
            length = FrameCodec::buildAuditNextRequest(frame, sizeof frame, address, variant, seed);
            n = bus.exchangeTwice(frame, length, reply, seed);
            if (n <= 0)
                return bus.fail(noAnswer);
            // A record that did not arrive whole is never stored.
            if (!bus.usable())
                return bus.fail(SessionText::communicationError());
            // The device moves on with every request it hears: when the
            // first attempt went unanswered, the device may have sent record
            // k and the repeat fetched k + 1.
            if (bus.repeated())
                bus.warn(SessionText::recordMayBeMissing(k + 1));
            if (reply[BusReply::Status] == BusReply::NoRecords)
                break;
            std::memcpy(request.auditImage + k * BusReply::RecordSize, reply + BusReply::Record,
                        BusReply::RecordSize);
            ++stepValue;
        }
    }

    // 8. End of the keypad session.
    if (!step(stepValue * 100))
        return false;
    return bus.endKeypadSession(seed);
}
