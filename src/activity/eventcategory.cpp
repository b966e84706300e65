#include "eventcategory.h"

#include <QCoreApplication>

namespace Activity {
namespace {

// One entry per possible event code, read against the catalogue's texts.
// Closings (bolt closed, motor closing, door closed), motor positions and
// photocells, and the codes the catalogue calls "Unknown" stay in Other.
struct CategoryTable
{
    Category of[256];
    CategoryTable()
    {
        for (Category &c : of)
            c = Category::Other;
        auto set = [this](Category c, std::initializer_list<int> codes) {
            for (int code : codes)
                of[code] = c;
        };
        // Bolt open (also with low battery, also by a dynamic user), open
        // window started, emergency open, door opened.
        set(Category::Openings, {5, 7, 9, 22, 160, 164});
        for (int code = 96; code <= 127; ++code)
            of[code] = Category::Openings;
        // A valid code and what it starts: time delays, menu access, the
        // block functions.
        set(Category::Access, {1, 2, 8, 10, 11, 49, 50, 58, 59});
        // Wrong try, time penalty, count stopped.
        set(Category::WrongAttempts, {245, 246, 247});
        // Silent (duress) alarm, remote block, low battery, motor and clock
        // faults, power loss and restarts, firmware errors.
        set(Category::Alarms,
            {6, 12, 13, 14, 15, 26, 30, 162, 163, 166, 225, 240, 241, 242, 244, 248});
        // Codes and users, installation, time and date, time lock and
        // periods, PC-Link, settings and resets.
        set(Category::Configuration, {3,  16, 17, 18, 19, 21, 38, 41, 51, 52,  53,  54,  55,
                                      56, 61, 62, 64, 65, 68, 71, 73, 74, 224, 250, 254, 255});
    }
};

const CategoryTable &table()
{
    static const CategoryTable t;
    return t;
}

const char *const kNames[CategoryCount] = {
    QT_TRANSLATE_NOOP("Activity", "Openings"),       QT_TRANSLATE_NOOP("Activity", "Access"),
    QT_TRANSLATE_NOOP("Activity", "Wrong attempts"), QT_TRANSLATE_NOOP("Activity", "Alarms"),
    QT_TRANSLATE_NOOP("Activity", "Configuration"),  QT_TRANSLATE_NOOP("Activity", "Other"),
};

const char *const kKeys[CategoryCount] = {"openings", "access",        "wrongAttempts",
                                          "alarms",   "configuration", "other"};

} // namespace

Category categoryOf(int eventCode)
{
    return table().of[eventCode & 0xFF];
}

QString categoryName(Category category)
{
    return QCoreApplication::translate("Activity", kNames[index(category)]);
}

const char *categorySourceName(Category category)
{
    return kNames[index(category)];
}

const char *categoryKey(Category category)
{
    return kKeys[index(category)];
}

} // namespace Activity
