<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger et l&apos;installer&#xa0;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</source>
        <translation>Copyright © Brinvale Lock Systems Ltd. Tous droits réservés.</translation>
    </message>
    <message>
        <source>The update server could not be reached</source>
        <translation>Le serveur de mises à jour est injoignable</translation>
    </message>
    <message>
        <source>Signing key: not made yet</source>
        <translation>Clé de signature&#xa0;: pas encore créée</translation>
    </message>
    <message>
        <source>Signing key: %1</source>
        <translation>Clé de signature&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Events per day</source>
        <translation>Événements par jour</translation>
    </message>
    <message>
        <source>Events per hour of the week</source>
        <translation>Événements par heure de la semaine</translation>
    </message>
    <message>
        <source>The chart is saved as .png or .svg</source>
        <translation>Le graphique s&apos;enregistre en .png ou .svg</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Ouvertures</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Wrong attempts</source>
        <translation>Tentatives erronées</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>ActivityChartView</name>
    <message>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Per hour of the week</source>
        <translation>Par heure de la semaine</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Enregistrer le graphique...</translation>
    </message>
    <message>
        <source>Table filtered to %1</source>
        <translation>Tableau filtré sur %1</translation>
    </message>
    <message>
        <source>Table filtered to %1 %2.00-%3.00</source>
        <translation>Tableau filtré sur %1 %2.00-%3.00</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Events without a date: %1</source>
        <translation>Événements sans date&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>No archive location is set.</source>
        <translation>Aucun emplacement d&apos;archive n&apos;est défini.</translation>
    </message>
    <message>
        <source>The archive %1 is not a database.</source>
        <translation>L&apos;archive %1 n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>L&apos;archive %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be created in its folder.</source>
        <translation>Impossible de créer l&apos;archive %1 dans son dossier.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>Le pilote SQLite de Qt n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</source>
        <translation>L&apos;emplacement d&apos;archive %1 n&apos;est pas valide&#xa0;: écrivez postgresql://utilisateur@hôte[:port]/base.</translation>
    </message>
    <message>
        <source>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</source>
        <translation>L&apos;emplacement d&apos;archive ne doit pas contenir de mot de passe&#xa0;: le fichier de mots de passe ou de services de PostgreSQL le fournit.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>Le pilote PostgreSQL de Qt n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached or refused the login: %2</source>
        <translation>Le serveur d&apos;archive %1 est injoignable ou a refusé la connexion&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>The archive %1 belongs to a newer version of this tool and is left untouched.</source>
        <translation>L&apos;archive %1 appartient à une version plus récente de cet outil et n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be prepared: %2</source>
        <translation>Impossible de préparer l&apos;archive %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</source>
        <translation>L’emplacement d’archive %1 n’est ni un fichier ni une adresse PostgreSQL&#xa0;: indiquez un chemin de fichier ou postgresql://user@host[:port]/database.</translation>
    </message>
    <message>
        <source>No archive at %1.</source>
        <translation>Aucune archive à %1.</translation>
    </message>
    <message>
        <source>The connection to the archive server %1 was lost: %2</source>
        <translation>La connexion au serveur d’archive %1 a été perdue&#xa0;: %2</translation>
    </message>
    <message>
        <source>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</source>
        <translation>Une autre importation occupe l’archive %1&#xa0;; abandon après %2 secondes. Réessayez lorsque cette importation sera terminée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» désigne les téléchargements qui n’appartiennent à aucune installation&#xa0;; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>L’archive %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive %1 is not an audit archive and is left unchanged.</source>
        <translation>%1 n’est pas une archive d’audit et reste inchangé.</translation>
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
        <translation>Serrures</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Last download</source>
        <translation>Dernier téléchargement</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Add the shown audit to the archive</source>
        <translation>Ajouter l&apos;audit affiché à l&apos;archive</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exporter en Pdf</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Fichiers Pdf (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Impossible d&apos;exporter le fichier</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>History of</source>
        <translation>Historique de</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Whole installation</source>
        <translation>Toute l&apos;installation</translation>
    </message>
    <message>
        <source>The installation cannot take this name.</source>
        <translation>L&apos;installation ne peut pas prendre ce nom.</translation>
    </message>
    <message>
        <source>Added to the archive as download %1.</source>
        <translation>Ajouté à l&apos;archive comme téléchargement %1.</translation>
    </message>
    <message>
        <source>This audit is already in the archive (download %1).</source>
        <translation>Cet audit est déjà dans l&apos;archive (téléchargement %1).</translation>
    </message>
    <message>
        <source>Assign to an installation...</source>
        <translation>Attribuer à une installation...</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Téléchargement %1</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Graphique d&apos;activité</translation>
    </message>
    <message>
        <source>with warning</source>
        <translation>avec avertissement</translation>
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
        <translation>Archiver chaque téléchargement et lecture de clé</translation>
    </message>
    <message>
        <source>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</source>
        <translation>Vide&#xa0;: l&apos;archive à côté des réglages. Un chemin de fichier, ou postgresql://utilisateur@hôte[:port]/base (le mot de passe vient du fichier de mots de passe de PostgreSQL).</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>The demo&apos;s own archive, used only while the demo runs.</source>
        <translation>Les archives propres à la démo, utilisées uniquement pendant la démo.</translation>
    </message>
    <message>
        <source>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</source>
        <translation>L’emplacement ne doit pas contenir de mot de passe&#xa0;; il n’est donc pas enregistré. Placez le mot de passe dans ~/.pgpass, où le client PostgreSQL le lit.</translation>
    </message>
</context>
<context>
    <name>AuditSignature</name>
    <message>
        <source>Signed by this installation&apos;s key (%1)</source>
        <translation>Signé avec la clé de cette installation (%1)</translation>
    </message>
    <message>
        <source>Signed by a trusted key (%1)</source>
        <translation>Signé avec une clé de confiance (%1)</translation>
    </message>
    <message>
        <source>Signed by an unknown key (%1)</source>
        <translation>Signé avec une clé inconnue (%1)</translation>
    </message>
    <message>
        <source>Changed after signing</source>
        <translation>Modifié après la signature</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Non signé</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>First download</source>
        <translation>Premier téléchargement</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation>Créer clé
d&apos;audit Dallas</translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation>Lire clé
d&apos;audit Dallas</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version firmware&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation>Date firmware&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Serrure</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Retard d&apos;ouverture&#xa0;:</translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation>Fenêtre d&apos;ouverture&#xa0;:</translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation>Verrouillage horaire</translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation>Périodes de fermeture</translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation>Périodes d&apos;ouverture</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation>Verrouillage horaire 1</translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation>Verrouillage horaire 2</translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation>Verrouillage horaire 3</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation>Pêne ouvert (%1)</translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation>Délai moteur dépassé (%1)</translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation>Date et heure modifiées (%1)</translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation>Code valide (%1)</translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation>Code modifié (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Moteur en position ouverte (pêne non ouvert) (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Moteur en position ouverte (batterie faible - pêne non ouvert) (%1)</translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Pêne ouvert (batterie faible) (%1)</translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation>Retard d&apos;ouverture démarré (%1)</translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation>Fenêtre d&apos;ouverture démarrée (%1)</translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation>Retard d&apos;ouverture variable démarré (%1)</translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation>Retard d&apos;ouverture absolu démarré (%1)</translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Code valide avec alarme silencieuse (%1)</translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation>Blocage à distance (%1)</translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterie faible détectée pendant l&apos;ouverture (%1)</translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation>Utilisateur activé (%1)</translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation>Utilisateur installé (%1)</translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation>Utilisateur désactivé (%1)</translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation>Utilisateur supprimé (%1)</translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation>Préconfiguration terminée (%1)</translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation>Ouverture d&apos;urgence (%1)</translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation>Fermeture moteur (%1)</translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Fermeture moteur (batterie faible) (%1)</translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation>Mode de fermeture modifié (%1)</translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation>Retard et fenêtre d&apos;ouverture modifiés (%1)</translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation>Fonction de blocage activée (%1)</translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation>Fonction de déblocage activée (%1)</translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation>Verrouillage horaire hebdomadaire modifié (%1)</translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation>Clé Dallas TRIAX installée/modifiée (%1)</translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation>Serrure installée (%1)</translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation>Serrure retirée (%1)</translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation>Mode heure d&apos;été modifié (%1)</translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation>Accès au menu (%1)</translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation>Accès à la fonction blocage/déblocage (%1)</translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link activé (%1)</translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link désactivé (%1)</translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation>Configuration modifiée (%1)</translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuration modifiée à distance (%1)</translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation>Périodes de fermeture modifiées (%1)</translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation>Périodes d&apos;ouverture modifiées (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Codes dynamiques activés par logiciel (%1)</translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Prolongation temporaire du verrouillage horaire modifiée (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Porte ouverte (capteur REED) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Porte fermée (capteur REED) (%1)</translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation>Moteur non connecté (%1)</translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation>Moteur en court-circuit (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Porte ouverte (capteur REED2) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Porte fermée (capteur REED2) (%1)</translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation>Moteur bloqué (%1)</translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation>Photocellule position C (%1)</translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation>Photocellule position M (%1)</translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation>Photocellule position A (%1)</translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation>Erreur RTC (%1)</translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentation rétablie (%1)</translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation>Redémarrage CPU (%1)</translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation>Erreur firmware (%1)</translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation>Tentative erronée (%1)</translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation>Pénalité de temps (%1)</translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation>Décompte arrêté (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Pêne fermé (batterie faible) (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation>Pêne fermé (%1)</translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation>Réinitialisation de la serrure (%1)</translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation>Réinitialisation initiale de la serrure (%1)</translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisation des mémoires et de la RTC (%1)</translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation>Utilisateur dynamique %1</translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation>Serrure installée/retirée (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Codes dynamiques activés (%1)</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation>Utilisateur dynamique</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utilisateur %1</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>Erreur CRC</translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation>Erreur de données de la clé Dallas</translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation>La clé d&apos;audit Dallas est vide</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation>Date et heure du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation>Fichiers Brinvale VKL Audit (*.aud)</translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter en Excel</translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation>Audit Varda (2 utilisateurs)</translation>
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
        <translation>Verrouillage horaire - heure d&apos;été</translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation>Journal des utilisateurs Kestrel</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation>Aucune interface USB trouvée</translation>
    </message>
    <message>
        <source>No USB interface found</source>
        <translation>Aucune interface USB trouvée</translation>
    </message>
    <message>
        <source>The audit on screen was read from a device and has not been saved. Do you want to save it?</source>
        <translation>L&apos;audit affiché a été lu sur un appareil et n&apos;a pas été enregistré. Voulez-vous l&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Attention&#xa0;: cette opération effacera toutes les données de la clé Dallas. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger et l&apos;installer&#xa0;?</translation>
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
        <translation>sur</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>Impossible d&apos;exporter le fichier</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Graphique d&apos;activité</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>Non archivé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 new events since %2</source>
        <translation>%1 nouveaux événements depuis le %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Exports hold every event, whatever the filters</source>
        <translation>Les exportations contiennent tous les événements, quels que soient les filtres</translation>
    </message>
    <message>
        <source>Showing %1 of %2 events</source>
        <translation>%1 événements affichés sur %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it has been removed from the recent files.</source>
        <translation>Le fichier %1 n&apos;existe plus ; il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</source>
        <translation>Aucun programme de verrouillage horaire affiché. Téléchargez-le depuis le clavier avec %1, « %2 ».</translation>
    </message>
    <message>
        <source>The file ends where its extension should begin: the records beyond the first 5625 are missing.</source>
        <translation>Le fichier s&apos;arrête là où son extension devrait commencer : les enregistrements au-delà des 5625 premiers manquent.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signature&#xa0;: %1</translation>
    </message>
    <message>
        <source>This audit file was changed after it was signed: it is not what the lock delivered.</source>
        <translation>Ce fichier d&apos;audit a été modifié après sa signature&#xa0;: il ne correspond pas à ce que la serrure a fourni.</translation>
    </message>
    <message>
        <source>The audit file was saved, but it could not be signed: %1</source>
        <translation>Le fichier d&apos;audit a été enregistré, mais il n&apos;a pas pu être signé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReportSubject</name>
    <message>
        <source>Dallas audit key</source>
        <translation>Clé Dallas d&apos;audit</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <translation>Serrure %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Serrure : %1</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>micrologiciel %1</translation>
    </message>
    <message>
        <source>Keypad: %1</source>
        <translation>Clavier : %1</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Téléchargé : %1</translation>
    </message>
    <message>
        <source>Installation: %1</source>
        <translation>Installation : %1</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Serrure</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation>Nombre d&apos;événements à télécharger&#xa0;:</translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation>(0 = tous)</translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation>Sélectionner la serrure</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Serrure 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Serrure 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Serrure 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Serrure 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Serrure 5</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation>Sélectionner la serrure</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Serrure 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Serrure 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Serrure 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Serrure 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Serrure 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation>Téléchargement de l&apos;audit...</translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation>Pas de réponse du clavier</translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation>Pas de réponse de la serrure</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation>Clé Dallas non valide</translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation>Écriture de la clé Dallas...</translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation>Lecture de la clé Dallas...</translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation>Téléchargement du verrouillage horaire...</translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware de la serrure non compatible avec cette fonction</translation>
    </message>
    <message>
        <source>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</source>
        <translation>L&apos;enregistrement %1 a dû être demandé deux fois&#xa0;: un enregistrement peut manquer à cet endroit de l&apos;audit.</translation>
    </message>
    <message>
        <source>Reading again to recover record %1…</source>
        <translation>Nouvelle lecture pour récupérer l&apos;enregistrement %1…</translation>
    </message>
    <message>
        <source>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</source>
        <translation>L&apos;enregistrement %1 manque : sa réponse est arrivée endommagée et une nouvelle lecture ne l&apos;a pas récupéré.</translation>
    </message>
    <message>
        <source>The keypad did not confirm the end of the session; everything was read and is kept.</source>
        <translation>Le clavier n&apos;a pas confirmé la fin de la session ; tout a été lu et est conservé.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation>Format de la date</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>jj/mm/aaaa</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>mm/jj/aaaa</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Faster downloads</source>
        <translation>Téléchargements plus rapides</translation>
    </message>
    <message>
        <source>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</source>
        <translation>Termine une réponse dès qu&apos;elle est complète et que son contrôle est bon, au lieu d&apos;attendre 40 ms ; environ un cinquième plus rapide. Revient de lui-même au rythme habituel quand un appareil ne le permet pas.</translation>
    </message>
</context>
<context>
    <name>SigningKeyBox</name>
    <message>
        <source>Signing key</source>
        <translation>Clé de signature</translation>
    </message>
    <message>
        <source>Export public key...</source>
        <translation>Exporter la clé publique...</translation>
    </message>
    <message>
        <source>Not made yet</source>
        <translation>Pas encore créée</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clé&#xa0;: %1</translation>
    </message>
    <message>
        <source>minisign public keys (*.pub)</source>
        <translation>Clés publiques minisign (*.pub)</translation>
    </message>
    <message>
        <source>The public key could not be saved: %1</source>
        <translation>La clé publique n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation>Impossible de télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation>Impossible d&apos;installer la mise à jour</translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation>La mise à jour a été enregistrée sous «&#xa0;%1&#xa0;». Elle ne s&apos;installe que sous Windows&#xa0;; elle n&apos;a donc pas été lancée.</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation>Journal des utilisateurs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utilisateur %1</translation>
    </message>
    <message>
        <source>No log</source>
        <translation>Aucune entrée</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>Central administrator</source>
        <translation>Administrateur central</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Manager 2</source>
        <translation>Gestionnaire 2</translation>
    </message>
    <message>
        <source>Master 2</source>
        <translation>Maître 2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation>Installé par</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Users log of lock %1</source>
        <translation>Journal des utilisateurs de la serrure %1</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
</context>
</TS>
