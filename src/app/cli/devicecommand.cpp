/*
 * Provides what the device commands share. DeviceAccess reads --interface, --port and --simulated,
 * builds a serial or simulated bridge, and wraps it in ChosenInterface so that sessions always
 * open device 0. ConsoleReporter turns session progress and messages into stderr lines.
 * InterruptGuard sends SIGINT and SIGTERM to a global stop flag that the session polls, and
 * sessionFailure reads that flag to choose between Cancelled and Failed. configure must succeed
 * before bridge(), chosen() or requireInterface() is called, because they dereference the pointers
 * it sets.
 */
#include "devicecommand.h"

#include "audit/heldaudit.h"
#include "documents/auditfile.h"
#include "link/serialbridge.h"
#include "protocol/lockfamily.h"
#include "protocol/replycheck.h"
#include "simulation.h"

#include <QtGlobal>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Cli {

namespace {

// The same strings serve deviceOptions, hasDeviceOption, configure and interfaceSource, so an
// option renamed here changes in all of them.
const QString InterfaceOption = QStringLiteral("--interface");
const QString PortOption = QStringLiteral("--port");
const QString SimulatedOption = QStringLiteral("--simulated");

// One interface of another bridge, seen as that bridge's only device (index
// 0). Everything else goes through unchanged.
class ChosenInterface : public UsbBridge
{
public:
    ChosenInterface(UsbBridge &bridge, int index) : m_bridge(bridge), m_index(index) {}

    // Reports one device when the wrapped bridge has more than m_index devices, and none
    // otherwise. For example, index 2 gives 1 with three attached and 0 with two.
    int deviceCount() override { return m_bridge.deviceCount() > m_index ? 1 : 0; }
    QByteArray productDescription(int index) override
    {
        return index == 0 ? m_bridge.productDescription(m_index) : QByteArray();
    }
    // Only index 0 maps to m_index. Any other index clears the handle and returns DeviceNotFound
    // without calling the wrapped bridge.
    int open(int index, Handle *handle) override
    {
        if (index != 0) {
            *handle = 0;
            return DeviceNotFound;
        }
        return m_bridge.open(m_index, handle);
    }
    // Handle-based calls pass straight through, because the handle came from the wrapped bridge's
    // own open.
    int close(Handle handle) override { return m_bridge.close(handle); }
    int read(Handle handle, quint8 *buffer, int maxBytes, int *bytesRead) override
    {
        return m_bridge.read(handle, buffer, maxBytes, bytesRead);
    }
    int write(Handle handle, const quint8 *data, int length, int *bytesWritten) override
    {
        return m_bridge.write(handle, data, length, bytesWritten);
    }
    int flush(Handle handle, bool transmit, bool receive) override
    {
        return m_bridge.flush(handle, transmit, receive);
    }
    int setTimeouts(int readMs, int writeMs) override
    {
        return m_bridge.setTimeouts(readMs, writeMs);
    }
    int setBaudRate(Handle handle, int baud) override { return m_bridge.setBaudRate(handle, baud); }
    int setLineControl(Handle handle, const LineControl &line) override
    {
        return m_bridge.setLineControl(handle, line);
    }
    int setFlowControl(Handle handle, const FlowControl &flow) override
    {
        return m_bridge.setFlowControl(handle, flow);
    }
    qint64 clockMs() override { return m_bridge.clockMs(); }

private:
    // A reference without ownership: DeviceAccess keeps the wrapped bridge alive in its own member
    // beside this wrapper.
    UsbBridge &m_bridge;
    const int m_index;
};

// Set by the signal handler, polled by the session between exchanges. A
// lock-free atomic is safe to store from a handler.
StopFlag g_stop{false};
// The handler relies on atomic bool being always lock-free (value 2); a build where it could need
// a lock fails here instead.
static_assert(ATOMIC_BOOL_LOCK_FREE == 2, "the stop flag is set from a signal handler");

// Does nothing but the atomic store; the session sees the flag at its next poll between exchanges.
extern "C" void onInterrupt(int)
{
    g_stop.store(true);
}

#ifdef Q_OS_UNIX
// The handlers in place before the guard, saved by its constructor and put back by its destructor.
struct sigaction g_previousInt;
struct sigaction g_previousTerm;
#endif

} // namespace

QVector<OptionSpec> deviceOptions()
{
    return {{InterfaceOption, QString(), {}},
            {PortOption, QString(), {}},
            {SimulatedOption, QString(), {}, true}};
}

bool hasDeviceOption(const Arguments &args)
{
    return args.options.contains(InterfaceOption) || args.options.contains(PortOption) ||
           args.options.contains(SimulatedOption);
}

DeviceAccess::DeviceAccess() = default;
DeviceAccess::~DeviceAccess() = default;

// Checks the option conflicts first, then parses --interface, and builds the backend last. m_index
// is reset to 0 so that a repeated call without --interface does not keep an earlier index.
bool DeviceAccess::configure(const Arguments &args, QString &error)
{
    const bool port = args.options.contains(PortOption);
    const bool simulated = args.options.contains(SimulatedOption);
    if (port && simulated) {
        error = QStringLiteral("--port and --simulated exclude each other");
        return false;
    }
    m_index = 0;
    if (args.options.contains(InterfaceOption)) {
        if (port) {
            error = QStringLiteral("--port names the interface; --interface does not go with it");
            return false;
        }
        const QString text = args.options.value(InterfaceOption);
        bool ok = false;
        m_index = text.toInt(&ok);
        // toInt accepts a leading '+', so that case is rejected separately. For example, "2" gives
        // index 2, while "+1", "-1" and "x" give the error.
        if (!ok || m_index < 0 || text.startsWith(QLatin1Char('+'))) {
            error = QStringLiteral("--interface takes the number of an interface (0, 1, ...), "
                                   "not \"%1\"")
                        .arg(text);
            return false;
        }
    }
    if (simulated) {
        // Uses the Virtual wire clock mode, where the window demo uses RealTime.
        m_bridge = Sim::Simulation::makeDemoInstallation(Sim::WireClock::Mode::Virtual);
    } else if (port) {
        const QString path = args.options.value(PortOption);
        if (path.isEmpty()) {
            error = QStringLiteral("--port needs the path of a serial port");
            return false;
        }
        // With --port the serial bridge is given exactly that one path; without it the default
        // SerialBridge is built.
        m_bridge = std::make_unique<SerialBridge>(QStringList{path});
    } else {
        m_bridge = std::make_unique<SerialBridge>();
    }
    // Built after the backend because it holds a reference to *m_bridge. The index is not checked
    // against the count here; requireInterface does that.
    m_chosen = std::make_unique<ChosenInterface>(*m_bridge, m_index);
    return true;
}

// Counts the whole backend, not the wrapper. No interfaces gives the generic message. An index too
// high names it: --interface 2 with two attached prints "there is no interface 2 (2 attached
// ...)".
bool DeviceAccess::requireInterface(Output &io)
{
    const int count = m_bridge->deviceCount();
    if (count == 0) {
        io.err << "Unable to find any USB interface\n";
        return false;
    }
    if (m_index >= count) {
        io.err << "vkl-audit-cli: there is no interface " << m_index << " (" << count
               << " attached; \"vkl-audit-cli interfaces\" lists them)\n";
        return false;
    }
    return true;
}

// ---- ConsoleReporter -------------------------------------------------------

ConsoleReporter::ConsoleReporter(QTextStream &err, const QString &activity)
    : m_err(err),
#ifdef Q_OS_UNIX
      m_terminal(::isatty(STDERR_FILENO) == 1),
#else
      m_terminal(false),
#endif
      m_text(activity)
{
}

ConsoleReporter::~ConsoleReporter()
{
    finish();
}

// Writes a newline only when a terminal status line is open. m_lineOpen is set only on the
// terminal path, so piped output gets nothing extra. Each message method calls this first so its
// text does not land on the end of the status line.
void ConsoleReporter::finish()
{
    if (m_lineOpen) {
        m_err << '\n';
        m_err.flush();
        m_lineOpen = false;
    }
}

void ConsoleReporter::setProgress(bool determinate)
{
    m_determinate = determinate;
}

void ConsoleReporter::updateProgress(int percent)
{
    // A repeated percentage prints nothing.
    if (percent == m_percent)
        return;
    m_percent = percent;
    printProgress(false);
}

void ConsoleReporter::setText(const QString &message, bool isError)
{
    Q_UNUSED(isError) // the text says it; there is no picture to show
    if (message == m_text)
        return;
    m_text = message;
    // Resetting the printed tenth lets the next percentage after a new message print again on a
    // non-terminal.
    m_printedTenth = -1;
    printProgress(true);
}

void ConsoleReporter::printProgress(bool textChanged)
{
    if (m_text.isEmpty())
        return;
    // The percentage shows only after setProgress(true) and at least one updateProgress, because
    // m_percent starts at -1.
    const bool withPercent = m_determinate && m_percent >= 0;
    QString line = m_text;
    if (withPercent)
        line += QStringLiteral(" %1%").arg(m_percent);
    // The carriage return goes back to column 0, and ESC[K erases whatever a longer earlier line
    // left beyond the new text.
    if (m_terminal) {
        // One status line, rewritten in place.
        m_err << '\r' << line << "\x1b[K";
        m_lineOpen = true;
    } else {
        // A line for the new message and for every further tenth.
        const int tenth = withPercent ? m_percent / 10 : -1;
        if (!textChanged && tenth <= m_printedTenth)
            return;
        m_printedTenth = tenth;
        m_err << line << '\n';
    }
    m_err.flush();
}

void ConsoleReporter::errorCritical(const QString &message)
{
    finish();
    m_err << message << '\n';
    m_err.flush();
}

void ConsoleReporter::errorInformation(const QString &message, bool done)
{
    Q_UNUSED(done)
    finish();
    m_err << message << '\n';
    m_err.flush();
}

void ConsoleReporter::warning(const QString &message)
{
    finish();
    m_err << message << '\n';
    m_err.flush();
    // Only warning sets this flag, which warned() reports.
    m_warned = true;
}

void ConsoleReporter::repliesWithoutCrc(int device)
{
    finish();
    // Only ReplyCrc::Interface and KeypadAddress get names; any other number is shown as a lock
    // number.
    const QString name = device == ReplyCrc::Interface ? QStringLiteral("the USB interface")
                         : device == KeypadAddress     ? QStringLiteral("the keypad")
                                                       : QStringLiteral("lock %1").arg(device);
    m_err << "vkl-audit-cli: " << name
          << " sends its replies without a usable CRC; they are judged by length and code "
             "alone\n";
    m_err.flush();
}

void ConsoleReporter::fastModeOff()
{
    finish();
    m_err << "vkl-audit-cli: a reply ran on behind its end or failed a check; back to 40 ms of "
             "quiet after every reply for the rest of this session\n";
    m_err.flush();
}

// ---- InterruptGuard ----------------------------------------------------------

InterruptGuard::InterruptGuard()
{
    // Cleared first so that a cancel left by an earlier guard does not stop the new session.
    g_stop.store(false);
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // the second Ctrl-C is not caught
    ::sigaction(SIGINT, &action, &g_previousInt);
    ::sigaction(SIGTERM, &action, &g_previousTerm);
#else
    // The earlier handlers are not kept on this path, so the destructor puts back the defaults.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#endif
}

InterruptGuard::~InterruptGuard()
{
#ifdef Q_OS_UNIX
    ::sigaction(SIGINT, &g_previousInt, nullptr);
    ::sigaction(SIGTERM, &g_previousTerm, nullptr);
#else
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
#endif
}

const StopFlag &InterruptGuard::stopFlag() const
{
    return g_stop;
}

bool InterruptGuard::interrupted() const
{
    return g_stop.load();
}

// Only an interrupt changes the status; otherwise the session has already printed its own message.
int sessionFailure(const InterruptGuard &guard, Output &io)
{
    if (guard.interrupted()) {
        io.err << "vkl-audit-cli: cancelled\n";
        return Cancelled;
    }
    return Failed;
}

int writeAuditFile(const HeldAudit &held, const QString &caption, const QString &fileName,
                   Output &io)
{
    AuditFileWriter writer;
    // fromHeld builds the file's content with the caption. On failure, the writer's message and
    // the kind of file problem go to stderr.
    if (!writer.writeFile(fileName, AuditFile::fromHeld(held, caption))) {
        io.err << writer.errorString() << '\n';
        printFileProblem(io, fileName, writer.problem());
        return Failed;
    }
    return Ok;
}

bool outputPlaceUsable(const QString &fileName, Output &io)
{
    // The largest file a device command writes: a download of every record
    // with the longest caption.
    constexpr qint64 largestFile = AuditFile::DownloadFileSize + 2 * AuditFile::MaxCaptionUnits +
                                   AuditFile::ExtensionHeaderSize +
                                   AuditFile::MaxExtensionAuditSize + AuditFile::DigestSize;
    // Checks against the largest possible file rather than the expected one, so any device
    // command's output fits once this passes.
    const PathCheck::Problem problem = PathCheck::checkOutputPlace(fileName, largestFile);
    if (problem != PathCheck::Problem::None) {
        io.err << AuditFile::unableToSaveText() << '\n';
        printFileProblem(io, fileName, problem);
        return false;
    }
    return true;
}

// --simulated is checked before --port; with neither, the interface number defaults to "0" when
// --interface is absent.
QString interfaceSource(const Arguments &args)
{
    if (args.options.contains(SimulatedOption))
        return QStringLiteral("simulated");
    if (args.options.contains(PortOption))
        return args.value(PortOption, QString());
    return QStringLiteral("interface %1").arg(args.value(InterfaceOption, QStringLiteral("0")));
}

OptionSpec outputOption()
{
    return {QStringLiteral("--output"), QStringLiteral("-o"), {}};
}

// Empty when -o was not given.
QString outputFile(const Arguments &args)
{
    return args.value(QStringLiteral("--output"), QString());
}

} // namespace Cli
