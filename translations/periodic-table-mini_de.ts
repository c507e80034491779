<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
