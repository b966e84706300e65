#pragma once

// What the device commands of vkl-audit-cli share: the choice of interface
// (a USB interface from the list, a serial port by its path, or the simulated
// demonstration installation), progress and messages on stderr, and Ctrl-C
// as Cancel. The sessions run on the calling thread and block until they end.

#include "clicommand.h"

#include "link/usbbridge.h"
#include "sessions/sessionreporter.h"

#include <memory>

struct HeldAudit;

namespace Cli {

// --interface N, --port PATH and --simulated.
QVector<OptionSpec> deviceOptions();
// Whether any of them was given.
bool hasDeviceOption(const Arguments &args);

// The interfaces a device command can use, as its options choose them: the
// USB-UART bridges of the interfaces attached (the default), the one serial
// port named by --port, or the demonstration installation on the virtual wire
// clock (--simulated).
class DeviceAccess
{
public:
    DeviceAccess();
    ~DeviceAccess();
    DeviceAccess(const DeviceAccess &) = delete;
    DeviceAccess &operator=(const DeviceAccess &) = delete;

    // Reads the device options; false with a description of the problem.
    bool configure(const Arguments &args, QString &error);

    // Every interface of the chosen backend.
    UsbBridge &bridge() { return *m_bridge; }
    // The first step of every device command, as in the window: lists the
    // interfaces and, when the chosen one is not there, prints why and gives
    // false.
    bool requireInterface(Output &io);
    // The chosen interface alone, as bridge device 0: the sessions open
    // device 0 (the users log the index it is given, which is then 0 too).
    UsbBridge &chosen() { return *m_chosen; }

private:
    std::unique_ptr<UsbBridge> m_bridge;
    std::unique_ptr<UsbBridge> m_chosen;
    int m_index = 0;
};

// Progress and the device's messages on stderr. On a terminal the message
// line and its percentage are one status line rewritten in place; otherwise
// a line is printed for every new message and every further tenth of the
// percentage. Message boxes become lines of their own, with the window's
// texts.
class ConsoleReporter : public SessionReporter
{
public:
    // `activity`: the text shown with the percentage until the session sets
    // a message line of its own (the users log sets none).
    ConsoleReporter(QTextStream &err, const QString &activity = QString());
    ~ConsoleReporter() override;

    void setProgress(bool determinate) override;
    void updateProgress(int percent) override;
    void setText(const QString &message, bool isError) override;
    void errorCritical(const QString &message) override;
    void errorInformation(const QString &message, bool done) override;
    void warning(const QString &message) override;
    void repliesWithoutCrc(int device) override;
    void fastModeOff() override;

    // Whether the session warned that a record may be missing.
    bool warned() const { return m_warned; }

    // Ends a progress line still open on the terminal.
    void finish();

private:
    void printProgress(bool textChanged);

    QTextStream &m_err;
    const bool m_terminal;
    QString m_text;
    bool m_determinate = false;
    int m_percent = -1;
    int m_printedTenth = -1;
    bool m_lineOpen = false;
    bool m_warned = false;
};

// While it lives, SIGINT and SIGTERM set the stop flag of the session (its
// Cancel); a second Ctrl-C ends the process the usual way.
class InterruptGuard
{
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard &) = delete;
    InterruptGuard &operator=(const InterruptGuard &) = delete;

    const StopFlag &stopFlag() const;
    bool interrupted() const;
};

// The exit status after a session that did not succeed: Cancelled after an
// interrupt (with a note on stderr), Failed otherwise (the session has
// printed its message).
int sessionFailure(const InterruptGuard &guard, Output &io);

// Writes the held audit as the window's Save does (AuditFile::fromHeld and
// AuditFileWriter, through a temporary file renamed over the target only when
// complete). "Unable to save file" and Failed when it cannot.
int writeAuditFile(const HeldAudit &held, const QString &caption, const QString &fileName,
                   Output &io);

// Whether the output file can be written where it is named, checked before
// the device is asked so that a long download is not lost at its end: it is
// absent or a regular file (no device, FIFO or folder), its folder exists and
// takes files, its name fits the file system, a temporary file can be
// created beside it, and the free space holds the largest audit file. Prints
// "Unable to save file" and the reason when not.
bool outputPlaceUsable(const QString &fileName, Output &io);

// The interface a device command used, as the archive records the visit:
// "simulated", the port path, or "interface N".
QString interfaceSource(const Arguments &args);

// The output file of a command (-o); empty when not given.
QString outputFile(const Arguments &args);
OptionSpec outputOption();

} // namespace Cli
