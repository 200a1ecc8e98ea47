<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Vantify 사용법</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>안내선</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>소스 영역</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>파일 &gt; 열기로 사진을 열거나 창에 끌어다 놓습니다.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>왼쪽 도구 중 하나로 대상을 표시합니다. 주변과 그림자도 조금 함께 포함하세요.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>제거를 누릅니다. 결과가 마음에 들지 않으면 실행 취소로 대상을 되돌립니다.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>파일 &gt; 저장으로 저장하거나, 파일 &gt; 다른 이름으로 저장으로 새 이름으로 저장합니다.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>더 작은 마커 또는 더 큰 마커</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>누르고 있으면 열었을 때의 사진이 보입니다</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>누른 채 끌면 보기가 이동합니다. 터치패드에서 두 손가락으로도 이동합니다</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>확대, 축소, 사진을 창에 맞춤, 100%로 보기</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>선택 지우기</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>Vantify는 사진에서 원치 않는 물체를 없앱니다. 대상을 표시하면 Vantify가 그 자리를 주변 픽셀로 채웁니다.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>안내선을 선택하고 두 배경의 경계를 따라 대상을 가로지르는 선을 긋습니다. 예를 들어 가로등 뒤에서 벽과 하늘이 만나는 곳입니다. 그러면 제거가 각 배경을 선의 제 쪽으로 이어 줍니다.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>선의 끝을 끌면 옮겨지고, 가운데를 클릭하면 삭제됩니다. 선 지우기는 모두 없애고, 제거는 선을 한 번 쓰고 지웁니다.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>소스 영역은 제거가 새 픽셀을 가져오는 곳입니다. 직접 칠하지 않으면 표시한 대상마다 그 둘레의 사각형(각 변으로 3분의 1 더 큼)이 되며 옅은 녹색으로 보입니다.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>직접 고르려면 도구 아래의 소스를 누르고 아무 도구로나 영역을 칠하거나 둘러쌉니다. 마스크를 누르면 다시 대상을 표시합니다. 마스크의 픽셀은 절대 쓰이지 않습니다.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>대상 가까이에 있고 배경과 비슷한 영역일수록 가장 자연스러운 결과가 나옵니다. 영역의 색조 세기는 환경 설정에서 정합니다.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Vantify는 자유 소프트웨어입니다. GNU 일반 공중 사용 허가서 버전 3 또는 (선택에 따라) 그 이후 버전의 조건에 따라 사용, 연구, 공유, 수정할 수 있습니다.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>문제가 생기면 Vantify를 받은 곳에 알려 주세요. 사용하는 버전(도움말 &gt; 정보), 한 일, 기대한 것과 실제로 일어난 일을 적고, 공유할 수 있다면 사진과 마스크(편집 &gt; 마스크 저장)도 첨부해 주세요.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>명령줄 프로그램 vantify-fill은 창 없이 같은 채우기를 여러 사진에 한꺼번에 합니다. vantify-fill --help에 설명이 있습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>개체를 제거하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>마커 크기</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용치</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>기존 파일을 엽니다</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>이미지를 새 이름으로 저장합니다</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>프로그램을 끝냅니다</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>마지막 작업을 취소합니다</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>취소한 작업을 다시 실행합니다</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>프로그램의 일반 설정을 변경합니다</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>기본 보기(&amp;N)</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>기본 보기</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>화면에 맞추기(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>프로그램 정보를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>프로그램 도움말을 표시합니다</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>원본 보기</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>이미지가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify 멀티 뷰</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>마커</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>원하지 않는 개체 위에 칠합니다</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>올가미</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>자유형 선택 영역을 만듭니다</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>다각형 올가미</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>다각형 선택 영역을 만듭니다.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>색상을 기준으로 이미지의 영역을 선택합니다.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>안내선</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>제거 과정을 안내할 선을 배치합니다</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>원하지 않는 개체 위에 칠하기만 하면 선택됩니다.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>올가미 도구는 사용법이 간단하고 이해하기 쉽습니다.
종이 위에 연필로 윤곽을 그리듯이, 선택하려는 개체나 영역 주위로 자유롭게 드래그하기만 하면 됩니다.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>다각형 올가미 도구로 다각형 선택 영역을 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>자동 선택 도구는 색상 값과 허용치 설정을 기준으로 영역을 자동으로 선택합니다.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>허용치는 처음 지점을 클릭할 때 선택되는 색상의 범위를 결정합니다.
허용치가 높을수록 선택 영역이 넓어집니다.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>안내선 도구는 제거하려는 개체의 배경이 두 종류로 나뉘는 복잡한 이미지를 위한 도구입니다.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;튜토리얼 읽기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>선 지우기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;소스 영역으로 선택 영역을 채우는 데 사용할 픽셀을 지정할 수 있습니다.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;튜토리얼 읽기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>선택 영역
지우기</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>파일을 불러왔습니다</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>%1 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>파일을 저장했습니다</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>마스크 열기</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>마스크 크기가 이미지 크기와 다릅니다.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>선택 영역을 채울 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>실행 취소에 실패했습니다. 이 단계에 보관한 픽셀을 다시 읽을 수 없습니다. 아무것도 바뀌지 않았으며 이 단계는 기록에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>다시 실행에 실패했습니다. 이 단계에 보관한 픽셀을 다시 읽을 수 없습니다. 아무것도 바뀌지 않았으며 이 단계는 기록에 남아 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>이미지를 연 파일에 덮어써서 저장합니다</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>최근 파일 열기(&amp;R)</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>원본 보기: 이 버튼이나 %1 키를 누르고 있으면 열었을 때의 사진이 보입니다</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>%1 파일이 더 이상 없습니다. 최근 파일 목록에서 제거했습니다.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>저장하면 편집한 사진으로 %1 파일을 덮어쓰며 원본은 되돌릴 수 없습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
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
        <translation>ICC 프로파일</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>File saved. Not kept: %1.</source>
        <translation>파일을 저장했습니다. 유지되지 않은 정보: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>주위에 드래그한 상자 안의 개체를 선택합니다</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>제거할 개체 주위로 상자를 드래그하면 상자 안의 개체를 찾아 선택합니다. 개체가 주변과 뚜렷이 구별될 때 가장 잘 작동합니다.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>상자 안에서 개체를 찾지 못했습니다. 대신 상자에 내접하는 타원을 선택했습니다.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>선택 영역 확장(&amp;G)</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>환경 설정에서 정한 픽셀만큼 마스크를 사방으로 넓힙니다</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>선택 영역 확장</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>새 언어는 Vantify를 다음에 시작할 때부터 사용됩니다.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>꼭짓점을 차례로 클릭합니다. 첫 꼭짓점의 원 안을 클릭하면 윤곽이 닫힙니다. Esc를 누르면 취소됩니다.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>마스크 저장</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>마스크를 파일로 저장합니다</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>마스크 불러오기</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>파일에서 마스크를 불러옵니다</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>모든 이미지</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 이미지</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP 이미지</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 이미지</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 이미지</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP 이미지</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>HEIC/HEIF 이미지</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>AVIF 이미지</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>JPEG XL 이미지</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>GIF 이미지</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>원래 품질 유지</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>마커 크기 자동 조정</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>채우기 방법</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>선택 영역 확장</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>구조</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>질감</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>여러 배율에서 패치 전체가 투표하게 합니다. 가장자리, 선, 전선이 구멍을 지나 이어집니다. 건물, 지평선, 울타리, 난간에 가장 좋습니다.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>주변이 가장 잘 맞는 곳에서 픽셀을 하나씩 복사합니다. 미세한 질감이 선명하게 남습니다. 풀, 모래, 나뭇잎, 물, 피부에 가장 좋습니다.</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>소스 영역 색조</translation>
    </message>
</context>
</TS>
