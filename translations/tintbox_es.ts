<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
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
        <translation>Variantes más claras y más oscuras</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>Copiar variantes como CSS</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>Luminosidad %1 %</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>%1 no puede iniciarse: %2.</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard no respondió.</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>No se puede escribir el código: la salida estándar está cerrada.</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>No se puede escribir el código en la salida estándar: %1.</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>marcador desconocido «%1»</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} admite :X o :x, no «%1»</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>decimales incorrectos «%1»: %2 admite de 0 a 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>estilo desconocido «%1»: un canal admite d, X, x, fN o pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} no admite estilo</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>la plantilla está vacía: no copiaría nada</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>una «}» que no cierra nada: escriba «}}» para una llave</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>una «{» que nunca se cierra: escriba «{{» para una llave</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>Elige un color de la pantalla como lo hace «Elegir de la pantalla», sin la ventana principal, escribe su código y un salto de línea en la salida estándar y sale.</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>Con --pick: lo que se escribe. hex (FF6347), html (#FF6347, el predeterminado), decimal (255,99,71) o una forma CSS tal como la copia «Copiar como CSS»: rgb, hsl, oklch o name (tomato).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>Escribe los colores recientes, un #RRGGBB por línea, del más nuevo al más antiguo, y sale.</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Un selector de color que copia códigos de color para páginas web. Sin opciones, abre su ventana.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent va solo.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format y --copy van con --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>Formato desconocido «%1»: debe ser uno de %2.</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 Formatos guardados: %2.</translation>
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
Estados de salida:
  0   se eligió un color (o se cerró la ventana)
  1   se abandonó la elección (Escape, un clic derecho)
  2   la elección falló (sin pantalla, sin portal de escritorio,
      puntero retenido por otro programa, sin respuesta a tiempo);
      una línea en la salida de error estándar dice por qué
  3   --format name, y el color no tiene nombre CSS
  64  una línea de órdenes incorrecta
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
Formatos para --format: los incorporados %1 y los formatos de copia guardados en «Formatos de copia…»: %2.
--recent escribe los colores recientes, del más nuevo al más antiguo.
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>Con --pick: pone también el código en el portapapeles, con el color como dato de color, como lo hacen las órdenes de copia; tintbox-clipboard lo sirve una vez terminado el programa.</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>Con --pick: elige la media de un cuadrado de N × N píxeles alrededor del puntero, N impar de 1 (el valor predeterminado) a 15, canal por canal, de los códigos tal como los muestra la pantalla. Solo donde Tintbox lee la pantalla por sí mismo (X11), no a través del selector propio del escritorio.</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>Uso: %1 [--pick [--format FORMATO] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area va con --pick.</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area admite un número impar de 1 a 15, no «%1».</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>--area mayor que 1 sale con 2 en una sesión Wayland, donde el selector del escritorio toma un solo píxel.
En la lupa, la rueda y + y - hacen zoom; [ y ] y Shift con la rueda cambian el cuadrado.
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
        <translation>Texto normal, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>Texto grande, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>Texto grande en negrita, 18,67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texto de muestra</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>Copiar co&amp;mo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(sin nombre CSS)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(sin formatos: vea Formatos de copia…)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>un formato necesita un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«%1» es el nombre de un formato incorporado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>«%1» ya es el nombre de otro formato</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>En una plantilla, un marcador entre llaves se sustituye por el color:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; un canal de 0 a 255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; dos dígitos hexadecimales; &lt;tt&gt;{r:f3}&lt;/tt&gt; una fracción de 1 con 3 decimales (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; un porcentaje con 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB o rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; tal como los escriben las formas CSS; &lt;tt&gt;{name}&lt;/tt&gt; el nombre CSS&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; y &lt;tt&gt;}}&lt;/tt&gt; escriben una llave.</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>Carácter %1: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>Formatos de copia</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Plantilla:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 no tiene nombre CSS: nada que copiar</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>carácter %1: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>Formato %1 (%2): %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>No se pudieron guardar los formatos en %1.</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>una plantilla tiene como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>Copiar como C&amp;SS</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>&amp;Nombre: (sin nombre CSS)</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>&amp;Nombre: %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>el código decimal «%1» no consta de tres números</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>otro programa retiene su archivo de bloqueo «%1»</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>Posición %1 de la biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>el archivo termina antes que la biblioteca</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>un código entre comillas no tiene comilla de cierre</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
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
            <numerusform>; se omitió %n color translúcido (un alfa inferior al 100%)</numerusform>
            <numerusform>; se omitieron %n colores translúcidos (un alfa inferior al 100%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>; se omitió %n color translúcido (un alfa inferior al 100%)</numerusform>
            <numerusform>; se omitieron %n colores translúcidos (un alfa inferior al 100%)</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>la línea %1 no es un color de una paleta de GIMP (tres números de 0 a 255 y luego un nombre): %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>la línea %1 no es un color de una paleta de GIMP con «Channels: RGBA» (cuatro números de 0 a 255 y luego un nombre): %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>la paleta de GIMP no contiene ningún color</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>no contiene ningún código de color (#RRGGBB o #RGB)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>su primera línea no es «GIMP Palette», así que no es una paleta de GIMP</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; se omitió %n color CMYK</numerusform>
            <numerusform>; se omitieron %n colores CMYK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>; se omitió %n color CMYK</numerusform>
            <numerusform>; se omitieron %n colores CMYK</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>el color %1 no tiene nombre CSS.</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>No se puede poner el código en el portapapeles: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area mayor que 1 necesita una sesión X11: en esta sesión el selector del escritorio toma un solo píxel.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>No se puede elegir de la pantalla: el portal de escritorio no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>No se puede elegir de la pantalla: el selector de color del escritorio no puede ejecutarse aquí; el portal de escritorio terminó la elección de inmediato, antes de mostrar nada. Su registro puede indicar por qué; KWin solo elige con composición OpenGL, y el backend wlr ejecuta grim y slurp, que deben estar instalados.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>No se puede elegir de la pantalla: la herramienta de captura de pantalla del escritorio no puede ejecutarse aquí; el portal de escritorio terminó la captura de inmediato, antes de mostrar nada. Su registro puede indicar por qué.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>No se puede elegir de la pantalla: no hay ningún portal de escritorio en esta sesión (org.freedesktop.portal.Desktop no está en el bus de sesión).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>No se puede elegir de la pantalla: el portal de escritorio no tiene el portal Screenshot, que elige colores. Necesita el backend del portal de su escritorio (como xdg-desktop-portal-gnome, -kde o -wlr) y otro para sus diálogos de acceso (xdg-desktop-portal-gtk): instale lo que falte, o busque en el registro del portal un backend que no pueda iniciarse.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>No se puede elegir de la pantalla: el portal de escritorio se negó (%1).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>No se puede elegir de la pantalla: esta sesión no tiene un bus de sesión D-Bus por el que preguntar al portal de escritorio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>El selector de color del escritorio terminó sin un color.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>La captura de pantalla del escritorio terminó sin una imagen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>El selector de color del escritorio respondió sin un color.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>La captura de pantalla del escritorio no es un archivo local: «%1».</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>No se puede leer la captura de pantalla «%1»: no es un archivo.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>No se puede leer la captura de pantalla «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>Colores &amp;recientes</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(ninguno todavía)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>otra cosa</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>lleva a «%1», %2, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>es %1, no un archivo normal</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>tiene %1 enlaces duros, y guardarlo los separaría</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>No se puede elegir de la pantalla: no se puede leer la pantalla del servidor X.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>No se puede elegir de la pantalla: otro programa retiene el puntero del ratón. Cierre su menú o diálogo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>No se puede elegir de la pantalla: no se puede tomar el puntero del ratón.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>No se puede elegir de la pantalla: se indicó al toolkit que no capture el teclado ni el ratón (-nograb, o un depurador); quite -nograb, o añada -dograb.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>No se puede elegir de la pantalla: otro programa retiene el teclado.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>Captura de pantalla de la que elegir un color</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>Se interrumpió la conexión con la pantalla.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Tintbox</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[Cómo se usa]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Usar Tintbox es muy sencillo.</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>Siga los consejos de abajo y lo usará sin problemas.</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1. Seleccione su color favorito entre los colores de muestra.</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2. Mueva cada deslizador para modificarlo un poco.</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3. Pulse el botón «Añadir a la biblioteca» para guardar el color.</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4. Pulse con el botón derecho en un color favorito de la biblioteca</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>para copiar o eliminar el color.</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>Además, puede encontrar su color favorito</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>escribiendo directamente el código de color.</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>¡Disfrute de Tintbox!      Gracias.</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texto normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texto normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texto grande</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>Elementos de interfaz y gráficos</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>Cumple</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No cumple</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>Color de texto más cercano de este tono que cumple AA texto normal:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>Fondo más cercano de este tono que cumple AA texto normal:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>Ningún color de texto más oscuro de este tono cumple.</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>Ningún fondo más oscuro de este tono cumple.</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>Ningún color de texto más claro de este tono cumple.</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>Ningún fondo más claro de este tono cumple.</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>Color de texto más oscuro %1, contraste %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>Fondo más oscuro %1, contraste %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>Color de texto más claro %1, contraste %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>Fondo más claro %1, contraste %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>Comprobación del contraste</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>Sigue el color de la ventana principal</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Fon&amp;do</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>Intercambiar los colores del texto y del fondo</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>&amp;Relación de contraste:</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>Usar más &amp;oscuro</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>Usar más c&amp;laro</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>&amp;Copiar CSS</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>Copiar el par como CSS: color y background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>El par cumple AA texto normal.</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB; también se puede soltar un color aquí</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color del fondo</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Elegir de la pantalla</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>Elegir el color del texto de la pantalla</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Elegir el fondo de la pantalla</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>Usar el color actual</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>Usar el color actual de la ventana principal como color del texto</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>Usar el color actual de la ventana principal como fondo</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no cumple</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>Valor del rojo</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>Valor del verde</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>Valor del azul</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>Rojo hexadecimal</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>Verde hexadecimal</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>Azul hexadecimal</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rojo decimal</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Verde decimal</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Azul decimal</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>Introduzca el valor del «rojo» con 0~9 y A~F</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>Introduzca el valor del «verde» con 0~9 y A~F</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>Introduzca el valor del «azul» con 0~9 y A~F</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>Introduzca el valor del «rojo» entre 0 y 255</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>Introduzca el valor del «verde» entre 0 y 255</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>Introduzca el valor del «azul» entre 0 y 255</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Vista previa del color</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>Añadir a la &amp;biblioteca</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>Guardar su color favorito</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>Cerrar la biblioteca</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>Entrada directa</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copiar &amp;HTML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>Copiar en formato hexadecimal (sin #)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copiar #H&amp;TML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>Copiar en formato hexadecimal (con #)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copiar &amp;RGB</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>Copiar en formato decimal (RGB)</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Inicializar biblioteca</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>La biblioteca se inicializará</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>Colores de muestra</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>&amp;Copiar (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>Co&amp;piar (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>Copiar (&amp;255,255,255)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>Copiar (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>Copiar (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>Copiar (255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>Bib&amp;lioteca</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>&amp;Añadir a la biblioteca</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>&amp;Ver biblioteca</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>&amp;Cerrar biblioteca</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>&amp;Inicializar biblioteca</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>&amp;Cómo se usa</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>&amp;Versión</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>Clic derecho para copiar o eliminar</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>«%1», línea %2</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>No se puede leer el archivo de biblioteca %1: %2.</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>Comprobar con&amp;traste…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>Indique un valor entre 0 y 255</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>&amp;Formatos de copia…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar la biblioteca en «%1»: %2.</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>¡La biblioteca está llena!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Abrir la biblioteca</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propiedades personalizadas de CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>Texto sin formato, un #RRGGBB por línea (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n ya estaba en ella</numerusform>
            <numerusform>%n ya estaban en ella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n ya estaba en ella</numerusform>
            <numerusform>%n ya estaban en ella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n no cabía</numerusform>
            <numerusform>%n no cabían</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>No se añadió ningún color a la biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>Se añadió %n color a la biblioteca</numerusform>
            <numerusform>Se añadieron %n colores a la biblioteca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>Se añadió %n color a la biblioteca</numerusform>
            <numerusform>Se añadieron %n colores a la biblioteca</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1, %2 y %3.</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1 y %2.</translation>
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
            <numerusform>%n repetía un color anterior del archivo y se contó una sola vez.</numerusform>
            <numerusform>%n repetían un color anterior del archivo y se contaron una sola vez.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n repetía un color anterior del archivo y se contó una sola vez.</numerusform>
            <numerusform>%n repetían un color anterior del archivo y se contaron una sola vez.</numerusform>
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
            <numerusform>Se omitió %n color por su transparencia (un alfa inferior al 100%).</numerusform>
            <numerusform>Se omitieron %n colores por su transparencia (un alfa inferior al 100%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>Se omitió %n color por su transparencia (un alfa inferior al 100%).</numerusform>
            <numerusform>Se omitieron %n colores por su transparencia (un alfa inferior al 100%).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>&amp;Exportar biblioteca…</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>I&amp;mportar biblioteca…</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>La biblioteca no contiene ningún color que exportar.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exportar biblioteca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>No se puede exportar la biblioteca a «%1»: %2.</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>Paletas (*.gpl *.css *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>No se puede importar «%1»: %2.</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>&amp;Elegir de la pantalla</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>A&amp;justar color</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>Se omitió %n color CMYK.</numerusform>
            <numerusform>Se omitieron %n colores CMYK.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>Se omitió %n color CMYK.</numerusform>
            <numerusform>Se omitieron %n colores CMYK.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>Cómo se usa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Equipo de Tintbox</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> Correo:</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>¡Disfrute de Tintbox!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>Dirección de correo de contacto</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Escribe un correo a %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
