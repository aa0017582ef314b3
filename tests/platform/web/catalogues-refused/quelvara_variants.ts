<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="tr">
<context>
    <name>Fixture</name>
    <message>
        <source>Bilgisayar yerleştirsin</source>
        <translation variants="yes">
            <lengthvariant>Let the computer place it</lengthvariant>
            <lengthvariant>Computer</lengthvariant>
        </translation>
    </message>
</context>
</TS>
