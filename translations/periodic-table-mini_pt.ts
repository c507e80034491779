<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ voltar</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>avançar ▶</translation>
    </message>
</context>
</TS>
