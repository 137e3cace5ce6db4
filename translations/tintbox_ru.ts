<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>процентов</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Хроматичность</translation>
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
        <translation>Ступени светлее и темнее</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>Копировать ступени как CSS</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>Яркость %1 %</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>Не удаётся запустить %1: %2.</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard не ответил.</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>Не удаётся записать код: стандартный вывод закрыт.</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>Не удаётся записать код в стандартный вывод: %1.</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>неизвестный заполнитель «%1»</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} принимает :X или :x, а не «%1»</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>неверное число знаков «%1»: %2 принимает от 0 до 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>неизвестный стиль «%1»: канал принимает d, X, x, fN или pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} не принимает стиль</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>шаблон пуст: он ничего не скопирует</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>«}», которая ничего не закрывает: для скобки напишите «}}»</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>«{», которая не закрыта: для скобки напишите «{{»</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показывает версию и завершает работу.</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>Подбирает один цвет на экране, как «Подобрать с экрана», без главного окна, выводит его код и перевод строки в стандартный вывод и завершает работу.</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>С --pick: что выводится. hex (FF6347), html (#FF6347, по умолчанию), decimal (255,99,71) или форма CSS, как её копирует «Копировать как CSS»: rgb, hsl, oklch или name (tomato).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>Выводит недавние цвета, по одному #RRGGBB в строке, начиная с новейшего, и завершает работу.</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Программа выбора цвета, копирующая коды цветов для веб-страниц. Без параметров открывает своё окно.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent указывается отдельно.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format и --copy указываются вместе с --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>Неизвестный формат «%1»: допустимы %2.</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 Сохранённые форматы: %2.</translation>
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
Коды завершения:
  0   цвет подобран (или окно было закрыто)
  1   подбор отменён (Esc, щелчок правой кнопкой)
  2   подбор не удался (нет дисплея, нет портала рабочего стола,
      указатель захвачен другой программой, нет ответа вовремя);
      причина указывается одной строкой в стандартном потоке ошибок
  3   --format name, а у цвета нет имени CSS
  64  неверная командная строка
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
Форматы для --format: встроенные %1 и форматы копирования, сохранённые в «Форматы копирования…»: %2.
--recent выводит недавние цвета, начиная с новейшего.
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>С --pick: также помещает код в буфер обмена, с цветом как данными цвета, как это делают команды копирования; tintbox-clipboard предоставляет его после завершения программы.</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>С --pick: подбирает среднее значение квадрата N × N пикселей вокруг указателя, N нечётное от 1 (по умолчанию) до 15, по каждому каналу, из кодов в том виде, в каком их показывает экран. Только там, где Tintbox сам читает экран (X11), а не через собственное средство подбора рабочего стола.</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>Использование: %1 [--pick [--format ФОРМАТ] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area указывается вместе с --pick.</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area принимает нечётное число от 1 до 15, а не «%1».</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>--area больше 1 завершается с кодом 2 в сеансе Wayland, где средство подбора рабочего стола берёт один пиксель.
В лупе колесо мыши и + и - меняют масштаб, [ и ], а также Shift с колесом мыши меняют квадрат.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 к 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>Обычный текст, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>Крупный текст, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>Крупный жирный текст, 18,67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Пример текста</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>Копировать &amp;в формате</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(нет имени CSS)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(нет форматов: см. «Форматы копирования…»)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>у формата должно быть имя</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«%1» — имя встроенного формата</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>«%1» — уже имя другого формата</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>В шаблоне заполнитель в фигурных скобках заменяется цветом:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; канал 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; две шестнадцатеричные цифры; &lt;tt&gt;{r:f3}&lt;/tt&gt; доля от 1 с 3 знаками после запятой (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; процент с 1 знаком после запятой&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB или rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; так, как их записывают формы CSS; &lt;tt&gt;{name}&lt;/tt&gt; имя CSS&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; и &lt;tt&gt;}}&lt;/tt&gt; дают фигурную скобку.</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>Символ %1: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>Форматы копирования</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Шаблон:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предпросмотр:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>Формат %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>У %1 нет имени CSS: нечего копировать</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>символ %1: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>Формат %1 (%2): %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>Не удалось сохранить форматы в %1.</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>шаблон не может быть длиннее %1 символов</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>&amp;Копировать как CSS</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>&amp;Имя: (нет имени CSS)</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>&amp;Имя: %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>десятичный код «%1» — не три числа</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>файл блокировки «%1» занят другой программой</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>Ячейка библиотеки %1</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>файл заканчивается раньше библиотеки</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>у кода в кавычках нет закрывающей кавычки</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Лупа</translation>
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
            <numerusform>; %n полупрозрачный цвет (альфа ниже 100%) пропущен</numerusform>
            <numerusform>; %n полупрозрачных цвета (альфа ниже 100%) пропущены</numerusform>
            <numerusform>; %n полупрозрачных цветов (альфа ниже 100%) пропущены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>; %n полупрозрачный цвет (альфа ниже 100%) пропущен</numerusform>
            <numerusform>; %n полупрозрачных цвета (альфа ниже 100%) пропущены</numerusform>
            <numerusform>; %n полупрозрачных цветов (альфа ниже 100%) пропущены</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>строка %1 не является цветом палитры GIMP (три числа от 0 до 255, затем имя): %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>строка %1 не является цветом палитры GIMP с «Channels: RGBA» (четыре числа от 0 до 255, затем имя): %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>в палитре GIMP нет ни одного цвета</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>в нём нет ни одного кода цвета (#RRGGBB или #RGB)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>он больше 1 МиБ</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>это не текстовый файл</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>его первая строка не «GIMP Palette», так что это не палитра GIMP</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; %n цвет CMYK пропущен</numerusform>
            <numerusform>; %n цвета CMYK пропущены</numerusform>
            <numerusform>; %n цветов CMYK пропущены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>; %n цвет CMYK пропущен</numerusform>
            <numerusform>; %n цвета CMYK пропущены</numerusform>
            <numerusform>; %n цветов CMYK пропущены</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>у цвета %1 нет имени CSS.</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>Не удаётся поместить код в буфер обмена: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area больше 1 требует сеанса X11: в этом сеансе средство подбора рабочего стола берёт один пиксель.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>Не удаётся подобрать цвет на экране: портал рабочего стола не ответил за %1 с.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>Не удаётся подобрать цвет на экране: инструмент выбора цвета рабочего стола не может здесь работать; портал рабочего стола сразу завершил подбор, прежде чем что-либо появилось. Причина может быть в его журнале; KWin подбирает цвет только при композитинге OpenGL, а бэкенд wlr запускает grim и slurp, которые должны быть установлены.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>Не удаётся подобрать цвет на экране: инструмент снимков экрана рабочего стола не может здесь работать; портал рабочего стола сразу завершил снимок, прежде чем что-либо появилось. Причина может быть в его журнале.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>Не удаётся подобрать цвет на экране: в этом сеансе не запущен портал рабочего стола (org.freedesktop.portal.Desktop нет на сеансовой шине).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>Не удаётся подобрать цвет на экране: у портала рабочего стола нет портала Screenshot, который подбирает цвета. Нужен бэкенд портала для вашего рабочего стола (например, xdg-desktop-portal-gnome, -kde или -wlr) и бэкенд для его диалогов доступа (xdg-desktop-portal-gtk): установите недостающее или найдите в журнале портала бэкенд, который не может запуститься.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>Не удаётся подобрать цвет на экране: портал рабочего стола отказал (%1).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>Не удаётся подобрать цвет на экране: в этом сеансе нет сеансовой шины D-Bus, через которую можно обратиться к порталу рабочего стола.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>Инструмент выбора цвета рабочего стола завершился без цвета.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>Снимок экрана рабочего стола завершился без изображения.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>Инструмент выбора цвета рабочего стола ответил без цвета.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>Снимок экрана рабочего стола — не локальный файл: «%1».</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>Не удаётся прочитать снимок экрана «%1»: это не файл.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать снимок экрана «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>&amp;Недавние цвета</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(пока нет)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>&amp;Очистить недавние цвета</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>что-то иное</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>он ведёт к «%1», %2, а не к обычному файлу</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>это %1, а не обычный файл</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>число жёстких ссылок на него: %1, и сохранение разделило бы их</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>файл защищён от записи</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>Не удаётся подобрать цвет на экране: невозможно прочитать экран X-сервера.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>Не удаётся подобрать цвет на экране: указатель мыши захвачен другой программой. Закройте её меню или диалог и попробуйте снова.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>Не удаётся подобрать цвет на экране: невозможно захватить указатель мыши.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>Не удаётся подобрать цвет на экране: инструментарию указано не захватывать клавиатуру и мышь (-nograb или отладчик); уберите -nograb или добавьте -dograb.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>Не удаётся подобрать цвет на экране: клавиатура захвачена другой программой.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>Снимок экрана для подбора цвета</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>Соединение с дисплеем прервано.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Разработчики Tintbox</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[Как пользоваться]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Пользоваться Tintbox очень просто.</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>Следуйте советам ниже, и всё получится легко.</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1.Выберите понравившийся цвет среди образцов.</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2.Двигайте бегунки, чтобы немного изменить его.</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3.Нажмите кнопку «Добавить в библиотеку», чтобы сохранить цвет.</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4.Щёлкните правой кнопкой по избранному цвету в библиотеке,</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>чтобы скопировать или удалить его.</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>Кроме того, нужный цвет можно найти,</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>введя код цвета напрямую.</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>Приятной работы с Tintbox!      Спасибо.</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA обычный текст</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA крупный текст</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA обычный текст</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA крупный текст</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>Элементы интерфейса и графика</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>Ближайший цвет текста этого тона, проходящий AA обычный текст:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>Ближайший фон этого тона, проходящий AA обычный текст:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>Ни один более тёмный цвет текста этого тона не проходит.</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>Ни один более тёмный фон этого тона не проходит.</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>Ни один более светлый цвет текста этого тона не проходит.</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>Ни один более светлый фон этого тона не проходит.</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>Более тёмный цвет текста %1, контраст %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>Более тёмный фон %1, контраст %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>Более светлый цвет текста %1, контраст %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>Более светлый фон %1, контраст %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>Проверка контраста</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>Следует за цветом главного окна</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>Т&amp;екст</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Ф&amp;он</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>Н&amp;и один</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Поменять</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>Поменять местами цвета текста и фона</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>Ко&amp;эффициент контрастности:</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>Взять &amp;более тёмный</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>Взять более с&amp;ветлый</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>&amp;Копировать CSS</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>Копировать пару как CSS: color и background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>Пара проходит AA обычный текст.</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB; сюда также можно перетащить цвет</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Подобрать с экрана</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>Подобрать цвет текста на экране</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Подобрать фон на экране</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>Взять текущий цвет</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>Взять текущий цвет главного окна как цвет текста</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>Взять текущий цвет главного окна как фон</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>Контраст %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>не пройдено</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>Значение красного</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>Значение зелёного</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>Значение синего</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>Красный, шестнадцатеричный</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>Зелёный, шестнадцатеричный</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>Синий, шестнадцатеричный</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Красный, десятичный</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Зелёный, десятичный</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Синий, десятичный</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>Введите значение «красного»: 0~9 и A~F</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>Введите значение «зелёного»: 0~9 и A~F</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>Введите значение «синего»: 0~9 и A~F</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>Введите значение «красного» от 0 до 255</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>Введите значение «зелёного» от 0 до 255</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>Введите значение «синего» от 0 до 255</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Предпросмотр цвета</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>&amp;Добавить в библиотеку</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>Сохранить избранный цвет</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>Закрыть библиотеку</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>Прямой ввод</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Копировать &amp;HTML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>Копировать в шестнадцатеричном формате (без #)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Копировать #H&amp;TML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>Копировать в шестнадцатеричном формате (с #)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Копировать &amp;RGB</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>Копировать в десятичном формате (RGB)</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Очистить библиотеку</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>Библиотека будет очищена</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>Образцы цветов</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>Копировать (FFFFFF)(&amp;H)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>Копировать (#FFFFFF)(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>Копировать (255,255,255)(&amp;R)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>Копировать (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>Копировать (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>Копировать (255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>&amp;Библиотека</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>&amp;Добавить в библиотеку</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>&amp;Показать библиотеку</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>&amp;Закрыть библиотеку</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>&amp;Очистить библиотеку</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>&amp;Как пользоваться</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>&amp;Версия</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>Щёлкните правой кнопкой: Копировать или Удалить</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>«%1», строка %2</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>Не удаётся прочитать файл библиотеки %1: %2.</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>П&amp;роверка контраста…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>Укажите значение от 0 до 255</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>&amp;Форматы копирования…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>Не удаётся сохранить библиотеку в «%1»: %2.</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>Библиотека заполнена!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Открыть библиотеку</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Палитра GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Пользовательские свойства CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>Простой текст, по одному #RRGGBB в строке (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n уже был в ней</numerusform>
            <numerusform>%n уже были в ней</numerusform>
            <numerusform>%n уже были в ней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n уже был в ней</numerusform>
            <numerusform>%n уже были в ней</numerusform>
            <numerusform>%n уже были в ней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n не поместился</numerusform>
            <numerusform>%n не поместились</numerusform>
            <numerusform>%n не поместились</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>В библиотеку не добавлено ни одного цвета</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>В библиотеку добавлен %n цвет</numerusform>
            <numerusform>В библиотеку добавлено %n цвета</numerusform>
            <numerusform>В библиотеку добавлено %n цветов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>В библиотеку добавлен %n цвет</numerusform>
            <numerusform>В библиотеку добавлено %n цвета</numerusform>
            <numerusform>В библиотеку добавлено %n цветов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1, %2 и %3.</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1 и %2.</translation>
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
            <numerusform>%n цвет повторял цвет, стоящий раньше в файле, и учтён один раз.</numerusform>
            <numerusform>%n цвета повторяли цвета, стоящие раньше в файле, и учтены один раз.</numerusform>
            <numerusform>%n цветов повторяли цвета, стоящие раньше в файле, и учтены один раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n цвет повторял цвет, стоящий раньше в файле, и учтён один раз.</numerusform>
            <numerusform>%n цвета повторяли цвета, стоящие раньше в файле, и учтены один раз.</numerusform>
            <numerusform>%n цветов повторяли цвета, стоящие раньше в файле, и учтены один раз.</numerusform>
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
            <numerusform>%n цвет пропущен из-за прозрачности (альфа ниже 100%).</numerusform>
            <numerusform>%n цвета пропущены из-за прозрачности (альфа ниже 100%).</numerusform>
            <numerusform>%n цветов пропущено из-за прозрачности (альфа ниже 100%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n цвет пропущен из-за прозрачности (альфа ниже 100%).</numerusform>
            <numerusform>%n цвета пропущены из-за прозрачности (альфа ниже 100%).</numerusform>
            <numerusform>%n цветов пропущено из-за прозрачности (альфа ниже 100%).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>&amp;Экспорт библиотеки…</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>&amp;Импорт библиотеки…</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>В библиотеке нет цветов для экспорта.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Экспорт библиотеки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>Не удаётся экспортировать библиотеку в «%1»: %2.</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Импорт библиотеки</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>Палитры (*.gpl *.css *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Не удаётся импортировать «%1»: %2.</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>&amp;Подобрать с экрана</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>Настроить &amp;цвет</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>%n цвет CMYK пропущен.</numerusform>
            <numerusform>%n цвета CMYK пропущены.</numerusform>
            <numerusform>%n цветов CMYK пропущены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>%n цвет CMYK пропущен.</numerusform>
            <numerusform>%n цвета CMYK пропущены.</numerusform>
            <numerusform>%n цветов CMYK пропущены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>Как пользоваться</translation>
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
        <translation>Версия</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Команда Tintbox</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> Эл. почта:</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Приятной работы с Tintbox!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>Контактный адрес эл. почты</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Написать письмо на %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
