<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Libero da usare e da passare ad altri, così com'è, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Distribuito come parte del progetto Roamsuite</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>email:</translation>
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
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Riquadri</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Altre modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Aiuto sulla vista delle temperature</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Elementi rappresentati</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Primo elemento</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Secondo elemento</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Tipo di raggio</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Elemento dell'atomo</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>In funzione di</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Cerca un nuclide</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Salva il grafico come PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Salva i punti come CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Salva il grafico</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Salva i punti</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Impossibile salvare il grafico in “%1”: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Impossibile salvare i punti in “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>cubica a corpo centrato</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>ccc</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>cubica a facce centrate</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>cfc</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>esagonale</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>esag</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>romboedrica</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>ortorombica</translation>
    </message>
    <message>
        <source>orth</source>
        <translation>orto</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonale</translation>
    </message>
    <message>
        <source>tetr</source>
        <translation>tetr</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoclina</translation>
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
        <translation>cubica semplice</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>cs</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>altra cubica</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cub</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The file "%1" is larger than %2 and is not read.</source>
        <translation>Il file “%1” è più grande di %2 e non viene letto.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>Il file “%1” non dà nulla da leggere.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Impossibile leggere il file “%1”: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' non è un numero intero valido</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' non è un numero decimale valido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Salva la tavola come immagine</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Stampa la tavola</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Salva la tavola come immagine…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Salva la tavola come è mostrata, con la sua legenda, come immagine PNG o SVG o come documento PDF</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>S&amp;tampa la tavola…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Stampa la tavola come è mostrata, con la sua legenda</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tavola periodica</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>non è un file ma una cartella, un dispositivo o una pipe</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Nessun peso atomico noto per %1 (posizione %2).</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>La formula è vuota.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>La formula finisce troppo presto, dopo la posizione %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>'%1' inatteso alla posizione %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>Il numero alla posizione %1 è troppo grande.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Indice 0 alla posizione %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Parentesi non bilanciata alla posizione %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Parentesi vuote alla posizione %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Simbolo di elemento '%1' sconosciuto alla posizione %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>Il numero alla posizione %1 non segue nulla che possa contare.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>La formula contiene troppi atomi.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Elettronegatività (scala di Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Affinità elettronica (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Energia di prima ionizzazione (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Peso atomico (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>sotto 0 (nessuno ione negativo stabile)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(numero di massa dell'isotopo più longevo)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Affinità elettronica</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Energia di prima ionizzazione</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Peso atomico</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>stimato</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Elemento - numero atomico [simbolo]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Punto di fusione ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Punto di fusione (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Punto di ebollizione ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Punto di ebollizione (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Raggio atomico (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>La densità è rappresentata solo per “Tutti (fino a 103)”.</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>Le entalpie non sono rappresentate.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Energia di ionizzazione (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Non sono note energie di ionizzazione per l'elemento %1.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Tutti (fino a 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Metalli di transizione</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Metalli alcalino-terrosi</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Alogeni</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Non metalli</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metalloidi</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Gas nobili</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalli</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Attinidi</translation>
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
        <translation>blocco s</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>blocco p</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>blocco d</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>blocco f</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Entalpia di fusione</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Entalpia di vaporizzazione</translation>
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
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>N. atomico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Nessun elemento di questo gruppo ha entrambi i valori.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Traccia la proprietà in funzione di un'altra</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico a punti</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 in funzione di %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Salva il grafico come SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Disegni SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>aiuto sulla vista delle temperature</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Aiuto su questo strumento</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Testo da cercare nella pagina (Invio: successivo, Maiusc+Invio: precedente, Esc: chiudi)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Cerca nella pagina</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Corrispondenza precedente (Maiusc+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Corrispondenza precedente</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Corrispondenza successiva (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Corrispondenza successiva</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Chiudi la barra di ricerca (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Chiudi la ricerca</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Corrispondenze</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Trovate: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>La pagina non può essere visualizzata</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Il file &lt;b&gt;%1&lt;/b&gt; non è stato trovato.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>Il file &lt;b&gt;%1&lt;/b&gt; non è una pagina del programma.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>La pagina &lt;b&gt;%1&lt;/b&gt; annida le sue tabelle per più di %2 livelli.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Alcune parti di questa pagina sono annidate troppo in profondità: sono mostrate senza tale annidamento.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Questa pagina è più lunga di quanto la vista possa impaginare: il resto non è mostrato.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>Il comando di collegamento “%1” richiede %2 da %3 a %4, non %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>un numero atomico</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>un numero di proprietà</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>un numero di gruppo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ indietro</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>avanti ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>File della lingua non trovato!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Ca&amp;lcoli</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Massa molare, bilanciamento delle equazioni, concentrazioni e gas</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isotopi</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>MolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formula:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>ad es. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Una formula chimica: simboli degli elementi con il loro numero, gruppi tra ( ) o [ ], idrati dopo ·, * o . (Invio calcola)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Formula chimica</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>Calcola la massa molare della formula</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Calcola la massa molare</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>La massa molare dai pesi atomici standard</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% in massa</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Gli elementi della formula; fai clic su un nome o premi Invio per aprirne la pagina</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Esempi: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O o CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Apri la pagina di %1</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Raggio atomico (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>«%1» è un dispositivo o una pipe, non un file. Scegli un file o un nuovo nome.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;forme delle parole</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Trova anche i plurali e le desinenze inglesi comuni di ogni parola (metal: metals, ma non metallic). Termina una parola con * per trovare tutte le parole che iniziano così.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Includi le forme delle parole</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Parole simili</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Nessun risultato per “%1”. Fai doppio clic o premi Invio per cercare “%2”.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Ricerca su oltre 92000 parole!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Nessun risultato trovato</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>Risultati trovati: %1.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Avanzamento della ricerca</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>elementi liquidi, gassosi o vicini alla fusione o all'ebollizione</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>entro 50 K dalla fusione o dall'ebollizione</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>punto di fusione %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>punto di ebollizione %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>struttura dei gusci</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Gusci</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Gli elettroni che girano sui loro gusci</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitali</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>Il diagramma a caselle: i sottolivelli in ordine di riempimento con i loro elettroni</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Scrivi il nocciolo di gas nobile</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Impossibile salvare la tavola in “%1”: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tavola periodica</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>non è stato possibile codificare l'immagine</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>non è stato possibile avviare il disegno</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>non è stato possibile avviare il documento</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>il nome deve terminare con .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Impossibile stampare la tavola: non è stato possibile avviare la stampante.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Impossibile stampare la tavola: la stampante ha segnalato un errore.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>elettronegatività (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>energia di prima ionizzazione, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>affinità elettronica, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>peso atomico, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>punti di fusione e di ebollizione stimati</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>punto di fusione stimato</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>punto di ebollizione stimato</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>En. ionizzazione</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinità elettronica</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Peso atomico</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>scegli...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>colora la tavola secondo un'altra proprietà</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Cronologia delle scoperte</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>mostrare quali elementi erano noti in un dato anno</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picometri</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>neutroni nel nucleo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutroni</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gassoso</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>sintetico</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standard indica una temperatura di 298K alla pressione di 1 atmosfera</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>apri l'intera tavola nel browser web</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Struttura cristallina</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Mostra valori</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>scrivere il valore di ogni elemento sulla sua casella quando le caselle sono abbastanza grandi</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Inserisci una temperatura, ad esempio 310, 310 K, 37 °C o 98,6 F, e premi Invio.
Maiusc con i tasti freccia sposta il cursore di 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>temperatura esatta</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Maiusc con i tasti freccia sposta il cursore di 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>trascina questo cursore per vedere come cambia lo stato degli elementi con la temperatura</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 è sotto lo zero assoluto (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 è sopra 6000 K, la temperatura più alta della scala.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Inserisci una temperatura, ad esempio 310, 310 K, 37 °C o 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 può significare %2 o %3: scrivi il numero senza la virgola, o con il punto decimale.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>metallo di transizione</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>metallo alcalino-terroso</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>alogeno</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>non metallo</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>metalloide</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>gas nobile</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>metallo alcalino</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>metallo post-transizionale</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lantanide</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>attinide</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>transattinide</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>sintetico</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Attinidi</translation>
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
        <translation>il significato dei colori delle caselle</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>densità</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>peso atomico</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>numero di massa dell’isotopo più longevo</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elettronegatività</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>affinità elettronica</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>lo ione negativo non è stabile</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>punto di fusione</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>punto di ebollizione</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>raggio atomico</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>numero di neutroni</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutroni nel nucleo</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>struttura cristallina</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1: valore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Antichità</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — noto fin dall'antichità</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — scoperto nel %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — scoperto nel %2 da %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 su %2 noti</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>trascina questo cursore per vedere quali elementi erano noti in un anno</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>anno di scoperta</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>già noto</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>non ancora scoperto</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>lasciare la cronologia per la modalità di visualizzazione precedente</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — noto fin dall'antichità</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — noto fin dall'antichità</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — scoperto nel %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — scoperto nel %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — scoperto nel %2 da %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — scoperto nel %2 da %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Non è stato configurato alcun server di aggiornamento. Per cercare nuove versioni, imposta UpdateServerHost nella sezione [Main] di %1.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>In attesa del server di aggiornamento %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>In attesa della cronologia delle versioni…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Controllo nuova versione</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Versione installata</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Ultima versione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Storico &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Storico &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Nessuna nuova versione disponibile!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>È disponibile una nuova versione!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Impossibile connettersi a %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Storico &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Glossario</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografia</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopi</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropia</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <translation>%1: 1 pagina</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 pagine</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>L'ordine di riempimento darebbe %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>I sottolivelli %1 sono vicini in energia, e lo stato fondamentale li riempie diversamente.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Un elettrone %1 passa in %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 elettroni passano da %2 a %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Un sottolivello %1 semipieno è più stabile.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Un sottolivello %1 pieno è più stabile.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>Così %1 resta semipieno, il che è più stabile.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>I due sottolivelli sono così vicini in energia che lo stato fondamentale si discosta dall'ordine di riempimento.</translation>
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
        <translation>Diagramma degli orbitali</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Equazione:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>per esempio Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Specie unite da +, una freccia -&gt;, → o =, ioni come Fe3+, MnO4-, SO4^2-, e-, stati (s), (l), (g), (aq) (Invio bilancia)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Equazione chimica</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Bilancia</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Trovare i più piccoli coefficienti interi</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Bilanciare l'equazione</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Equazione bilanciata</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficiente</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lato</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Massa molare (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Specie dell'equazione</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Reagenti</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Atomi e carica di ogni lato</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Esempi: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>prodotto</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>reagente</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>elettrone</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Bilanciare un'equazione</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Legge dei gas</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Strumento di calcolo</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Scegliete che cosa calcolare; ogni strumento conserva i suoi dati</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Formula del soluto:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>per esempio NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Formula del soluto</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>La massa molare del soluto</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Massa:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Quantità di sostanza:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Volume della soluzione:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>C&amp;oncentrazione:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantità di sostanza</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Volume della soluzione</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Calcolare la soluzione</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Diluizione: c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, prima:</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, prima:</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, dopo:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, dopo:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Concentrazione prima della diluizione</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volume prima della diluizione</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Concentrazione dopo la diluizione</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volume dopo la diluizione</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcola</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Calcolare la diluizione</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unità di %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Inserite ciò che sapete e lasciate vuoto ciò che va calcolato; Invio calcola. La formula dà la massa molare che trasforma una massa in quantità di sostanza.</translation>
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
        <translation>L'equazione è troppo lunga: al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>L'equazione è vuota.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>I numeri diventano troppo grandi per bilanciare questa equazione.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Una seconda freccia alla posizione %1: un'equazione ne ha una.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Manca la freccia: scrivete i reagenti, poi -&gt;, → o =, poi i prodotti.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>La carica alla posizione %1 è troppo grande.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>La carica alla posizione %1 non si legge: scrivetela come ^2- o ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>Manca un prodotto alla posizione %1.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>Manca un reagente alla posizione %1.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>Il coefficiente alla posizione %1 è troppo grande.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Un coefficiente 0 alla posizione %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Un coefficiente alla posizione %1 non conta nulla.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Un simbolo di stato alla posizione %1 non appartiene a nessuna formula.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>L'elettrone alla posizione %1 si scrive e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' non è una formula: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 è scritto due volte sullo stesso lato (posizioni %2 e %3): scrivetelo una volta.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 sta su entrambi i lati nella stessa forma, quindi si elide e non partecipa alla reazione: toglietelo da entrambi i lati.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 compare solo fra i reagenti: nessun coefficiente può bilanciarlo.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 compare solo fra i prodotti: nessun coefficiente può bilanciarlo.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>I coefficienti dati non bilanciano l'equazione; questi sì.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>I coefficienti dati bilanciano l'equazione.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>I coefficienti dati bilanciano l'equazione, ma non sono i più piccoli interi.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>L'equazione non si può bilanciare: nessun intero dà gli stessi atomi e la stessa carica sui due lati. Controllate formule e cariche.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>I coefficienti dati bilanciano l'equazione; anche altri lo farebbero, perché combina più di una reazione.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>L'equazione si bilancia in più modi: è una combinazione di %1 reazioni indipendenti. Bilanciatele una per volta, o date tutti i coefficienti per farli controllare:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>L'equazione non si può bilanciare con %1: le altre specie si bilanciano senza.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>L'equazione non si può bilanciare così: %1 dovrebbe stare dall'altro lato.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Pressione p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volume V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Quantità n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Temperatura T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>&amp;Formula del gas (per n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Massa (per n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantità di sostanza</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Un numero nell'unità scelta, o con la sua unità: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Formula del gas</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>per esempio CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Massa del gas</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>La massa molare del gas</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unità di %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Calcolare con la legge dei gas</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T con R = 8,314462618 J/(mol·K). Inserite tre fra p, V, n e T e lasciate vuoto il quarto; una formula e una massa possono sostituire n. Invio calcola.</translation>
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
        <translation>'%1' non è un numero.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Una temperatura deve stare sopra lo zero assoluto (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Massa, quantità di sostanza, volume e concentrazione sono maggiori di zero.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>I valori inseriti non concordano: svuotate quello da calcolare.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>la massa</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>la massa (date la formula)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>la quantità di sostanza</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>il volume</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>la concentrazione</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Valori insufficienti per calcolare %1: date due fra massa (con la formula), quantità di sostanza, volume e concentrazione.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Inserite tre fra c₁, V₁, c₂ e V₂ e lasciate vuoto quello da calcolare.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Concentrazioni e volumi sono maggiori di zero.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Pressione, volume, quantità di sostanza, massa e temperatura sono maggiori di zero.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Una massa sostituisce la quantità di sostanza solo con la formula del gas.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>Massa e quantità di sostanza non concordano con la massa molare: svuotatene una.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Tutti i valori sono inseriti: svuotate quello da calcolare.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Inserite tre fra pressione, volume, quantità di sostanza (o massa e formula) e temperatura, e lasciate vuoto quello da calcolare.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Una massa dà la quantità di sostanza solo con la formula del soluto.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Calcolato dagli altri valori; scrivete qui per darlo voi</translation>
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
        <translation>g</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>fissione</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>emivita sconosciuta</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>decadimento sconosciuto</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Nessun nuclide noto si chiama "%1". Scrivi un elemento e un numero di massa, come C-14, 14C o carbonio 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Punta un nuclide o raggiungilo con i tasti freccia; fai clic o premi Invio per aprirne la pagina.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Emivita:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Decadimento principale:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Linee tratteggiate: i numeri magici %1 di protoni (Z) e neutroni (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Colore per:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Emivita</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Modo di decadimento</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Cerca: C-14, 14C, carbonio 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>La carta dei nuclidi non può essere mostrata: %1</translation>
    </message>
</context>
</TS>
