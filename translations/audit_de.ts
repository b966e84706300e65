<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</source>
        <translation>Copyright © Brinvale Lock Systems Ltd. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>The update server could not be reached</source>
        <translation>Der Update-Server war nicht erreichbar</translation>
    </message>
    <message>
        <source>Signing key: not made yet</source>
        <translation>Signaturschlüssel: noch nicht erzeugt</translation>
    </message>
    <message>
        <source>Signing key: %1</source>
        <translation>Signaturschlüssel: %1</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Events per day</source>
        <translation>Ereignisse pro Tag</translation>
    </message>
    <message>
        <source>Events per hour of the week</source>
        <translation>Ereignisse pro Wochenstunde</translation>
    </message>
    <message>
        <source>The chart is saved as .png or .svg</source>
        <translation>Das Diagramm wird als .png oder .svg gespeichert</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Öffnungen</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Wrong attempts</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>ActivityChartView</name>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Per hour of the week</source>
        <translation>Pro Wochenstunde</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Diagramm speichern...</translation>
    </message>
    <message>
        <source>Table filtered to %1</source>
        <translation>Tabelle gefiltert auf %1</translation>
    </message>
    <message>
        <source>Table filtered to %1 %2.00-%3.00</source>
        <translation>Tabelle gefiltert auf %1 %2.00-%3.00</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Events without a date: %1</source>
        <translation>Ereignisse ohne Datum: %1</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>No archive location is set.</source>
        <translation>Es ist kein Archivort eingestellt.</translation>
    </message>
    <message>
        <source>The archive %1 is not a database.</source>
        <translation>Das Archiv %1 ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>Das Archiv %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be created in its folder.</source>
        <translation>Das Archiv %1 kann in seinem Ordner nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Das Archiv %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</source>
        <translation>Der Archivort %1 ist ungültig: schreiben Sie postgresql://benutzer@host[:port]/datenbank.</translation>
    </message>
    <message>
        <source>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</source>
        <translation>Der Archivort darf kein Passwort enthalten: Die Passwort- oder Dienstdatei von PostgreSQL liefert es.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached or refused the login: %2</source>
        <translation>Der Archivserver %1 ist nicht erreichbar oder hat die Anmeldung abgelehnt: %2</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>The archive %1 belongs to a newer version of this tool and is left untouched.</source>
        <translation>Das Archiv %1 gehört zu einer neueren Version dieses Programms und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be prepared: %2</source>
        <translation>Das Archiv %1 kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</source>
        <translation>Der Archivort %1 ist weder eine Datei noch eine PostgreSQL-Adresse: Geben Sie einen Dateipfad oder postgresql://user@host[:port]/database an.</translation>
    </message>
    <message>
        <source>No archive at %1.</source>
        <translation>Kein Archiv unter %1.</translation>
    </message>
    <message>
        <source>The connection to the archive server %1 was lost: %2</source>
        <translation>Die Verbindung zum Archivserver %1 ist abgebrochen: %2</translation>
    </message>
    <message>
        <source>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</source>
        <translation>Ein anderer Import belegt das Archiv %1; nach %2 Sekunden wurde aufgegeben. Versuchen Sie es erneut, wenn dieser Import beendet ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</source>
        <translation>„%1“ bezeichnet die Downloads, die zu keiner Anlage gehören; wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>Das Archiv %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The archive %1 is not an audit archive and is left unchanged.</source>
        <translation>%1 ist kein Audit-Archiv und bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message>
        <source>Installation</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Schlösser</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Last download</source>
        <translation>Letzter Download</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Add the shown audit to the archive</source>
        <translation>Angezeigtes Audit zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Die Datei kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Als Excel-Datei exportieren</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>History of</source>
        <translation>Verlauf von</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archiv: %1</translation>
    </message>
    <message>
        <source>Whole installation</source>
        <translation>Gesamte Anlage</translation>
    </message>
    <message>
        <source>The installation cannot take this name.</source>
        <translation>Die Anlage kann diesen Namen nicht erhalten.</translation>
    </message>
    <message>
        <source>Added to the archive as download %1.</source>
        <translation>Dem Archiv als Download %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>This audit is already in the archive (download %1).</source>
        <translation>Dieses Audit ist bereits im Archiv (Download %1).</translation>
    </message>
    <message>
        <source>Assign to an installation...</source>
        <translation>Einer Anlage zuordnen...</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Download %1</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Aktivitätsdiagramm</translation>
    </message>
    <message>
        <source>with warning</source>
        <translation>mit Warnung</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsBox</name>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Archive every download and key read</source>
        <translation>Jeden Download und jedes Schlüssellesen archivieren</translation>
    </message>
    <message>
        <source>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</source>
        <translation>Leer: das Archiv neben den Einstellungen. Ein Dateipfad oder postgresql://benutzer@host[:port]/datenbank (das Passwort stammt aus der Passwortdatei von PostgreSQL).</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>The demo&apos;s own archive, used only while the demo runs.</source>
        <translation>Das eigene Archiv der Demo, nur benutzt, solange die Demo läuft.</translation>
    </message>
    <message>
        <source>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</source>
        <translation>Der Ort darf kein Passwort enthalten und wird daher nicht gespeichert. Legen Sie das Passwort in ~/.pgpass ab, wo der PostgreSQL-Client es liest.</translation>
    </message>
</context>
<context>
    <name>AuditSignature</name>
    <message>
        <source>Signed by this installation&apos;s key (%1)</source>
        <translation>Signiert mit dem Schlüssel dieser Installation (%1)</translation>
    </message>
    <message>
        <source>Signed by a trusted key (%1)</source>
        <translation>Signiert mit einem vertrauenswürdigen Schlüssel (%1)</translation>
    </message>
    <message>
        <source>Signed by an unknown key (%1)</source>
        <translation>Signiert mit einem unbekannten Schlüssel (%1)</translation>
    </message>
    <message>
        <source>Changed after signing</source>
        <translation>Nach dem Signieren verändert</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Nicht signiert</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>First download</source>
        <translation>Erster Download</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation>Audit-Export</translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation>Dallas-Schl.
erstellen</translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation>Dallas-Schl.
auslesen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation>Firmware-Datum:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Öffnungsverzögerung:</translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation>Öffnungsfenster:</translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation>Zeitschloss</translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation>Sperrzeiträume</translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation>Öffnungszeiträume</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation>Zeitschloss 1</translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation>Zeitschloss 2</translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation>Zeitschloss 3</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation>Riegel offen (%1)</translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation>Motor-Zeitüberschreitung (%1)</translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation>Datum und Uhrzeit geändert (%1)</translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation>Gültiger Code (%1)</translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation>Code geändert (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in Offenstellung (Riegel nicht offen) (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in Offenstellung (Batterie schwach - Riegel nicht offen) (%1)</translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Riegel offen (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation>Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation>Öffnungsfenster gestartet (%1)</translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation>Variable Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Gültiger Code mit stillem Alarm (%1)</translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation>Fernsperre (%1)</translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation>Schwache Batterie beim Öffnen erkannt (%1)</translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation>Benutzer aktiviert (%1)</translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation>Benutzer angelegt (%1)</translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation>Benutzer deaktiviert (%1)</translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation>Benutzer gelöscht (%1)</translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation>Vorkonfiguration beendet (%1)</translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation>Notöffnung (%1)</translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation>Motor schließt (%1)</translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motor schließt (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation>Schließmodus geändert (%1)</translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation>Öffnungsverzögerung und Öffnungsfenster geändert (%1)</translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation>Sperrfunktion aktiviert (%1)</translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation>Entsperrfunktion aktiviert (%1)</translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation>Wöchentliches Zeitschloss geändert (%1)</translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation>TRIAX-Dallas-Schlüssel angelegt/geändert (%1)</translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation>Schloss installiert (%1)</translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation>Schloss entfernt (%1)</translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation>Sommerzeitmodus geändert (%1)</translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation>Menüzugriff (%1)</translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation>Zugriff auf Sperr-/Entsperrfunktion (%1)</translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link aktiviert (%1)</translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link deaktiviert (%1)</translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation>Konfiguration geändert (%1)</translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation>Konfiguration aus der Ferne geändert (%1)</translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation>Sperrzeiträume geändert (%1)</translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation>Öffnungszeiträume geändert (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamische Codes per Software aktiviert (%1)</translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Temporäre Zeitschlossverlängerung geändert (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Tür geöffnet (REED-Sensor) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Tür geschlossen (REED-Sensor) (%1)</translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation>Motor nicht angeschlossen (%1)</translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation>Motor kurzgeschlossen (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Tür geöffnet (REED2-Sensor) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Tür geschlossen (REED2-Sensor) (%1)</translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation>Motor blockiert (%1)</translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation>Lichtschranke Position C (%1)</translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation>Lichtschranke Position M (%1)</translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation>Lichtschranke Position A (%1)</translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation>RTC-Fehler (%1)</translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation>Stromversorgung wiederhergestellt (%1)</translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation>CPU-Neustart (%1)</translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation>Firmware-Fehler (%1)</translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation>Fehlversuch (%1)</translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation>Strafzeit (%1)</translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation>Zählung angehalten (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Riegel geschlossen (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation>Riegel geschlossen (%1)</translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation>Schloss-Reset (%1)</translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation>Initialer Schloss-Reset (%1)</translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisierung von Speicher und RTC (%1)</translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation>Dynamischer Benutzer %1</translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation>Schloss installiert/entfernt (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamische Codes aktiviert (%1)</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation>Dynamischer Benutzer</translation>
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
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation>Datenfehler im Dallas-Schlüssel</translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation>Der Dallas-Audit-Schlüssel ist leer</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation>Datum und Uhrzeit des Auslesens: </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation>Öffnungszeit</translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation>Schließzeit</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation>Brinvale VKL Audit-Dateien (*.aud)</translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation>Datei ungültig</translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation>Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Als Excel-Datei exportieren</translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation>Varda-Audit (2 Benutzer)</translation>
    </message>
    <message>
        <source>Varda Audit</source>
        <translation>Varda-Audit</translation>
    </message>
    <message>
        <source>Lumo Audit</source>
        <translation>Lumo-Audit</translation>
    </message>
    <message>
        <source>Kestrel Audit</source>
        <translation>Kestrel-Audit</translation>
    </message>
    <message>
        <source>Time Lock - DST</source>
        <translation>Zeitschloss - Sommerzeit</translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation>Kestrel-Benutzerprotokoll</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation>Keine USB-Schnittstelle gefunden</translation>
    </message>
    <message>
        <source>No USB interface found</source>
        <translation>Keine USB-Schnittstelle gefunden</translation>
    </message>
    <message>
        <source>The audit on screen was read from a device and has not been saved. Do you want to save it?</source>
        <translation>Das angezeigte Audit wurde von einem Gerät gelesen und noch nicht gespeichert. Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Achtung: Dieser Vorgang löscht alle Daten im Dallas-Schlüssel. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Die Datei kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Aktivitätsdiagramm</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>Nicht archiviert: %1</translation>
    </message>
    <message>
        <source>%1 new events since %2</source>
        <translation>%1 neue Ereignisse seit %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Exports hold every event, whatever the filters</source>
        <translation>Exporte enthalten alle Ereignisse, unabhängig von den Filtern</translation>
    </message>
    <message>
        <source>Showing %1 of %2 events</source>
        <translation>%1 von %2 Ereignissen angezeigt</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it has been removed from the recent files.</source>
        <translation>Die Datei %1 existiert nicht mehr; sie wurde aus den zuletzt verwendeten Dateien entfernt.</translation>
    </message>
    <message>
        <source>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</source>
        <translation>Kein Zeitschlossprogramm angezeigt. Laden Sie es mit %1, „%2“, von der Tastatur herunter.</translation>
    </message>
    <message>
        <source>The file ends where its extension should begin: the records beyond the first 5625 are missing.</source>
        <translation>Die Datei endet dort, wo ihre Erweiterung beginnen sollte: die Datensätze nach den ersten 5625 fehlen.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
    <message>
        <source>This audit file was changed after it was signed: it is not what the lock delivered.</source>
        <translation>Diese Audit-Datei wurde nach dem Signieren verändert: Sie ist nicht das, was das Schloss geliefert hat.</translation>
    </message>
    <message>
        <source>The audit file was saved, but it could not be signed: %1</source>
        <translation>Die Audit-Datei wurde gespeichert, konnte aber nicht signiert werden: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Schlüssel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportSubject</name>
    <message>
        <source>Dallas audit key</source>
        <translation>Dallas-Auditschlüssel</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <translation>Schloss %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Schloss: %1</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Keypad: %1</source>
        <translation>Tastatur: %1</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Installation: %1</source>
        <translation>Anlage: %1</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Schloss</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation>Anzahl auszulesender Ereignisse:</translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation>(0 = alle)</translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation>Schloss auswählen</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Schloss 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Schloss 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Schloss 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Schloss 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Schloss 5</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation>Schloss auswählen</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Schloss 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Schloss 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Schloss 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Schloss 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Schloss 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation>Audit wird ausgelesen...</translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation>Keine Antwort von der Tastatur</translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation>Keine Antwort vom Schloss</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Schlüssel...</translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation>Dallas-Schlüssel ungültig</translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation>Dallas-Schlüssel wird beschrieben...</translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation>Dallas-Schlüssel wird ausgelesen...</translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation>Zeitschloss wird ausgelesen...</translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Schloss-Firmware ist mit dieser Funktion nicht kompatibel</translation>
    </message>
    <message>
        <source>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</source>
        <translation>Datensatz %1 musste zweimal angefordert werden: an dieser Stelle des Audits kann ein Datensatz fehlen.</translation>
    </message>
    <message>
        <source>Reading again to recover record %1…</source>
        <translation>Erneutes Lesen, um Datensatz %1 wiederherzustellen…</translation>
    </message>
    <message>
        <source>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</source>
        <translation>Datensatz %1 fehlt: seine Antwort kam beschädigt an, und erneutes Lesen hat ihn nicht zurückgebracht.</translation>
    </message>
    <message>
        <source>The keypad did not confirm the end of the session; everything was read and is kept.</source>
        <translation>Die Tastatur hat das Sitzungsende nicht bestätigt; alles wurde gelesen und bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Faster downloads</source>
        <translation>Schnellere Downloads</translation>
    </message>
    <message>
        <source>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</source>
        <translation>Beendet eine Antwort, sobald sie vollständig ist und ihre Prüfung besteht, statt 40 ms zu warten; etwa ein Fünftel schneller. Kehrt von selbst zum üblichen Tempo zurück, wenn ein Gerät es nicht zulässt.</translation>
    </message>
</context>
<context>
    <name>SigningKeyBox</name>
    <message>
        <source>Signing key</source>
        <translation>Signaturschlüssel</translation>
    </message>
    <message>
        <source>Export public key...</source>
        <translation>Öffentlichen Schlüssel exportieren...</translation>
    </message>
    <message>
        <source>Not made yet</source>
        <translation>Noch nicht erzeugt</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Schlüssel-ID: %1</translation>
    </message>
    <message>
        <source>minisign public keys (*.pub)</source>
        <translation>Öffentliche minisign-Schlüssel (*.pub)</translation>
    </message>
    <message>
        <source>The public key could not be saved: %1</source>
        <translation>Der öffentliche Schlüssel konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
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
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation>Update kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation>Update kann nicht installiert werden</translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation>Das Update wurde als „%1“ gespeichert. Es lässt sich nur unter Windows installieren und wurde daher nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation>Benutzerprotokoll</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>No log</source>
        <translation>Kein Eintrag</translation>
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
        <translation>Zentraler Administrator</translation>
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
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation>Angelegt von</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Users log of lock %1</source>
        <translation>Benutzerprotokoll von Schloss %1</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Als Excel-Datei exportieren</translation>
    </message>
</context>
</TS>
