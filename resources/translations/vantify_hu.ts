<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>A Vantify használata</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Segédvonalak</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>A forrásterület</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Nyisson meg egy fényképet a Fájl &gt; Megnyitás paranccsal, vagy húzza az ablakra.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Jelölje meg a tárgyat a bal oldali eszközök egyikével. Vegyen hozzá egy kicsit a környezetéből, az árnyékát is.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Nyomja meg az Eltávolítás gombot. Ha nem tetszik az eredmény, a Visszavonás visszahozza a tárgyat.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Mentse a fényképet a Fájl &gt; Mentés paranccsal, vagy új néven a Fájl &gt; Mentés másként paranccsal.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Kisebb vagy nagyobb jelölő</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Tartsa lenyomva, hogy a fényképet a megnyitáskori állapotában lássa</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Lenyomva tartva és húzva mozgatja a nézetet; az érintőpadon két ujjal is mozgatható</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Nagyítás, kicsinyítés, a fénykép igazítása az ablakhoz, megjelenítés 100%-on</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>A kijelölés törlése</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>A Vantify eltávolítja a nem kívánt tárgyakat a fényképekről: ön megjelöli a tárgyat, a Vantify pedig kitölti a helyét a környező képpontokból.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Az eszközök</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Válassza a segédvonalakat, és húzzon egy vonalat a tárgyon át a két háttér határa mentén, például ahol egy lámpaoszlop mögött a fal az éggel találkozik. Az Eltávolítás ezután mindkét hátteret a vonal saját oldalán folytatja.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Egy vonal végét húzva mozgathatja, a közepére kattintva törölheti. A Vonalak törlése mindet eltávolítja; az Eltávolítás egyszer használja, majd törli őket.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>A forrásterület az a hely, ahonnan az Eltávolítás az új képpontokat veszi. Ha nem fest sajátot, ez minden megjelölt tárgy körül egy téglalap, minden oldalon egyharmaddal nagyobb, halvány zöld árnyalattal jelölve.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Ha maga választaná ki, nyomja meg az eszközök alatt a Forrás gombot, és fesse be vagy rajzolja körül a területet bármelyik eszközzel; a Maszk gombbal ismét a tárgyat jelöli. A maszk képpontjait sosem veszi.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>A tárgyhoz közeli, a hátteréhez hasonló terület adja a legtermészetesebb eredményt. A Beállításokban adható meg, mennyire legyen színezve a terület.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>A Vantify szabad szoftver: a GNU General Public License 3. vagy (választása szerint) bármely későbbi változatának feltételei szerint használhatja, tanulmányozhatja, terjesztheti és módosíthatja.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Ha valami nem működik, szóljon azoknak, akiktől a Vantifyt kapta. Adja meg a változatot (Súgó &gt; Névjegy), hogy mit tett, mit várt és mi történt helyette, és csatolja a fényképet és a maszkját (Szerkesztés &gt; Maszk mentése), ha megoszthatja őket.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>A vantify-fill parancssori program ablak nélkül végzi ugyanezt a kitöltést, sok fényképre egyszerre; a vantify-fill --help leírja.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Objektum eltávolítása...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Jelölő mérete</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tűrés</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Meglévő fájl megnyitása</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>A kép mentése új néven</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Kilépés az alkalmazásból</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Az utolsó művelet visszavonása</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>A legutóbb visszavont művelet megismétlése</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>A program általános beállításainak módosítása</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Normál né&amp;zet</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normál nézet</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>&amp;Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>&amp;Ablakhoz igazítás</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ablakhoz igazítás</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Az alkalmazás névjegyének megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Az alkalmazás súgójának megjelenítése</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Eredeti megtekintése</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>A kép megváltozott.
Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify többnézetes panel</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Jelölő</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Fesse át a nem kívánt objektumot</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasszó</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Szabadkézi kijelölést készít</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Sokszög lasszó</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Sokszög alakú kijelölést készít.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varázspálca</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>A kép egy területét a színe alapján jelöli ki.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Segédvonalak</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Vonalak elhelyezése az eltávolítás irányításához</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Jelölje ki a nem kívánt objektumot úgy, hogy egyszerűen átfesti.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>A Lasszó eszköz könnyen használható és érthető.
Egyszerűen húzzon szabadkézi kijelölést a kijelölni kívánt objektum vagy terület köré, ahogyan ceruzával körberajzolna valamit egy papírlapon.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>A Sokszög lasszó eszközzel sokszög alakú kijelölést készíthet.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>A Varázspálca a színértékek és a tűrés alapján automatikusan kijelöl egy területet.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>A tűrés határozza meg, milyen színek kerülnek a kijelölésbe a kiindulópontra kattintva.
Minél nagyobb a tűrés, annál nagyobb a kijelölés.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>A Segédvonalak eszköz azokhoz a bonyolult képekhez való, amelyeken az eltávolítandó objektum mögött kétféle háttér látható.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Útmutató elolvasása&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Vonalak törlése</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Kivonás</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maszk</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;A forrásterület szabja meg, mely képpontok töltik ki a kijelölést.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Útmutató elolvasása&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Kijelölés
törlése</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Kép megnyitása</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>A(z) %1 fájl nem olvasható.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Fájl betöltve</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fájl mentve</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Maszk megnyitása</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>A maszk mérete nem egyezik a kép méretével.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Nincs elég memória a kijelölés kitöltéséhez.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>A visszavonás nem sikerült: a lépéshez megőrzött képpontokat nem sikerült visszaolvasni. Semmi sem változott, a lépés az előzményekben marad.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Az újra végrehajtás nem sikerült: a lépéshez megőrzött képpontokat nem sikerült visszaolvasni. Semmi sem változott, a lépés az előzményekben marad.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Men&amp;tés</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>A kép mentése abba a fájlba, amelyből megnyitotta</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Eredeti megtekintése: tartsa lenyomva ezt a gombot vagy a(z) %1 billentyűt, hogy a fényképet a megnyitáskori állapotában lássa</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>A(z) %1 fájl már nem létezik. Eltávolítottuk a legutóbbi fájlok listájáról.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>A mentés a szerkesztett fényképet a(z) %1 fájlba írja, és az eredeti nem állítható vissza. Lecseréli?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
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
        <translation>Fájl mentve. Nem maradt meg: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objektum</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Kijelöli a köré húzott keretben lévő objektumot</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Húzzon keretet az eltávolítandó objektum köré: a program megkeresi és kijelöli a kereten belüli objektumot. Akkor működik a legjobban, ha az objektum jól elüt a környezetétől.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>A keretben nem található objektum: helyette a keretbe írt ellipszis lett kijelölve.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>Kijelölés &amp;növelése</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>A maszkot minden oldalon a Beállításokban megadott képponttal növeli</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Kijelölés növelése</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>Az új nyelv a Vantify következő indításától érvényes.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Kattintson a sarkokra egymás után; az első sarokra, a körébe kattintva zárja le a körvonalat. Az Escape elveti.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Maszk mentése</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>A maszk mentése fájlba</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Maszk betöltése</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Maszk betöltése fájlból</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Minden kép</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-képek</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP-képek</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-képek</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-képek</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP-képek</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF-képek</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF-képek</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL-képek</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF-képek</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Az eredeti minőség megtartása</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Lista törlése</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Kezelőfelület nyelve</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Jelölőméret automatikus igazítása</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Kitöltési módszer</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Kijelölés növelése</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Szerkezet</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textúra</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Egész foltokat szavaztat több léptéken: az élek, vonalak és vezetékek továbbfutnak a lyukon át. Épületekhez, horizonthoz, kerítésekhez és korlátokhoz a legjobb.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Képpontról képpontra másol onnan, ahol a környezet a legjobban egyezik: a finom textúra éles marad. Fűhöz, homokhoz, lombhoz, vízhez és bőrhöz a legjobb.</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Forrásterület színezése</translation>
    </message>
</context>
</TS>
