<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="tr">
<context>
    <name>Fixture</name>
    <message>
        <source>Doğru</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Doğru</source>
        <translation>Correct</translation>
    </message>
</context>
</TS>
