<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Frei zu nutzen und weiterzugeben, so wie es ist, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Verbreitet als Teil des Roamsuite-Projekts</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>Web:</translation>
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
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Weitere Anzeigearten</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Hilfe zur Temperaturansicht</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Dargestellte Elemente</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Erstes Element</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Zweites Element</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Art des Radius</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Element des Atoms</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>Aufgetragen gegen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Ein Nuklid suchen</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Diagramm als PNG speichern...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Punkte als CSV speichern...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Punkte speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Das Diagramm konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Die Punkte konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>kubisch-raumzentriert</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>krz</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>kubisch-flächenzentriert</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>kfz</translation>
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
        <translation>rhomboedrisch</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>rhomb</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorhombisch</translation>
    </message>
    <message>
        <source>orth</source>
        <translation>orth</translation>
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
        <translation>monoklin</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>diamond cubic</source>
        <translation>Diamantstruktur</translation>
    </message>
    <message>
        <source>diam</source>
        <translation>Diam</translation>
    </message>
    <message>
        <source>simple cubic</source>
        <translation>kubisch-primitiv</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>kp</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>andere kubische</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kub</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The file "%1" is larger than %2 and is not read.</source>
        <translation>Die Datei „%1“ ist größer als %2 und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>Die Datei „%1“ liefert nichts zum Lesen.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Tabelle als Bild speichern</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>Tabelle als Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Die Tabelle wie angezeigt, mit ihrer Legende, als PNG- oder SVG-Bild oder als PDF-Dokument speichern</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>Tabelle &amp;drucken…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Die Tabelle wie angezeigt, mit ihrer Legende, drucken</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodensystem</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>es ist keine Datei, sondern ein Ordner, ein Gerät oder eine Pipe</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Für %1 (Position %2) ist kein Atomgewicht bekannt.</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>Die Formel ist leer.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>Die Formel endet zu früh, nach Position %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>Unerwartetes '%1' an Position %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>Die Zahl an Position %1 ist zu groß.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Anzahl 0 an Position %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Unpaarige Klammer an Position %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Leere Klammern an Position %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Unbekanntes Elementsymbol '%1' an Position %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>Die Zahl an Position %1 folgt auf nichts Zählbares.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>Die Formel enthält zu viele Atome.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Elektronegativität (Pauling-Skala)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Elektronenaffinität (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Erste Ionisierungsenergie (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Atomgewicht (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>unter 0 (kein stabiles negatives Ion)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(Massenzahl des langlebigsten Isotops)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atomgewicht</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Element - Ordnungszahl [Symbol]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Schmelzpunkt ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Schmelzpunkt (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Siedepunkt ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Siedepunkt (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atomradius (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>Die Dichte wird nur über „Alle (bis 103)“ dargestellt.</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>Die Enthalpien werden nicht dargestellt.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Ionisierungsenergie (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Für Element %1 sind keine Ionisierungsenergien bekannt.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Alle (bis 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Nichtmetalle</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halbmetalle</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 4</source>
        <translation>Periode 4</translation>
    </message>
    <message>
        <source>Period 5</source>
        <translation>Periode 5</translation>
    </message>
    <message>
        <source>Period 6</source>
        <translation>Periode 6</translation>
    </message>
    <message>
        <source>Period 7</source>
        <translation>Periode 7</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>s-Block</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>p-Block</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>d-Block</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>f-Block</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Schmelzenthalpie</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Verdampfungsenthalpie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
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
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Kein Element dieser Auswahl hat beide Werte.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Die Eigenschaft gegen eine andere auftragen</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Auftragung</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Diagramm als SVG speichern...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>Hilfe zur Temperaturansicht</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Hilfe zu diesem Werkzeug</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Text, der auf der Seite gesucht wird (Eingabe: nächster, Umschalt+Eingabe: vorheriger, Esc: schließen)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>Die Seite kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Die Datei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>Die Datei &lt;b&gt;%1&lt;/b&gt; ist keine Seite des Programms.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>Die Seite &lt;b&gt;%1&lt;/b&gt; verschachtelt ihre Tabellen mehr als %2 Ebenen tief.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Teile dieser Seite sind zu tief verschachtelt: Sie werden ohne diese Verschachtelung gezeigt.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Diese Seite ist länger, als die Ansicht darstellen kann: Der Rest wird nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>Der Verweisbefehl „%1“ braucht %2 von %3 bis %4, nicht %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>eine Ordnungszahl</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>eine Eigenschaftsnummer</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>eine Gruppennummer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ zurück</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>vor ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Sprachdatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Molare Masse, Ausgleichen von Gleichungen, Konzentrationen und Gase</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isotope</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>MolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formel:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>z. B. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Eine chemische Formel: Elementsymbole mit ihrer Anzahl, Gruppen in ( ) oder [ ], Hydrate nach ·, * oder . (Eingabetaste berechnet)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Chemische Formel</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>Die molare Masse der Formel berechnen</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Molare Masse berechnen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>Die molare Masse aus den Standard-Atomgewichten</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Masse-%</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Die Elemente der Formel; einen Namen anklicken oder die Eingabetaste drücken, um seine Seite zu öffnen</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Zusammensetzung</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Beispiele: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O oder CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Seite von %1 öffnen</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Atomradius (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van-der-Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>„%1“ ist ein Gerät oder eine Pipe, keine Datei. Eine Datei oder einen neuen Namen wählen.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;Wortformen</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Auch Pluralformen und die üblichen englischen Endungen jedes Wortes finden (metal: metals, aber nicht metallic). Ein Wort mit * beenden, um alle Wörter zu finden, die so beginnen.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Wortformen berücksichtigen</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Ähnliche Wörter</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Für „%1“ wurde nichts gefunden. Doppelklicken oder die Eingabetaste drücken, um nach „%2“ zu suchen.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Suche in über 92000 Wörtern!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Keine Treffer gefunden</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Keine Treffer gefunden.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>%1 Treffer gefunden.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Suchfortschritt</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>Elemente, die flüssig oder gasförmig oder nahe am Schmelz- oder Siedepunkt sind</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>höchstens 50 K vom Schmelz- oder Siedepunkt entfernt</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>Schmelzpunkt %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>Siedepunkt %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>Schalenstruktur</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Die Elektronen, die auf ihren Schalen kreisen</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitale</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>Das Kästchenschema: die Unterschalen in Besetzungsreihenfolge mit ihren Elektronen</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Edelgaskern ausschreiben</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Die Tabelle konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>die Zeichnung konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>das Dokument konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Die Tabelle konnte nicht gedruckt werden: Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Die Tabelle konnte nicht gedruckt werden: Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>Elektronegativität (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>erste Ionisierungsenergie, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>Elektronenaffinität, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>Atomgewicht, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>Schmelz- und Siedepunkt geschätzt</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>Schmelzpunkt geschätzt</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>Siedepunkt geschätzt</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atomgewicht</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>wählen...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>die Tabelle nach einer weiteren Eigenschaft einfärben</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Zeitleiste der Entdeckungen</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>zeigen, welche Elemente in einem Jahr bekannt waren</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>Pikometer</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>Neutronen im Kern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutronen</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>synthetisch</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>Standard bedeutet eine Temperatur von 298K bei 1 Atmosphäre Druck</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>das ganze Periodensystem im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Kristallstruktur</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Werte zeigen</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>den Wert jedes Elements auf seine Kachel schreiben, wenn die Kacheln groß genug sind</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Eine Temperatur eingeben, z. B. 310, 310 K, 37 °C oder 98,6 F, und die Eingabetaste drücken.
Umschalt mit den Pfeiltasten bewegt den Schieberegler um 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>genaue Temperatur</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Umschalt mit den Pfeiltasten bewegt den Schieberegler um 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>diesen Regler ziehen, um zu sehen, wie sich der Zustand der Elemente mit der Temperatur ändert</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 liegt unter dem absoluten Nullpunkt (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 liegt über 6000 K, der höchsten Temperatur der Skala.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Eine Temperatur eingeben, z. B. 310, 310 K, 37 °C oder 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 kann %2 oder %3 bedeuten: Die Zahl ohne das Komma oder mit einem Dezimalpunkt schreiben.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>Übergangsmetall</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>Erdalkalimetall</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>Nichtmetall</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>Halbmetall</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>Edelgas</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>Alkalimetall</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>Post-Übergangsmetall</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>Lanthanoid</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>Actinoid</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>Transactinoid</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>synthetisch</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>was die Farben der Felder bedeuten</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>Atomgewicht</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>Massenzahl des langlebigsten Isotops</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>das negative Ion ist nicht stabil</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>Neutronenzahl</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 Neutronen im Kern</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>Kristallstruktur</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1 unbekannt</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Altertum</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — seit dem Altertum bekannt</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — entdeckt %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — entdeckt %2 von %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 von %2 bekannt</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>diesen Schieberegler ziehen, um zu sehen, welche Elemente in einem Jahr bekannt waren</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>bis dahin bekannt</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>noch nicht entdeckt</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>die Zeitleiste verlassen und die vorige Darstellung zeigen</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — seit dem Altertum bekannt</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — seit dem Altertum bekannt</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — entdeckt %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — entdeckt %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — entdeckt %2 von %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — entdeckt %2 von %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Es ist kein Update-Server eingerichtet. Um nach neuen Versionen zu suchen, UpdateServerHost im Abschnitt [Main] von %1 setzen.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>Warten auf den Update-Server %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>Warten auf die Versionsgeschichte…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Suche nach neuer Version</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installierte Version</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Verlauf &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Verlauf &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Keine neue Version verfügbar!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Eine neue Version ist verfügbar!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Keine Verbindung zu %1 möglich!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Verlauf &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotope</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropie</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <translation>%1: 1 Seite</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 Seiten</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>Die Besetzungsreihenfolge ergäbe %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>Die Unterschalen %1 liegen energetisch dicht beieinander, und der Grundzustand besetzt sie anders.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Ein %1-Elektron wechselt nach %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 Elektronen wechseln von %2 nach %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Eine halb besetzte %1-Unterschale ist stabiler.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Eine voll besetzte %1-Unterschale ist stabiler.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>So bleibt %1 halb besetzt, was stabiler ist.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>Die beiden Unterschalen liegen energetisch so dicht beieinander, dass der Grundzustand von der Besetzungsreihenfolge abweicht.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Orbitaldiagramm</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Gleichung:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>zum Beispiel Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Teilchen mit + verbunden, ein Pfeil -&gt;, → oder =, Ionen wie Fe3+, MnO4-, SO4^2-, e-, Zustände (s), (l), (g), (aq) (Eingabetaste gleicht aus)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Reaktionsgleichung</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Ausgleichen</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Die kleinsten ganzzahligen Koeffizienten finden</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Die Gleichung ausgleichen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Ausgeglichene Gleichung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Molare Masse (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Teilchen der Gleichung</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Edukte</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Atome und Ladung auf jeder Seite</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Beispiele: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>Edukt</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>Elektron</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Eine Gleichung ausgleichen</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Gasgesetz</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Rechenwerkzeug</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Wählen Sie, was berechnet werden soll; jedes Werkzeug behält seine Eingaben</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Formel des gelösten Stoffs:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>zum Beispiel NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Formel des gelösten Stoffs</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>Die molare Masse des gelösten Stoffs</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Masse:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Stoffmenge:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Volumen der Lösung:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>K&amp;onzentration:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Volumen der Lösung</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Die Lösung berechnen</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Verdünnung: c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, vorher:</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, vorher:</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, nachher:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, nachher:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Konzentration vor der Verdünnung</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volumen vor der Verdünnung</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Konzentration nach der Verdünnung</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volumen nach der Verdünnung</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Die Verdünnung berechnen</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Einheit von %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Tragen Sie ein, was Sie wissen, und lassen Sie leer, was berechnet werden soll; die Eingabetaste rechnet. Die Formel gibt die molare Masse, die eine Masse in eine Stoffmenge umrechnet.</translation>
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
        <translation>Die Gleichung ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>Die Gleichung ist leer.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>Die Zahlen werden zu groß, um diese Gleichung auszugleichen.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Ein zweiter Pfeil an Position %1: eine Gleichung hat einen.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Es fehlt der Pfeil: schreiben Sie die Edukte, dann -&gt;, → oder =, dann die Produkte.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>Die Ladung an Position %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>Die Ladung an Position %1 ist nicht lesbar: schreiben Sie sie als ^2- oder ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>An Position %1 fehlt ein Produkt.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>An Position %1 fehlt ein Edukt.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>Der Koeffizient an Position %1 ist zu groß.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Ein Koeffizient 0 an Position %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Ein Koeffizient an Position %1 zählt nichts.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Ein Zustandssymbol an Position %1 gehört zu keiner Formel.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>Das Elektron an Position %1 wird e- geschrieben.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' ist keine Formel: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 steht zweimal auf derselben Seite (Positionen %2 und %3): schreiben Sie es einmal.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 steht in derselben Form auf beiden Seiten, hebt sich also weg und nimmt nicht an der Reaktion teil: streichen Sie es auf beiden Seiten.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 kommt nur bei den Edukten vor: keine Koeffizienten können das ausgleichen.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 kommt nur bei den Produkten vor: keine Koeffizienten können das ausgleichen.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>Die angegebenen Koeffizienten gleichen die Gleichung nicht aus; diese schon.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>Die angegebenen Koeffizienten gleichen die Gleichung aus.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>Die angegebenen Koeffizienten gleichen die Gleichung aus, sind aber nicht die kleinsten ganzen Zahlen.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>Die Gleichung lässt sich nicht ausgleichen: keine ganzen Zahlen ergeben auf beiden Seiten dieselben Atome und dieselbe Ladung. Prüfen Sie Formeln und Ladungen.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>Die angegebenen Koeffizienten gleichen die Gleichung aus; andere täten es auch, denn sie verbindet mehr als eine Reaktion.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>Die Gleichung lässt sich auf mehr als eine Weise ausgleichen: sie verbindet %1 unabhängige Reaktionen. Gleichen Sie sie einzeln aus, oder geben Sie alle Koeffizienten zur Prüfung an:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>Die Gleichung lässt sich mit %1 nicht ausgleichen: die übrigen Teilchen gleichen sich ohne aus.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>Die Gleichung lässt sich so nicht ausgleichen: %1 müsste auf der anderen Seite stehen.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Druck p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volumen V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Stoffmenge n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Temperatur T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>Gas&amp;formel (für n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Masse (für n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Eine Zahl in der gewählten Einheit oder mit eigener Einheit: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Formel des Gases</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>zum Beispiel CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Masse des Gases</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>Die molare Masse des Gases</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Einheit von %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Mit dem Gasgesetz berechnen</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T mit R = 8,314462618 J/(mol·K). Tragen Sie drei von p, V, n und T ein und lassen Sie den vierten leer; Formel und Masse können n ersetzen. Die Eingabetaste rechnet.</translation>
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
        <translation>'%1' ist keine Zahl.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Eine Temperatur muss über dem absoluten Nullpunkt liegen (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Masse, Stoffmenge, Volumen und Konzentration sind größer als null.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>Die eingetragenen Werte passen nicht zusammen: leeren Sie den zu berechnenden.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>die Masse</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>die Masse (geben Sie die Formel an)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>die Stoffmenge</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>das Volumen</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>die Konzentration</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Zu wenige Werte, um %1 zu berechnen: geben Sie zwei von Masse (mit der Formel), Stoffmenge, Volumen und Konzentration an.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Tragen Sie drei von c₁, V₁, c₂ und V₂ ein und lassen Sie den zu berechnenden leer.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Konzentrationen und Volumina sind größer als null.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Druck, Volumen, Stoffmenge, Masse und Temperatur sind größer als null.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Eine Masse ersetzt die Stoffmenge nur mit der Formel des Gases.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>Masse und Stoffmenge passen nicht zur molaren Masse: leeren Sie eines davon.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Alle Werte sind eingetragen: leeren Sie den zu berechnenden.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Tragen Sie drei von Druck, Volumen, Stoffmenge (oder Masse und Formel) und Temperatur ein und lassen Sie den zu berechnenden leer.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Eine Masse ergibt die Stoffmenge nur mit der Formel des gelösten Stoffs.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Aus den anderen Werten berechnet; schreiben Sie hier, um ihn selbst anzugeben</translation>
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
        <translation>stabil</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>Spaltung</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>Halbwertszeit unbekannt</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>Zerfall unbekannt</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Kein bekanntes Nuklid heißt „%1“. Geben Sie ein Element und eine Massenzahl ein, etwa C-14, 14C oder Kohlenstoff 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Zeigen Sie auf ein Nuklid oder gehen Sie mit den Pfeiltasten hin; ein Klick oder die Eingabetaste öffnet seine Seite.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Halbwertszeit:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Hauptzerfall:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Gestrichelte Linien: die magischen Zahlen %1 der Protonen (Z) und Neutronen (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Farbe nach:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Zerfallsart</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Suchen: C-14, 14C, Kohlenstoff 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>Die Nuklidkarte kann nicht gezeigt werden: %1</translation>
    </message>
</context>
</TS>
