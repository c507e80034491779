<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Vrij te gebruiken en door te geven, zoals het is, zonder enige garantie.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Verspreid als deel van het Roamsuite-project</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Panelen</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Meer weergaven</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Hulp bij de temperatuurweergave</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Getoonde elementen</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Eerste element</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Tweede element</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Soort straal</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Element van het atoom</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>Uitgezet tegen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Een nuclide zoeken</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuclidenkaart</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Grafiek opslaan als PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Punten opslaan als CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Punten opslaan</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Kan de grafiek niet opslaan in “%1”: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Kan de punten niet opslaan in “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>kubisch ruimtelijk gecentreerd</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>kr</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>kubisch vlakgecentreerd</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>kvg</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>hexagonaal</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>romboëdrisch</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>orthorombisch</translation>
    </message>
    <message>
        <source>orth</source>
        <translation>orth</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>tetragonaal</translation>
    </message>
    <message>
        <source>tetr</source>
        <translation>tetr</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>monoklien</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>diamond cubic</source>
        <translation>diamantstructuur</translation>
    </message>
    <message>
        <source>diam</source>
        <translation>diam</translation>
    </message>
    <message>
        <source>simple cubic</source>
        <translation>kubisch primitief</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>kp</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>ander kubisch</translation>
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
        <translation>Het bestand “%1” is groter dan %2 en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>Het bestand “%1” geeft niets om te lezen.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Kan het bestand “%1” niet lezen: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' is geen geldig decimaal getal</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Kan het bestand niet lezen: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Tabel opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tabel afdrukken</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Tabel opslaan als afbeelding…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>De tabel zoals getoond, met de legenda, opslaan als PNG- of SVG-afbeelding of als PDF-document</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>Tabel &amp;afdrukken…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>De tabel zoals getoond, met de legenda, afdrukken</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodiek systeem</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>het is geen bestand maar een map, een apparaat of een pipe</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Voor %1 (positie %2) is geen atoommassa bekend.</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>De formule is leeg.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>De formule eindigt te vroeg, na positie %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>Onverwacht '%1' op positie %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>Het getal op positie %1 is te groot.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Aantal 0 op positie %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Ongepaard haakje op positie %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Lege haakjes op positie %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Onbekend elementsymbool '%1' op positie %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>Het getal op positie %1 volgt niet op iets telbaars.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>De formule bevat te veel atomen.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Elektronegativiteit (schaal van Pauling)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Elektronenaffiniteit (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Eerste ionisatie-energie (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Atoommassa (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>onder 0 (geen stabiel negatief ion)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(massagetal van de langstlevende isotoop)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativiteit</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronenaffiniteit</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Eerste ionisatie-energie</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atoommassa</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschat</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Element - atoomnummer [symbool]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Smeltpunt ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Smeltpunt (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Kookpunt ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Kookpunt (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atoomstraal (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>De dichtheid wordt alleen over “Alle (tot 103)” getoond.</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>De enthalpieën worden niet getoond.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Ionisatie-energie (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Overgang</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Voor element %1 zijn geen ionisatie-energieën bekend.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Alle (tot 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Overgangsmetalen</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Aardalkalimetalen</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogenen</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Niet-metalen</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metalloïden</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Edelgassen</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalen</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metalen</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthaniden</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actiniden</translation>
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
        <translation>s-blok</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>p-blok</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>d-blok</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>f-blok</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Smeltpunt</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kookpunt</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atoomstraal</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Smeltenthalpie</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Verdampingsenthalpie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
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
        <translation>X-as</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Atoomnummer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Geen element van deze reeks heeft beide waarden.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X-as</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>De eigenschap uitzetten tegen een andere</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Grafiek opslaan als SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-tekeningen (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>hulp bij de temperatuurweergave</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Hulp bij deze rekenhulp</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Tekst om op de pagina te zoeken (Enter: volgende, Shift+Enter: vorige, Esc: sluiten)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Zoeken op pagina</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorige overeenkomst (Shift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorige overeenkomst</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Volgende overeenkomst (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Volgende overeenkomst</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>De zoekbalk sluiten (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Zoekbalk sluiten</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Overeenkomsten</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Geen overeenkomsten</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gevonden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>De pagina kan niet worden weergegeven</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Het bestand &lt;b&gt;%1&lt;/b&gt; is niet gevonden.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>Het bestand &lt;b&gt;%1&lt;/b&gt; is geen pagina van het programma.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>De pagina &lt;b&gt;%1&lt;/b&gt; nest haar tabellen meer dan %2 niveaus diep.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Delen van deze pagina zijn te diep genest: ze worden zonder die nesting getoond.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Deze pagina is langer dan de weergave kan opmaken: de rest wordt niet getoond.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>De koppelingsopdracht “%1” vraagt %2 van %3 tot %4, niet %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>een atoomnummer</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>een eigenschapsnummer</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>een groepsnummer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ terug</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>vooruit ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Taalbestand niet gevonden!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>&amp;Rekenen</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Molaire massa, kloppende vergelijkingen, concentraties en gassen</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isotopen</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuclidenkaart</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>MolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formule:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>bijv. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Een chemische formule: elementsymbolen met hun aantal, groepen tussen ( ) of [ ], hydraten na ·, * of . (Enter berekent)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Chemische formule</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>De molaire massa van de formule berekenen</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Molaire massa berekenen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>De molaire massa uit de standaardatoommassa's</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molaire massa</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Massa-%</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>De elementen van de formule; klik op een naam of druk op Enter om de pagina te openen</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Samenstelling</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Voorbeelden: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O of CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Pagina van %1 openen</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atoomstraal</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Atoomstraal (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Covalente straal</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Vanderwaalsstraal</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>„%1” is een apparaat of een pipe, geen bestand. Kies een bestand of een nieuwe naam.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;woordvormen</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Ook meervouden en de gangbare Engelse uitgangen van elk woord vinden (metal: metals, maar niet metallic). Eindig een woord met * om elk woord te vinden dat zo begint.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Woordvormen meenemen</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Vergelijkbare woorden</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Niets gevonden voor “%1”. Dubbelklik of druk op Enter om naar “%2” te zoeken.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Zoeken in meer dan 92000 woorden!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alles uitklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alles inklappen</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Geen resultaten gevonden.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>%1 resultaten gevonden.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Zoekvoortgang</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>elementen die vloeibaar of gasvormig zijn of bijna smelten of koken</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>binnen 50 K van smelten of koken</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>smeltpunt %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>kookpunt %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>schillenstructuur</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Schillen</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>De elektronen die rond hun schillen draaien</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitalen</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>Het orbitaaldiagram: de subschillen in opvulvolgorde met hun elektronen</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Edelgaskern uitschrijven</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Kan de tabel niet opslaan als “%1”: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodiek systeem</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>de afbeelding kon niet worden gecodeerd</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>de tekening kon niet worden begonnen</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>het document kon niet worden begonnen</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>de naam moet eindigen op .png, .svg of .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Kan de tabel niet afdrukken: de printer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Kan de tabel niet afdrukken: de printer meldde een fout.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>elektronegativiteit (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>eerste ionisatie-energie, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>elektronenaffiniteit, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>atoommassa, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>smelt- en kookpunt geschat</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>smeltpunt geschat</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>kookpunt geschat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativiteit</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Ionisatie-energie</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffiniteit</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atoommassa</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>kies...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>de tabel kleuren naar nog een eigenschap</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Ontdekkingstijdlijn</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>tonen welke elementen in een bepaald jaar bekend waren</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>picometer</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>neutronen in de kern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kookpunt</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atoomstraal</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Smeltpunt</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutronen</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>vast</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>vloeibaar</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasvormig</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>synthetisch</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standaard betekent een temperatuur van 298K bij een druk van 1 atmosfeer</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>open de hele tabel in uw webbrowser</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Kristalstructuur</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Waarden tonen</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>de waarde van elk element op zijn tegel zetten wanneer de tegels groot genoeg zijn</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Typ een temperatuur, zoals 310, 310 K, 37 °C of 98,6 F, en druk op Enter.
Shift met de pijltjestoetsen verschuift de schuifregelaar 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>exacte temperatuur</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Shift met de pijltjestoetsen verschuift de schuifregelaar 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>sleep deze schuifregelaar om te zien hoe de toestand van de elementen met de temperatuur verandert</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 ligt onder het absolute nulpunt (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 ligt boven 6000 K, de hoogste temperatuur van de schaal.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Typ een temperatuur, zoals 310, 310 K, 37 °C of 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 kan %2 of %3 betekenen: schrijf het getal zonder de komma, of met een decimale punt.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>overgangsmetaal</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>aardalkalimetaal</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogeen</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>niet-metaal</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>metalloïde</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>edelgas</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>alkalimetaal</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>post-transitiemetaal</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lanthanide</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>actinide</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>transactinide</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>synthetisch</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthaniden</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Actiniden</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Element:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>wat de kleuren van de tegels betekenen</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>dichtheid</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>atoommassa</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>massagetal van de langstlevende isotoop</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektronegativiteit</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>eerste ionisatie-energie</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>elektronenaffiniteit</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>het negatieve ion is niet stabiel</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>smeltpunt</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>kookpunt</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>atoomstraal</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>aantal neutronen</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutronen in de kern</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>kristalstructuur</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1 onbekend</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Oudheid</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — bekend sinds de oudheid</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — ontdekt in %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — ontdekt in %2 door %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 van %2 bekend</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>versleep deze schuif om te zien welke elementen in een jaar bekend waren</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>jaar van ontdekking</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>toen al bekend</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>nog niet ontdekt</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>de tijdlijn verlaten en de vorige weergave tonen</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — bekend sinds de oudheid</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — bekend sinds de oudheid</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — ontdekt in %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — ontdekt in %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — ontdekt in %2 door %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — ontdekt in %2 door %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Er is geen updateserver ingesteld. Stel UpdateServerHost in de sectie [Main] van %1 in om op nieuwe versies te controleren.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>Wachten op de updateserver %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>Wachten op de versiegeschiedenis…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Controle op nieuwe versie</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Geïnstalleerde versie</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Nieuwste versie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historie &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historie &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Er is geen nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Er is een nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Kan geen verbinding maken met %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historie &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopen</translation>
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
        <translation>%1: 1 pagina</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 pagina's</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>De opvulvolgorde zou %1 geven.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>De subschillen %1 liggen dicht bij elkaar in energie, en de grondtoestand vult ze anders.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Eén %1-elektron gaat naar %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 elektronen gaan van %2 naar %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Een half gevulde %1-subschil is stabieler.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Een volle %1-subschil is stabieler.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>Zo blijft %1 half gevuld, wat stabieler is.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>De twee subschillen liggen zo dicht bij elkaar in energie dat de grondtoestand afwijkt van de opvulvolgorde.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>voorspeld</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Orbitaaldiagram</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Vergelijking:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>bijvoorbeeld Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Deeltjes verbonden door +, een pijl -&gt;, → of =, ionen als Fe3+, MnO4-, SO4^2-, e-, toestanden (s), (l), (g), (aq) (Enter maakt kloppend)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Reactievergelijking</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Kloppend</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>De kleinste gehele coëfficiënten vinden</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>De vergelijking kloppend maken</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Kloppende vergelijking</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coëfficiënt</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Deeltje</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Molaire massa (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Deeltjes van de vergelijking</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Beginstoffen</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Reactieproducten</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Atomen en lading aan elke kant</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Voorbeelden: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>product</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>beginstof</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>elektron</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lading</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Molaire massa</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Kloppend maken</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentratie</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Gaswet</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Rekenhulp</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Kies wat u wilt berekenen; elke rekenhulp bewaart wat u invulde</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Formule opgeloste stof:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>bijvoorbeeld NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Formule van de opgeloste stof</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>De molaire massa van de opgeloste stof</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Massa:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Hoeveelheid stof:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Volume oplossing:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>C&amp;oncentratie:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Hoeveelheid stof</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Volume van de oplossing</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentratie</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>De oplossing berekenen</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Verdunning: c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, vooraf:</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, vooraf:</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, achteraf:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, achteraf:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Concentratie vóór verdunning</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volume vóór verdunning</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Concentratie na verdunning</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volume na verdunning</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rekenen</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>De verdunning berekenen</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Eenheid van %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Vul in wat u weet en laat leeg wat berekend moet worden; Enter berekent. De formule geeft de molaire massa die een massa in een hoeveelheid stof omzet.</translation>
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
        <translation>De vergelijking is te lang: ten hoogste %1 tekens.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>De vergelijking is leeg.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>De getallen worden te groot om deze vergelijking kloppend te maken.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Een tweede pijl op positie %1: een vergelijking heeft er één.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Er is geen pijl: schrijf de beginstoffen, dan -&gt;, → of =, dan de reactieproducten.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>De lading op positie %1 is te groot.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>De lading op positie %1 is onleesbaar: schrijf haar als ^2- of ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>Op positie %1 ontbreekt een reactieproduct.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>Op positie %1 ontbreekt een beginstof.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>De coëfficiënt op positie %1 is te groot.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Een coëfficiënt 0 op positie %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Een coëfficiënt op positie %1 telt niets.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Een toestandssymbool op positie %1 hoort bij geen formule.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>Het elektron op positie %1 schrijft men e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' is geen formule: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 staat twee keer aan dezelfde kant (posities %2 en %3): schrijf het één keer.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 staat in dezelfde vorm aan beide kanten, valt dus weg en neemt niet deel aan de reactie: haal het aan beide kanten weg.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 komt alleen bij de beginstoffen voor: geen coëfficiënten kunnen dat kloppend maken.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 komt alleen bij de reactieproducten voor: geen coëfficiënten kunnen dat kloppend maken.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>De coëfficiënten die u gaf maken de vergelijking niet kloppend; deze wel.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>De coëfficiënten die u gaf maken de vergelijking kloppend.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>De coëfficiënten die u gaf maken de vergelijking kloppend, maar het zijn niet de kleinste gehele getallen.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>De vergelijking kan niet kloppend worden gemaakt: geen gehele getallen geven aan beide kanten dezelfde atomen en lading. Controleer de formules en ladingen.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>De coëfficiënten die u gaf maken de vergelijking kloppend; andere zouden dat ook doen, want ze combineert meer dan één reactie.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>De vergelijking klopt op meer dan één manier: ze is een combinatie van %1 onafhankelijke reacties. Maak ze één voor één kloppend, of geef alle coëfficiënten om ze te laten controleren:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>De vergelijking kan niet kloppend worden gemaakt met %1 erin: de andere deeltjes kloppen zonder.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>De vergelijking kan zo niet kloppend worden gemaakt: %1 zou aan de andere kant moeten staan.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Druk p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volume V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Hoeveelheid n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Temperatuur T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>&amp;Formule gas (voor n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Massa (voor n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Hoeveelheid stof</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Een getal in de gekozen eenheid, of met een eigen eenheid: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Formule van het gas</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>bijvoorbeeld CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Massa van het gas</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>De molaire massa van het gas</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Eenheid van %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Berekenen met de gaswet</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T met R = 8,314462618 J/(mol·K). Vul drie van p, V, n en T in en laat de vierde leeg; een formule en een massa kunnen n vervangen. Enter berekent.</translation>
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
        <translation>'%1' is geen getal.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Een temperatuur moet boven het absolute nulpunt liggen (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Massa, hoeveelheid stof, volume en concentratie zijn groter dan nul.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>De ingevulde waarden kloppen niet met elkaar: maak de te berekenen waarde leeg.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>de massa</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>de massa (geef de formule)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>de hoeveelheid stof</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>het volume</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>de concentratie</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Te weinig waarden om %1 te berekenen: geef twee van massa (met de formule), hoeveelheid stof, volume en concentratie.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Vul drie van c₁, V₁, c₂ en V₂ in en laat de te berekenen waarde leeg.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Concentraties en volumes zijn groter dan nul.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Druk, volume, hoeveelheid stof, massa en temperatuur zijn groter dan nul.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Een massa vervangt de hoeveelheid stof alleen met de formule van het gas.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>De massa en de hoeveelheid stof kloppen niet met de molaire massa: maak een van beide leeg.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Alle waarden zijn ingevuld: maak de te berekenen waarde leeg.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Vul drie van druk, volume, hoeveelheid stof (of massa en formule) en temperatuur in en laat de te berekenen waarde leeg.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Een massa geeft de hoeveelheid stof alleen met de formule van de opgeloste stof.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Berekend uit de andere waarden; typ hier om het zelf op te geven</translation>
    </message>
</context>
<context>
    <name>NuclideChart</name>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabiel</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>splijting</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>halveringstijd onbekend</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 jaar</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 uur</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>verval onbekend</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Er is geen nuclide "%1" bekend. Typ een element en een massagetal, zoals C-14, 14C of koolstof 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Wijs een nuclide aan of ga erheen met de pijltoetsen; klik erop of druk op Enter om de pagina te openen.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Halveringstijd:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Voornaamste verval:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Stippellijnen: de magische getallen %1 van protonen (Z) en neutronen (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Kleur naar:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halveringstijd</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Vervalwijze</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Zoek: C-14, 14C, koolstof 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>De nuclidenkaart kan niet worden getoond: %1</translation>
    </message>
</context>
</TS>
