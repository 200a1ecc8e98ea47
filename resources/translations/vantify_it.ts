<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
