// Writing an empty audit key and reading a filled one through the interface's
// Dallas key reader, 32 bytes per exchange. Every exchange here is safe to
// repeat (a status query, a block read, a block written again with the same
// bytes), so a reply that is lost, cut or garbled is asked for once more, as
// on the bus.
#include "busexchange.h"
#include "sessions.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/frames.h"
#include "protocol/lockfamily.h"
#include "protocol/replycheck.h"

#include <QCoreApplication>
#include <cstring>

namespace {

constexpr int BlockSize = 32;

enum class Wait { KeyReady, Cancelled, Failed };

// One exchange with the key reader, repeated once when the reply is missing,
// shorter than `need` bytes, or fails its CRC where ReplyCrc takes that as
// lost. Returns the reply's length, or 0 when no usable reply came.
int readerExchange(UsbLink &link, ReplyCrc &crc, const StopFlag &stop, const quint8 *frame,
                   int length, quint8 *reply, int need = 1)
{
    constexpr int Attempts = 2;
    int attempts = 0;
    bool heard = false;
    int taken = 0;
    for (int attempt = 1; attempt <= Attempts && !taken; ++attempt) {
        attempts = attempt;
        std::memset(reply, 0, BusExchange::BufferSize);
        const int n = link.transact(frame, length, reply, BusExchange::BufferSize);
        heard = heard || n > 0;
        if (n >= need && crc.take(ReplyCrc::Interface, reply, n, CrcSeed::Interface))
            taken = n;
        if (stop)
            break;
        // The rest of a reply that came unusable must not run into the
        // repeat's.
        if (!taken && n > 0 && attempt < Attempts)
            link.discardLateReplies();
    }
    if (attempts > 1 && heard)
        link.discardLateReplies();
    return taken;
}

// Polls the reader until a key of the audit family lies on it.
Wait waitForKey(UsbLink &link, ReplyCrc &crc, const StopFlag &stop, SessionReporter &reporter)
{
    quint8 frame[BusExchange::BufferSize];
    quint8 reply[BusExchange::BufferSize];
    const int length = FrameCodec::buildKeyStatusRequest(frame, sizeof frame);
    for (;;) {
        if (stop)
            return Wait::Cancelled;
        const int n = readerExchange(link, crc, stop, frame, length, reply);
        if (stop)
            return Wait::Cancelled;
        if (n == InterfaceReply::NoKeyLength) {
            reporter.setText(QCoreApplication::translate("Sessions", "Waiting for Dallas key..."),
                             false);
        } else if (n == InterfaceReply::KeyPresentLength) {
            if (reply[InterfaceReply::KeyFamily] == KeyMemory::Family)
                return Wait::KeyReady;
            reporter.setText(QCoreApplication::translate("Sessions", "Dallas key not valid"), true);
        } else {
            return Wait::Failed;
        }
    }
}

// The common frame of both transfers: open, wait for a key, move the blocks,
// close, report.
template<class TransferBlock>
bool transferKey(UsbLink &link, int blockCount, const QString &text, const StopFlag &stop,
                 SessionReporter &reporter, bool reportDone, TransferBlock transferBlock)
{
    if (!link.open(0, true, InterfaceFrame::Baud)) {
        reporter.errorCritical(SessionText::unableToOpen());
        return false;
    }
    link.setStopFlag(&stop);
    ReplyCrc crc;
    crc.onJudged = [&reporter](int device, bool noCrc) {
        if (noCrc)
            reporter.repliesWithoutCrc(device);
    };
    const Wait wait = waitForKey(link, crc, stop, reporter);
    if (wait != Wait::KeyReady) {
        link.close();
        if (wait == Wait::Failed)
            reporter.errorCritical(SessionText::communicationError());
        return false;
    }
    reporter.setText(text, false);

    const int divisor = qMax(1, blockCount - 1);
    for (int k = 0; k < blockCount; ++k) {
        if (stop) {
            link.close();
            return false;
        }
        reporter.setProgress(true);
        reporter.updateProgress(100 * k / divisor);
        reporter.setText(text, false);
        if (!transferBlock(k, crc)) {
            link.close();
            if (!stop) // Cancel cut the exchange short: no error of the device
                reporter.errorCritical(SessionText::communicationError());
            return false;
        }
    }
    link.close();
    reporter.errorInformation(SessionText::done(), reportDone);
    return true;
}

} // namespace

bool writeDallasKey(UsbLink &link, const quint8 *image, int blockCount, const StopFlag &stop,
                    SessionReporter &reporter)
{
    return transferKey(
        link, blockCount, QCoreApplication::translate("Sessions", "Writing Dallas key..."), stop,
        reporter, false, [&](int k, ReplyCrc &crc) {
            quint8 frame[BusExchange::BufferSize];
            quint8 reply[BusExchange::BufferSize];
            const int length = FrameCodec::buildKeyWriteRequest(
                frame, sizeof frame, quint16(k * BlockSize), image + k * BlockSize, BlockSize);
            return readerExchange(link, crc, stop, frame, length, reply) ==
                   InterfaceReply::KeyWriteOkLength;
        });
}

bool readDallasKey(UsbLink &link, quint8 *image, int blockCount, const StopFlag &stop,
                   SessionReporter &reporter)
{
    return transferKey(
        link, blockCount, QCoreApplication::translate("Sessions", "Reading Dallas key..."), stop,
        reporter, true, [&](int k, ReplyCrc &crc) {
            quint8 frame[BusExchange::BufferSize];
            quint8 reply[BusExchange::BufferSize];
            const int length =
                FrameCodec::buildKeyReadRequest(frame, sizeof frame, quint16(k * BlockSize));
            // A reply of more than 4 bytes carries the block; anything that
            // stops short of the 32 bytes is as unusable as none.
            const int n = readerExchange(link, crc, stop, frame, length, reply,
                                         InterfaceReply::KeyData + BlockSize);
            if (n < InterfaceReply::KeyData + BlockSize)
                return false;
            std::memcpy(image + k * BlockSize, reply + InterfaceReply::KeyData, BlockSize);
            return true;
        });
}
