// Who installed each user of a Kestrel lock, and when: one exchange per user
// slot, straight to the lock with the Kestrel seed.
#include "busexchange.h"
#include "sessions.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/lockfamily.h"

#include <QCoreApplication>
#include <cstring>

namespace {

constexpr int SlotCount = 104;
constexpr int RecordSize = 8;
constexpr quint8 NoLogStatus = 0x80;
constexpr quint8 SetupStatus = 0x12; // shown as installed by the setup tool

// The identity reply's slot character says whether an empty slot belongs to a
// user the setup installed ("5" "7" installed, "4" "6" disabled).
bool installedBySetup(quint8 slotCharacter)
{
    return slotCharacter == '4' || slotCharacter == '5' || slotCharacter == '6' ||
           slotCharacter == '7';
}

} // namespace

bool downloadUsersLog(UsbLink &link, int interfaceIndex, int lock, quint8 *image,
                      const StopFlag &stop, SessionReporter &reporter, bool fast)
{
    BusExchange bus(link, stop, reporter);
    bus.setFast(fast);
    const quint8 seed = CrcSeed::Kestrel;
    const quint8 address = quint8(lock);
    quint8 frame[BusExchange::BufferSize];
    quint8 reply[BusExchange::BufferSize];

    if (!link.open(interfaceIndex, false, BusFrame::Baud))
        return bus.fail(SessionText::unableToOpen());

    int length = FrameCodec::buildIdentityRequest(frame, sizeof frame, address, seed);
    int n = bus.exchangeTwice(frame, length, reply, seed);
    if (n <= 0)
        return bus.fail(SessionText::noAnswerFromLock());
    if (!bus.usable())
        return bus.fail(SessionText::communicationError());
    bool setupSlot[SlotCount];
    for (int i = 0; i < SlotCount; ++i) {
        const int at = BusReply::UserSlots + i;
        setupSlot[i] = at < n && installedBySetup(reply[at]);
    }

    if (!bus.checkpoint(0))
        return false;
    for (int j = 0; j < SlotCount; ++j) {
        length =
            FrameCodec::buildUsersLogSlotRequest(frame, sizeof frame, address, quint8(j), seed);
        // The request names its slot and late answers are waited out after
        // a repeat, so a repeated slot request cannot shift the log.
        n = bus.exchangeTwice(frame, length, reply, seed, ReplyNeed::usersLogSlot);
        if (n <= 0)
            return bus.fail(SessionText::noAnswerFromLock());
        // A slot reply that did not arrive whole is never stored.
        if (!bus.usable())
            return bus.fail(SessionText::communicationError());
        // Checked before the empty-slot mark: an old firmware says so in byte 2.
        if (reply[BusReply::Code] == BusReply::NotSupported)
            return bus.fail(QCoreApplication::translate(
                "Sessions", "Lock's firmware not compatible with this function"));
        quint8 *record = image + j * RecordSize;
        if (reply[BusReply::Status] == BusReply::NoRecords) {
            std::memset(record, 0, RecordSize);
            record[0] = setupSlot[j] ? SetupStatus : NoLogStatus;
        } else {
            // Status and installer come last in the reply; the date's day and
            // year swap places.
            record[0] = reply[8];
            record[1] = reply[9];
            record[2] = reply[4];
            record[3] = reply[3];
            record[4] = reply[2];
            record[5] = reply[5];
            record[6] = reply[6];
            record[7] = reply[7];
        }
        if (!bus.checkpoint((200 + 100 * j) / SlotCount))
            return false;
    }
    link.close();
    bus.reportWarnings();
    return true;
}
