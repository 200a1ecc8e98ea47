<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Vantify の使い方</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>ガイドライン</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>コピー元の領域</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>「ファイル &gt; 開く」で写真を開くか、ウィンドウにドロップします。</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>左側のツールのどれかで対象を塗ります。周りも少し、影も一緒に含めてください。</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>「除去」を押します。結果が気に入らなければ「元に戻す」で対象が戻ります。</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>「ファイル &gt; 保存」で保存するか、「ファイル &gt; 名前を付けて保存」で別名で保存します。</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>マーカーを小さく、または大きく</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>押している間、開いたときの写真を表示します</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>押したままドラッグすると表示が動きます。タッチパッドの 2 本指でも動きます</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>拡大、縮小、写真をウィンドウに合わせる、100% で表示</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>選択を消去</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify は写真から不要な物を取り除きます。対象を塗ると、Vantify がその場所を周りのピクセルで埋めます。</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>ガイドラインを選び、二つの背景の境目に沿って対象を横切る線を引きます。たとえば街灯の後ろで壁と空が接する所です。「除去」は、それぞれの背景を線の自分の側に続けます。</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>線の端をドラッグすると動き、中央をクリックすると消えます。「線を消去」ですべて消えます。「除去」は線を一度使ってから消します。</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>コピー元の領域は、「除去」が新しいピクセルを取ってくる場所です。自分で塗らなければ、塗った対象ごとにその周りの四角形（各辺で 3 分の 1 大きい）になり、薄い緑色で表示されます。</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>自分で選ぶには、ツールの下の「コピー元」を押して、どれかのツールで領域を塗るか囲みます。「マスク」を押すと対象の塗りに戻ります。マスクのピクセルが使われることはありません。</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>対象の近くで背景に似た領域ほど自然な結果になります。領域の色の濃さは「環境設定」で変えられます。</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify はフリーソフトウェアです。GNU 一般公衆利用許諾書のバージョン 3、または（お好みで）それ以降のバージョンの条件の下で、使用、研究、共有、変更ができます。</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>うまく動かないときは、Vantify の入手元に知らせてください。使っているバージョン（「ヘルプ &gt; バージョン情報」）、行った操作、期待したこと、実際に起きたことを書き、共有できるなら写真とそのマスク（「編集 &gt; マスクを保存」）も添えてください。</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>コマンドラインのプログラム vantify-fill は、同じ塗りつぶしをウィンドウなしで多くの写真にまとめて行います。説明は vantify-fill --help にあります。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>オブジェクトを除去しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>マーカーのサイズ</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>既存のファイルを開きます</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>画像に新しい名前を付けて保存します</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>直前の操作を取り消します</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>取り消した操作をやり直します</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>プログラムの一般的な設定を変更します</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>ズームイン(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>標準表示(&amp;N)</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>標準表示</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>ズームアウト(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>画面に合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>アプリケーションのヘルプを表示します</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>画像は変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify マルチビュー</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>不要なオブジェクトを塗りつぶします</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>投げなわ</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>フリーハンドで選択範囲を作成します</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多角形選択</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>多角形の選択範囲を作成します。</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>色を基準に画像の領域を選択できます。</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>ガイドライン</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>除去処理を誘導する線を配置します</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>不要なオブジェクトを塗りつぶすだけで選択できます。</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>投げなわツールは使い方が簡単でわかりやすいツールです。
紙の上で鉛筆を使って輪郭をなぞるように、選択したいオブジェクトや領域の周りをフリーハンドでドラッグするだけで選択範囲を作成できます。</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>多角形選択ツールでは、多角形の選択範囲を作成できます。</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>自動選択ツールは、色の値と許容値の設定に基づいて領域を自動的に選択します。</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>許容値は、最初の点をクリックしたときに選択される色の範囲を決めます。
許容値が大きいほど、選択範囲は広くなります。</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>ガイドラインツールは、除去したいオブジェクトの背後に 2 種類の異なる背景がある複雑な画像のためのツールです。</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;チュートリアルを読む&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>線を消去</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>コピー元</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;コピー元の領域で、選択範囲の塗りつぶしに使うピクセルを指定できます。&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;チュートリアルを読む&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>選択範囲を
消去</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>ファイルを読み込みました</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>ファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>ファイルを保存しました</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>マスクを開く</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>マスクのサイズが画像のサイズと一致しません。</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>選択範囲を塗りつぶすためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>元に戻すことに失敗しました。この手順のために保存したピクセルを読み戻せませんでした。何も変更されず、この手順は履歴に残ります。</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>やり直しに失敗しました。この手順のために保存したピクセルを読み戻せませんでした。何も変更されず、この手順は履歴に残ります。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>開いたファイルに画像を上書き保存します</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>元の画像を表示: このボタンか %1 キーを押している間、開いたときの写真を表示します</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>ファイル %1 はもう存在しません。最近使ったファイルの一覧から削除しました。</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>保存すると編集した写真でファイル %1 が上書きされ、元の写真は元に戻せません。置き換えますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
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
        <translation>ICC プロファイル</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>ファイルを保存しました。保持されなかった情報: %1。</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>周囲にドラッグした枠の中のオブジェクトを選択します</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>削除したいオブジェクトの周りに枠をドラッグすると、枠の中のオブジェクトが検出されて選択されます。オブジェクトが周囲からはっきり区別できるときに最もうまく働きます。</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>枠の中にオブジェクトが見つかりませんでした。代わりに枠に内接する楕円を選択しました。</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>選択範囲を拡大(&amp;G)</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>環境設定で指定したピクセル数だけマスクを四方に広げます</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>選択範囲を拡大</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>新しい言語は Vantify の次回起動時から使われます。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>角を順にクリックします。最初の角の円の中をクリックすると輪郭が閉じます。Esc で取り消します。</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>マスクを保存</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>マスクをファイルに保存します</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>マスクを読み込む</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>ファイルからマスクを読み込みます</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP 画像</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 画像</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP 画像</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF 画像</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF 画像</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL 画像</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF 画像</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>元の画質を維持</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>一覧を消去</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>マーカーのサイズを自動調整</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>塗りつぶし方法</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>選択範囲の拡大</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>構造</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>パッチ全体を複数の縮尺で投票させます。輪郭、線、電線が穴の中へとつながります。建物、地平線、柵、手すりに最適です。</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>周囲が最もよく一致する場所から 1 ピクセルずつコピーします。細かいテクスチャがくっきり残ります。草、砂、木の葉、水、肌に最適です。</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>コピー元の色の濃さ</translation>
    </message>
</context>
</TS>
