<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Slik bruker du Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Hjelpelinjer</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>Kildeområdet</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Brukerstøtte</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Åpne et bilde med Fil &gt; Åpne, eller slipp det på vinduet.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Merk objektet med et av verktøyene til venstre. Ta med litt av omgivelsene, også skyggen.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Trykk på Fjern. Angre henter objektet tilbake hvis du ikke liker resultatet.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Lagre bildet med Fil &gt; Lagre, eller under et nytt navn med Fil &gt; Lagre som.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>En mindre eller større markør</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Hold den inne for å se bildet slik det var da det ble åpnet</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Hold den inne og dra for å flytte visningen; to fingre på styreflaten flytter den også</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Zoom inn, zoom ut, tilpass bildet til vinduet, vis det i 100 %</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Fjern utvalget</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify fjerner uønskede objekter fra bilder: du merker objektet, og Vantify fyller plassen med pikslene rundt.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Verktøyene</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Velg hjelpelinjene og dra en linje over objektet langs grensen mellom de to bakgrunnene, for eksempel der en mur møter himmelen bak en lyktestolpe. Fjern fører da hver bakgrunn videre på sin side av linjen.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Dra i en ende av en linje for å flytte den, klikk på midten for å slette den. Tøm linjer fjerner alle; Fjern bruker dem én gang og tømmer dem.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>Kildeområdet er der Fjern henter de nye pikslene fra. Hvis du ikke maler et selv, er det et rektangel rundt hvert merket objekt, en tredjedel større på hver side, vist med en svak grønn tone.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>For å velge det selv trykker du på Kilde under verktøyene og maler eller omringer området med et hvilket som helst verktøy; trykk på Maske for å merke objektet igjen. Piksler i masken blir aldri brukt.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Et område nær objektet og likt bakgrunnen gir det mest naturlige resultatet. I Innstillinger velger du hvor sterkt området tones.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify er fri programvare: du kan bruke, studere, dele og endre den på vilkårene i GNU General Public License, versjon 3 eller (om du vil) enhver senere versjon.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Hvis noe går galt, si fra til dem du fikk Vantify fra. Oppgi hvilken versjon du bruker (Hjelp &gt; Om), hva du gjorde, hva du ventet og hva som skjedde i stedet, og legg ved bildet og masken (Rediger &gt; Lagre maske) hvis du kan dele dem.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>Kommandolinjeprogrammet vantify-fill gjør den samme fyllingen uten vindu, for mange bilder på en gang; vantify-fill --help beskriver det.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Fjerner objektet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Markørstørrelse</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranse</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Åpne...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Åpne en eksisterende fil</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Lagre bildet med et nytt navn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Avslutt programmet</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Angre den siste handlingen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Gjør om den sist angrede handlingen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Endrer de generelle programinnstillingene</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Normal visning</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>&amp;Tilpass til vinduet</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Tilpass til vinduet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Vis informasjon om programmet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Vis hjelp for programmet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Vis originalen</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Bildet er endret.
Vil du lagre endringene?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify flervisning</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Mal over det uønskede objektet</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Lager et frihåndsutvalg</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygonlasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Lager et mangekantet utvalg.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Tryllestav</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Lar deg velge et område av bildet ut fra fargen.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Hjelpelinjer</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Plasser linjer som styrer fjerningen</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Velg det uønskede objektet ved å male over det.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>Lassoverktøyet er enkelt å bruke og å forstå.
Du drar ganske enkelt et frihåndsutvalg rundt objektet eller området du vil velge, omtrent slik du ville tegnet rundt noe med blyant på et papirark.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>Med polygonlassoen kan du lage mangekantede utvalg.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>Tryllestaven velger automatisk et område ut fra fargeverdiene og toleranseinnstillingen.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>Toleransen bestemmer hvilke farger som blir valgt når du klikker på startpunktet.
Jo høyere toleranse, desto større blir utvalget.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>Hjelpelinjeverktøyet er laget for vanskelige bilder der objektet du vil fjerne, står foran to ulike typer bakgrunn.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Les veiledningen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Tøm linjer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Fravelg</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;Med kildeområdet bestemmer du hvilke piksler som brukes til å fylle det valgte området.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Les veiledningen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Tøm
utvalg</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Åpne bilde</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Kan ikke lese filen %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Filen er lastet inn</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Kan ikke skrive filen %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Filen er lagret</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Åpne maske</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Masken har ikke samme størrelse som bildet.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Ikke nok minne til å fylle utvalget.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Angre mislyktes: pikslene som ble tatt vare på for dette trinnet, kunne ikke leses inn igjen. Ingenting ble endret, og trinnet blir værende i historikken.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Gjør om mislyktes: pikslene som ble tatt vare på for dette trinnet, kunne ikke leses inn igjen. Ingenting ble endret, og trinnet blir værende i historikken.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Lagre bildet over filen det ble åpnet fra</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Åpne &amp;nylig brukte</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Vis original: hold inne denne knappen eller tasten %1 for å se bildet slik det var da det ble åpnet</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Filen %1 finnes ikke lenger. Den er fjernet fra listen over nylig brukte filer.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Lagre skriver det redigerte bildet over filen %1, og originalen kan ikke hentes tilbake. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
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
        <translation>ICC-profil</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>Filen er lagret. Ikke beholdt: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Velger objektet inne i en ramme dratt rundt det</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Dra en ramme rundt objektet du vil fjerne: objektet inne i rammen blir funnet og valgt. Det fungerer best når objektet skiller seg tydelig ut fra omgivelsene.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>Fant ikke noe objekt i rammen: rammens innskrevne ellipse ble valgt i stedet.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>&amp;Utvid utvalget</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Utvider masken på alle kanter med pikslene som er valgt i Innstillinger</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Utvid utvalget</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>Det nye språket brukes fra neste gang Vantify startes.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Klikk på hjørnene ett etter ett; et klikk på det første hjørnet, i sirkelen, lukker omrisset. Esc forkaster det.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Lagre maske</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Lagre masken i en fil</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Last inn maske</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Last inn masken fra en fil</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Alle bilder</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-bilder</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP-bilder</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-bilder</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-bilder</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP-bilder</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF-bilder</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF-bilder</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL-bilder</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF-bilder</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Behold den opprinnelige kvaliteten</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Tøm listen</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Programspråk</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Juster markørstørrelsen automatisk</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Fyllmetode</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Utvid utvalget med</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Tekstur</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Lar hele flekker stemme over flere skalaer: kanter, linjer og ledninger fortsetter gjennom hullet. Best for bygninger, horisonter, gjerder og rekkverk.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Kopierer én piksel etter den andre fra der omgivelsene passer best: fin tekstur forblir skarp. Best for gress, sand, løv, vann og hud.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Fargetone for kildeområdet</translation>
    </message>
</context>
</TS>
