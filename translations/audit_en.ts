<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>No update available</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>An update is available. Do you want to download and install it?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</source>
        <translation>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</translation>
    </message>
    <message>
        <source>The update server could not be reached</source>
        <translation>The update server could not be reached</translation>
    </message>
    <message>
        <source>Signing key: not made yet</source>
        <translation>Signing key: not made yet</translation>
    </message>
    <message>
        <source>Signing key: %1</source>
        <translation>Signing key: %1</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Events per day</source>
        <translation>Events per day</translation>
    </message>
    <message>
        <source>Events per hour of the week</source>
        <translation>Events per hour of the week</translation>
    </message>
    <message>
        <source>The chart is saved as .png or .svg</source>
        <translation>The chart is saved as .png or .svg</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Openings</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Wrong attempts</source>
        <translation>Wrong attempts</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>ActivityChartView</name>
    <message>
        <source>Per day</source>
        <translation>Per day</translation>
    </message>
    <message>
        <source>Per hour of the week</source>
        <translation>Per hour of the week</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Save chart...</translation>
    </message>
    <message>
        <source>Table filtered to %1</source>
        <translation>Table filtered to %1</translation>
    </message>
    <message>
        <source>Table filtered to %1 %2.00-%3.00</source>
        <translation>Table filtered to %1 %2.00-%3.00</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Events without a date: %1</source>
        <translation>Events without a date: %1</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>No archive location is set.</source>
        <translation>No archive location is set.</translation>
    </message>
    <message>
        <source>The archive %1 is not a database.</source>
        <translation>The archive %1 is not a database.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>The archive %1 is read-only.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be created in its folder.</source>
        <translation>The archive %1 cannot be created in its folder.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>The SQLite driver of Qt is not installed.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>The archive %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</source>
        <translation>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</translation>
    </message>
    <message>
        <source>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</source>
        <translation>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>The PostgreSQL driver of Qt is not installed.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached or refused the login: %2</source>
        <translation>The archive server %1 cannot be reached or refused the login: %2</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Not assigned</translation>
    </message>
    <message>
        <source>The archive %1 belongs to a newer version of this tool and is left untouched.</source>
        <translation>The archive %1 belongs to a newer version of this tool and is left untouched.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be prepared: %2</source>
        <translation>The archive %1 cannot be prepared: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</source>
        <translation>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</translation>
    </message>
    <message>
        <source>No archive at %1.</source>
        <translation>No archive at %1.</translation>
    </message>
    <message>
        <source>The connection to the archive server %1 was lost: %2</source>
        <translation>The connection to the archive server %1 was lost: %2</translation>
    </message>
    <message>
        <source>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</source>
        <translation>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</source>
        <translation>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>The archive %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The archive %1 is not an audit archive and is left unchanged.</source>
        <translation>The archive %1 is not an audit archive and is left unchanged.</translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Locks</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Last download</source>
        <translation>Last download</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Add the shown audit to the archive</source>
        <translation>Add the shown audit to the archive</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Export to Pdf</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf Files (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Unable to export file</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel Files (*.xlsx)</translation>
    </message>
    <message>
        <source>History of</source>
        <translation>History of</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archive: %1</translation>
    </message>
    <message>
        <source>Whole installation</source>
        <translation>Whole installation</translation>
    </message>
    <message>
        <source>The installation cannot take this name.</source>
        <translation>The installation cannot take this name.</translation>
    </message>
    <message>
        <source>Added to the archive as download %1.</source>
        <translation>Added to the archive as download %1.</translation>
    </message>
    <message>
        <source>This audit is already in the archive (download %1).</source>
        <translation>This audit is already in the archive (download %1).</translation>
    </message>
    <message>
        <source>Assign to an installation...</source>
        <translation>Assign to an installation...</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Download %1</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Activity chart</translation>
    </message>
    <message>
        <source>with warning</source>
        <translation>with warning</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsBox</name>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Archive every download and key read</source>
        <translation>Archive every download and key read</translation>
    </message>
    <message>
        <source>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</source>
        <translation>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>The demo&apos;s own archive, used only while the demo runs.</source>
        <translation>The demo&apos;s own archive, used only while the demo runs.</translation>
    </message>
    <message>
        <source>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</source>
        <translation>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</translation>
    </message>
</context>
<context>
    <name>AuditSignature</name>
    <message>
        <source>Signed by this installation&apos;s key (%1)</source>
        <translation>Signed by this installation&apos;s key (%1)</translation>
    </message>
    <message>
        <source>Signed by a trusted key (%1)</source>
        <translation>Signed by a trusted key (%1)</translation>
    </message>
    <message>
        <source>Signed by an unknown key (%1)</source>
        <translation>Signed by an unknown key (%1)</translation>
    </message>
    <message>
        <source>Changed after signing</source>
        <translation>Changed after signing</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Not signed</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>First download</source>
        <translation>First download</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation>Export Audit</translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation>Create Dallas
audit key</translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation>Read Dallas
audit key</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation>Firmware date:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Time delay:</translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation>Open window:</translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation>Time Lock</translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation>Closing periods</translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation>Opening periods</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Daylight saving time</translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation>Time Lock 1</translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation>Time Lock 2</translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation>Time Lock 3</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unknown (%1)</translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation>Bolt open (%1)</translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation>Motor timeout (%1)</translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation>Time and date changed (%1)</translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation>Valid code (%1)</translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation>Code changed (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in open position (bolt not open) (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in open position (low battery - bolt not open) (%1)</translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Bolt open (low battery) (%1)</translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation>Time delay started (%1)</translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation>Open window started (%1)</translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation>Variable time delay started (%1)</translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute time delay started (%1)</translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Valid code with silent alarm (%1)</translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation>Remote block (%1)</translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation>Low battery detected during opening (%1)</translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation>User enabled (%1)</translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation>User installed (%1)</translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation>User disabled (%1)</translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation>User deleted (%1)</translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation>Pre-setup ended (%1)</translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation>Emergency open (%1)</translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation>Motor closing (%1)</translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motor closing (low battery) (%1)</translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation>Closing mode changed (%1)</translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation>Time delay and open window changed (%1)</translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation>Block function activated (%1)</translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation>Unblock function activated (%1)</translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation>Weekly time lock changed (%1)</translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation>TRIAX Dallas key installed/changed (%1)</translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation>Lock installed (%1)</translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation>Lock removed (%1)</translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation>DST mode changed (%1)</translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation>Menu access (%1)</translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation>Access to block/unblock function (%1)</translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link enabled (%1)</translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link disabled (%1)</translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation>Configuration changed (%1)</translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuration changed remotely (%1)</translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation>Closing periods changed (%1)</translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation>Opening periods changed (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamic codes activated with software (%1)</translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Temporary time lock extension changed (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Door opened (REED sensor) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Door closed (REED sensor) (%1)</translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation>Motor not connected (%1)</translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation>Motor shorted (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Door opened (REED2 sensor) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Door closed (REED2 sensor) (%1)</translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation>Motor blocked (%1)</translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation>Photocell position C (%1)</translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation>Photocell position M (%1)</translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation>Photocell position A (%1)</translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation>RTC error (%1)</translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation>Power re-enabled (%1)</translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation>CPU restart (%1)</translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation>Firmware error (%1)</translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation>Wrong try (%1)</translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation>Time penalty (%1)</translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation>Count stopped (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Bolt closed (low battery) (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation>Bolt closed (%1)</translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation>Lock reset (%1)</translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation>Lock initial reset (%1)</translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Memories and RTC initialization (%1)</translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation>Dynamic user %1</translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation>Lock installed/removed (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamic codes enabled (%1)</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation>Dynamic user</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>User %1</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation>Dallas key data error</translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation>The Dallas audit key is empty</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation>Download time and date: </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation>Opening time</translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation>Closing time</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation>Brinvale VKL Audit Files (*.aud)</translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation>File not valid</translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation>Unable to save file</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Export to Pdf</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation>Varda (2 users) Audit</translation>
    </message>
    <message>
        <source>Varda Audit</source>
        <translation>Varda Audit</translation>
    </message>
    <message>
        <source>Lumo Audit</source>
        <translation>Lumo Audit</translation>
    </message>
    <message>
        <source>Kestrel Audit</source>
        <translation>Kestrel Audit</translation>
    </message>
    <message>
        <source>Time Lock - DST</source>
        <translation>Time Lock - DST</translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation>Kestrel users log</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation>Unable to find any USB interface</translation>
    </message>
    <message>
        <source>No USB interface found</source>
        <translation>No USB interface found</translation>
    </message>
    <message>
        <source>The audit on screen was read from a device and has not been saved. Do you want to save it?</source>
        <translation>The audit on screen was read from a device and has not been saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>An update is available. Do you want to download and install it?</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>of</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel Files (*.xlsx)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Unable to export file</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf Files (*.pdf)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Activity chart</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>Not archived: %1</translation>
    </message>
    <message>
        <source>%1 new events since %2</source>
        <translation>%1 new events since %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Exports hold every event, whatever the filters</source>
        <translation>Exports hold every event, whatever the filters</translation>
    </message>
    <message>
        <source>Showing %1 of %2 events</source>
        <translation>Showing %1 of %2 events</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it has been removed from the recent files.</source>
        <translation>The file %1 no longer exists; it has been removed from the recent files.</translation>
    </message>
    <message>
        <source>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</source>
        <translation>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file ends where its extension should begin: the records beyond the first 5625 are missing.</source>
        <translation>The file ends where its extension should begin: the records beyond the first 5625 are missing.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signature: %1</translation>
    </message>
    <message>
        <source>This audit file was changed after it was signed: it is not what the lock delivered.</source>
        <translation>This audit file was changed after it was signed: it is not what the lock delivered.</translation>
    </message>
    <message>
        <source>The audit file was saved, but it could not be signed: %1</source>
        <translation>The audit file was saved, but it could not be signed: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Waiting for Dallas key...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReportSubject</name>
    <message>
        <source>Dallas audit key</source>
        <translation>Dallas audit key</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <translation>Lock %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>serial number %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Lock: %1</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>Keypad: %1</source>
        <translation>Keypad: %1</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Downloaded: %1</translation>
    </message>
    <message>
        <source>Installation: %1</source>
        <translation>Installation: %1</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation>Number of events to download:</translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation>(0 = all)</translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation>Select lock</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Lock 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Lock 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Lock 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Lock 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Lock 5</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation>Select lock</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Lock 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Lock 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Lock 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Lock 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Lock 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation>Downloading audit...</translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation>Unable to open USB interface</translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation>No answer from keypad</translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation>No answer from lock</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Waiting for Dallas key...</translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation>Dallas key not valid</translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation>Writing Dallas key...</translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation>Reading Dallas key...</translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation>Downloading time lock...</translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Lock&apos;s firmware not compatible with this function</translation>
    </message>
    <message>
        <source>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</source>
        <translation>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</translation>
    </message>
    <message>
        <source>Reading again to recover record %1…</source>
        <translation>Reading again to recover record %1…</translation>
    </message>
    <message>
        <source>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</source>
        <translation>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</translation>
    </message>
    <message>
        <source>The keypad did not confirm the end of the session; everything was read and is kept.</source>
        <translation>The keypad did not confirm the end of the session; everything was read and is kept.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/yyyy</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Hour format</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Faster downloads</source>
        <translation>Faster downloads</translation>
    </message>
    <message>
        <source>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</source>
        <translation>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</translation>
    </message>
</context>
<context>
    <name>SigningKeyBox</name>
    <message>
        <source>Signing key</source>
        <translation>Signing key</translation>
    </message>
    <message>
        <source>Export public key...</source>
        <translation>Export public key...</translation>
    </message>
    <message>
        <source>Not made yet</source>
        <translation>Not made yet</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Key ID: %1</translation>
    </message>
    <message>
        <source>minisign public keys (*.pub)</source>
        <translation>minisign public keys (*.pub)</translation>
    </message>
    <message>
        <source>The public key could not be saved: %1</source>
        <translation>The public key could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Downloading update...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation>Unable to download update</translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation>Unable to install update</translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation>Users log</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>User %1</translation>
    </message>
    <message>
        <source>No log</source>
        <translation>No log</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Central administrator</source>
        <translation>Central administrator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Manager 2</source>
        <translation>Manager 2</translation>
    </message>
    <message>
        <source>Master 2</source>
        <translation>Master 2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation>Installed by</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Users log of lock %1</source>
        <translation>Users log of lock %1</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Export to Pdf</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
</context>
</TS>
