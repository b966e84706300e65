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
#include <QVector>

#include <array>
#include <cstring>
#include <optional>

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
// A record request that had to be asked twice, by the position it filled,
// and whether the first attempt brought any bytes (the lock heard it and
// moved on).
struct RepeatedRequest
{
    int position;
    bool heard;
};

struct FirstReading
{
    int stored = 0;     // records in the image
    bool ended = false; // the device said "no more records" behind them
    QVector<RepeatedRequest> repeats;
};

using Record = std::array<quint8, BusReply::RecordSize>;
// A record, or the device's "no more records" (nullopt).
using Entry = std::optional<Record>;

// The second reading: the first-record request of the variant in use, then
// next-record requests, each entry fetched when the alignment needs it.
struct RecordReader
{
    BusExchange &bus;
    quint8 address;
    AuditVariant variant;
    quint8 seed;
    QVector<Entry> entries;
    bool failed = false;

    // Entry j, reading as far as needed; false when the reading failed, was
    // cancelled, or the device ended before j.
    bool at(int j, Entry &entry)
    {
        while (!failed && entries.size() <= j) {
            if (!entries.isEmpty() && !entries.last()) // no more records
                return false;
            quint8 frame[BusExchange::BufferSize];
            quint8 reply[BusExchange::BufferSize];
            const int length = entries.isEmpty()
                                   ? FrameCodec::buildAuditFirstRequest(frame, sizeof frame,
                                                                        address, variant, seed)
                                   : FrameCodec::buildAuditNextRequest(frame, sizeof frame, address,
                                                                       variant, seed);
            bus.exchangeTwice(frame, length, reply, seed, ReplyNeed::auditRecord);
            // A repeat here could itself have skipped a record: this reading
            // can no longer vouch for the first one.
            if (!bus.usable() || (bus.repeated() && !entries.isEmpty())) {
                failed = true;
                break;
            }
            if (reply[BusReply::Status] == BusReply::NoRecords) {
                entries.append(std::nullopt);
            } else {
                Record r;
                std::memcpy(r.data(), reply + BusReply::Record, r.size());
                entries.append(r);
            }
        }
        if (failed)
            return false;
        entry = entries.at(j);
        return true;
    }
};

enum class Recovery { Whole, NotTried, Failed, Cancelled };

// New events may enter the lock between the two readings; they come first.
constexpr int MostNewRecords = 16;

// Reads the records again from the first and lines the second reading up
// with the first by content, not by position: a record the first reading
// skipped at (or right after) a repeated request shows in the second as one
// record more before the same next record, and is put in its place. Every
// other record up to the one after the last repeat must agree. The image
// keeps `limit` records at most.
Recovery readAgain(RecordReader &reader, quint8 *image, int limit, FirstReading &first)
{
    BusExchange &bus = reader.bus;
    const int lastRepeat = first.repeats.last().position;
    auto repeatedAt = [&](int position) {
        for (const RepeatedRequest &r : first.repeats)
            if (r.position == position)
                return true;
        return false;
    };
    // Entry i of the first reading: its records, then its end if it had one.
    auto firstEntry = [&](int i, Entry &entry) {
        if (i < first.stored) {
            Record r;
            std::memcpy(r.data(), image + i * BusReply::RecordSize, r.size());
            entry = r;
            return true;
        }
        if (i == first.stored && first.ended) {
            entry = std::nullopt;
            return true;
        }
        return false;
    };
    // The bar runs over the second reading: about one record more than the
    // first reading held up to its last repeat.
    const int expected = lastRepeat + 3;
    auto checkpoint = [&](int j, int pending) {
        return bus.checkpoint(qMin(100, 100 * j / expected),
                              SessionText::readingAgain(pending + 1));
    };

    Entry a, b;
    if (!firstEntry(0, a))
        return Recovery::Failed;
    // Where the first reading's first record stands now.
    int j = 0;
    for (;; ++j) {
        if (!checkpoint(j, first.repeats.first().position))
            return Recovery::Cancelled;
        if (j > MostNewRecords || !reader.at(j, b))
            return bus.stopped() ? Recovery::Cancelled : Recovery::Failed;
        if (b == a)
            break;
    }

    QVector<Record> merged;
    QVector<int> filled; // repeated positions whose skipped record was put back
    int i = 0;
    while (i <= lastRepeat + 1 && firstEntry(i, a)) {
        int pending = lastRepeat;
        for (const RepeatedRequest &r : first.repeats)
            if (r.position >= i) {
                pending = r.position;
                break;
            }
        if (!checkpoint(j, pending))
            return Recovery::Cancelled;
        if (!reader.at(j, b))
            return bus.stopped() ? Recovery::Cancelled : Recovery::Failed;
        if (b == a) {
            if (!a)
                break; // both readings end here
            merged.append(*a);
            ++i;
            ++j;
            continue;
        }
        // A record more in the second reading, right at a repeated request
        // (or at the one after it, when the late answer to the first
        // attempt was taken for the repeat's).
        const int owner = repeatedAt(i) ? i : repeatedAt(i - 1) ? i - 1 : -1;
        Entry after;
        if (owner < 0 || filled.contains(owner) || !b || !reader.at(j + 1, after) || after != a)
            return bus.stopped() ? Recovery::Cancelled : Recovery::Failed;
        filled.append(owner);
        merged.append(*b);
        ++j;
    }

    // The merged start, then the rest of the first reading as it was.
    QVector<Record> records = merged;
    for (int k = i; k < first.stored; ++k) {
        Record r;
        std::memcpy(r.data(), image + k * BusReply::RecordSize, r.size());
        records.append(r);
    }
    if (records.size() > limit) {
        records.resize(limit);
        first.ended = false;
    }
    for (int k = 0; k < records.size(); ++k)
        std::memcpy(image + k * BusReply::RecordSize, records[k].data(), BusReply::RecordSize);
    first.stored = records.size();
    return Recovery::Whole;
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
    bus.setFast(request.fast);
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
    int n =
        bus.exchangeTwice(frame, length, reply, seed,
                          ReplyNeed::atLeast(keypad ? BusReply::Code + 1 : BusReply::Status + 1));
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
    // A wrong challenge cannot pass for a right one: the keypad would refuse
    // the read wrapped with it.
    n = bus.exchangeTwice(frame, length, reply, seed,
                          ReplyNeed::atLeast(BusReply::Challenge + BusReply::ChallengeSize), true);
    if (n <= 0)
        return bus.fail(SessionText::noAnswerFromKeypad());
    if (!bus.usable() || reply[BusReply::Code] != BusCommand::Challenge)
        return bus.fail(SessionText::communicationError());
    quint8 challenge[BusReply::ChallengeSize];
    std::memcpy(challenge, reply + BusReply::Challenge, sizeof challenge);

    // 4. The keypad's identity text, read through the security module.
    if (!step(300))
        return false;
    length = FrameCodec::buildReadMemoryRequest(frame, sizeof frame, KeypadTextPage, 0,
                                                KeypadTextSize, seed);
    length = wrapExchange(link, frame, length, challenge, seed, false, &bus.crc());
    // The module turns back everything between the command byte and the last
    // byte, so the requested bytes need one byte behind them.
    n = bus.exchangeTwice(frame, length, reply, seed,
                          ReplyNeed::atLeast(BusReply::MemoryData + KeypadTextSize + 1));
    if (n <= 0)
        return bus.fail(SessionText::noAnswerFromKeypad());
    // The wrapped reply's CRC is the keypad's own over the bytes it sent:
    // checked as received, before the module turns it back.
    if (!bus.usable() || reply[BusReply::Code] != BusCommand::ReadMemory)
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
        // Any reply is an identity; one that fails its CRC where the lock is
        // known to send CRCs was damaged on the line and is not stored.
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
            n = bus.exchangeTwice(frame, length, reply, seed,
                                  ReplyNeed::variantProbe(candidate.supported));
            // Anything but the variant's own mark, in whatever form, or no
            // answer at all: the lock does not speak it.
            if (bus.usable() && reply[BusReply::Status] == candidate.supported) {
                variant = candidate.variant;
                found = true;
                break;
            }
        }
    }
    if (!found) {
        length = FrameCodec::buildAuditFirstRequest(frame, sizeof frame, address,
                                                    AuditVariant::Classic, seed);
        n = bus.exchangeTwice(frame, length, reply, seed, ReplyNeed::auditRecord);
        if (n <= 0)
            return bus.fail(noAnswer);
        if (!bus.usable())
            return bus.fail(SessionText::communicationError());
    }

    int stepValue = keypad ? 5 : 6;
    const bool empty =
        variant == AuditVariant::Classic && reply[BusReply::Status] == BusReply::NoRecords;
    FirstReading reading;
    reading.ended = empty;
    if (!empty) {
        std::memcpy(request.auditImage, reply + BusReply::Record, BusReply::RecordSize);
        reading.stored = 1;

        // 7. One exchange per further record.
        for (int k = 0;;) {
            if (!step(stepValue * 100))
                return false;
            if (++k >= records)
                break;
            length = FrameCodec::buildAuditNextRequest(frame, sizeof frame, address, variant, seed);
            n = bus.exchangeTwice(frame, length, reply, seed, ReplyNeed::auditRecord);
            if (n <= 0)
                return bus.fail(noAnswer);
            // A record that did not arrive whole is never stored.
            if (!bus.usable())
                return bus.fail(SessionText::communicationError());
            // The device moves on with every request it hears: when the
            // first attempt went unanswered, the device may have sent record
            // k and the repeat fetched k + 1.
            if (bus.repeated())
                reading.repeats.append({k, bus.heardBeforeRepeat()});
            if (reply[BusReply::Status] == BusReply::NoRecords) {
                reading.ended = true;
                break;
            }
            std::memcpy(request.auditImage + k * BusReply::RecordSize, reply + BusReply::Record,
                        BusReply::RecordSize);
            reading.stored = k + 1;
            ++stepValue;
        }
    }

    auto note = [&](const QString &text) {
        if (request.notes)
            request.notes->append(text);
    };

    // Where a record may have gone by, read again and put it in its place.
    bool cancelled = false;
    if (!reading.repeats.isEmpty()) {
        RecordReader reader{bus, address, variant, seed, {}, false};
        const Recovery result = request.recover
                                    ? readAgain(reader, request.auditImage, records, reading)
                                    : Recovery::NotTried;
        cancelled = result == Recovery::Cancelled;
        for (const RepeatedRequest &r : reading.repeats) {
            if (result == Recovery::Whole) {
                note(QStringLiteral("record %1 read again").arg(r.position + 1));
                continue;
            }
            bus.warn(r.heard ? SessionText::recordMissing(r.position + 1)
                             : SessionText::recordMayBeMissing(r.position + 1));
            note(QStringLiteral("record %1 %2")
                     .arg(r.position + 1)
                     .arg(r.heard ? QStringLiteral("missing") : QStringLiteral("may be missing")));
        }
    }

    // 8. End of the keypad session. A Cancel during the second reading keeps
    // the first one, and says no more to the keypad.
    if (cancelled) {
        link.close();
        reporter.errorInformation(SessionText::done(), false);
        bus.reportWarnings();
        return true;
    }
    if (!step(stepValue * 100))
        return false;
    const bool ended = bus.endKeypadSession(seed);
    if (!bus.endConfirmed())
        note(QStringLiteral("end of session not confirmed"));
    return ended;
}
