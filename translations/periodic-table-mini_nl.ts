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
    <name>ErrorTexts</name>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 and is not read.</source>
        <translation>Het bestand “%1” is groter dan %2 en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; gives nothing to read.</source>
        <translation>Het bestand “%1” geeft niets om te lezen.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Kan het bestand “%1” niet lezen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldig decimaal getal</translation>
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
        <source>Unexpected &apos;%1&apos; at position %2.</source>
        <translation>Onverwacht &apos;%1&apos; op positie %2.</translation>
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
        <source>Unknown element symbol &apos;%1&apos; at position %2.</source>
        <translation>Onbekend elementsymbool &apos;%1&apos; op positie %2.</translation>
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
        <source>Melting Point (&apos;C)</source>
        <translation>Smeltpunt (&apos;C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Smeltpunt (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Kookpunt (&apos;C)</translation>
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
        <source>Density is charted over &quot;All (up to 103)&quot; only.</source>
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
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program&apos;s pages.</source>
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
        <source>The link command &quot;%1&quot; needs %2 from %3 to %4, not %5.</source>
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
        <source>&amp;Mass</source>
        <translation>&amp;Massa</translation>
    </message>
    <message>
        <source>Molar-mass calculator</source>
        <translation>Berekening van de molaire massa</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Taalbestand niet gevonden!</translation>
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
        <translation>De molaire massa uit de standaardatoommassa&apos;s</translation>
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
        <source>No known nuclide is called &quot;%1&quot;. Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Er is geen nuclide &quot;%1&quot; bekend. Typ een element en een massagetal, zoals C-14, 14C of koolstof 14.</translation>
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
        <source>Nothing was found for &quot;%1&quot;. Double-click or press Enter to search for &quot;%2&quot;.</source>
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
        <translation>%1: %2 pagina&apos;s</translation>
    </message>
</context>
</TS>
