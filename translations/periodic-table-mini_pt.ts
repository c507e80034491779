<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Livre para usar e partilhar, tal como está, sem qualquer garantia.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Distribuído como parte do projeto Roamsuite</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>web:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;ok</translation>
    </message>
</context>
<context>
    <name>AccessibleName</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Painéis</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Mais modos de exibição</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Ajuda sobre a vista de temperatura</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Elementos representados</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Primeiro elemento</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Segundo elemento</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Tipo de raio</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Elemento do átomo</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>Em função de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Procurar um nuclídeo</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Guardar o gráfico como PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Guardar os pontos como CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar o gráfico</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Guardar os pontos</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Não foi possível guardar o gráfico em “%1”: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Não foi possível guardar os pontos em “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>cúbica de corpo centrado</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>ccc</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>cúbica de faces centradas</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>cfc</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonal</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>romboédrica</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>ortorrômbica</translation>
    </message>
    <message>
        <source>orth</source>
        <translation>orto</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonal</translation>
    </message>
    <message>
        <source>tetr</source>
        <translation>tetr</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoclínica</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>diamond cubic</source>
        <translation>tipo diamante</translation>
    </message>
    <message>
        <source>diam</source>
        <translation>diam</translation>
    </message>
    <message>
        <source>simple cubic</source>
        <translation>cúbica simples</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>cs</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>outra cúbica</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cúb</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The file "%1" is larger than %2 and is not read.</source>
        <translation>O ficheiro “%1” é maior do que %2 e não é lido.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>O ficheiro “%1” não dá nada para ler.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Não é possível ler o ficheiro “%1”: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' não é um número inteiro válido</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' não é um número decimal válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Não é possível ler o ficheiro: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Guardar a tabela como imagem</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir a tabela</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Guardar a tabela como imagem…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Guardar a tabela tal como é mostrada, com a legenda, como imagem PNG ou SVG ou como documento PDF</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>&amp;Imprimir a tabela…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Imprimir a tabela tal como é mostrada, com a legenda</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tabela periódica</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>não é um ficheiro mas uma pasta, um dispositivo ou um pipe</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Não há massa atómica conhecida para %1 (posição %2).</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>A fórmula está vazia.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>A fórmula termina cedo demais, depois da posição %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>'%1' inesperado na posição %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>O número na posição %1 é demasiado grande.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Índice 0 na posição %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Parêntese sem par na posição %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Parênteses vazios na posição %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Símbolo de elemento '%1' desconhecido na posição %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>O número na posição %1 não segue nada que possa contar.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>A fórmula contém demasiados átomos.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Eletronegatividade (escala de Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Afinidade eletrónica (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Primeira energia de ionização (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Massa atómica (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>abaixo de 0 (nenhum ião negativo estável)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(número de massa do isótopo de vida mais longa)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Afinidade eletrónica</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Primeira energia de ionização</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Massa atómica</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimado</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Elemento - número atómico [símbolo]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Ponto de fusão ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Ponto de fusão (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Ponto de ebulição ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Ponto de ebulição (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Raio atómico (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>A densidade só é representada em “Todos (até 103)”.</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>As entalpias não são representadas.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Energia de ionização (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Não se conhecem energias de ionização do elemento %1.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Todos (até 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metais de transição</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Metais alcalino-terrosos</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogéneos</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Não metais</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gases nobres</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metais alcalinos</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Período 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Período 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Período 3</translation>
    </message>
    <message>
        <source>Period 4</source>
        <translation>Período 4</translation>
    </message>
    <message>
        <source>Period 5</source>
        <translation>Período 5</translation>
    </message>
    <message>
        <source>Period 6</source>
        <translation>Período 6</translation>
    </message>
    <message>
        <source>Period 7</source>
        <translation>Período 7</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>bloco s</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>bloco p</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>bloco d</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>bloco f</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raio atómico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpia de fusão</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpia de vaporização</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>X-Axis label</source>
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>N.º atómico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Nenhum elemento deste grupo tem os dois valores.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Traçar a propriedade em função de outra</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico de pontos</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 em função de %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Guardar o gráfico como SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Desenhos SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>ajuda sobre a vista de temperatura</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Ajuda sobre esta ferramenta</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Texto a procurar na página (Enter: seguinte, Shift+Enter: anterior, Esc: fechar)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Procurar na página</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Correspondência anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Correspondência anterior</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Correspondência seguinte (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Correspondência seguinte</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fechar a barra de pesquisa (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fechar a pesquisa</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondências</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhuma correspondência</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Encontradas: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>A página não pode ser apresentada</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>O ficheiro &lt;b&gt;%1&lt;/b&gt; não foi encontrado.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>O ficheiro &lt;b&gt;%1&lt;/b&gt; não é uma página do programa.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>A página &lt;b&gt;%1&lt;/b&gt; aninha as suas tabelas a mais de %2 níveis de profundidade.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Partes desta página estão aninhadas demasiado fundo: são mostradas sem esse aninhamento.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Esta página é mais longa do que a vista consegue paginar: o resto não é mostrado.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>O comando de ligação “%1” precisa de %2 de %3 a %4, não %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>um número atómico</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>um número de propriedade</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>um número de grupo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ voltar</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>avançar ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Ficheiro de idioma não encontrado!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Cá&amp;lculo</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Massa molar, acerto de equações, concentrações e gases</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isótopos</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>MolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Fórmula:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>p. ex. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Uma fórmula química: símbolos dos elementos com o seu número, grupos entre ( ) ou [ ], hidratos após ·, * ou . (Enter calcula)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Fórmula química</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>Calcular a massa molar da fórmula</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Calcular a massa molar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>A massa molar a partir das massas atómicas padrão</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% em massa</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Os elementos da fórmula; clique num nome ou prima Enter para abrir a sua página</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Exemplos: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O ou CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Abrir a página de %1</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Raio atómico</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Raio atómico (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>«%1» é um dispositivo ou um pipe, não um ficheiro. Escolha um ficheiro ou um nome novo.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;formas das palavras</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Encontrar também os plurais e as terminações inglesas comuns de cada palavra (metal: metals, mas não metallic). Termine uma palavra com * para encontrar todas as palavras que começam assim.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Incluir as formas das palavras</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Palavras semelhantes</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Nada encontrado para “%1”. Faça duplo clique ou prima Enter para pesquisar “%2”.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Pesquisa em mais de 92000 palavras!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Nenhum resultado encontrado.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>Resultados encontrados: %1.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progresso da pesquisa</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>elementos líquidos, gasosos ou perto da fusão ou da ebulição</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>a menos de 50 K da fusão ou da ebulição</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>ponto de fusão %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>ponto de ebulição %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>camadas eletrónicas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Os eletrões a girar nas suas camadas</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitais</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>O diagrama de caixas: as subcamadas por ordem de preenchimento com os seus eletrões</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Escrever o cerne de gás nobre</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Não foi possível guardar a tabela em “%1”: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tabela periódica</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>não foi possível codificar a imagem</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>não foi possível iniciar o desenho</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>não foi possível iniciar o documento</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>o nome deve terminar em .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Não foi possível imprimir a tabela: não foi possível iniciar a impressora.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Não foi possível imprimir a tabela: a impressora comunicou um erro.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>eletronegatividade (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>primeira energia de ionização, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>afinidade eletrónica, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>massa atómica, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>pontos de fusão e de ebulição estimados</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>ponto de fusão estimado</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>ponto de ebulição estimado</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>En. ionização</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidade eletrónica</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atómica</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>escolher...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>colorir a tabela segundo outra propriedade</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Cronologia das descobertas</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>mostrar que elementos eram conhecidos num dado ano</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picómetros</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>neutrões no núcleo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raio atómico</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutrões</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasoso</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>sintético</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>padrão refere-se a uma temperatura de 298K à pressão de 1 atmosfera</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>abrir a tabela completa no navegador web</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Estrutura cristalina</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Mostrar valores</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>escrever o valor de cada elemento na sua casa quando as casas são suficientemente grandes</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Escreva uma temperatura, por exemplo 310, 310 K, 37 °C ou 98,6 F, e prima Enter.
Shift com as teclas de seta move o cursor 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>temperatura exata</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Shift com as teclas de seta move o cursor 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>arraste este cursor para ver como o estado dos elementos muda com a temperatura</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 está abaixo do zero absoluto (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 está acima de 6000 K, a temperatura mais alta da escala.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Escreva uma temperatura, por exemplo 310, 310 K, 37 °C ou 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 pode significar %2 ou %3: escreva o número sem a vírgula, ou com um ponto decimal.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>metal de transição</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>metal alcalino-terroso</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogéneo</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>não metal</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>metaloide</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>gás nobre</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>metal alcalino</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>metal pós-transição</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lantanídeo</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>actinídeo</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>transactinídeo</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>sintético</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>o que significam as cores das casas</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>densidade</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>massa atómica</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>número de massa do isótopo mais duradouro</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>eletronegatividade</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>primeira energia de ionização</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>afinidade eletrónica</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>o ião negativo não é estável</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>ponto de fusão</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>ponto de ebulição</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>raio atómico</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>número de neutrões</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutrões no núcleo</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>estrutura cristalina</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1: valor desconhecido</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — conhecido desde a Antiguidade</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — descoberto em %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — descoberto em %2 por %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 de %2 conhecidos</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>arraste este cursor para ver que elementos eram conhecidos num ano</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>ano da descoberta</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>já conhecido</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>ainda não descoberto</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>sair da cronologia para o modo de visualização anterior</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — conhecida desde a Antiguidade</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — conhecido desde a Antiguidade</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — descoberta em %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — descoberto em %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — descoberta em %2 por %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — descoberto em %2 por %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Não foi configurado nenhum servidor de atualizações. Para procurar novas versões, defina UpdateServerHost na secção [Main] de %1.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>A aguardar o servidor de atualizações %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>A aguardar o histórico de versões…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Verificação de nova versão</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Versão instalada</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Última versão</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Histórico &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Histórico &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Não há nenhuma versão nova disponível!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Está disponível uma versão nova!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Não foi possível ligar a %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Histórico &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Glossário</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografia</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Alotropia</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <translation>%1: 1 página</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 páginas</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>A ordem de preenchimento daria %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>As subcamadas %1 têm energias próximas, e o estado fundamental preenche-as de outro modo.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Um eletrão %1 passa para %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 eletrões passam de %2 para %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Uma subcamada %1 semipreenchida é mais estável.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Uma subcamada %1 preenchida é mais estável.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>Assim %1 fica semipreenchida, o que é mais estável.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>As duas subcamadas têm energias tão próximas que o estado fundamental se afasta da ordem de preenchimento.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>prevista</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagrama de orbitais</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Equação:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>por exemplo Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Espécies unidas por +, uma seta -&gt;, → ou =, iões como Fe3+, MnO4-, SO4^2-, e-, estados (s), (l), (g), (aq) (Enter acerta)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Equação química</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Acertar</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Encontrar os menores coeficientes inteiros</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Acertar a equação</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Equação acertada</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Massa molar (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Espécies da equação</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Reagentes</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Átomos e carga de cada lado</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Exemplos: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>reagente</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>eletrão</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Acertar uma equação</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Lei dos gases</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Ferramenta de cálculo</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Escolha o que calcular; cada ferramenta guarda o que escreveu</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Fórmula do soluto:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>por exemplo NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Fórmula do soluto</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>A massa molar do soluto</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Massa:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Quantidade de matéria:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Volume da solução:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>C&amp;oncentração:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantidade de matéria</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Volume da solução</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Calcular a solução</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Diluição: c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, antes:</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, antes:</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, depois:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, depois:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Concentração antes da diluição</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volume antes da diluição</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Concentração depois da diluição</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volume depois da diluição</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Calcular a diluição</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidade de %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Preencha o que sabe e deixe vazio o que deve ser calculado; Enter calcula. A fórmula dá a massa molar que converte uma massa em quantidade de matéria.</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>The equation is too long: at most %1 characters.</source>
        <translation>A equação é demasiado longa: no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>A equação está vazia.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>Os números ficam demasiado grandes para acertar esta equação.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Uma segunda seta na posição %1: uma equação tem uma.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Falta a seta: escreva os reagentes, depois -&gt;, → ou =, depois os produtos.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>A carga na posição %1 é demasiado grande.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>A carga na posição %1 não se lê: escreva-a como ^2- ou ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>Falta um produto na posição %1.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>Falta um reagente na posição %1.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>O coeficiente na posição %1 é demasiado grande.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Um coeficiente 0 na posição %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Um coeficiente na posição %1 não conta nada.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Um símbolo de estado na posição %1 não pertence a nenhuma fórmula.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>O eletrão na posição %1 escreve-se e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' não é uma fórmula: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 está escrito duas vezes do mesmo lado (posições %2 e %3): escreva-o uma vez.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 está dos dois lados na mesma forma, por isso anula-se e não participa na reação: retire-o dos dois lados.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 aparece só nos reagentes: nenhum coeficiente o pode acertar.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 aparece só nos produtos: nenhum coeficiente o pode acertar.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>Os coeficientes dados não acertam a equação; estes sim.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>Os coeficientes dados acertam a equação.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>Os coeficientes dados acertam a equação, mas não são os menores inteiros.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>A equação não pode ser acertada: nenhuns inteiros dão os mesmos átomos e a mesma carga dos dois lados. Verifique as fórmulas e as cargas.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>Os coeficientes dados acertam a equação; outros também o fariam, pois ela combina mais de uma reação.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>A equação acerta-se de mais de uma maneira: é uma combinação de %1 reações independentes. Acerte-as uma a uma, ou dê todos os coeficientes para os verificar:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>A equação não pode ser acertada com %1: as outras espécies acertam-se sem ela.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>A equação não pode ser acertada assim: %1 teria de estar do outro lado.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Pressão p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volume V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Quantidade n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Temperatura T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>&amp;Fórmula do gás (para n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Massa (para n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantidade de matéria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Um número na unidade escolhida, ou com a sua unidade: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Fórmula do gás</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>por exemplo CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Massa do gás</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>A massa molar do gás</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidade de %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Calcular com a lei dos gases</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T com R = 8,314462618 J/(mol·K). Preencha três de p, V, n e T e deixe o quarto vazio; uma fórmula e uma massa podem substituir n. Enter calcula.</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>'%1' is not a number.</source>
        <translation>'%1' não é um número.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Uma temperatura tem de estar acima do zero absoluto (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Massa, quantidade de matéria, volume e concentração são maiores que zero.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>Os valores dados não concordam entre si: esvazie o que quer calcular.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>a massa</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>a massa (dê a fórmula)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>a quantidade de matéria</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>o volume</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>a concentração</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Valores insuficientes para calcular %1: dê dois de massa (com a fórmula), quantidade de matéria, volume e concentração.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Preencha três de c₁, V₁, c₂ e V₂ e deixe vazio o que quer calcular.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Concentrações e volumes são maiores que zero.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Pressão, volume, quantidade de matéria, massa e temperatura são maiores que zero.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Uma massa só substitui a quantidade de matéria com a fórmula do gás.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>A massa e a quantidade de matéria não concordam com a massa molar: esvazie uma delas.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Todos os valores estão dados: esvazie o que quer calcular.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Preencha três de pressão, volume, quantidade de matéria (ou massa e fórmula) e temperatura, e deixe vazio o que quer calcular.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Uma massa só dá a quantidade de matéria com a fórmula do soluto.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Calculado a partir dos outros valores; escreva aqui para o dar você</translation>
    </message>
</context>
<context>
    <name>NuclideChart</name>
    <message>
        <source>y</source>
        <translation>a</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>fissão</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>meia-vida desconhecida</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>decaimento desconhecido</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Nenhum nuclídeo conhecido se chama "%1". Escreva um elemento e um número de massa, como C-14, 14C ou carbono 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Aponte para um nuclídeo ou vá até ele com as setas; clique ou prima Enter para abrir a sua página.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Meia-vida:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Decaimento principal:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Linhas tracejadas: os números mágicos %1 de protões (Z) e neutrões (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Cor por:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Meia-vida</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Modo de decaimento</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Procurar: C-14, 14C, carbono 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>A carta de nuclídeos não pode ser mostrada: %1</translation>
    </message>
</context>
</TS>
