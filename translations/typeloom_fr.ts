<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CharMap</name>
    <message>
        <source>Symbol, code %1, %2</source>
        <translation>Symbole, code %1, %2</translation>
    </message>
    <message>
        <source>Code %1 of a symbol font, typed with %2</source>
        <translation>Code %1 d’une police de symboles, saisi avec %2</translation>
    </message>
</context>
<context>
    <name>ChrMapPrintout</name>
    <message>
        <source>Character Map For Font Name  -  %1</source>
        <translation>Table des caractères de la police  -  %1</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>Erreur de %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browse, preview and compare the installed fonts.</source>
        <translation>Parcourir, prévisualiser et comparer les polices installées.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Afficher le nom et la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed for this run, and can be installed for your account.</source>
        <translation>Fichiers de polices à ouvrir (TrueType, OpenType, Type 1, WOFF)&#xa0;; leurs familles restent listées jusqu’à la fermeture du programme et peuvent être installées pour votre compte.</translation>
    </message>
</context>
<context>
    <name>FavoritesFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its lock file cannot be made</source>
        <translation>son fichier de verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>another copy of the program holds its lock</source>
        <translation>une autre instance du programme détient son verrou</translation>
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
        <translation>Format&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n</source>
        <translation>
            <numerusform>Style&#xa0;: %n</numerusform>
            <numerusform>Styles&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Faces: %n (%1)</source>
        <translation>
            <numerusform>Style&#xa0;: %n (%1)</numerusform>
            <numerusform>Styles&#xa0;: %n (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>Conception&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>Fournisseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licence&#xa0;: %1</translation>
    </message>
    <message>
        <source>License address: %1</source>
        <translation>Adresse de la licence&#xa0;: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Installed file: %1</source>
        <translation>Fichier installé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>“%1” is not installed. Install it for your account?</source>
        <translation>La police «&#xa0;%1&#xa0;» n’est pas installée. L’installer pour votre compte&#xa0;?</translation>
    </message>
    <message>
        <source>Another version is installed for all users, from %1. Your copy will stand beside it; that file is not changed.</source>
        <translation>Une autre version est installée pour tous les utilisateurs, depuis %1. Votre copie sera installée à côté&#xa0;; ce fichier ne sera pas modifié.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>%1 could not be installed in %2.

%3</source>
        <translation>Impossible d’installer %1 dans %2.

%3</translation>
    </message>
    <message>
        <source>Your font folder already holds a different file named %1. Replace it?</source>
        <translation>Votre dossier de polices contient déjà un autre fichier nommé %1. Le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FontProblems</name>
    <message>
        <source>Installed fonts</source>
        <translation>Polices installées</translation>
    </message>
    <message>
        <source>Typeloom lists the installed fonts it could read, but %1.</source>
        <translation>Typeloom affiche les polices installées qu’il a pu lire, mais %1.</translation>
    </message>
</context>
<context>
    <name>FontconfigLibrary</name>
    <message>
        <source>the saved table of fonts %1 cannot be read: %2</source>
        <translation>la table des polices enregistrée %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>the table of fonts could not be saved to %1: %2</source>
        <translation>la table des polices n’a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>aucun dossier</translation>
    </message>
    <message>
        <source>fontconfig could not load its configuration.</source>
        <translation>fontconfig n’a pas pu charger sa configuration.</translation>
    </message>
    <message>
        <source>the folder could not be listed in full</source>
        <translation>le dossier n’a pas pu être listé en entier</translation>
    </message>
    <message>
        <source>a font folder holds a pipe or a device, on which fontconfig would stall, so its fonts were read without fontconfig; these could not be read: %1</source>
        <translation>un dossier de polices contient un tube ou un périphérique sur lequel fontconfig resterait bloqué&#xa0;; ses polices ont donc été lues sans fontconfig, et celles-ci n’ont pas pu être lues&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FontconfigLoadCheck</name>
    <message>
        <source>The font family &quot;%1&quot; is not installed.</source>
        <translation>La famille de polices «&#xa0;%1&#xa0;» n’est pas installée.</translation>
    </message>
    <message>
        <source>The font files of the family &quot;%1&quot; are no longer on the disk.</source>
        <translation>Les fichiers de police de la famille «&#xa0;%1&#xa0;» ne sont plus sur le disque.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; could not be loaded.</source>
        <translation>Le fichier de police «&#xa0;%1&#xa0;» de la famille «&#xa0;%2&#xa0;» n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; is no longer on the disk.</source>
        <translation>Le fichier de police «&#xa0;%1&#xa0;» de la famille «&#xa0;%2&#xa0;» n’est plus sur le disque.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; cannot be opened: %3</source>
        <translation>Le fichier de police «&#xa0;%1&#xa0;» de la famille «&#xa0;%2&#xa0;» ne peut pas être ouvert&#xa0;: %3</translation>
    </message>
    <message>
        <source>The glyphs of the font file &quot;%1&quot; of the family &quot;%2&quot; cannot be read; the file is damaged.</source>
        <translation>Les glyphes du fichier de police «&#xa0;%1&#xa0;» de la famille «&#xa0;%2&#xa0;» ne peuvent pas être lus&#xa0;; le fichier est endommagé.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; has no characters that can be shown.</source>
        <translation>Le fichier de police «&#xa0;%1&#xa0;» de la famille «&#xa0;%2&#xa0;» ne contient aucun caractère affichable.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; of the family &quot;%2&quot; was changed on the disk after it was loaded. Start the program again to show it.</source>
        <translation>Le fichier de police «&#xa0;%1&#xa0;» de la famille «&#xa0;%2&#xa0;» a été modifié sur le disque après son chargement. Redémarrez le programme pour l’afficher.</translation>
    </message>
</context>
<context>
    <name>GuardedFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is too large (more than %1 MB).</source>
        <translation>Le fichier est trop volumineux (plus de %1 Mo).</translation>
    </message>
</context>
<context>
    <name>HttpGetPlugin</name>
    <message>
        <source>It is a plug-in for something else.</source>
        <translation>C’est un module d’extension destiné à autre chose.</translation>
    </message>
    <message>
        <source>Web addresses cannot be read, as the network plug-in %1 could not be loaded: %2</source>
        <translation>Les adresses web ne peuvent pas être lues, car le module d’extension réseau %1 n’a pas pu être chargé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>Keystroke</name>
    <message>
        <source>Ctrl+Shift+U, %1</source>
        <translation>Ctrl+Maj+U, %1</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Typeloom   Symbol -&gt; Keystroke: %1</source>
        <translation>Typeloom   Caractère -&gt; Touches&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MapSize</name>
    <message>
        <source>Font Size: %1</source>
        <translation>Taille&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OpenedFontFiles</name>
    <message>
        <source>It is not a font file that can be read.</source>
        <translation>Ce n’est pas un fichier de police lisible.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PrinterSetupComponent</name>
    <message>
        <source>The printer choice could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Le choix de l’imprimante n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Error</source>
        <translation>Erreur de %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Invalid property value: %1</source>
        <translation>Valeur de propriété incorrecte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Printer error: %1</source>
        <translation>Erreur d’imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <source>the printer cannot change while a document is open</source>
        <translation>l’imprimante ne peut pas changer tant qu’un document est ouvert</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>orientation %1</source>
        <translation>orientation %1</translation>
    </message>
    <message>
        <source>paper bin %1</source>
        <translation>bac à papier %1</translation>
    </message>
    <message>
        <source>the printer offers no colour mode %1</source>
        <translation>l’imprimante n’offre pas le mode de couleur %1</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 copies</translation>
    </message>
    <message>
        <source>the printer offers no duplex mode %1</source>
        <translation>l’imprimante n’offre pas le mode recto verso %1</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>réglage inconnu</translation>
    </message>
    <message>
        <source>the printer offers no paper size %1</source>
        <translation>l’imprimante n’offre pas le format de papier %1</translation>
    </message>
    <message>
        <source>the printer refused paper size %1</source>
        <translation>l’imprimante a refusé le format de papier %1</translation>
    </message>
    <message>
        <source>print quality %1</source>
        <translation>qualité d’impression %1</translation>
    </message>
    <message>
        <source>the resolution cannot change while a document is open</source>
        <translation>la résolution ne peut pas changer tant qu’un document est ouvert</translation>
    </message>
    <message>
        <source>the printer offers no resolution of %1 dpi</source>
        <translation>l’imprimante n’offre pas de résolution de %1 ppp</translation>
    </message>
    <message>
        <source>scale mode %1</source>
        <translation>unité de mesure %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>aucune imprimante n’est installée</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not installed any more</source>
        <translation>l’imprimante «&#xa0;%1&#xa0;» n’est plus installée</translation>
    </message>
    <message>
        <source>the document cannot be started on &quot;%1&quot;</source>
        <translation>le document ne peut pas être commencé sur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the font files of &quot;%1&quot; could not be read</source>
        <translation>les fichiers de la police «&#xa0;%1&#xa0;» n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>a new page cannot be started</source>
        <translation>impossible de commencer une nouvelle page</translation>
    </message>
    <message>
        <source>the document could not be sent to &quot;%1&quot;</source>
        <translation>le document n’a pas pu être envoyé à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; cannot be written: %2</source>
        <translation>Le fichier PDF «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RenewerDialog</name>
    <message>
        <source>To look for newer versions, set UpdateInformation in the [Addresses] section of Settings.ini.</source>
        <translation>Pour rechercher des versions plus récentes, renseignez UpdateInformation dans la section [Addresses] de Settings.ini.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Typeloom needs a graphical session: start it from a desktop, or without one through xvfb-run.</source>
        <translation>Typeloom a besoin d’une session graphique&#xa0;: lancez-le depuis un bureau, ou sans bureau avec xvfb-run.</translation>
    </message>
    <message>
        <source>Typeloom: no display could be opened (%1 is &quot;%2&quot;).</source>
        <translation>Typeloom&#xa0;: aucun affichage n’a pu être ouvert (%1 vaut «&#xa0;%2&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>FontName</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Close on selection</source>
        <translation>Fermer après la sélection</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Font Search</source>
        <translation>Recherche de police</translation>
    </message>
    <message>
        <source>Type a few letters of the font name.</source>
        <translation>Tapez le début du nom de la police.</translation>
    </message>
    <message>
        <source>Favorite fonts</source>
        <translation>Polices favorites</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Add to Favorite fonts list</source>
        <translation>Ajouter aux polices favorites</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethru</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Decrease fontsize</source>
        <translation>Réduire la taille</translation>
    </message>
    <message>
        <source>Increase fontsize</source>
        <translation>Augmenter la taille</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Quick match</source>
        <translation>Correspondance &amp;rapide</translation>
    </message>
    <message>
        <source>0123456789</source>
        <translation>0123456789</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>AZERTY</translation>
    </message>
    <message>
        <source>qwerty</source>
        <translation>azerty</translation>
    </message>
    <message>
        <source>@#$%Sample12345</source>
        <translation>@#$%Exemple12345</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;TrueType fonts</source>
        <translation>Polices &amp;TrueType</translation>
    </message>
    <message>
        <source>&amp;Device fonts</source>
        <translation>Polices de &amp;périphérique</translation>
    </message>
    <message>
        <source>&amp;Symbol fonts</source>
        <translation>Polices de &amp;symboles</translation>
    </message>
    <message>
        <source>&amp;Raster fonts</source>
        <translation>Polices &amp;matricielles</translation>
    </message>
    <message>
        <source>View Chrs</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Font &amp;Favorites</source>
        <translation>Polices &amp;favorites</translation>
    </message>
</context>
<context>
    <name>Typeloom::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Aucun programme de cet ordinateur ne sait ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>Typeloom::CategoryController</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>Typeloom::FavoritesController</name>
    <message>
        <source>the file could not be read at start-up</source>
        <translation>le fichier n’a pas pu être lu au démarrage</translation>
    </message>
    <message>
        <source>This font&apos;s name contains a line break and cannot be kept in the favourites.</source>
        <translation>Le nom de cette police contient un saut de ligne et ne peut pas être conservé dans les polices favorites.</translation>
    </message>
</context>
<context>
    <name>Typeloom::FixedPitchList</name>
    <message>
        <source>%1 Error</source>
        <translation>Erreur de %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::FontFileOpener</name>
    <message>
        <source>%1 cannot be opened as a font.

%2</source>
        <translation>Impossible d’ouvrir %1 en tant que police.

%2</translation>
    </message>
</context>
<context>
    <name>Typeloom::HelpCommands</name>
    <message>
        <source>Simple help:</source>
        <translation>Aide rapide&#xa0;:</translation>
    </message>
    <message>
        <source>¯¯¯¯¯¯¯¯¯</source>
        <comment>overline under the heading, as long as the heading</comment>
        <translation>¯¯¯¯¯¯¯¯¯¯¯¯</translation>
    </message>
    <message>
        <source>Select font by name or type first few letters of font name</source>
        <translation>Choisissez une police par son nom ou tapez les premières lettres de son nom</translation>
    </message>
    <message>
        <source>Copy font name or char</source>
        <translation>Copiez le nom de la police ou un caractère</translation>
    </message>
    <message>
        <source>View fonts by type or favorites</source>
        <translation>Affichez les polices par type ou vos favorites</translation>
    </message>
    <message>
        <source>View font char map</source>
        <translation>Affichez la table des caractères d’une police</translation>
    </message>
    <message>
        <source>Print font char map</source>
        <translation>Imprimez la table des caractères d’une police</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance&#xa0;:</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check For Update (Version [%1.%2.%3] available now)</source>
        <translation>Rechercher des mises à jour (version [%1.%2.%3] disponible)</translation>
    </message>
    <message>
        <source>Version: %1

A newer version of the &apos;%2&apos; is available now online</source>
        <translation>Version&#xa0;: %1

Une version plus récente de «&#xa0;%2&#xa0;» est disponible en ligne</translation>
    </message>
    <message>
        <source>New &apos;%1&apos; version available</source>
        <translation>Nouvelle version de «&#xa0;%1&#xa0;» disponible</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licence&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::Lifecycle</name>
    <message>
        <source>could not save %1: %2</source>
        <translation>impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
The changes this run made to it were not kept.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être enregistré&#xa0;: %2.
Les modifications apportées pendant cette session n’ont pas été conservées.</translation>
    </message>
</context>
<context>
    <name>Typeloom::PreviewController</name>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Error displaying font name --&gt;  &apos; %1 &apos;

ERROR: %2
%3


Most probable cause:
You have uninstalled a font you once had on your system.
Would you like to remove the font name from the list now?</source>
        <translation>Erreur d’affichage de la police --&gt;  &apos; %1 &apos;

ERREUR&#xa0;: %2
%3


Cause la plus probable&#xa0;:
vous avez désinstallé une police qui se trouvait sur votre système.
Voulez-vous retirer le nom de cette police de la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Font Error</source>
        <translation>Erreur de police</translation>
    </message>
</context>
<context>
    <name>Typeloom::PrinterSetupDialog</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Both sides, long edge</source>
        <translation>Recto verso, bord long</translation>
    </message>
    <message>
        <source>Both sides, short edge</source>
        <translation>Recto verso, bord court</translation>
    </message>
    <message>
        <source>One side</source>
        <translation>Recto seul</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>&amp;Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;aper size:</source>
        <translation>&amp;Format du papier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copies&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>C&amp;ouleur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>&amp;Recto verso&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Typeloom::RenewerDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Version installée&#xa0;:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>Version disponible&#xa0;:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Open &amp;Web Page</source>
        <translation>Ouvrir la page &amp;web</translation>
    </message>
    <message>
        <source>No address for update information is set, so %1 cannot tell whether a newer version exists. </source>
        <translation>Aucune adresse d’informations de mise à jour n’est définie&#xa0;: %1 ne peut donc pas savoir si une version plus récente existe. </translation>
    </message>
    <message>
        <source>Reading the update information from %1…</source>
        <translation>Lecture des informations de mise à jour depuis %1…</translation>
    </message>
    <message>
        <source>%1 %2 is available. %1 does not install updates itself: get the new version from its web page or through your system&apos;s package manager.</source>
        <translation>%1 %2 est disponible. %1 n’installe pas lui-même les mises à jour&#xa0;: obtenez la nouvelle version sur sa page web ou par le gestionnaire de paquets de votre système.</translation>
    </message>
    <message>
        <source>You have the newest version of %1.</source>
        <translation>Vous avez la version la plus récente de %1.</translation>
    </message>
    <message>
        <source>No program on this computer opens %1.</source>
        <translation>Aucun programme de cet ordinateur ne sait ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>Typeloom::SampleLabel</name>
    <message>
        <source>bold italic</source>
        <translation>gras italique</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>gras</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>italique</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 of %2, %3 points, %4</source>
        <translation>%1 de %2, %3 points, %4</translation>
    </message>
</context>
<context>
    <name>Typeloom::TerminationSignals</name>
    <message>
        <source>Termination signals are already being caught elsewhere.</source>
        <translation>Les signaux de fin sont déjà interceptés ailleurs.</translation>
    </message>
    <message>
        <source>Cannot catch termination signals: %1</source>
        <translation>Impossible d’intercepter les signaux de fin&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Typeloom::UpdateDownload</name>
    <message>
        <source>The answer from %1 is too large to be update information.</source>
        <translation>La réponse de %1 est trop volumineuse pour des informations de mise à jour.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The update check timed out: %1 did not send its whole answer within %2 seconds.</source>
        <translation>La recherche de mises à jour a expiré&#xa0;: %1 n’a pas envoyé toute sa réponse en %2 secondes.</translation>
    </message>
</context>
<context>
    <name>Typeloom::frmTypeloom</name>
    <message>
        <source>Favourite fonts</source>
        <translation>Polices favorites</translation>
    </message>
    <message>
        <source>Your sample text</source>
        <translation>Votre texte d’exemple</translation>
    </message>
    <message>
        <source>Font list</source>
        <translation>Liste des polices</translation>
    </message>
    <message>
        <source>Quick match list</source>
        <translation>Liste de correspondance rapide</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Taille de l’aperçu</translation>
    </message>
    <message>
        <source>TrueType fonts</source>
        <translation>TrueType</translation>
    </message>
    <message>
        <source>Device fonts</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Symbol fonts</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Raster fonts</source>
        <translation>Matricielles</translation>
    </message>
    <message>
        <source>Font Favorites</source>
        <translation>Polices favorites</translation>
    </message>
    <message>
        <source>Print fixed pitch fonts</source>
        <translation>Imprimer les chasses fixes</translation>
    </message>
    <message>
        <source>Font search</source>
        <translation>Recherche de police</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy Font Name</source>
        <translation>Copier le nom de la police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>View Map</source>
        <translation>Afficher la table</translation>
    </message>
    <message>
        <source>Fonts beginning with %1</source>
        <translation>Polices commençant par %1</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>Table des caractères</translation>
    </message>
    <message>
        <source>Character map size</source>
        <translation>Taille de la table des caractères</translation>
    </message>
    <message>
        <source>Print Map</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configurer l’imprimante...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Copy &amp;Font Name</source>
        <translation>Copier le nom de la &amp;police</translation>
    </message>
    <message>
        <source>Copy &amp;Selected Char</source>
        <translation>Copier le &amp;caractère choisi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;View Char Map</source>
        <translation>Table des c&amp;aractères</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu title</comment>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu entry: shows the short help</comment>
        <translation>&amp;Aide rapide</translation>
    </message>
    <message>
        <source>Check For &amp;Update...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favorites</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Font begins with:</source>
        <translation>La police commence par&#xa0;:</translation>
    </message>
    <message>
        <source>Sample text showing the selected font displayed here.</source>
        <translation>Texte d’exemple affiché ici dans la police choisie.</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copier le chemin du fichier</translation>
    </message>
    <message>
        <source>Install for Me</source>
        <translation>Installer pour moi</translation>
    </message>
</context>
<context>
    <name>UpdateInformation</name>
    <message>
        <source>%1 names no version of %2.</source>
        <translation>%1 n’indique aucune version de %2.</translation>
    </message>
    <message>
        <source>No update information address is set.</source>
        <translation>Aucune adresse d’informations de mise à jour n’est définie.</translation>
    </message>
    <message>
        <source>The update information address %1 is neither an https:// address, a file:// address nor a path from the root.</source>
        <translation>L’adresse d’informations de mise à jour %1 n’est ni une adresse https://, ni une adresse file://, ni un chemin absolu.</translation>
    </message>
    <message>
        <source>No copy of %1 has been downloaded yet.</source>
        <translation>Aucune copie de %1 n’a encore été téléchargée.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>modSect</name>
    <message>
        <source>the file cannot hold the key %1</source>
        <translation>le fichier ne peut pas contenir la clé %1</translation>
    </message>
</context>
</TS>
