<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>So benutzen Sie Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>Der Spenderbereich</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hilfe und Unterstützung</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Öffnen Sie ein Foto mit Datei &gt; Öffnen, oder ziehen Sie es auf das Fenster.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Markieren Sie das Objekt mit einem der Werkzeuge links. Nehmen Sie etwas von seiner Umgebung mit, auch seinen Schatten.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Drücken Sie „Entfernen“. Rückgängig holt das Objekt zurück, wenn Ihnen das Ergebnis nicht gefällt.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Speichern Sie das Foto mit Datei &gt; Speichern, oder unter neuem Namen mit Datei &gt; Speichern unter.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Ein kleinerer oder größerer Marker</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Gedrückt halten, um das Foto zu sehen, wie es geöffnet wurde</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Gedrückt halten und ziehen verschiebt die Ansicht; zwei Finger auf dem Touchpad verschieben sie auch</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Vergrößern, verkleinern, das Foto ins Fenster einpassen, es in 100 % zeigen</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify entfernt unerwünschte Objekte aus Fotos: Sie markieren das Objekt, und Vantify füllt seinen Platz aus den Pixeln ringsum.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Die Werkzeuge</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Wählen Sie die Hilfslinien und ziehen Sie eine Linie über das Objekt, entlang der Grenze zwischen den beiden Hintergründen, etwa wo hinter einer Laterne eine Mauer an den Himmel stößt. „Entfernen“ setzt dann jeden Hintergrund auf seiner Seite der Linie fort.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Ziehen Sie ein Ende einer Linie, um sie zu verschieben, klicken Sie auf ihre Mitte, um sie zu löschen. „Linien löschen“ entfernt alle; „Entfernen“ nutzt sie einmal und löscht sie dann.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>Der Spenderbereich ist der Ort, aus dem „Entfernen“ die neuen Pixel nimmt. Solange Sie keinen malen, ist er ein Rechteck um jedes markierte Objekt, auf jeder Seite um ein Drittel größer, und erscheint als leichte grüne Tönung.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Um ihn selbst zu wählen, drücken Sie unter den Werkzeugen auf „Spender“ und malen oder umranden Sie den Bereich mit einem beliebigen Werkzeug; „Maske“ markiert wieder das Objekt. Pixel der Maske werden nie genommen.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Ein Bereich nahe am Objekt, der seinem Hintergrund gleicht, gibt das natürlichste Ergebnis. In den Einstellungen legen Sie fest, wie stark der Bereich getönt wird.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify ist freie Software: Sie dürfen sie nach den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, nutzen, untersuchen, weitergeben und verändern.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Wenn etwas schiefgeht, sagen Sie es bitte denen, von denen Sie Vantify haben. Nennen Sie die Version (Hilfe &gt; Über), was Sie getan haben, was Sie erwartet haben und was stattdessen geschah, und legen Sie das Foto und seine Maske (Bearbeiten &gt; Maske speichern) bei, wenn Sie sie weitergeben dürfen.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>Das Kommandozeilenprogramm vantify-fill füllt genauso, ohne Fenster, für viele Fotos auf einmal; vantify-fill --help beschreibt es.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Objekt wird entfernt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Markergröße</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Das Bild unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Ändert die allgemeinen Programmeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über das Programm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Die Hilfe des Programms anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Original anzeigen</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify-Mehrfachansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Über das unerwünschte Objekt malen</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Erstellt eine Freihand-Auswahl</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygon-Lasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Erstellt eine Polygon-Auswahl.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Wählt einen Bildbereich anhand seiner Farbe aus.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Linien setzen, die das Entfernen lenken</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Wählen Sie das unerwünschte Objekt aus, indem Sie einfach darüber malen.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>Das Lasso-Werkzeug ist leicht zu verstehen und einfach zu bedienen.
Ziehen Sie eine Freihand-Auswahl um das Objekt oder den Bereich, den Sie auswählen möchten – so, wie Sie etwas auf einem Blatt Papier mit einem Bleistift umranden würden.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>Mit dem Polygon-Lasso erstellen Sie eine Auswahl aus geraden Kanten.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>Der Zauberstab wählt automatisch einen Bereich anhand der Farbwerte und der Toleranz aus.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>Die Toleranz bestimmt, welche Farben ein Klick auf den Ausgangspunkt auswählt.
Je höher die Toleranz, desto größer die Auswahl.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>Das Hilfslinien-Werkzeug ist für schwierige Bilder gedacht, in denen das zu entfernende Objekt vor zwei unterschiedlichen Hintergründen steht.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Anleitung lesen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Linien löschen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Spender</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;Der Spenderbereich legt fest, mit welchen Pixeln die Auswahl gefüllt wird.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Anleitung lesen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Auswahl
löschen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Datei geladen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Maske öffnen</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Die Größe der Maske stimmt nicht mit der Bildgröße überein.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Auswahl zu füllen.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Rückgängig ist fehlgeschlagen: Die für diesen Schritt aufbewahrten Pixel konnten nicht zurückgelesen werden. Nichts wurde geändert, und der Schritt bleibt im Verlauf.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Wiederherstellen ist fehlgeschlagen: Die für diesen Schritt aufbewahrten Pixel konnten nicht zurückgelesen werden. Nichts wurde geändert, und der Schritt bleibt im Verlauf.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Das Bild in die Datei speichern, aus der es geöffnet wurde</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Original anzeigen: Diese Schaltfläche oder die Taste %1 gedrückt halten, um das Foto so zu sehen, wie es geöffnet wurde</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Die Datei %1 gibt es nicht mehr. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Speichern schreibt das bearbeitete Foto über die Datei %1; das Original lässt sich nicht zurückholen. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>EXIF</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>Datei gespeichert. Nicht übernommen: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Wählt das Objekt in einem um es gezogenen Rahmen aus</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Ziehen Sie einen Rahmen um das Objekt, das Sie entfernen möchten: Das Objekt im Rahmen wird gefunden und ausgewählt. Das gelingt am besten, wenn sich das Objekt deutlich von seiner Umgebung abhebt.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>Kein Objekt im Rahmen gefunden: Stattdessen wurde die eingeschriebene Ellipse des Rahmens ausgewählt.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>Auswahl &amp;vergrößern</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Die Maske auf allen Seiten um die in den Einstellungen festgelegten Pixel vergrößern</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Auswahl vergrößern</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Vantify.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Klicken Sie die Ecken nacheinander an; ein Klick auf die erste Ecke, in ihren Kreis, schließt den Umriss. Escape verwirft ihn.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Die Maske als Datei speichern</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Maske laden</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Eine Maske aus einer Datei laden</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP-Bilder</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF-Bilder</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF-Bilder</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL-Bilder</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF-Bilder</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Originalqualität beibehalten</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Markergröße automatisch anpassen</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Füllmethode</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Auswahl vergrößern um</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Lässt ganze Flecken über mehrere Maßstäbe abstimmen: Kanten, Linien und Drähte laufen durch das Loch weiter. Am besten für Gebäude, Horizonte, Zäune und Geländer.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Kopiert Pixel für Pixel von dort, wo die Umgebung am besten passt: feine Texturen bleiben scharf. Am besten für Gras, Sand, Laub, Wasser und Haut.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Tönung des Spenderbereichs</translation>
    </message>
</context>
</TS>
