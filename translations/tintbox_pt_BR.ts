<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graus</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por cento</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidade</translation>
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
        <translation>Variações mais claras e mais escuras</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>Copiar variações como CSS</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>Luminosidade %1 %</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>Não foi possível iniciar %1: %2.</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard não respondeu.</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>Não é possível escrever o código: a saída padrão está fechada.</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>Não é possível escrever o código na saída padrão: %1.</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>espaço reservado desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} aceita :X ou :x, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>casas decimais inválidas &quot;%1&quot;: %2 aceita de 0 a 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>estilo desconhecido &quot;%1&quot;: um canal aceita d, X, x, fN ou pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} não aceita estilo</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>o modelo está vazio: não copiaria nada</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>um &quot;}&quot; que não fecha nada: escreva &quot;}}&quot; para uma chave</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>um &quot;{&quot; que nunca é fechado: escreva &quot;{{&quot; para uma chave</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>Escolhe uma cor da tela como faz &quot;Escolher da tela&quot;, sem a janela principal, imprime o código dela e uma quebra de linha na saída padrão e sai.</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>Com --pick: o que é impresso. hex (FF6347), html (#FF6347, o padrão), decimal (255,99,71), ou uma forma CSS como &quot;Copiar como CSS&quot; a copia: rgb, hsl, oklch ou name (tomato).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>Imprime as cores recentes, um #RRGGBB por linha, da mais nova para a mais antiga, e sai.</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Um seletor de cores que copia códigos de cor para páginas web. Sem opções, abre sua janela.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent deve ser usado sozinho.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format e --copy devem ser usados com --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>Formato desconhecido &apos;%1&apos;: deve ser um de %2.</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 Formatos salvos: %2.</translation>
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
Códigos de saída:
  0   uma cor foi escolhida (ou a janela foi fechada)
  1   a escolha foi abandonada (Esc, um clique direito)
  2   a escolha falhou (sem display, sem portal da área de
      trabalho, ponteiro preso por outro programa, sem resposta
      a tempo); uma linha na saída de erro padrão diz o motivo
  3   --format name, e a cor não tem nome CSS
  64  uma linha de comando incorreta
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
Formatos para --format: os embutidos %1, e os formatos de cópia salvos em &quot;Formatos de cópia…&quot;: %2.
--recent imprime as cores recentes, da mais nova para a mais antiga.
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>Com --pick: também coloca o código na área de transferência, com a cor como dado de cor, como fazem os comandos de cópia; tintbox-clipboard o fornece depois que o programa termina.</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>Com --pick: escolhe a média de um quadrado de N × N pixels em volta do ponteiro, N ímpar de 1 (o padrão) a 15, canal por canal, dos códigos como a tela os mostra. Só onde o Tintbox lê a tela por conta própria (X11), não pelo seletor da própria área de trabalho.</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>Uso: %1 [--pick [--format FORMATO] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area deve ser usado com --pick.</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area aceita um número ímpar de 1 a 15, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>--area acima de 1 sai com 2 em uma sessão Wayland, onde o seletor da área de trabalho pega um único pixel.
Na lupa, a roda do mouse e + e - aplicam zoom; [ e ] e Shift com a roda mudam o quadrado.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 para 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>Texto comum, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>Texto grande, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>Texto grande em negrito, 18,67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texto de exemplo</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>Copiar c&amp;omo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(sem nome CSS)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(nenhum formato: veja Formatos de cópia…)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>um formato precisa de um nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>&quot;%1&quot; é o nome de um formato embutido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>&quot;%1&quot; já é o nome de outro formato</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>Em um modelo, um espaço reservado entre chaves é substituído pela cor:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; um canal 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; dois dígitos hexadecimais; &lt;tt&gt;{r:f3}&lt;/tt&gt; uma fração de 1 com 3 casas decimais (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; uma porcentagem com 1 casa decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB ou rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; como as formas CSS os escrevem; &lt;tt&gt;{name}&lt;/tt&gt; o nome CSS&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; e &lt;tt&gt;}}&lt;/tt&gt; escrevem uma chave.</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>Caractere %1: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>Formatos de cópia</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modelo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Visualização:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 não tem nome CSS: nada para copiar</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>caractere %1: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>Formato %1 (%2): %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>Não foi possível salvar os formatos em %1.</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>um modelo tem no máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>&amp;Copiar como CSS</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>&amp;Nome: (sem nome CSS)</translation>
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
        <translation>o código decimal &quot;%1&quot; não consiste em três números</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>outro programa detém seu arquivo de trava &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>Posição %1 da biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>o arquivo termina antes da biblioteca</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>um código entre aspas não tem aspas de fechamento</translation>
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
            <numerusform>; %n translúcida (alfa abaixo de 100%) foi deixada de fora</numerusform>
            <numerusform>; %n translúcidas (alfa abaixo de 100%) foram deixadas de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>; %n translúcida (alfa abaixo de 100%) foi deixada de fora</numerusform>
            <numerusform>; %n translúcidas (alfa abaixo de 100%) foram deixadas de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>a linha %1 não é uma cor de paleta do GIMP (três números de 0 a 255, depois um nome): %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>a linha %1 não é uma cor de paleta do GIMP com &quot;Channels: RGBA&quot; (quatro números de 0 a 255, depois um nome): %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>a paleta do GIMP não contém nenhuma cor</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>não contém nenhum código de cor (#RRGGBB ou #RGB)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>é maior que 1 MiB</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>sua primeira linha não é &quot;GIMP Palette&quot;, então não é uma paleta do GIMP</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; %n cor CMYK foi deixada de fora</numerusform>
            <numerusform>; %n cores CMYK foram deixadas de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>; %n cor CMYK foi deixada de fora</numerusform>
            <numerusform>; %n cores CMYK foram deixadas de fora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>a cor %1 não tem nome CSS.</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>Não foi possível colocar o código na área de transferência: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area acima de 1 precisa de uma sessão X11: nesta sessão o seletor da área de trabalho pega um único pixel.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>Não é possível escolher da tela: o portal da área de trabalho não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>Não é possível escolher da tela: o seletor de cores da área de trabalho não pode ser executado aqui; o portal da área de trabalho encerrou a escolha imediatamente, antes de algo aparecer. O log dele pode dizer o motivo; o KWin só escolhe com composição OpenGL, e o backend wlr executa grim e slurp, que precisam estar instalados.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>Não é possível escolher da tela: a ferramenta de captura de tela da área de trabalho não pode ser executada aqui; o portal da área de trabalho encerrou a captura imediatamente, antes de algo aparecer. O log dele pode dizer o motivo.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>Não é possível escolher da tela: nenhum portal da área de trabalho está em execução nesta sessão (org.freedesktop.portal.Desktop não está no barramento de sessão).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>Não é possível escolher da tela: o portal da área de trabalho não tem o portal Screenshot, que escolhe cores. Ele precisa do backend de portal da sua área de trabalho (como xdg-desktop-portal-gnome, -kde ou -wlr) e de um para os diálogos de acesso (xdg-desktop-portal-gtk): instale o que falta ou veja no log do portal um backend que não consegue iniciar.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>Não é possível escolher da tela: o portal da área de trabalho recusou (%1).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>Não é possível escolher da tela: esta sessão não tem um barramento de sessão D-Bus para consultar o portal da área de trabalho.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>O seletor de cores da área de trabalho terminou sem uma cor.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>A captura de tela da área de trabalho terminou sem uma imagem.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>O seletor de cores da área de trabalho respondeu sem uma cor.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>A captura de tela da área de trabalho não é um arquivo local: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>Não é possível ler a captura de tela &quot;%1&quot;: não é um arquivo.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler a captura de tela &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>Cores rece&amp;ntes</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(nenhuma ainda)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>&amp;Limpar cores recentes</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>um pipe nomeado (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caractere</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de bloco</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>outra coisa</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>leva a &quot;%1&quot;, %2, não a um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>é %1, não um arquivo comum</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>tem %1 links físicos, e salvar os separaria</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>o arquivo está protegido contra gravação</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>Não é possível escolher da tela: a tela do servidor X não pode ser lida.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>Não é possível escolher da tela: outro programa prendeu o ponteiro do mouse. Feche o menu ou diálogo dele e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>Não é possível escolher da tela: o ponteiro do mouse não pode ser capturado.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>Não é possível escolher da tela: o toolkit foi instruído a não capturar o teclado e o mouse (-nograb, ou um depurador); omita -nograb ou adicione -dograb.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>Não é possível escolher da tela: outro programa prendeu o teclado.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>Captura de tela da qual escolher uma cor</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>A conexão com o display foi perdida.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Os desenvolvedores do Tintbox</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[Como usar]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Usar o Tintbox é muito simples.</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>Siga as dicas abaixo e você o usará sem dificuldade.</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1.Selecione sua cor favorita nas amostras de cores.</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2.Deslize cada barra de rolagem para ajustá-la um pouco.</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3.Clique no botão &apos;Adicionar à biblioteca&apos; para salvar a cor.</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4.Clique com o botão direito numa cor favorita da biblioteca</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>para copiar ou excluir a cor.</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>Além disso, você pode encontrar sua cor favorita</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>digitando o código da cor diretamente.</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>Divirta-se com o Tintbox!      Obrigado.</translation>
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
        <translation>Partes da interface e gráficos</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>Cor de texto mais próxima deste matiz que passa em AA texto normal:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>Fundo mais próximo deste matiz que passa em AA texto normal:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>Nenhuma cor de texto mais escura deste matiz passa.</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>Nenhum fundo mais escuro deste matiz passa.</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>Nenhuma cor de texto mais clara deste matiz passa.</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>Nenhum fundo mais claro deste matiz passa.</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>Cor de texto mais escura %1, contraste %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>Fundo mais escuro %1, contraste %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>Cor de texto mais clara %1, contraste %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>Fundo mais claro %1, contraste %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>Verificação de contraste</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>Segue a cor da janela principal</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>F&amp;undo</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Inverter</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>Troca as cores do texto e do fundo</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>&amp;Razão de contraste:</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>Usar mais &amp;escura</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>Usar mais c&amp;lara</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>&amp;Copiar CSS</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>Copia o par como CSS: color e background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fec&amp;har</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>O par passa em AA texto normal.</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB; também é possível soltar uma cor aqui</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor do fundo</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Escolher da tela</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>Escolher a cor do texto da tela</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Escolher o fundo da tela</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>Usar cor atual</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>Usa a cor atual da janela principal como cor do texto</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>Usa a cor atual da janela principal como fundo</translation>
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
        <translation>aprovado</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>reprovado</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>Vermelho</translation>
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
        <translation>Valor do vermelho</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>Valor do verde</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>Valor do azul</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>Vermelho hexadecimal</translation>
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
        <translation>Vermelho decimal</translation>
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
        <translation>Insira o valor do &quot;vermelho&quot; entre 0~9 e A~F</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>Insira o valor do &quot;verde&quot; entre 0~9 e A~F</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>Insira o valor do &quot;azul&quot; entre 0~9 e A~F</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>Insira o valor do &quot;vermelho&quot; entre 0 e 255</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>Insira o valor do &quot;verde&quot; entre 0 e 255</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>Insira o valor do &quot;azul&quot; entre 0 e 255</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Visualização da cor</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>A&amp;dicionar à biblioteca</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>Salva sua cor favorita</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>Fechar biblioteca</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>Entrada direta</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copiar &amp;HTML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>Copia em formato hexadecimal (sem #)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copiar #H&amp;TML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>Copia em formato hexadecimal (com #)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copiar &amp;RGB</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>Copia em formato decimal (RGB)</translation>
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
        <translation>A biblioteca será apagada</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>Amostras de cores</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>Copiar (FFFFFF)(&amp;H)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>Copiar (#FFFFFF)(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>Copiar (255,255,255)(&amp;R)</translation>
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
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>&amp;Adicionar à biblioteca</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>&amp;Mostrar biblioteca</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>&amp;Fechar biblioteca</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>&amp;Inicializar biblioteca</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>&amp;Como usar</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>&amp;Versão</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>Clique com o botão direito e Copiar ou Excluir</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>&quot;%1&quot;, linha %2</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>Não foi possível ler o arquivo da biblioteca %1: %2.</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>&amp;Verificar contraste…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>Especifique entre 0 e 255</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>&amp;Formatos de cópia…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar a biblioteca em &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>A biblioteca está cheia!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Abrir biblioteca</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriedades personalizadas CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>Texto simples, um #RRGGBB por linha (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n já estava nela</numerusform>
            <numerusform>%n já estavam nela</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n já estava nela</numerusform>
            <numerusform>%n já estavam nela</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n não coube</numerusform>
            <numerusform>%n não couberam</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>Nenhuma cor foi adicionada à biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>%n cor foi adicionada à biblioteca</numerusform>
            <numerusform>%n cores foram adicionadas à biblioteca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>%n cor foi adicionada à biblioteca</numerusform>
            <numerusform>%n cores foram adicionadas à biblioteca</numerusform>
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
            <numerusform>%n era repetição de uma cor anterior no arquivo, contada uma vez.</numerusform>
            <numerusform>%n eram repetições de uma cor anterior no arquivo, contadas uma vez.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n era repetição de uma cor anterior no arquivo, contada uma vez.</numerusform>
            <numerusform>%n eram repetições de uma cor anterior no arquivo, contadas uma vez.</numerusform>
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
            <numerusform>%n cor foi deixada de fora por sua transparência (alfa abaixo de 100%).</numerusform>
            <numerusform>%n cores foram deixadas de fora por sua transparência (alfa abaixo de 100%).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n cor foi deixada de fora por sua transparência (alfa abaixo de 100%).</numerusform>
            <numerusform>%n cores foram deixadas de fora por sua transparência (alfa abaixo de 100%).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>&amp;Exportar biblioteca…</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>Im&amp;portar biblioteca…</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>A biblioteca não contém nenhuma cor para exportar.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exportar biblioteca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>Não foi possível exportar a biblioteca para &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>Paletas (*.gpl *.css *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Não foi possível importar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>&amp;Escolher da tela</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>&amp;Ajustar cor</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>%n cor CMYK foi deixada de fora.</numerusform>
            <numerusform>%n cores CMYK foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>%n cor CMYK foi deixada de fora.</numerusform>
            <numerusform>%n cores CMYK foram deixadas de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>Como usar</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Equipe do Tintbox</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> E-mail:</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Divirta-se com o Tintbox!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>Endereço de e-mail para contato</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Escreve um e-mail para %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
