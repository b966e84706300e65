// The demonstration installation: a Kestrel keypad with three locks in a bank
// branch, from the installation day in February 2024 to a Friday afternoon in
// June 2024. Everything is computed from a fixed seed, so every build tells
// the same story.

#include "simulation.h"

#include <QDate>

#include <algorithm>

namespace Sim {

namespace {

// A xorshift generator over a 32-bit state with shifts 13, 17 and 5. A zero state would stay zero
// forever, which the nonzero seed in tellStory avoids. Every draw advances the state, so the story
// depends on the exact order and number of draws.
class DemoRandom
{
public:
    explicit DemoRandom(quint32 seed) : m_state(seed) {}
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Reduces a draw modulo n to 0..n-1; for n of 0 or less it returns 0 without drawing, so the
    // state does not move.
    int below(int n) { return n > 0 ? int(next() % quint32(n)) : 0; }
    // Both ends are included: between(15, 200) yields 15 to 200.
    int between(int low, int high) { return low + below(high - low + 1); }
    // below(100) gives 0..99, so chance(4) is true for 4 of the 100 values and chance(0) is never
    // true.
    bool chance(int percent) { return below(100) < percent; }

private:
    quint32 m_state;
};

// Event codes of the story.
enum : quint8 {
    ValidCode = 2,
    BoltOpen = 5,
    BoltOpenLowBattery = 7,
    TimeDelayStarted = 8,
    OpenWindowStarted = 9,
    LowBatteryDuringOpening = 14,
    UserEnabled = 16,
    UserInstalled = 17,
    UserDisabled = 18,
    UserDeleted = 19,
    TimeDelayChanged = 41,
    TimeDateChanged = 51,
    WeeklyTimeLockChanged = 52,
    LockInstalled = 54,
    MenuAccess = 58,
    PcLinkEnabled = 61,
    ConfigurationChanged = 64,
    ClosingPeriodsChanged = 68,
    OpeningPeriodsChanged = 71,
    DynamicOpeningBase = 96,
    DoorOpened = 160,
    DoorClosed = 161,
    PowerReenabled = 240,
    WrongTry = 245,
    TimePenalty = 246,
    BoltClosedLowBattery = 248,
    BoltClosed = 249,
    LockInitialReset = 254,
};

// User bytes with a meaning of their own.
enum : quint8 { Master = 0, Manager = 1, DynamicUser = 93, NoUser = 85, Setup = 100 };

// One record list per device: the keypad and the three locks.
struct Story
{
    QVector<AuditRecord> keypad, vault, daySafe, atm;
};

void add(QVector<AuditRecord> &list, DeviceTime t, quint8 event, quint8 user)
{
    list.append({t, event, user});
}

// Turns a calendar day and wall-clock time into DeviceTime seconds through deviceTime, so later
// times compare greater and seconds can be added directly.
DeviceTime at(const QDate &d, int hour, int minute, int second = 0)
{
    return deviceTime(d.year(), d.month(), d.day(), hour, minute, second);
}

// An opening by a dynamic user: the lock logs the opening under the dynamic
// code (its low five bits and the user byte make the user's number) and the
// bolt opening under the dynamic user marker.
void dynamicOpening(QVector<AuditRecord> &list, DeviceTime t, int number)
{
    // The 13-bit number is split: its upper five bits go into the event code and its low byte into
    // the user byte. Number 0x0345 logs event 99 with user 0x45.
    add(list, t, quint8(DynamicOpeningBase + ((number >> 8) & 0x1F)), quint8(number & 0xFF));
    add(list, t, BoltOpen, DynamicUser);
}

// The sort is stable, so records with equal times keep the order they were added in; a dynamic
// opening's code record thus stays ahead of its bolt opening.
void newestFirst(QVector<AuditRecord> &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const AuditRecord &a, const AuditRecord &b) { return a.time > b.time; });
}

Story tellStory()
{
    Story s;
    // A fixed seed makes every build produce the same records; inserting or removing any rnd call
    // shifts every later value.
    DemoRandom rnd(20240205);
    const QDate first(2024, 2, 5), last(2024, 6, 14);
    const QDate tdChanged(2024, 3, 11), user4Disabled(2024, 4, 22), user9Deleted(2024, 5, 6),
        user10Installed(2024, 5, 20), lowBatteryFrom(2024, 5, 13), batteryChanged(2024, 6, 3);
    const QVector<QDate> holidays = {QDate(2024, 4, 25), QDate(2024, 5, 1)};

    // Installation day.
    add(s.vault, at(first, 7, 40, 12), LockInitialReset, NoUser);
    add(s.daySafe, at(first, 7, 44, 51), LockInitialReset, NoUser);
    add(s.atm, at(first, 7, 47, 3), LockInitialReset, NoUser);
    add(s.keypad, at(first, 7, 52, 30), MenuAccess, Master);
    add(s.keypad, at(first, 7, 53, 2), LockInstalled, Master);
    add(s.keypad, at(first, 7, 53, 40), LockInstalled, Master);
    add(s.keypad, at(first, 7, 54, 15), LockInstalled, Master);
    add(s.vault, at(first, 7, 55, 0), 3, Setup);
    // Seconds 10 + 5u run from 20 for user 2 to 55 for user 9, staying inside one minute.
    for (int u : {2, 3, 4, 5, 6, 7, 8, 9})
        add(s.keypad, at(first, 7, 58, 10 + 5 * u), UserInstalled, quint8(u));
    add(s.keypad, at(first, 8, 2, 0), WeeklyTimeLockChanged, Master);

    // Configuration changes along the way.
    add(s.keypad, at(QDate(2024, 2, 12), 17, 5, 22), MenuAccess, Master);
    add(s.keypad, at(QDate(2024, 2, 12), 17, 6, 40), WeeklyTimeLockChanged, Master);
    add(s.keypad, at(tdChanged, 10, 0, 5), MenuAccess, Master);
    add(s.vault, at(tdChanged, 10, 1, 30), TimeDelayChanged, Master);
    add(s.keypad, at(QDate(2024, 3, 20), 10, 15, 0), ValidCode, Master);
    add(s.keypad, at(QDate(2024, 3, 20), 10, 15, 20), UserInstalled, DynamicUser);
    add(s.keypad, at(QDate(2024, 4, 2), 16, 40, 0), MenuAccess, Master);
    add(s.keypad, at(QDate(2024, 4, 2), 16, 42, 10), ClosingPeriodsChanged, Master);
    add(s.keypad, at(QDate(2024, 4, 2), 16, 44, 35), OpeningPeriodsChanged, Master);
    add(s.vault, at(QDate(2024, 4, 15), 12, 30, 0), ConfigurationChanged, 3);
    add(s.keypad, at(user4Disabled, 9, 30, 0), UserDisabled, 4);
    add(s.keypad, at(user9Deleted, 9, 10, 0), UserDeleted, 9);
    add(s.keypad, at(user10Installed, 8, 50, 0), UserInstalled, 10);
    add(s.keypad, at(QDate(2024, 5, 27), 8, 59, 0), UserEnabled, 4);
    add(s.vault, at(batteryChanged, 10, 20, 0), PowerReenabled, NoUser);
    add(s.keypad, at(batteryChanged, 10, 24, 30), TimeDateChanged, Master);
    add(s.keypad, at(last, 17, 30, 0), PcLinkEnabled, Master);

    // Covers every day from first to last inclusive; Sundays and the listed holidays add no
    // records and take no draws.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const int dow = d.dayOfWeek(); // 1 Monday .. 7 Sunday
        if (dow == 7 || holidays.contains(d))
            continue;
        // Runs from lowBatteryFrom up to the day before batteryChanged.
        const bool lowBattery = d >= lowBatteryFrom && d < batteryChanged;
        // After the change this matches the vault's timeDelayMinutes of 10 set in
        // demoInstallation.
        const int timeDelay = d < tdChanged ? 5 : 10;

        // An index is drawn from this list, so its order and length decide who opens. User 4 is
        // missing between its UserDisabled and UserEnabled records, and user 9 after its deletion.
        QVector<int> users = {Manager, 2, 3, 5, 6, 7, 8};
        if (d < user4Disabled || d >= QDate(2024, 5, 27))
            users.append(4);
        if (d < user9Deleted)
            users.append(9);
        if (d >= user10Installed)
            users.append(10);

        // The vault: one opening in the morning through the time delay, one
        // closing in the evening; on Saturdays a short morning.
        if (dow == 6 && !rnd.chance(50))
            continue;
        // A Saturday that gets this far (about half of them) takes no draw here and always uses
        // the Manager.
        const int user = dow == 6 ? Manager : users.at(rnd.below(users.size()));
        // Weekday openings start between 8:00 and 8:25, Saturday ones between 9:00 and 9:25.
        DeviceTime t = at(d, dow == 6 ? 9 : 8, rnd.between(0, 25), rnd.between(0, 59));
        // About 4% of openings follow a wrong try 40 s earlier. Of those, 30% become three wrong
        // tries with a penalty one second after the third, and the opening then moves 300 s later.
        if (rnd.chance(4)) {
            add(s.vault, t - 40, WrongTry, quint8(user));
            if (rnd.chance(30)) {
                add(s.vault, t - 35, WrongTry, quint8(user));
                add(s.vault, t - 30, WrongTry, quint8(user));
                add(s.vault, t - 29, TimePenalty, NoUser);
                t += 300;
            }
        }
        add(s.vault, t, TimeDelayStarted, quint8(user));
        // The open window starts once the time delay has passed in seconds. The bolt opens 15 to
        // 200 s into it, inside the lock's 5-minute window.
        t += timeDelay * 60;
        add(s.vault, t, OpenWindowStarted, quint8(user));
        t += rnd.between(15, 200);
        // Both low-battery records share one time, and the stable sort keeps them in this order.
        if (lowBattery) {
            add(s.vault, t, LowBatteryDuringOpening, quint8(user));
            add(s.vault, t, BoltOpenLowBattery, quint8(user));
        } else {
            add(s.vault, t, BoltOpen, quint8(user));
        }
        // On about 9% of weekdays a crew opens through its own time delay between 11:00 and 14:59;
        // its number 0x0200..0x07FF gives event codes 98 to 103.
        if (dow != 6 && rnd.chance(9)) {
            // A cash-in-transit crew with a one-time code at midday.
            DeviceTime c = at(d, rnd.between(11, 14), rnd.between(0, 59), rnd.between(0, 59));
            add(s.vault, c, TimeDelayStarted, DynamicUser);
            c += timeDelay * 60;
            add(s.vault, c, OpenWindowStarted, DynamicUser);
            dynamicOpening(s.vault, c + rnd.between(20, 90), 0x0200 + rnd.below(0x0600));
        }
        // Closings are logged without a user: 12:00–12:10 on Saturdays and 18:00–18:40 otherwise.
        const DeviceTime closing = dow == 6 ? at(d, 12, rnd.between(0, 10), rnd.between(0, 59))
                                            : at(d, 18, rnd.between(0, 40), rnd.between(0, 59));
        add(s.vault, closing, lowBattery ? BoltClosedLowBattery : BoltClosed, NoUser);
        // Saturdays leave the day safe and the ATM untouched.
        if (dow == 6)
            continue;

        // The day safe: a few short openings by the tellers.
        const int openings = rnd.between(3, 6);
        // The first teller opening falls between 8:30 and 8:49; each later one comes 60 to 110
        // minutes after the previous one.
        DeviceTime o = at(d, 8, 30 + rnd.below(20), rnd.below(60));
        for (int i = 0; i < openings; ++i) {
            // Tellers come from a fixed list rather than from users, so user changes never reach
            // the day safe.
            const int teller = QVector<int>{Manager, 2, 3, 5}.at(rnd.below(4));
            add(s.daySafe, o, ValidCode, quint8(teller));
            add(s.daySafe, o + 2, BoltOpen, quint8(teller));
            // Each closing falls 1 to 12 minutes after its opening, always before the next
            // opening.
            add(s.daySafe, o + 60 * rnd.between(1, 12), BoltClosed, NoUser);
            o += 60 * rnd.between(60, 110);
        }

        // The ATM safe: service visits by dynamic users on Tuesdays and Fridays.
        if (dow == 2 || dow == 5) {
            // ATM visits start between 9:00 and 15:59 with a number 0x0100..0x04FF. The door opens
            // 8 s after the bolt and closes 8 to 25 minutes later, and the bolt closes 3 s after
            // that.
            DeviceTime a = at(d, rnd.between(9, 15), rnd.below(60), rnd.below(60));
            dynamicOpening(s.atm, a, 0x0100 + rnd.below(0x0400));
            add(s.atm, a + 8, DoorOpened, NoUser);
            const DeviceTime done = a + 60 * rnd.between(8, 25);
            add(s.atm, done, DoorClosed, NoUser);
            add(s.atm, done + 3, BoltClosed, NoUser);
        }
    }

    // The story ends at the moment of the demonstration: the branch is still
    // open, so nothing of that evening has happened yet.
    const DeviceTime end = Simulation::demoNow();
    // Records later than demoNow are removed. On the last day this drops the 18:xx vault closing
    // but keeps the 17:30 PcLinkEnabled.
    for (QVector<AuditRecord> *list : {&s.keypad, &s.vault, &s.daySafe, &s.atm})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [end](const AuditRecord &r) { return r.time > end; }),
                    list->end());
    // The lists were built out of time order, with configuration changes first, so each one is
    // sorted newest first.
    newestFirst(s.keypad);
    newestFirst(s.vault);
    newestFirst(s.daySafe);
    newestFirst(s.atm);
    return s;
}

// Minute comes before hour: daySlot(8, 0, 12, 30) gives 0, 8, 30, 12.
QByteArray daySlot(int openHour, int openMinute, int closeHour, int closeMinute)
{
    return bytesOf({openMinute, openHour, closeMinute, closeHour});
}

// Seven day blocks (Sunday first) of four slots; unused slots stay 0xFF.
QByteArray dayTable(const QVector<QVector<QByteArray>> &days)
{
    // The table is 7 days × 4 slots × 4 bytes. Day d's slot s sits at 16d + 4s, and days or slots
    // beyond these are ignored.
    QByteArray table(112, char(0xFF));
    for (int d = 0; d < 7 && d < days.size(); ++d)
        for (int s = 0; s < 4 && s < days[d].size(); ++s)
            table.replace(16 * d + 4 * s, 4, days[d][s]);
    return table;
}

// A dated period; both dates in year 2000 + yearOffset (0: every year).
QByteArray period(int yearOffset, int startDay, int startMonth, int startHour, int startMinute,
                  int endDay, int endMonth, int endHour, int endMinute, bool opening = false)
{
    // The year offset is split into nibbles: the high nibble tops the start-month byte and the low
    // one tops the end-month byte, while opening sets bit 7 of the start day. period(24, 24, 12,
    // 12, 0, 26, 12, 23, 59) gives 24, 0x1C, 0, 12, 26, 0x8C, 59, 23.
    return bytesOf({startDay | (opening ? 0x80 : 0), (yearOffset >> 4) << 4 | startMonth,
                    startMinute, startHour, endDay, (yearOffset & 0x0F) << 4 | endMonth, endMinute,
                    endHour});
}

QDate lastSunday(int year, int month)
{
    // Starts at the month's last day and steps back until it reaches a Sunday (dayOfWeek 7).
    QDate d(year, month, QDate(year, month, 1).daysInMonth());
    while (d.dayOfWeek() != 7)
        d = d.addDays(-1);
    return d;
}

void programmeTimeLock(Keypad &keypad)
{
    // Index 0 is Sunday, so t1 gives Monday to Friday two slots and Saturday one, and Sunday stays
    // unused.
    QVector<QVector<QByteArray>> t1(7);
    for (int d = 1; d <= 5; ++d)
        t1[d] = {daySlot(8, 0, 12, 30), daySlot(14, 0, 18, 30)};
    t1[6] = {daySlot(8, 30, 12, 0)};
    QVector<QVector<QByteArray>> t2(7);
    for (int d = 1; d <= 5; ++d)
        t2[d] = {daySlot(7, 30, 19, 0)};
    QVector<QVector<QByteArray>> t3(7);
    // Only Wednesday has a slot in table 3.
    t3[3] = {daySlot(20, 0, 21, 0)};
    keypad.setMemory(1, 0, dayTable(t1));
    keypad.setMemory(2, 0, dayTable(t2));
    keypad.setMemory(3, 0, dayTable(t3));

    // The fifth period has year offset 0, so it recurs every year.
    const QVector<QByteArray> closing = {
        period(24, 24, 12, 12, 0, 26, 12, 23, 59), period(24, 31, 12, 12, 0, 31, 12, 23, 59),
        period(24, 14, 8, 18, 0, 16, 8, 7, 0),     period(24, 25, 4, 0, 0, 25, 4, 23, 59),
        period(0, 1, 5, 0, 0, 1, 5, 23, 59),       period(24, 2, 6, 0, 0, 2, 6, 23, 59),
    };
    const QVector<QByteArray> opening = {
        period(24, 21, 12, 9, 0, 21, 12, 12, 0),
        period(24, 28, 6, 19, 0, 28, 6, 21, 0),
    };
    // Each 240-byte area holds 30 eight-byte periods; combined holds 60 and is split over two
    // pages.
    QByteArray closingArea(240, '\0'), openingArea(240, '\0'), combined(480, '\0');
    int c = 0;
    for (int i = 0; i < closing.size(); ++i) {
        closingArea.replace(8 * i, 8, closing[i]);
        combined.replace(8 * c++, 8, closing[i]);
    }
    for (int i = 0; i < opening.size(); ++i) {
        openingArea.replace(8 * i, 8, opening[i]);
        QByteArray o = opening[i];
        // The opening periods were built without the opening flag, so page 5 keeps plain day bytes
        // while the combined list sets bit 7 here.
        o[0] = char(quint8(o[0]) | 0x80);
        combined.replace(8 * c++, 8, o);
    }
    // Older firmware keeps the two lists apart on pages 4 and 5; newer
    // firmware keeps one list with bit 7 of the day marking opening periods
    // on pages 10 and 11.
    keypad.setMemory(4, 0, closingArea);
    keypad.setMemory(5, 0, openingArea);
    keypad.setMemory(10, 0, combined.left(240));
    keypad.setMemory(11, 0, combined.mid(240));

    QByteArray dst;
    // Writes 31 five-byte entries, 155 bytes in all: the last Sunday of March and of October, then
    // the year minus 2000.
    for (int year = 2024; year < 2024 + 31; ++year) {
        const QDate start = lastSunday(year, 3), end = lastSunday(year, 10);
        dst += bytesOf({start.day(), start.month(), end.day(), end.month(), year - 2000});
    }
    keypad.setMemory(6, 0, dst);
}

QByteArray slotStates(std::initializer_list<std::pair<int, char>> states)
{
    // Slots not listed stay '0', which stateBits reads as absent; each listed index must be below
    // UserSlotCount.
    QByteArray s(UserSlotCount, '0');
    for (const auto &st : states)
        s[st.first] = st.second;
    return s;
}

void logEntry(Lock &lock, int slot, int installer, DeviceTime time)
{
    // The present flag and status 0x01 let lockFrame answer UsersLogSlot for this slot with its
    // time and installer.
    UsersLogEntry &e = lock.usersLog[size_t(slot)];
    e.present = true;
    e.status = 0x01;
    e.installer = quint8(installer);
    e.time = time;
}

} // namespace

DeviceTime Simulation::demoNow()
{
    // The story's last moment, also used as the download time for the demonstration's key.
    return deviceTime(2024, 6, 14, 17, 45, 0);
}

Installation Simulation::demoInstallation()
{
    // tellStory is deterministic, so each call yields the same records.
    const Story story = tellStory();
    Installation inst;
    inst.family = LockFamily::Kestrel;

    inst.keypad.firmwareLevel = 31;
    inst.keypad.setIdentityText("KST1 v3.12 KESTREL14/03/23");
    inst.keypad.audit = story.keypad;
    programmeTimeLock(inst.keypad);

    Lock vault;
    vault.address = 1;
    vault.serialNumber = "K24030117";
    vault.name = "VAULT";
    vault.firmwareVersion = "4.12";
    vault.timeDelayMinutes = 10;
    vault.openWindowMinutes = 5;
    // Through stateBits, '5' and '7' count as installed, '6' as disabled and 'C' as deleted, so
    // slot 9 reads as deleted and slot 11 as disabled.
    vault.userSlots = slotStates({{0, '5'},
                                  {1, '5'},
                                  {2, '5'},
                                  {3, '5'},
                                  {4, '5'},
                                  {5, '5'},
                                  {6, '5'},
                                  {7, '5'},
                                  {8, '5'},
                                  {9, 'C'},
                                  {10, '7'},
                                  {11, '6'}});
    vault.audit = story.vault;
    vault.supports6D = true;
    vault.supports6E = true;
    const QDate installed(2024, 2, 5);
    logEntry(vault, 1, Master, at(installed, 7, 56, 10));
    for (int u : {2, 3, 5, 6, 7, 8, 9})
        logEntry(vault, u, Manager, at(installed, 7, 58, 10 + 5 * u));
    logEntry(vault, 4, Master, at(installed, 7, 58, 30));
    logEntry(vault, 10, 94, at(QDate(2024, 5, 20), 8, 50, 0));
    logEntry(vault, 11, 95, at(QDate(2024, 3, 4), 14, 5, 9));

    Lock daySafe;
    daySafe.address = 2;
    daySafe.serialNumber = "K23110842";
    daySafe.name = "DAYSF";
    daySafe.firmwareVersion = "3.05";
    daySafe.userSlots = slotStates({{0, '5'}, {1, '5'}, {2, '5'}, {3, '5'}, {5, '5'}});
    daySafe.audit = story.daySafe;
    daySafe.supports6D = true;
    logEntry(daySafe, 1, Master, at(installed, 7, 57, 0));
    for (int u : {2, 3, 5})
        logEntry(daySafe, u, Manager, at(installed, 8, 10, 3 * u));

    Lock atm;
    atm.address = 3;
    atm.serialNumber = "K19070055";
    atm.name = "ATM01";
    atm.firmwareVersion = "2.40";
    atm.timeDelayMinutes = 15;
    atm.openWindowMinutes = 3;
    // Slot 1 holds '4', which stateBits reads as disabled.
    atm.userSlots = slotStates({{0, '5'}, {1, '4'}});
    atm.audit = story.atm;
    // Without a users log, UsersLogSlot requests to this lock get the NotSupported reply.
    atm.usersLogSupported = false;

    inst.locks = {vault, daySafe, atm};
    return inst;
}

std::unique_ptr<Simulation> Simulation::makeDemoInstallation(WireClock::Mode mode)
{
    // Builds the simulation with the demo installation and one USB interface. Its audit key is
    // already filled with lock 1's and the keypad's records as of demoNow.
    auto sim = std::make_unique<Simulation>(mode);
    const Installation inst = demoInstallation();
    sim->addInstallation(inst);
    UsbInterface usb;
    DallasKey key = DallasKey::preparedAuditKey(0x01);
    inst.fillKey(1, key, demoNow());
    usb.key = key;
    sim->addInterface(usb, 0);
    return sim;
}

} // namespace Sim
