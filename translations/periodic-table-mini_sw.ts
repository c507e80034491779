<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Fritt att använda och dela vidare, som det är, utan någon garanti.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Distribueras som en del av projektet Roamsuite</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>e-post:</translation>
    </message>
    <message>
        <source>web:</source>
        <translation>webb:</translation>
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
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Paneler</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Fler visningslägen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Hjälp om temperaturvyn</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Sök efter</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Visade grundämnen</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Första grundämnet</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Andra grundämnet</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Typ av radie</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Atomens grundämne</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>Plottat mot</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Sök en nuklid</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarta</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Spara diagrammet som PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Spara punkterna som CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Spara diagrammet</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Spara punkterna</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Det gick inte att spara diagrammet i ”%1”: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Det gick inte att spara punkterna i ”%1”: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>kubisk rymdcentrerad</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>bcc</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>kubisk ytcentrerad</translation>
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
        <translation>romboedrisk</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>ortorombisk</translation>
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
        <translation>monoklin</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>diamond cubic</source>
        <translation>diamantstruktur</translation>
    </message>
    <message>
        <source>diam</source>
        <translation>diam</translation>
    </message>
    <message>
        <source>simple cubic</source>
        <translation>enkel kubisk</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>sc</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>annan kubisk</translation>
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
        <translation>Filen ”%1” är större än %2 och läses inte.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>Filen ”%1” ger inget att läsa.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Kan inte läsa filen ”%1”: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' är inte ett giltigt decimaltal</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Kan inte läsa filen: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Spara tabellen som bild</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Skriv ut tabellen</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Spara tabellen som bild…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Spara tabellen som den visas, med teckenförklaring, som PNG- eller SVG-bild eller som PDF-dokument</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>Skriv &amp;ut tabellen…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Skriv ut tabellen som den visas, med teckenförklaring</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-teckning (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodiska systemet</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>det är ingen fil utan en mapp, en enhet eller ett rör</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Ingen atomvikt är känd för %1 (position %2).</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>Formeln är tom.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>Formeln slutar för tidigt, efter position %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>Oväntat '%1' på position %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>Talet på position %1 är för stort.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Antal 0 på position %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Obalanserad parentes på position %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Tomma parenteser på position %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Okänt kemiskt tecken '%1' på position %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>Talet på position %1 följer inget som det kan räkna.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>Formeln innehåller för många atomer.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Elektronegativitet (Paulingskalan)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Elektronaffinitet (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>Första joniseringsenergi (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Atomvikt (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>under 0 (ingen stabil negativ jon)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(masstal för den mest långlivade isotopen)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitet</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronaffinitet</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>Första joniseringsenergi</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atomvikt</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>uppskattat</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Grundämne - atomnummer [symbol]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Smältpunkt ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Smältpunkt (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Kokpunkt ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Kokpunkt (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atomradie (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>Densiteten visas bara över ”Alla (till 103)”.</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>Entalpierna visas inte.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Joniseringsenergi (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Övergång</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Inga joniseringsenergier är kända för grundämne %1.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Alla (till 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Övergångsmetaller</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Alkaliska jordartsmetaller</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogener</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Icke-metaller</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halvmetaller</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Ädelgaser</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetaller</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metaller</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanider</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktinider</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 4</source>
        <translation>Period 4</translation>
    </message>
    <message>
        <source>Period 5</source>
        <translation>Period 5</translation>
    </message>
    <message>
        <source>Period 6</source>
        <translation>Period 6</translation>
    </message>
    <message>
        <source>Period 7</source>
        <translation>Period 7</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>s-blocket</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>p-blocket</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>d-blocket</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>f-blocket</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Smältpunkt</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kokpunkt</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Smältentalpi</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Ångbildningsentalpi</translation>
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
        <translation>X-axeln</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Atomnummer</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Inget grundämne i urvalet har båda värdena.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>X-axel</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Plotta egenskapen mot en annan</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Punktdiagram</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Grundämne</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 mot %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Spara diagrammet som SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-teckningar (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>hjälp om temperaturvyn</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Hjälp om verktyget</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Text att söka efter på sidan (Enter: nästa, Skift+Enter: föregående, Esc: stäng)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Sök på sidan</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Föregående träff (Skift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Föregående träff</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nästa träff (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nästa träff</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Stäng sökfältet (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Stäng sökfältet</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Träffar</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Inga träffar</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Träffar: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>Sidan kan inte visas</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Filen &lt;b&gt;%1&lt;/b&gt; hittades inte.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>Filen &lt;b&gt;%1&lt;/b&gt; är inte en av programmets sidor.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>Sidan &lt;b&gt;%1&lt;/b&gt; nästlar sina tabeller mer än %2 nivåer djupt.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Delar av sidan är för djupt nästlade: de visas utan den nästlingen.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Sidan är längre än vyn kan visa: resten av den visas inte.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>Länkkommandot ”%1” behöver %2 från %3 till %4, inte %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>ett atomnummer</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>ett egenskapsnummer</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>ett gruppnummer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ bakåt</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>framåt ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Språkfilen hittades inte!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Be&amp;räkna</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Molmassa, balansering av formler, koncentrationer och gaser</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Isotoper</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarta</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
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
        <translation>t.ex. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>En kemisk formel: kemiska tecken med antal, grupper inom ( ) eller [ ], hydrat efter ·, * eller . (Enter beräknar)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Kemisk formel</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Beräkna</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>Beräkna formelns molmassa</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Beräkna molmassa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>Molmassan enligt standardatomvikterna</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molmassa</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Grundämne</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Mass-%</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Formelns grundämnen; klicka på ett namn eller tryck Enter för att öppna dess sida</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Sammansättning</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Exempel: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O eller CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Öppna sidan för %1</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradie</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Atomradie (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalent radie</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>”%1” är en enhet eller ett rör, inte en fil. Välj en fil eller ett nytt namn.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>ord&amp;former</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Hitta även pluralformer och de vanliga engelska ändelserna för varje ord (metal: metals, men inte metallic). Avsluta ett ord med * för att hitta alla ord som börjar så.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Inkludera ordformer</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Liknande ord</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Inget hittades för ”%1”. Dubbelklicka eller tryck Enter för att söka efter ”%2”.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Sökning bland över 92000 ord!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Fäll ut alla</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Fäll ihop alla</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Inga träffar hittades</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Inga träffar hittades.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>Antal träffar: %1.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Sökförlopp</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>grundämnen som är flytande, gasformiga eller nära smältning eller kokning</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>inom 50 K från smältning eller kokning</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>smältpunkt %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>kokpunkt %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>skalstruktur</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Skal</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Elektronerna som kretsar i sina skal</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitaler</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>Rutdiagrammet: underskalen i fyllnadsordning med sina elektroner</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Skriv ut ädelgaskärnan</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Kunde inte spara tabellen som ”%1”: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodiska systemet</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>bilden kunde inte kodas</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>teckningen kunde inte påbörjas</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>dokumentet kunde inte påbörjas</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>namnet måste sluta på .png, .svg eller .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Kunde inte skriva ut tabellen: skrivaren kunde inte startas.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Kunde inte skriva ut tabellen: skrivaren rapporterade ett fel.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>elektronegativitet (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>första joniseringsenergi, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>elektronaffinitet, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>atomvikt, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>smält- och kokpunkt uppskattade</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>smältpunkt uppskattad</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>kokpunkt uppskattad</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Fler</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativitet</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Joniseringsenergi</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronaffinitet</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atomvikt</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>välj...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>färga tabellen efter ytterligare en egenskap</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Upptäcktstidslinje</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>visa vilka grundämnen som var kända ett visst år</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>pikometer</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>neutroner i kärnan</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Kokpunkt</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomradie</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Smältpunkt</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutroner</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flytande</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasformig</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>syntetisk</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standard avser en temperatur på 298K vid 1 atmosfärs tryck</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>öppna hela tabellen i webbläsaren</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Kristallstruktur</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Visa värden</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>skriva varje grundämnes värde på dess ruta när rutorna är stora nog</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Skriv en temperatur, till exempel 310, 310 K, 37 °C eller 98,6 F, och tryck på Enter.
Skift med piltangenterna flyttar reglaget 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>exakt temperatur</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Skift med piltangenterna flyttar reglaget 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>dra i reglaget för att se hur grundämnenas tillstånd ändras med temperaturen</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 är under absoluta nollpunkten (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 är över 6000 K, skalans högsta temperatur.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Skriv en temperatur, till exempel 310, 310 K, 37 °C eller 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 kan betyda %2 eller %3: skriv talet utan kommatecknet, eller med en decimalpunkt.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>övergångsmetall</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>alkalisk jordartsmetall</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogen</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>icke-metall</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>halvmetall</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>ädelgas</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>alkalimetall</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>post-övergångsmetall</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lantanoid</translation>
    </message>
    <message>
        <source>actinide</source>
        <translation>aktinoid</translation>
    </message>
    <message>
        <source>transactinide</source>
        <translation>transaktinoid</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>syntetisk</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lantanider</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Aktinider</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Grundämne:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Förklaring</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>vad rutornas färger betyder</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>densitet</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>atomvikt</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>masstal för den längstlevande isotopen</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektronegativitet</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>första joniseringsenergi</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>elektronaffinitet</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>den negativa jonen är inte stabil</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>smältpunkt</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>kokpunkt</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>atomradie</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>antal neutroner</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutroner i kärnan</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>kristallstruktur</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1: värdet okänt</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Antiken</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — känt sedan antiken</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — upptäckt %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — upptäckt %2 av %3</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>%1 av %2 kända</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>dra reglaget för att se vilka grundämnen som var kända ett visst år</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>upptäcktsår</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>känt då</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>ännu inte upptäckt</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>lämna tidslinjen och visa det förra visningsläget</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — känt sedan antiken</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — känt sedan antiken</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — upptäckt %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — upptäckt %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — upptäckt %2 av %3</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — upptäckt %2 av %3</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Ingen uppdateringsserver har ställts in. Ange UpdateServerHost i avsnittet [Main] i %1 för att söka efter nya versioner.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>Väntar på uppdateringsservern %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>Väntar på versionshistoriken…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Sök efter ny version</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installerad version</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Senaste version</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>History &lt;&lt;</source>
        <translation>Historik &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;History &gt;&gt;</source>
        <translation>&amp;Historik &gt;&gt;</translation>
    </message>
    <message>
        <source>No new version is available!</source>
        <translation>Ingen ny version finns tillgänglig!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>En ny version finns tillgänglig!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Kan inte ansluta till %1!</translation>
    </message>
    <message>
        <source>History &gt;&gt;</source>
        <translation>Historik &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Glossary</source>
        <translation>Ordlista</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Biografi</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotoper</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Allotropi</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Grundämne</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <translation>%1: 1 sida</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 sidor</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>Fyllnadsordningen skulle ge %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>Underskalen %1 ligger nära varandra i energi, och grundtillståndet fyller dem annorlunda.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>En %1-elektron flyttar till %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>%1 elektroner flyttar från %2 till %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Ett halvfyllt %1-underskal är stabilare.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Ett fyllt %1-underskal är stabilare.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>Då förblir %1 halvfyllt, vilket är stabilare.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>De två underskalen ligger så nära i energi att grundtillståndet avviker från fyllnadsordningen.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>förutsagd</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Orbitaldiagram</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Reaktionsformel:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>till exempel Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Ämnen förenade med +, en pil -&gt;, → eller =, joner som Fe3+, MnO4-, SO4^2-, e-, tillstånd (s), (l), (g), (aq) (Enter balanserar)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Reaktionsformel</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Balansera</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Hitta de minsta heltalskoefficienterna</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Balansera formeln</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Balanserad formel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmärkning</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koefficient</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Molmassa (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Formelns ämnen</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Grundämne</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Reaktanter</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Atomer och laddning på varje sida</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Exempel: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produkt</translation>
    </message>
    <message>
        <source>reactant</source>
        <translation>reaktant</translation>
    </message>
    <message>
        <source>electron</source>
        <translation>elektron</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Laddning</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Molmassa</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Balansera en formel</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Koncentration</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Gaslagen</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Beräkningsverktyg</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Välj vad som ska beräknas; varje verktyg behåller det du skrev</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Formel för löst ämne:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>till exempel NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Formel för det lösta ämnet</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>Det lösta ämnets molmassa</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Massa:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Substansmängd:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Lösningens volym:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>K&amp;oncentration:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Substansmängd</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Lösningens volym</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Koncentration</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Beräkna</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Beräkna lösningen</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Spädning: c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, före:</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, före:</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, efter:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, efter:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Koncentration före spädning</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Volym före spädning</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Koncentration efter spädning</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Volym efter spädning</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;räkna</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Beräkna spädningen</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Enhet för %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Fyll i det du vet och lämna tomt det som ska beräknas; Enter beräknar. Formeln ger molmassan som gör en massa till en substansmängd.</translation>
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
        <translation>Formeln är för lång: högst %1 tecken.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>Formeln är tom.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>Talen blir för stora för att balansera formeln.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>En andra pil vid position %1: en formel har en.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Det finns ingen pil: skriv reaktanterna, sedan -&gt;, → eller =, sedan produkterna.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>Laddningen vid position %1 är för stor.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>Laddningen vid position %1 går inte att läsa: skriv den som ^2- eller ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>En produkt saknas vid position %1.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>En reaktant saknas vid position %1.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>Koefficienten vid position %1 är för stor.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>En koefficient 0 vid position %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>En koefficient vid position %1 räknar ingenting.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>En tillståndssymbol vid position %1 hör inte till någon formel.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>Elektronen vid position %1 skrivs e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' är ingen formel: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 står två gånger på samma sida (positionerna %2 och %3): skriv det en gång.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 står på båda sidor i samma form, tar alltså ut sig själv och deltar inte i reaktionen: ta bort det från båda sidor.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 finns bara bland reaktanterna: inga koefficienter kan balansera det.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 finns bara bland produkterna: inga koefficienter kan balansera det.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>Koefficienterna du angav balanserar inte formeln; de här gör det.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>Koefficienterna du angav balanserar formeln.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>Koefficienterna du angav balanserar formeln, men de är inte de minsta heltalen.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>Formeln kan inte balanseras: inga heltal ger samma atomer och laddning på båda sidor. Kontrollera formlerna och laddningarna.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>Koefficienterna du angav balanserar formeln; andra skulle också göra det, eftersom den förenar mer än en reaktion.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>Formeln kan balanseras på mer än ett sätt: den förenar %1 oberoende reaktioner. Balansera dem en i taget, eller ange alla koefficienter så kontrolleras de:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>Formeln kan inte balanseras med %1: de andra ämnena balanserar utan.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>Formeln kan inte balanseras som den står: %1 skulle behöva stå på andra sidan.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Tryck p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Volym V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Substansmängd n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Temperatur T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>Gasens &amp;formel (för n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Massa (för n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Substansmängd</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Ett tal i den valda enheten, eller med egen enhet: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Gasens formel</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>till exempel CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Gasens massa</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>Gasens molmassa</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Enhet för %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Beräkna</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Beräkna med gaslagen</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T med R = 8,314462618 J/(mol·K). Fyll i tre av p, V, n och T och lämna den fjärde tom; en formel och en massa kan ersätta n. Enter beräknar.</translation>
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
        <translation>'%1' är inget tal.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>En temperatur måste ligga över absoluta nollpunkten (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Massa, substansmängd, volym och koncentration är större än noll.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>De angivna värdena stämmer inte med varandra: töm det som ska beräknas.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>massan</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>massan (ange formeln)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>substansmängden</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>volymen</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>koncentrationen</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>För få värden för att beräkna %1: ange två av massa (med formeln), substansmängd, volym och koncentration.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Fyll i tre av c₁, V₁, c₂ och V₂ och lämna det som ska beräknas tomt.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Koncentrationer och volymer är större än noll.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Tryck, volym, substansmängd, massa och temperatur är större än noll.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>En massa ersätter substansmängden bara med gasens formel.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>Massan och substansmängden stämmer inte med molmassan: töm en av dem.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Alla värden är ifyllda: töm det som ska beräknas.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Fyll i tre av tryck, volym, substansmängd (eller massa och formel) och temperatur, och lämna det som ska beräknas tomt.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>En massa ger substansmängden bara med det lösta ämnets formel.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Beräknat ur de andra värdena; skriv här för att ange det själv</translation>
    </message>
</context>
<context>
    <name>NuclideChart</name>
    <message>
        <source>y</source>
        <translation>år</translation>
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
        <translation>fission</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>halveringstid okänd</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 år</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dygn</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 timmar</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuter</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>sönderfall okänt</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Ingen känd nuklid heter "%1". Skriv ett grundämne och ett masstal, till exempel C-14, 14C eller kol 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Peka på en nuklid eller gå dit med piltangenterna; klicka eller tryck på Retur för att öppna dess sida.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Halveringstid:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Främsta sönderfall:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Streckade linjer: de magiska talen %1 för protoner (Z) och neutroner (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Färg efter:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halveringstid</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Sönderfallssätt</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Sök: C-14, 14C, kol 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>Nuklidkartan kan inte visas: %1</translation>
    </message>
</context>
</TS>
