#pragma once

class ArchiveDatabase;

// The archive's tables and their version. The version lives in the table
// archive_schema; each step from one version to the next runs inside its own
// write transaction, so an interrupted upgrade leaves the previous version.
namespace ArchiveSchema {

constexpr int CurrentVersion = 3;

// Creates or upgrades the schema. False (with the database's errorString set)
// when the archive belongs to a newer version of the tool, when the database
// holds tables of something else (it is left unchanged), or a step fails.
bool bringUpToDate(ArchiveDatabase &archive);

// For an archive opened read-only: whether it is an archive of the current
// version, without changing anything.
bool isReadable(ArchiveDatabase &archive);

// The version stored in the archive; 0 for an empty database, -1 on error.
int storedVersion(ArchiveDatabase &archive);

} // namespace ArchiveSchema
