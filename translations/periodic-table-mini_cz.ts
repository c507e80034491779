<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
</context>
</TS>
