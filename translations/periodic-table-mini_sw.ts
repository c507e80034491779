<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
</context>
</TS>
