<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
