<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>No hay ninguna actualización disponible</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Hay una actualización disponible. ¿Desea descargarla e instalarla?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copyright © Brinvale Lock Systems Ltd. All rights reserved.</source>
        <translation>Copyright © Brinvale Lock Systems Ltd. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>The update server could not be reached</source>
        <translation>No se pudo contactar con el servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Signing key: not made yet</source>
        <translation>Clave de firma: aún no creada</translation>
    </message>
    <message>
        <source>Signing key: %1</source>
        <translation>Clave de firma: %1</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Events per day</source>
        <translation>Eventos por día</translation>
    </message>
    <message>
        <source>Events per hour of the week</source>
        <translation>Eventos por hora de la semana</translation>
    </message>
    <message>
        <source>The chart is saved as .png or .svg</source>
        <translation>El gráfico se guarda como .png o .svg</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Aperturas</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesos</translation>
    </message>
    <message>
        <source>Wrong attempts</source>
        <translation>Intentos erróneos</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ActivityChartView</name>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Per hour of the week</source>
        <translation>Por hora de la semana</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Guardar gráfico...</translation>
    </message>
    <message>
        <source>Table filtered to %1</source>
        <translation>Tabla filtrada a %1</translation>
    </message>
    <message>
        <source>Table filtered to %1 %2.00-%3.00</source>
        <translation>Tabla filtrada a %1 %2.00-%3.00</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Events without a date: %1</source>
        <translation>Eventos sin fecha: %1</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>No archive location is set.</source>
        <translation>No se ha indicado la ubicación del archivo histórico.</translation>
    </message>
    <message>
        <source>The archive %1 is not a database.</source>
        <translation>El archivo histórico %1 no es una base de datos.</translation>
    </message>
    <message>
        <source>The archive %1 is read-only.</source>
        <translation>El archivo histórico %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be created in its folder.</source>
        <translation>No se puede crear el archivo histórico %1 en su carpeta.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>El controlador SQLite de Qt no está instalado.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo histórico %1: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is not valid: write postgresql://user@host[:port]/database.</source>
        <translation>La ubicación del archivo histórico %1 no es válida: escriba postgresql://usuario@host[:puerto]/base.</translation>
    </message>
    <message>
        <source>The archive location must not hold a password: the PostgreSQL password file or service file supplies it.</source>
        <translation>La ubicación del archivo histórico no debe contener una contraseña: la proporciona el archivo de contraseñas o de servicios de PostgreSQL.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>El controlador PostgreSQL de Qt no está instalado.</translation>
    </message>
    <message>
        <source>The archive server %1 cannot be reached or refused the login: %2</source>
        <translation>No se puede contactar con el servidor del archivo histórico %1 o ha rechazado el acceso: %2</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>The archive %1 belongs to a newer version of this tool and is left untouched.</source>
        <translation>El archivo histórico %1 pertenece a una versión más reciente de esta herramienta y no se modifica.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be prepared: %2</source>
        <translation>No se puede preparar el archivo histórico %1: %2</translation>
    </message>
    <message>
        <source>The archive location %1 is neither a file nor a PostgreSQL address: write a file path or postgresql://user@host[:port]/database.</source>
        <translation>La ubicación del archivo histórico %1 no es ni un fichero ni una dirección PostgreSQL: indique una ruta de fichero o postgresql://user@host[:port]/database.</translation>
    </message>
    <message>
        <source>No archive at %1.</source>
        <translation>No hay ningún archivo histórico en %1.</translation>
    </message>
    <message>
        <source>The connection to the archive server %1 was lost: %2</source>
        <translation>Se ha perdido la conexión con el servidor del archivo histórico %1: %2</translation>
    </message>
    <message>
        <source>Another import holds the archive %1; it was given up after %2 seconds. Try again when that import has finished.</source>
        <translation>Otra importación ocupa el archivo histórico %1; se ha desistido tras %2 segundos. Vuelva a intentarlo cuando esa importación haya terminado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the downloads that belong to no installation; choose another name.</source>
        <translation>«%1» designa las descargas que no pertenecen a ninguna instalación; elija otro nombre.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo histórico %1: %2</translation>
    </message>
    <message>
        <source>The archive %1 is not an audit archive and is left unchanged.</source>
        <translation>%1 no es un archivo histórico de auditoría y se deja sin cambios.</translation>
    </message>
</context>
<context>
    <name>ArchiveDialog</name>
    <message>
        <source>Installation</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Cerraduras</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Last download</source>
        <translation>Última descarga</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Add the shown audit to the archive</source>
        <translation>Añadir la auditoría mostrada al archivo histórico</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exportar a Pdf</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Archivos Pdf (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>No se puede exportar el archivo</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Archivos Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>History of</source>
        <translation>Historial de</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archivo histórico: %1</translation>
    </message>
    <message>
        <source>Whole installation</source>
        <translation>Toda la instalación</translation>
    </message>
    <message>
        <source>The installation cannot take this name.</source>
        <translation>La instalación no puede recibir este nombre.</translation>
    </message>
    <message>
        <source>Added to the archive as download %1.</source>
        <translation>Añadido al archivo histórico como descarga %1.</translation>
    </message>
    <message>
        <source>This audit is already in the archive (download %1).</source>
        <translation>Esta auditoría ya está en el archivo histórico (descarga %1).</translation>
    </message>
    <message>
        <source>Assign to an installation...</source>
        <translation>Asignar a una instalación...</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Descarga %1</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Gráfico de actividad</translation>
    </message>
    <message>
        <source>with warning</source>
        <translation>con aviso</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsBox</name>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Archive every download and key read</source>
        <translation>Archivar cada descarga y lectura de llave</translation>
    </message>
    <message>
        <source>Empty: the archive beside the settings. A file path, or postgresql://user@host[:port]/database (the password comes from the PostgreSQL password file).</source>
        <translation>Vacío: el archivo histórico junto a la configuración. Una ruta de archivo, o postgresql://usuario@host[:puerto]/base (la contraseña procede del archivo de contraseñas de PostgreSQL).</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>The demo&apos;s own archive, used only while the demo runs.</source>
        <translation>El archivo propio de la demo, usado solo mientras la demo se ejecuta.</translation>
    </message>
    <message>
        <source>The location must not hold a password, so it is not stored. Put the password in ~/.pgpass, where the PostgreSQL client reads it.</source>
        <translation>La ubicación no debe contener una contraseña, por lo que no se guarda. Ponga la contraseña en ~/.pgpass, donde la lee el cliente de PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>AuditSignature</name>
    <message>
        <source>Signed by this installation&apos;s key (%1)</source>
        <translation>Firmado con la clave de esta instalación (%1)</translation>
    </message>
    <message>
        <source>Signed by a trusted key (%1)</source>
        <translation>Firmado con una clave de confianza (%1)</translation>
    </message>
    <message>
        <source>Signed by an unknown key (%1)</source>
        <translation>Firmado con una clave desconocida (%1)</translation>
    </message>
    <message>
        <source>Changed after signing</source>
        <translation>Modificado después de firmar</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>No firmado</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>First download</source>
        <translation>Primera descarga</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Export Audit</source>
        <translation>Exportar
auditoría</translation>
    </message>
    <message>
        <source>Create Dallas
audit key</source>
        <translation>Crear llave
Dallas</translation>
    </message>
    <message>
        <source>Read Dallas
audit key</source>
        <translation>Leer llave
Dallas</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Firmware date:</source>
        <translation>Fecha de firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Cerradura</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Retardo de apertura:</translation>
    </message>
    <message>
        <source>Open window:</source>
        <translation>Ventana de apertura:</translation>
    </message>
    <message>
        <source>Time Lock</source>
        <translation>Bloqueo horario</translation>
    </message>
    <message>
        <source>Closing periods</source>
        <translation>Periodos de cierre</translation>
    </message>
    <message>
        <source>Opening periods</source>
        <translation>Periodos de apertura</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Time Lock 1</source>
        <translation>Bloqueo horario 1</translation>
    </message>
    <message>
        <source>Time Lock 2</source>
        <translation>Bloqueo horario 2</translation>
    </message>
    <message>
        <source>Time Lock 3</source>
        <translation>Bloqueo horario 3</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>Bolt open (%1)</source>
        <translation>Pestillo abierto (%1)</translation>
    </message>
    <message>
        <source>Motor timeout (%1)</source>
        <translation>Tiempo de motor agotado (%1)</translation>
    </message>
    <message>
        <source>Time and date changed (%1)</source>
        <translation>Fecha y hora modificadas (%1)</translation>
    </message>
    <message>
        <source>Valid code (%1)</source>
        <translation>Código válido (%1)</translation>
    </message>
    <message>
        <source>Code changed (%1)</source>
        <translation>Código modificado (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor en posición abierta (pestillo no abierto) (%1)</translation>
    </message>
    <message>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor en posición abierta (batería baja - pestillo no abierto) (%1)</translation>
    </message>
    <message>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Pestillo abierto (batería baja) (%1)</translation>
    </message>
    <message>
        <source>Time delay started (%1)</source>
        <translation>Retardo de apertura iniciado (%1)</translation>
    </message>
    <message>
        <source>Open window started (%1)</source>
        <translation>Ventana de apertura iniciada (%1)</translation>
    </message>
    <message>
        <source>Variable time delay started (%1)</source>
        <translation>Retardo de apertura variable iniciado (%1)</translation>
    </message>
    <message>
        <source>Absolute time delay started (%1)</source>
        <translation>Retardo de apertura absoluto iniciado (%1)</translation>
    </message>
    <message>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Código válido con alarma silenciosa (%1)</translation>
    </message>
    <message>
        <source>Remote block (%1)</source>
        <translation>Bloqueo remoto (%1)</translation>
    </message>
    <message>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batería baja detectada durante la apertura (%1)</translation>
    </message>
    <message>
        <source>User enabled (%1)</source>
        <translation>Usuario habilitado (%1)</translation>
    </message>
    <message>
        <source>User installed (%1)</source>
        <translation>Usuario instalado (%1)</translation>
    </message>
    <message>
        <source>User disabled (%1)</source>
        <translation>Usuario deshabilitado (%1)</translation>
    </message>
    <message>
        <source>User deleted (%1)</source>
        <translation>Usuario eliminado (%1)</translation>
    </message>
    <message>
        <source>Pre-setup ended (%1)</source>
        <translation>Preconfiguración finalizada (%1)</translation>
    </message>
    <message>
        <source>Emergency open (%1)</source>
        <translation>Apertura de emergencia (%1)</translation>
    </message>
    <message>
        <source>Motor closing (%1)</source>
        <translation>Motor cerrando (%1)</translation>
    </message>
    <message>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motor cerrando (batería baja) (%1)</translation>
    </message>
    <message>
        <source>Closing mode changed (%1)</source>
        <translation>Modo de cierre modificado (%1)</translation>
    </message>
    <message>
        <source>Time delay and open window changed (%1)</source>
        <translation>Retardo de apertura y ventana de apertura modificados (%1)</translation>
    </message>
    <message>
        <source>Block function activated (%1)</source>
        <translation>Función de bloqueo activada (%1)</translation>
    </message>
    <message>
        <source>Unblock function activated (%1)</source>
        <translation>Función de desbloqueo activada (%1)</translation>
    </message>
    <message>
        <source>Weekly time lock changed (%1)</source>
        <translation>Bloqueo horario semanal modificado (%1)</translation>
    </message>
    <message>
        <source>TRIAX Dallas key installed/changed (%1)</source>
        <translation>Llave Dallas TRIAX instalada/cambiada (%1)</translation>
    </message>
    <message>
        <source>Lock installed (%1)</source>
        <translation>Cerradura instalada (%1)</translation>
    </message>
    <message>
        <source>Lock removed (%1)</source>
        <translation>Cerradura retirada (%1)</translation>
    </message>
    <message>
        <source>DST mode changed (%1)</source>
        <translation>Modo de horario de verano modificado (%1)</translation>
    </message>
    <message>
        <source>Menu access (%1)</source>
        <translation>Acceso al menú (%1)</translation>
    </message>
    <message>
        <source>Access to block/unblock function (%1)</source>
        <translation>Acceso a la función de bloqueo/desbloqueo (%1)</translation>
    </message>
    <message>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link habilitado (%1)</translation>
    </message>
    <message>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link deshabilitado (%1)</translation>
    </message>
    <message>
        <source>Configuration changed (%1)</source>
        <translation>Configuración modificada (%1)</translation>
    </message>
    <message>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuración modificada de forma remota (%1)</translation>
    </message>
    <message>
        <source>Closing periods changed (%1)</source>
        <translation>Periodos de cierre modificados (%1)</translation>
    </message>
    <message>
        <source>Opening periods changed (%1)</source>
        <translation>Periodos de apertura modificados (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Códigos dinámicos activados por software (%1)</translation>
    </message>
    <message>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Ampliación temporal del bloqueo horario modificada (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Puerta abierta (sensor REED) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Puerta cerrada (sensor REED) (%1)</translation>
    </message>
    <message>
        <source>Motor not connected (%1)</source>
        <translation>Motor no conectado (%1)</translation>
    </message>
    <message>
        <source>Motor shorted (%1)</source>
        <translation>Motor en cortocircuito (%1)</translation>
    </message>
    <message>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Puerta abierta (sensor REED2) (%1)</translation>
    </message>
    <message>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Puerta cerrada (sensor REED2) (%1)</translation>
    </message>
    <message>
        <source>Motor blocked (%1)</source>
        <translation>Motor bloqueado (%1)</translation>
    </message>
    <message>
        <source>Photocell position C (%1)</source>
        <translation>Fotocélula en posición C (%1)</translation>
    </message>
    <message>
        <source>Photocell position M (%1)</source>
        <translation>Fotocélula en posición M (%1)</translation>
    </message>
    <message>
        <source>Photocell position A (%1)</source>
        <translation>Fotocélula en posición A (%1)</translation>
    </message>
    <message>
        <source>RTC error (%1)</source>
        <translation>Error de RTC (%1)</translation>
    </message>
    <message>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentación restablecida (%1)</translation>
    </message>
    <message>
        <source>CPU restart (%1)</source>
        <translation>Reinicio de CPU (%1)</translation>
    </message>
    <message>
        <source>Firmware error (%1)</source>
        <translation>Error de firmware (%1)</translation>
    </message>
    <message>
        <source>Wrong try (%1)</source>
        <translation>Intento erróneo (%1)</translation>
    </message>
    <message>
        <source>Time penalty (%1)</source>
        <translation>Tiempo de penalización (%1)</translation>
    </message>
    <message>
        <source>Count stopped (%1)</source>
        <translation>Cuenta detenida (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Pestillo cerrado (batería baja) (%1)</translation>
    </message>
    <message>
        <source>Bolt closed (%1)</source>
        <translation>Pestillo cerrado (%1)</translation>
    </message>
    <message>
        <source>Lock reset (%1)</source>
        <translation>Restablecimiento de la cerradura (%1)</translation>
    </message>
    <message>
        <source>Lock initial reset (%1)</source>
        <translation>Restablecimiento inicial de la cerradura (%1)</translation>
    </message>
    <message>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Inicialización de memorias y RTC (%1)</translation>
    </message>
    <message>
        <source>Dynamic user %1</source>
        <translation>Usuario dinámico %1</translation>
    </message>
    <message>
        <source>Lock installed/removed (%1)</source>
        <translation>Cerradura instalada/retirada (%1)</translation>
    </message>
    <message>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Códigos dinámicos habilitados (%1)</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Dynamic user</source>
        <translation>Usuario dinámico</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Usuario %1</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>Error de CRC</translation>
    </message>
    <message>
        <source>Dallas key data error</source>
        <translation>Error en los datos de la llave Dallas</translation>
    </message>
    <message>
        <source>The Dallas audit key is empty</source>
        <translation>La llave Dallas de auditoría está vacía</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Download time and date: </source>
        <translation>Fecha y hora de descarga: </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Opening time</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Closing time</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Brinvale VKL Audit Files (*.aud)</source>
        <translation>Archivos de Brinvale VKL Audit (*.aud)</translation>
    </message>
    <message>
        <source>File not valid</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Unable to save file</source>
        <translation>No se puede guardar el archivo</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Varda (2 users) Audit</source>
        <translation>Auditoría Varda (2 usuarios)</translation>
    </message>
    <message>
        <source>Varda Audit</source>
        <translation>Auditoría Varda</translation>
    </message>
    <message>
        <source>Lumo Audit</source>
        <translation>Auditoría Lumo</translation>
    </message>
    <message>
        <source>Kestrel Audit</source>
        <translation>Auditoría Kestrel</translation>
    </message>
    <message>
        <source>Time Lock - DST</source>
        <translation>Bloqueo horario - Horario de verano</translation>
    </message>
    <message>
        <source>Kestrel users log</source>
        <translation>Registro de usuarios Kestrel</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Unable to find any USB interface</source>
        <translation>No se encuentra ninguna interfaz USB</translation>
    </message>
    <message>
        <source>No USB interface found</source>
        <translation>Sin interfaz USB</translation>
    </message>
    <message>
        <source>The audit on screen was read from a device and has not been saved. Do you want to save it?</source>
        <translation>La auditoría en pantalla se leyó de un dispositivo y no se ha guardado. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Atención: esta operación borrará todos los datos de la llave Dallas. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Hay una actualización disponible. ¿Desea descargarla e instalarla?</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Archivos de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Unable to export file</source>
        <translation>No se puede exportar el archivo</translation>
    </message>
    <message>
        <source>Pdf Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Activity chart</source>
        <translation>Gráfico de actividad</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Not archived: %1</source>
        <translation>No archivado: %1</translation>
    </message>
    <message>
        <source>%1 new events since %2</source>
        <translation>%1 eventos nuevos desde el %2</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Exports hold every event, whatever the filters</source>
        <translation>Las exportaciones contienen todos los eventos, sean cuales sean los filtros</translation>
    </message>
    <message>
        <source>Showing %1 of %2 events</source>
        <translation>Mostrando %1 de %2 eventos</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>The file %1 no longer exists; it has been removed from the recent files.</source>
        <translation>El archivo %1 ya no existe; se ha quitado de los archivos recientes.</translation>
    </message>
    <message>
        <source>No time-lock programme is shown. Download it from the keypad with %1, &quot;%2&quot;.</source>
        <translation>No se muestra ningún programa de bloqueo horario. Descárguelo del teclado con %1, &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file ends where its extension should begin: the records beyond the first 5625 are missing.</source>
        <translation>El archivo termina donde debería empezar su extensión: faltan los registros más allá de los primeros 5625.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>This audit file was changed after it was signed: it is not what the lock delivered.</source>
        <translation>Este archivo de auditoría fue modificado después de firmarse: no es lo que entregó la cerradura.</translation>
    </message>
    <message>
        <source>The audit file was saved, but it could not be signed: %1</source>
        <translation>El archivo de auditoría se guardó, pero no se pudo firmar: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportSubject</name>
    <message>
        <source>Dallas audit key</source>
        <translation>Llave Dallas de auditoría</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <translation>Cerradura %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>Lock: %1</source>
        <translation>Cerradura: %1</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>Keypad: %1</source>
        <translation>Teclado: %1</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Descargado: %1</translation>
    </message>
    <message>
        <source>Installation: %1</source>
        <translation>Instalación: %1</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Cerradura</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <source>Number of events to download:</source>
        <translation>Número de eventos a descargar:</translation>
    </message>
    <message>
        <source>(0 = all)</source>
        <translation>(0 = todos)</translation>
    </message>
    <message>
        <source>Select lock</source>
        <translation>Seleccionar cerradura</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Cerradura 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Cerradura 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Cerradura 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Cerradura 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Cerradura 5</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <source>Select lock</source>
        <translation>Seleccionar cerradura</translation>
    </message>
    <message>
        <source>Lock 1</source>
        <translation>Cerradura 1</translation>
    </message>
    <message>
        <source>Lock 2</source>
        <translation>Cerradura 2</translation>
    </message>
    <message>
        <source>Lock 3</source>
        <translation>Cerradura 3</translation>
    </message>
    <message>
        <source>Lock 4</source>
        <translation>Cerradura 4</translation>
    </message>
    <message>
        <source>Lock 5</source>
        <translation>Cerradura 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>Downloading audit...</source>
        <translation>Descargando auditoría...</translation>
    </message>
    <message>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <source>No answer from keypad</source>
        <translation>Sin respuesta del teclado</translation>
    </message>
    <message>
        <source>No answer from lock</source>
        <translation>Sin respuesta de la cerradura</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Operación completada</translation>
    </message>
    <message>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <source>Dallas key not valid</source>
        <translation>Llave Dallas no válida</translation>
    </message>
    <message>
        <source>Writing Dallas key...</source>
        <translation>Escribiendo la llave Dallas...</translation>
    </message>
    <message>
        <source>Reading Dallas key...</source>
        <translation>Leyendo la llave Dallas...</translation>
    </message>
    <message>
        <source>Downloading time lock...</source>
        <translation>Descargando bloqueo horario...</translation>
    </message>
    <message>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware de la cerradura no compatible con esta función</translation>
    </message>
    <message>
        <source>Record %1 had to be asked for twice: one record may be missing at that place of the audit.</source>
        <translation>El registro %1 tuvo que pedirse dos veces: puede faltar un registro en ese punto de la auditoría.</translation>
    </message>
    <message>
        <source>Reading again to recover record %1…</source>
        <translation>Leyendo de nuevo para recuperar el registro %1…</translation>
    </message>
    <message>
        <source>Record %1 is missing: its reply arrived damaged and reading again did not bring it back.</source>
        <translation>Falta el registro %1: su respuesta llegó dañada y la nueva lectura no lo recuperó.</translation>
    </message>
    <message>
        <source>The keypad did not confirm the end of the session; everything was read and is kept.</source>
        <translation>El teclado no confirmó el fin de la sesión; todo se ha leído y se conserva.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/aaaa</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Faster downloads</source>
        <translation>Descargas más rápidas</translation>
    </message>
    <message>
        <source>Ends a reply as soon as it is complete and its check passes, instead of waiting 40 ms; about a fifth faster. Goes back to the usual pace by itself when a device does not allow it.</source>
        <translation>Termina una respuesta en cuanto está completa y su control es correcto, en lugar de esperar 40 ms; aproximadamente una quinta parte más rápido. Vuelve por sí solo al ritmo habitual cuando un dispositivo no lo permite.</translation>
    </message>
</context>
<context>
    <name>SigningKeyBox</name>
    <message>
        <source>Signing key</source>
        <translation>Clave de firma</translation>
    </message>
    <message>
        <source>Export public key...</source>
        <translation>Exportar clave pública...</translation>
    </message>
    <message>
        <source>Not made yet</source>
        <translation>Aún no creada</translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clave: %1</translation>
    </message>
    <message>
        <source>minisign public keys (*.pub)</source>
        <translation>Claves públicas minisign (*.pub)</translation>
    </message>
    <message>
        <source>The public key could not be saved: %1</source>
        <translation>No se pudo guardar la clave pública: %1</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to download update</source>
        <translation>No se puede descargar la actualización</translation>
    </message>
    <message>
        <source>Unable to install update</source>
        <translation>No se puede instalar la actualización</translation>
    </message>
    <message>
        <source>The update has been stored as &quot;%1&quot;. It installs on Windows only, so it has not been started.</source>
        <translation>La actualización se ha guardado como &quot;%1&quot;. Solo se instala en Windows, por lo que no se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <source>Users log</source>
        <translation>Registro de usuarios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Usuario %1</translation>
    </message>
    <message>
        <source>No log</source>
        <translation>Sin registro</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <source>Central administrator</source>
        <translation>Administrador central</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Manager 2</source>
        <translation>Gerente 2</translation>
    </message>
    <message>
        <source>Master 2</source>
        <translation>Maestro 2</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Insatlled by</source>
        <translation>Instalado por</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Users log of lock %1</source>
        <translation>Registro de usuarios de la cerradura %1</translation>
    </message>
    <message>
        <source>Export to Pdf</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
</context>
</TS>
