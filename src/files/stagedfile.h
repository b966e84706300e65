#pragma once

#include "pathcheck.h"

#include <QString>

// An output that a library writes by file name (the PDF printer, the
// workbook writer). The library writes a temporary file beside the target;
// only a complete file replaces the target, so a failed or cut-short export
// never destroys an older file. A target that is a link keeps being a link:
// the file it points to is replaced.
class StagedFile
{
public:
    explicit StagedFile(const QString &target);
    ~StagedFile(); // removes the temporary file unless it was committed
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Checks the target (PathCheck::checkOutput) and creates the empty
    // temporary file; false when either fails.
    bool open();
    QString temporaryPath() const { return m_temporary; }

    // Whether the temporary file's last bytes contain `trailer` (within the
    // last `window` bytes): the mark a format writes last, so a file cut
    // short by a full disk lacks it.
    bool endsWith(const QByteArray &trailer, int window) const;

    // Puts the temporary file in place of the target, with the target's
    // permissions when it existed. False (and the target untouched) when
    // the temporary file cannot be synced or renamed.
    bool commit();

    PathCheck::Problem problem() const { return m_problem; }

private:
    const QString m_target;
    QString m_temporary;
    bool m_committed = false;
    PathCheck::Problem m_problem = PathCheck::Problem::None;
};
