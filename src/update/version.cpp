/*
 * Turns version text into a Version made of digit strings and orders two versions number by
 * number. fromText reads the leading run of dot-separated numbers and strips their leading zeros.
 * fromFileContent and running feed it a version file's bytes or this build's version text.
 * compareVersion relies on that stripping to compare by length first.
 */
#include "version.h"

#include "base/appinfo.h"

namespace Update {

static bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

Version Version::fromText(const QString &text)
{
    Version version;
    const int length = text.size();
    int pos = 0;
    while (pos < length && isAsciiDigit(text.at(pos))) {
        const int start = pos;
        while (pos < length && isAsciiDigit(text.at(pos)))
            ++pos;
        int firstSignificant = start;
        // Leading zeros are skipped but the last digit is kept, so "007" gives "7" and "000" gives
        // "0".
        while (firstSignificant < pos - 1 && text.at(firstSignificant) == QLatin1Char('0'))
            ++firstSignificant;
        version.m_numbers << text.mid(firstSignificant, pos - firstSignificant);
        // Another number follows only after a single dot directly followed by
        // a digit; "1..2" and "1." end the run after the 1.
        if (pos + 1 < length && text.at(pos) == QLatin1Char('.') && isAsciiDigit(text.at(pos + 1)))
            ++pos;
        else
            break;
    }
    return version;
}

Version Version::fromFileContent(const QByteArray &content)
{
    const int zero = content.indexOf('\0');
    return fromText(QString::fromLatin1(zero < 0 ? content : content.left(zero)));
}

Version Version::running()
{
    return fromText(AppInfo::versionText());
}

static int compareNumber(const QString &a, const QString &b)
{
    // Both are digit strings without leading zeros: the longer is larger.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Equal lengths: comparing the ASCII digits orders them as numbers, so "19" comes before "21".
    return a.compare(b);
}

int compareVersion(const Version &a, const Version &b)
{
    const QStringList &left = a.numbers();
    const QStringList &right = b.numbers();
    const int common = qMin(left.size(), right.size());
    for (int i = 0; i < common; ++i) {
        const int result = compareNumber(left.at(i), right.at(i));
        if (result != 0)
            return result < 0 ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    // A version that is a leading part of the other is older, so 1.0 comes before 1.0.0. The empty
    // version has no numbers, so it is older than any non-empty one.
    return left.size() < right.size() ? -1 : 1;
}

} // namespace Update
