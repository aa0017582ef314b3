<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>Application</name>
    <message>
        <source>Bilinmeyen hata</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>AuxiliaryCommands</name>
    <message>
        <source>Quelvara 1.0: Hu&apos;nun yedi moment değişmeziyle şekil tanımayı gösteren bir yerleştirme oyunu. © 2026 Quelvara geliştiricileri. Kod MIT lisanslıdır; resimler Noto Color Emoji, harfler Liberation yazı tiplerinden çizilmiştir (SIL Open Font License 1.1).</source>
        <translation>Quelvara 1.0: a placement game that shows shape recognition by Hu&apos;s seven moment invariants. © 2026 The Quelvara developers. The code is under the MIT licence; the pictures are drawn from Noto Color Emoji, the letters from the Liberation fonts (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>AMAÇ: Sağ alt köşedeki büyük beyaz kutunun içindeki şekli üstüne tıklayıp sola doğru sürükleyerek şeklin eşini bulmak</source>
        <translation>GOAL: Find the shape&apos;s match by clicking the shape in the big white box at the lower right and dragging it to the left</translation>
    </message>
    <message>
        <source>Yindex: %1,Xindex: %2 YindKar: %3 XindKar: %4</source>
        <extracomment>%1 and %2 the current object&apos;s row and column; %3 and %4 those of the object shown in the cell whose number is the current object&apos;s.</extracomment>
        <translation>Object row: %1, column: %2; the cell of that number shows row %3, column %4</translation>
    </message>
    <message>
        <source>Quelvara 1.0: Hu&apos;nun yedi moment değişmeziyle şekil tanımayı gösteren bir yerleştirme oyunu. © 2026 Quelvara geliştiricileri. Kod MIT lisanslıdır. Bu resim takımını quelvara-lab make-set çizmiştir: %1, harfleri %2 ve %3 yazı tiplerinden.</source>
        <extracomment>%1 what drew the pictures (&quot;its pictures from the %1 font&quot;, or &quot;its pictures from its maker&apos;s own pictures&quot;); %2 and %3 the two typefaces of the letters.</extracomment>
        <translation>Quelvara 1.0: a placement game that shows shape recognition by Hu&apos;s seven moment invariants. © 2026 The Quelvara developers. The code is under the MIT licence. This image set was drawn by quelvara-lab make-set: %1, its letters from the %2 and %3 typefaces.</translation>
    </message>
    <message>
        <source>resimleri %1 yazı tipinden</source>
        <translation>its pictures from the %1 font</translation>
    </message>
    <message>
        <source>resimleri takımı yapanın kendi resimlerinden</source>
        <translation>its pictures from its maker&apos;s own pictures</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Hepsi Yerleştirildi... %1. Oyun</source>
        <translation>All placed... Game %1</translation>
    </message>
    <message>
        <source>Nesne %1 tahtada yok</source>
        <translation>Object %1 is not on the board</translation>
    </message>
</context>
<context>
    <name>ComputerPlacement</name>
    <message>
        <source>Bilgisayar hata yaptı: (%1),(%2|%3) doğru yere yerleştiriyorum: (%4)</source>
        <extracomment>%1 the object chosen (row_column), %2 the sample&apos;s angle, %3 its scale, %4 the object placed.</extracomment>
        <translation>The computer made a mistake: (%1),(%2|%3) I am putting it in its right place: (%4)</translation>
    </message>
    <message>
        <source>Bilgisayar hiçbir nesneyi seçemedi: (%1|%2) doğru yere yerleştiriyorum: (%3)</source>
        <extracomment>%1 the sample&apos;s angle, %2 its scale, %3 the object placed (row_column).</extracomment>
        <translation>The computer could not choose any object: (%1|%2) I am putting it in its right place: (%3)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DragDrop</name>
    <message>
        <source>İçinde            </source>
        <extracomment>Ends in blanks that cover the tail of the longer &quot;İçinde değil&quot; written before it.</extracomment>
        <translation>Inside            </translation>
    </message>
    <message>
        <source>İçinde değil</source>
        <translation>Not inside</translation>
    </message>
    <message>
        <source>Doğru</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Yanlış</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Şekil kutunun içinde değil</source>
        <translation>The shape is not inside one cell</translation>
    </message>
</context>
<context>
    <name>ImageDirectoryPrompt</name>
    <message>
        <source>%1 dosyası bulunamadı</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>Dizin adı giriniz </source>
        <translation>Enter the name of the directory</translation>
    </message>
    <message>
        <source>%1 dizininde %2 yok.</source>
        <translation>There is no %2 in %1.</translation>
    </message>
</context>
<context>
    <name>ImageSet</name>
    <message>
        <source>%1 dosyasının boyutu %2 x %3; resimler %4 x %5 olmalı</source>
        <translation>%1 is %2 x %3 pixels; the images must be %4 x %5</translation>
    </message>
    <message>
        <source>%1 dosyasında hiç şekil yok: bütün pikselleri beyaz</source>
        <translation>%1 holds no shape: all its pixels are white</translation>
    </message>
    <message>
        <source>%1 dosyasındaki şekil çok küçük ya da çok ince: %2 derece döndürülüp %3 ölçeğinde çizilen örnekte hiç şekil pikseli kalmıyor</source>
        <translation>the shape in %1 is too small or too thin: turned by %2 degrees and scaled by %3, its sample shows no shape pixel</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Görsel geri bildirim açık: doğru ve yanlış, ses ve mesaj yerine hücrenin çevresinde yeşil ya da kırmızı bir çerçeveyle gösterilir.</source>
        <translation>Visual feedback on: right and wrong are shown by a green or a red frame around the cell instead of a sound or a message.</translation>
    </message>
    <message>
        <source>Görsel geri bildirim kapalı.</source>
        <translation>Visual feedback off.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Bilinmeyen dil: %1. Seçilebilen diller: %2</source>
        <translation>Unknown language: %1. The languages to choose from: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bu program 1024x768 ve üstü çözünürlüklerde çalışır</source>
        <translation>This program runs at a resolution of 1024x768 or more</translation>
    </message>
    <message>
        <source>Bir Önceki</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Bir Sonraki</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Görüntüyü tazele</source>
        <translation>Refresh view</translation>
    </message>
    <message>
        <source>Rasgele</source>
        <comment>offers a random object</comment>
        <translation>Random</translation>
    </message>
    <message>
        <source>Sessiz</source>
        <translation>Silent</translation>
    </message>
    <message>
        <source>Bilgisayar yerleştirsin</source>
        <translation>Let the computer place it</translation>
    </message>
    <message>
        <source>HEPSİNİ bilgsayar yerleştirsin</source>
        <translation>Let the computer place ALL</translation>
    </message>
    <message>
        <source>Font Tipi</source>
        <translation>Typeface</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Nesne Tipi</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Resim</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Harf</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Program hakkında</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Rasgele</source>
        <comment>shuffles the board</comment>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Rasgele nesne</source>
        <translation>Random object</translation>
    </message>
    <message>
        <source>Yerleşmemiş nesnelerden rasgele birini örnek kutusuna getirir</source>
        <translation>Brings one of the objects not yet placed, chosen at random, into the sample box</translation>
    </message>
    <message>
        <source>Rasgele dizilim</source>
        <translation>Shuffle the board</translation>
    </message>
    <message>
        <source>İşaretliyse tahtadaki gölgeleri karıştırır, değilse sıraya dizer</source>
        <translation>When checked, shuffles the silhouettes on the board; otherwise puts them in order</translation>
    </message>
</context>
<context>
    <name>Objects</name>
    <message>
        <source>arı</source>
        <translation>bee</translation>
    </message>
    <message>
        <source>balık</source>
        <translation>fish</translation>
    </message>
    <message>
        <source>civciv</source>
        <translation>chick</translation>
    </message>
    <message>
        <source>çiçek</source>
        <translation>flower</translation>
    </message>
    <message>
        <source>davul</source>
        <translation>drum</translation>
    </message>
    <message>
        <source>elma</source>
        <translation>apple</translation>
    </message>
    <message>
        <source>fil</source>
        <translation>elephant</translation>
    </message>
    <message>
        <source>gemi</source>
        <translation>ship</translation>
    </message>
    <message>
        <source>dağ</source>
        <translation>mountain</translation>
    </message>
    <message>
        <source>horoz</source>
        <translation>rooster</translation>
    </message>
    <message>
        <source>ıspanak</source>
        <translation>spinach</translation>
    </message>
    <message>
        <source>inek</source>
        <translation>cow</translation>
    </message>
    <message>
        <source>jeton</source>
        <translation>coin</translation>
    </message>
    <message>
        <source>kedi</source>
        <translation>cat</translation>
    </message>
    <message>
        <source>limon</source>
        <translation>lemon</translation>
    </message>
    <message>
        <source>muz</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>nota</source>
        <translation>note</translation>
    </message>
    <message>
        <source>otobüs</source>
        <translation>bus</translation>
    </message>
    <message>
        <source>ördek</source>
        <translation>duck</translation>
    </message>
    <message>
        <source>penguen</source>
        <translation>penguin</translation>
    </message>
    <message>
        <source>roket</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>salyangoz</source>
        <translation>snail</translation>
    </message>
    <message>
        <source>şemsiye</source>
        <translation>umbrella</translation>
    </message>
    <message>
        <source>tavşan</source>
        <translation>rabbit</translation>
    </message>
    <message>
        <source>uçak</source>
        <translation>aeroplane</translation>
    </message>
    <message>
        <source>üzüm</source>
        <translation>grapes</translation>
    </message>
    <message>
        <source>vazo</source>
        <translation>vase</translation>
    </message>
    <message>
        <source>yıldız</source>
        <translation>star</translation>
    </message>
    <message>
        <source>zürafa</source>
        <translation>giraffe</translation>
    </message>
    <message>
        <source>waffle</source>
        <translation>waffle</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Kendi resim setim…</source>
        <translation>A set of my own…</translation>
    </message>
    <message>
        <source>quelvara-lab make-set ile yapılmış bir resim klasörü: dosyalar yalnızca bu cihazda okunur, hiçbir yere gönderilmez</source>
        <translation>A folder of pictures made by quelvara-lab make-set: its files are read on this device only and sent nowhere</translation>
    </message>
    <message>
        <source>Yerleşik resim seti</source>
        <translation>Built-in image set</translation>
    </message>
    <message>
        <source>Quelvara yükleniyor…</source>
        <translation>Quelvara is loading…</translation>
    </message>
    <message>
        <source>Quelvara kapandı. Yeniden başlatmak için sayfayı yenileyin.</source>
        <translation>Quelvara has closed. Reload the page to start it again.</translation>
    </message>
    <message>
        <source>Seçilen</source>
        <extracomment>Stands for the folder&apos;s name in &quot;%1 dizininde %2 yok.&quot; when the browser gives the files without it.</extracomment>
        <translation>the chosen files</translation>
    </message>
</context>
<context>
    <name>SampleComparison</name>
    <message>
        <source>Örnek resimde hiç şekil pikseli yok: momentler hesaplanamaz</source>
        <translation>The sample image has no shape pixel: its moments cannot be computed</translation>
    </message>
    <message>
        <source>Nesne resminde (%1_%2) hiç şekil pikseli yok: momentler hesaplanamaz</source>
        <translation>The object image (%1_%2) has no shape pixel: its moments cannot be computed</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>nesne %1</source>
        <extracomment>%1 the object&apos;s number, 1 to 30, in a set whose names file cannot be read.</extracomment>
        <translation>object %1</translation>
    </message>
    <message>
        <source>%1 harfi</source>
        <extracomment>%1 a letter of the set, as &quot;the letter %1&quot;.</extracomment>
        <translation>the letter %1</translation>
    </message>
    <message>
        <source>Satır %1, sütun %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Satır %1, sütun %2: boş</source>
        <extracomment>A cell whose object is not placed yet.</extracomment>
        <translation>Row %1, column %2: empty</translation>
    </message>
    <message>
        <source>Örnek nesne</source>
        <translation>Sample object</translation>
    </message>
    <message>
        <source>Doğru. Satır %1, sütun %2: %3.</source>
        <translation>Right. Row %1, column %2: %3.</translation>
    </message>
    <message>
        <source>Yanlış. Satır %1, sütun %2.</source>
        <translation>Wrong. Row %1, column %2.</translation>
    </message>
    <message>
        <source>Bilgisayar yerleştirdi. Satır %1, sütun %2: %3.</source>
        <translation>The computer placed it. Row %1, column %2: %3.</translation>
    </message>
</context>
<context>
    <name>SetCredits</name>
    <message>
        <source>%1 normal bir dosya değil</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 okunamıyor</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>%1 dosyasında &quot;%2:&quot; satırı yok</source>
        <extracomment>%1 the file, %2 a key it lacks</extracomment>
        <translation>%1 has no &quot;%2:&quot; line</translation>
    </message>
    <message>
        <source>%1, satır %2: &quot;%3&quot; anlaşılmadı; her satır &quot;objects: letters&quot; (ya da pictures, ya da pictures and letters), &quot;emoji: AİLE&quot;, &quot;sans: AİLE&quot; ve &quot;serif: AİLE&quot; anahtarlarından birini bir kez verir</source>
        <extracomment>%1 the file, %2 the line&apos;s number, %3 the line. The keys and the words after &quot;objects:&quot; stay in English: they are the file&apos;s own.</extracomment>
        <translation>%1, line %2: &quot;%3&quot; not understood; each line gives one of the keys &quot;objects: letters&quot; (or pictures, or pictures and letters), &quot;emoji: FAMILY&quot;, &quot;sans: FAMILY&quot; and &quot;serif: FAMILY&quot;, once</translation>
    </message>
    <message>
        <source>%1, satır %2: &quot;%3&quot; çok uzun; bir satır en çok %4 bayttır</source>
        <extracomment>%1 the file, %2 the line&apos;s number, %3 the start of the line, %4 the longest line</extracomment>
        <translation>%1, line %2: &quot;%3&quot; is too long; a line holds at most %4 bytes</translation>
    </message>
    <message>
        <source>%1, satır %2: &quot;%3&quot; düz UTF-8 metin değil; dosya UTF-8 olarak kaydedilmeli</source>
        <extracomment>%1 the file, %2 the line&apos;s number, %3 the line, each byte that is not text shown by its hexadecimal value</extracomment>
        <translation>%1, line %2: &quot;%3&quot; is not plain UTF-8 text; the file must be saved as UTF-8</translation>
    </message>
    <message>
        <source>%1 bir künye dosyası için çok büyük: en çok %2 bayt olabilir</source>
        <extracomment>%1 the file, %2 the largest size</extracomment>
        <translation>%1 is too large for a credits file: it may hold at most %2 bytes</translation>
    </message>
</context>
<context>
    <name>ValueRows</name>
    <message>
        <source>Geçersiz kayan nokta işlemi: %1 değeri tamsayıya çevrilemez</source>
        <translation>Invalid floating-point operation: the value %1 cannot be converted to an integer</translation>
    </message>
    <message>
        <source>Geçersiz kayan nokta işlemi: %1 32 bitlik sayı aralığının dışında</source>
        <translation>Invalid floating-point operation: %1 is outside the 32-bit number range</translation>
    </message>
    <message>
        <source>Aktif:</source>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>Yerleş.:</source>
        <translation>Object:</translation>
    </message>
    <message>
        <source>Oran: </source>
        <translation>Ratio: </translation>
    </message>
    <message>
        <source>OrtOran: </source>
        <extracomment>The measure&apos;s own name, as the lab and its documentation write it.</extracomment>
        <translation>OrtOran: </translation>
    </message>
    <message>
        <source>FarkKareToplam x 100: </source>
        <extracomment>The measure&apos;s own name, as the lab and its documentation write it.</extracomment>
        <translation>FarkKareToplam x 100: </translation>
    </message>
</context>
</TS>
