<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>◀ back</source>
        <translation>◀ retour</translation>
    </message>
    <message>
        <source>forward ▶</source>
        <translation>suivant ▶</translation>
    </message>
</context>
</TS>
