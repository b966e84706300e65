<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>È disponibile un aggiornamento. Scaricarlo e installarlo?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</source>
        <translation>Copyright © Brinvale Lock Systems Ltd. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>The update server could not be reached</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti</translation>
    </message>
    <message>
        <source>Signing key: not made yet</source>
        <translation>Chiave di firma: non ancora creata</translation>
    </message>
    <message>
        <source>Signing key: %1</source>
        <translation>Chiave di firma: %1</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Events per day</source>
        <translation>Eventi al giorno</translation>
    </message>
    <message>
        <source>Events per hour of the week</source>
        <translation>Eventi per ora della settimana</translation>
    </message>
    <message>
        <source>The chart is saved as .png or .svg</source>
        <translation>Il grafico si salva come .png o .svg</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accessi</translation>
    </message>
    <message>
        <source>Wrong attempts</source>
        <translation>Tentativi errati</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>ActivityChartView</name>
    <message>
        <source>Per day</source>
        <translation>Al giorno</translation>
    </message>
    <message>
        <source>Per hour of the week</source>
        <translation>Per ora della settimana</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Salva grafico...</translation>
    </message>
    <message>
        <source>Table filtered to %1</source>
        <translation>Tabella filtrata su %1</translation>
    </message>
    <message>
        <source>Table filtered to %1 %2.00-%3.00</source>
        <translation>Tabella filtrata su %1 %2.00-%3.00</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Events without a date: %1</source>
        <translation>Eventi senza data: %1</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>No archive location is set.</source>
        <translation>Nessuna posizione dell&apos;archivio impostata.</translation>
    </message>
    <message>
        <source>The archive %1 is not a database.</source>
        <translation>L&apos;archivio %1 non è un database.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>L&apos;archivio %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be created in its folder.</source>
        <translation>Impossibile creare l&apos;archivio %1 nella sua cartella.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>Il driver SQLite di Qt non è installato.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Impossibile aprire l&apos;archivio %1: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</source>
        <translation>La posizione dell&apos;archivio %1 non è valida: scrivere postgresql://utente@host[:porta]/database.</translation>
    </message>
    <message>
        <source>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</source>
        <translation>La posizione dell&apos;archivio non deve contenere una password: la fornisce il file delle password o dei servizi di PostgreSQL.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>Il driver PostgreSQL di Qt non è installato.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached or refused the login: %2</source>
        <translation>Il server dell&apos;archivio %1 non è raggiungibile o ha rifiutato l&apos;accesso: %2</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>The archive %1 belongs to a newer version of this tool and is left untouched.</source>
        <translation>L&apos;archivio %1 appartiene a una versione più recente di questo programma e non viene modificato.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be prepared: %2</source>
        <translation>Impossibile preparare l&apos;archivio %1: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</source>
        <translation>La posizione dell’archivio %1 non è né un file né un indirizzo PostgreSQL: indicare un percorso di file o postgresql://user@host[:port]/database.</translation>
    </message>
    <message>
        <source>No archive at %1.</source>
        <translation>Nessun archivio in %1.</translation>
    </message>
    <message>
        <source>The connection to the archive server %1 was lost: %2</source>
        <translation>La connessione al server dell’archivio %1 si è interrotta: %2</translation>
    </message>
    <message>
        <source>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</source>
        <translation>Un’altra importazione occupa l’archivio %1; rinuncia dopo %2 secondi. Riprovare al termine di quell’importazione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</source>
        <translation>«%1» indica gli scaricamenti che non appartengono ad alcun impianto; scegliere un altro nome.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>Impossibile leggere l’archivio %1: %2</translation>
    </message>
    <message>
        <source>The archive %1 is not an audit archive and is left unchanged.</source>
        <translation>%1 non è un archivio di audit e resta invariato.</translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message>
        <source>Installation</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Serrature</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Scaricamenti</translation>
    </message>
    <message>
        <source>Last download</source>
        <translation>Ultimo scaricamento</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Add the shown audit to the archive</source>
        <translation>Aggiungi l&apos;audit visualizzato all&apos;archivio</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Esporta in Pdf</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>File Pdf (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Impossibile esportare il file</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>History of</source>
        <translation>Storico di</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archivio: %1</translation>
    </message>
    <message>
        <source>Whole installation</source>
        <translation>Intero impianto</translation>
    </message>
    <message>
        <source>The installation cannot take this name.</source>
        <translation>L&apos;impianto non può assumere questo nome.</translation>
    </message>
    <message>
        <source>Added to the archive as download %1.</source>
        <translation>Aggiunto all&apos;archivio come scaricamento %1.</translation>
    </message>
    <message>
        <source>This audit is already in the archive (download %1).</source>
        <translation>Questo audit è già nell&apos;archivio (scaricamento %1).</translation>
    </message>
    <message>
        <source>Assign to an installation...</source>
        <translation>Assegna a un impianto...</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Scaricamento %1</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Grafico attività</translation>
    </message>
    <message>
        <source>with warning</source>
        <translation>con avviso</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsBox</name>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Archive every download and key read</source>
        <translation>Archivia ogni scaricamento e lettura chiave</translation>
    </message>
    <message>
        <source>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</source>
        <translation>Vuoto: l&apos;archivio accanto alle impostazioni. Un percorso di file, oppure postgresql://utente@host[:porta]/database (la password proviene dal file delle password di PostgreSQL).</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>The demo&apos;s own archive, used only while the demo runs.</source>
        <translation>L&apos;archivio proprio della demo, usato solo mentre la demo è in esecuzione.</translation>
    </message>
    <message>
        <source>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</source>
        <translation>La posizione non deve contenere una password, quindi non viene salvata. Inserire la password in ~/.pgpass, dove la legge il client PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>AuditSignature</name>
    <message>
        <source>Signed by this installation&apos;s key (%1)</source>
        <translation>Firmato con la chiave di questa installazione (%1)</translation>
    </message>
    <message>
        <source>Signed by a trusted key (%1)</source>
        <translation>Firmato con una chiave attendibile (%1)</translation>
    </message>
    <message>
        <source>Signed by an unknown key (%1)</source>
        <translation>Firmato con una chiave sconosciuta (%1)</translation>
    </message>
    <message>
        <source>Changed after signing</source>
        <translation>Modificato dopo la firma</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Non firmato</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>First download</source>
        <translation>Primo scaricamento</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation>Esporta audit</translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation>Crea chiave
Dallas audit</translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation>Leggi chiave
Dallas audit</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation>Data firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Serratura</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Ritardo di apertura:</translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation>Finestra di apertura:</translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation>Blocco orario</translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation>Periodi di chiusura</translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation>Periodi di apertura</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation>Blocco orario 1</translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation>Blocco orario 2</translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation>Blocco orario 3</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation>Chiavistello aperto (%1)</translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation>Timeout motore (%1)</translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation>Data e ora modificate (%1)</translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation>Codice valido (%1)</translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation>Codice modificato (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motore in posizione di apertura (chiavistello non aperto) (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motore in posizione di apertura (batteria scarica - chiavistello non aperto) (%1)</translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Chiavistello aperto (batteria scarica) (%1)</translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation>Ritardo di apertura avviato (%1)</translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation>Finestra di apertura avviata (%1)</translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation>Ritardo di apertura variabile avviato (%1)</translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation>Ritardo di apertura assoluto avviato (%1)</translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Codice valido con allarme silenzioso (%1)</translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation>Blocco da remoto (%1)</translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batteria scarica rilevata durante l&apos;apertura (%1)</translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation>Utente abilitato (%1)</translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation>Utente installato (%1)</translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation>Utente disabilitato (%1)</translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation>Utente cancellato (%1)</translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation>Pre-configurazione terminata (%1)</translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation>Apertura di emergenza (%1)</translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation>Motore in chiusura (%1)</translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motore in chiusura (batteria scarica) (%1)</translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation>Modalità di chiusura modificata (%1)</translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation>Ritardo di apertura e finestra di apertura modificati (%1)</translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation>Funzione di blocco attivata (%1)</translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation>Funzione di sblocco attivata (%1)</translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation>Blocco orario settimanale modificato (%1)</translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation>Chiave Dallas TRIAX installata/modificata (%1)</translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation>Serratura installata (%1)</translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation>Serratura rimossa (%1)</translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation>Modalità ora legale modificata (%1)</translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation>Accesso al menu (%1)</translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation>Accesso alla funzione di blocco/sblocco (%1)</translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link abilitato (%1)</translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link disabilitato (%1)</translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation>Configurazione modificata (%1)</translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configurazione modificata da remoto (%1)</translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation>Periodi di chiusura modificati (%1)</translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation>Periodi di apertura modificati (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Codici dinamici attivati da software (%1)</translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Estensione temporanea del blocco orario modificata (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Porta aperta (sensore REED) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Porta chiusa (sensore REED) (%1)</translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation>Motore non collegato (%1)</translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation>Motore in cortocircuito (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Porta aperta (sensore REED2) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Porta chiusa (sensore REED2) (%1)</translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation>Motore bloccato (%1)</translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation>Fotocellula: posizione C (%1)</translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation>Fotocellula: posizione M (%1)</translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation>Fotocellula: posizione A (%1)</translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation>Errore RTC (%1)</translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentazione ripristinata (%1)</translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation>Riavvio CPU (%1)</translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation>Errore firmware (%1)</translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation>Tentativo errato (%1)</translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation>Tempo di penalità (%1)</translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation>Conteggio interrotto (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Chiavistello chiuso (batteria scarica) (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation>Chiavistello chiuso (%1)</translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation>Reset serratura (%1)</translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation>Reset iniziale serratura (%1)</translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Inizializzazione memorie e RTC (%1)</translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation>Utente dinamico %1</translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation>Serratura installata/rimossa (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Codici dinamici abilitati (%1)</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation>Utente dinamico</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utente %1</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>Errore CRC</translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation>Errore dati chiave Dallas</translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation>La chiave Dallas di audit è vuota</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation>Data e ora di scaricamento: </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Cancellato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation>Ora apertura</translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation>Ora chiusura</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data inizio</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data fine</translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation>File Brinvale VKL Audit (*.aud)</translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation>Audit Varda (2 utenti)</translation>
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
        <translation>Blocco orario - Ora legale</translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation>Registro utenti Kestrel</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation>Nessuna interfaccia USB trovata</translation>
    </message>
    <message>
        <source>No USB interface found</source>
        <translation>Nessuna interfaccia USB trovata</translation>
    </message>
    <message>
        <source>The audit on screen was read from a device and has not been saved. Do you want to save it?</source>
        <translation>L&apos;audit sullo schermo è stato letto da un dispositivo e non è stato salvato. Salvarlo?</translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Attenzione: questa operazione cancellerà tutti i dati della chiave Dallas. Continuare?</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>È disponibile un aggiornamento. Scaricarlo e installarlo?</translation>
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
        <translation>di</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Impossibile esportare il file</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Grafico attività</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>Non archiviato: %1</translation>
    </message>
    <message>
        <source>%1 new events since %2</source>
        <translation>%1 nuovi eventi dal %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Exports hold every event, whatever the filters</source>
        <translation>Le esportazioni contengono tutti gli eventi, indipendentemente dai filtri</translation>
    </message>
    <message>
        <source>Showing %1 of %2 events</source>
        <translation>%1 di %2 eventi visualizzati</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it has been removed from the recent files.</source>
        <translation>Il file %1 non esiste più; è stato rimosso dai file recenti.</translation>
    </message>
    <message>
        <source>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</source>
        <translation>Nessun programma di blocco orario visualizzato. Scaricarlo dalla tastiera con %1, &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file ends where its extension should begin: the records beyond the first 5625 are missing.</source>
        <translation>Il file termina dove dovrebbe iniziare la sua estensione: mancano i record oltre i primi 5625.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>This audit file was changed after it was signed: it is not what the lock delivered.</source>
        <translation>Questo file di audit è stato modificato dopo la firma: non è ciò che la serratura ha fornito.</translation>
    </message>
    <message>
        <source>The audit file was saved, but it could not be signed: %1</source>
        <translation>Il file di audit è stato salvato, ma non è stato possibile firmarlo: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReportSubject</name>
    <message>
        <source>Dallas audit key</source>
        <translation>Chiave Dallas di audit</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <translation>Serratura %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Serratura: %1</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>Keypad: %1</source>
        <translation>Tastiera: %1</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Scaricato: %1</translation>
    </message>
    <message>
        <source>Installation: %1</source>
        <translation>Installazione: %1</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Serratura</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation>Numero di eventi da scaricare:</translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation>(0 = tutti)</translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation>Seleziona serratura</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Serratura 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Serratura 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Serratura 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Serratura 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Serratura 5</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation>Seleziona serratura</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Serratura 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Serratura 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Serratura 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Serratura 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Serratura 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation>Scaricamento audit...</translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation>Nessuna risposta dalla tastiera</translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation>Nessuna risposta dalla serratura</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation>Chiave Dallas non valida</translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation>Scrittura chiave Dallas...</translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation>Lettura chiave Dallas...</translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation>Scaricamento blocco orario...</translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware della serratura non compatibile con questa funzione</translation>
    </message>
    <message>
        <source>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</source>
        <translation>Il record %1 è stato richiesto due volte: in quel punto dell&apos;audit potrebbe mancare un record.</translation>
    </message>
    <message>
        <source>Reading again to recover record %1…</source>
        <translation>Nuova lettura per recuperare il record %1…</translation>
    </message>
    <message>
        <source>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</source>
        <translation>Manca il record %1: la sua risposta è arrivata danneggiata e la nuova lettura non l&apos;ha recuperato.</translation>
    </message>
    <message>
        <source>The keypad did not confirm the end of the session; everything was read and is kept.</source>
        <translation>La tastiera non ha confermato la fine della sessione; tutto è stato letto e viene conservato.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>gg/mm/aaaa</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>mm/gg/aaaa</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Scaricamenti</translation>
    </message>
    <message>
        <source>Faster downloads</source>
        <translation>Scaricamenti più veloci</translation>
    </message>
    <message>
        <source>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</source>
        <translation>Chiude una risposta appena è completa e il suo controllo è superato, invece di attendere 40 ms; circa un quinto più veloce. Torna da sola al ritmo consueto quando un dispositivo non lo consente.</translation>
    </message>
</context>
<context>
    <name>SigningKeyBox</name>
    <message>
        <source>Signing key</source>
        <translation>Chiave di firma</translation>
    </message>
    <message>
        <source>Export public key...</source>
        <translation>Esporta chiave pubblica...</translation>
    </message>
    <message>
        <source>Not made yet</source>
        <translation>Non ancora creata</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID chiave: %1</translation>
    </message>
    <message>
        <source>minisign public keys (*.pub)</source>
        <translation>Chiavi pubbliche minisign (*.pub)</translation>
    </message>
    <message>
        <source>The public key could not be saved: %1</source>
        <translation>Impossibile salvare la chiave pubblica: %1</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Scaricamento aggiornamento...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation>Impossibile scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation>Impossibile installare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation>L&apos;aggiornamento è stato salvato come &quot;%1&quot;. Si installa solo su Windows, quindi non è stato avviato.</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation>Registro utenti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utente %1</translation>
    </message>
    <message>
        <source>No log</source>
        <translation>Nessuna registrazione</translation>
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
        <translation>Amministratore centrale</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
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
        <translation>Utente</translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation>Installato da</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Users log of lock %1</source>
        <translation>Registro utenti della serratura %1</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Esporta in Pdf</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
</context>
</TS>
