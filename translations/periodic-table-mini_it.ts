<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <source>Unexpected &apos;%1&apos; at position %2.</source>
        <translation>&apos;%1&apos; inatteso alla posizione %2.</translation>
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
        <source>Unknown element symbol &apos;%1&apos; at position %2.</source>
        <translation>Simbolo di elemento &apos;%1&apos; sconosciuto alla posizione %2.</translation>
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
        <translation>(numero di massa dell&apos;isotopo più longevo)</translation>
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
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Testo da cercare nella pagina (Enter: successivo, Shift+Enter: precedente, Esc: chiudi)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Cerca nella pagina</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Corrispondenza precedente (Shift+F3)</translation>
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
        <source>&amp;Mass</source>
        <translation>&amp;Massa</translation>
    </message>
    <message>
        <source>Molar-mass calculator</source>
        <translation>Calcolo della massa molare</translation>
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
        <source>Examples</source>
        <translation>Esempi</translation>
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
        <source>Nothing was found for &quot;%1&quot;. Double-click or press Enter to search for &quot;%2&quot;.</source>
        <translation>Nessun risultato per &quot;%1&quot;. Fai doppio clic o premi Enter per cercare &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>StateList</name>
    <message>
        <source>elements liquid, gas or near melting or boiling</source>
        <translation>elementi liquidi, gassosi o vicini alla fusione o all&apos;ebollizione</translation>
    </message>
    <message>
        <source>within 50 K of melting or boiling</source>
        <translation>entro 50 K dalla fusione o dall&apos;ebollizione</translation>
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
        <translation>Energia di ionizzazione</translation>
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
        <translation>colora la tavola secondo un&apos;altra proprietà</translation>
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
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Maiusc con i tasti freccia sposta il cursore di 1 K.</translation>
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
</context>
</TS>
