<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <source>Examples</source>
        <translation>Příklady</translation>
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
        <translation>Pro &quot;%1&quot; nebylo nic nalezeno. Poklepáním nebo klávesou Enter vyhledáte &quot;%2&quot;.</translation>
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
        <source>temperature</source>
        <translation>teplota</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Shift se šipkami posune posuvník o 1 K.</translation>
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
</context>
</TS>
