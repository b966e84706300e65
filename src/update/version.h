#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Update {

// A published version number: non-negative decimal numbers separated by dots.
// Each number is kept as its digits without leading zeros, so numbers of any
// length compare exactly and nothing can overflow.
class Version
{
public:
    Version() = default;

    // The longest leading run of numbers separated by single dots; the rest of
    // the text is ignored ("1.0.7" and a line end give 1.0.7). Text that does
    // not start with a digit gives the empty version.
    static Version fromText(const QString &text);
    // The content of a version file: Latin-1 text up to its first zero byte.
    static Version fromFileContent(const QByteArray &content);
    // The version of this build, the one shown in the window title.
    static Version running();

    bool isEmpty() const { return m_numbers.isEmpty(); }
    const QStringList &numbers() const { return m_numbers; }
    QString toString() const { return m_numbers.join(QLatin1Char('.')); }

private:
    QStringList m_numbers;
};

// Negative when a is older than b, zero when equal, positive when newer.
// Numbers compare from the left; when one version is a leading part of the
// other, the longer one is newer; the empty version is older than any other.
int compareVersion(const Version &a, const Version &b);

// True when the published version is newer than this build.
inline bool isNewerThanRunning(const Version &published)
{
    return compareVersion(published, Version::running()) > 0;
}

} // namespace Update
