<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ClipboardServer</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard (a CSS form or a saved format with the colour as colour data); tintbox-clipboard serves it once the program has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message numerus="yes">
        <source>; %n translucent one (an alpha below 100%) was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>nothing was added, then why</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n was a repeat of a colour before it in the file, counted once.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences in a row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n colour was left out for its transparency (an alpha below 100%).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
