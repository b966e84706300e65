#pragma once

#include <QString>

// The few kinds of event a technician recognises at a glance. Every one of
// the 256 event codes belongs to exactly one of them.
namespace Activity {

enum class Category {
    Openings,      // bolt open, open window, door opened
    Access,        // valid codes, menu access, users and keys used
    WrongAttempts, // wrong codes, penalties
    Alarms,        // duress, tamper, battery, power, motor and clock errors
    Configuration, // users installed or deleted, time and date, time lock, settings
    Other,
};

constexpr int CategoryCount = 6;

Category categoryOf(int eventCode);
// Translated name ("Openings", "Access", ...).
QString categoryName(Category category);
// The English name, as the command line's CSV header uses it.
const char *categorySourceName(Category category);
// camelCase key for JSON: "openings", "access", "wrongAttempts", ...
const char *categoryKey(Category category);

inline int index(Category category)
{
    return int(category);
}

} // namespace Activity
