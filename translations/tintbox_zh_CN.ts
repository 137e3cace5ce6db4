<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>色度</translation>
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
        <translation>较亮和较暗的色阶</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>将色阶复制为 CSS</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>亮度 %1%</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>%1 无法启动：%2。</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard 没有响应。</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>无法写出代码：标准输出已关闭。</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>无法将代码写入标准输出：%1。</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>未知的占位符“%1”</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} 只接受 :X 或 :x，不接受“%1”</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>小数位数“%1”有误：%2 接受 0 到 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>未知的样式“%1”：通道接受 d、X、x、fN 或 pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} 不接受样式</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>模板为空：不会复制任何内容</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>“}”没有对应的开括号：要写出花括号本身，请写“}}”</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>“{”没有闭合：要写出花括号本身，请写“{{”</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>不打开主窗口，像“从屏幕选取”一样从屏幕上选取一种颜色，将其代码和一个换行符输出到标准输出，然后退出。</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>与 --pick 一起使用：输出的内容。hex (FF6347)、html (#FF6347，默认)、decimal (255,99,71)，或“复制为 CSS”所复制的 CSS 形式：rgb、hsl、oklch 或 name (tomato)。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>格式</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>按从新到旧的顺序输出最近使用的颜色，每行一个 #RRGGBB，然后退出。</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>为网页复制颜色代码的取色器。不带选项时打开其窗口。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent 只能单独使用。</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format 和 --copy 须与 --pick 一起使用。</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>未知的格式“%1”：格式须为 %2 之一。</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 已保存的格式：%2。</translation>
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
退出状态：
  0   已选取颜色（或窗口已关闭）
  1   放弃了选取（Esc 键、右键单击）
  2   选取失败（没有显示器、没有桌面门户、
      指针被其他程序占用、未及时响应）；
      标准错误上会有一行说明原因
  3   使用了 --format name，而该颜色没有 CSS 名称
  64  命令行有误
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
--format 可用的格式：内置的 %1，以及在“复制格式…”中保存的复制格式：%2。
--recent 按从新到旧的顺序输出最近使用的颜色。
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>与 --pick 一起使用：像复制命令一样，同时将代码放到剪贴板上，并附带颜色数据；程序结束后由 tintbox-clipboard 提供剪贴板内容。</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>与 --pick 一起使用：选取指针周围 N × N 像素正方形内各代码（按屏幕显示的值）逐通道的平均值，N 为 1（默认值）到 15 之间的奇数。仅在 Tintbox 自行读取屏幕时（X11）有效，通过桌面自身的取色器时无效。</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>用法：%1 [--pick [--format 格式] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area 须与 --pick 一起使用。</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area 须为 1 到 15 之间的奇数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>在 Wayland 会话中，桌面的取色器只取单个像素，因此 --area 大于 1 时以状态 2 退出。
在放大镜中，滚轮以及 + 和 - 用于缩放，[ 和 ] 以及按住 Shift 滚动滚轮用于改变正方形大小。
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 比 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>普通文本，16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>大号文本，24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>大号粗体文本，18.67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>示例文本</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>复制为(&amp;A)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>（无 CSS 名称）</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>（无格式：参见“复制格式…”）</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>格式需要名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>“%1”是内置格式的名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>“%1”已是另一个格式的名称</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>在模板中，花括号中的占位符会被替换为颜色：&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; 通道值 0-255；&lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; 两位十六进制数；&lt;tt&gt;{r:f3}&lt;/tt&gt; 以 1 为满值的小数，保留 3 位小数（可为 0-9 位）；&lt;tt&gt;{r:p1}&lt;/tt&gt; 百分比，保留 1 位小数&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB 或 rrggbb；&lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;、&lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;、&lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; 按 CSS 形式写出的值；&lt;tt&gt;{name}&lt;/tt&gt; CSS 名称&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; 和 &lt;tt&gt;}}&lt;/tt&gt; 写出一个花括号。</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>第 %1 个字符：%2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>复制格式</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>模板(&amp;T)：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>格式 %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 没有 CSS 名称：没有可复制的内容</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>第 %1 个字符：%2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>格式 %1（%2）：%3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>无法将格式保存到 %1。</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>模板最多 %1 个字符</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>复制为 CSS(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>名称(&amp;N)：（无 CSS 名称）</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>名称(&amp;N)：%1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>十进制代码“%1”不是三个数</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>另一个程序持有其锁文件“%1”</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>颜色库槽位 %1</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>文件在颜色库内容结束之前就结束了</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>带引号的代码缺少右引号</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>放大镜</translation>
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
            <numerusform>；已略去 %n 种半透明颜色（alpha 低于 100%）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>；已略去 %n 种半透明颜色（alpha 低于 100%）</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>第 %1 行不是 GIMP 调色板的颜色（应为 0 到 255 的三个数，然后是名称）：%2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>第 %1 行不是带“Channels: RGBA”的 GIMP 调色板的颜色（应为 0 到 255 的四个数，然后是名称）：%2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>该 GIMP 调色板中没有颜色</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>其中没有颜色代码（#RRGGBB 或 #RGB）</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>文件大于 1 MiB</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>不是文本文件</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>其第一行不是“GIMP Palette”，因此不是 GIMP 调色板</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>；已略去 %n 种 CMYK 颜色</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>；已略去 %n 种 CMYK 颜色</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>颜色 %1 没有 CSS 名称。</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>无法将代码放到剪贴板上：%1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area 大于 1 需要 X11 会话：在此会话中，桌面的取色器只取单个像素。</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>无法从屏幕选取：桌面门户在 %1 秒内没有响应。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>无法从屏幕选取：桌面的取色器无法在此运行；桌面门户在显示任何内容之前就立即结束了选取。其日志中可能有原因；KWin 仅在使用 OpenGL 合成时才能选取，而 wlr 后端会运行 grim 和 slurp，必须安装这两个程序。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>无法从屏幕选取：桌面的截图工具无法在此运行；桌面门户在显示任何内容之前就立即结束了截图。其日志中可能有原因。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>无法从屏幕选取：此会话中没有运行桌面门户（org.freedesktop.portal.Desktop 不在会话总线上）。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>无法从屏幕选取：桌面门户没有用于选取颜色的 Screenshot 门户。这需要你的桌面的门户后端（例如 xdg-desktop-portal-gnome、-kde 或 -wlr）以及一个用于访问对话框的后端（xdg-desktop-portal-gtk）：请安装缺少的组件，或查看门户的日志，找出无法启动的后端。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>无法从屏幕选取：桌面门户拒绝了请求（%1）。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>无法从屏幕选取：此会话没有可用于询问桌面门户的 D-Bus 会话总线。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>桌面的取色器结束时没有给出颜色。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>桌面的截图结束时没有给出图片。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>桌面的取色器响应了，但没有给出颜色。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>桌面的截图不是本地文件：“%1”。</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>无法读取截图“%1”：它不是文件。</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>无法读取截图“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>最近使用的颜色(&amp;N)</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>（暂无）</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>清除最近使用的颜色(&amp;C)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>命名管道（FIFO）</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>其他类型</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>它指向“%1”，而该项是%2，不是普通文件</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>它是%1，不是普通文件</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>它有 %1 个硬链接，保存会将它们拆开</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>该文件受写保护</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>无法从屏幕选取：无法读取 X 服务器的屏幕。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>无法从屏幕选取：另一个程序占用了鼠标指针。请关闭其菜单或对话框后重试。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>无法从屏幕选取：无法抓取鼠标指针。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>无法从屏幕选取：工具包被设置为不抓取键盘和鼠标（-nograb 或调试器）；请去掉 -nograb，或添加 -dograb。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>无法从屏幕选取：另一个程序占用了键盘。</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>用于选取颜色的截图</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>与显示服务器的连接已断开。</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Tintbox 开发者</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[使用方法]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Tintbox 的使用方法非常简单。</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>按照下面的说明，即可顺畅使用。</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1.从颜色样本中选择你喜欢的颜色。</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2.拖动各个滚动条，对颜色稍作调整。</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3.单击“添加到颜色库”按钮保存颜色。</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4.在颜色库中右键单击收藏的颜色，</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>即可复制或删除该颜色。</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>此外，你还可以直接输入颜色代码，</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>来找到你喜欢的颜色。</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>尽情享用 Tintbox 吧！      谢谢。</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 普通文本</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大号文本</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 普通文本</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大号文本</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>界面部件和图形</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2：%3（%4）</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>通过</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>此色调中通过 AA 普通文本的最接近的文本颜色：</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>此色调中通过 AA 普通文本的最接近的背景颜色：</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>此色调中没有能通过的更深文本颜色。</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>此色调中没有能通过的更深背景颜色。</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>此色调中没有能通过的更浅文本颜色。</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>此色调中没有能通过的更浅背景颜色。</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>更深的文本颜色 %1，对比度 %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>更深的背景颜色 %1，对比度 %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>更浅的文本颜色 %1，对比度 %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>更浅的背景颜色 %1，对比度 %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>对比度检查</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>跟随主窗口的颜色</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>文本(&amp;X)</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>背景(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>文本(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>交换(&amp;W)</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>交换文本颜色和背景颜色</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>对比度(&amp;R)：</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>使用更深的颜色(&amp;D)</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>使用更浅的颜色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>复制 CSS(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>将这对颜色复制为 CSS：color 和 background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>这对颜色通过 AA 普通文本。</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB；也可以将颜色拖放到这里</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>从屏幕选取</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>从屏幕选取文本颜色</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>从屏幕选取背景颜色</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>使用当前颜色</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>将主窗口的当前颜色用作文本颜色</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>将主窗口的当前颜色用作背景颜色</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>对比度 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>未通过</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>红值</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>绿值</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>蓝值</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>红（十六进制）</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>绿（十六进制）</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>蓝（十六进制）</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>红（十进制）</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>绿（十进制）</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>蓝（十进制）</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>请输入“红”的值，范围为 0~9 和 A~F</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>请输入“绿”的值，范围为 0~9 和 A~F</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>请输入“蓝”的值，范围为 0~9 和 A~F</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>请输入“红”的值，范围为 0 到 255</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>请输入“绿”的值，范围为 0 到 255</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>请输入“蓝”的值，范围为 0 到 255</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>颜色预览</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>添加到颜色库(&amp;A)</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>收藏你喜欢的颜色</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>关闭颜色库</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>直接输入</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>复制 HTML(&amp;H)</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>以十六进制格式复制（不带 #）</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>复制 #HTML(&amp;T)</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>以十六进制格式复制（带 #）</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>复制 RGB(&amp;R)</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>以十进制（RGB）格式复制</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>颜色库</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>初始化颜色库(&amp;I)</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>颜色库将被初始化</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>颜色样本</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>复制(FFFFFF)(&amp;H)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>复制(#FFFFFF)(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>复制(255,255,255)(&amp;R)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>复制(FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>复制(#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>复制(255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>颜色库(&amp;L)</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>添加到颜色库(&amp;A)</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>打开颜色库(&amp;O)</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>关闭颜色库(&amp;Q)</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>初始化颜色库(&amp;I)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>使用方法(&amp;U)</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>版本信息(&amp;V)</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>右键单击以复制或删除</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>“%1”，第 %2 行</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>无法读取颜色库文件 %1：%2。</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>对比度检查(&amp;K)…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>请指定 0 到 255 之间的值</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>复制格式(&amp;F)…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>无法将颜色库保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>颜色库已满！！</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>打开颜色库</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP 调色板 (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS 自定义属性 (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>纯文本，每行一个 #RRGGBB (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n 种已在颜色库中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n 种已在颜色库中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n 种因颜色库已满未能添加</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>未向颜色库添加任何颜色</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>已向颜色库添加 %n 种颜色</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>已向颜色库添加 %n 种颜色</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1，%2，%3。</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1，%2。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>nothing was added, then why</comment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n was a repeat of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n 种与文件中在其之前的颜色重复，只计一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n 种与文件中在其之前的颜色重复，只计一次。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences in a row</comment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was left out for its transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n 种颜色因透明（alpha 低于 100%）而被略去。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n 种颜色因透明（alpha 低于 100%）而被略去。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>导出颜色库…(&amp;E)</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>导入到颜色库…(&amp;M)</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>颜色库中没有可导出的颜色。</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>导出颜色库</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>无法将颜色库导出到“%1”：%2。</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>导入到颜色库</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>调色板 (*.gpl *.css *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>无法导入“%1”：%2。</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>从屏幕选取(&amp;S)</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>调整颜色(&amp;J)</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>已略去 %n 种 CMYK 颜色。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>已略去 %n 种 CMYK 颜色。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmVersion</name>
    <message>
        <source>Version</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Tintbox 团队</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> 电子邮件：</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>尽情享用 Tintbox 吧！！</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>联系邮箱地址</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>给 %1 写邮件</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
