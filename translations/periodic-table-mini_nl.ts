<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
</context>
</TS>
