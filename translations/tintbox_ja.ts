<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>クロマ</translation>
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
        <translation>明るい段階と暗い段階</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>段階を CSS としてコピー</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>明度 %1%</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>%1 を起動できません: %2。</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard が応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>コードを書き出せません: 標準出力が閉じられています。</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>コードを標準出力に書き出せません: %1。</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>不明なプレースホルダー「%1」</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} に指定できるのは :X か :x で、「%1」は指定できません</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>小数桁数「%1」が不正です: %2 に指定できるのは 0～9 です</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>不明なスタイル「%1」: チャンネルに指定できるのは d、X、x、fN、pN です</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} にはスタイルを指定できません</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>テンプレートが空です: 何もコピーされません</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>対応する「{」のない「}」があります: 波括弧そのものは「}}」と書きます</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>「{」が閉じられていません: 波括弧そのものは「{{」と書きます</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>メインウィンドウを開かずに「画面から取得」と同じように画面から色を 1 つ取得し、そのコードと改行を標準出力に出力して終了します。</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>--pick と共に使用: 出力する形式。hex (FF6347)、html (#FF6347、既定)、decimal (255,99,71)、または「CSS としてコピー」でコピーされる CSS 形式の rgb、hsl、oklch、name (tomato)。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>形式</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>最近使った色を新しい順に 1 行に 1 つずつ #RRGGBB で出力して終了します。</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Web ページ用の色コードをコピーするカラーピッカーです。オプションなしで起動するとウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent は単独で指定します。</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format と --copy は --pick と共に指定します。</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>不明な形式「%1」です: 形式は %2 のいずれかです。</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 保存した形式: %2。</translation>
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
終了ステータス:
  0   色を取得した (またはウィンドウが閉じられた)
  1   取得が中止された (Esc キー、右クリック)
  2   取得に失敗した (ディスプレイがない、デスクトップポータルがない、
      ポインターを別のプログラムが占有している、時間内に応答がない);
      標準エラー出力に理由が 1 行で示される
  3   --format name で、その色に CSS 名がない
  64  コマンドラインが誤っている
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
--format の形式: 組み込みの %1、および「コピー形式…」で保存したコピー形式: %2。
--recent は最近使った色を新しい順に出力します。
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>--pick と共に使用: コピーコマンドと同じように、コードをクリップボードにも置き、色を色データとしても置きます。プログラムの終了後は tintbox-clipboard がそれを提供します。</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>--pick と共に使用: ポインターの周りの N × N ピクセルの正方形について、画面に表示されているコードの平均をチャンネルごとに取得します。N は 1 (既定値) から 15 までの奇数です。Tintbox が画面を自分で読み取る場合 (X11) のみ有効で、デスクトップ自身のカラーピッカーを通す場合は無効です。</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>使い方: %1 [--pick [--format 形式] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area は --pick と共に指定します。</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area には 1 から 15 までの奇数を指定します。「%1」は指定できません。</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>Wayland セッションでは、デスクトップのカラーピッカーが 1 ピクセルしか取得しないため、1 より大きい --area はステータス 2 で終了します。
ルーペでは、ホイールと + と - でズームし、[ と ] および Shift を押しながらのホイールで正方形の大きさを変えます。
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 対 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>通常のテキスト、16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>大きなテキスト、24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>大きな太字テキスト、18.67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>サンプルテキスト</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>形式を指定してコピー(&amp;A)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(CSS 名なし)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(形式なし: 「コピー形式…」を参照)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>形式には名前が必要です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>「%1」は組み込みの形式の名前です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>「%1」は既に別の形式の名前です</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>テンプレートでは、波括弧で囲んだプレースホルダーが色に置き換えられます:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; チャンネルの値 0-255、&lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; 16 進数 2 桁、&lt;tt&gt;{r:f3}&lt;/tt&gt; 1 に対する割合 (小数点以下 3 桁、桁数は 0-9)、&lt;tt&gt;{r:p1}&lt;/tt&gt; パーセント値 (小数点以下 1 桁)&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB または rrggbb、&lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;、&lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;、&lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; CSS 形式での表記どおりの値、&lt;tt&gt;{name}&lt;/tt&gt; CSS 名&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; と &lt;tt&gt;}}&lt;/tt&gt; は波括弧そのものになります。</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>%1 文字目: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>コピー形式</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>テンプレート(&amp;T):</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>形式 %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 には CSS 名がありません: コピーするものがありません</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>%1 文字目: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>形式 %1 (%2): %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>形式を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>テンプレートは %1 文字以内です</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>CSS としてコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>名前(&amp;N): (CSS 名なし)</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>名前(&amp;N): %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>10 進コード「%1」が 3 つの数値になっていません</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>別のプログラムがロックファイル「%1」を保持しています</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>ライブラリのスロット %1</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>ライブラリの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>引用符で囲まれたコードに閉じ引用符がありません</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>ルーペ</translation>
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
            <numerusform>。半透明の %n 色 (アルファ値が 100% 未満) を除外しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>。半透明の %n 色 (アルファ値が 100% 未満) を除外しました</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>%1 行目は GIMP パレットの色ではありません (0～255 の数値 3 つと名前が必要です): %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>%1 行目は「Channels: RGBA」の GIMP パレットの色ではありません (0～255 の数値 4 つと名前が必要です): %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>GIMP パレットに色がありません</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>色コード (#RRGGBB または #RGB) がありません</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>1 MiB を超えています</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>1 行目が「GIMP Palette」ではないため、GIMP パレットではありません</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>。CMYK の %n 色を除外しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>。CMYK の %n 色を除外しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>色 %1 には CSS 名がありません。</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>コードをクリップボードに置けません: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>1 より大きい --area には X11 セッションが必要です: このセッションではデスクトップのカラーピッカーが 1 ピクセルしか取得しません。</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>画面から取得できません: デスクトップポータルが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>画面から取得できません: デスクトップのカラーピッカーをここでは実行できません。デスクトップポータルが、何も表示しないうちに取得を終了しました。理由はポータルのログに記録されている可能性があります。KWin は OpenGL コンポジットでのみ色を取得でき、wlr バックエンドは grim と slurp を実行するため、これらがインストールされている必要があります。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>画面から取得できません: デスクトップのスクリーンショットツールをここでは実行できません。デスクトップポータルが、何も表示しないうちにスクリーンショットを終了しました。理由はポータルのログに記録されている可能性があります。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>画面から取得できません: このセッションではデスクトップポータルが動作していません (org.freedesktop.portal.Desktop がセッションバス上にありません)。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>画面から取得できません: デスクトップポータルに、色の取得を行う Screenshot ポータルがありません。お使いのデスクトップのポータルバックエンド (xdg-desktop-portal-gnome、-kde、-wlr など) と、アクセスダイアログ用のバックエンド (xdg-desktop-portal-gtk) が必要です。足りないものをインストールするか、起動できないバックエンドがないかポータルのログを確認してください。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>画面から取得できません: デスクトップポータルが拒否しました (%1)。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>画面から取得できません: このセッションには、デスクトップポータルに問い合わせるための D-Bus セッションバスがありません。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>デスクトップのカラーピッカーが色を返さずに終了しました。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>デスクトップのスクリーンショットが画像なしで終了しました。</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>デスクトップのカラーピッカーが色を含まない応答を返しました。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>デスクトップのスクリーンショットがローカルファイルではありません: 「%1」。</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>スクリーンショット「%1」を読み込めません: ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>スクリーンショット「%1」を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>最近使った色(&amp;N)</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(まだありません)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>最近使った色を消去(&amp;C)</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>名前付きパイプ (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>その他の種類</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>リンク先「%1」は %2 であり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>%1 であり、通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>ハードリンクが %1 個あり、保存するとリンクが切り離されます</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>ファイルが書き込み禁止になっています</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>画面から取得できません: X サーバーの画面を読み取れません。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>画面から取得できません: 別のプログラムがマウスポインターを占有しています。そのメニューやダイアログを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>画面から取得できません: マウスポインターを占有できません。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>画面から取得できません: ツールキットがキーボードとマウスを占有しないよう指示されています (-nograb またはデバッガー)。-nograb を外すか、-dograb を追加してください。</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>画面から取得できません: 別のプログラムがキーボードを占有しています。</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>色を取得するためのスクリーンショット</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>ディスプレイへの接続が切断されました。</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Tintbox 開発者</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[使い方]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Tintbox の使い方はとても簡単です。</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>以下の手順に従えば、スムーズにお使いいただけます。</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1.色見本からお気に入りの色を選びます。</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2.各スクロールバーを動かして色を微調整します。</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3.「ライブラリに追加」ボタンをクリックして色を保存します。</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4.ライブラリのお気に入りの色を右クリックすると、</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>その色をコピーまたは削除できます。</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>また、色コードを直接入力して、</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>お気に入りの色を探すこともできます。</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>Tintbox をお楽しみください!      ありがとうございました。</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 通常のテキスト</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大きなテキスト</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 通常のテキスト</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大きなテキスト</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>UI 部品とグラフィック</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>AA 通常のテキストに合格する、この色相で最も近い文字色:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>AA 通常のテキストに合格する、この色相で最も近い背景色:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>この色相には合格する暗い文字色がありません。</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>この色相には合格する暗い背景色がありません。</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>この色相には合格する明るい文字色がありません。</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>この色相には合格する明るい背景色がありません。</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>暗い文字色 %1、コントラスト %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>暗い背景色 %1、コントラスト %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>明るい文字色 %1、コントラスト %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>明るい背景色 %1、コントラスト %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>コントラストチェック</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>メインウィンドウの色に連動</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>テキスト(&amp;X)</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>背景(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>入れ替え(&amp;W)</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>文字色と背景色を入れ替えます</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>コントラスト比(&amp;R):</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>暗い色を使用(&amp;D)</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>明るい色を使用(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>CSS をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>2 色を CSS (color と background-color) としてコピーします</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>閉じる(&amp;O)</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>この組み合わせは AA 通常のテキストに合格しています。</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB。ここに色をドロップすることもできます</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>画面から取得</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>文字色を画面から取得します</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>背景色を画面から取得します</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>現在の色を使用</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>メインウィンドウの現在の色を文字色にします</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>メインウィンドウの現在の色を背景色にします</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>コントラスト %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>不合格</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>青の値</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>赤 (16 進数)</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>緑 (16 進数)</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>青 (16 進数)</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>赤 (10 進数)</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>緑 (10 進数)</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>青 (10 進数)</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>「赤」の値を 0～9 と A～F で入力してください</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>「緑」の値を 0～9 と A～F で入力してください</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>「青」の値を 0～9 と A～F で入力してください</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>「赤」の値を 0～255 の範囲で入力してください</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>「緑」の値を 0～255 の範囲で入力してください</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>「青」の値を 0～255 の範囲で入力してください</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>色のプレビュー</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>ライブラリに追加(&amp;A)</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>お気に入りの色を保存します</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>ライブラリを閉じる</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>直接入力</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>HTML をコピー(&amp;H)</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>16 進数形式でコピーします (# なし)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>#HTML をコピー(&amp;T)</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>16 進数形式でコピーします (# 付き)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>RGB をコピー(&amp;R)</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>10 進数 (RGB) 形式でコピーします</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>ライブラリを初期化(&amp;I)</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>ライブラリが初期化されます</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>色見本</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>コピー(FFFFFF)(&amp;H)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>コピー(#FFFFFF)(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>コピー(255,255,255)(&amp;R)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>コピー(FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>コピー(#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>コピー(255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>ライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>ライブラリに追加(&amp;A)</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>ライブラリを開く(&amp;O)</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>ライブラリを閉じる(&amp;Q)</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>ライブラリを初期化(&amp;I)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>使い方(&amp;U)</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>バージョン情報(&amp;V)</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>右クリックでコピーまたは削除</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>「%1」の %2 行目</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>ライブラリファイル %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>コントラストチェック(&amp;K)…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>0～255 の範囲で指定してください</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>コピー形式(&amp;F)…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>ライブラリを「%1」に保存できません: %2。</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>ライブラリがいっぱいです!!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>ライブラリを開く</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP パレット (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS カスタムプロパティ (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>プレーンテキスト、1 行に 1 つの #RRGGBB (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n 色は既にありました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n 色は既にありました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n 色は入りきりませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>ライブラリに色は追加されませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>%n 色をライブラリに追加しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>%n 色をライブラリに追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1。%2。%3。</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1。%2。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>nothing was added, then why</comment>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n was a repeat of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n 色はファイル内でそれより前にある色と重複していたため、1 色として数えました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n 色はファイル内でそれより前にある色と重複していたため、1 色として数えました。</numerusform>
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
            <numerusform>%n 色は透明度 (アルファ値が 100% 未満) のため除外しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n 色は透明度 (アルファ値が 100% 未満) のため除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>ライブラリをエクスポート…(&amp;E)</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>ライブラリにインポート…(&amp;M)</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>ライブラリにエクスポートする色がありません。</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>ライブラリをエクスポート</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>ライブラリを「%1」にエクスポートできません: %2。</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>ライブラリにインポート</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>パレット (*.gpl *.css *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>「%1」をインポートできません: %2。</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>画面から取得(&amp;S)</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>色の調整(&amp;J)</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>CMYK の %n 色を除外しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>CMYK の %n 色を除外しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>使い方</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>© 2026 Tintbox team</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>© 2026 Tintbox チーム</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> メール :</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Web サイト :</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Tintbox をお楽しみください!!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>連絡先メールアドレス</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>%1 宛てにメールを書きます</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>%1 を開きます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
