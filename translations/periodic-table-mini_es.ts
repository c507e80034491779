<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
</TS>
