<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Free to use and to pass on, as it is, without any warranty.</source>
        <translation>Volně k použití a šíření, tak jak je, bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>Distributed as part of the Roamsuite project</source>
        <translation>Šířeno jako součást projektu Roamsuite</translation>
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
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Panely</translation>
    </message>
    <message>
        <source>More display modes</source>
        <translation>Další režimy zobrazení</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Help on the temperature view</source>
        <translation>Nápověda k zobrazení teploty</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Stránka</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>Elements charted</source>
        <translation>Zobrazené prvky</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>První prvek</translation>
    </message>
    <message>
        <source>Second element</source>
        <translation>Druhý prvek</translation>
    </message>
    <message>
        <source>Kind of radius</source>
        <translation>Druh poloměru</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Element of the atom</source>
        <translation>Prvek atomu</translation>
    </message>
    <message>
        <source>Plotted against</source>
        <translation>Vyneseno proti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Find a nuclide</source>
        <translation>Hledat nuklid</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidová mapa</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Save chart as PNG...</source>
        <translation>Uložit graf jako PNG...</translation>
    </message>
    <message>
        <source>Save points as CSV...</source>
        <translation>Uložit body jako CSV...</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Uložit graf</translation>
    </message>
    <message>
        <source>Save points</source>
        <translation>Uložit body</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not save the chart to “%1”: %2</source>
        <translation>Graf nelze uložit do „%1“: %2</translation>
    </message>
    <message>
        <source>Could not save the points to “%1”: %2</source>
        <translation>Body nelze uložit do „%1“: %2</translation>
    </message>
</context>
<context>
    <name>CrystalStructure</name>
    <message>
        <source>not known</source>
        <translation>neznámá</translation>
    </message>
    <message>
        <source>body-centred cubic</source>
        <translation>kubická prostorově centrovaná</translation>
    </message>
    <message>
        <source>bcc</source>
        <translation>bcc</translation>
    </message>
    <message>
        <source>face-centred cubic</source>
        <translation>kubická plošně centrovaná</translation>
    </message>
    <message>
        <source>fcc</source>
        <translation>fcc</translation>
    </message>
    <message>
        <source>hexagonal</source>
        <translation>šesterečná</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>šest</translation>
    </message>
    <message>
        <source>rhombohedral</source>
        <translation>klencová</translation>
    </message>
    <message>
        <source>rhomb</source>
        <translation>klen</translation>
    </message>
    <message>
        <source>orthorhombic</source>
        <translation>kosočtverečná</translation>
    </message>
    <message>
        <source>orth</source>
        <translation>koso</translation>
    </message>
    <message>
        <source>tetragonal</source>
        <translation>čtverečná</translation>
    </message>
    <message>
        <source>tetr</source>
        <translation>čtv</translation>
    </message>
    <message>
        <source>monoclinic</source>
        <translation>jednoklonná</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>jedn</translation>
    </message>
    <message>
        <source>diamond cubic</source>
        <translation>diamantová</translation>
    </message>
    <message>
        <source>diam</source>
        <translation>diam</translation>
    </message>
    <message>
        <source>simple cubic</source>
        <translation>kubická prostá</translation>
    </message>
    <message>
        <source>sc</source>
        <translation>kp</translation>
    </message>
    <message>
        <source>other cubic</source>
        <translation>jiná kubická</translation>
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
        <translation>Soubor „%1“ je větší než %2 a nečte se.</translation>
    </message>
    <message>
        <source>The file "%1" gives nothing to read.</source>
        <translation>Soubor „%1“ nedává nic ke čtení.</translation>
    </message>
    <message>
        <source>Cannot read the file "%1": %2</source>
        <translation>Soubor „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>„%1“ není platné desetinné číslo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Soubor nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Save table as picture</source>
        <translation>Uložit tabulku jako obrázek</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tisknout tabulku</translation>
    </message>
    <message>
        <source>&amp;Save table as picture…</source>
        <translation>&amp;Uložit tabulku jako obrázek…</translation>
    </message>
    <message>
        <source>Save the table as it is shown, with its legend, as a PNG or SVG picture or a PDF document</source>
        <translation>Uložit tabulku tak, jak je zobrazena, s legendou, jako obrázek PNG nebo SVG nebo jako dokument PDF</translation>
    </message>
    <message>
        <source>&amp;Print table…</source>
        <translation>&amp;Tisknout tabulku…</translation>
    </message>
    <message>
        <source>Print the table as it is shown, with its legend</source>
        <translation>Vytisknout tabulku tak, jak je zobrazena, s legendou</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Kresba SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodická tabulka</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a file but a folder, a device or a pipe</source>
        <translation>nejde o soubor, ale o složku, zařízení nebo rouru</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation>Pro %1 (pozice %2) není známa atomová hmotnost.</translation>
    </message>
    <message>
        <source>The formula is empty.</source>
        <translation>Vzorec je prázdný.</translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation>Vzorec končí příliš brzy, za pozicí %1.</translation>
    </message>
    <message>
        <source>Unexpected '%1' at position %2.</source>
        <translation>Neočekávaný znak '%1' na pozici %2.</translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation>Číslo na pozici %1 je příliš velké.</translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation>Počet 0 na pozici %1.</translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation>Nespárovaná závorka na pozici %1.</translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation>Prázdné závorky na pozici %1.</translation>
    </message>
    <message>
        <source>Unknown element symbol '%1' at position %2.</source>
        <translation>Neznámá značka prvku '%1' na pozici %2.</translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation>Číslo na pozici %1 nemá před sebou nic, k čemu by patřilo.</translation>
    </message>
    <message>
        <source>The formula holds too many atoms.</source>
        <translation>Vzorec obsahuje příliš mnoho atomů.</translation>
    </message>
</context>
<context>
    <name>GraphPane</name>
    <message>
        <source>Electronegativity (Pauling scale)</source>
        <translation>Elektronegativita (Paulingova stupnice)</translation>
    </message>
    <message>
        <source>Electron Affinity (kJ/mol)</source>
        <translation>Elektronová afinita (kJ/mol)</translation>
    </message>
    <message>
        <source>First Ionisation Energy (kJ/mol)</source>
        <translation>První ionizační energie (kJ/mol)</translation>
    </message>
    <message>
        <source>Atomic Weight (u)</source>
        <translation>Atomová hmotnost (u)</translation>
    </message>
    <message>
        <source>below 0 (no stable negative ion)</source>
        <translation>pod 0 (žádný stabilní záporný iont)</translation>
    </message>
    <message>
        <source>(mass number of the longest-lived isotope)</source>
        <translation>(nukleonové číslo izotopu s nejdelším poločasem rozpadu)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámá</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Electron Affinity</source>
        <translation>Elektronová afinita</translation>
    </message>
    <message>
        <source>First Ionisation Energy</source>
        <translation>První ionizační energie</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Atomová hmotnost</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>odhad</translation>
    </message>
    <message>
        <source>Element - Atomic Number [Symbol]</source>
        <translation>Prvek - protonové číslo [značka]</translation>
    </message>
    <message>
        <source>Melting Point ('C)</source>
        <translation>Teplota tání ('C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Teplota tání (K)</translation>
    </message>
    <message>
        <source>Boiling Point ('C)</source>
        <translation>Teplota varu ('C)</translation>
    </message>
    <message>
        <source>Boiling Point (K)</source>
        <translation>Teplota varu (K)</translation>
    </message>
    <message>
        <source>Atomic Radius (pm)</source>
        <translation>Atomový poloměr (pm)</translation>
    </message>
    <message>
        <source>Density is charted over "All (up to 103)" only.</source>
        <translation>Hustota se zobrazuje jen pro „Vše (do 103)“.</translation>
    </message>
    <message>
        <source>The enthalpies are not charted.</source>
        <translation>Entalpie se nezobrazují.</translation>
    </message>
    <message>
        <source>Ionisation Energy (kJ/mol)</source>
        <translation>Ionizační energie (kJ/mol)</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Přechod</translation>
    </message>
    <message>
        <source>No ionisation energies are known for element %1.</source>
        <translation>Pro prvek %1 nejsou známy žádné ionizační energie.</translation>
    </message>
    <message>
        <source>All (up to 103)</source>
        <translation>Vše (do 103)</translation>
    </message>
    <message>
        <source>Transition Metals</source>
        <translation>Přechodné kovy</translation>
    </message>
    <message>
        <source>Alkali Earth Metals</source>
        <translation>Kovy alkalických zemin</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogeny</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Nekovy</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Polokovy</translation>
    </message>
    <message>
        <source>Noble Gases</source>
        <translation>Vzácné plyny</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalické kovy</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Kovy</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoidy</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktinoidy</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Perioda 1</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Perioda 2</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Perioda 3</translation>
    </message>
    <message>
        <source>Period 4</source>
        <translation>Perioda 4</translation>
    </message>
    <message>
        <source>Period 5</source>
        <translation>Perioda 5</translation>
    </message>
    <message>
        <source>Period 6</source>
        <translation>Perioda 6</translation>
    </message>
    <message>
        <source>Period 7</source>
        <translation>Perioda 7</translation>
    </message>
    <message>
        <source>s-block</source>
        <translation>blok s</translation>
    </message>
    <message>
        <source>p-block</source>
        <translation>blok p</translation>
    </message>
    <message>
        <source>d-block</source>
        <translation>blok d</translation>
    </message>
    <message>
        <source>f-block</source>
        <translation>blok f</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Teplota tání</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Teplota varu</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomový poloměr</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Enthalpy of Fusion</source>
        <translation>Skupenské teplo tání</translation>
    </message>
    <message>
        <source>Enthalpy of Vaporisation</source>
        <translation>Skupenské teplo varu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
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
        <translation>Osa X</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Protonové číslo</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>No element of this range has both values.</source>
        <translation>Žádný prvek tohoto výběru nemá obě hodnoty.</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Osa X</translation>
    </message>
    <message>
        <source>Plot the property against another</source>
        <translation>Vynést vlastnost proti jiné</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Bodový graf</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Prvek</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 proti %2</translation>
    </message>
    <message>
        <source>Save chart as SVG...</source>
        <translation>Uložit graf jako SVG...</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Kresby SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>help on the temperature view</source>
        <translation>nápověda k zobrazení teploty</translation>
    </message>
    <message>
        <source>Help on this tool</source>
        <translation>Nápověda k nástroji</translation>
    </message>
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Najít:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Text k vyhledání na stránce (Enter: další, Shift+Enter: předchozí, Esc: zavřít)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Hledat na stránce</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Předchozí shoda (Shift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Předchozí shoda</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Další shoda (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Další shoda</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zavřít panel hledání (Esc)</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Zavřít hledání</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Shody</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Žádné shody</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Nalezeno: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The page cannot be displayed</source>
        <translation>Stránku nelze zobrazit</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Soubor &lt;b&gt;%1&lt;/b&gt; nebyl nalezen.</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program's pages.</source>
        <translation>Soubor &lt;b&gt;%1&lt;/b&gt; není stránkou programu.</translation>
    </message>
    <message>
        <source>The page &lt;b&gt;%1&lt;/b&gt; nests its tables more than %2 levels deep.</source>
        <translation>Stránka &lt;b&gt;%1&lt;/b&gt; vnořuje své tabulky hlouběji než do %2 úrovní.</translation>
    </message>
    <message>
        <source>Parts of this page are nested too deeply: they are shown without that nesting.</source>
        <translation>Části této stránky jsou vnořeny příliš hluboko: zobrazují se bez tohoto vnoření.</translation>
    </message>
    <message>
        <source>This page is longer than the view can lay out: the rest of it is not shown.</source>
        <translation>Tato stránka je delší, než dokáže zobrazení vysázet: zbytek se nezobrazí.</translation>
    </message>
</context>
<context>
    <name>LinkCommand</name>
    <message>
        <source>The link command "%1" needs %2 from %3 to %4, not %5.</source>
        <translation>Příkaz odkazu „%1“ potřebuje %2 od %3 do %4, ne %5.</translation>
    </message>
    <message>
        <source>an atomic number</source>
        <translation>protonové číslo</translation>
    </message>
    <message>
        <source>a property number</source>
        <translation>číslo vlastnosti</translation>
    </message>
    <message>
        <source>a group number</source>
        <translation>číslo skupiny</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ zpět</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>vpřed ▶</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Jazykový soubor nenalezen!</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>Vý&amp;počty</translation>
    </message>
    <message>
        <source>Molar mass, balancing equations, concentrations and gases</source>
        <translation>Molární hmotnost, vyčíslování rovnic, koncentrace a plyny</translation>
    </message>
    <message>
        <source>&amp;Isotopes</source>
        <translation>&amp;Izotopy</translation>
    </message>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidová mapa</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>MolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Vzorec:</translation>
    </message>
    <message>
        <source>for example CuSO4·5H2O</source>
        <translation>např. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation>Chemický vzorec: značky prvků s jejich počty, skupiny v ( ) nebo [ ], hydráty za ·, * nebo . (Enter vypočítá)</translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation>Chemický vzorec</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Vy&amp;počítat</translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation>Vypočítat molární hmotnost vzorce</translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation>Vypočítat molární hmotnost</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation>Molární hmotnost ze standardních atomových hmotností</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molární hmotnost</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Prvek</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Hmotnost (g/mol)</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>Hm. %</translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation>Prvky vzorce; kliknutím na název nebo klávesou Enter otevřete jeho stránku</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Složení</translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O</source>
        <translation>Příklady: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O nebo CuSO4*5H2O</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation>Otevřít stránku prvku %1</translation>
    </message>
</context>
<context>
    <name>RadiusPane</name>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomový poloměr</translation>
    </message>
    <message>
        <source>Atomic Radius (Bohr)</source>
        <translation>Poloměr (Bohr)</translation>
    </message>
    <message>
        <source>Covalent Radius</source>
        <translation>Kovalentní poloměr</translation>
    </message>
    <message>
        <source>Van De Waals</source>
        <translation>Van der Waals</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>“%1” is a device or a pipe, not a file. Choose a file or a new name.</source>
        <translation>„%1“ je zařízení nebo roura, ne soubor. Zvolte soubor nebo nový název.</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>&amp;word forms</source>
        <translation>&amp;tvary slov</translation>
    </message>
    <message>
        <source>Also find plurals and the common English endings of each word (metal: metals, metallic is not one). End a word with * to find every word that begins so.</source>
        <translation>Najít i množná čísla a běžné anglické koncovky každého slova (metal: metals, ale ne metallic). Zakončete slovo znakem * a najdou se všechna slova, která tak začínají.</translation>
    </message>
    <message>
        <source>Match word forms</source>
        <translation>Zahrnout tvary slov</translation>
    </message>
    <message>
        <source>Similar words</source>
        <translation>Podobná slova</translation>
    </message>
    <message>
        <source>Nothing was found for "%1". Double-click or press Enter to search for "%2".</source>
        <translation>Pro „%1“ nebylo nic nalezeno. Poklepáním nebo klávesou Enter vyhledáte „%2“.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Searching over 92000 words!</source>
        <translation>Hledání ve více než 92000 slovech!</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>No matches found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>Nic nenalezeno.</translation>
    </message>
    <message>
        <source>Found %1 matching items.</source>
        <translation>Nalezeno položek: %1.</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Průběh hledání</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>prvky kapalné, plynné nebo blízko tání či varu</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>nejvýše 50 K od tání nebo varu</translation>
    </message>
    <message>
        <source>melting point %1 K</source>
        <translation>teplota tání %1 K</translation>
    </message>
    <message>
        <source>boiling point %1 K</source>
        <translation>teplota varu %1 K</translation>
    </message>
</context>
<context>
    <name>StructurePane</name>
    <message>
        <source>shell structure</source>
        <translation>struktura slupek</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Slupky</translation>
    </message>
    <message>
        <source>The electrons circling on their shells</source>
        <translation>Elektrony obíhající na svých slupkách</translation>
    </message>
    <message>
        <source>Orbitals</source>
        <translation>Orbitaly</translation>
    </message>
    <message>
        <source>The orbital box diagram: the subshells in filling order with their electrons</source>
        <translation>Rámečkový diagram: podslupky v pořadí zaplňování s jejich elektrony</translation>
    </message>
    <message>
        <source>Write out the noble-gas core</source>
        <translation>Vypsat jádro vzácného plynu</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Could not save the table to “%1”: %2</source>
        <translation>Tabulku nelze uložit do „%1“: %2</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodická tabulka</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>obrázek nelze zakódovat</translation>
    </message>
    <message>
        <source>the drawing could not be started</source>
        <translation>kresbu nelze začít</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>dokument nelze začít</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>název musí končit na .png, .svg nebo .pdf</translation>
    </message>
    <message>
        <source>Could not print the table: the printer could not be started.</source>
        <translation>Tabulku nelze vytisknout: tiskárnu nelze spustit.</translation>
    </message>
    <message>
        <source>Could not print the table: the printer reported an error.</source>
        <translation>Tabulku nelze vytisknout: tiskárna ohlásila chybu.</translation>
    </message>
</context>
<context>
    <name>TablePane</name>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>elektronegativita (Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy, kJ/mol</source>
        <translation>první ionizační energie, kJ/mol</translation>
    </message>
    <message>
        <source>electron affinity, kJ/mol</source>
        <translation>elektronová afinita, kJ/mol</translation>
    </message>
    <message>
        <source>atomic weight, u</source>
        <translation>atomová hmotnost, u</translation>
    </message>
    <message>
        <source>melting and boiling points estimated</source>
        <translation>odhadnuté teploty tání a varu</translation>
    </message>
    <message>
        <source>melting point estimated</source>
        <translation>odhadnutá teplota tání</translation>
    </message>
    <message>
        <source>boiling point estimated</source>
        <translation>odhadnutá teplota varu</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Ionisation energy</source>
        <translation>Ionizační energie</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronová afinita</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atomová hmotnost</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>vybrat...</translation>
    </message>
    <message>
        <source>colour the table by a further property</source>
        <translation>obarvit tabulku podle další vlastnosti</translation>
    </message>
    <message>
        <source>Discovery timeline</source>
        <translation>Časová osa objevů</translation>
    </message>
    <message>
        <source>show which elements were known in a year</source>
        <translation>ukázat, které prvky byly známy v daném roce</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>picometres</source>
        <translation>pikometry</translation>
    </message>
    <message>
        <source>neutrons in the nucleus</source>
        <translation>neutrony v jádře</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Teplota varu</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Atomový poloměr</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Teplota tání</translation>
    </message>
    <message>
        <source>Neutron #</source>
        <translation>Neutrony</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>pevné</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>kapalné</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>plynné</translation>
    </message>
    <message>
        <source>synthetic</source>
        <translation>syntetické</translation>
    </message>
    <message>
        <source>standard refers to a temperature of 298K at 1 atmosphere pressure</source>
        <translation>standardní znamená teplotu 298K při tlaku 1 atmosféry</translation>
    </message>
    <message>
        <source>open the whole table in your web browser</source>
        <translation>otevřít celou tabulku ve webovém prohlížeči</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Krystalová struktura</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Zobrazit hodnoty</translation>
    </message>
    <message>
        <source>print each element's value on its tile when the tiles are large enough</source>
        <translation>vypsat hodnotu každého prvku na jeho dlaždici, když jsou dlaždice dost velké</translation>
    </message>
</context>
<context>
    <name>TemperaturePanel</name>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.
Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Zadejte teplotu, například 310, 310 K, 37 °C nebo 98,6 F, a stiskněte Enter.
Shift se šipkami posune posuvník o 1 K.</translation>
    </message>
    <message>
        <source>exact temperature</source>
        <translation>přesná teplota</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Shift se šipkami posune posuvník o 1 K.</translation>
    </message>
    <message>
        <source>drag this slider to see how the state of the elements changes with temperature</source>
        <translation>přetáhněte tento posuvník a uvidíte, jak se skupenství prvků mění s teplotou</translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation>%1 je pod absolutní nulou (0 K).</translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation>%1 je nad 6000 K, nejvyšší teplotou stupnice.</translation>
    </message>
    <message>
        <source>Type a temperature such as 310, 310 K, 37 °C or 98.6 F.</source>
        <translation>Zadejte teplotu, například 310, 310 K, 37 °C nebo 98,6 F.</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3: write the number without the comma, or with a decimal point.</source>
        <translation>%1 může znamenat %2 nebo %3: napište číslo bez čárky, nebo s desetinnou tečkou.</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>transition metal</source>
        <translation>přechodný kov</translation>
    </message>
    <message>
        <source>alkaline earth metal</source>
        <translation>kov alkalických zemin</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogen</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>nekov</translation>
    </message>
    <message>
        <source>metalloid</source>
        <translation>polokov</translation>
    </message>
    <message>
        <source>noble gas</source>
        <translation>vzácný plyn</translation>
    </message>
    <message>
        <source>alkali metal</source>
        <translation>alkalický kov</translation>
    </message>
    <message>
        <source>post-transition metal</source>
        <translation>post-přechodný kov</translation>
    </message>
    <message>
        <source>lanthanide</source>
        <translation>lanthanoid</translation>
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
        <translation>syntetický</translation>
    </message>
    <message>
        <source>Lanthanide Series</source>
        <translation>Lanthanoidy</translation>
    </message>
    <message>
        <source>Actinide Series</source>
        <translation>Aktinoidy</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Prvek:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>what the colours of the tiles mean</source>
        <translation>co znamenají barvy políček</translation>
    </message>
</context>
<context>
    <name>TileValue</name>
    <message>
        <source>density</source>
        <translation>hustota</translation>
    </message>
    <message>
        <source>atomic weight</source>
        <translation>atomová hmotnost</translation>
    </message>
    <message>
        <source>mass number of the longest-lived isotope</source>
        <translation>nukleonové číslo nejstabilnějšího izotopu</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektronegativita</translation>
    </message>
    <message>
        <source>(Pauling)</source>
        <translation>(Pauling)</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>první ionizační energie</translation>
    </message>
    <message>
        <source>electron affinity</source>
        <translation>elektronová afinita</translation>
    </message>
    <message>
        <source>the negative ion is not stable</source>
        <translation>záporný iont není stabilní</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>teplota tání</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>teplota varu</translation>
    </message>
    <message>
        <source>atomic radius</source>
        <translation>atomový poloměr</translation>
    </message>
    <message>
        <source>neutron count</source>
        <translation>počet neutronů</translation>
    </message>
    <message>
        <source>%1 neutrons in the nucleus</source>
        <translation>%1 neutronů v jádře</translation>
    </message>
    <message>
        <source>crystal structure</source>
        <translation>krystalová struktura</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <translation>%1: hodnota neznámá</translation>
    </message>
</context>
<context>
    <name>TimelinePanel</name>
    <message>
        <source>Antiquity</source>
        <translation>Starověk</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <translation>%1 — znám od starověku</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <translation>%1 — objeven v roce %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <translation>%1 — objeven v roce %2 (%3)</translation>
    </message>
    <message>
        <source>%1 of %2 known</source>
        <translation>známo %1 z %2</translation>
    </message>
    <message>
        <source>drag this slider to see which elements were known in a year</source>
        <translation>posuňte jezdec a uvidíte, které prvky byly v daném roce známy</translation>
    </message>
    <message>
        <source>discovery year</source>
        <translation>rok objevu</translation>
    </message>
    <message>
        <source>known by then</source>
        <translation>tehdy známý</translation>
    </message>
    <message>
        <source>not yet discovered</source>
        <translation>dosud neobjevený</translation>
    </message>
    <message>
        <source>leave the timeline for the display mode shown before</source>
        <translation>opustit časovou osu a vrátit předchozí režim zobrazení</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>feminine name</comment>
        <translation>%1 — známa od starověku</translation>
    </message>
    <message>
        <source>%1 — known since antiquity</source>
        <comment>neuter name</comment>
        <translation>%1 — známo od starověku</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>feminine name</comment>
        <translation>%1 — objevena v roce %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2</source>
        <comment>neuter name</comment>
        <translation>%1 — objeveno v roce %2</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>feminine name</comment>
        <translation>%1 — objevena v roce %2 (%3)</translation>
    </message>
    <message>
        <source>%1 — discovered %2 by %3</source>
        <comment>neuter name</comment>
        <translation>%1 — objeveno v roce %2 (%3)</translation>
    </message>
</context>
<context>
    <name>VersionCheckWindow</name>
    <message>
        <source>No update server has been set up. To check for new versions, set UpdateServerHost in the [Main] section of %1.</source>
        <translation>Není nastaven žádný server aktualizací. Chcete-li hledat nové verze, nastavte UpdateServerHost v oddílu [Main] souboru %1.</translation>
    </message>
    <message>
        <source>Waiting for the update server %1…</source>
        <translation>Čeká se na server aktualizací %1…</translation>
    </message>
    <message>
        <source>Waiting for the version history…</source>
        <translation>Čeká se na historii verzí…</translation>
    </message>
    <message>
        <source>New version check</source>
        <translation>Kontrola nové verze</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Nainstalovaná verze</translation>
    </message>
    <message>
        <source>Latest Available</source>
        <translation>Nejnovější verze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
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
        <translation>Žádná nová verze není k dispozici!</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Je k dispozici nová verze!</translation>
    </message>
    <message>
        <source>Unable to connect to %1!</source>
        <translation>Nelze se připojit k %1!</translation>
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
        <translation>Slovník pojmů</translation>
    </message>
    <message>
        <source>Biography</source>
        <translation>Životopis</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Izotopy</translation>
    </message>
    <message>
        <source>Allotrope</source>
        <translation>Alotropie</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Prvek</translation>
    </message>
    <message>
        <source>%1: 1 page</source>
        <translation>%1: 1 stránka</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: počet stránek %2</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagram</name>
    <message>
        <source>The filling order would give %1.</source>
        <translation>Pořadí zaplňování by dalo %1.</translation>
    </message>
    <message>
        <source>The subshells %1 lie close in energy, and the ground state fills them otherwise.</source>
        <translation>Podslupky %1 mají blízké energie a základní stav je zaplňuje jinak.</translation>
    </message>
    <message>
        <source>One %1 electron moves to %2.</source>
        <translation>Jeden elektron %1 přechází do %2.</translation>
    </message>
    <message>
        <source>%1 electrons move from %2 to %3.</source>
        <translation>Elektrony (%1) přecházejí z %2 do %3.</translation>
    </message>
    <message>
        <source>A half-filled %1 subshell is more stable.</source>
        <translation>Napůl zaplněná podslupka %1 je stabilnější.</translation>
    </message>
    <message>
        <source>A filled %1 subshell is more stable.</source>
        <translation>Zaplněná podslupka %1 je stabilnější.</translation>
    </message>
    <message>
        <source>This leaves %1 half-filled, which is more stable.</source>
        <translation>Podslupka %1 tak zůstává napůl zaplněná, což je stabilnější.</translation>
    </message>
    <message>
        <source>The two subshells lie so close in energy that the ground state departs from the filling order.</source>
        <translation>Obě podslupky mají tak blízké energie, že se základní stav od pořadí zaplňování odchyluje.</translation>
    </message>
</context>
<context>
    <name>OrbitalDiagramView</name>
    <message>
        <source>predicted</source>
        <translation>předpovězená</translation>
    </message>
    <message>
        <source>Orbital diagram</source>
        <translation>Orbitalový diagram</translation>
    </message>
</context>
<context>
    <name>BalancePane</name>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Rovnice:</translation>
    </message>
    <message>
        <source>for example Fe + O2 -&gt; Fe2O3</source>
        <translation>například Fe + O2 -&gt; Fe2O3</translation>
    </message>
    <message>
        <source>Species joined by +, an arrow -&gt;, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states (s), (l), (g), (aq) (Enter balances)</source>
        <translation>Částice spojené +, šipka -&gt;, → nebo =, ionty jako Fe3+, MnO4-, SO4^2-, e-, skupenství (s), (l), (g), (aq) (Enter vyčíslí)</translation>
    </message>
    <message>
        <source>Chemical equation</source>
        <translation>Chemická rovnice</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>Vy&amp;číslit</translation>
    </message>
    <message>
        <source>Find the smallest whole-number coefficients</source>
        <translation>Najít nejmenší celočíselné koeficienty</translation>
    </message>
    <message>
        <source>Balance the equation</source>
        <translation>Vyčíslit rovnici</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Vyčíslená rovnice</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeficient</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Částice</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Molar mass (g/mol)</source>
        <translation>Molární hmotnost (g/mol)</translation>
    </message>
    <message>
        <source>Species of the equation</source>
        <translation>Částice rovnice</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Prvek</translation>
    </message>
    <message>
        <source>Reactants</source>
        <translation>Reaktanty</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Atoms and charge on each side</source>
        <translation>Atomy a náboj na každé straně</translation>
    </message>
    <message>
        <source>Examples: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</source>
        <translation>Příklady: C3H8 + O2 -&gt; CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, CuSO4·5H2O -&gt; CuSO4 + H2O</translation>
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
        <translation>Náboj</translation>
    </message>
</context>
<context>
    <name>CalculatePane</name>
    <message>
        <source>Molar mass</source>
        <translation>Molární hmotnost</translation>
    </message>
    <message>
        <source>Balance an equation</source>
        <translation>Vyčíslit rovnici</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Koncentrace</translation>
    </message>
    <message>
        <source>Gas law</source>
        <translation>Stavová rovnice plynu</translation>
    </message>
    <message>
        <source>Calculation tool</source>
        <translation>Výpočetní nástroj</translation>
    </message>
    <message>
        <source>Choose what to calculate; each tool keeps its entries</source>
        <translation>Zvolte, co počítat; každý nástroj si ponechá zadané hodnoty</translation>
    </message>
</context>
<context>
    <name>ConcentrationPane</name>
    <message>
        <source>Solute &amp;formula:</source>
        <translation>&amp;Vzorec rozpuštěné látky:</translation>
    </message>
    <message>
        <source>for example NaCl</source>
        <translation>například NaCl</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Vzorec rozpuštěné látky</translation>
    </message>
    <message>
        <source>The molar mass of the solute</source>
        <translation>Molární hmotnost rozpuštěné látky</translation>
    </message>
    <message>
        <source>&amp;Mass:</source>
        <translation>&amp;Hmotnost:</translation>
    </message>
    <message>
        <source>&amp;Amount of substance:</source>
        <translation>&amp;Látkové množství:</translation>
    </message>
    <message>
        <source>&amp;Volume of solution:</source>
        <translation>&amp;Objem roztoku:</translation>
    </message>
    <message>
        <source>C&amp;oncentration:</source>
        <translation>K&amp;oncentrace:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Látkové množství</translation>
    </message>
    <message>
        <source>Volume of solution</source>
        <translation>Objem roztoku</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Koncentrace</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Vy&amp;počítat</translation>
    </message>
    <message>
        <source>Calculate the solution</source>
        <translation>Vypočítat roztok</translation>
    </message>
    <message>
        <source>Dilution: c₁V₁ = c₂V₂</source>
        <translation>Ředění: c₁V₁ = c₂V₂</translation>
    </message>
    <message>
        <source>c₁, before:</source>
        <translation>c₁, před:</translation>
    </message>
    <message>
        <source>V₁, before:</source>
        <translation>V₁, před:</translation>
    </message>
    <message>
        <source>c₂, after:</source>
        <translation>c₂, po:</translation>
    </message>
    <message>
        <source>V₂, after:</source>
        <translation>V₂, po:</translation>
    </message>
    <message>
        <source>Concentration before dilution</source>
        <translation>Koncentrace před ředěním</translation>
    </message>
    <message>
        <source>Volume before dilution</source>
        <translation>Objem před ředěním</translation>
    </message>
    <message>
        <source>Concentration after dilution</source>
        <translation>Koncentrace po ředění</translation>
    </message>
    <message>
        <source>Volume after dilution</source>
        <translation>Objem po ředění</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Vypo&amp;čítat</translation>
    </message>
    <message>
        <source>Calculate the dilution</source>
        <translation>Vypočítat ředění</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Jednotka: %1</translation>
    </message>
    <message>
        <source>Fill in what you know and leave empty what is to be calculated; Enter calculates. The formula gives the molar mass that turns a mass into an amount.</source>
        <translation>Vyplňte, co znáte, a co se má vypočítat, nechte prázdné; Enter počítá. Vzorec dává molární hmotnost, která převede hmotnost na látkové množství.</translation>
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
        <translation>Rovnice je příliš dlouhá: nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>The equation is empty.</source>
        <translation>Rovnice je prázdná.</translation>
    </message>
    <message>
        <source>The numbers grow too large to balance this equation.</source>
        <translation>Čísla jsou příliš velká na vyčíslení této rovnice.</translation>
    </message>
    <message>
        <source>A second arrow at position %1: an equation has one.</source>
        <translation>Druhá šipka na pozici %1: rovnice má jednu.</translation>
    </message>
    <message>
        <source>There is no arrow: write the reactants, then -&gt;, → or =, then the products.</source>
        <translation>Chybí šipka: napište reaktanty, pak -&gt;, → nebo =, pak produkty.</translation>
    </message>
    <message>
        <source>The charge at position %1 is too large.</source>
        <translation>Náboj na pozici %1 je příliš velký.</translation>
    </message>
    <message>
        <source>The charge at position %1 cannot be read: write it as ^2- or ^3+.</source>
        <translation>Náboj na pozici %1 nelze přečíst: napište ho jako ^2- nebo ^3+.</translation>
    </message>
    <message>
        <source>A product is missing at position %1.</source>
        <translation>Na pozici %1 chybí produkt.</translation>
    </message>
    <message>
        <source>A reactant is missing at position %1.</source>
        <translation>Na pozici %1 chybí reaktant.</translation>
    </message>
    <message>
        <source>The coefficient at position %1 is too large.</source>
        <translation>Koeficient na pozici %1 je příliš velký.</translation>
    </message>
    <message>
        <source>A coefficient of 0 at position %1.</source>
        <translation>Koeficient 0 na pozici %1.</translation>
    </message>
    <message>
        <source>A coefficient at position %1 counts nothing.</source>
        <translation>Koeficient na pozici %1 nic nenásobí.</translation>
    </message>
    <message>
        <source>A state symbol at position %1 belongs to no formula.</source>
        <translation>Značka skupenství na pozici %1 nepatří k žádnému vzorci.</translation>
    </message>
    <message>
        <source>The electron at position %1 is written e-.</source>
        <translation>Elektron na pozici %1 se píše e-.</translation>
    </message>
    <message>
        <source>'%1' is not a formula: %2</source>
        <translation>'%1' není vzorec: %2</translation>
    </message>
    <message>
        <source>%1 is written twice on the same side (positions %2 and %3): write it once.</source>
        <translation>%1 je na téže straně dvakrát (pozice %2 a %3): napište ho jednou.</translation>
    </message>
    <message>
        <source>%1 stands on both sides in the same form, so it cancels out and takes no part in the reaction: take it off both sides.</source>
        <translation>%1 je na obou stranách ve stejné podobě, takže se vyruší a reakce se neúčastní: odstraňte ho z obou stran.</translation>
    </message>
    <message>
        <source>%1 appears only among the reactants: no coefficients can balance it.</source>
        <translation>%1 je jen mezi reaktanty: žádné koeficienty to nevyrovnají.</translation>
    </message>
    <message>
        <source>%1 appears only among the products: no coefficients can balance it.</source>
        <translation>%1 je jen mezi produkty: žádné koeficienty to nevyrovnají.</translation>
    </message>
    <message>
        <source>The coefficients you gave do not balance the equation; these do.</source>
        <translation>Zadané koeficienty rovnici nevyčíslují; tyto ano.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation.</source>
        <translation>Zadané koeficienty rovnici vyčíslují.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation, but they are not the smallest whole numbers.</source>
        <translation>Zadané koeficienty rovnici vyčíslují, ale nejsou to nejmenší celá čísla.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced: no whole numbers give the same atoms and charge on both sides. Check the formulas and charges.</source>
        <translation>Rovnici nelze vyčíslit: žádná celá čísla nedají na obou stranách stejné atomy a náboj. Zkontrolujte vzorce a náboje.</translation>
    </message>
    <message>
        <source>The coefficients you gave balance the equation; other coefficients would too, since it combines more than one reaction.</source>
        <translation>Zadané koeficienty rovnici vyčíslují; jiné by také, protože spojuje více než jednu reakci.</translation>
    </message>
    <message>
        <source>The equation balances in more than one way: it is a combination of %1 independent reactions. Balance them one at a time, or give every coefficient to have them checked:</source>
        <translation>Rovnici lze vyčíslit více způsoby: spojuje %1 nezávislé reakce. Vyčíslete je jednu po druhé, nebo zadejte všechny koeficienty ke kontrole:</translation>
    </message>
    <message>
        <source>The equation cannot be balanced with %1 in it: the other species balance without it.</source>
        <translation>Rovnici nelze vyčíslit s %1: ostatní částice se vyčíslí bez ní.</translation>
    </message>
    <message>
        <source>The equation cannot be balanced as written: %1 would have to stand on the other side.</source>
        <translation>Rovnici nelze takto vyčíslit: %1 by muselo být na druhé straně.</translation>
    </message>
</context>
<context>
    <name>GasLawPane</name>
    <message>
        <source>&amp;Pressure p:</source>
        <translation>&amp;Tlak p:</translation>
    </message>
    <message>
        <source>&amp;Volume V:</source>
        <translation>&amp;Objem V:</translation>
    </message>
    <message>
        <source>&amp;Amount n:</source>
        <translation>&amp;Látkové množství n:</translation>
    </message>
    <message>
        <source>&amp;Temperature T:</source>
        <translation>&amp;Teplota T:</translation>
    </message>
    <message>
        <source>Gas &amp;formula (for n):</source>
        <translation>&amp;Vzorec plynu (pro n):</translation>
    </message>
    <message>
        <source>&amp;Mass (for n):</source>
        <translation>&amp;Hmotnost (pro n):</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Látkové množství</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K</source>
        <translation>Číslo ve zvolené jednotce nebo s vlastní jednotkou: 25 C, 77 F, 298 K</translation>
    </message>
    <message>
        <source>Formula of the gas</source>
        <translation>Vzorec plynu</translation>
    </message>
    <message>
        <source>for example CO2</source>
        <translation>například CO2</translation>
    </message>
    <message>
        <source>Mass of the gas</source>
        <translation>Hmotnost plynu</translation>
    </message>
    <message>
        <source>The molar mass of the gas</source>
        <translation>Molární hmotnost plynu</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Jednotka: %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Vy&amp;počítat</translation>
    </message>
    <message>
        <source>Calculate with the gas law</source>
        <translation>Vypočítat stavovou rovnicí</translation>
    </message>
    <message>
        <source>p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the fourth empty; a formula and a mass may stand for n. Enter calculates.</source>
        <translation>p V = n R T, kde R = 8,314462618 J/(mol·K). Vyplňte tři z p, V, n a T a čtvrtou nechte prázdnou; vzorec a hmotnost mohou nahradit n. Enter počítá.</translation>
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
        <translation>'%1' není číslo.</translation>
    </message>
    <message>
        <source>A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).</source>
        <translation>Teplota musí ležet nad absolutní nulou (0 K, -273,15 °C, -459,67 °F).</translation>
    </message>
    <message>
        <source>Mass, amount, volume and concentration are above zero.</source>
        <translation>Hmotnost, látkové množství, objem a koncentrace jsou větší než nula.</translation>
    </message>
    <message>
        <source>The values given do not agree with each other: empty the one to calculate.</source>
        <translation>Zadané hodnoty si odporují: vymažte tu, která se má vypočítat.</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>hmotnost</translation>
    </message>
    <message>
        <source>the mass (give the formula)</source>
        <translation>hmotnost (zadejte vzorec)</translation>
    </message>
    <message>
        <source>the amount</source>
        <translation>látkové množství</translation>
    </message>
    <message>
        <source>the volume</source>
        <translation>objem</translation>
    </message>
    <message>
        <source>the concentration</source>
        <translation>koncentraci</translation>
    </message>
    <message>
        <source>Not enough values to work out %1: give two of mass (with the formula), amount, volume and concentration.</source>
        <translation>Málo hodnot pro výpočet (%1): zadejte dvě z hmotnosti (se vzorcem), látkového množství, objemu a koncentrace.</translation>
    </message>
    <message>
        <source>Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.</source>
        <translation>Vyplňte tři z c₁, V₁, c₂ a V₂ a tu, která se má vypočítat, nechte prázdnou.</translation>
    </message>
    <message>
        <source>Concentrations and volumes are above zero.</source>
        <translation>Koncentrace a objemy jsou větší než nula.</translation>
    </message>
    <message>
        <source>Pressure, volume, amount, mass and temperature are above zero.</source>
        <translation>Tlak, objem, látkové množství, hmotnost a teplota jsou větší než nula.</translation>
    </message>
    <message>
        <source>A mass stands for the amount only with the gas's formula.</source>
        <translation>Hmotnost nahradí látkové množství jen se vzorcem plynu.</translation>
    </message>
    <message>
        <source>The mass and the amount do not agree with the molar mass: empty one of them.</source>
        <translation>Hmotnost a látkové množství neodpovídají molární hmotnosti: jednu z nich vymažte.</translation>
    </message>
    <message>
        <source>Every value is given: empty the one to calculate.</source>
        <translation>Všechny hodnoty jsou zadány: vymažte tu, která se má vypočítat.</translation>
    </message>
    <message>
        <source>Fill in three of pressure, volume, amount (or mass and formula) and temperature, and leave the one to calculate empty.</source>
        <translation>Vyplňte tři z tlaku, objemu, látkového množství (nebo hmotnosti a vzorce) a teploty a tu, která se má vypočítat, nechte prázdnou.</translation>
    </message>
    <message>
        <source>A mass gives the amount only with the formula of the solute.</source>
        <translation>Hmotnost dá látkové množství jen se vzorcem rozpuštěné látky.</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>Worked out from the other values; type here to give it yourself</source>
        <translation>Vypočteno z ostatních hodnot; napište sem vlastní hodnotu</translation>
    </message>
</context>
<context>
    <name>NuclideChart</name>
    <message>
        <source>y</source>
        <translation>r</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabilní</translation>
    </message>
    <message>
        <source>fission</source>
        <translation>štěpení</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámé</translation>
    </message>
    <message>
        <source>half-life unknown</source>
        <translation>poločas neznámý</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 let</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dní</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 hodin</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>rozpad neznámý</translation>
    </message>
</context>
<context>
    <name>NuclidePane</name>
    <message>
        <source>No known nuclide is called "%1". Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
        <translation>Žádný známý nuklid se nejmenuje „%1“. Napište prvek a nukleonové číslo, například C-14, 14C nebo uhlík 14.</translation>
    </message>
    <message>
        <source>Point at a nuclide or move to one with the arrow keys; click it or press Enter to open its page.</source>
        <translation>Ukažte na nuklid nebo na něj přejděte šipkami; kliknutím nebo klávesou Enter otevřete jeho stránku.</translation>
    </message>
    <message>
        <source>Half-life:</source>
        <translation>Poločas:</translation>
    </message>
    <message>
        <source>Main decay:</source>
        <translation>Hlavní rozpad:</translation>
    </message>
    <message>
        <source>Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).</source>
        <translation>Čárkované čáry: magická čísla %1 protonů (Z) a neutronů (N).</translation>
    </message>
    <message>
        <source>Colour by:</source>
        <translation>Barva podle:</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Poločas</translation>
    </message>
    <message>
        <source>Decay mode</source>
        <translation>Druh rozpadu</translation>
    </message>
    <message>
        <source>Find: C-14, 14C, carbon 14</source>
        <translation>Hledat: C-14, 14C, uhlík 14</translation>
    </message>
    <message>
        <source>The chart of the nuclides cannot be shown: %1</source>
        <translation>Nuklidovou mapu nelze zobrazit: %1</translation>
    </message>
</context>
</TS>
