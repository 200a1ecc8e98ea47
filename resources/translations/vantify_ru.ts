<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Как пользоваться Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Направляющие</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>Область-источник</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Откройте фото командой Файл &gt; Открыть или перетащите его в окно.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Отметьте объект одним из инструментов слева. Захватите немного окружения, и тень тоже.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Нажмите «Удалить». Если результат не понравится, «Отменить» вернёт объект.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Сохраните фото командой Файл &gt; Сохранить или под новым именем — Файл &gt; Сохранить как.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Маркер меньше или больше</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Удерживайте, чтобы увидеть фото таким, каким оно было открыто</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Удерживайте и тяните, чтобы сдвинуть вид; двумя пальцами на тачпаде тоже можно</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Увеличить, уменьшить, вписать фото в окно, показать в масштабе 100 %</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Очистить выделение</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify убирает с фотографий лишние объекты: вы отмечаете объект, а Vantify заполняет его место пикселями вокруг.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Выберите направляющие и проведите линию через объект вдоль границы двух фонов, например там, где за фонарным столбом стена встречается с небом. «Удалить» продолжит каждый фон со своей стороны линии.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Перетащите конец линии, чтобы сдвинуть её, щёлкните по середине, чтобы удалить. «Очистить линии» убирает все; «Удалить» использует их один раз и стирает.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>Область-источник — это место, откуда «Удалить» берёт новые пиксели. Пока вы не нарисуете свою, это прямоугольник вокруг каждого отмеченного объекта, на треть больше с каждой стороны, показанный лёгким зелёным оттенком.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Чтобы выбрать её самому, нажмите «Источник» под инструментами и закрасьте или обведите область любым инструментом; «Маска» снова отмечает объект. Пиксели маски никогда не берутся.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Область рядом с объектом и похожая на его фон даёт самый естественный результат. В настройках задаётся, насколько сильно область подкрашена.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify — свободная программа: её можно использовать, изучать, распространять и изменять на условиях GNU General Public License версии 3 или (по вашему выбору) любой более поздней версии.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Если что-то пошло не так, сообщите тем, от кого вы получили Vantify. Укажите версию (Справка &gt; О программе), что вы делали, чего ожидали и что произошло, и приложите фото и его маску (Правка &gt; Сохранить маску), если можете ими поделиться.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>Программа командной строки vantify-fill выполняет то же заполнение без окна, сразу для многих фото; её описание — vantify-fill --help.</translation>
    </message>
</context>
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
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Щёлкайте по углам один за другим; щелчок по первому углу, в его кружке, замыкает контур. Escape отменяет его.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Сохранить маску</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Сохранить маску в файл</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Загрузить маску</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Загрузить маску из файла</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>Изображения BMP</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Изображения TIFF</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>Изображения WebP</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>Изображения HEIC/HEIF</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>Изображения AVIF</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>Изображения JPEG XL</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>Изображения GIF</translation>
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
