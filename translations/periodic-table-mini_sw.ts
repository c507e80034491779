<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <source>Unexpected &apos;%1&apos; at position %2.</source>
        <translation>Oväntat &apos;%1&apos; på position %2.</translation>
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
        <source>Unknown element symbol &apos;%1&apos; at position %2.</source>
        <translation>Okänt kemiskt tecken &apos;%1&apos; på position %2.</translation>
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
</context>
<context>
    <name>HtmlView</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>Text to find on the page (Enter: next, Shift+Enter: previous, Esc: close)</source>
        <translation>Text att söka efter på sidan (Enter: nästa, Shift+Enter: föregående, Esc: stäng)</translation>
    </message>
    <message>
        <source>Find on page</source>
        <translation>Sök på sidan</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Föregående träff (Shift+F3)</translation>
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
        <source>&amp;Mass</source>
        <translation>&amp;Massa</translation>
    </message>
    <message>
        <source>Molar-mass calculator</source>
        <translation>Beräkning av molmassa</translation>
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
        <source>Examples</source>
        <translation>Exempel</translation>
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
        <source>Nothing was found for &quot;%1&quot;. Double-click or press Enter to search for &quot;%2&quot;.</source>
        <translation>Inget hittades för &quot;%1&quot;. Dubbelklicka eller tryck Enter för att söka efter &quot;%2&quot;.</translation>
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
        <source>temperature</source>
        <translation>temperatur</translation>
    </message>
    <message>
        <source>Shift with the arrow keys moves the slider by 1 K.</source>
        <translation>Skift med piltangenterna flyttar reglaget 1 K.</translation>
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
</context>
</TS>
