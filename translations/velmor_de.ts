<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlbumCommands</name>
    <message>
        <source>Open Wizard Settings</source>
        <translation>Assistenten-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Save Wizard Settings</source>
        <translation>Assistenten-Einstellungen speichern</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project as ...</source>
        <translation>Projekt speichern unter ...</translation>
    </message>
    <message>
        <source>Save changes to the picture list?</source>
        <translation>Änderungen an der Bilderliste speichern?</translation>
    </message>
</context>
<context>
    <name>velmor::AboutBox</name>
    <message>
        <source>About Velmor</source>
        <translation>Über Velmor</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;margin-bottom:2px&apos;&gt;Brenwick Velmor&lt;/h2&gt;&lt;p style=&apos;margin-top:0&apos;&gt;Version %1&lt;/p&gt;&lt;p&gt;Prepares pictures for the web: adjusts them, makes thumbnails,&lt;br&gt;renames files and replaces text in web pages.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License,&lt;br&gt;version 3 or (at your option) any later version.&lt;/p&gt;</source>
        <translation>&lt;h2 style=&apos;margin-bottom:2px&apos;&gt;Brenwick Velmor&lt;/h2&gt;&lt;p style=&apos;margin-top:0&apos;&gt;Version %1&lt;/p&gt;&lt;p&gt;Bereitet Bilder für das Web vor: passt sie an, erstellt Miniaturen,&lt;br&gt;benennt Dateien um und ersetzt Text in Webseiten.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License,&lt;br&gt;Version 3 oder (nach Ihrer Wahl) jeder späteren Version.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velmor::AdjustmentDialog</name>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>apply to current</source>
        <translation>auf aktuelles Bild anwenden</translation>
    </message>
    <message>
        <source>apply to selection</source>
        <translation>auf Auswahl anwenden</translation>
    </message>
    <message>
        <source>apply to all</source>
        <translation>auf alle anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>velmor::AlbumFinishWindow</name>
    <message>
        <source>Making the album</source>
        <translation>Album wird erstellt</translation>
    </message>
    <message>
        <source>The album is ready.</source>
        <translation>Das Album ist fertig.</translation>
    </message>
    <message>
        <source>Open album</source>
        <translation>Album öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>keine Seiten</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>The album in %1 is unfinished: %2 pictures written, %3</source>
        <translation>Das Album in %1 ist unvollständig: %2 Bilder geschrieben, %3</translation>
    </message>
</context>
<context>
    <name>velmor::CSplashWnd</name>
    <message>
        <source>Brenwick Velmor</source>
        <translation>Brenwick Velmor</translation>
    </message>
    <message>
        <source>Pictures, thumbnails and albums for the web</source>
        <translation>Bilder, Miniaturen und Alben für das Web</translation>
    </message>
    <message>
        <source>Version %1 — starting…</source>
        <translation>Version %1 — wird gestartet …</translation>
    </message>
</context>
<context>
    <name>velmor::CTAddTemplate</name>
    <message>
        <source>Add Template to Library</source>
        <translation>Vorlage zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Select template</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Coose folder containing your template</source>
        <translation>Ordner mit Ihrer Vorlage wählen</translation>
    </message>
</context>
<context>
    <name>velmor::CTBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>Helligkeit und Kontrast</translation>
    </message>
</context>
<context>
    <name>velmor::CTBrowsePreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
</context>
<context>
    <name>velmor::CTColorize</name>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Einfärben</translation>
    </message>
</context>
<context>
    <name>velmor::CTEasyContener</name>
    <message>
        <source>Simple Wizard</source>
        <translation>Einfacher Assistent</translation>
    </message>
</context>
<context>
    <name>velmor::CTEasyWizFa</name>
    <message>
        <source>Simple Wizard</source>
        <translation>Einfacher Assistent</translation>
    </message>
    <message>
        <source>Select pictures source type</source>
        <translation>Herkunft der Bilder wählen</translation>
    </message>
    <message>
        <source>from picture list</source>
        <translation>aus der Bilderliste</translation>
    </message>
    <message>
        <source>from folder</source>
        <translation>aus einem Ordner</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Choose Source Folder</source>
        <translation>Quellordner wählen</translation>
    </message>
    <message>
        <source>Choose Destination Folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Select gallery destination folder</source>
        <translation>Zielordner der Galerie wählen</translation>
    </message>
    <message>
        <source>From library</source>
        <translation>Aus der Bibliothek</translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation>HTML-Vorlage wählen</translation>
    </message>
    <message>
        <source>Large preview</source>
        <translation>Große Vorschau</translation>
    </message>
    <message>
        <source>use large preview</source>
        <translation>große Vorschau verwenden</translation>
    </message>
    <message>
        <source>Table options</source>
        <translation>Tabellenoptionen</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>num of rows : </source>
        <translation>Anzahl Zeilen: </translation>
    </message>
    <message>
        <source>num of columns : </source>
        <translation>Anzahl Spalten: </translation>
    </message>
    <message>
        <source>modern picture markup (sizes, alt text and lazy loading in the pages)</source>
        <translation>moderne Bildauszeichnung (Größen, Alternativtext und verzögertes Laden in den Seiten)</translation>
    </message>
</context>
<context>
    <name>velmor::CTFindReplace</name>
    <message>
        <source>Replacing text</source>
        <translation>Text wird ersetzt</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Dateien entfernen</translation>
    </message>
    <message>
        <source>Find :</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Replace :</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>files could not be read or written</source>
        <translation>Dateien konnten nicht gelesen oder geschrieben werden</translation>
    </message>
</context>
<context>
    <name>velmor::CTLibrary</name>
    <message>
        <source>Template Library</source>
        <translation>Vorlagenbibliothek</translation>
    </message>
    <message>
        <source>Album Title :</source>
        <translation>Albumtitel:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velmor::CTOptionDialog</name>
    <message>
        <source>Thumbnail Options</source>
        <translation>Miniatur-Optionen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Dest. Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Make Thumbnails</source>
        <translation>Miniaturen erstellen</translation>
    </message>
    <message>
        <source>no folder chosen yet</source>
        <translation>noch kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Destination folder :</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Picture type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>width :</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>strecken</translation>
    </message>
    <message>
        <source>fix width</source>
        <translation>Breite festlegen</translation>
    </message>
    <message>
        <source>fix height</source>
        <translation>Höhe festlegen</translation>
    </message>
    <message>
        <source>fix prop. to dimensions</source>
        <translation>proportional einpassen</translation>
    </message>
    <message>
        <source>Jpg quality</source>
        <translation>JPG-Qualität</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>width : </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Make Custom Name</source>
        <translation>Eigenen Namen bilden</translation>
    </message>
    <message>
        <source>filename : </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>quality : %1</source>
        <translation>Qualität: %1</translation>
    </message>
</context>
<context>
    <name>velmor::CTProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmor::CTRenamerDialog</name>
    <message>
        <source>Renaming files</source>
        <translation>Dateien werden umbenannt</translation>
    </message>
    <message>
        <source>File Renamer</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Sample name :</source>
        <translation>Beispielname:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Old name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <translation>Letztes Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>start from:</source>
        <translation>beginnen bei:</translation>
    </message>
    <message>
        <source>increment by:</source>
        <translation>erhöhen um:</translation>
    </message>
    <message>
        <source>no of digits:</source>
        <translation>Anzahl Stellen:</translation>
    </message>
    <message>
        <source>Custom name:</source>
        <translation>Eigener Name:</translation>
    </message>
    <message>
        <source>Generate Random Name</source>
        <translation>Zufallsnamen erzeugen</translation>
    </message>
    <message>
        <source>Keeps its name: the new name is taken or is no file name</source>
        <translation>Behält seinen Namen: Der neue Name ist vergeben oder kein Dateiname</translation>
    </message>
    <message>
        <source>%1 of %2 files get a new name.</source>
        <translation>%1 von %2 Dateien erhalten einen neuen Namen.</translation>
    </message>
    <message>
        <source>Rename the files in &quot;%1&quot; as listed?</source>
        <translation>Die Dateien in „%1“ wie aufgeführt umbenennen?</translation>
    </message>
    <message>
        <source>files keep their names</source>
        <translation>Dateien behalten ihren Namen</translation>
    </message>
    <message>
        <source>Files renamed back : %1</source>
        <translation>Zurückbenannte Dateien: %1</translation>
    </message>
    <message>
        <source>files could not be renamed back</source>
        <translation>Dateien konnten nicht zurückbenannt werden</translation>
    </message>
</context>
<context>
    <name>velmor::CTTabWizard</name>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>HTML template</source>
        <translation>HTML-Vorlage</translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation>HTML-Vorlage wählen</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
</context>
<context>
    <name>velmor::CTTagWizContener</name>
    <message>
        <source>Foto Album</source>
        <translation>Fotoalbum</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAContener</name>
    <message>
        <source>Thumbnail Gallery Wizard</source>
        <translation>Assistent für Miniaturgalerien</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAFolders</name>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Source image type, destination folder and HTML files naming</source>
        <translation>Herkunft der Bilder, Zielordner und Benennung der HTML-Dateien</translation>
    </message>
    <message>
        <source>Select pictures source type</source>
        <translation>Herkunft der Bilder wählen</translation>
    </message>
    <message>
        <source>from picture list</source>
        <translation>aus der Bilderliste</translation>
    </message>
    <message>
        <source>from folder</source>
        <translation>aus einem Ordner</translation>
    </message>
    <message>
        <source>Choose Source Folder</source>
        <translation>Quellordner wählen</translation>
    </message>
    <message>
        <source>Select gallery destination folder</source>
        <translation>Zielordner der Galerie wählen</translation>
    </message>
    <message>
        <source>Choose destination Folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>HTML files naming</source>
        <translation>Benennung der HTML-Dateien</translation>
    </message>
    <message>
        <source>Make custom name</source>
        <translation>Eigenen Namen bilden</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFALargeHtml</name>
    <message>
        <source>Step 5</source>
        <translation>Schritt 5</translation>
    </message>
    <message>
        <source>HTML options for large images</source>
        <translation>HTML-Optionen für große Bilder</translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation>HTML-Vorlage wählen</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Same as thumbnail template</source>
        <translation>Wie die Vorlage der Miniaturen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>_self</source>
        <translation>_self</translation>
    </message>
    <message>
        <source>_top</source>
        <translation>_top</translation>
    </message>
    <message>
        <source>_blank</source>
        <translation>_blank</translation>
    </message>
    <message>
        <source>named window</source>
        <translation>benanntes Fenster</translation>
    </message>
    <message>
        <source>Window name :</source>
        <translation>Fenstername:</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFANavigation</name>
    <message>
        <source>Step 6</source>
        <translation>Schritt 6</translation>
    </message>
    <message>
        <source>Navigation properties</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Large pages navigation</source>
        <translation>Navigation auf den Seiten der großen Bilder</translation>
    </message>
    <message>
        <source>use navigation on large pages</source>
        <translation>Navigation auf den Seiten der großen Bilder verwenden</translation>
    </message>
    <message>
        <source>Make album without navigation</source>
        <translation>Album ohne Navigation erstellen</translation>
    </message>
    <message>
        <source>Use text based navigation</source>
        <translation>Navigation mit Text verwenden</translation>
    </message>
    <message>
        <source>use picture based navigation</source>
        <translation>Navigation mit Bildern verwenden</translation>
    </message>
    <message>
        <source>Text based navigation</source>
        <translation>Navigation mit Text</translation>
    </message>
    <message>
        <source>&quot;previous&quot; text:</source>
        <translation>Text für „zurück“:</translation>
    </message>
    <message>
        <source>&quot;next&quot; text:</source>
        <translation>Text für „weiter“:</translation>
    </message>
    <message>
        <source>&quot;up&quot; Text:</source>
        <translation>Text für „nach oben“:</translation>
    </message>
    <message>
        <source>Picture based navigation</source>
        <translation>Navigation mit Bildern</translation>
    </message>
    <message>
        <source>Previous button</source>
        <translation>Schaltfläche „zurück“</translation>
    </message>
    <message>
        <source>Next button</source>
        <translation>Schaltfläche „weiter“</translation>
    </message>
    <message>
        <source>Up button (for large images)</source>
        <translation>Schaltfläche „nach oben“ (für große Bilder)</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Choose a button picture</source>
        <translation>Bild für die Schaltfläche wählen</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAPictures</name>
    <message>
        <source>Step 4</source>
        <translation>Schritt 4</translation>
    </message>
    <message>
        <source>Large images properties</source>
        <translation>Große Bilder</translation>
    </message>
    <message>
        <source>Large images</source>
        <translation>Große Bilder</translation>
    </message>
    <message>
        <source>Use large images</source>
        <translation>Große Bilder verwenden</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFAPreview</name>
    <message>
        <source>Step 3</source>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>Thumbnails properties</source>
        <translation>Miniaturen</translation>
    </message>
</context>
<context>
    <name>velmor::CWizFATumbOpt</name>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>HTML display properties</source>
        <translation>HTML-Darstellung</translation>
    </message>
    <message>
        <source>Select HTML template</source>
        <translation>HTML-Vorlage wählen</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>From library</source>
        <translation>Aus der Bibliothek</translation>
    </message>
    <message>
        <source>Table options</source>
        <translation>Tabellenoptionen</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>num of rows : </source>
        <translation>Anzahl Zeilen: </translation>
    </message>
    <message>
        <source>num of columns : </source>
        <translation>Anzahl Spalten: </translation>
    </message>
    <message>
        <source>cell spacing :</source>
        <translation>Zellenabstand:</translation>
    </message>
    <message>
        <source>cell padding :</source>
        <translation>Zelleninnenabstand:</translation>
    </message>
    <message>
        <source>table border :</source>
        <translation>Tabellenrahmen:</translation>
    </message>
    <message>
        <source>Picture aligment</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>center</source>
        <translation>mittig</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>mittig</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Tabellengröße</translation>
    </message>
    <message>
        <source>width :</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellengröße</translation>
    </message>
    <message>
        <source>proportional</source>
        <translation>proportional</translation>
    </message>
    <message>
        <source>modern picture markup (sizes, alt text and lazy loading in the pages)</source>
        <translation>moderne Bildauszeichnung (Größen, Alternativtext und verzögertes Laden in den Seiten)</translation>
    </message>
</context>
<context>
    <name>velmor::CvantacorApp</name>
    <message>
        <source>Velmor</source>
        <translation>Velmor</translation>
    </message>
    <message>
        <source>Prepares pictures for the web.</source>
        <translation>Bereitet Bilder für das Web vor.</translation>
    </message>
    <message>
        <source>Start without the splash window.</source>
        <translation>Ohne Startbild starten.</translation>
    </message>
    <message>
        <source>Pictures to add to the picture list.</source>
        <translation>Bilder, die der Bilderliste hinzugefügt werden.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[Dateien ...]</translation>
    </message>
</context>
<context>
    <name>velmor::CvantacorDlg</name>
    <message>
        <source>Simple Photo Album Wizard</source>
        <translation>Assistent für einfache Fotoalben</translation>
    </message>
    <message>
        <source>Tag Based Photo Album Wizard</source>
        <translation>Assistent für Fotoalben mit Tags</translation>
    </message>
    <message>
        <source>Making thumbnails</source>
        <translation>Miniaturen werden erstellt</translation>
    </message>
    <message>
        <source>Add P&amp;ictures</source>
        <translation>B&amp;ilder hinzufügen</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>Projekt ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>&amp;Save Project as ...</source>
        <translation>Projekt &amp;speichern unter ...</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Open &amp;Wizard Settings...</source>
        <translation>&amp;Assistenten-Einstellungen öffnen ...</translation>
    </message>
    <message>
        <source>Save Wizard Settings &amp;as...</source>
        <translation>Assistenten-Einstellungen speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Send &amp;Top</source>
        <translation>An den &amp;Anfang</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Send &amp;Back</source>
        <translation>An das &amp;Ende</translation>
    </message>
    <message>
        <source>De&amp;lete Selected Pictures</source>
        <translation>Ausgewählte Bilder &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Selected Images</source>
        <translation>Ausgewählte Bilder löschen</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>Alle lö&amp;schen</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Alle Bilder löschen</translation>
    </message>
    <message>
        <source>&amp;Simple Wizard</source>
        <translation>&amp;Einfacher Assistent</translation>
    </message>
    <message>
        <source>&amp;Table Based Wizard</source>
        <translation>Assistent mit &amp;Tabellen</translation>
    </message>
    <message>
        <source>Table Based Photo Album Wizard</source>
        <translation>Assistent für Fotoalben mit Tabellen</translation>
    </message>
    <message>
        <source>T&amp;ag Based Wizard</source>
        <translation>Assistent mit T&amp;ags</translation>
    </message>
    <message>
        <source>&amp;Choose Destination Folder</source>
        <translation>&amp;Zielordner wählen</translation>
    </message>
    <message>
        <source>Thumbnails &amp;Options</source>
        <translation>Miniatur-&amp;Optionen</translation>
    </message>
    <message>
        <source>Thumbnail Maker</source>
        <translation>Miniaturen erstellen</translation>
    </message>
    <message>
        <source>&amp;Make Thumbnails</source>
        <translation>Miniaturen &amp;erstellen</translation>
    </message>
    <message>
        <source>File &amp;Renamer</source>
        <translation>Dateien &amp;umbenennen</translation>
    </message>
    <message>
        <source>File Renamer</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>&amp;Find and Replace</source>
        <translation>&amp;Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Turn Camera Photos &amp;Upright</source>
        <translation>Kamerafotos &amp;aufrichten</translation>
    </message>
    <message>
        <source>&amp;Add Template</source>
        <translation>Vorlage &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Template</source>
        <translation>Vorlage &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>Vorlage entfernen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Picture List</source>
        <translation>&amp;Bilderliste</translation>
    </message>
    <message>
        <source>Thumbnail &amp;Gallery</source>
        <translation>&amp;Fotogalerie</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Miniaturen</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Template &amp;Library</source>
        <translation>&amp;Vorlagenbibliothek</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Brenwick Velmor</source>
        <translation>Brenwick Velmor</translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Size : %1 pixels</source>
        <translation>Größe: %1 Pixel</translation>
    </message>
    <message>
        <source>pictures could not be made</source>
        <translation>Bilder konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Use Photos&apos; &amp;Colour Profiles</source>
        <translation>&amp;Farbprofile der Fotos verwenden</translation>
    </message>
    <message>
        <source>Sort by Date Ta&amp;ken</source>
        <translation>Nach Aufnahme&amp;datum sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Nach &amp;Namen sortieren</translation>
    </message>
    <message>
        <source>&amp;Credit, Caption and Date Taken</source>
        <translation>&amp;Urheber, Beschreibung und Aufnahmedatum</translation>
    </message>
    <message>
        <source>&amp;All, Location Included</source>
        <translation>&amp;Alle, auch der Aufnahmeort</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Metadata of Written Pictures</source>
        <translation>&amp;Metadaten geschriebener Bilder</translation>
    </message>
    <message>
        <source>Reading pictures: %1 left</source>
        <translation>Bilder werden gelesen: noch %1</translation>
    </message>
</context>
<context>
    <name>velmor::FileFilter</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>%1 pictures (*.%1)</source>
        <translation>%1-Bilder (*.%1)</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>velmor::ListPictureReader</name>
    <message>
        <source>Reading pictures</source>
        <translation>Bilder werden gelesen</translation>
    </message>
</context>
<context>
    <name>velmor::Messages</name>
    <message>
        <source>Warning !</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Wrong type of name declaration</source>
        <translation>Falsche Angabe der Namensteile</translation>
    </message>
    <message>
        <source>One or more files may be overwriten!</source>
        <translation>Eine oder mehrere Dateien könnten überschrieben werden!</translation>
    </message>
    <message>
        <source>Warning!!!</source>
        <translation>Warnung!!!</translation>
    </message>
    <message>
        <source>One or more counters must be selected</source>
        <translation>Mindestens ein Zähler muss gewählt sein</translation>
    </message>
    <message>
        <source>Folder Name must be filled</source>
        <translation>Der Ordnername muss ausgefüllt sein</translation>
    </message>
    <message>
        <source>Files renamed : </source>
        <translation>Umbenannte Dateien: </translation>
    </message>
    <message>
        <source>cannot be read or written</source>
        <translation>kann nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>item changed</source>
        <translation>Stellen geändert</translation>
    </message>
    <message>
        <source>The project could not be saved. </source>
        <translation>Das Projekt konnte nicht gespeichert werden. </translation>
    </message>
    <message>
        <source>The project file ends early or holds malformed data</source>
        <translation>Die Projektdatei endet zu früh oder enthält fehlerhafte Daten</translation>
    </message>
    <message>
        <source>The project file is damaged: its lists have different lengths</source>
        <translation>Die Projektdatei ist beschädigt: Ihre Listen sind unterschiedlich lang</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>the picture cannot be read</source>
        <translation>das Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot be written: </source>
        <translation>kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>the picture cannot be made at </source>
        <translation>das Bild lässt sich nicht erstellen in der Größe </translation>
    </message>
    <message>
        <source>the name is not a single file name: </source>
        <translation>der Name ist kein einfacher Dateiname: </translation>
    </message>
    <message>
        <source>the file would replace one of the batch&apos;s own pictures: </source>
        <translation>die Datei würde eines der Bilder dieses Durchgangs ersetzen: </translation>
    </message>
    <message>
        <source>Are You sure ?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Delete pictures</source>
        <translation>Bilder löschen</translation>
    </message>
    <message>
        <source>Delete all pictures</source>
        <translation>Alle Bilder löschen</translation>
    </message>
    <message>
        <source>One or more file links are broken</source>
        <translation>Eine oder mehrere Dateiverknüpfungen sind ungültig</translation>
    </message>
    <message>
        <source>Choose Destination Folder and try again.</source>
        <translation>Wählen Sie einen Zielordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Picture list is empty!</source>
        <translation>Die Bilderliste ist leer!</translation>
    </message>
    <message>
        <source>Choose destination Folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Wrong type declaration</source>
        <translation>Falsche Angabe des Bildtyps</translation>
    </message>
    <message>
        <source>Velmor</source>
        <translation>Velmor</translation>
    </message>
    <message>
        <source>Destination folder doesn&apos;t exist</source>
        <translation>Der Zielordner existiert nicht</translation>
    </message>
    <message>
        <source>No tag &lt;velmor_fa&gt; found. Select different template</source>
        <translation>Kein Tag &lt;velmor_fa&gt; gefunden. Wählen Sie eine andere Vorlage</translation>
    </message>
    <message>
        <source>Selected folder is empty</source>
        <translation>Der gewählte Ordner ist leer</translation>
    </message>
    <message>
        <source>Picture List is empty</source>
        <translation>Die Bilderliste ist leer</translation>
    </message>
    <message>
        <source>Picture list is empty</source>
        <translation>Die Bilderliste ist leer</translation>
    </message>
    <message>
        <source>the page name is not a single file name</source>
        <translation>der Seitenname ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t contain any supported format</source>
        <translation>Der Quellordner enthält kein Bild in einem unterstützten Format</translation>
    </message>
    <message>
        <source> Error on page,  &apos;&gt;&apos; expected</source>
        <translation> Fehler auf der Seite: &apos;&gt;&apos; erwartet</translation>
    </message>
    <message>
        <source>No tags found</source>
        <translation>Keine Tags gefunden</translation>
    </message>
    <message>
        <source>Cannot create the template folder </source>
        <translation>Der Vorlagenordner lässt sich nicht anlegen: </translation>
    </message>
    <message>
        <source>Seleceted folder must contain template.html or template.htm file</source>
        <translation>Der gewählte Ordner muss eine Datei template.html oder template.htm enthalten</translation>
    </message>
    <message>
        <source>Template file must heave .html or .htm extension</source>
        <translation>Die Vorlagendatei muss die Endung .html oder .htm haben</translation>
    </message>
    <message>
        <source>Template file must have &lt;velmor_fa&gt; tag</source>
        <translation>Die Vorlagendatei muss das Tag &lt;velmor_fa&gt; enthalten</translation>
    </message>
    <message>
        <source>One or more fieds has not been properly filled</source>
        <translation>Ein oder mehrere Felder sind nicht richtig ausgefüllt</translation>
    </message>
    <message>
        <source>Template must have at least one element</source>
        <translation>Die Bibliothek muss mindestens eine Vorlage behalten</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Wählen Sie einen Zielordner</translation>
    </message>
    <message>
        <source>Select Html template</source>
        <translation>Wählen Sie eine HTML-Vorlage</translation>
    </message>
    <message>
        <source>Image list is empty</source>
        <translation>Die Bilderliste ist leer</translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist</source>
        <translation>Der Quellordner existiert nicht</translation>
    </message>
    <message>
        <source>Cannot make the folder </source>
        <translation>Der Ordner lässt sich nicht anlegen: </translation>
    </message>
    <message>
        <source>Velmor Project files (*.vws)|*.vws||</source>
        <translation>Velmor-Einstellungsdateien (*.vws)|*.vws||</translation>
    </message>
    <message>
        <source>The wizard settings file ended early: only the settings stored before its end were loaded.</source>
        <translation>Die Datei mit den Assistenten-Einstellungen endet zu früh: Nur die davor gespeicherten Einstellungen wurden geladen.</translation>
    </message>
    <message>
        <source>Repair is on, </source>
        <translation>Reparieren ist an, </translation>
    </message>
    <message>
        <source>Repair is off, </source>
        <translation>Reparieren ist aus, </translation>
    </message>
    <message>
        <source>Sharpen is on, </source>
        <translation>Schärfen ist an, </translation>
    </message>
    <message>
        <source>Sharpen is off, </source>
        <translation>Schärfen ist aus, </translation>
    </message>
    <message>
        <source>Actual rotate : </source>
        <translation>Aktuelle Drehung: </translation>
    </message>
    <message>
        <source>Cannot write </source>
        <translation>Schreiben nicht möglich: </translation>
    </message>
    <message>
        <source>Cannot lock the folder </source>
        <translation>Der Ordner kann nicht gesperrt werden: </translation>
    </message>
    <message>
        <source>More than one picture was given the same name; each of these files holds the last of them:</source>
        <translation>Mehrere Bilder erhielten denselben Namen; jede dieser Dateien enthält das letzte von ihnen:</translation>
    </message>
    <message>
        <source>An album folder is a link to another place: </source>
        <translation>Ein Albumordner ist ein Verweis auf einen anderen Ort: </translation>
    </message>
    <message>
        <source>The folder </source>
        <translation>Der Ordner </translation>
    </message>
    <message>
        <source> cannot be written: </source>
        <translation> kann nicht beschrieben werden: </translation>
    </message>
    <message>
        <source>pictures or pages could not be read or written</source>
        <translation>Bilder oder Seiten konnten nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>Some files were not added: Velmor cannot read them as pictures.</source>
        <translation>Einige Dateien wurden nicht hinzugefügt: Velmor kann sie nicht als Bilder lesen.</translation>
    </message>
    <message>
        <source>A table of </source>
        <translation>Eine Tabelle mit </translation>
    </message>
    <message>
        <source>rows and </source>
        <translation>Zeilen und </translation>
    </message>
    <message>
        <source>columns is more than an album page can hold (at most </source>
        <translation>Spalten ist mehr, als eine Albumseite fassen kann (höchstens </translation>
    </message>
    <message>
        <source>of each)</source>
        <translation>von beiden)</translation>
    </message>
</context>
<context>
    <name>velmor::NumberEdit</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
</context>
<context>
    <name>velmor::PictureListModel</name>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>velmor::PicturePage</name>
    <message>
        <source>Picture type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>width :</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>strecken</translation>
    </message>
    <message>
        <source>fix width</source>
        <translation>Breite festlegen</translation>
    </message>
    <message>
        <source>fix height</source>
        <translation>Höhe festlegen</translation>
    </message>
    <message>
        <source>fix prop. to dimensions</source>
        <translation>proportional einpassen</translation>
    </message>
    <message>
        <source>Jpg quality</source>
        <translation>JPG-Qualität</translation>
    </message>
    <message>
        <source>File naming</source>
        <translation>Dateibenennung</translation>
    </message>
    <message>
        <source>Make custom name</source>
        <translation>Eigenen Namen bilden</translation>
    </message>
    <message>
        <source>filename : </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>use border</source>
        <translation>Rahmen verwenden</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>width : </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>also at twice the size for high-density screens (name@2x)</source>
        <translation>auch in doppelter Größe für Bildschirme hoher Dichte (name@2x)</translation>
    </message>
</context>
<context>
    <name>velmor::PicturePanels</name>
    <message>
        <source>Send Top</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Send bottom</source>
        <translation>An das Ende</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>show preview</source>
        <translation>Vorschau zeigen</translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Brightness and Contrast</source>
        <translation>Helligkeit und Kontrast</translation>
    </message>
    <message>
        <source>Rotate 90 CW</source>
        <translation>90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 90 CCW</source>
        <translation>90° gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Einfärben</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Back to orginal</source>
        <translation>Zurück zum Original</translation>
    </message>
</context>
<context>
    <name>velmor::QtPrompter</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmor::WizardPage</name>
    <message>
        <source>jpg Files (*.jpg)|*.jpg|gif files (*.gif)|*.gif|png files (*.png)|*.png||</source>
        <translation>JPG-Dateien (*.jpg)|*.jpg|GIF-Dateien (*.gif)|*.gif|PNG-Dateien (*.png)|*.png||</translation>
    </message>
    <message>
        <source>html Files (*.html)|*.html|htm files (*.htm)|*.htm|php files (*.php)|*.php|php3 files (*.php3)|*.php3|php4 files (*.php4)|*.php4|asp files (*.asp)|*.asp|jsp files (*.jsp)|*.jsp||</source>
        <translation>HTML-Dateien (*.html)|*.html|HTM-Dateien (*.htm)|*.htm|PHP-Dateien (*.php)|*.php|PHP3-Dateien (*.php3)|*.php3|PHP4-Dateien (*.php4)|*.php4|ASP-Dateien (*.asp)|*.asp|JSP-Dateien (*.jsp)|*.jsp||</translation>
    </message>
    <message>
        <source>Rebuild every picture</source>
        <translation>Jedes Bild neu erstellen</translation>
    </message>
    <message>
        <source>When unchecked, the pictures of an album already in the destination folder are kept if their source and settings have not changed</source>
        <translation>Ohne Haken bleiben die Bilder eines Albums, das schon im Zielordner liegt, erhalten, wenn sich ihre Quelle und ihre Einstellungen nicht geändert haben</translation>
    </message>
</context>
<context>
    <name>velmor::Workspace</name>
    <message>
        <source>The template library could not be opened: %1</source>
        <translation>Die Vorlagenbibliothek konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
</TS>
