<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>如何使用 Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>引导线</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>源区域</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>用“文件 &gt; 打开”打开照片，或把照片拖到窗口上。</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>用左侧的某个工具标记对象。把它周围的一点区域和它的影子也一起标上。</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>按“移除”。如果结果不满意，“撤销”会把对象恢复。</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>用“文件 &gt; 保存”保存照片，或用“文件 &gt; 另存为”以新名称保存。</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>更小或更大的标记笔</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>按住可查看打开时的照片</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>按住并拖动可移动视图；在触摸板上用两根手指也可以移动</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>放大、缩小、使照片适合窗口、以 100% 显示</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>清除选区</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify 从照片中去除不需要的物体：你标记对象，Vantify 用周围的像素填补它的位置。</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>选择引导线，沿两种背景的分界线画一条穿过对象的线，例如路灯后面墙与天空相接的地方。“移除”会让每种背景在线的各自一侧延续。</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>拖动线的端点可移动它，单击线的中点可删除它。“清除线条”删除所有线；“移除”使用一次后清除它们。</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>源区域是“移除”取新像素的地方。除非你自己画一个，它就是每个已标记对象周围的矩形，每边大三分之一，以淡绿色显示。</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>要自己选择，请按工具下方的“源区域”，用任意工具涂画或圈出区域；按“蒙版”可重新标记对象。蒙版中的像素绝不会被取用。</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>靠近对象且与其背景相似的区域效果最自然。在“首选项”中可设置区域着色的深浅。</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify 是自由软件：你可以按照 GNU 通用公共许可证第 3 版或（由你选择）任何更高版本的条款使用、研究、分享和修改它。</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>出现问题时，请告诉你获得 Vantify 的来源。说明所用版本（“帮助 &gt; 关于”）、你做了什么、期望什么、实际发生了什么；如果可以分享，请附上照片及其蒙版（“编辑 &gt; 保存蒙版”）。</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>命令行程序 vantify-fill 不用窗口即可完成同样的填充，可一次处理多张照片；vantify-fill --help 有说明。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>正在移除对象...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>标记笔大小</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>打开现有文件</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>以新名称保存图像</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>撤销上一步操作</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>重做上一步撤销的操作</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>更改程序的常规设置</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>正常视图(&amp;N)</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>正常视图</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>适合窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>显示应用程序的帮助</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>查看原图</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>图像已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify 多视图</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>标记笔</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>在不需要的对象上涂抹</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>创建手绘选区</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多边形套索</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>创建多边形选区。</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>魔棒</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>根据颜色选择图像中的区域。</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>引导线</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>放置线条以引导移除过程</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>只需在不需要的对象上涂抹即可将其选中。</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>套索工具简单易用，容易理解。
只需围绕要选择的对象或区域拖出一个手绘选区，就像用铅笔在纸上勾勒轮廓一样。</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>多边形套索工具可用于创建多边形选区。</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>魔棒工具根据颜色值和容差设置自动选择区域。</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>容差决定单击起始点时选中的颜色范围。
容差越高，得到的选区越大。</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>引导线工具适用于复杂的图像：要移除的对象后面有两种不同的背景。</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;阅读教程&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>清除线条</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>源区域</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;通过源区域可以控制用哪些像素来填充选区。&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;阅读教程&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>清除
选区</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>文件已加载</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>打开蒙版</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>蒙版尺寸与图像尺寸不一致。</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>内存不足，无法填充所选区域。</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>撤销失败：无法读回为此步骤保存的像素。没有任何更改，该步骤仍保留在历史记录中。</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>重做失败：无法读回为此步骤保存的像素。没有任何更改，该步骤仍保留在历史记录中。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>将图像覆盖保存到打开它的文件</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>查看原图：按住此按钮或 %1 键可查看打开时的照片</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>文件 %1 已不存在，已将其从最近打开的文件列表中移除。</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>保存会用编辑后的照片覆盖文件 %1，原片将无法恢复。要替换吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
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
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>文件已保存。未保留：%1。</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>选择拖出的框内的对象</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>在要移除的对象周围拖出一个框：框内的对象会被找到并选中。对象与周围环境区别明显时效果最好。</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>框内未找到对象：已改为选择框的内切椭圆。</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>扩大选区(&amp;G)</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>按首选项中设定的像素数向四周扩大蒙版</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>扩大选区</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>新语言将在下次启动 Vantify 时生效。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>依次单击各个角；在第一个角的圆圈内单击即可闭合轮廓。按 Esc 放弃。</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>保存蒙版</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>将蒙版保存到文件</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>载入蒙版</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>从文件载入蒙版</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>所有图像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP 图像</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 图像</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP 图像</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF 图像</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF 图像</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL 图像</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF 图像</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>保持原始质量</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>清除列表</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>自动调整标记笔大小</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>填充方法</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>选区扩大</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>结构</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>让整块图块在多个尺度上投票：边缘、线条和电线会穿过空洞延续下去。最适合建筑、地平线、栅栏和栏杆。</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>从周围最匹配的位置逐个复制像素：细腻的纹理保持清晰。最适合草地、沙地、树叶、水面和皮肤。</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>源区域色调</translation>
    </message>
</context>
</TS>
