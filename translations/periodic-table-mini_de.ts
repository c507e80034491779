<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Formula</name>
    <message>
        <source>No atomic weight is known for %1 (position %2).</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>Parser</name>
    <message>
        <source>The formula is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formula ends too early, after position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected &apos;%1&apos; at position %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number at position %1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A count of 0 at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbalanced bracket at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty brackets at position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown element symbol &apos;%1&apos; at position %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number at position %1 follows nothing it could count.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMolarMassPane</name>
    <message>
        <source>&amp;Formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example CuSO4୵H2O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chemical formula: element symbols with their counts, groups in ( ) or [ ], hydrates after ·, * or . (Enter calculates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the molar mass of the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The molar mass from the standard atomic weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The elements of the formula; click a name, or press Enter, to open its page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4୵H2O or CuSO4*5H2O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the page of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureText</name>
    <message>
        <source>%1 is below absolute zero (0 K).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is above 6000 K, the highest temperature of the scale.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
