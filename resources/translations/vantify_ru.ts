<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Удаление объекта...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Размер маркера</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Открыть существующий файл</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Сохранить изображение под новым именем</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Повторить последнее отменённое действие</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Изменение общих настроек программы</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Обычный масштаб</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Обычный масштаб</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>&amp;По размеру окна</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Показать справку по программе</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>П&amp;равка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Показать оригинал</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Изображение было изменено.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify: мультипросмотр</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Закрасьте ненужный объект</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Создаёт произвольное выделение</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Прямолинейное лассо</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Создаёт многоугольное выделение.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Волшебная палочка</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Позволяет выделить область изображения по её цвету.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Направляющие</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Расставьте линии, которые направляют удаление</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Выделите ненужный объект, просто закрасив его.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>Инструмент «Лассо» прост и понятен в использовании.
Просто обведите произвольное выделение вокруг объекта или области, которую хотите выделить, — так же, как вы обвели бы что-нибудь карандашом на листе бумаги.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>Инструмент «Прямолинейное лассо» позволяет создавать многоугольные выделения.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>«Волшебная палочка» автоматически выделяет область по значениям цвета и допуску.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>Допуск определяет диапазон цветов, выделяемых щелчком по начальной точке.
Чем больше допуск, тем больше выделение.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>Инструмент «Направляющие» предназначен для сложных изображений, в которых за удаляемым объектом находится фон двух разных видов.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Читать руководство&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Очистить линии</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;Область-источник задаёт, какими пикселями заполняется выделение.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Читать руководство&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Снять
выделение</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Файл загружен</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Не удаётся записать файл %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Открыть маску</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Размер маски не совпадает с размером изображения.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Недостаточно памяти, чтобы заполнить выделенную область.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Не удалось отменить действие: сохранённые для этого шага пиксели не удалось прочитать. Ничего не изменилось, шаг остался в истории.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Не удалось повторить действие: сохранённые для этого шага пиксели не удалось прочитать. Ничего не изменилось, шаг остался в истории.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Сохранить изображение поверх файла, из которого оно открыто</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Оригинал: удерживайте эту кнопку или клавишу %1, чтобы увидеть фото таким, каким оно было открыто</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>Файла %1 больше нет. Он удалён из списка недавних файлов.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>При сохранении отредактированное фото будет записано поверх файла %1, и оригинал нельзя будет вернуть. Заменить его?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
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
        <translation>профиль ICC</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>Файл сохранён. Не сохранено: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Выделяет объект внутри рамки, растянутой вокруг него</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Растяните рамку вокруг объекта, который нужно удалить: объект внутри рамки будет найден и выделен. Лучше всего это работает, когда объект заметно отличается от окружения.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>В рамке не найден объект: вместо него выделен эллипс, вписанный в рамку.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>&amp;Расширить выделение</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Расширить маску со всех сторон на число пикселей, заданное в настройках</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Расширить выделение</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>Новый язык будет использоваться после следующего запуска Vantify.</translation>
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
        <translation>Качество</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Сохранить исходное качество</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Автоматически подбирать размер маркера</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Способ заполнения</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Расширять выделение на</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Целые фрагменты голосуют на нескольких масштабах: края, линии и провода продолжаются через дыру. Лучше всего для зданий, горизонта, заборов и перил.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Копирует пиксель за пикселем оттуда, где окружение совпадает лучше всего: мелкая текстура остаётся чёткой. Лучше всего для травы, песка, листвы, воды и кожи.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Оттенок области-источника</translation>
    </message>
</context>
</TS>
