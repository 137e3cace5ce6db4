<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AdjustPanel</name>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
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
        <translation>Nuances plus claires et plus foncées</translation>
    </message>
    <message>
        <source>Copy Steps as CSS</source>
        <translation>Copier les nuances en CSS</translation>
    </message>
    <message>
        <source>Lightness %1 %</source>
        <translation>Luminosité %1 %</translation>
    </message>
</context>
<context>
    <name>ClipboardLauncher</name>
    <message>
        <source>%1 cannot start: %2.</source>
        <translation>%1 ne peut pas démarrer&#xa0;: %2.</translation>
    </message>
    <message>
        <source>tintbox-clipboard did not answer.</source>
        <translation>tintbox-clipboard n’a pas répondu.</translation>
    </message>
</context>
<context>
    <name>CodeOutput</name>
    <message>
        <source>Cannot write the code: standard output is closed.</source>
        <translation>Impossible d’écrire le code&#xa0;: la sortie standard est fermée.</translation>
    </message>
    <message>
        <source>Cannot write the code to standard output: %1.</source>
        <translation>Impossible d’écrire le code sur la sortie standard&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ColorTemplate</name>
    <message>
        <source>unknown placeholder &quot;%1&quot;</source>
        <translation>espace réservé inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>{hex} takes :X or :x, not &quot;%1&quot;</source>
        <translation>{hex} accepte :X ou :x, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>bad decimals &quot;%1&quot;: %2 takes 0 to 9</source>
        <translation>décimales incorrectes «&#xa0;%1&#xa0;»&#xa0;: %2 accepte de 0 à 9</translation>
    </message>
    <message>
        <source>unknown style &quot;%1&quot;: a channel takes d, X, x, fN or pN</source>
        <translation>style inconnu «&#xa0;%1&#xa0;»&#xa0;: un canal accepte d, X, x, fN ou pN</translation>
    </message>
    <message>
        <source>{%1} takes no style</source>
        <translation>{%1} n’accepte aucun style</translation>
    </message>
    <message>
        <source>the template is empty: it would copy nothing</source>
        <translation>le modèle est vide&#xa0;: il ne copierait rien</translation>
    </message>
    <message>
        <source>a &quot;}&quot; that closes nothing: write &quot;}}&quot; for a brace</source>
        <translation>un «&#xa0;}&#xa0;» qui ne ferme rien&#xa0;: écrivez «&#xa0;}}&#xa0;» pour une accolade</translation>
    </message>
    <message>
        <source>a &quot;{&quot; that is never closed: write &quot;{{&quot; for a brace</source>
        <translation>un «&#xa0;{&#xa0;» jamais fermé&#xa0;: écrivez «&#xa0;{{&#xa0;» pour une accolade</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Picks one colour from the screen as &quot;Pick from Screen&quot; does, without the main window, prints its code and a newline on standard output and exits.</source>
        <translation>Choisit une couleur sur l’écran comme le fait «&#xa0;Choisir sur l’écran&#xa0;», sans la fenêtre principale, écrit son code et un saut de ligne sur la sortie standard et quitte.</translation>
    </message>
    <message>
        <source>With --pick: what is printed. hex (FF6347), html (#FF6347, the default), decimal (255,99,71), or a CSS form as &quot;Copy as CSS&quot; copies it: rgb, hsl, oklch or name (tomato).</source>
        <translation>Avec --pick&#xa0;: ce qui est écrit. hex (FF6347), html (#FF6347, par défaut), decimal (255,99,71), ou une forme CSS telle que «&#xa0;Copier en CSS&#xa0;» la copie&#xa0;: rgb, hsl, oklch ou name (tomato).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>The value of --format in the help; the same word as in the usage line.</extracomment>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Prints the recent colours, one #RRGGBB a line, newest first, and exits.</source>
        <translation>Écrit les couleurs récentes, une #RRGGBB par ligne, la plus récente en premier, et quitte.</translation>
    </message>
    <message>
        <source>A colour picker that copies colour codes for web pages. Without options it opens its window.</source>
        <translation>Un sélecteur de couleur qui copie des codes de couleur pour les pages web. Sans option, il ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--recent goes alone.</source>
        <translation>--recent s’emploie seul.</translation>
    </message>
    <message>
        <source>--format and --copy go with --pick.</source>
        <translation>--format et --copy s’emploient avec --pick.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: it is one of %2.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;»&#xa0;: les formats possibles sont %2.</translation>
    </message>
    <message>
        <source>%1 Saved formats: %2.</source>
        <comment>after the sentence on an unknown format</comment>
        <translation>%1 Formats enregistrés&#xa0;: %2.</translation>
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
Codes de sortie&#xa0;:
  0   une couleur a été choisie (ou la fenêtre a été fermée)
  1   le choix a été abandonné (Échap, un clic droit)
  2   le choix a échoué (pas d’affichage, pas de portail de bureau,
      pointeur pris par un autre programme, pas de réponse à temps)&#xa0;;
      une ligne sur la sortie d’erreur standard en donne la raison
  3   --format name, et la couleur n’a pas de nom CSS
  64  une ligne de commande incorrecte
</translation>
    </message>
    <message>
        <source>
Formats for --format: the built-in %1, and the copy formats saved in &quot;Copy Formats…&quot;: %2.
--recent prints the recent colours, newest first.
</source>
        <translation>
Formats pour --format&#xa0;: les formats intégrés %1, et les formats de copie enregistrés dans «&#xa0;Formats de copie…&#xa0;»&#xa0;: %2.
--recent écrit les couleurs récentes, la plus récente en premier.
</translation>
    </message>
    <message>
        <source>With --pick: also puts the code on the clipboard, with the colour as colour data, as the copy commands do; tintbox-clipboard serves it once the program has ended.</source>
        <translation>Avec --pick&#xa0;: place aussi le code dans le presse-papiers, avec la couleur comme donnée de couleur, comme le font les commandes de copie&#xa0;; tintbox-clipboard le fournit une fois le programme terminé.</translation>
    </message>
    <message>
        <source>With --pick: picks the mean of a square of N × N pixels around the pointer, N odd from 1 (the default) to 15, channel by channel, of the codes as the screen shows them. Only where Tintbox reads the screen itself (X11), not through the desktop&apos;s own picker.</source>
        <translation>Avec --pick&#xa0;: choisit la moyenne d’un carré de N × N pixels autour du pointeur, N impair de 1 (par défaut) à 15, canal par canal, des codes tels que l’écran les affiche. Seulement là où Tintbox lit l’écran lui-même (X11), pas au travers du sélecteur propre au bureau.</translation>
    </message>
    <message>
        <source>Usage: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</source>
        <extracomment>FORMAT is the word given for the value of --format in the help, N that of --area.</extracomment>
        <translation>Utilisation&#xa0;: %1 [--pick [--format FORMAT] [--copy] [--area N]] | --help | --version</translation>
    </message>
    <message>
        <source>--area goes with --pick.</source>
        <translation>--area s’emploie avec --pick.</translation>
    </message>
    <message>
        <source>--area takes an odd number from 1 to 15, not &apos;%1&apos;.</source>
        <translation>--area prend un nombre impair de 1 à 15, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--area above 1 exits with 2 on a Wayland session, where the desktop&apos;s picker takes a single pixel.
In the loupe, the wheel and + and - zoom, [ and ] and Shift with the wheel change the square.
</source>
        <translation>--area au-dessus de 1 quitte avec 2 dans une session Wayland, où le sélecteur du bureau prend un seul pixel.
Dans la loupe, la molette ainsi que + et - zooment&#xa0;; [ et ] ainsi que Shift avec la molette changent le carré.
</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1 to 1</source>
        <extracomment>A contrast ratio read out by a screen reader: &quot;4.54 to 1&quot;.</extracomment>
        <translation>%1 pour 1</translation>
    </message>
</context>
<context>
    <name>ContrastSample</name>
    <message>
        <source>Ordinary text, 16 px</source>
        <translation>Texte ordinaire, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <translation>Grand texte, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.67 px</source>
        <translation>Grand texte gras, 18,67 px</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texte d’exemple</translation>
    </message>
</context>
<context>
    <name>CopyAsMenu</name>
    <message>
        <source>Copy As(&amp;A)</source>
        <translation>Copier &amp;au format</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A copy format&apos;s name and the code it copies.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>(no CSS name)</source>
        <translation>(pas de nom CSS)</translation>
    </message>
    <message>
        <source>(no formats: see Copy Formats…)</source>
        <translation>(aucun format&#xa0;: voir Formats de copie…)</translation>
    </message>
</context>
<context>
    <name>CopyFormats</name>
    <message>
        <source>a format needs a name</source>
        <translation>un format doit avoir un nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a built-in format</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d’un format intégré</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names another format already</source>
        <translation>«&#xa0;%1&#xa0;» est déjà le nom d’un autre format</translation>
    </message>
</context>
<context>
    <name>CopyFormatsDialog</name>
    <message>
        <source>In a template, a placeholder in braces is replaced by the colour:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; a channel 0-255; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; two hexadecimal digits; &lt;tt&gt;{r:f3}&lt;/tt&gt; a fraction of 1 with 3 decimals (0-9); &lt;tt&gt;{r:p1}&lt;/tt&gt; a percentage with 1 decimal&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB or rrggbb; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; as the CSS forms write them; &lt;tt&gt;{name}&lt;/tt&gt; the CSS name&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; and &lt;tt&gt;}}&lt;/tt&gt; write a brace.</source>
        <translation>Dans un modèle, un espace réservé entre accolades est remplacé par la couleur&#xa0;:&lt;br&gt;&lt;tt&gt;{r} {g} {b}&lt;/tt&gt; un canal de 0 à 255&#xa0;; &lt;tt&gt;{r:X}&lt;/tt&gt; &lt;tt&gt;{r:x}&lt;/tt&gt; deux chiffres hexadécimaux&#xa0;; &lt;tt&gt;{r:f3}&lt;/tt&gt; une fraction de 1 avec 3 décimales (0-9)&#xa0;; &lt;tt&gt;{r:p1}&lt;/tt&gt; un pourcentage avec 1 décimale&lt;br&gt;&lt;tt&gt;{hex}&lt;/tt&gt; &lt;tt&gt;{hex:x}&lt;/tt&gt; RRGGBB ou rrggbb&#xa0;; &lt;tt&gt;{hsl.h} {hsl.s} {hsl.l}&lt;/tt&gt;, &lt;tt&gt;{hsv.h} {hsv.s} {hsv.v}&lt;/tt&gt;, &lt;tt&gt;{oklch.l} {oklch.c} {oklch.h}&lt;/tt&gt; tels que les écrivent les formes CSS&#xa0;; &lt;tt&gt;{name}&lt;/tt&gt; le nom CSS&lt;br&gt;&lt;tt&gt;{{&lt;/tt&gt; et &lt;tt&gt;}}&lt;/tt&gt; écrivent une accolade.</translation>
    </message>
    <message>
        <source>Character %1: %2</source>
        <translation>Caractère %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Copy Formats</source>
        <translation>Formats de copie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>Modè&amp;le&#xa0;:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Format %1</source>
        <comment>the name a new copy format is given</comment>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>%1 has no CSS name: nothing to copy</source>
        <translation>%1 n’a pas de nom CSS&#xa0;: rien à copier</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>caractère %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Format %1 (%2): %3</source>
        <translation>Format %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>The formats could not be saved in %1.</source>
        <translation>Les formats n’ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>a template is at most %1 characters long</source>
        <translation>un modèle fait au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>CssCopyMenu</name>
    <message>
        <source>Copy as CSS(&amp;C)</source>
        <translation>C&amp;opier en CSS</translation>
    </message>
    <message>
        <source>&amp;Name: (no CSS name)</source>
        <translation>&amp;Nom&#xa0;: (pas de nom CSS)</translation>
    </message>
    <message>
        <source>&amp;Name: %1</source>
        <translation>&amp;Nom&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>the decimal code &quot;%1&quot; is not three numbers</source>
        <translation>le code décimal «&#xa0;%1&#xa0;» n’est pas formé de trois nombres</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot;</source>
        <translation>un autre programme détient son fichier de verrou «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Library slot %1</source>
        <translation>Emplacement %1 de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>LibraryReader</name>
    <message>
        <source>the file ends before the library does</source>
        <translation>le fichier se termine avant la fin de la bibliothèque</translation>
    </message>
    <message>
        <source>a quoted code has no closing quote</source>
        <translation>un code entre guillemets n’a pas de guillemet fermant</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Loupe</translation>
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
            <numerusform>; %n couleur translucide (alpha inférieur à 100 %) a été ignorée</numerusform>
            <numerusform>; %n couleurs translucides (alpha inférieur à 100 %) ont été ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n translucent ones (an alpha below 100%) were left out</source>
        <translation>
            <numerusform>; %n couleur translucide (alpha inférieur à 100 %) a été ignorée</numerusform>
            <numerusform>; %n couleurs translucides (alpha inférieur à 100 %) ont été ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): %2</source>
        <translation>la ligne %1 n’est pas une couleur de palette GIMP (trois nombres de 0 à 255, puis un nom)&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1 is not a colour of a GIMP palette with &quot;Channels: RGBA&quot; (four numbers from 0 to 255, then a name): %2</source>
        <translation>la ligne %1 n’est pas une couleur de palette GIMP avec «&#xa0;Channels: RGBA&#xa0;» (quatre nombres de 0 à 255, puis un nom)&#xa0;: %2</translation>
    </message>
    <message>
        <source>the GIMP palette holds no colour</source>
        <translation>la palette GIMP ne contient aucune couleur</translation>
    </message>
    <message>
        <source>it holds no colour code (#RRGGBB or #RGB)</source>
        <translation>il ne contient aucun code de couleur (#RRGGBB ou #RGB)</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>il dépasse 1 Mio</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>its first line is not &quot;GIMP Palette&quot;, so it is no GIMP palette</source>
        <translation>sa première ligne n’est pas «&#xa0;GIMP Palette&#xa0;», ce n’est donc pas une palette GIMP</translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colour was left out</source>
        <extracomment>Follows &quot;the GIMP palette holds no colour&quot; or &quot;it holds no colour code (#RRGGBB or #RGB)&quot;.</extracomment>
        <translation>
            <numerusform>; %n couleur CMYK a été ignorée</numerusform>
            <numerusform>; %n couleurs CMYK ont été ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n CMYK colours were left out</source>
        <translation>
            <numerusform>; %n couleur CMYK a été ignorée</numerusform>
            <numerusform>; %n couleurs CMYK ont été ignorées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>the colour %1 has no CSS name.</source>
        <translation>la couleur %1 n’a pas de nom CSS.</translation>
    </message>
    <message>
        <source>Cannot put the code on the clipboard: %1</source>
        <translation>Impossible de placer le code dans le presse-papiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>--area above 1 needs an X11 session: on this session the desktop&apos;s picker takes a single pixel.</source>
        <translation>--area au-dessus de 1 nécessite une session X11&#xa0;: dans cette session, le sélecteur du bureau prend un seul pixel.</translation>
    </message>
</context>
<context>
    <name>PortalPicker</name>
    <message>
        <source>Cannot pick from the screen: the desktop portal did not answer within %1 seconds.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: le portail de bureau n’a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s colour picker cannot run here; the desktop portal ended the pick at once, before anything showed. Its log may say why; KWin picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which must be installed.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: le sélecteur de couleur du bureau ne peut pas fonctionner ici&#xa0;; le portail de bureau a mis fin au choix aussitôt, avant tout affichage. Son journal peut en donner la raison&#xa0;; KWin ne choisit qu’avec la composition OpenGL, et le backend wlr lance grim et slurp, qui doivent être installés.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop&apos;s screenshot tool cannot run here; the desktop portal ended the screenshot at once, before anything showed. Its log may say why.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: l’outil de capture d’écran du bureau ne peut pas fonctionner ici&#xa0;; le portail de bureau a mis fin à la capture aussitôt, avant tout affichage. Son journal peut en donner la raison.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: no desktop portal runs on this session (org.freedesktop.portal.Desktop is not on the session bus).</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: aucun portail de bureau ne fonctionne dans cette session (org.freedesktop.portal.Desktop n’est pas sur le bus de session).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal has no Screenshot portal, which picks colours. It needs the portal backend of your desktop (such as xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs (xdg-desktop-portal-gtk): install what is missing, or see the portal&apos;s log for a backend that cannot start.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: le portail de bureau n’a pas de portail Screenshot, qui choisit les couleurs. Il lui faut le backend de portail de votre bureau (comme xdg-desktop-portal-gnome, -kde ou -wlr) et un autre pour ses boîtes de dialogue d’accès (xdg-desktop-portal-gtk)&#xa0;: installez ce qui manque, ou cherchez dans le journal du portail un backend qui ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the desktop portal refused (%1).</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: le portail de bureau a refusé (%1).</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: this session has no D-Bus session bus on which to ask the desktop portal.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: cette session n’a pas de bus de session D-Bus par lequel interroger le portail de bureau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker ended without a colour.</source>
        <translation>Le sélecteur de couleur du bureau s’est terminé sans couleur.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot ended without a picture.</source>
        <translation>La capture d’écran du bureau s’est terminée sans image.</translation>
    </message>
    <message>
        <source>The desktop&apos;s colour picker answered without a colour.</source>
        <translation>Le sélecteur de couleur du bureau a répondu sans couleur.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot is not a local file: &quot;%1&quot;.</source>
        <translation>La capture d’écran du bureau n’est pas un fichier local&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: it is not a file.</source>
        <translation>Impossible de lire la capture d’écran «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot read the screenshot &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire la capture d’écran «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>RecentColorsMenu</name>
    <message>
        <source>Recent Colours(&amp;N)</source>
        <translation>Couleurs &amp;récentes</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(aucune pour l’instant)</translation>
    </message>
    <message>
        <source>Clear Recent Colours(&amp;C)</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>autre chose</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, %2, not a regular file</source>
        <extracomment>%1 is where a link leads, %2 a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>il mène à «&#xa0;%1&#xa0;», %2, et non à un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is a kind of file such as &quot;a folder&quot;.</extracomment>
        <translation>c’est %1, et non un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>it has %1 hard links, and a save would split them</source>
        <translation>il a %1 liens physiques, et un enregistrement les séparerait</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Cannot pick from the screen: the X server&apos;s screen cannot be read.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: l’écran du serveur X ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the mouse pointer. Close its menu or dialog and try again.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: un autre programme détient le pointeur de la souris. Fermez son menu ou sa boîte de dialogue et réessayez.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the mouse pointer cannot be taken.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: le pointeur de la souris ne peut pas être pris.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: the toolkit was told not to grab the keyboard and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: la boîte à outils graphique a reçu l’ordre de ne pas capturer le clavier et la souris (-nograb, ou un débogueur)&#xa0;; retirez -nograb, ou ajoutez -dograb.</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard.</source>
        <translation>Impossible de choisir sur l’écran&#xa0;: un autre programme détient le clavier.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPicker</name>
    <message>
        <source>Screenshot to pick a colour from</source>
        <translation>Capture d’écran où choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ToolkitMessages</name>
    <message>
        <source>The connection to the display broke.</source>
        <translation>La connexion à l’affichage a été rompue.</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>Copyright (C) 2026 The Tintbox developers</source>
        <translation>Copyright (C) 2026 Les développeurs de Tintbox</translation>
    </message>
    <message>
        <source>[How to use]</source>
        <translation>[Mode d’emploi]</translation>
    </message>
    <message>
        <source>How to use Tintbox is very simple.</source>
        <translation>Tintbox est très simple à utiliser.</translation>
    </message>
    <message>
        <source>Follow the advice below, and you can use smoothly.</source>
        <translation>Suivez les conseils ci-dessous, et tout ira tout seul.</translation>
    </message>
    <message>
        <source>1.Select your favourite color from sample color.</source>
        <translation>1. Choisissez votre couleur favorite parmi les couleurs d’exemple.</translation>
    </message>
    <message>
        <source>2.Slide each scroll bar to change a little.</source>
        <translation>2. Déplacez chaque glissière pour la modifier un peu.</translation>
    </message>
    <message>
        <source>3.Click the &apos;Add to Library&apos; button to save the color.</source>
        <translation>3. Cliquez sur le bouton «&#xa0;Ajouter à la bibliothèque&#xa0;» pour enregistrer la couleur.</translation>
    </message>
    <message>
        <source>4.On the favoutite color of Library, right-click</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>4. Faites un clic droit sur une couleur favorite de la bibliothèque</translation>
    </message>
    <message>
        <source>to copy or delete the color.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>pour copier ou supprimer la couleur.</translation>
    </message>
    <message>
        <source>Moreover, you can find your favorite color,</source>
        <extracomment>The first half of a sentence; the next line ends it.</extracomment>
        <translation>Vous pouvez aussi trouver votre couleur favorite</translation>
    </message>
    <message>
        <source>by inputting the color cord directly.</source>
        <extracomment>The end of the sentence begun on the line before.</extracomment>
        <translation>en saisissant directement son code de couleur.</translation>
    </message>
    <message>
        <source>Enjoy Tintbox!      Thank you.</source>
        <translation>Profitez bien de Tintbox&#xa0;!      Merci.</translation>
    </message>
</context>
<context>
    <name>frmContrast</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texte normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texte normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA grand texte</translation>
    </message>
    <message>
        <source>Interface parts and graphics</source>
        <translation>Éléments d’interface et graphiques</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4)</source>
        <extracomment>A verdict line: a mark, &quot;Pass&quot; or &quot;Fail&quot;, the level and its required ratio.</extracomment>
        <translation>%1 %2&#xa0;: %3 (%4)</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>Shown after a mark: the pair passes the level.</extracomment>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Nearest text colour of this hue that passes AA normal text:</source>
        <translation>Couleur de texte la plus proche de cette teinte conforme à AA texte normal&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest background of this hue that passes AA normal text:</source>
        <translation>Arrière-plan le plus proche de cette teinte conforme à AA texte normal&#xa0;:</translation>
    </message>
    <message>
        <source>No darker text colour of this hue passes.</source>
        <translation>Aucune couleur de texte plus foncée de cette teinte n’est conforme.</translation>
    </message>
    <message>
        <source>No darker background of this hue passes.</source>
        <translation>Aucun arrière-plan plus foncé de cette teinte n’est conforme.</translation>
    </message>
    <message>
        <source>No lighter text colour of this hue passes.</source>
        <translation>Aucune couleur de texte plus claire de cette teinte n’est conforme.</translation>
    </message>
    <message>
        <source>No lighter background of this hue passes.</source>
        <translation>Aucun arrière-plan plus clair de cette teinte n’est conforme.</translation>
    </message>
    <message>
        <source>Darker text colour %1, contrast %2</source>
        <translation>Couleur de texte plus foncée %1, contraste %2</translation>
    </message>
    <message>
        <source>Darker background %1, contrast %2</source>
        <translation>Arrière-plan plus foncé %1, contraste %2</translation>
    </message>
    <message>
        <source>Lighter text colour %1, contrast %2</source>
        <translation>Couleur de texte plus claire %1, contraste %2</translation>
    </message>
    <message>
        <source>Lighter background %1, contrast %2</source>
        <translation>Arrière-plan plus clair %1, contraste %2</translation>
    </message>
    <message>
        <source>Contrast Check</source>
        <translation>Vérification du contraste</translation>
    </message>
    <message>
        <source>Follows the main window&apos;s colour</source>
        <translation>Suit la couleur de la fenêtre principale</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <extracomment>Which colour of the pair follows the main window: the text, the background or neither.</extracomment>
        <translation>Te&amp;xte</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>Arrière-pla&amp;n</translation>
    </message>
    <message>
        <source>&amp;Neither</source>
        <translation>A&amp;ucun</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>The caption of the text colour&apos;s field.</extracomment>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>The caption of the background colour&apos;s field.</extracomment>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>Exchange the text and background colours</source>
        <translation>Échanger les couleurs du texte et de l’arrière-plan</translation>
    </message>
    <message>
        <source>Contrast &amp;ratio:</source>
        <translation>&amp;Rapport de contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Use &amp;Darker</source>
        <translation>Plus s&amp;ombre</translation>
    </message>
    <message>
        <source>Use &amp;Lighter</source>
        <translation>Plus &amp;clair</translation>
    </message>
    <message>
        <source>&amp;Copy CSS</source>
        <translation>Co&amp;pier le CSS</translation>
    </message>
    <message>
        <source>Copy the pair as CSS: color and background-color</source>
        <translation>Copier la paire en CSS&#xa0;: color et background-color</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The pair passes AA normal text.</source>
        <translation>La paire est conforme à AA texte normal.</translation>
    </message>
    <message>
        <source>#RRGGBB; a colour may also be dropped here</source>
        <translation>#RRGGBB&#xa0;; on peut aussi déposer une couleur ici</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Choisir sur l’écran</translation>
    </message>
    <message>
        <source>Pick the text colour from the screen</source>
        <translation>Choisir la couleur du texte sur l’écran</translation>
    </message>
    <message>
        <source>Pick the background from the screen</source>
        <translation>Choisir l’arrière-plan sur l’écran</translation>
    </message>
    <message>
        <source>Use Current Colour</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the text colour</source>
        <translation>Utiliser la couleur actuelle de la fenêtre principale comme couleur du texte</translation>
    </message>
    <message>
        <source>Use the main window&apos;s current colour as the background</source>
        <translation>Utiliser la couleur actuelle de la fenêtre principale comme arrière-plan</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <comment>read out with the ratio</comment>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a verdict read out: the level, then pass or fail</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non conforme</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Red</source>
        <extracomment>A channel&apos;s slider, as a screen reader names it.</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red readout</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Green readout</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blue readout</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Red hexadecimal</source>
        <translation>Rouge hexadécimal</translation>
    </message>
    <message>
        <source>Green hexadecimal</source>
        <translation>Vert hexadécimal</translation>
    </message>
    <message>
        <source>Blue hexadecimal</source>
        <translation>Bleu hexadécimal</translation>
    </message>
    <message>
        <source>Red decimal</source>
        <translation>Rouge décimal</translation>
    </message>
    <message>
        <source>Green decimal</source>
        <translation>Vert décimal</translation>
    </message>
    <message>
        <source>Blue decimal</source>
        <translation>Bleu décimal</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0~9 and A~F</source>
        <translation>Saisir la valeur du «&#xa0;rouge&#xa0;» avec 0~9 et A~F</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0~9 and A~F</source>
        <translation>Saisir la valeur du «&#xa0;vert&#xa0;» avec 0~9 et A~F</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0~9 and A~F</source>
        <translation>Saisir la valeur du «&#xa0;bleu&#xa0;» avec 0~9 et A~F</translation>
    </message>
    <message>
        <source>Input &quot;red&quot; value between 0 and 255</source>
        <translation>Saisir la valeur du «&#xa0;rouge&#xa0;» entre 0 et 255</translation>
    </message>
    <message>
        <source>Input &quot;green&quot; value between 0 and 255</source>
        <translation>Saisir la valeur du «&#xa0;vert&#xa0;» entre 0 et 255</translation>
    </message>
    <message>
        <source>Input &quot;blue&quot; value between 0 and 255</source>
        <translation>Saisir la valeur du «&#xa0;bleu&#xa0;» entre 0 et 255</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Aperçu de la couleur</translation>
    </message>
    <message>
        <source>Add to Library(&amp;A)</source>
        <extracomment>A button of fixed size; the text wraps onto three short lines at most.</extracomment>
        <translation>Ajouter à la &amp;bibliothèque</translation>
    </message>
    <message>
        <source>Save your favourite color</source>
        <translation>Enregistrer votre couleur favorite</translation>
    </message>
    <message>
        <source>End(&amp;X)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close Library</source>
        <translation>Fermer la bibliothèque</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <extracomment>The title of a frame of fixed size: keep it short.</extracomment>
        <translation>Saisie directe</translation>
    </message>
    <message>
        <source>CopyHTML(&amp;H)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copier &amp;HTML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(no #)</source>
        <translation>Copier au format hexadécimal (sans #)</translation>
    </message>
    <message>
        <source>Copy#HTML(&amp;T)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copier #H&amp;TML</translation>
    </message>
    <message>
        <source>Copy with Hexadecimal format(with #)</source>
        <translation>Copier au format hexadécimal (avec #)</translation>
    </message>
    <message>
        <source>CopyRGB(&amp;R)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Copier &amp;RGB</translation>
    </message>
    <message>
        <source>Copy with Decimal(RGB) format</source>
        <translation>Copier au format décimal (RGB)</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>The name a screen reader gives the grid of saved colours.</extracomment>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Initialize Library(&amp;I)</source>
        <extracomment>A button of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Réin&amp;itialiser la bibliothèque</translation>
    </message>
    <message>
        <source>Library will be formatted</source>
        <translation>La bibliothèque sera réinitialisée</translation>
    </message>
    <message>
        <source>Sample colours</source>
        <translation>Couleurs d’exemple</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)(&amp;H)</source>
        <translation>&amp;Copier (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)(&amp;T)</source>
        <translation>Co&amp;pier (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)(&amp;R)</source>
        <translation>Copier (&amp;255,255,255)</translation>
    </message>
    <message>
        <source>LCopy(&amp;C)</source>
        <extracomment>The title of a library slot&apos;s pop-up menu; the menu bar never shows it.</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy(FFFFFF)</source>
        <translation>Copier (FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(#FFFFFF)</source>
        <translation>Copier (#FFFFFF)</translation>
    </message>
    <message>
        <source>Copy(255,255,255)</source>
        <translation>Copier (255,255,255)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Library(&amp;L)</source>
        <translation>Bib&amp;liothèque</translation>
    </message>
    <message>
        <source>AddLibrary(&amp;A)</source>
        <translation>&amp;Ajouter à la bibliothèque</translation>
    </message>
    <message>
        <source>LookLibrary(&amp;O)</source>
        <translation>&amp;Ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>CloseLibrary(&amp;Q)</source>
        <translation>&amp;Fermer la bibliothèque</translation>
    </message>
    <message>
        <source>InitializeLibrary(&amp;I)</source>
        <translation>&amp;Réinitialiser la bibliothèque</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to Use(&amp;U)</source>
        <translation>&amp;Mode d’emploi</translation>
    </message>
    <message>
        <source>Version(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>Right-click, and Copy or Delete</source>
        <translation>Clic droit pour copier ou supprimer</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2</source>
        <translation>«&#xa0;%1&#xa0;», ligne %2</translation>
    </message>
    <message>
        <source>Cannot read the library file %1: %2.</source>
        <translation>Impossible de lire le fichier de bibliothèque %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Contrast Check(&amp;K)…</source>
        <translation>&amp;Vérifier le contraste…</translation>
    </message>
    <message>
        <source>Specify between 0 and 255</source>
        <translation>Indiquez une valeur entre 0 et 255</translation>
    </message>
    <message>
        <source>Copy Formats(&amp;F)…</source>
        <translation>&amp;Formats de copie…</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a library slot</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Cannot save the library to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer la bibliothèque dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Library is full !!</source>
        <translation>La bibliothèque est pleine&#xa0;!</translation>
    </message>
    <message>
        <source>Open Library</source>
        <translation>Ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriétés personnalisées CSS (*.css)</translation>
    </message>
    <message>
        <source>Plain text, one #RRGGBB a line (*.txt)</source>
        <translation>Texte brut, une #RRGGBB par ligne (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n was in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n y était déjà</numerusform>
            <numerusform>%n y étaient déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were in it already</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n y était déjà</numerusform>
            <numerusform>%n y étaient déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <comment>of the colours</comment>
        <translation>
            <numerusform>%n n’a pas trouvé de place</numerusform>
            <numerusform>%n n’ont pas trouvé de place</numerusform>
        </translation>
    </message>
    <message>
        <source>No colour was added to the library</source>
        <translation>Aucune couleur n’a été ajoutée à la bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>%n colour was added to the library</source>
        <translation>
            <numerusform>%n couleur a été ajoutée à la bibliothèque</numerusform>
            <numerusform>%n couleurs ont été ajoutées à la bibliothèque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were added to the library</source>
        <translation>
            <numerusform>%n couleur a été ajoutée à la bibliothèque</numerusform>
            <numerusform>%n couleurs ont été ajoutées à la bibliothèque</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 and %3.</source>
        <comment>what was added, then two clauses</comment>
        <translation>%1, %2 et %3.</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <comment>what was added, then a clause</comment>
        <translation>%1 et %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>nothing was added, then why</comment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n was a repeat of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n répétait une couleur précédente du fichier et n’a été comptée qu’une fois.</numerusform>
            <numerusform>%n répétaient une couleur précédente du fichier et n’ont été comptées qu’une fois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were repeats of a colour before it in the file, counted once.</source>
        <translation>
            <numerusform>%n répétait une couleur précédente du fichier et n’a été comptée qu’une fois.</numerusform>
            <numerusform>%n répétaient une couleur précédente du fichier et n’ont été comptées qu’une fois.</numerusform>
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
            <numerusform>%n couleur a été ignorée pour sa transparence (alpha inférieur à 100 %).</numerusform>
            <numerusform>%n couleurs ont été ignorées pour leur transparence (alpha inférieur à 100 %).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colours were left out for their transparency (an alpha below 100%).</source>
        <translation>
            <numerusform>%n couleur a été ignorée pour sa transparence (alpha inférieur à 100 %).</numerusform>
            <numerusform>%n couleurs ont été ignorées pour leur transparence (alpha inférieur à 100 %).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Library…(&amp;E)</source>
        <translation>&amp;Exporter la bibliothèque…</translation>
    </message>
    <message>
        <source>Import Library…(&amp;M)</source>
        <translation>&amp;Importer une bibliothèque…</translation>
    </message>
    <message>
        <source>The library holds no colour to export.</source>
        <translation>La bibliothèque ne contient aucune couleur à exporter.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot export the library to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’exporter la bibliothèque vers «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Palettes (*.gpl *.css *.txt);;All files (*)</source>
        <translation>Palettes (*.gpl *.css *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2.</source>
        <translation>Impossible d’importer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Pick from Screen(&amp;S)</source>
        <translation>C&amp;hoisir sur l’écran</translation>
    </message>
    <message>
        <source>Ad&amp;just Colour</source>
        <translation>A&amp;juster la couleur</translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colour was left out.</source>
        <translation>
            <numerusform>%n couleur CMYK a été ignorée.</numerusform>
            <numerusform>%n couleurs CMYK ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CMYK colours were left out.</source>
        <translation>
            <numerusform>%n couleur CMYK a été ignorée.</numerusform>
            <numerusform>%n couleurs CMYK ont été ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmUse</name>
    <message>
        <source>How to use</source>
        <translation>Mode d’emploi</translation>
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
        <translation>© 2026 L’équipe Tintbox</translation>
    </message>
    <message>
        <source> E-Mail :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation> Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>Website :</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Enjoy Tintbox !!</source>
        <extracomment>A label of fixed size with little room beside the English text: keep it as short.</extracomment>
        <translation>Profitez bien de Tintbox&#xa0;!</translation>
    </message>
    <message>
        <source>Contact mail address</source>
        <translation>Adresse électronique de contact</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Écrit un courriel à %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Ouvre %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
