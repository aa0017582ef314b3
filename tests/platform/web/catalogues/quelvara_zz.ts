<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Every kind of entry a translator's catalogue may hold, for holding the
     browser's table against Qt's translator. -->
<TS version="2.1" language="zz" sourcelanguage="tr">
<context>
    <name>Fixture</name>
    <message>
        <source>Bitmiş</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Bitmemiş</source>
        <translation type="unfinished">Unfinished, but given</translation>
    </message>
    <message>
        <source>Boş</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalkmış</source>
        <translation type="vanished">Vanished</translation>
    </message>
    <message>
        <source>Eskimiş</source>
        <translation type="obsolete">Obsolete</translation>
    </message>
    <message>
        <source>Rasgele</source>
        <comment>offers a random object</comment>
        <translation>Random object</translation>
    </message>
    <message>
        <source>Rasgele</source>
        <comment>shuffles the board</comment>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Yalnız</source>
        <translation>Alone</translation>
    </message>
    <message>
        <source>Yorumlu</source>
        <comment>only with its comment</comment>
        <translation>Commented</translation>
    </message>
    <message>
        <source>İkili</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>İkili</source>
        <comment>with a comment</comment>
        <translation>With its comment</translation>
    </message>
    <message>
        <source>Eşli</source>
        <translation type="vanished">Gone without a comment</translation>
    </message>
    <message>
        <source>Eşli</source>
        <comment>new</comment>
        <translation>New, with a comment</translation>
    </message>
    <message>
        <source>&lt;b&gt; &amp; &quot;tırnak&quot; &apos;kesme&apos;</source>
        <translation>&lt;b&gt; &amp; &quot;quotes&quot; &apos;apostrophe&apos;</translation>
    </message>
    <message>
        <source>İki
satır</source>
        <translation>Two
lines</translation>
    </message>
    <message>
        <source>Sekme<byte value="x9"/>sonu</source>
        <translation>Tab<byte value="x9"/>end</translation>
    </message>
    <message>
        <source>\ ters bölü, ??= ve %1</source>
        <translation>\ backslash, ??= and %1</translation>
    </message>
    <message>
        <source>Harfler ğüşiöçĞÜŞİÖÇ 😀</source>
        <translation>Letters ﬁ 😀 ∑</translation>
    </message>
    <message>
        <source>Kendisi</source>
        <translation>Kendisi</translation>
    </message>
    <message>
        <location filename="../x.cpp" line="3"/>
        <source>Yerli</source>
        <extracomment>For the translator.</extracomment>
        <translatorcomment>From the translator.</translatorcomment>
        <translation>Located</translation>
    </message>
</context>
<context>
    <name>Başka</name>
    <message>
        <source>Bitmiş</source>
        <translation>Finished, elsewhere</translation>
    </message>
</context>
</TS>
