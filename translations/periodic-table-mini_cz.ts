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
    <name>ErrorTexts</name>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 and is not read.</source>
        <translation>Soubor „%1“ je větší než %2 a nečte se.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; gives nothing to read.</source>
        <translation>Soubor „%1“ nedává nic ke čtení.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Soubor „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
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
        <source>Unexpected &apos;%1&apos; at position %2.</source>
        <translation>Neočekávaný znak &apos;%1&apos; na pozici %2.</translation>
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
        <source>Unknown element symbol &apos;%1&apos; at position %2.</source>
        <translation>Neznámá značka prvku &apos;%1&apos; na pozici %2.</translation>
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
        <source>Melting Point (&apos;C)</source>
        <translation>Teplota tání (&apos;C)</translation>
    </message>
    <message>
        <source>Melting Point (K)</source>
        <translation>Teplota tání (K)</translation>
    </message>
    <message>
        <source>Boiling Point (&apos;C)</source>
        <translation>Teplota varu (&apos;C)</translation>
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
        <source>Density is charted over &quot;All (up to 103)&quot; only.</source>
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
        <source>The file &lt;b&gt;%1&lt;/b&gt; is not one of the program&apos;s pages.</source>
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
        <source>The link command &quot;%1&quot; needs %2 from %3 to %4, not %5.</source>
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
        <source>&amp;Mass</source>
        <translation>&amp;Hmotnost</translation>
    </message>
    <message>
        <source>Molar-mass calculator</source>
        <translation>Výpočet molární hmotnosti</translation>
    </message>
    <message>
        <source>Cannot find language file!</source>
        <translation>Jazykový soubor nenalezen!</translation>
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
        <source>No known nuclide is called &quot;%1&quot;. Type an element and a mass number, such as C-14, 14C or carbon 14.</source>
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
        <source>Nothing was found for &quot;%1&quot;. Double-click or press Enter to search for &quot;%2&quot;.</source>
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
</TS>
