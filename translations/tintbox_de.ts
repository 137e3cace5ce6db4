<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>Lighter and darker steps</source>
        <translation>Hellere und dunklere Stufen</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>Stufen als CSS kopieren</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>Helligkeit %1 %</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>%1 kann nicht starten: %2.</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>Der Code kann nicht geschrieben werden: Die Standardausgabe ist geschlossen.</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>Der Code kann nicht in die Standardausgabe geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>unbekannter Platzhalter „%1“</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} nimmt :X oder :x, nicht „%1“</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>ungültige Nachkommastellen „%1“: %2 nimmt 0 bis 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>unbekannter Stil „%1“: Ein Kanal nimmt d, X, x, fN oder pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} nimmt keinen Stil</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>die Vorlage ist leer: Sie würde nichts kopieren</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>ein „}“, das nichts schließt: Schreiben Sie „}}“ für eine Klammer</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>ein „{“, das nie geschlossen wird: Schreiben Sie „{{“ für eine Klammer</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>Wählt eine Farbe auf dem Bildschirm wie „Vom Bildschirm wählen“, ohne das Hauptfenster, gibt ihren Code und einen Zeilenumbruch auf der Standardausgabe aus und beendet das Programm.</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>Mit --pick: was ausgegeben wird. hex (FF6347), html (#FF6347, die Vorgabe), decimal (255,99,71) oder eine CSS-Form, wie „Als CSS kopieren“ sie kopiert: rgb, hsl, oklch oder name (tomato).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>Gibt die zuletzt verwendeten Farben aus, eine #RRGGBB pro Zeile, die neueste zuerst, und beendet das Programm.</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Eine Farbauswahl, die Farbcodes für Webseiten kopiert. Ohne Optionen öffnet sie ihr Fenster.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent steht allein.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format und --copy gehören zu --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>Unbekanntes Format „%1“: Möglich sind %2.</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 Gespeicherte Formate: %2.</translation>
    </message>
    <message>
        <source>
Exit statuses:
  0   a colour was picked (or the window was closed)
  1   the pick was given up (Escape, a right click)
  2   the pick failed (no display, no desktop portal, the
      pointer held by another program, no answer in time);
      one line on standard error says why
  3   --format name, and the colour has no CSS name
  64  a wrong command line
</source>
        <translation>
Exit-Status:
  0   eine Farbe wurde gewählt (oder das Fenster geschlossen)
  1   die Auswahl wurde abgebrochen (Escape, ein Rechtsklick)
  2   die Auswahl schlug fehl (keine Anzeige, kein Desktop-Portal,
      Mauszeiger von einem anderen Programm belegt, keine rechtzeitige Antwort);
      eine Zeile auf der Standardfehlerausgabe nennt den Grund
  3   --format name, und die Farbe hat keinen CSS-Namen
  64  eine falsche Befehlszeile
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
Formate für --format: die eingebauten %1 und die in „Kopierformate…“ gespeicherten Kopierformate: %2.
--recent gibt die zuletzt verwendeten Farben aus, die neueste zuerst.
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>Mit --pick: legt den Code auch in die Zwischenablage, mit der Farbe als Farbdaten, wie es die Kopierbefehle tun; tintbox-clipboard stellt ihn bereit, nachdem das Programm beendet ist.</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>Mit --pick: wählt den Mittelwert eines Quadrats von N × N Pixeln um den Mauszeiger, N ungerade von 1 (Vorgabe) bis 15, Kanal für Kanal, aus den Codes, wie der Bildschirm sie zeigt. Nur wo Tintbox den Bildschirm selbst liest (X11), nicht über die eigene Farbauswahl des Desktops.</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>Aufruf: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area gehört zu --pick.</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area erwartet eine ungerade Zahl von 1 bis 15, nicht „%1“.</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>--area über 1 endet in einer Wayland-Sitzung mit 2, da dort die Farbauswahl des Desktops ein einzelnes Pixel nimmt.
In der Lupe zoomen das Mausrad sowie + und -; [ und ] sowie Shift mit dem Mausrad ändern das Quadrat.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 zu 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>Normaler Text, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>Großer Text, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>Großer fetter Text, 18,67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Beispieltext</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(kein CSS-Name)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(keine Formate: siehe Kopierformate…)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>ein Format braucht einen Namen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>„%1“ ist der Name eines eingebauten Formats</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>„%1“ ist bereits der Name eines anderen Formats</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>In einer Vorlage wird ein Platzhalter in geschweiften Klammern durch die Farbe ersetzt:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; ein Kanal 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; zwei Hexadezimalziffern; &lt;tt&gt;{r:f3}&lt;/tt&gt; ein Bruchteil von 1 mit 3 Nachkommastellen (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; ein Prozentwert mit 1 Nachkommastelle&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB oder rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; so, wie die CSS-Formen sie schreiben; &lt;tt&gt;{name}&lt;/tt&gt; der CSS-Name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; und &lt;tt&gt;}}&lt;/tt&gt; schreiben eine Klammer.</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>Zeichen %1: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>Kopierformate</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 hat keinen CSS-Namen: nichts zu kopieren</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>Zeichen %1: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>Format %1 (%2): %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>Die Formate konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>eine Vorlage ist höchstens %1 Zeichen lang</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>Als &amp;CSS kopieren</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>&amp;Name: (kein CSS-Name)</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>&amp;Name: %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>der Dezimalcode „%1“ besteht nicht aus drei Zahlen</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>ein anderes Programm hält ihre Sperrdatei „%1“</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>Bibliotheksplatz %1</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>die Datei endet vor dem Ende der Bibliothek</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>einem Code in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>%1×%1</source>
        <translation>%1×%1</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message numerus="yes">
        <source>; %n translucent one (an alpha below 100%) was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; %n durchscheinende Farbe (Alpha unter 100%) wurde ausgelassen</numerusform>
            <numerusform>; %n durchscheinende Farben (Alpha unter 100%) wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>; %n durchscheinende Farbe (Alpha unter 100%) wurde ausgelassen</numerusform>
            <numerusform>; %n durchscheinende Farben (Alpha unter 100%) wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>Zeile %1 ist keine Farbe einer GIMP-Palette (drei Zahlen von 0 bis 255, dann ein Name): %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>Zeile %1 ist keine Farbe einer GIMP-Palette mit „Channels: RGBA“ (vier Zahlen von 0 bis 255, dann ein Name): %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>die GIMP-Palette enthält keine Farbe</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>sie enthält keinen Farbcode (#RRGGBB oder #RGB)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>ihre erste Zeile ist nicht „GIMP Palette“, also ist sie keine GIMP-Palette</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; %n CMYK-Farbe wurde ausgelassen</numerusform>
            <numerusform>; %n CMYK-Farben wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>; %n CMYK-Farbe wurde ausgelassen</numerusform>
            <numerusform>; %n CMYK-Farben wurden ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>die Farbe %1 hat keinen CSS-Namen.</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>Der Code kann nicht in die Zwischenablage gelegt werden: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area über 1 braucht eine X11-Sitzung: in dieser Sitzung nimmt die Farbauswahl des Desktops ein einzelnes Pixel.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Das Desktop-Portal hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Die Farbauswahl der Arbeitsumgebung kann hier nicht laufen; das Desktop-Portal hat die Auswahl sofort beendet, bevor etwas erschien. Sein Protokoll nennt vielleicht den Grund; KWin wählt nur mit OpenGL-Compositing, und das wlr-Backend führt grim und slurp aus, die installiert sein müssen.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Das Bildschirmfoto-Werkzeug der Arbeitsumgebung kann hier nicht laufen; das Desktop-Portal hat das Bildschirmfoto sofort beendet, bevor etwas erschien. Sein Protokoll nennt vielleicht den Grund.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: In dieser Sitzung läuft kein Desktop-Portal (org.freedesktop.portal.Desktop ist nicht auf dem Sitzungsbus).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Das Desktop-Portal hat kein Screenshot-Portal, das Farben wählt. Es braucht das Portal-Backend Ihrer Arbeitsumgebung (etwa xdg-desktop-portal-gnome, -kde oder -wlr) und eines für seine Zugriffsdialoge (xdg-desktop-portal-gtk): Installieren Sie, was fehlt, oder suchen Sie im Protokoll des Portals nach einem Backend, das nicht starten kann.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Das Desktop-Portal hat abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Diese Sitzung hat keinen D-Bus-Sitzungsbus, über den das Desktop-Portal gefragt werden kann.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung endete ohne Farbe.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>Das Bildschirmfoto der Arbeitsumgebung endete ohne Bild.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>Die Farbauswahl der Arbeitsumgebung antwortete ohne Farbe.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>Das Bildschirmfoto der Arbeitsumgebung ist keine lokale Datei: „%1“.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>Das Bildschirmfoto „%1“ kann nicht gelesen werden: Es ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>Das Bildschirmfoto „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>&amp;Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(noch keine)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>sie verweist auf „%1“, %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>sie ist %1, keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>sie hat %1 harte Links, und Speichern würde sie trennen</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Der Bildschirm des X-Servers kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Ein anderes Programm belegt den Mauszeiger. Schließen Sie dessen Menü oder Dialog und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Der Mauszeiger kann nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Dem Toolkit wurde gesagt, Tastatur und Maus nicht zu belegen (-nograb oder ein Debugger); lassen Sie -nograb weg oder fügen Sie -dograb hinzu.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>Farbwahl vom Bildschirm nicht möglich: Ein anderes Programm belegt die Tastatur.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>Bildschirmfoto zum Wählen einer Farbe</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>Die Verbindung zur Anzeige ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Die Tintbox-Entwickler</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[Bedienung]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Tintbox ist ganz einfach zu bedienen.</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>Folgen Sie den Hinweisen unten, dann geht alles leicht von der Hand.</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1. Wählen Sie Ihre Lieblingsfarbe aus den Beispielfarben.</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2. Verschieben Sie die Schieberegler, um sie etwas zu ändern.</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3. Klicken Sie auf „In Bibliothek aufnehmen“, um die Farbe zu speichern.</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4. Klicken Sie mit der rechten Maustaste auf eine Farbe der Bibliothek,</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>um sie zu kopieren oder zu löschen.</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>Außerdem finden Sie Ihre Lieblingsfarbe,</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>indem Sie den Farbcode direkt eingeben.</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>Viel Spaß mit Tintbox!      Vielen Dank.</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA normaler Text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normaler Text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA großer Text</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>Bedienelemente und Grafiken</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>Nächste Textfarbe dieses Farbtons, die AA normaler Text erfüllt:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>Nächster Hintergrund dieses Farbtons, der AA normaler Text erfüllt:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>Keine dunklere Textfarbe dieses Farbtons genügt.</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>Kein dunklerer Hintergrund dieses Farbtons genügt.</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>Keine hellere Textfarbe dieses Farbtons genügt.</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>Kein hellerer Hintergrund dieses Farbtons genügt.</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>Dunklere Textfarbe %1, Kontrast %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>Dunklerer Hintergrund %1, Kontrast %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>Hellere Textfarbe %1, Kontrast %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>Hellerer Hintergrund %1, Kontrast %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>Kontrastprüfung</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>Folgt der Farbe des Hauptfensters</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>Kei&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Vertauschen</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>Text- und Hintergrundfarbe vertauschen</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>&amp;Kontrastverhältnis:</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>&amp;Dunklere verwenden</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>He&amp;llere verwenden</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>&amp;CSS kopieren</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>Das Paar als CSS kopieren: color und background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>Das Paar erfüllt AA normaler Text.</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB; eine Farbe kann auch hier abgelegt werden</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>Die Textfarbe auf dem Bildschirm wählen</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Den Hintergrund auf dem Bildschirm wählen</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>Aktuelle Farbe verwenden</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>Die aktuelle Farbe des Hauptfensters als Textfarbe verwenden</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>Die aktuelle Farbe des Hauptfensters als Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>Kontrast %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht erfüllt</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>Rotanzeige</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>Grünanzeige</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>Blauanzeige</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>Rot hexadezimal</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>Grün hexadezimal</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>Blau hexadezimal</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rot dezimal</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Grün dezimal</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Blau dezimal</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>Wert für „Rot“ mit 0~9 und A~F eingeben</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>Wert für „Grün“ mit 0~9 und A~F eingeben</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>Wert für „Blau“ mit 0~9 und A~F eingeben</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>Wert für „Rot“ zwischen 0 und 255 eingeben</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>Wert für „Grün“ zwischen 0 und 255 eingeben</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>Wert für „Blau“ zwischen 0 und 255 eingeben</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Farbvorschau</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>In Bibliothek &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>Lieblingsfarbe speichern</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>Bibliothek schließen</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>Direkte Eingabe</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;HTML kopieren</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>Im Hexadezimalformat kopieren (ohne #)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>#H&amp;TML kopieren</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>Im Hexadezimalformat kopieren (mit #)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;RGB kopieren</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>Im Dezimalformat (RGB) kopieren</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Bibliothek &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>Die Bibliothek wird zurückgesetzt</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>Beispielfarben</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>&amp;Kopieren (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>Kop&amp;ieren (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>Kopieren (&amp;255,255,255)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>Kopieren (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>Kopieren (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>Kopieren (255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>Bib&amp;liothek</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>In Bibliothek &amp;aufnehmen</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>Bibliothek &amp;öffnen</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>Bibliothek &amp;schließen</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>Bibliothek &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>&amp;Bedienung</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>Rechtsklick zum Kopieren oder Löschen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>„%1“, Zeile %2</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>Die Bibliotheksdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>Kontrast&amp;prüfung…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>Einen Wert zwischen 0 und 255 angeben</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>Kopier&amp;formate…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>Die Bibliothek kann nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>Die Bibliothek ist voll!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>Reiner Text, eine #RRGGBB pro Zeile (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n war schon darin</numerusform>
            <numerusform>%n waren schon darin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n war schon darin</numerusform>
            <numerusform>%n waren schon darin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n passte nicht mehr hinein</numerusform>
            <numerusform>%n passten nicht mehr hinein</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>Der Bibliothek wurde keine Farbe hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>%n Farbe wurde der Bibliothek hinzugefügt</numerusform>
            <numerusform>%n Farben wurden der Bibliothek hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>%n Farbe wurde der Bibliothek hinzugefügt</numerusform>
            <numerusform>%n Farben wurden der Bibliothek hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1, %2 und %3.</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1 und %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>nothing was added, then why</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n was a repeat of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n Farbe wiederholte eine frühere Farbe der Datei und wurde einmal gezählt.</numerusform>
            <numerusform>%n Farben wiederholten eine frühere Farbe der Datei und wurden einmal gezählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n Farbe wiederholte eine frühere Farbe der Datei und wurde einmal gezählt.</numerusform>
            <numerusform>%n Farben wiederholten eine frühere Farbe der Datei und wurden einmal gezählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences in a row</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was left out for its transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n Farbe wurde wegen ihrer Transparenz ausgelassen (Alpha unter 100%).</numerusform>
            <numerusform>%n Farben wurden wegen ihrer Transparenz ausgelassen (Alpha unter 100%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n Farbe wurde wegen ihrer Transparenz ausgelassen (Alpha unter 100%).</numerusform>
            <numerusform>%n Farben wurden wegen ihrer Transparenz ausgelassen (Alpha unter 100%).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>Bibliothek &amp;exportieren…</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>Bibliothek &amp;importieren…</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>Die Bibliothek enthält keine Farbe zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>Die Bibliothek kann nicht nach „%1“ exportiert werden: %2.</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>Paletten (*.gpl *.css *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>Vom &amp;Bildschirm wählen</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>Farbe a&amp;npassen</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>%n CMYK-Farbe wurde ausgelassen.</numerusform>
            <numerusform>%n CMYK-Farben wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>%n CMYK-Farbe wurde ausgelassen.</numerusform>
            <numerusform>%n CMYK-Farben wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Tintbox-Team</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> E-Mail:</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Viel Spaß mit Tintbox!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>Kontakt-E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Schreibt eine E-Mail an %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Öffnet %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
