// Writing an empty audit key and reading a filled one through the interface's
// Dallas key reader, 32 bytes per exchange. Unlike the bus sessions nothing
// here is repeated on failure.
#include "busexchange.h"
#include "sessions.h"

#include "link/usblink.h"
#include "protocol/framecodec.h"
#include "protocol/frames.h"

#include <QCoreApplication>
#include <cstring>

namespace {

constexpr int BlockSize = 32;

enum class Wait { KeyReady, Cancelled, Failed };

// Polls the reader until a key of the audit family lies on it.
Wait waitForKey(UsbLink &link, const StopFlag &stop, SessionReporter &reporter)
{
    quint8 frame[BusExchange::BufferSize];
    quint8 reply[BusExchange::BufferSize];
    const int length = FrameCodec::buildKeyStatusRequest(frame, sizeof frame);
    for (;;) {
        if (stop)
            return Wait::Cancelled;
        const int n = link.transact(frame, length, reply, sizeof reply);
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
    const Wait wait = waitForKey(link, stop, reporter);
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
        if (!transferBlock(k)) {
            link.close();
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
        reporter, false, [&](int k) {
            quint8 frame[BusExchange::BufferSize];
            quint8 reply[BusExchange::BufferSize];
            const int length = FrameCodec::buildKeyWriteRequest(
                frame, sizeof frame, quint16(k * BlockSize), image + k * BlockSize, BlockSize);
            return link.transact(frame, length, reply, sizeof reply) ==
                   InterfaceReply::KeyWriteOkLength;
        });
}

bool readDallasKey(UsbLink &link, quint8 *image, int blockCount, const StopFlag &stop,
                   SessionReporter &reporter)
{
    return transferKey(
        link, blockCount, QCoreApplication::translate("Sessions", "Reading Dallas key..."), stop,
        reporter, true, [&](int k) {
            quint8 frame[BusExchange::BufferSize];
            quint8 reply[BusExchange::BufferSize];
            const int length =
                FrameCodec::buildKeyReadRequest(frame, sizeof frame, quint16(k * BlockSize));
            const int n = link.transact(frame, length, reply, sizeof reply);
            // A reply of more than 4 bytes carries the block; anything that
            // stops short of the 32 bytes is as unusable as none.
            if (n < InterfaceReply::KeyData + BlockSize)
                return false;
            std::memcpy(image + k * BlockSize, reply + InterfaceReply::KeyData, BlockSize);
            return true;
        });
}
