<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
