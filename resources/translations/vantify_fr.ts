<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Utiliser Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Lignes de guidage</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>La zone source</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Ouvrez une photo avec Fichier &gt; Ouvrir, ou déposez-la sur la fenêtre.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Marquez l&apos;objet avec l&apos;un des outils de gauche. Prenez un peu de ses alentours, son ombre aussi.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Appuyez sur Supprimer. Annuler fait revenir l&apos;objet si le résultat ne vous plaît pas.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Enregistrez la photo avec Fichier &gt; Enregistrer, ou sous un nouveau nom avec Fichier &gt; Enregistrer sous.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Un marqueur plus petit ou plus grand</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Maintenez-la enfoncée pour voir la photo telle qu&apos;elle a été ouverte</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Maintenez-la et faites glisser pour déplacer la vue ; deux doigts sur le pavé tactile la déplacent aussi</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Zoom avant, zoom arrière, ajuster la photo à la fenêtre, l&apos;afficher à 100 %</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify supprime les objets indésirables des photos : vous marquez l&apos;objet, et Vantify remplit sa place avec les pixels alentour.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Les outils</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Choisissez les lignes de guidage et tracez une ligne à travers l&apos;objet, le long de la limite entre les deux arrière-plans, par exemple là où un mur rencontre le ciel derrière un lampadaire. Supprimer prolonge alors chaque arrière-plan de son côté de la ligne.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Faites glisser une extrémité d&apos;une ligne pour la déplacer, cliquez sur son milieu pour la supprimer. Effacer les lignes les retire toutes ; Supprimer les utilise une fois puis les efface.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>La zone source est l&apos;endroit où Supprimer prend les nouveaux pixels. Tant que vous n&apos;en peignez pas, c&apos;est un rectangle autour de chaque objet marqué, plus grand d&apos;un tiers de chaque côté, affiché en légère teinte verte.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Pour la choisir vous-même, appuyez sur Source sous les outils et peignez ou entourez la zone avec n&apos;importe quel outil ; appuyez sur Masque pour marquer à nouveau l&apos;objet. Les pixels du masque ne sont jamais pris.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Une zone proche de l&apos;objet et semblable à son arrière-plan donne le résultat le plus naturel. Les Préférences règlent l&apos;intensité de la teinte de la zone.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify est un logiciel libre : vous pouvez l&apos;utiliser, l&apos;étudier, le partager et le modifier selon les termes de la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Si quelque chose ne va pas, dites-le à ceux de qui vous tenez Vantify. Indiquez la version utilisée (Aide &gt; À propos), ce que vous avez fait, ce que vous attendiez et ce qui s&apos;est passé, et joignez la photo et son masque (Édition &gt; Enregistrer le masque) si vous pouvez les partager.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>Le programme en ligne de commande vantify-fill fait le même remplissage sans fenêtre, pour de nombreuses photos à la fois ; vantify-fill --help le décrit.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Suppression de l&apos;objet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Taille du marqueur</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Enregistrer l&apos;image sous un nouveau nom</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir la dernière action annulée</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Modifie les réglages généraux du programme</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Vue &amp;normale</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Vue normale</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la fenêtre À propos de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Afficher l&apos;aide de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Voir l&apos;original</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify multivue</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Peindre sur l&apos;objet indésirable</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crée une sélection à main levée</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso polygonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crée une sélection polygonale.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Baguette magique</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Permet de sélectionner une zone de l&apos;image d&apos;après sa couleur.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Lignes de guidage</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Placer des lignes pour guider la suppression</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Sélectionnez l&apos;objet indésirable en peignant simplement dessus.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>L&apos;outil Lasso est simple à utiliser et à comprendre.
Il suffit de tracer à main levée une sélection autour de l&apos;objet ou de la zone à sélectionner, comme vous entoureriez quelque chose au crayon sur une feuille de papier.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>L&apos;outil Lasso polygonal permet de créer une sélection polygonale.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>La Baguette magique sélectionne automatiquement une zone d&apos;après les valeurs de couleur et la tolérance.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>La tolérance fixe la plage de couleurs sélectionnées au clic sur le point de départ.
Plus elle est élevée, plus la sélection est grande.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>L&apos;outil Lignes de guidage est destiné aux images complexes où l&apos;objet à supprimer se trouve devant deux types d&apos;arrière-plan différents.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Lire le tutoriel&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Effacer les lignes</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;La zone source permet de choisir les pixels qui servent à remplir la zone sélectionnée.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Lire le tutoriel&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Effacer la
sélection</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Fichier chargé</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Ouvrir un masque</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>La taille du masque ne correspond pas à celle de l&apos;image.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Mémoire insuffisante pour remplir la sélection.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Échec de l’annulation : les pixels conservés pour cette étape n’ont pas pu être relus. Rien n’a été modifié, et l’étape reste dans l’historique.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Échec du rétablissement : les pixels conservés pour cette étape n’ont pas pu être relus. Rien n’a été modifié, et l’étape reste dans l’historique.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Enregistrer l&apos;image dans le fichier d&apos;où elle a été ouverte</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Voir l&apos;original : maintenez ce bouton ou la touche %1 enfoncé pour voir la photo telle qu&apos;elle a été ouverte</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Le fichier %1 n&apos;existe plus. Il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Enregistrer écrit la photo modifiée sur le fichier %1, et l&apos;original ne pourra pas être récupéré. Le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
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
        <translation>profil ICC</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>Fichier enregistré. Non conservé : %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Sélectionne l&apos;objet à l&apos;intérieur d&apos;un cadre tracé autour de lui</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Tracez un cadre autour de l&apos;objet à supprimer : l&apos;objet à l&apos;intérieur du cadre est détecté et sélectionné. Cela fonctionne au mieux lorsque l&apos;objet se détache de ce qui l&apos;entoure.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>Aucun objet trouvé dans le cadre : l&apos;ellipse inscrite dans le cadre a été sélectionnée à la place.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>A&amp;grandir la sélection</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Agrandit le masque de tous côtés du nombre de pixels fixé dans les Préférences</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Agrandir la sélection</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Vantify.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Cliquez sur les coins l&apos;un après l&apos;autre ; un clic sur le premier coin, dans son cercle, ferme le contour. Échap l&apos;abandonne.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Enregistrer le masque dans un fichier</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Charger le masque depuis un fichier</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>Images BMP</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>Images WebP</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>Images HEIC/HEIF</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>Images AVIF</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>Images JPEG XL</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>Images GIF</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Conserver la qualité d&apos;origine</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Ajuster automatiquement la taille du marqueur</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Méthode de remplissage</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Agrandir la sélection de</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Fait voter des morceaux entiers sur plusieurs échelles : les bords, les lignes et les fils se prolongent à travers le trou. Idéal pour les bâtiments, les horizons, les clôtures et les rambardes.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Copie un pixel après l’autre depuis l’endroit où les alentours correspondent le mieux : la texture fine reste nette. Idéal pour l’herbe, le sable, le feuillage, l’eau et la peau.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Teinte de la zone source</translation>
    </message>
</context>
</TS>
