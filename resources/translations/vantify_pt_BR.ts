<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantifying...</source>
        <translation>Removendo o objeto...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Marker Size</source>
        <translation>Tamanho do marcador</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir um arquivo existente</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Salvar a imagem com um novo nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Desfazer a última ação</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Refazer a última ação desfeita</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Altera as configurações gerais do programa</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Visualização &amp;normal</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Visualização normal</translation>
    </message>
    <message>
        <source>&amp;Zoom Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>A&amp;justar à janela</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar a janela Sobre do aplicativo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostrar a ajuda do aplicativo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>A imagem foi modificada.
Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Multi View Vantify</source>
        <translation>Vantify multivisualização</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Pinte sobre o objeto indesejado</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Cria uma seleção à mão livre</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Laço poligonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Cria uma seleção poligonal.</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varinha mágica</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Permite selecionar uma área da imagem com base na cor.</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Linhas-guia</translation>
    </message>
    <message>
        <source>Place lines to guide the vantifying process</source>
        <translation>Posicione linhas para guiar a remoção</translation>
    </message>
    <message>
        <source>Select the unwanted object by simply painting over it.</source>
        <translation>Selecione o objeto indesejado simplesmente pintando sobre ele.</translation>
    </message>
    <message>
        <source>The Lasso Tool is easy to use and understand.
You simply drag a freehand selection around the object or area you want to select, similar to the way you would outline something on a piece of paper with a pencil.</source>
        <translation>A ferramenta Laço é fácil de usar e de entender.
Basta arrastar uma seleção à mão livre ao redor do objeto ou da área que você quer selecionar, do mesmo jeito que contornaria algo com um lápis em uma folha de papel.</translation>
    </message>
    <message>
        <source>Polygonal Lasso tool allows to creates polygonal selection.</source>
        <translation>A ferramenta Laço poligonal permite criar seleções poligonais.</translation>
    </message>
    <message>
        <source>The Magic Wand tool automatically selects an area based on color values and the tolerance setting.</source>
        <translation>A Varinha mágica seleciona automaticamente uma área com base nos valores de cor e na tolerância.</translation>
    </message>
    <message>
        <source>Tolerance determines the range of colors that will be selected when you click on the initial point.
The higher the tolerance, the larger the resulting selection.</source>
        <translation>A tolerância define a faixa de cores selecionada ao clicar no ponto inicial.
Quanto maior a tolerância, maior a seleção.</translation>
    </message>
    <message>
        <source>The Guide Lines tool is for those complicated images where the object you want to remove has two different kinds of background.</source>
        <translation>A ferramenta Linhas-guia é para imagens complicadas em que o objeto que você quer remover está na frente de dois tipos diferentes de fundo.</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Leia o tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Limpar linhas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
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
        <translation>Origem</translation>
    </message>
    <message>
        <source>&lt;p&gt;Donor area allows you to control which pixels are used to fill the selection area.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Read the tutorial&lt;/a&gt;</source>
        <translation>&lt;p&gt;A área de origem define quais pixels preenchem a seleção.&lt;/p&gt;&lt;a style=&quot;color: #307AD3;&quot; href=&quot;%1&quot;&gt;Leia o tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear
Selection</source>
        <translation>Limpar
seleção</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Não é possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Arquivo carregado</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Não é possível gravar o arquivo %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Arquivo salvo</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Abrir máscara</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>O tamanho da máscara é diferente do tamanho da imagem.</translation>
    </message>
    <message>
        <source>Not enough memory to fill the selection.</source>
        <translation>Não há memória suficiente para preencher a seleção.</translation>
    </message>
    <message>
        <source>Undo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Falha ao desfazer: os pixels guardados para esta etapa não puderam ser lidos de volta. Nada foi alterado, e a etapa continua no histórico.</translation>
    </message>
    <message>
        <source>Redo failed: the pixels kept for this step could not be read back. Nothing was changed, and the step stays in the history.</source>
        <translation>Falha ao refazer: os pixels guardados para esta etapa não puderam ser lidos de volta. Nada foi alterado, e a etapa continua no histórico.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save the image over the file it was opened from</source>
        <translation>Salvar a imagem sobre o arquivo de onde ela foi aberta</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir r&amp;ecente</translation>
    </message>
    <message>
        <source>View Original: hold this button, or the %1 key, to see the photo as it was opened</source>
        <translation>Ver original: mantenha este botão ou a tecla %1 pressionado para ver a foto como foi aberta</translation>
    </message>
    <message>
        <source>The file %1 no longer exists. It has been removed from the list of recent files.</source>
        <translation>O arquivo %1 não existe mais. Ele foi removido da lista de arquivos recentes.</translation>
    </message>
    <message>
        <source>Save writes the edited photo over the file %1, and the original cannot be brought back. Replace it?</source>
        <translation>Salvar grava a foto editada sobre o arquivo %1, e o original não poderá ser recuperado. Substituí-lo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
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
        <translation>Arquivo salvo. Não mantido: %1.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Selects the object inside a box dragged around it</source>
        <translation>Seleciona o objeto dentro de uma caixa arrastada em volta dele</translation>
    </message>
    <message>
        <source>Drag a box around the object you want to remove: the object inside the box is found and selected. It works best when the object stands out from what surrounds it.</source>
        <translation>Arraste uma caixa em volta do objeto que deseja remover: o objeto dentro da caixa é encontrado e selecionado. Funciona melhor quando o objeto se destaca do que está à sua volta.</translation>
    </message>
    <message>
        <source>No object found in the box: its inscribed ellipse was selected instead.</source>
        <translation>Nenhum objeto encontrado na caixa: em vez disso, foi selecionada a elipse inscrita na caixa.</translation>
    </message>
    <message>
        <source>&amp;Grow Selection</source>
        <translation>&amp;Ampliar seleção</translation>
    </message>
    <message>
        <source>Grow the mask on every side by the pixels set in the Preferences</source>
        <translation>Amplia a máscara em todos os lados pelos pixels definidos nas Preferências</translation>
    </message>
    <message>
        <source>Grow Selection</source>
        <translation>Ampliar seleção</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vantify.</source>
        <translation>O novo idioma será usado a partir da próxima vez que o Vantify for iniciado.</translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep the original quality</source>
        <translation>Manter a qualidade original</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Ajustar automaticamente o tamanho do marcador</translation>
    </message>
    <message>
        <source>Fill method</source>
        <translation>Método de preenchimento</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Grow Selection by</source>
        <translation>Ampliar a seleção em</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Lets whole patches vote over several scales: edges, lines and wires run on through the hole. Best for buildings, horizons, fences and railings.</source>
        <translation>Deixa trechos inteiros votarem em várias escalas: bordas, linhas e fios continuam através do buraco. Ideal para edifícios, horizontes, cercas e grades.</translation>
    </message>
    <message>
        <source>Copies one pixel after the other from where the surroundings match best: fine texture stays sharp. Best for grass, sand, foliage, water and skin.</source>
        <translation>Copia um pixel após o outro de onde o entorno combina melhor: a textura fina continua nítida. Ideal para grama, areia, folhagem, água e pele.</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Donor Area Tint</source>
        <translation>Tonalidade da área de origem</translation>
    </message>
</context>
</TS>
