<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Come usare Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Linee guida</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>L&apos;area sorgente</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Apri una foto con File &gt; Apri, oppure trascinala sulla finestra.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Segna l&apos;oggetto con uno degli strumenti a sinistra. Prendi anche un po&apos; di ciò che lo circonda, ombra compresa.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Premi Rimuovi. Annulla riporta l&apos;oggetto se il risultato non ti piace.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Salva la foto con File &gt; Salva, o con un nuovo nome con File &gt; Salva con nome.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Un pennarello più piccolo o più grande</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Tienilo premuto per vedere la foto com&apos;era all&apos;apertura</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Tienilo premuto e trascina per spostare la vista; anche due dita sul touchpad la spostano</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Ingrandisci, riduci, adatta la foto alla finestra, mostrala al 100%</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Cancella la selezione</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify toglie gli oggetti indesiderati dalle foto: tu segni l&apos;oggetto e Vantify ne riempie il posto con i pixel intorno.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Gli strumenti</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Scegli le linee guida e traccia una linea sull&apos;oggetto lungo il confine tra i due sfondi, per esempio dove un muro incontra il cielo dietro un lampione. Rimuovi continua poi ogni sfondo dal suo lato della linea.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Trascina un&apos;estremità di una linea per spostarla, fai clic sul suo centro per eliminarla. Cancella linee le toglie tutte; Rimuovi le usa una volta e poi le cancella.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>L&apos;area sorgente è il luogo da cui Rimuovi prende i nuovi pixel. Se non ne dipingi una, è un rettangolo intorno a ogni oggetto segnato, più grande di un terzo su ogni lato, mostrato con una leggera tinta verde.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Per sceglierla tu, premi Sorgente sotto gli strumenti e dipingi o contorna l&apos;area con uno strumento qualsiasi; premi Maschera per tornare a segnare l&apos;oggetto. I pixel della maschera non vengono mai presi.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Un&apos;area vicina all&apos;oggetto e simile al suo sfondo dà il risultato più naturale. Nelle Preferenze si sceglie quanto è colorata l&apos;area.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify è software libero: puoi usarlo, studiarlo, condividerlo e modificarlo secondo i termini della GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Se qualcosa non va, avvisa chi ti ha dato Vantify. Indica la versione (Guida &gt; Informazioni), che cosa hai fatto, che cosa ti aspettavi e che cosa è successo invece, e allega la foto e la sua maschera (Modifica &gt; Salva maschera) se puoi condividerle.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>Il programma da riga di comando vantify-fill fa lo stesso riempimento senza finestra, per molte foto alla volta; vantify-fill --help lo descrive.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Rimozione dell&apos;oggetto...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Dimensione pennarello</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Apri un file esistente</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Salva l&apos;immagine con un nuovo nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Ripeti l&apos;ultima azione annullata</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Modifica le impostazioni generali del programma</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Vista &amp;normale</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Vista normale</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra le informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostra la guida dell&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Mostra originale</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify multivista</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pennarello</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Dipingi sopra l&apos;oggetto indesiderato</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crea una selezione a mano libera</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonale</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crea una selezione poligonale.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Bacchetta magica</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Consente di selezionare un&apos;area dell&apos;immagine in base al colore.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Linee guida</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Traccia linee per guidare la rimozione</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Seleziona l&apos;oggetto indesiderato semplicemente dipingendoci sopra.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>Lo strumento Lazo è facile da usare e da capire.
Basta trascinare una selezione a mano libera attorno all&apos;oggetto o all&apos;area da selezionare, come quando si contorna qualcosa a matita su un foglio di carta.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>Lo strumento Lazo poligonale consente di creare selezioni poligonali.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>La Bacchetta magica seleziona automaticamente un&apos;area in base ai valori di colore e alla tolleranza impostata.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>La tolleranza determina la gamma di colori selezionati con il clic sul punto iniziale.
Più alta è la tolleranza, più ampia è la selezione.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>Lo strumento Linee guida è pensato per le immagini complesse in cui l&apos;oggetto da rimuovere si trova davanti a due tipi diversi di sfondo.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Leggi il tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Cancella linee</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;L&apos;area sorgente stabilisce quali pixel riempiono la selezione.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Leggi il tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Cancella
selezione</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Apri maschera</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Le dimensioni della maschera non corrispondono a quelle dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Memoria insufficiente per riempire la selezione.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Annulla non è riuscito: i pixel conservati per questo passaggio non si possono rileggere. Non è cambiato nulla e il passaggio resta nella cronologia.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Ripeti non è riuscito: i pixel conservati per questo passaggio non si possono rileggere. Non è cambiato nulla e il passaggio resta nella cronologia.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Salva l&apos;immagine sul file da cui è stata aperta</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Mostra originale: tieni premuto questo pulsante o il tasto %1 per vedere la foto com&apos;era all&apos;apertura</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Il file %1 non esiste più. È stato tolto dall&apos;elenco dei file recenti.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Salva scrive la foto modificata sul file %1 e l&apos;originale non potrà essere recuperato. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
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
        <translation>profilo ICC</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>File salvato. Non conservato: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Seleziona l&apos;oggetto all&apos;interno di un riquadro tracciato intorno a esso</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Trascina un riquadro intorno all&apos;oggetto da rimuovere: l&apos;oggetto all&apos;interno del riquadro viene individuato e selezionato. Funziona meglio quando l&apos;oggetto si distingue da ciò che lo circonda.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>Nessun oggetto trovato nel riquadro: è stata selezionata invece l&apos;ellisse inscritta nel riquadro.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>&amp;Espandi selezione</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Allarga la maschera su ogni lato dei pixel impostati nelle Preferenze</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Espandi selezione</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>La nuova lingua sarà usata dal prossimo avvio di Vantify.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Fai clic sugli angoli uno dopo l&apos;altro; un clic sul primo angolo, nel suo cerchio, chiude il contorno. Esc lo annulla.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Salva maschera</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Salva la maschera in un file</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Carica maschera</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Carica la maschera da un file</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>Immagini BMP</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Immagini TIFF</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>Immagini WebP</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>Immagini HEIC/HEIF</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>Immagini AVIF</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>Immagini JPEG XL</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>Immagini GIF</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Mantieni la qualità originale</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Adatta automaticamente la dimensione del pennarello</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Metodo di riempimento</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Espandi la selezione di</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Fa votare intere porzioni su più scale: bordi, linee e fili proseguono attraverso il buco. Ideale per edifici, orizzonti, recinzioni e ringhiere.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Copia un pixel dopo l’altro da dove i dintorni corrispondono meglio: la trama fine resta nitida. Ideale per erba, sabbia, fogliame, acqua e pelle.</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Tinta dell&apos;area sorgente</translation>
    </message>
</context>
</TS>
