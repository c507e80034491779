<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Libre para usar y compartir, tal cual, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Distribuido como parte del proyecto Roamsuite</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>correo:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>web:</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;aceptar</translation>
    </message>
</context>
<context>
    <name>AccessibleName</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Más modos de visualización</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Ayuda sobre la vista de temperatura</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Elementos representados</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Primer elemento</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Segundo elemento</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Tipo de radio</translation>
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
        <source>Element of the atom</source>
        <translation>Elemento del átomo</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>En función de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Buscar un núclido</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de núclidos</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Guardar el gráfico como PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Guardar los puntos como CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Guardar los puntos</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>No se pudo guardar el gráfico en «%1»: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>No se pudieron guardar los puntos en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>cúbica centrada en el cuerpo</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>bcc</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>cúbica centrada en las caras</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>fcc</translation>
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
        <translation>ortorrómbica</translation>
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
        <translation>cúbica simple</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>cs</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>otra cúbica</translation>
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
        <translation>El archivo «%1» ocupa más de %2 y no se lee.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>El archivo «%1» no da nada que leer.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' no es un número entero válido</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' no es un número decimal válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Guardar la tabla como imagen</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir la tabla</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Guardar la tabla como imagen…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Guardar la tabla tal como se muestra, con su leyenda, como imagen PNG o SVG o como documento PDF</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>&amp;Imprimir la tabla…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Imprimir la tabla tal como se muestra, con su leyenda</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tabla periódica</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>no es un archivo sino una carpeta, un dispositivo o una tubería</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>No se conoce la masa atómica de %1 (posición %2).</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>La fórmula está vacía.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>La fórmula termina demasiado pronto, tras la posición %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>'%1' inesperado en la posición %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>El número en la posición %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Subíndice 0 en la posición %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Paréntesis sin pareja en la posición %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Paréntesis vacíos en la posición %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Símbolo de elemento '%1' desconocido en la posición %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>El número en la posición %1 no sigue a nada que pueda contar.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>La fórmula contiene demasiados átomos.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Electronegatividad (escala de Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Afinidad electrónica (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Primera energía de ionización (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Masa atómica (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>por debajo de 0 (ningún ion negativo estable)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(número másico del isótopo más longevo)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Afinidad electrónica</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Primera energía de ionización</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Masa atómica</translation>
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
        <translation>Punto de fusión ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Punto de fusión (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Punto de ebullición ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Punto de ebullición (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Radio atómico (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>La densidad solo se representa en «Todos (hasta 103)».</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>Las entalpías no se representan.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Energía de ionización (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>No se conocen energías de ionización del elemento %1.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Todos (hasta 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metales de transición</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alcalinotérreos</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halógenos</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gases nobles</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metales alcalinos</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periodo 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periodo 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periodo 3</translation>
    </message>
    <message>
        <source>Period 4</source>
        <translation>Periodo 4</translation>
    </message>
    <message>
        <source>Period 5</source>
        <translation>Periodo 5</translation>
    </message>
    <message>
        <source>Period 6</source>
        <translation>Periodo 6</translation>
    </message>
    <message>
        <source>Period 7</source>
        <translation>Periodo 7</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>bloque s</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>bloque p</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>bloque d</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>bloque f</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpía de fusión</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpía de vaporización</translation>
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
        <translation>Eje X</translation>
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
        <translation>Ningún elemento de este grupo tiene los dos valores.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Trazar la propiedad en función de otra</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico de puntos</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 en función de %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Guardar el gráfico como SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>ayuda sobre la vista de temperatura</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Ayuda sobre esta herramienta</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Texto que buscar en la página (Intro: siguiente, Mayús+Intro: anterior, Esc: cerrar)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Buscar en la página</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Cerrar la búsqueda</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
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
        <translation>No se puede mostrar la página</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>No se ha encontrado el archivo &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>El archivo &lt;b&gt;%1&lt;/b&gt; no es una página del programa.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>La página &lt;b&gt;%1&lt;/b&gt; anida sus tablas a más de %2 niveles de profundidad.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Partes de esta página están anidadas demasiado: se muestran sin ese anidamiento.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Esta página es más larga de lo que la vista puede maquetar: el resto no se muestra.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>La orden de enlace «%1» necesita %2 de %3 a %4, no %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>un número atómico</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>un número de propiedad</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>un número de grupo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ atrás</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>adelante ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>¡No se encuentra el archivo de idioma!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Cá&amp;lculo</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Masa molar, ajuste de ecuaciones, concentraciones y gases</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isótopos</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de núclidos</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
        <translation>p. ej. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Una fórmula química: símbolos de elementos con su número, grupos entre ( ) o [ ], hidratos tras ·, * o . (Intro calcula)</translation>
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
        <translation>Calcular la masa molar de la fórmula</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Calcular la masa molar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>La masa molar según las masas atómicas estándar</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masa molar</translation>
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
        <translation>Masa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% en masa</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Los elementos de la fórmula; haga clic en un nombre o pulse Intro para abrir su página</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Ejemplos: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O o CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Abrir la página de %1</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Radio atómico (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>«%1» es un dispositivo o una tubería, no un archivo. Elija un archivo o un nombre nuevo.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;formas de palabras</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Encontrar también los plurales y las terminaciones inglesas habituales de cada palabra (metal: metals, pero no metallic). Termine una palabra con * para encontrar todas las palabras que empiezan así.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Incluir formas de palabras</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Palabras similares</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>No se encontró nada para «%1». Haga doble clic o pulse Intro para buscar «%2».</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>¡Búsqueda en más de 92000 palabras!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>No se encontraron resultados.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>Resultados encontrados: %1.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>elementos líquidos, gaseosos o cerca de su punto de fusión o de ebullición</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>a menos de 50 K de su punto de fusión o de ebullición</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>punto de fusión %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>punto de ebullición %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>estructura de capas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Los electrones girando en sus capas</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitales</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>El diagrama de cajas: las subcapas en orden de llenado con sus electrones</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Escribir el núcleo de gas noble</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>No se pudo guardar la tabla en «%1»: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>no se pudo iniciar el dibujo</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>no se pudo iniciar el documento</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>el nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>No se pudo imprimir la tabla: no se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>No se pudo imprimir la tabla: la impresora informó de un error.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>electronegatividad (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>primera energía de ionización, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>afinidad electrónica, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>masa atómica, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>puntos de fusión y de ebullición estimados</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>punto de fusión estimado</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>punto de ebullición estimado</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>En. ionización</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidad electrónica</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>elegir...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>colorear la tabla según otra propiedad</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Cronología de descubrimientos</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>mostrar qué elementos se conocían en un año dado</translation>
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
        <translation>neutrones del núcleo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutrones</translation>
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
        <translation>gaseoso</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>sintético</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>estándar se refiere a una temperatura de 298K a 1 atmósfera de presión</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>abrir la tabla completa en el navegador web</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Estructura cristalina</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Mostrar valores</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>escribir el valor de cada elemento en su casilla cuando las casillas son bastante grandes</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Escriba una temperatura, por ejemplo 310, 310 K, 37 °C o 98,6 F, y pulse Intro.
Mayús con las flechas mueve el control deslizante 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>temperatura exacta</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Mayús con las flechas mueve el control deslizante 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>arrastre este control para ver cómo cambia el estado de los elementos con la temperatura</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 está por debajo del cero absoluto (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 está por encima de 6000 K, la temperatura más alta de la escala.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Escriba una temperatura, por ejemplo 310, 310 K, 37 °C o 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 puede significar %2 o %3: escriba el número sin la coma, o con un punto decimal.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>metal de transición</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>metal alcalinotérreo</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halógeno</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>no metal</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>metaloide</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>gas noble</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>metal alcalino</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>metal postransicional</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lantánido</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>actínido</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>transactínido</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>sintético</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>qué significan los colores de las casillas</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>densidad</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>masa atómica</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>número másico del isótopo más duradero</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>electronegatividad</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>primera energía de ionización</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>afinidad electrónica</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>el ion negativo no es estable</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>punto de fusión</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>punto de ebullición</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>radio atómico</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>número de neutrones</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutrones en el núcleo</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>estructura cristalina</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1: valor desconocido</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — conocido desde la Antigüedad</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — descubierto en %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — descubierto en %2 por %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 de %2 conocidos</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>arrastre este control para ver qué elementos se conocían en un año</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>año de descubrimiento</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>ya conocido</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>aún no descubierto</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>salir de la cronología al modo de visualización anterior</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — conocida desde la Antigüedad</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — conocido desde la Antigüedad</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — descubierta en %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — descubierto en %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — descubierta en %2 por %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — descubierto en %2 por %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>No se ha configurado ningún servidor de actualizaciones. Para buscar nuevas versiones, defina UpdateServerHost en la sección [Main] de %1.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>Esperando al servidor de actualizaciones %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>Esperando el historial de versiones…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Comprobación de nueva versión</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Versión instalada</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Última versión</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historial &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historial &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>¡No hay ninguna versión nueva disponible!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>¡Hay una versión nueva disponible!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>¡No se puede conectar con %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historial &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Glosario</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografía</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Alotropía</translation>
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
        <translation>El orden de llenado daría %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>Las subcapas %1 tienen energías cercanas, y el estado fundamental las llena de otro modo.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Un electrón %1 pasa a %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 electrones pasan de %2 a %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Una subcapa %1 semillena es más estable.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Una subcapa %1 llena es más estable.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>Así %1 queda semillena, lo que es más estable.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>Las dos subcapas tienen energías tan cercanas que el estado fundamental se aparta del orden de llenado.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>predicha</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagrama de orbitales</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Ecuación:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>por ejemplo Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Especies unidas por +, una flecha -&gt;, → o =, iones como Fe3+, MnO4-, SO4^2-, e-, estados (s), (l), (g), (aq) (Intro ajusta)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Ecuación química</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Ajustar</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Hallar los menores coeficientes enteros</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Ajustar la ecuación</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Ecuación ajustada</translation>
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
        <translation>Especie</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Masa molar (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Especies de la ecuación</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Reactivos</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Átomos y carga de cada lado</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Ejemplos: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>reactivo</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>electrón</translation>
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
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Ajustar una ecuación</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Ley de los gases</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Herramienta de cálculo</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Elija qué calcular; cada herramienta conserva lo escrito</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Fórmula del soluto:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>por ejemplo NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Fórmula del soluto</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>La masa molar del soluto</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Masa:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Cantidad de sustancia:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Volumen de disolución:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>C&amp;oncentración:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Cantidad de sustancia</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Volumen de la disolución</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Calcular la disolución</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Dilución: c₁V₁ = c₂V₂</translation>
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
        <translation>c₂, después:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, después:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Concentración antes de diluir</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volumen antes de diluir</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Concentración después de diluir</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volumen después de diluir</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Calcular la dilución</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Rellene lo que sabe y deje vacío lo que se ha de calcular; Intro calcula. La fórmula da la masa molar que convierte una masa en cantidad de sustancia.</translation>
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
        <translation>La ecuación es demasiado larga: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>La ecuación está vacía.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>Los números se hacen demasiado grandes para ajustar esta ecuación.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Una segunda flecha en la posición %1: una ecuación tiene una.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Falta la flecha: escriba los reactivos, luego -&gt;, → o =, luego los productos.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>La carga en la posición %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>La carga en la posición %1 no se puede leer: escríbala como ^2- o ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>Falta un producto en la posición %1.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>Falta un reactivo en la posición %1.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>El coeficiente en la posición %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Un coeficiente 0 en la posición %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Un coeficiente en la posición %1 no cuenta nada.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Un símbolo de estado en la posición %1 no pertenece a ninguna fórmula.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>El electrón en la posición %1 se escribe e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' no es una fórmula: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 está escrito dos veces en el mismo lado (posiciones %2 y %3): escríbalo una vez.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 está en ambos lados en la misma forma, así que se anula y no participa en la reacción: quítelo de ambos lados.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 aparece solo entre los reactivos: ningún coeficiente puede ajustarlo.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 aparece solo entre los productos: ningún coeficiente puede ajustarlo.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>Los coeficientes dados no ajustan la ecuación; estos sí.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>Los coeficientes dados ajustan la ecuación.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>Los coeficientes dados ajustan la ecuación, pero no son los menores enteros.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>La ecuación no se puede ajustar: ningún entero da los mismos átomos y la misma carga en ambos lados. Compruebe las fórmulas y las cargas.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>Los coeficientes dados ajustan la ecuación; otros también lo harían, porque combina más de una reacción.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>La ecuación se ajusta de más de una manera: es una combinación de %1 reacciones independientes. Ajústelas una a una, o dé todos los coeficientes para comprobarlos:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>La ecuación no se puede ajustar con %1: las demás especies se ajustan sin ella.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>La ecuación no se puede ajustar así: %1 tendría que estar en el otro lado.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Presión p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volumen V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Cantidad n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Temperatura T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>&amp;Fórmula del gas (para n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Masa (para n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Cantidad de sustancia</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Un número en la unidad elegida, o con su propia unidad: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Fórmula del gas</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>por ejemplo CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Masa del gas</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>La masa molar del gas</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Calcular con la ley de los gases</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T con R = 8,314462618 J/(mol·K). Rellene tres de p, V, n y T y deje vacío el cuarto; una fórmula y una masa pueden sustituir a n. Intro calcula.</translation>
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
        <translation>'%1' no es un número.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Una temperatura debe estar por encima del cero absoluto (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Masa, cantidad de sustancia, volumen y concentración son mayores que cero.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>Los valores dados no concuerdan entre sí: vacíe el que se ha de calcular.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>la masa</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>la masa (dé la fórmula)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>la cantidad de sustancia</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>el volumen</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>la concentración</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Faltan valores para calcular %1: dé dos de masa (con la fórmula), cantidad de sustancia, volumen y concentración.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Rellene tres de c₁, V₁, c₂ y V₂ y deje vacío el que se ha de calcular.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Concentraciones y volúmenes son mayores que cero.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Presión, volumen, cantidad de sustancia, masa y temperatura son mayores que cero.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Una masa sustituye a la cantidad de sustancia solo con la fórmula del gas.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>La masa y la cantidad de sustancia no concuerdan con la masa molar: vacíe una de ellas.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Todos los valores están dados: vacíe el que se ha de calcular.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Rellene tres de presión, volumen, cantidad de sustancia (o masa y fórmula) y temperatura, y deje vacío el que se ha de calcular.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Una masa da la cantidad de sustancia solo con la fórmula del soluto.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Calculado a partir de los demás valores; escriba aquí para darlo usted</translation>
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
        <translation>estable</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>fisión</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>semivida desconocida</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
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
        <translation>desintegración desconocida</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Ningún núclido conocido se llama "%1". Escriba un elemento y un número másico, como C-14, 14C o carbono 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Señale un núclido o vaya a él con las flechas; haga clic o pulse Intro para abrir su página.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Semivida:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Desintegración principal:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Líneas discontinuas: los números mágicos %1 de protones (Z) y neutrones (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Color según:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Semivida</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Modo de desintegración</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Buscar: C-14, 14C, carbono 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>La carta de núclidos no se puede mostrar: %1</translation>
    </message>
</context>
</TS>
