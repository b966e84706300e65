<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varda Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumo Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrel Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lock - DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
