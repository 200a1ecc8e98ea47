<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>HelpPages</name>
    <message>
        <source>How to use Vantify</source>
        <translation>Como usar o Vantify</translation>
    </message>
    <message>
        <source>Guide lines</source>
        <translation>Linhas-guia</translation>
    </message>
    <message>
        <source>The donor area</source>
        <translation>A área de origem</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Open a photo with File &gt; Open, or drop it on the window.</source>
        <translation>Abra uma foto com Arquivo &gt; Abrir, ou solte-a na janela.</translation>
    </message>
    <message>
        <source>Mark the object with one of the tools on the left. Take a little of its surroundings with it, its shadow too.</source>
        <translation>Marque o objeto com uma das ferramentas à esquerda. Inclua um pouco do redor, a sombra também.</translation>
    </message>
    <message>
        <source>Press Erase. Undo brings the object back if the result does not please you.</source>
        <translation>Pressione Remover. Desfazer traz o objeto de volta se o resultado não agradar.</translation>
    </message>
    <message>
        <source>Save the photo with File &gt; Save, or under a new name with File &gt; Save As.</source>
        <translation>Salve a foto com Arquivo &gt; Salvar, ou com outro nome com Arquivo &gt; Salvar como.</translation>
    </message>
    <message>
        <source>A smaller or a larger marker</source>
        <translation>Um marcador menor ou maior</translation>
    </message>
    <message>
        <source>Hold it to see the photo as it was opened</source>
        <translation>Mantenha pressionada para ver a foto como foi aberta</translation>
    </message>
    <message>
        <source>Hold it and drag to move the view; two fingers on a touchpad move it too</source>
        <translation>Mantenha pressionada e arraste para mover a vista; dois dedos no touchpad também a movem</translation>
    </message>
    <message>
        <source>Zoom in, zoom out, fit the photo into the window, show it at 100 %</source>
        <translation>Ampliar, reduzir, ajustar a foto à janela, mostrá-la a 100%</translation>
    </message>
    <message>
        <source>Clear the selection</source>
        <translation>Limpar a seleção</translation>
    </message>
    <message>
        <source>Vantify removes unwanted objects from photos: you mark the object, and Vantify fills its place from the pixels around it.</source>
        <translation>O Vantify remove objetos indesejados das fotos: você marca o objeto e o Vantify preenche o lugar com os pixels ao redor.</translation>
    </message>
    <message>
        <source>The tools</source>
        <translation>As ferramentas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Choose the guide lines and drag a line across the object along the border between the two backgrounds, for instance where a wall meets the sky behind a lamp post. Erase then continues each background on its own side of the line.</source>
        <translation>Escolha as linhas-guia e trace uma linha sobre o objeto ao longo da fronteira entre os dois fundos, por exemplo onde um muro encontra o céu atrás de um poste. Remover então continua cada fundo do seu lado da linha.</translation>
    </message>
    <message>
        <source>Drag an end of a line to move it, click its middle to delete it. Clear Lines removes them all; Erase uses them once and clears them.</source>
        <translation>Arraste uma ponta de uma linha para movê-la, clique no meio para apagá-la. Limpar linhas remove todas; Remover usa-as uma vez e as apaga.</translation>
    </message>
    <message>
        <source>The donor area is where Erase takes the new pixels from. Unless you paint one, it is a box around each marked object, a third larger on every side, shown as a light green tint.</source>
        <translation>A área de origem é de onde Remover tira os novos pixels. Se você não pintar uma, ela é um retângulo em volta de cada objeto marcado, um terço maior de cada lado, mostrado com um leve tom verde.</translation>
    </message>
    <message>
        <source>To choose it yourself, press Donor below the tools and paint or outline the area with any tool; press Mask to mark the object again. Pixels of the mask are never taken.</source>
        <translation>Para escolhê-la você mesmo, pressione Origem abaixo das ferramentas e pinte ou contorne a área com qualquer ferramenta; pressione Máscara para marcar o objeto de novo. Pixels da máscara nunca são usados.</translation>
    </message>
    <message>
        <source>An area close to the object and like its background gives the most natural result. Preferences sets how strongly the area is tinted.</source>
        <translation>Uma área perto do objeto e parecida com o fundo dá o resultado mais natural. Em Preferências você define a intensidade do tom da área.</translation>
    </message>
    <message>
        <source>Vantify is free software: you may use, study, share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>O Vantify é software livre: você pode usá-lo, estudá-lo, compartilhá-lo e modificá-lo nos termos da Licença Pública Geral GNU, versão 3 ou (a seu critério) qualquer versão posterior.</translation>
    </message>
    <message>
        <source>When something goes wrong, please tell those you got Vantify from. Say which version you use (Help &gt; About), what you did, what you expected and what happened instead, and add the photo and its mask (Edit &gt; Save Mask) if you can share them.</source>
        <translation>Quando algo der errado, avise quem lhe forneceu o Vantify. Diga qual versão usa (Ajuda &gt; Sobre), o que fez, o que esperava e o que aconteceu, e anexe a foto e sua máscara (Editar &gt; Salvar máscara) se puder compartilhá-las.</translation>
    </message>
    <message>
        <source>The command-line program vantify-fill does the same fill without the window, for many photos at once; vantify-fill --help describes it.</source>
        <translation>O programa de linha de comando vantify-fill faz o mesmo preenchimento sem janela, para muitas fotos de uma vez; vantify-fill --help o descreve.</translation>
    </message>
</context>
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
    <message>
        <source>Click the corners one after the other; a click on the first corner, in its circle, closes the outline. Escape abandons it.</source>
        <translation>Clique nos cantos um após o outro; um clique no primeiro canto, dentro do círculo, fecha o contorno. Esc o descarta.</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Salvar máscara</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Salvar a máscara em um arquivo</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Carregar máscara</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Carregar a máscara de um arquivo</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>Imagens BMP</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Imagens TIFF</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>Imagens WebP</translation>
    </message>
    <message>
        <source>HEIC/HEIF images</source>
        <translation>Imagens HEIC/HEIF</translation>
    </message>
    <message>
        <source>AVIF images</source>
        <translation>Imagens AVIF</translation>
    </message>
    <message>
        <source>JPEG XL images</source>
        <translation>Imagens JPEG XL</translation>
    </message>
    <message>
        <source>GIF images</source>
        <translation>Imagens GIF</translation>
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
