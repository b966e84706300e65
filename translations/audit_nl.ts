<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Over Qt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Er is een update beschikbaar. Wilt u deze downloaden en installeren?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</source>
        <translation>Copyright © Brinvale Lock Systems Ltd. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>The update server could not be reached</source>
        <translation>De updateserver was niet bereikbaar</translation>
    </message>
    <message>
        <source>Signing key: not made yet</source>
        <translation>Ondertekeningssleutel: nog niet aangemaakt</translation>
    </message>
    <message>
        <source>Signing key: %1</source>
        <translation>Ondertekeningssleutel: %1</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Events per day</source>
        <translation>Gebeurtenissen per dag</translation>
    </message>
    <message>
        <source>Events per hour of the week</source>
        <translation>Gebeurtenissen per uur van de week</translation>
    </message>
    <message>
        <source>The chart is saved as .png or .svg</source>
        <translation>De grafiek wordt als .png of .svg opgeslagen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Openingen</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Wrong attempts</source>
        <translation>Foute pogingen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>ActivityChartView</name>
    <message>
        <source>Per day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Per hour of the week</source>
        <translation>Per uur van de week</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Grafiek opslaan...</translation>
    </message>
    <message>
        <source>Table filtered to %1</source>
        <translation>Tabel gefilterd op %1</translation>
    </message>
    <message>
        <source>Table filtered to %1 %2.00-%3.00</source>
        <translation>Tabel gefilterd op %1 %2.00-%3.00</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-afbeelding (*.png);;SVG-afbeelding (*.svg)</translation>
    </message>
    <message>
        <source>Events without a date: %1</source>
        <translation>Gebeurtenissen zonder datum: %1</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>No archive location is set.</source>
        <translation>Er is geen archieflocatie ingesteld.</translation>
    </message>
    <message>
        <source>The archive %1 is not a database.</source>
        <translation>Het archief %1 is geen database.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>Het archief %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be created in its folder.</source>
        <translation>Het archief %1 kan niet in zijn map worden aangemaakt.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>Het SQLite-stuurprogramma van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Het archief %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</source>
        <translation>De archieflocatie %1 is ongeldig: schrijf postgresql://gebruiker@host[:poort]/database.</translation>
    </message>
    <message>
        <source>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</source>
        <translation>De archieflocatie mag geen wachtwoord bevatten: het wachtwoord- of servicebestand van PostgreSQL levert het.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>Het PostgreSQL-stuurprogramma van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached or refused the login: %2</source>
        <translation>De archiefserver %1 is niet bereikbaar of weigerde de aanmelding: %2</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>The archive %1 belongs to a newer version of this tool and is left untouched.</source>
        <translation>Het archief %1 hoort bij een nieuwere versie van dit programma en blijft onaangeroerd.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be prepared: %2</source>
        <translation>Het archief %1 kan niet worden voorbereid: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</source>
        <translation>De archieflocatie %1 is geen bestand en geen PostgreSQL-adres: geef een bestandspad of postgresql://user@host[:port]/database op.</translation>
    </message>
    <message>
        <source>No archive at %1.</source>
        <translation>Geen archief op %1.</translation>
    </message>
    <message>
        <source>The connection to the archive server %1 was lost: %2</source>
        <translation>De verbinding met de archiefserver %1 is verbroken: %2</translation>
    </message>
    <message>
        <source>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</source>
        <translation>Een andere import houdt het archief %1 bezet; na %2 seconden is het opgegeven. Probeer het opnieuw als die import klaar is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</source>
        <translation>&quot;%1&quot; is de naam voor de downloads die bij geen installatie horen; kies een andere naam.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>Het archief %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The archive %1 is not an audit archive and is left unchanged.</source>
        <translation>%1 is geen auditarchief en blijft ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message>
        <source>Installation</source>
        <translation>Installatie</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Sloten</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Last download</source>
        <translation>Laatste download</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Add the shown audit to the archive</source>
        <translation>Getoonde audit aan het archief toevoegen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exporteren naar Pdf</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Kan het bestand niet exporteren</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <source>History of</source>
        <translation>Geschiedenis van</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archief: %1</translation>
    </message>
    <message>
        <source>Whole installation</source>
        <translation>Hele installatie</translation>
    </message>
    <message>
        <source>The installation cannot take this name.</source>
        <translation>De installatie kan deze naam niet krijgen.</translation>
    </message>
    <message>
        <source>Added to the archive as download %1.</source>
        <translation>Aan het archief toegevoegd als download %1.</translation>
    </message>
    <message>
        <source>This audit is already in the archive (download %1).</source>
        <translation>Deze audit staat al in het archief (download %1).</translation>
    </message>
    <message>
        <source>Assign to an installation...</source>
        <translation>Aan een installatie toewijzen...</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Download %1</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Activiteitsgrafiek</translation>
    </message>
    <message>
        <source>with warning</source>
        <translation>met waarschuwing</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsBox</name>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Archive every download and key read</source>
        <translation>Elke download en sleuteluitlezing archiveren</translation>
    </message>
    <message>
        <source>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</source>
        <translation>Leeg: het archief naast de instellingen. Een bestandspad, of postgresql://gebruiker@host[:poort]/database (het wachtwoord komt uit het wachtwoordbestand van PostgreSQL).</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>The demo&apos;s own archive, used only while the demo runs.</source>
        <translation>Het eigen archief van de demo, alleen gebruikt zolang de demo draait.</translation>
    </message>
    <message>
        <source>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</source>
        <translation>De locatie mag geen wachtwoord bevatten en wordt daarom niet opgeslagen. Zet het wachtwoord in ~/.pgpass, waar de PostgreSQL-client het leest.</translation>
    </message>
</context>
<context>
    <name>AuditSignature</name>
    <message>
        <source>Signed by this installation&apos;s key (%1)</source>
        <translation>Ondertekend met de sleutel van deze installatie (%1)</translation>
    </message>
    <message>
        <source>Signed by a trusted key (%1)</source>
        <translation>Ondertekend met een vertrouwde sleutel (%1)</translation>
    </message>
    <message>
        <source>Signed by an unknown key (%1)</source>
        <translation>Ondertekend met een onbekende sleutel (%1)</translation>
    </message>
    <message>
        <source>Changed after signing</source>
        <translation>Gewijzigd na ondertekening</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Niet ondertekend</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>First download</source>
        <translation>Eerste download</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation>Dallas-sleutel
aanmaken</translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation>Dallas-sleutel
uitlezen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation>Firmwaredatum:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Openingsvertraging:</translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation>Openingsvenster:</translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation>Tijdslot</translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation>Sluitperioden</translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation>Openingsperioden</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation>Tijdslot 1</translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation>Tijdslot 2</translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation>Tijdslot 3</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation>Schoot geopend (%1)</translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation>Time-out motor (%1)</translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation>Tijd en datum gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation>Geldige code (%1)</translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation>Code gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in openstand (schoot niet geopend) (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in openstand (batterij bijna leeg - schoot niet geopend) (%1)</translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Schoot geopend (batterij bijna leeg) (%1)</translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation>Openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation>Openingsvenster gestart (%1)</translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation>Variabele openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Geldige code met stil alarm (%1)</translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation>Blokkering op afstand (%1)</translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterij bijna leeg gedetecteerd tijdens openen (%1)</translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation>Gebruiker ingeschakeld (%1)</translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation>Gebruiker aangemaakt (%1)</translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation>Gebruiker uitgeschakeld (%1)</translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation>Gebruiker verwijderd (%1)</translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation>Voorinstelling beëindigd (%1)</translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation>Noodopening (%1)</translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation>Motor sluit (%1)</translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motor sluit (batterij bijna leeg) (%1)</translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation>Sluitmodus gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation>Openingsvertraging en openingsvenster gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation>Blokkeerfunctie geactiveerd (%1)</translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation>Deblokkeerfunctie geactiveerd (%1)</translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation>Wekelijks tijdslot gewijzigd (%1)</translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation>TRIAX Dallas-sleutel geïnstalleerd/gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation>Slot geïnstalleerd (%1)</translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation>Slot verwijderd (%1)</translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation>Zomertijdmodus gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation>Toegang tot menu (%1)</translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation>Toegang tot blokkeer-/deblokkeerfunctie (%1)</translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link ingeschakeld (%1)</translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link uitgeschakeld (%1)</translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation>Configuratie gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuratie op afstand gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation>Sluitperioden gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation>Openingsperioden gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamische codes geactiveerd via software (%1)</translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Tijdelijke verlenging tijdslot gewijzigd (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Deur geopend (REED-sensor) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Deur gesloten (REED-sensor) (%1)</translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation>Motor niet aangesloten (%1)</translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation>Motor kortgesloten (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Deur geopend (REED2-sensor) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Deur gesloten (REED2-sensor) (%1)</translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation>Motor geblokkeerd (%1)</translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation>Fotocel positie C (%1)</translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation>Fotocel positie M (%1)</translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation>Fotocel positie A (%1)</translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation>RTC-fout (%1)</translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation>Voeding hersteld (%1)</translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation>CPU-herstart (%1)</translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation>Firmwarefout (%1)</translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation>Onjuiste poging (%1)</translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation>Straftijd (%1)</translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation>Telling gestopt (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Schoot gesloten (batterij bijna leeg) (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation>Schoot gesloten (%1)</translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation>Slot gereset (%1)</translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation>Initiële reset van slot (%1)</translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisatie geheugens en RTC (%1)</translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation>Dynamische gebruiker %1</translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation>Slot geïnstalleerd/verwijderd (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamische codes ingeschakeld (%1)</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation>Dynamische gebruiker</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Optie %1</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-fout</translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation>Datafout in Dallas-sleutel</translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation>De Dallas-auditsleutel is leeg</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation>Datum en tijd van download: </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Aangemaakt</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation>Openingstijd</translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation>Sluitingstijd</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation>Brinvale VKL Audit-bestanden (*.aud)</translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation>Ongeldig bestand</translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation>Kan bestand niet opslaan</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation>Audit Varda (2 gebruikers)</translation>
    </message>
    <message>
        <source>Varda Audit</source>
        <translation>Audit Varda</translation>
    </message>
    <message>
        <source>Lumo Audit</source>
        <translation>Audit Lumo</translation>
    </message>
    <message>
        <source>Kestrel Audit</source>
        <translation>Audit Kestrel</translation>
    </message>
    <message>
        <source>Time Lock - DST</source>
        <translation>Tijdslot - zomertijd</translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation>Gebruikerslogboek Kestrel</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation>Geen USB-interface gevonden</translation>
    </message>
    <message>
        <source>No USB interface found</source>
        <translation>Geen USB-interface gevonden</translation>
    </message>
    <message>
        <source>The audit on screen was read from a device and has not been saved. Do you want to save it?</source>
        <translation>De audit op het scherm is van een apparaat gelezen en nog niet opgeslagen. Wilt u deze opslaan?</translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Waarschuwing: deze bewerking wist alle gegevens op de Dallas-sleutel. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Er is een update beschikbaar. Wilt u deze downloaden en installeren?</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>of</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Kan het bestand niet exporteren</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Activiteitsgrafiek</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>Niet gearchiveerd: %1</translation>
    </message>
    <message>
        <source>%1 new events since %2</source>
        <translation>%1 nieuwe gebeurtenissen sinds %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Exports hold every event, whatever the filters</source>
        <translation>Exports bevatten alle gebeurtenissen, ongeacht de filters</translation>
    </message>
    <message>
        <source>Showing %1 of %2 events</source>
        <translation>%1 van %2 gebeurtenissen getoond</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Geen recente bestanden</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it has been removed from the recent files.</source>
        <translation>Het bestand %1 bestaat niet meer; het is uit de recente bestanden verwijderd.</translation>
    </message>
    <message>
        <source>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</source>
        <translation>Er wordt geen tijdslotprogramma getoond. Download het van het toetsenbord met %1, &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file ends where its extension should begin: the records beyond the first 5625 are missing.</source>
        <translation>Het bestand eindigt waar de uitbreiding zou moeten beginnen: de records na de eerste 5625 ontbreken.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Handtekening: %1</translation>
    </message>
    <message>
        <source>This audit file was changed after it was signed: it is not what the lock delivered.</source>
        <translation>Dit auditbestand is na ondertekening gewijzigd: het is niet wat het slot heeft geleverd.</translation>
    </message>
    <message>
        <source>The audit file was saved, but it could not be signed: %1</source>
        <translation>Het auditbestand is opgeslagen, maar kon niet worden ondertekend: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ReportSubject</name>
    <message>
        <source>Dallas audit key</source>
        <translation>Dallas-auditsleutel</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Apparaat: %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Slot: %1</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>Keypad: %1</source>
        <translation>Toetsenbord: %1</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Gedownload: %1</translation>
    </message>
    <message>
        <source>Installation: %1</source>
        <translation>Installatie: %1</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Slot</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation>Aantal gebeurtenissen:</translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation>(0 = alle)</translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation>Selecteer slot</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Slot 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Slot 5</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation>Selecteer slot</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Slot 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Slot 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation>Audit downloaden...</translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation>Kan USB-interface niet openen</translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation>Geen antwoord van toetsenbord</translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation>Geen antwoord van slot</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation>Ongeldige Dallas-sleutel</translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation>Schrijven naar Dallas-sleutel...</translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation>Dallas-sleutel uitlezen...</translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation>Tijdslot downloaden...</translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware van slot niet compatibel met deze functie</translation>
    </message>
    <message>
        <source>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</source>
        <translation>Record %1 moest twee keer worden opgevraagd: op die plaats in de audit kan een record ontbreken.</translation>
    </message>
    <message>
        <source>Reading again to recover record %1…</source>
        <translation>Opnieuw lezen om record %1 te herstellen…</translation>
    </message>
    <message>
        <source>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</source>
        <translation>Record %1 ontbreekt: het antwoord kwam beschadigd aan en opnieuw lezen bracht het niet terug.</translation>
    </message>
    <message>
        <source>The keypad did not confirm the end of the session; everything was read and is kept.</source>
        <translation>Het toetsenbord heeft het einde van de sessie niet bevestigd; alles is gelezen en blijft bewaard.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/jjjj</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/jjjj</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Faster downloads</source>
        <translation>Snellere downloads</translation>
    </message>
    <message>
        <source>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</source>
        <translation>Beëindigt een antwoord zodra het volledig is en de controle klopt, in plaats van 40 ms te wachten; ongeveer een vijfde sneller. Gaat vanzelf terug naar het gewone tempo als een apparaat het niet toelaat.</translation>
    </message>
</context>
<context>
    <name>SigningKeyBox</name>
    <message>
        <source>Signing key</source>
        <translation>Ondertekeningssleutel</translation>
    </message>
    <message>
        <source>Export public key...</source>
        <translation>Openbare sleutel exporteren...</translation>
    </message>
    <message>
        <source>Not made yet</source>
        <translation>Nog niet aangemaakt</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Sleutel-ID: %1</translation>
    </message>
    <message>
        <source>minisign public keys (*.pub)</source>
        <translation>Openbare minisign-sleutels (*.pub)</translation>
    </message>
    <message>
        <source>The public key could not be saved: %1</source>
        <translation>De openbare sleutel kon niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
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
        <translation>Update downloaden...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation>Kan update niet downloaden</translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation>Kan update niet installeren</translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation>De update is opgeslagen als &quot;%1&quot;. Deze kan alleen onder Windows worden geïnstalleerd en is daarom niet gestart.</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation>Gebruikerslogboek</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <source>No log</source>
        <translation>Geen registratie</translation>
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
        <translation>Centrale beheerder</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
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
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation>Aangemaakt door</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Users log of lock %1</source>
        <translation>Gebruikerslogboek van slot %1</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
    </message>
</context>
</TS>
