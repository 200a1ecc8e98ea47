<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Vantify gebruiken</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Hulplijnen</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>Het brongebied</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Open een foto met Bestand &gt; Openen, of sleep hem naar het venster.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Markeer het object met een van de gereedschappen links. Neem ook wat van de omgeving mee, en de schaduw.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Druk op Verwijderen. Ongedaan maken haalt het object terug als het resultaat u niet bevalt.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Sla de foto op met Bestand &gt; Opslaan, of onder een nieuwe naam met Bestand &gt; Opslaan als.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Een kleinere of grotere marker</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Ingedrukt houden om de foto te zien zoals hij werd geopend</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Ingedrukt houden en slepen verschuift de weergave; twee vingers op het touchpad doen dat ook</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Inzoomen, uitzoomen, de foto in het venster passen, hem op 100% tonen</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>De selectie wissen</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify verwijdert ongewenste objecten uit foto&apos;s: u markeert het object en Vantify vult zijn plaats met de pixels eromheen.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>De gereedschappen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Kies de hulplijnen en trek een lijn over het object langs de grens tussen de twee achtergronden, bijvoorbeeld waar achter een lantaarnpaal een muur de lucht raakt. Verwijderen zet dan elke achtergrond aan zijn eigen kant van de lijn voort.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Sleep een uiteinde van een lijn om hem te verplaatsen, klik op het midden om hem te verwijderen. Lijnen wissen verwijdert ze allemaal; Verwijderen gebruikt ze één keer en wist ze dan.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>Het brongebied is waar Verwijderen de nieuwe pixels vandaan haalt. Zolang u er zelf geen schildert, is het een rechthoek rond elk gemarkeerd object, aan elke kant een derde groter, getoond als een lichte groene tint.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Om het zelf te kiezen drukt u onder de gereedschappen op Bron en schildert of omlijnt u het gebied met een willekeurig gereedschap; druk op Masker om weer het object te markeren. Pixels van het masker worden nooit gebruikt.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Een gebied dicht bij het object en gelijk aan zijn achtergrond geeft het natuurlijkste resultaat. In Voorkeuren stelt u in hoe sterk het gebied getint wordt.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify is vrije software: u mag het gebruiken, bestuderen, delen en veranderen onder de voorwaarden van de GNU General Public License, versie 3 of (naar uw keuze) een latere versie.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Als er iets misgaat, meld het dan aan wie u Vantify van kreeg. Noem de versie (Help &gt; Info), wat u deed, wat u verwachtte en wat er in plaats daarvan gebeurde, en voeg de foto en het masker (Bewerken &gt; Masker opslaan) toe als u ze mag delen.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>Het opdrachtregelprogramma vantify-fill doet dezelfde vulling zonder venster, voor veel foto&apos;s tegelijk; vantify-fill --help beschrijft het.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Object wordt verwijderd...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Markergrootte</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Een bestaand bestand openen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>De afbeelding onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Het programma afsluiten</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>De laatste actie ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>De laatst ongedaan gemaakte actie opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Wijzigt de algemene programma-instellingen</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Normale weergave</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normale weergave</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>In venster &amp;passen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>In venster passen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Het infovenster van het programma tonen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>De help van het programma tonen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Origineel bekijken</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>De afbeelding is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify meervoudige weergave</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Schilder over het ongewenste object</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Maakt een selectie uit de vrije hand</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Veelhoeklasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Maakt een veelhoekige selectie.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Toverstaf</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Selecteert een deel van de afbeelding op basis van de kleur.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Hulplijnen</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Plaats lijnen die het verwijderen sturen</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Selecteer het ongewenste object door er gewoon overheen te schilderen.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>Het lassogereedschap is eenvoudig te gebruiken en te begrijpen.
U sleept gewoon een selectie uit de vrije hand rond het object of gebied dat u wilt selecteren, zoals u met een potlood iets op een vel papier zou omcirkelen.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>Met de veelhoeklasso maakt u een veelhoekige selectie.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>De toverstaf selecteert automatisch een gebied op basis van de kleurwaarden en de ingestelde tolerantie.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>De tolerantie bepaalt welk kleurbereik wordt geselecteerd als u op het beginpunt klikt.
Hoe hoger de tolerantie, hoe groter de selectie.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>Het hulplijnengereedschap is bedoeld voor lastige afbeeldingen waarin het object dat u wilt verwijderen voor twee verschillende soorten achtergrond staat.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Lees de handleiding&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Lijnen wissen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;Het brongebied bepaalt met welke pixels de selectie wordt gevuld.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Lees de handleiding&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Selectie
wissen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Kan bestand %1 niet lezen.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Bestand geladen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Kan bestand %1 niet schrijven.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Bestand opgeslagen</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Masker openen</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Het masker is niet even groot als de afbeelding.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Onvoldoende geheugen om de selectie te vullen.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Ongedaan maken is mislukt: de pixels die voor deze stap bewaard werden, konden niet worden teruggelezen. Er is niets gewijzigd en de stap blijft in de geschiedenis.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Opnieuw uitvoeren is mislukt: de pixels die voor deze stap bewaard werden, konden niet worden teruggelezen. Er is niets gewijzigd en de stap blijft in de geschiedenis.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>De afbeelding opslaan over het bestand waaruit ze is geopend</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Origineel bekijken: houd deze knop of de toets %1 ingedrukt om de foto te zien zoals hij werd geopend</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Het bestand %1 bestaat niet meer. Het is uit de lijst met recente bestanden verwijderd.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Opslaan schrijft de bewerkte foto over het bestand %1 en het origineel is daarna niet terug te halen. Vervangen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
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
        <translation>ICC-profiel</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>Bestand opgeslagen. Niet behouden: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Selecteert het object binnen een kader dat eromheen is gesleept</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Sleep een kader rond het object dat u wilt verwijderen: het object binnen het kader wordt gevonden en geselecteerd. Dit werkt het best als het object goed afsteekt tegen zijn omgeving.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>Geen object gevonden in het kader: in plaats daarvan is de ingeschreven ellips van het kader geselecteerd.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>Selectie &amp;vergroten</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Vergroot het masker aan alle kanten met het aantal pixels uit de Voorkeuren</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Selectie vergroten</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>De nieuwe taal wordt gebruikt vanaf de volgende start van Vantify.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Klik de hoeken een voor een aan; een klik op de eerste hoek, in zijn cirkel, sluit de omtrek. Escape verwerpt hem.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Masker opslaan</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Het masker in een bestand opslaan</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Masker laden</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Het masker uit een bestand laden</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP-afbeeldingen</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-afbeeldingen</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP-afbeeldingen</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF-afbeeldingen</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF-afbeeldingen</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL-afbeeldingen</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF-afbeeldingen</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Oorspronkelijke kwaliteit behouden</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Taal van het programma</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Markergrootte automatisch aanpassen</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Vulmethode</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Selectie vergroten met</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structuur</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textuur</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Laat hele stukken stemmen over meerdere schalen: randen, lijnen en draden lopen door het gat door. Het best voor gebouwen, horizonnen, hekken en leuningen.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Kopieert pixel na pixel van waar de omgeving het best overeenkomt: fijne textuur blijft scherp. Het best voor gras, zand, gebladerte, water en huid.</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Tint van het brongebied</translation>
    </message>
</context>
</TS>
