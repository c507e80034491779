<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>Unexpected &apos;%1&apos; at position %2.</source>
        <translation>&apos;%1&apos; inesperado en la posición %2.</translation>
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
        <source>Unknown element symbol &apos;%1&apos; at position %2.</source>
        <translation>Símbolo de elemento &apos;%1&apos; desconocido en la posición %2.</translation>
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
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Texto que buscar en la página (Enter: siguiente, Shift+Enter: anterior, Esc: cerrar)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Buscar en la página</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Shift+F3)</translation>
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
        <source>&amp;Mass</source>
        <translation>&amp;Masa</translation>
    </message>
    <message>
        <source>Molar-mass calculator</source>
        <translation>Cálculo de la masa molar</translation>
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
        <source>Examples</source>
        <translation>Ejemplos</translation>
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
        <source>Nothing was found for &quot;%1&quot;. Double-click or press Enter to search for &quot;%2&quot;.</source>
        <translation>No se encontró nada para &quot;%1&quot;. Haga doble clic o pulse Enter para buscar &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>elementos líquidos, gaseosos o a punto de fundirse o hervir</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>a menos de 50 K de la fusión o la ebullición</translation>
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
        <translation>Energía de ionización</translation>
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
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Mayús con las flechas mueve el control deslizante 1 K.</translation>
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
</context>
</TS>
