<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CharMap</name>
    <message>
        <source>Symbol, code %1, %2</source>
        <translation>Symbol, Code %1, %2</translation>
    </message>
    <message>
        <source>Code %1 of a symbol font, typed with %2</source>
        <translation>Code %1 einer Symbolschriftart, eingegeben mit %2</translation>
    </message>
</context>
<context>
    <name>ChrMapPrintout</name>
    <message>
        <source>Character Map For Font Name  -  %1</source>
        <translation>Zeichentabelle der Schriftart  -  %1</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>%1-Fehler</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browse, preview and compare the installed fonts.</source>
        <translation>Installierte Schriftarten durchsehen, in der Vorschau zeigen und vergleichen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Name und Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed for this run, and can be installed for your account.</source>
        <translation>Zu öffnende Schriftdateien (TrueType, OpenType, Type 1, WOFF); ihre Schriftfamilien werden bis zum Beenden des Programms aufgelistet und lassen sich für Ihr Benutzerkonto installieren.</translation>
    </message>
</context>
<context>
    <name>FavoritesFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its lock file cannot be made</source>
        <translation>die Sperrdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>another copy of the program holds its lock</source>
        <translation>ein anderes laufendes Exemplar des Programms hat die Datei gesperrt</translation>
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
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n</source>
        <translation>
            <numerusform>Schriftschnitt: %n</numerusform>
            <numerusform>Schriftschnitte: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n (%1)</source>
        <translation>
            <numerusform>Schriftschnitt: %n (%1)</numerusform>
            <numerusform>Schriftschnitte: %n (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>Gestaltung: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>License address: %1</source>
        <translation>Lizenzadresse: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Installed file: %1</source>
        <translation>Installierte Datei: %1</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>“%1” is not installed. Install it for your account?</source>
        <translation>„%1“ ist nicht installiert. Möchten Sie die Schriftart für Ihr Benutzerkonto installieren?</translation>
    </message>
    <message>
        <source>Another version is installed for all users, from %1. Your copy will stand beside it; that file is not changed.</source>
        <translation>Für alle Benutzer ist bereits eine andere Version installiert, aus %1. Ihre Kopie wird zusätzlich installiert; jene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 could not be installed in %2.

%3</source>
        <translation>%1 konnte nicht in %2 installiert werden.

%3</translation>
    </message>
    <message>
        <source>Your font folder already holds a different file named %1. Replace it?</source>
        <translation>Ihr Schriftartenordner enthält bereits eine andere Datei namens %1. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>FontProblems</name>
    <message>
        <source>Installed fonts</source>
        <translation>Installierte Schriftarten</translation>
    </message>
    <message>
        <source>Typeloom lists the installed fonts it could read, but %1.</source>
        <translation>Typeloom zeigt die installierten Schriftarten, die es lesen konnte, aber %1.</translation>
    </message>
</context>
<context>
    <name>FontconfigLibrary</name>
    <message>
        <source>the saved table of fonts %1 cannot be read: %2</source>
        <translation>die gespeicherte Tabelle der Schriftarten %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the table of fonts could not be saved to %1: %2</source>
        <translation>die Tabelle der Schriftarten konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>kein Ordner vorhanden</translation>
    </message>
    <message>
        <source>fontconfig could not load its configuration.</source>
        <translation>fontconfig konnte seine Konfiguration nicht laden.</translation>
    </message>
    <message>
        <source>the folder could not be listed in full</source>
        <translation>der Ordner konnte nicht vollständig aufgelistet werden</translation>
    </message>
    <message>
        <source>a font folder holds a pipe or a device, on which fontconfig would stall, so its fonts were read without fontconfig; these could not be read: %1</source>
        <translation>ein Schriftartenordner enthält eine Pipe oder ein Gerät, an dem fontconfig hängen bliebe, daher wurden seine Schriftarten ohne fontconfig gelesen; diese konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>FontconfigLoadCheck</name>
    <message>
        <source>The font family &quot;%1&quot; is not installed.</source>
        <translation>Die Schriftfamilie „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The font files of the family &quot;%1&quot; are no longer on the disk.</source>
        <translation>Die Schriftdateien der Familie „%1“ befinden sich nicht mehr auf dem Datenträger.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; could not be loaded.</source>
        <translation>Die Schriftdatei „%1“ der Familie „%2“ konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; is no longer on the disk.</source>
        <translation>Die Schriftdatei „%1“ der Familie „%2“ befindet sich nicht mehr auf dem Datenträger.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; cannot be opened: %3</source>
        <translation>Die Schriftdatei „%1“ der Familie „%2“ kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>The glyphs of the font file &quot;%1&quot; of the family &quot;%2&quot; cannot be read; the file is damaged.</source>
        <translation>Die Glyphen der Schriftdatei „%1“ der Familie „%2“ können nicht gelesen werden; die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; has no characters that can be shown.</source>
        <translation>Die Schriftdatei „%1“ der Familie „%2“ enthält keine darstellbaren Zeichen.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; was changed on the disk after it was loaded. Start the program again to show it.</source>
        <translation>Die Schriftdatei „%1“ der Familie „%2“ wurde nach dem Laden auf dem Datenträger geändert. Starten Sie das Programm neu, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>GuardedFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>It is too large (more than %1 MB).</source>
        <translation>Die Datei ist zu groß (mehr als %1 MB).</translation>
    </message>
</context>
<context>
    <name>HttpGetPlugin</name>
    <message>
        <source>It is a plug-in for something else.</source>
        <translation>Es ist ein Plug-in für etwas anderes.</translation>
    </message>
    <message>
        <source>Web addresses cannot be read, as the network plug-in %1 could not be loaded: %2</source>
        <translation>Webadressen können nicht gelesen werden, da das Netzwerk-Plug-in %1 nicht geladen werden konnte: %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Keystroke</name>
    <message>
        <source>Ctrl+Shift+U, %1</source>
        <translation>Strg+Umschalt+U, %1</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Typeloom   Symbol -&gt; Keystroke: %1</source>
        <translation>Typeloom   Zeichen -&gt; Tastenfolge: %1</translation>
    </message>
</context>
<context>
    <name>MapSize</name>
    <message>
        <source>Font Size: %1</source>
        <translation>Schriftgröße: %1</translation>
    </message>
</context>
<context>
    <name>OpenedFontFiles</name>
    <message>
        <source>It is not a font file that can be read.</source>
        <translation>Es ist keine lesbare Schriftdatei.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
</context>
<context>
    <name>PrinterSetupComponent</name>
    <message>
        <source>The printer choice could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Die Druckerwahl konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>%1-Fehler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>In PDF drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Invalid property value: %1</source>
        <translation>Ungültiger Eigenschaftswert: %1</translation>
    </message>
    <message>
        <source>Printer error: %1</source>
        <translation>Druckerfehler: %1</translation>
    </message>
    <message>
        <source>the printer cannot change while a document is open</source>
        <translation>der Drucker kann nicht gewechselt werden, solange ein Dokument offen ist</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>orientation %1</source>
        <translation>Ausrichtung %1</translation>
    </message>
    <message>
        <source>paper bin %1</source>
        <translation>Papierschacht %1</translation>
    </message>
    <message>
        <source>the printer offers no colour mode %1</source>
        <translation>der Drucker bietet keinen Farbmodus %1</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 Kopien</translation>
    </message>
    <message>
        <source>the printer offers no duplex mode %1</source>
        <translation>der Drucker bietet keinen Duplexmodus %1</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>unbekannte Einstellung</translation>
    </message>
    <message>
        <source>the printer offers no paper size %1</source>
        <translation>der Drucker bietet kein Papierformat %1</translation>
    </message>
    <message>
        <source>the printer refused paper size %1</source>
        <translation>der Drucker hat das Papierformat %1 abgelehnt</translation>
    </message>
    <message>
        <source>print quality %1</source>
        <translation>Druckqualität %1</translation>
    </message>
    <message>
        <source>the resolution cannot change while a document is open</source>
        <translation>die Auflösung kann nicht geändert werden, solange ein Dokument offen ist</translation>
    </message>
    <message>
        <source>the printer offers no resolution of %1 dpi</source>
        <translation>der Drucker bietet keine Auflösung von %1 dpi</translation>
    </message>
    <message>
        <source>scale mode %1</source>
        <translation>Maßeinheit %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>es ist kein Drucker installiert</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not installed any more</source>
        <translation>der Drucker „%1“ ist nicht mehr installiert</translation>
    </message>
    <message>
        <source>the document cannot be started on &quot;%1&quot;</source>
        <translation>das Dokument kann auf „%1“ nicht begonnen werden</translation>
    </message>
    <message>
        <source>the font files of &quot;%1&quot; could not be read</source>
        <translation>die Schriftdateien von „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>a new page cannot be started</source>
        <translation>eine neue Seite kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>the document could not be sent to &quot;%1&quot;</source>
        <translation>das Dokument konnte nicht an „%1“ gesendet werden</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written: %2</source>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RenewerDialog</name>
    <message>
        <source>To look for newer versions, set UpdateInformation in the [Addresses] section of Settings.ini.</source>
        <translation>Um nach neueren Versionen zu suchen, setzen Sie UpdateInformation im Abschnitt [Addresses] der Datei Settings.ini.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Typeloom needs a graphical session: start it from a desktop, or without one through xvfb-run.</source>
        <translation>Typeloom braucht eine grafische Sitzung: Starten Sie es von einer Arbeitsumgebung aus oder ohne eine solche über xvfb-run.</translation>
    </message>
    <message>
        <source>Typeloom: no display could be opened (%1 is &quot;%2&quot;).</source>
        <translation>Typeloom: Es konnte keine Anzeige geöffnet werden (%1 ist „%2“).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>FontName</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Close on selection</source>
        <translation>Nach Auswahl schließen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Font Search</source>
        <translation>Schriftartsuche</translation>
    </message>
    <message>
        <source>Type a few letters of the font name.</source>
        <translation>Anfang des Namens eingeben.</translation>
    </message>
    <message>
        <source>Favorite fonts</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Add to Favorite fonts list</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethru</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Decrease fontsize</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Increase fontsize</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Quick match</source>
        <translation>&amp;Schnellsuche</translation>
    </message>
    <message>
        <source>0123456789</source>
        <translation>0123456789</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTZ</translation>
    </message>
    <message>
        <source>qwerty</source>
        <translation>qwertz</translation>
    </message>
    <message>
        <source>@#$%Sample12345</source>
        <translation>@#$%Beispiel12345</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;TrueType fonts</source>
        <translation>&amp;TrueType-Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Device fonts</source>
        <translation>&amp;Geräteschriftarten</translation>
    </message>
    <message>
        <source>&amp;Symbol fonts</source>
        <translation>S&amp;ymbolschriftarten</translation>
    </message>
    <message>
        <source>&amp;Raster fonts</source>
        <translation>&amp;Rasterschriftarten</translation>
    </message>
    <message>
        <source>View Chrs</source>
        <translation>Zeichen zeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Font &amp;Favorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
</context>
<context>
    <name>Typeloom::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Kein Programm auf diesem Rechner kann %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>Typeloom::CategoryController</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>Typeloom::FavoritesController</name>
    <message>
        <source>the file could not be read at start-up</source>
        <translation>die Datei konnte beim Start nicht gelesen werden</translation>
    </message>
    <message>
        <source>This font&apos;s name contains a line break and cannot be kept in the favourites.</source>
        <translation>Der Name dieser Schriftart enthält einen Zeilenumbruch und kann nicht in den Favoriten gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Typeloom::FixedPitchList</name>
    <message>
        <source>%1 Error</source>
        <translation>%1-Fehler</translation>
    </message>
</context>
<context>
    <name>Typeloom::FontFileOpener</name>
    <message>
        <source>%1 cannot be opened as a font.

%2</source>
        <translation>%1 kann nicht als Schriftart geöffnet werden.

%2</translation>
    </message>
</context>
<context>
    <name>Typeloom::HelpCommands</name>
    <message>
        <source>Simple help:</source>
        <translation>Kurzhilfe:</translation>
    </message>
    <message>
        <source>¯¯¯¯¯¯¯¯¯</source>
        <comment>overline under the heading, as long as the heading</comment>
        <translation>¯¯¯¯¯¯¯¯¯¯</translation>
    </message>
    <message>
        <source>Select font by name or type first few letters of font name</source>
        <translation>Schriftart nach Namen wählen oder die ersten Buchstaben des Namens eingeben</translation>
    </message>
    <message>
        <source>Copy font name or char</source>
        <translation>Schriftnamen oder Zeichen kopieren</translation>
    </message>
    <message>
        <source>View fonts by type or favorites</source>
        <translation>Schriftarten nach Art oder Favoriten anzeigen</translation>
    </message>
    <message>
        <source>View font char map</source>
        <translation>Zeichentabelle einer Schriftart anzeigen</translation>
    </message>
    <message>
        <source>Print font char map</source>
        <translation>Zeichentabelle einer Schriftart drucken</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Check For Update (Version [%1.%2.%3] available now)</source>
        <translation>Nach Aktualisierungen suchen (Version [%1.%2.%3] jetzt verfügbar)</translation>
    </message>
    <message>
        <source>Version: %1

A newer version of the &apos;%2&apos; is available now online</source>
        <translation>Version: %1

Eine neuere Version von „%2“ ist jetzt online verfügbar</translation>
    </message>
    <message>
        <source>New &apos;%1&apos; version available</source>
        <translation>Neue Version von „%1“ verfügbar</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::Lifecycle</name>
    <message>
        <source>could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
The changes this run made to it were not kept.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.
Die Änderungen dieser Sitzung daran wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Typeloom::PreviewController</name>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Error displaying font name --&gt;  &apos; %1 &apos;

ERROR: %2
%3


Most probable cause:
You have uninstalled a font you once had on your system.
Would you like to remove the font name from the list now?</source>
        <translation>Fehler beim Anzeigen der Schriftart --&gt;  &apos; %1 &apos;

FEHLER: %2
%3


Wahrscheinlichste Ursache:
Sie haben eine Schriftart deinstalliert, die früher auf Ihrem System war.
Möchten Sie den Namen der Schriftart jetzt aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Font Error</source>
        <translation>Schriftartfehler</translation>
    </message>
</context>
<context>
    <name>Typeloom::PrinterSetupDialog</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Both sides, long edge</source>
        <translation>Beidseitig, lange Kante</translation>
    </message>
    <message>
        <source>Both sides, short edge</source>
        <translation>Beidseitig, kurze Kante</translation>
    </message>
    <message>
        <source>One side</source>
        <translation>Einseitig</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>In PDF drucken</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>P&amp;aper size:</source>
        <translation>&amp;Papierformat:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Kopien:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>&amp;Beidseitig:</translation>
    </message>
</context>
<context>
    <name>Typeloom::RenewerDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1-Aktualisierung</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Installierte Version:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Verfügbare Version:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Open &amp;Web Page</source>
        <translation>&amp;Webseite öffnen</translation>
    </message>
    <message>
        <source>No address for update information is set, so %1 cannot tell whether a newer version exists. </source>
        <translation>Es ist keine Adresse für Aktualisierungsinformationen eingestellt, daher kann %1 nicht feststellen, ob es eine neuere Version gibt. </translation>
    </message>
    <message>
        <source>Reading the update information from %1…</source>
        <translation>Aktualisierungsinformationen werden von %1 gelesen …</translation>
    </message>
    <message>
        <source>%1 %2 is available. %1 does not install updates itself: get the new version from its web page or through your system&apos;s package manager.</source>
        <translation>%1 %2 ist verfügbar. %1 installiert Aktualisierungen nicht selbst: Laden Sie die neue Version von der Webseite herunter oder installieren Sie sie über die Paketverwaltung Ihres Systems.</translation>
    </message>
    <message>
        <source>You have the newest version of %1.</source>
        <translation>Sie haben die neueste Version von %1.</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Kein Programm auf diesem Rechner kann %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>Typeloom::SampleLabel</name>
    <message>
        <source>bold italic</source>
        <translation>fett kursiv</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 of %2, %3 points, %4</source>
        <translation>%1 von %2, %3 Punkt, %4</translation>
    </message>
</context>
<context>
    <name>Typeloom::TerminationSignals</name>
    <message>
        <source>Termination signals are already being caught elsewhere.</source>
        <translation>Beendigungssignale werden bereits an anderer Stelle abgefangen.</translation>
    </message>
    <message>
        <source>Cannot catch termination signals: %1</source>
        <translation>Beendigungssignale können nicht abgefangen werden: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::UpdateDownload</name>
    <message>
        <source>The answer from %1 is too large to be update information.</source>
        <translation>Die Antwort von %1 ist zu groß für Aktualisierungsinformationen.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The update check timed out: %1 did not send its whole answer within %2 seconds.</source>
        <translation>Zeitüberschreitung bei der Suche nach Aktualisierungen: %1 hat seine Antwort nicht innerhalb von %2 Sekunden vollständig gesendet.</translation>
    </message>
</context>
<context>
    <name>Typeloom::frmTypeloom</name>
    <message>
        <source>Favourite fonts</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Your sample text</source>
        <translation>Ihr Beispieltext</translation>
    </message>
    <message>
        <source>Font list</source>
        <translation>Schriftartenliste</translation>
    </message>
    <message>
        <source>Quick match list</source>
        <translation>Treffer der Schnellsuche</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>TrueType fonts</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>Device fonts</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Symbol fonts</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Raster fonts</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Font Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Print fixed pitch fonts</source>
        <translation>Feste Breite drucken</translation>
    </message>
    <message>
        <source>Font search</source>
        <translation>Schriftartsuche</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy Font Name</source>
        <translation>Schriftnamen kopieren</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>View Map</source>
        <translation>Zeichentabelle anzeigen</translation>
    </message>
    <message>
        <source>Fonts beginning with %1</source>
        <translation>Schriftarten, die mit %1 beginnen</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>Character map size</source>
        <translation>Größe der Zeichentabelle</translation>
    </message>
    <message>
        <source>Print Map</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Drucker einrichten...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy &amp;Font Name</source>
        <translation>Schrift&amp;namen kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Selected Char</source>
        <translation>Gewähltes &amp;Zeichen kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;View Char Map</source>
        <translation>&amp;Zeichentabelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu title</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry: shows the short help</comment>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>Check For &amp;Update...</source>
        <translation>Nach &amp;Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Font begins with:</source>
        <translation>Schriftart beginnt mit:</translation>
    </message>
    <message>
        <source>Sample text showing the selected font displayed here.</source>
        <translation>Beispieltext in der gewählten Schriftart.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Dateipfad kopieren</translation>
    </message>
    <message>
        <source>Install for Me</source>
        <translation>Für mich installieren</translation>
    </message>
</context>
<context>
    <name>UpdateInformation</name>
    <message>
        <source>%1 names no version of %2.</source>
        <translation>%1 nennt keine Version von %2.</translation>
    </message>
    <message>
        <source>No update information address is set.</source>
        <translation>Es ist keine Adresse für Aktualisierungsinformationen eingestellt.</translation>
    </message>
    <message>
        <source>The update information address %1 is neither an https:// address, a file:// address nor a path from the root.</source>
        <translation>Die Adresse %1 der Aktualisierungsinformationen ist weder eine https://- noch eine file://-Adresse noch ein absoluter Pfad.</translation>
    </message>
    <message>
        <source>No copy of %1 has been downloaded yet.</source>
        <translation>Von %1 wurde noch keine Kopie heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>modSect</name>
    <message>
        <source>the file cannot hold the key %1</source>
        <translation>die Datei kann den Schlüssel %1 nicht aufnehmen</translation>
    </message>
</context>
</TS>
