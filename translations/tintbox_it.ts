<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>per cento</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Croma</translation>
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
        <translation>Gradazioni più chiare e più scure</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>Copia gradazioni come CSS</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>Luminosità %1 %</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>%1 non può avviarsi: %2.</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard non ha risposto.</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>Impossibile scrivere il codice: lo standard output è chiuso.</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>Impossibile scrivere il codice sullo standard output: %1.</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>segnaposto sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} accetta :X o :x, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>decimali non validi &quot;%1&quot;: %2 accetta da 0 a 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>stile sconosciuto &quot;%1&quot;: un canale accetta d, X, x, fN o pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} non accetta stili</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>il modello è vuoto: non copierebbe nulla</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>una &quot;}&quot; che non chiude nulla: scrivere &quot;}}&quot; per una graffa</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>una &quot;{&quot; mai chiusa: scrivere &quot;{{&quot; per una graffa</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>Prende un colore dallo schermo come fa &quot;Prendi dallo schermo&quot;, senza la finestra principale, ne stampa il codice e un a capo sullo standard output ed esce.</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>Con --pick: cosa viene stampato. hex (FF6347), html (#FF6347, predefinito), decimal (255,99,71), o una forma CSS come la copia &quot;Copia come CSS&quot;: rgb, hsl, oklch o name (tomato).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>Stampa i colori recenti, un #RRGGBB per riga, dal più recente, ed esce.</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Un selettore di colori che copia codici di colore per le pagine web. Senza opzioni apre la sua finestra.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent va usato da solo.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format e --copy vanno usati con --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>Formato sconosciuto &apos;%1&apos;: deve essere uno tra %2.</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 Formati salvati: %2.</translation>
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
Codici di uscita:
  0   è stato preso un colore (o la finestra è stata chiusa)
  1   la selezione è stata annullata (Esc, un clic destro)
  2   la selezione non è riuscita (nessun display o portale del
      desktop, puntatore tenuto da un altro programma, nessuna
      risposta in tempo); una riga sullo standard error dice perché
  3   --format name, e il colore non ha un nome CSS
  64  una riga di comando errata
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
Formati per --format: quelli predefiniti %1 e i formati di copia salvati in &quot;Formati di copia…&quot;: %2.
--recent stampa i colori recenti, dal più recente.
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>Con --pick: mette il codice anche negli appunti, con il colore come dato di colore, come fanno i comandi di copia; tintbox-clipboard lo fornisce dopo la chiusura del programma.</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>Con --pick: prende la media di un quadrato di N × N pixel attorno al puntatore, N dispari da 1 (il predefinito) a 15, canale per canale, dei codici così come li mostra lo schermo. Solo dove Tintbox legge lo schermo da sé (X11), non tramite il selettore proprio del desktop.</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>Uso: %1 [--pick [--format FORMATO] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area va usato con --pick.</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area accetta un numero dispari da 1 a 15, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>--area maggiore di 1 esce con 2 in una sessione Wayland, dove il selettore del desktop prende un solo pixel.
Nella lente, la rotellina e + e - ingrandiscono o riducono; [ e ] e Shift con la rotellina cambiano il quadrato.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 a 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>Testo normale, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>Testo grande, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>Testo grande grassetto, 18,67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Testo di esempio</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>Copi&amp;a come</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(nessun nome CSS)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(nessun formato: vedere Formati di copia…)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>un formato richiede un nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; è il nome di un formato predefinito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>&quot;%1&quot; è già il nome di un altro formato</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>In un modello, un segnaposto tra graffe viene sostituito dal colore:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; un canale 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; due cifre esadecimali; &lt;tt&gt;{r:f3}&lt;/tt&gt; una frazione di 1 con 3 decimali (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; una percentuale con 1 decimale&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB o rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; come li scrivono le forme CSS; &lt;tt&gt;{name}&lt;/tt&gt; il nome CSS&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; e &lt;tt&gt;}}&lt;/tt&gt; scrivono una graffa.</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>Carattere %1: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>Formati di copia</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modello:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 non ha un nome CSS: niente da copiare</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>carattere %1: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>Formato %1 (%2): %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>Impossibile salvare i formati in %1.</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>un modello è lungo al massimo %1 caratteri</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>&amp;Copia come CSS</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>&amp;Nome: (nessun nome CSS)</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>&amp;Nome: %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>il codice decimale &quot;%1&quot; non è formato da tre numeri</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>un altro programma detiene il suo file di blocco &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>Posizione %1 della libreria</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>il file termina prima della libreria</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>un codice tra virgolette non ha la virgoletta di chiusura</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lente</translation>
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
            <numerusform>; %n colore traslucido (alfa sotto il 100%) è stato escluso</numerusform>
            <numerusform>; %n colori traslucidi (alfa sotto il 100%) sono stati esclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>; %n colore traslucido (alfa sotto il 100%) è stato escluso</numerusform>
            <numerusform>; %n colori traslucidi (alfa sotto il 100%) sono stati esclusi</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>la riga %1 non è un colore di una tavolozza GIMP (tre numeri da 0 a 255, poi un nome): %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>la riga %1 non è un colore di una tavolozza GIMP con &quot;Channels: RGBA&quot; (quattro numeri da 0 a 255, poi un nome): %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>la tavolozza GIMP non contiene alcun colore</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>non contiene alcun codice di colore (#RRGGBB o #RGB)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>è più grande di 1 MiB</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>la sua prima riga non è &quot;GIMP Palette&quot;, quindi non è una tavolozza GIMP</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; %n colore CMYK è stato escluso</numerusform>
            <numerusform>; %n colori CMYK sono stati esclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>; %n colore CMYK è stato escluso</numerusform>
            <numerusform>; %n colori CMYK sono stati esclusi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>il colore %1 non ha un nome CSS.</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>Impossibile mettere il codice negli appunti: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area maggiore di 1 richiede una sessione X11: in questa sessione il selettore del desktop prende un solo pixel.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>Impossibile prendere dallo schermo: il portale del desktop non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>Impossibile prendere dallo schermo: il selettore di colori del desktop non può funzionare qui; il portale del desktop ha terminato subito la selezione, prima che comparisse qualcosa. Il suo registro potrebbe indicarne il motivo; KWin prende i colori solo con il compositing OpenGL, e il backend wlr esegue grim e slurp, che devono essere installati.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>Impossibile prendere dallo schermo: lo strumento di cattura schermate del desktop non può funzionare qui; il portale del desktop ha terminato subito la cattura, prima che comparisse qualcosa. Il suo registro potrebbe indicarne il motivo.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>Impossibile prendere dallo schermo: in questa sessione non è attivo alcun portale del desktop (org.freedesktop.portal.Desktop non è sul bus di sessione).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>Impossibile prendere dallo schermo: il portale del desktop non ha il portale Screenshot, che prende i colori. Serve il backend del portale per il proprio desktop (come xdg-desktop-portal-gnome, -kde o -wlr) e uno per le sue finestre di autorizzazione (xdg-desktop-portal-gtk): installare ciò che manca, oppure consultare il registro del portale per un backend che non riesce ad avviarsi.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>Impossibile prendere dallo schermo: il portale del desktop ha rifiutato (%1).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>Impossibile prendere dallo schermo: questa sessione non ha un bus di sessione D-Bus su cui interpellare il portale del desktop.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>Il selettore di colori del desktop è terminato senza un colore.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>La cattura di schermata del desktop è terminata senza un&apos;immagine.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>Il selettore di colori del desktop ha risposto senza un colore.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>La schermata del desktop non è un file locale: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>Impossibile leggere la schermata &quot;%1&quot;: non è un file.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere la schermata &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>Colori rece&amp;nti</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(ancora nessuno)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>&amp;Cancella i colori recenti</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una pipe con nome (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>qualcos&apos;altro</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>porta a &quot;%1&quot;, %2, non a un file regolare</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>è %1, non un file regolare</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>ha %1 collegamenti fisici, e un salvataggio li separerebbe</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>il file è protetto da scrittura</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>Impossibile prendere dallo schermo: non è possibile leggere lo schermo del server X.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>Impossibile prendere dallo schermo: un altro programma trattiene il puntatore del mouse. Chiuderne il menu o la finestra di dialogo e riprovare.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>Impossibile prendere dallo schermo: non è possibile acquisire il puntatore del mouse.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>Impossibile prendere dallo schermo: al toolkit è stato detto di non catturare tastiera e mouse (-nograb, o un debugger); omettere -nograb, o aggiungere -dograb.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>Impossibile prendere dallo schermo: un altro programma trattiene la tastiera.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>Schermata da cui prendere un colore</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>La connessione al display si è interrotta.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Tintbox</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[Come si usa]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Usare Tintbox è molto semplice.</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>Seguite i consigli qui sotto e lo userete senza difficoltà.</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1.Scegliete il vostro colore preferito tra i campioni.</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2.Fate scorrere ogni barra per modificarlo un po&apos;.</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3.Fate clic sul pulsante &apos;Aggiungi alla libreria&apos; per salvare il colore.</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4.Fate clic destro su un colore preferito della libreria</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>per copiarlo o eliminarlo.</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>Inoltre, potete trovare il vostro colore preferito</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>inserendone direttamente il codice.</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>Buon divertimento con Tintbox!      Grazie.</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA testo normale</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA testo grande</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA testo normale</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA testo grande</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>Elementi dell&apos;interfaccia e grafica</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non superato</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>Colore del testo più vicino di questa tonalità che supera AA testo normale:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>Sfondo più vicino di questa tonalità che supera AA testo normale:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>Nessun colore del testo più scuro di questa tonalità supera la verifica.</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>Nessuno sfondo più scuro di questa tonalità supera la verifica.</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>Nessun colore del testo più chiaro di questa tonalità supera la verifica.</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>Nessuno sfondo più chiaro di questa tonalità supera la verifica.</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>Colore del testo più scuro %1, contrasto %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>Sfondo più scuro %1, contrasto %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>Colore del testo più chiaro %1, contrasto %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>Sfondo più chiaro %1, contrasto %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>Verifica del contrasto</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>Segue il colore della finestra principale</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>T&amp;esto</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>S&amp;fondo</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>&amp;Sfondo</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>Scam&amp;bia</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>Scambia il colore del testo e quello dello sfondo</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>&amp;Rapporto di contrasto:</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>Usa più sc&amp;uro</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>Usa più ch&amp;iaro</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>&amp;Copia CSS</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>Copia la coppia come CSS: color e background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>La coppia supera AA testo normale.</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB; si può anche trascinare qui un colore</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Prendi dallo schermo</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>Prendi il colore del testo dallo schermo</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Prendi lo sfondo dallo schermo</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>Usa il colore attuale</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>Usa il colore attuale della finestra principale come colore del testo</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>Usa il colore attuale della finestra principale come sfondo</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>Contrasto %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non superato</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>Valore del rosso</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>Valore del verde</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>Valore del blu</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>Rosso esadecimale</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>Verde esadecimale</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>Blu esadecimale</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rosso decimale</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Verde decimale</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Blu decimale</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>Inserire il valore del &quot;rosso&quot; tra 0~9 e A~F</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>Inserire il valore del &quot;verde&quot; tra 0~9 e A~F</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>Inserire il valore del &quot;blu&quot; tra 0~9 e A~F</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>Inserire il valore del &quot;rosso&quot; tra 0 e 255</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>Inserire il valore del &quot;verde&quot; tra 0 e 255</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>Inserire il valore del &quot;blu&quot; tra 0 e 255</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Anteprima del colore</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>&amp;Aggiungi alla libreria</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>Salva il tuo colore preferito</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>Chiudi la libreria</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>Inserimento diretto</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copia &amp;HTML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>Copia in formato esadecimale (senza #)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copia #H&amp;TML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>Copia in formato esadecimale (con #)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copia &amp;RGB</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>Copia in formato decimale (RGB)</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Ini&amp;zializza libreria</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>La libreria verrà svuotata</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>Campioni di colore</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>Copia (FFFFFF)(&amp;H)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>Copia (#FFFFFF)(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>Copia (255,255,255)(&amp;R)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>Copia (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>Copia (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>Copia (255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>&amp;Libreria</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>&amp;Aggiungi alla libreria</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>&amp;Mostra libreria</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>&amp;Chiudi libreria</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>&amp;Inizializza libreria</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>&amp;Come si usa</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>&amp;Versione</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>Clic destro, poi Copia o Elimina</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>&quot;%1&quot;, riga %2</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>Impossibile leggere il file della libreria %1: %2.</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>&amp;Verifica del contrasto…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>Specificare un valore tra 0 e 255</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>&amp;Formati di copia…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare la libreria in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>La libreria è piena!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Apri la libreria</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Tavolozza GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Proprietà personalizzate CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>Testo semplice, un #RRGGBB per riga (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n era già presente</numerusform>
            <numerusform>%n erano già presenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n era già presente</numerusform>
            <numerusform>%n erano già presenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n non è entrato</numerusform>
            <numerusform>%n non sono entrati</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>Nessun colore è stato aggiunto alla libreria</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>%n colore è stato aggiunto alla libreria</numerusform>
            <numerusform>%n colori sono stati aggiunti alla libreria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>%n colore è stato aggiunto alla libreria</numerusform>
            <numerusform>%n colori sono stati aggiunti alla libreria</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1, %2 e %3.</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1 e %2.</translation>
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
            <numerusform>%n era la ripetizione di un colore precedente nel file, contato una volta sola.</numerusform>
            <numerusform>%n erano ripetizioni di un colore precedente nel file, contati una volta sola.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n era la ripetizione di un colore precedente nel file, contato una volta sola.</numerusform>
            <numerusform>%n erano ripetizioni di un colore precedente nel file, contati una volta sola.</numerusform>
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
            <numerusform>%n colore è stato escluso per la sua trasparenza (alfa sotto il 100%).</numerusform>
            <numerusform>%n colori sono stati esclusi per la loro trasparenza (alfa sotto il 100%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n colore è stato escluso per la sua trasparenza (alfa sotto il 100%).</numerusform>
            <numerusform>%n colori sono stati esclusi per la loro trasparenza (alfa sotto il 100%).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>&amp;Esporta libreria…</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>Im&amp;porta libreria…</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>La libreria non contiene colori da esportare.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Esporta libreria</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>Impossibile esportare la libreria in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>Tavolozze (*.gpl *.css *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Impossibile importare &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>Prendi dallo &amp;schermo</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>Re&amp;gola colore</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>%n colore CMYK è stato escluso.</numerusform>
            <numerusform>%n colori CMYK sono stati esclusi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>%n colore CMYK è stato escluso.</numerusform>
            <numerusform>%n colori CMYK sono stati esclusi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>Come si usa</translation>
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
        <translation>Versione</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Il team di Tintbox</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> E-mail:</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Buon divertimento con Tintbox!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>Indirizzo email di contatto</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Scrive un messaggio a %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Apre %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
