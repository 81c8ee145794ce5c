<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CharMap</name>
    <message>
        <source>Symbol, code %1, %2</source>
        <translation>Símbolo, código %1, %2</translation>
    </message>
    <message>
        <source>Code %1 of a symbol font, typed with %2</source>
        <translation>Código %1 de una fuente de símbolos, se escribe con %2</translation>
    </message>
</context>
<context>
    <name>ChrMapPrintout</name>
    <message>
        <source>Character Map For Font Name  -  %1</source>
        <translation>Mapa de caracteres de la fuente  -  %1</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>Error de %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browse, preview and compare the installed fonts.</source>
        <translation>Explore, previsualice y compare las fuentes instaladas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Muestra el nombre y la versión del programa y sale.</translation>
    </message>
    <message>
        <source>Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed for this run, and can be installed for your account.</source>
        <translation>Archivos de fuente que abrir (TrueType, OpenType, Type 1, WOFF); sus familias aparecen en la lista hasta que se cierra el programa y se pueden instalar en su cuenta.</translation>
    </message>
</context>
<context>
    <name>FavoritesFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its lock file cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>another copy of the program holds its lock</source>
        <translation>otra instancia del programa mantiene su bloqueo</translation>
    </message>
</context>
<context>
    <name>FontDetailsText</name>
    <message>
        <source>TrueType</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>OpenType/CFF</source>
        <translation>OpenType/CFF</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n</source>
        <translation>
            <numerusform>Estilo: %n</numerusform>
            <numerusform>Estilos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n (%1)</source>
        <translation>
            <numerusform>Estilo: %n (%1)</numerusform>
            <numerusform>Estilos: %n (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>Diseño: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>Proveedor: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>License address: %1</source>
        <translation>Dirección de la licencia: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Installed file: %1</source>
        <translation>Archivo instalado: %1</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>“%1” is not installed. Install it for your account?</source>
        <translation>La fuente «%1» no está instalada. ¿Quiere instalarla en su cuenta?</translation>
    </message>
    <message>
        <source>Another version is installed for all users, from %1. Your copy will stand beside it; that file is not changed.</source>
        <translation>Ya hay otra versión instalada para todos los usuarios, desde %1. Su copia se instalará junto a ella; ese archivo no se modifica.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>%1 could not be installed in %2.

%3</source>
        <translation>No se pudo instalar %1 en %2.

%3</translation>
    </message>
    <message>
        <source>Your font folder already holds a different file named %1. Replace it?</source>
        <translation>Su carpeta de fuentes ya contiene otro archivo llamado %1. ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>FontProblems</name>
    <message>
        <source>Installed fonts</source>
        <translation>Fuentes instaladas</translation>
    </message>
    <message>
        <source>Typeloom lists the installed fonts it could read, but %1.</source>
        <translation>Typeloom muestra las fuentes instaladas que pudo leer, pero %1.</translation>
    </message>
</context>
<context>
    <name>FontconfigLibrary</name>
    <message>
        <source>the saved table of fonts %1 cannot be read: %2</source>
        <translation>no se puede leer la tabla de fuentes guardada %1: %2</translation>
    </message>
    <message>
        <source>the table of fonts could not be saved to %1: %2</source>
        <translation>no se pudo guardar la tabla de fuentes en %1: %2</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>no hay ninguna carpeta</translation>
    </message>
    <message>
        <source>fontconfig could not load its configuration.</source>
        <translation>fontconfig no pudo cargar su configuración.</translation>
    </message>
    <message>
        <source>the folder could not be listed in full</source>
        <translation>no se pudo listar la carpeta completa</translation>
    </message>
    <message>
        <source>a font folder holds a pipe or a device, on which fontconfig would stall, so its fonts were read without fontconfig; these could not be read: %1</source>
        <translation>una carpeta de fuentes contiene una tubería o un dispositivo en el que fontconfig se quedaría bloqueado, así que sus fuentes se leyeron sin fontconfig; estas no se pudieron leer: %1</translation>
    </message>
</context>
<context>
    <name>FontconfigLoadCheck</name>
    <message>
        <source>The font family &quot;%1&quot; is not installed.</source>
        <translation>La familia de fuentes «%1» no está instalada.</translation>
    </message>
    <message>
        <source>The font files of the family &quot;%1&quot; are no longer on the disk.</source>
        <translation>Los archivos de fuente de la familia «%1» ya no están en el disco.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; could not be loaded.</source>
        <translation>No se pudo cargar el archivo de fuente «%1» de la familia «%2».</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; is no longer on the disk.</source>
        <translation>El archivo de fuente «%1» de la familia «%2» ya no está en el disco.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; cannot be opened: %3</source>
        <translation>No se puede abrir el archivo de fuente «%1» de la familia «%2»: %3</translation>
    </message>
    <message>
        <source>The glyphs of the font file &quot;%1&quot; of the family &quot;%2&quot; cannot be read; the file is damaged.</source>
        <translation>No se pueden leer los glifos del archivo de fuente «%1» de la familia «%2»; el archivo está dañado.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; has no characters that can be shown.</source>
        <translation>El archivo de fuente «%1» de la familia «%2» no tiene caracteres que se puedan mostrar.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; was changed on the disk after it was loaded. Start the program again to show it.</source>
        <translation>El archivo de fuente «%1» de la familia «%2» se modificó en el disco después de cargarse. Reinicie el programa para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>GuardedFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is too large (more than %1 MB).</source>
        <translation>Es demasiado grande (más de %1 MB).</translation>
    </message>
</context>
<context>
    <name>HttpGetPlugin</name>
    <message>
        <source>It is a plug-in for something else.</source>
        <translation>Es un complemento para otra cosa.</translation>
    </message>
    <message>
        <source>Web addresses cannot be read, as the network plug-in %1 could not be loaded: %2</source>
        <translation>No se pueden leer direcciones web, porque no se pudo cargar el complemento de red %1: %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
</context>
<context>
    <name>Keystroke</name>
    <message>
        <source>Ctrl+Shift+U, %1</source>
        <translation>Ctrl+Mayús+U, %1</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Typeloom   Symbol -&gt; Keystroke: %1</source>
        <translation>Typeloom   Carácter -&gt; Teclas: %1</translation>
    </message>
</context>
<context>
    <name>MapSize</name>
    <message>
        <source>Font Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
</context>
<context>
    <name>OpenedFontFiles</name>
    <message>
        <source>It is not a font file that can be read.</source>
        <translation>No es un archivo de fuente legible.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
</context>
<context>
    <name>PrinterSetupComponent</name>
    <message>
        <source>The printer choice could not be saved in &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la impresora elegida en «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>Error de %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Invalid property value: %1</source>
        <translation>Valor de propiedad no válido: %1</translation>
    </message>
    <message>
        <source>Printer error: %1</source>
        <translation>Error de impresora: %1</translation>
    </message>
    <message>
        <source>the printer cannot change while a document is open</source>
        <translation>no se puede cambiar de impresora mientras haya un documento abierto</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>orientation %1</source>
        <translation>orientación %1</translation>
    </message>
    <message>
        <source>paper bin %1</source>
        <translation>bandeja de papel %1</translation>
    </message>
    <message>
        <source>the printer offers no colour mode %1</source>
        <translation>la impresora no ofrece el modo de color %1</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 copias</translation>
    </message>
    <message>
        <source>the printer offers no duplex mode %1</source>
        <translation>la impresora no ofrece el modo de doble cara %1</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>ajuste desconocido</translation>
    </message>
    <message>
        <source>the printer offers no paper size %1</source>
        <translation>la impresora no ofrece el tamaño de papel %1</translation>
    </message>
    <message>
        <source>the printer refused paper size %1</source>
        <translation>la impresora rechazó el tamaño de papel %1</translation>
    </message>
    <message>
        <source>print quality %1</source>
        <translation>calidad de impresión %1</translation>
    </message>
    <message>
        <source>the resolution cannot change while a document is open</source>
        <translation>no se puede cambiar la resolución mientras haya un documento abierto</translation>
    </message>
    <message>
        <source>the printer offers no resolution of %1 dpi</source>
        <translation>la impresora no ofrece una resolución de %1 ppp</translation>
    </message>
    <message>
        <source>scale mode %1</source>
        <translation>unidad de medida %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>no hay ninguna impresora instalada</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not installed any more</source>
        <translation>la impresora «%1» ya no está instalada</translation>
    </message>
    <message>
        <source>the document cannot be started on &quot;%1&quot;</source>
        <translation>no se puede empezar el documento en «%1»</translation>
    </message>
    <message>
        <source>the font files of &quot;%1&quot; could not be read</source>
        <translation>no se pudieron leer los archivos de la fuente «%1»</translation>
    </message>
    <message>
        <source>a new page cannot be started</source>
        <translation>no se puede empezar una página nueva</translation>
    </message>
    <message>
        <source>the document could not be sent to &quot;%1&quot;</source>
        <translation>no se pudo enviar el documento a «%1»</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el archivo PDF «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RenewerDialog</name>
    <message>
        <source>To look for newer versions, set UpdateInformation in the [Addresses] section of Settings.ini.</source>
        <translation>Para buscar versiones más recientes, defina UpdateInformation en la sección [Addresses] de Settings.ini.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Typeloom needs a graphical session: start it from a desktop, or without one through xvfb-run.</source>
        <translation>Typeloom necesita una sesión gráfica: inícielo desde un escritorio o, sin él, con xvfb-run.</translation>
    </message>
    <message>
        <source>Typeloom: no display could be opened (%1 is &quot;%2&quot;).</source>
        <translation>Typeloom: no se pudo abrir ninguna pantalla (%1 es «%2»).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>FontName</source>
        <translation>Nombre de fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Close on selection</source>
        <translation>Cerrar al seleccionar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font Search</source>
        <translation>Buscar fuente</translation>
    </message>
    <message>
        <source>Type a few letters of the font name.</source>
        <translation>Escriba el inicio del nombre.</translation>
    </message>
    <message>
        <source>Favorite fonts</source>
        <translation>Fuentes favoritas</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Add to Favorite fonts list</source>
        <translation>Añadir a las fuentes favoritas</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikethru</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Decrease fontsize</source>
        <translation>Reducir tamaño</translation>
    </message>
    <message>
        <source>Increase fontsize</source>
        <translation>Aumentar tamaño</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Quick match</source>
        <translation>&amp;Búsqueda rápida</translation>
    </message>
    <message>
        <source>0123456789</source>
        <translation>0123456789</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>qwerty</source>
        <translation>qwerty</translation>
    </message>
    <message>
        <source>@#$%Sample12345</source>
        <translation>@#$%Muestra12345</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;TrueType fonts</source>
        <translation>Fuentes &amp;TrueType</translation>
    </message>
    <message>
        <source>&amp;Device fonts</source>
        <translation>Fuentes de &amp;dispositivo</translation>
    </message>
    <message>
        <source>&amp;Symbol fonts</source>
        <translation>Fuentes de &amp;símbolos</translation>
    </message>
    <message>
        <source>&amp;Raster fonts</source>
        <translation>Fuentes de &amp;mapa de bits</translation>
    </message>
    <message>
        <source>View Chrs</source>
        <translation>Ver caracteres</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Font &amp;Favorites</source>
        <translation>Fuentes &amp;favoritas</translation>
    </message>
</context>
<context>
    <name>Typeloom::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Ningún programa de este equipo puede abrir %1.</translation>
    </message>
</context>
<context>
    <name>Typeloom::CategoryController</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>Typeloom::FavoritesController</name>
    <message>
        <source>the file could not be read at start-up</source>
        <translation>no se pudo leer el archivo al iniciar el programa</translation>
    </message>
    <message>
        <source>This font&apos;s name contains a line break and cannot be kept in the favourites.</source>
        <translation>El nombre de esta fuente contiene un salto de línea y no se puede guardar en las fuentes favoritas.</translation>
    </message>
</context>
<context>
    <name>Typeloom::FixedPitchList</name>
    <message>
        <source>%1 Error</source>
        <translation>Error de %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::FontFileOpener</name>
    <message>
        <source>%1 cannot be opened as a font.

%2</source>
        <translation>No se puede abrir %1 como fuente.

%2</translation>
    </message>
</context>
<context>
    <name>Typeloom::HelpCommands</name>
    <message>
        <source>Simple help:</source>
        <translation>Ayuda rápida:</translation>
    </message>
    <message>
        <source>¯¯¯¯¯¯¯¯¯</source>
        <comment>overline under the heading, as long as the heading</comment>
        <translation>¯¯¯¯¯¯¯¯¯¯¯¯</translation>
    </message>
    <message>
        <source>Select font by name or type first few letters of font name</source>
        <translation>Elija una fuente por su nombre o escriba las primeras letras del nombre</translation>
    </message>
    <message>
        <source>Copy font name or char</source>
        <translation>Copie el nombre de la fuente o un carácter</translation>
    </message>
    <message>
        <source>View fonts by type or favorites</source>
        <translation>Vea las fuentes por tipo o sus favoritas</translation>
    </message>
    <message>
        <source>View font char map</source>
        <translation>Vea el mapa de caracteres de una fuente</translation>
    </message>
    <message>
        <source>Print font char map</source>
        <translation>Imprima el mapa de caracteres de una fuente</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Soporte:</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Check For Update (Version [%1.%2.%3] available now)</source>
        <translation>Buscar actualizaciones (versión [%1.%2.%3] disponible)</translation>
    </message>
    <message>
        <source>Version: %1

A newer version of the &apos;%2&apos; is available now online</source>
        <translation>Versión: %1

Hay una versión más reciente de «%2» disponible en línea</translation>
    </message>
    <message>
        <source>New &apos;%1&apos; version available</source>
        <translation>Nueva versión de «%1» disponible</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licencia: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::Lifecycle</name>
    <message>
        <source>could not save %1: %2</source>
        <translation>no se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
The changes this run made to it were not kept.</source>
        <translation>No se pudo guardar «%1»: %2.
Los cambios hechos en él durante esta sesión no se han conservado.</translation>
    </message>
</context>
<context>
    <name>Typeloom::PreviewController</name>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Error displaying font name --&gt;  &apos; %1 &apos;

ERROR: %2
%3


Most probable cause:
You have uninstalled a font you once had on your system.
Would you like to remove the font name from the list now?</source>
        <translation>Error al mostrar la fuente --&gt;  &apos; %1 &apos;

ERROR: %2
%3


Causa más probable:
ha desinstalado una fuente que antes estaba en su sistema.
¿Quiere quitar ahora el nombre de la fuente de la lista?</translation>
    </message>
    <message>
        <source>Font Error</source>
        <translation>Error de fuente</translation>
    </message>
</context>
<context>
    <name>Typeloom::PrinterSetupDialog</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Both sides, long edge</source>
        <translation>Doble cara, borde largo</translation>
    </message>
    <message>
        <source>Both sides, short edge</source>
        <translation>Doble cara, borde corto</translation>
    </message>
    <message>
        <source>One side</source>
        <translation>Una cara</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>P&amp;aper size:</source>
        <translation>&amp;Tamaño del papel:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copias:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>C&amp;olor:</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>&amp;Doble cara:</translation>
    </message>
</context>
<context>
    <name>Typeloom::RenewerDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Actualización de %1</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versión instalada:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Versión disponible:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Open &amp;Web Page</source>
        <translation>Abrir la página &amp;web</translation>
    </message>
    <message>
        <source>No address for update information is set, so %1 cannot tell whether a newer version exists. </source>
        <translation>No hay ninguna dirección de información de actualizaciones, así que %1 no puede saber si existe una versión más reciente. </translation>
    </message>
    <message>
        <source>Reading the update information from %1…</source>
        <translation>Leyendo la información de actualizaciones de %1…</translation>
    </message>
    <message>
        <source>%1 %2 is available. %1 does not install updates itself: get the new version from its web page or through your system&apos;s package manager.</source>
        <translation>%1 %2 está disponible. %1 no instala las actualizaciones por sí mismo: obtenga la nueva versión en su página web o con el gestor de paquetes de su sistema.</translation>
    </message>
    <message>
        <source>You have the newest version of %1.</source>
        <translation>Tiene la versión más reciente de %1.</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Ningún programa de este equipo puede abrir %1.</translation>
    </message>
</context>
<context>
    <name>Typeloom::SampleLabel</name>
    <message>
        <source>bold italic</source>
        <translation>negrita cursiva</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>negrita</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>cursiva</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 of %2, %3 points, %4</source>
        <translation>%1 de %2, %3 puntos, %4</translation>
    </message>
</context>
<context>
    <name>Typeloom::TerminationSignals</name>
    <message>
        <source>Termination signals are already being caught elsewhere.</source>
        <translation>Las señales de terminación ya se capturan en otro lugar.</translation>
    </message>
    <message>
        <source>Cannot catch termination signals: %1</source>
        <translation>No se pueden capturar las señales de terminación: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::UpdateDownload</name>
    <message>
        <source>The answer from %1 is too large to be update information.</source>
        <translation>La respuesta de %1 es demasiado grande para ser información de actualizaciones.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>The update check timed out: %1 did not send its whole answer within %2 seconds.</source>
        <translation>Se agotó el tiempo de la búsqueda de actualizaciones: %1 no envió su respuesta completa en %2 segundos.</translation>
    </message>
</context>
<context>
    <name>Typeloom::frmTypeloom</name>
    <message>
        <source>Favourite fonts</source>
        <translation>Fuentes favoritas</translation>
    </message>
    <message>
        <source>Your sample text</source>
        <translation>Su texto de muestra</translation>
    </message>
    <message>
        <source>Font list</source>
        <translation>Lista de fuentes</translation>
    </message>
    <message>
        <source>Quick match list</source>
        <translation>Lista de búsqueda rápida</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Tamaño de la vista previa</translation>
    </message>
    <message>
        <source>TrueType fonts</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>Device fonts</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Symbol fonts</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Raster fonts</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Font Favorites</source>
        <translation>Fuentes favoritas</translation>
    </message>
    <message>
        <source>Print fixed pitch fonts</source>
        <translation>Imprimir monoespaciadas</translation>
    </message>
    <message>
        <source>Font search</source>
        <translation>Buscar fuente</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy Font Name</source>
        <translation>Copiar el nombre de la fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>View Map</source>
        <translation>Ver el mapa</translation>
    </message>
    <message>
        <source>Fonts beginning with %1</source>
        <translation>Fuentes que empiezan por %1</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>Mapa de caracteres</translation>
    </message>
    <message>
        <source>Character map size</source>
        <translation>Tamaño del mapa de caracteres</translation>
    </message>
    <message>
        <source>Print Map</source>
        <translation>Imprimir mapa</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy &amp;Font Name</source>
        <translation>Copiar nombre de &amp;fuente</translation>
    </message>
    <message>
        <source>Copy &amp;Selected Char</source>
        <translation>Copiar &amp;carácter seleccionado</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;View Char Map</source>
        <translation>Ver mapa de &amp;caracteres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu title</comment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry: shows the short help</comment>
        <translation>&amp;Ayuda rápida</translation>
    </message>
    <message>
        <source>Check For &amp;Update...</source>
        <translation>B&amp;uscar actualizaciones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Font begins with:</source>
        <translation>La fuente empieza por:</translation>
    </message>
    <message>
        <source>Sample text showing the selected font displayed here.</source>
        <translation>Texto de muestra en la fuente seleccionada.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar ruta del archivo</translation>
    </message>
    <message>
        <source>Install for Me</source>
        <translation>Instalar para mí</translation>
    </message>
</context>
<context>
    <name>UpdateInformation</name>
    <message>
        <source>%1 names no version of %2.</source>
        <translation>%1 no indica ninguna versión de %2.</translation>
    </message>
    <message>
        <source>No update information address is set.</source>
        <translation>No hay ninguna dirección de información de actualizaciones.</translation>
    </message>
    <message>
        <source>The update information address %1 is neither an https:// address, a file:// address nor a path from the root.</source>
        <translation>La dirección de información de actualizaciones %1 no es una dirección https://, ni file://, ni una ruta absoluta.</translation>
    </message>
    <message>
        <source>No copy of %1 has been downloaded yet.</source>
        <translation>Aún no se ha descargado ninguna copia de %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
</context>
<context>
    <name>modSect</name>
    <message>
        <source>the file cannot hold the key %1</source>
        <translation>el archivo no puede contener la clave %1</translation>
    </message>
</context>
</TS>
