<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Cómo usar Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Líneas guía</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>El área donante</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Abra una foto con Archivo &gt; Abrir, o arrástrela a la ventana.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Marque el objeto con una de las herramientas de la izquierda. Incluya un poco de su entorno, también su sombra.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Pulse Eliminar. Deshacer recupera el objeto si el resultado no le gusta.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Guarde la foto con Archivo &gt; Guardar, o con otro nombre con Archivo &gt; Guardar como.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Un marcador más pequeño o más grande</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Manténgala pulsada para ver la foto tal como se abrió</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Manténgala pulsada y arrastre para mover la vista; dos dedos en el panel táctil también la mueven</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Acercar, alejar, ajustar la foto a la ventana, mostrarla al 100 %</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify elimina objetos no deseados de las fotos: usted marca el objeto y Vantify rellena su lugar con los píxeles de alrededor.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Las herramientas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Elija las líneas guía y trace una línea sobre el objeto a lo largo del borde entre los dos fondos, por ejemplo donde un muro se junta con el cielo detrás de una farola. Eliminar continúa entonces cada fondo en su lado de la línea.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Arrastre un extremo de una línea para moverla y haga clic en su centro para borrarla. Borrar líneas las quita todas; Eliminar las usa una vez y las borra.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>El área donante es de donde Eliminar toma los píxeles nuevos. Si no pinta una, es un rectángulo alrededor de cada objeto marcado, un tercio más grande por cada lado, que se ve como un tinte verde suave.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Para elegirla usted, pulse Donante bajo las herramientas y pinte o contornee el área con cualquier herramienta; pulse Máscara para volver a marcar el objeto. Los píxeles de la máscara nunca se toman.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Un área cercana al objeto y parecida a su fondo da el resultado más natural. En Preferencias se elige cuánto se tiñe el área.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify es software libre: puede usarlo, estudiarlo, compartirlo y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Si algo falla, avise a quienes le dieron Vantify. Indique qué versión usa (Ayuda &gt; Acerca de), qué hizo, qué esperaba y qué pasó en su lugar, y adjunte la foto y su máscara (Edición &gt; Guardar máscara) si puede compartirlas.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>El programa de línea de órdenes vantify-fill hace el mismo relleno sin ventana, para muchas fotos a la vez; vantify-fill --help lo describe.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Eliminando el objeto...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Tamaño del marcador</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir un archivo existente</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Guardar la imagen con otro nombre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Cambia la configuración general del programa</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Vista &amp;normal</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar la información acerca de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostrar la ayuda de la aplicación</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Pinte sobre el objeto no deseado</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crea una selección a mano alzada</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crea una selección poligonal.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varita mágica</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Permite seleccionar un área de la imagen según su color.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Líneas guía</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Coloque líneas para guiar la eliminación</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Seleccione el objeto no deseado simplemente pintando sobre él.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>La herramienta Lazo es fácil de usar y de entender.
Solo tiene que arrastrar una selección a mano alzada alrededor del objeto o del área que desea seleccionar, igual que rodearía algo con un lápiz en una hoja de papel.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>La herramienta Lazo poligonal permite crear selecciones poligonales.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>La Varita mágica selecciona automáticamente un área según los valores de color y la tolerancia.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>La tolerancia determina el rango de colores que se selecciona al hacer clic en el punto inicial.
Cuanto mayor sea, más amplia será la selección.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>La herramienta Líneas guía está pensada para imágenes complicadas en las que el objeto que desea eliminar tiene detrás dos tipos de fondo distintos.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Leer el tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Borrar líneas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Donante</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;El área donante determina qué píxeles se usan para rellenar la selección.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Leer el tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Borrar
selección</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Archivo cargado</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Abrir máscara</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>El tamaño de la máscara no coincide con el de la imagen.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>No hay suficiente memoria para rellenar la selección.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>No se pudo deshacer: los píxeles guardados para este paso no se pudieron volver a leer. No se ha cambiado nada y el paso sigue en el historial.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>No se pudo rehacer: los píxeles guardados para este paso no se pudieron volver a leer. No se ha cambiado nada y el paso sigue en el historial.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Guardar la imagen sobre el archivo del que se abrió</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Ver original: mantenga pulsado este botón o la tecla %1 para ver la foto tal como se abrió</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>El archivo %1 ya no existe. Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Guardar escribe la foto editada sobre el archivo %1 y el original no se podrá recuperar. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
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
        <translation>perfil ICC</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>Archivo guardado. No se conserva: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Selecciona el objeto dentro de un recuadro trazado a su alrededor</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Arrastre un recuadro alrededor del objeto que quiere eliminar: el objeto dentro del recuadro se detecta y se selecciona. Funciona mejor cuando el objeto destaca sobre lo que lo rodea.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>No se encontró ningún objeto en el recuadro: en su lugar se seleccionó la elipse inscrita en él.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>&amp;Ampliar selección</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Amplía la máscara por todos los lados en los píxeles fijados en Preferencias</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Ampliar selección</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de Vantify.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Haga clic en las esquinas una tras otra; un clic en la primera esquina, dentro de su círculo, cierra el contorno. Escape lo descarta.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Guardar máscara</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Guardar la máscara en un archivo</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Cargar máscara</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Cargar la máscara desde un archivo</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>Imágenes BMP</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Imágenes TIFF</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>Imágenes WebP</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>Imágenes HEIC/HEIF</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>Imágenes AVIF</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>Imágenes JPEG XL</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>Imágenes GIF</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Conservar la calidad original</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Borrar la lista</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Ajustar automáticamente el tamaño del marcador</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Método de relleno</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Ampliar la selección en</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Deja que parches enteros voten en varias escalas: bordes, líneas y cables continúan a través del hueco. Ideal para edificios, horizontes, vallas y barandillas.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Copia un píxel tras otro de donde el entorno coincide mejor: la textura fina sigue nítida. Ideal para hierba, arena, follaje, agua y piel.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Tinte del área donante</translation>
    </message>
</context>
</TS>
