#pragma once

#include "csscolor.h"
#include "library.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class AdjustPanel;
class ColorBox;
class CopyFormatsDialog;
class ColorDropFilter;
class ColorPick;
class FieldEdit;
class LibraryGrid;
class LibraryWatcher;
class PopupDragStart;
class SampleGrid;
class QAction;
class QDockWidget;
class QDrag;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

// The main window: the colour editor, the sample palette, the library panel and
// the menus. The current colour is held by the three sliders and nothing else;
// every other control follows them through the change handling below, which
// runs nested and synchronously from the widgets' own change signals.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(const QString &libraryFile = QStringLiteral("color.lib"),
                     QWidget *parent = nullptr);
    ~frmMain() override;
    Q_DISABLE_COPY(frmMain)

    // The load handling. False when the library could not be read; the reason
    // has been reported and the window must not be shown.
    bool StartUp();

    enum class MessageKind { Mistake, Error };
    // How the window shows a message box; tests answer it without a person.
    using MessageHandler = std::function<void(MessageKind kind, const QString &text)>;
    void setMessageHandler(MessageHandler handler) { m_showMessage = std::move(handler); }
    // How the window ends the program; tests watch it instead.
    using EndHandler = std::function<void(int exitCode)>;
    void setEndHandler(EndHandler handler) { m_end = std::move(handler); }
    // How the window runs a drag of a colour out of it, once it has made the
    // drag; tests look at the drag instead of running it.
    using DragHandler = std::function<void(QDrag &drag)>;
    void setDragHandler(DragHandler handler) { m_drag = std::move(handler); }
    // How the window asks for the file a palette is exported to (save) or
    // imported from; empty when the user gave none. selectedFilter comes in
    // as the filter to offer first and goes out as the one chosen. Tests
    // answer it without a person.
    using FileChooser = std::function<QString(bool save, const QString &caption, const QString &folder,
                                              const QString &filters, QString *selectedFilter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // How the window asks a question with the answers Yes and No (true: Yes);
    // tests answer it without a person.
    using QuestionHandler = std::function<bool(const QString &text)>;
    void setQuestionHandler(QuestionHandler handler) { m_ask = std::move(handler); }

    // The state record.
    qint16 LibraryCount() const { return m_library.LibraryCount(); }
    qint16 SlotIndex() const { return m_slotIndex; }
    qint16 LibraryState() const { return m_libraryState; }
    const Library &library() const { return m_library; }

    // The window's outer width in twips as the library panel sets it.
    int outerWidthTwips() const { return m_outerWidthTwips; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window (frmmain.cpp).
    void createControls();
    void createFrame(QWidget *client);
    void createLibraryPanel(QWidget *client);
    void createSamplePalette(QWidget *client);
    void createMenus();
    void connectHandlers();
    void setFocusOrder();
    void setOuterWidth(int outerTwips);
    void showMessage(MessageKind kind, const QString &text);
    void endProgram();
    void Form_Unload();
    void cmdExit_Click();
    void MenuExit_Click();

    // The colour editor (frmmain_editor.cpp).
    void HScroll1_Change(int index);
    void HScroll1_Scroll(int index);
    void ShowColor();
    void Timer1_Timer();
    void PadReadouts();
    void Text1_Change(int index);
    void Text1_GotFocus(int index);
    void Text2_Change(int index);
    void Text2_GotFocus(int index);
    // Makes a colour current through the three hexadecimal fields, in the
    // order red, green, blue, as a press on a swatch does: a drop, a pick from
    // the screen.
    void enterColor(int red, int green, int blue);

    // The sample palette (frmmain_palette.cpp).
    void FillSamplePalette();
    void lblSColor_MouseDown(int index);

    // The library panel (frmmain_library.cpp).
    void showSlot(int i);
    void showLibrary();
    void reportSave(const LibrarySaveResult &result);
    void watchLibraryFile();
    void LibraryWatcher_Change();
    void MenuAddLibrary_Click();
    void LMenuDelete_Click();
    void MenuInitialize_Click();
    void MenuLookLibrary_Click();
    void lblColor_Click(int index);
    void ShowSlotMenu(int index, Qt::MouseButton button, QPoint globalPos);
    void setLibraryInTabChain(bool reachable);

    // The copy commands (frmmain_copy.cpp).
    void MenuCopyHexadecimalNotSharp_Click();
    void MenuCopyHexadecimal_Click();
    void MenuCopyDecimal_Click();
    void LMenuCopyHexadecimalNotSharp_Click();
    void LMenuCopyHexadecimal_Click();
    void LMenuCopyDecimal_Click();
    void Label1_MouseDown(QPoint globalPos);

    // The CSS forms of a colour (frmmain_css.cpp).
    void createCssMenus();
    std::array<int, 3> sliderChannels() const;
    std::array<int, 3> slotChannels() const;  // black for an empty slot
    void MenuCopyCss_Click(CssColor::Form form);
    void LMenuCopyCss_Click(CssColor::Form form);

    // Drag and drop (frmmain_drop.cpp).
    void createDragAndDrop();
    void startColorDrag(QWidget *source, quint32 colorValue);

    // Picking a colour from the screen (frmmain_picker.cpp).
    void createPickMenuItem();
    void MenuPickColor_Click();

    // Palettes for other tools (frmmain_palettefile.cpp).
    void createPaletteMenuItems();
    void MenuExportLibrary_Click();
    void MenuImportLibrary_Click();
    // The contrast check window (frmmain_contrast.cpp).
    void createContrastMenuItem();
    void MenuContrast_Click();
    // Copy formats of the user's own and the colours used last
    // (frmmain_formats.cpp).
    void createFormatsMenuItems();
    void MenuCopyFormats_Click();
    void MenuRecent_Chosen(const std::array<int, 3> &color);
    // Remembers a colour that was picked or copied.
    static void rememberColor(const std::array<int, 3> &color);

    // The Adjust Colour panel (frmmain_adjust.cpp).
    void createAdjustMenuItem();
    void restoreAdjustPanel();
    void createAdjustPanel();
    void MenuAdjust_Click(bool open);
    void showAdjustPanel(bool open);
    void saveAdjustState();
    void AdjustPanel_Follow();
    void AdjustPanel_ColorChosen(const std::array<int, 3> &color);

    // The help windows.
    void MenuUse_Click();
    void MenuInfo_Click();

    // Controls.
    QWidget *m_client = nullptr;
    ColorBox *Label1 = nullptr;
    std::array<QScrollBar *, 3> HScroll1{};
    std::array<QLabel *, 3> ChannelReadouts{};  // lblR, lblG, lblB; never visible
    QPushButton *cmdAddLibrary = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdLookLibrary = nullptr;
    QPushButton *cmdInitialize = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<FieldEdit *, 3> Text1{};  // decimal fields
    std::array<FieldEdit *, 3> Text2{};  // hexadecimal fields
    QPushButton *cmdCopyHexadecimalNotSharp = nullptr;
    QPushButton *cmdCopyHexadecimal = nullptr;
    QPushButton *cmdCopyDecimal = nullptr;
    QTimer *Timer1 = nullptr;
    // The 129 swatches lblSColor; one painted widget.
    SampleGrid *lblSColor = nullptr;
    // The 20 slots' swatches lblColor and captions lblHexadecimal and
    // lblDecimal; one painted widget.
    LibraryGrid *lblLibrary = nullptr;

    // Menus.
    QMenu *MenuFile = nullptr;
    QAction *MenuExit = nullptr;
    QMenu *MenuEdit = nullptr;
    QAction *MenuCopyHexadecimalNotSharp = nullptr;
    QAction *MenuCopyHexadecimal = nullptr;
    QAction *MenuCopyDecimal = nullptr;
    QAction *MenuPickColor = nullptr;
    QAction *MenuContrast = nullptr;  // after the pick, behind a separator of its own
    QMenu *LMenuCopy = nullptr;
    QAction *LMenuCopyHexadecimalNotSharp = nullptr;
    QAction *LMenuCopyHexadecimal = nullptr;
    QAction *LMenuCopyDecimal = nullptr;
    QAction *LMenuDelete = nullptr;
    QAction *MenuCopyCss = nullptr;   // "Copy as CSS(&C)" after MenuEdit's copy items
    QAction *LMenuCopyCss = nullptr;  // the same at the end of LMenuCopy
    QMenu *MenuLibrary = nullptr;
    QAction *MenuAddLibrary = nullptr;
    QAction *MenuLookLibrary = nullptr;
    QAction *MenuCloseLibrary = nullptr;
    QAction *MenuInitialize = nullptr;
    QAction *MenuExportLibrary = nullptr;  // after the menu's specified items
    QAction *MenuImportLibrary = nullptr;
    QAction *MenuCopyFormats = nullptr;  // after the contrast check, behind a separator
    QAction *MenuCopyAs = nullptr;
    QAction *MenuRecent = nullptr;
    QAction *LMenuCopyAs = nullptr;  // after LMenuCopyCss, behind a separator
    QAction *MenuAdjust = nullptr;   // the Edit menu's last item, behind a separator
    QMenu *MenuHelp = nullptr;
    QAction *MenuUse = nullptr;
    QAction *MenuInfo = nullptr;

    // State record.
    Library m_library;
    qint16 m_slotIndex = 0;
    qint16 m_libraryState = 0;
    int m_outerWidthTwips = 11085;
    // The slot at SlotIndex as it was when it was pressed: the delete names
    // the colour the user chose, even if another window has moved it since.
    LibrarySlot m_slotChosen = LibrarySlot::empty();
    LibraryWatcher *m_libraryWatcher = nullptr;

    // Made on the first pick; nothing of it exists before.
    ColorPick *m_colorPick = nullptr;
    // Made when first opened, gone once closed.
    QPointer<CopyFormatsDialog> m_copyFormats;
    // Made when first opened; hidden, not destroyed, when closed.
    QDockWidget *m_adjustDock = nullptr;
    AdjustPanel *m_adjustPanel = nullptr;
    // Set while the panel's colour goes in, which the panel already shows.
    bool m_adjustApplying = false;
    // A colour from outside waits for the end of the event loop's turn.
    bool m_adjustFollowPending = false;

    MessageHandler m_showMessage;
    EndHandler m_end;
    DragHandler m_drag;
    FileChooser m_chooseFile;
    QuestionHandler m_ask;
    // Where the last palette was exported to or imported from.
    QString m_paletteFolder;
    ColorDropFilter *m_dropFilter = nullptr;
    PopupDragStart *m_previewDrag = nullptr;
};
