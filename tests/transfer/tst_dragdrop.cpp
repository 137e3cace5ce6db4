// Drag and drop on the live window. Drops go in as a drag from another program
// arrives: through the window's platform window at a point of it, so Qt itself
// finds the widget under the point, sends it the drag enter, move and drop
// events, and answers with what the pointer shows. Drags out are made by the
// window and handed to a recorder instead of a real drag loop.

#include "cellgrid.h"
#include "colorbox.h"
#include "colorcodes.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "windowundertest.h"

#include <QApplication>
#include <QDrag>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

using namespace ColorCodes;

namespace {

enum class Payload {
    ColourData,
    Text,
    Image,
    Urls,
    Html,
    Nothing,
};

// What a drag from another program carries.
struct Carried
{
    Payload payload;
    QString text;   // the text, or the URLs one a line
    QColor colour;  // for colour data
};

std::unique_ptr<QMimeData> mimeOf(const Carried &carried)
{
    auto data = std::make_unique<QMimeData>();
    switch (carried.payload) {
    case Payload::ColourData:
        data->setColorData(carried.colour);
        break;
    case Payload::Text:
        data->setText(carried.text);
        break;
    case Payload::Image: {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(255, 99, 71));
        data->setImageData(image);
        break;
    }
    case Payload::Urls: {
        QList<QUrl> urls;
        for (const QString &url : carried.text.split(u'\n'))
            urls << QUrl(url);
        data->setUrls(urls);
        break;
    }
    case Payload::Html:
        data->setHtml(carried.text);
        break;
    case Payload::Nothing:
        break;
    }
    return data;
}

// The point of the window that lies at the centre of the named control: a
// widget, or a swatch or caption of a grid as GridPart names it.
QPoint centreOf(const WindowUnderTest &w, const QString &name)
{
    if (const GridPart part = GridPart::find(w.window(), name))
        return part.grid()->mapTo(&w.window(), part.rect().center());
    if (auto *widget = w.child<QWidget>(name))
        return widget->mapTo(&w.window(), widget->rect().center());
    return {-1, -1};
}

// The answers to one drag from another program, as its source would see them.
struct DragAnswers
{
    bool enterAccepted = false;
    Qt::DropAction enterAction = Qt::IgnoreAction;
    bool moveAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

// Enters the window at the point, moves one pixel and drops there. A source
// whose drag was refused would leave instead; dropAnyway drops all the same.
DragAnswers dragAndDrop(const WindowUnderTest &w, QPoint at, const QMimeData &data,
                        Qt::DropActions actions, bool dropAnyway = false)
{
    QWindow *window = w.window().windowHandle();
    DragAnswers answers;
    const QPlatformDragQtResponse enter = QWindowSystemInterface::handleDrag(
        window, &data, at, actions, Qt::LeftButton, Qt::NoModifier);
    answers.enterAccepted = enter.isAccepted();
    answers.enterAction = enter.acceptedAction();
    const QPoint next = at + QPoint(1, 0);
    answers.moveAccepted = QWindowSystemInterface::handleDrag(window, &data, next, actions,
                                                              Qt::LeftButton, Qt::NoModifier)
                               .isAccepted();
    if (answers.moveAccepted || dropAnyway) {
        const QPlatformDropQtResponse drop = QWindowSystemInterface::handleDrop(
            window, &data, next, actions, Qt::NoButton, Qt::NoModifier);
        answers.dropAccepted = drop.isAccepted();
        answers.dropAction = drop.acceptedAction();
    } else {
        QWindowSystemInterface::handleDrag(window, nullptr, next, actions, Qt::NoButton,
                                           Qt::NoModifier);
    }
    return answers;
}

// Data of a drag from another program that answers slowly, as a large or
// stalled source does over X11, and counts how often it was read.
class SlowData : public QMimeData
{
public:
    int reads = 0;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        ++const_cast<SlowData *>(this)->reads;
        QTest::qSleep(20);
        return QMimeData::retrieveData(mimeType, type);
    }
};

// The changes of the hexadecimal fields and the sliders, as "Text2_0 FF" and
// "HScroll1_0 255". A change is logged once the window's own handling of it has
// ended, so a change made inside that handling comes first: a field whose
// change set its slider logs "HScroll1_0 255", "Text2_0 FF", while a slider set
// directly, which rewrites its field, would log them the other way round.
class ChangeLog
{
public:
    explicit ChangeLog(const WindowUnderTest &w)
    {
        for (int c = 0; c < 3; ++c) {
            const QString hex = QStringLiteral("Text2_%1").arg(c);
            const QString slider = QStringLiteral("HScroll1_%1").arg(c);
            QObject::connect(w.child<QLineEdit>(hex), &QLineEdit::textChanged, &m_context,
                             [this, hex](const QString &text) { m_entries << hex + u' ' + text; });
            QObject::connect(w.child<QScrollBar>(slider), &QScrollBar::valueChanged, &m_context,
                             [this, slider](int value) {
                                 m_entries << slider + u' ' + QString::number(value);
                             });
        }
    }
    Q_DISABLE_COPY(ChangeLog)

    const QStringList &entries() const { return m_entries; }

private:
    QObject m_context;
    QStringList m_entries;
};

// Every control that shows the current colour, read back as one list.
QStringList editorState(const WindowUnderTest &w)
{
    QStringList state;
    for (int c = 0; c < 3; ++c) {
        state << w.child<QLineEdit>(QStringLiteral("Text2_%1").arg(c))->text()
              << w.child<QLineEdit>(QStringLiteral("Text1_%1").arg(c))->text()
              << QString::number(w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))->value());
    }
    state << QString::number(w.child<ColorBox>(QStringLiteral("Label1"))->backColor(), 16);
    return state;
}

QStringList hexTexts(const WindowUnderTest &w)
{
    QStringList texts;
    for (int c = 0; c < 3; ++c)
        texts << w.child<QLineEdit>(QStringLiteral("Text2_%1").arg(c))->text();
    return texts;
}

// Types a colour into the three hexadecimal fields, pair by pair.
void typeHex(const WindowUnderTest &w, const QString &code)
{
    for (int c = 0; c < 3; ++c)
        WindowUnderTest::typeOver(w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c)),
                                  code.mid(2 * c, 2));
}

// The drags the window made, instead of running them.
class DragRecorder
{
public:
    struct Drag
    {
        QObject *source;
        QStringList formats;
        QColor colour;
        QString text;
        QSize pixmapSize;
        QColor pixmapCentre;
    };

    explicit DragRecorder(frmMain &window)
    {
        window.setDragHandler([this](QDrag &drag) {
            const QMimeData *data = drag.mimeData();
            const QImage image = drag.pixmap().toImage();
            m_drags.append({drag.source(), data->formats(), qvariant_cast<QColor>(data->colorData()),
                            data->text(), drag.pixmap().deviceIndependentSize().toSize(),
                            image.isNull() ? QColor() : image.pixelColor(image.rect().center())});
        });
    }
    Q_DISABLE_COPY(DragRecorder)

    const QList<Drag> &drags() const { return m_drags; }

private:
    QList<Drag> m_drags;
};

} // namespace

Q_DECLARE_METATYPE(Carried)

class tst_DragDrop : public QObject
{
    Q_OBJECT

private slots:
    void dropTakesColour_data();
    void dropTakesColour();
    void refusedDropChangesNothing_data();
    void refusedDropChangesNothing();
    void libraryRefusesColours();
    void dragOutOfGrid_data();
    void dragOutOfGrid();
    void noDragFromGrid_data();
    void noDragFromGrid();
    void dragOutOfPreview();
    void previewPressStaysWithThePopUp_data();
    void previewPressStaysWithThePopUp();
    void draggedColourDropsBack();
    void dragReadsItsDataOnce();
};

void tst_DragDrop::dropTakesColour_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Carried>("carried");

    const struct
    {
        const char *name;
        Carried carried;
    } forms[] = {
        {"colour data", {Payload::ColourData, {}, QColor(255, 99, 71)}},
        {"#RRGGBB", {Payload::Text, QStringLiteral("#FF6347"), {}}},
        {"#rrggbb", {Payload::Text, QStringLiteral("#ff6347"), {}}},
        {"RRGGBB and line end", {Payload::Text, QStringLiteral("FF6347\n"), {}}},
        {"rgb(R, G, B)", {Payload::Text, QStringLiteral("rgb(255, 99, 71)"), {}}},
        {"rgb(R G B)", {Payload::Text, QStringLiteral(" rgb(255 99 71) "), {}}},
    };
    // Over the frame's labels and buttons the drop goes to the frame.
    const char *const targets[] = {"Label1",     "lblSColor_0",   "lblSColor_128", "Text2_0",
                                   "Text2_2",    "Text1_1",       "HScroll1_0",    "HScroll1_2",
                                   "Label13",    "cmdCopyDecimal"};
    for (const auto &form : forms) {
        for (const char *target : targets)
            QTest::addRow("%s on %s", form.name, target) << QString::fromLatin1(target) << form.carried;
    }
    // Colour data in another colour model or with alpha gives its RGB channels.
    QTest::newRow("HSV colour data on Label1")
        << "Label1" << Carried{Payload::ColourData, {}, QColor(255, 99, 71).toHsv()};
    QTest::newRow("translucent colour data on Text2_1")
        << "Text2_1" << Carried{Payload::ColourData, {}, QColor(255, 99, 71, 10)};
    // Colour data goes before a text that names another colour.
    QTest::newRow("colour data and text on HScroll1_1")
        << "HScroll1_1" << Carried{Payload::ColourData, QStringLiteral("#000000"), QColor(255, 99, 71)};
}

void tst_DragDrop::dropTakesColour()
{
    QFETCH(QString, target);
    QFETCH(Carried, carried);

    // Given a window whose colour is 01 02 03
    WindowUnderTest w;
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("010203"));
    const QPoint at = centreOf(w, target);
    QVERIFY2(w.window().rect().contains(at), qPrintable(target));
    auto data = mimeOf(carried);
    if (carried.payload == Payload::ColourData && !carried.text.isEmpty())
        data->setText(carried.text);
    const ChangeLog log(w);

    // When a drag carrying tomato enters the control, moves and drops
    const DragAnswers answers = dragAndDrop(w, at, *data, Qt::CopyAction | Qt::MoveAction);

    // Then the pointer showed a copy all the way
    QVERIFY(answers.enterAccepted);
    QCOMPARE(answers.enterAction, Qt::CopyAction);
    QVERIFY(answers.moveAccepted);
    QVERIFY(answers.dropAccepted);
    QCOMPARE(answers.dropAction, Qt::CopyAction);
    // and the colour came in through the three hexadecimal fields in order,
    // each setting its slider inside its own change before the next field was
    // written, as a press on a swatch does
    QCOMPARE(log.entries(), (QStringList{"HScroll1_0 255", "Text2_0 FF", "HScroll1_1 99",
                                         "Text2_1 63", "HScroll1_2 71", "Text2_2 47"}));
    // and every control shows tomato, no field holding the dropped text
    QCOMPARE(editorState(w), (QStringList{"FF", "255", "255", "63", "99", "99", "47", "71", "71",
                                          QString::number(ColorValue(255, 99, 71), 16)}));
    QVERIFY(w.messages().isEmpty());
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_DragDrop::refusedDropChangesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Carried>("carried");
    QTest::addColumn<int>("actions");

    const int copyOrMove = Qt::CopyAction | Qt::MoveAction;
    const struct
    {
        const char *name;
        Carried carried;
        int actions;
    } refused[] = {
        {"a word", {Payload::Text, QStringLiteral("hello"), {}}, copyOrMove},
        {"five digits", {Payload::Text, QStringLiteral("#12345"), {}}, copyOrMove},
        {"rgb over 255", {Payload::Text, QStringLiteral("rgb(256 0 0)"), {}}, copyOrMove},
        {"decimal code", {Payload::Text, QStringLiteral("255,99,71"), {}}, copyOrMove},
        {"empty text", {Payload::Text, QString(), {}}, copyOrMove},
        {"an image", {Payload::Image, {}, {}}, copyOrMove},
        {"urls", {Payload::Urls, QStringLiteral("file:///tmp/FF6347\nhttps://example.org/#FF6347"), {}},
         copyOrMove},
        {"rich text only", {Payload::Html, QStringLiteral("#FF6347"), {}}, copyOrMove},
        {"nothing", {Payload::Nothing, {}, {}}, copyOrMove},
        {"invalid colour data", {Payload::ColourData, {}, QColor()}, copyOrMove},
        // Taken as a move, the other program would delete what it gave.
        {"colour offered as a move only", {Payload::ColourData, {}, QColor(255, 99, 71)},
         int(Qt::MoveAction)},
        {"text offered as a link only", {Payload::Text, QStringLiteral("#FF6347"), {}},
         int(Qt::LinkAction)},
    };
    const char *const targets[] = {"Label1", "lblSColor_92", "Text2_0", "Text1_1", "HScroll1_2",
                                   "cmdCopyHexadecimal"};
    for (const auto &r : refused) {
        for (const char *target : targets)
            QTest::addRow("%s on %s", r.name, target) << QString::fromLatin1(target) << r.carried
                                                      << r.actions;
    }
}

void tst_DragDrop::refusedDropChangesNothing()
{
    QFETCH(QString, target);
    QFETCH(Carried, carried);
    QFETCH(int, actions);

    // Given a window whose colour is 01 02 03
    WindowUnderTest w;
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("010203"));
    const QPoint at = centreOf(w, target);
    QVERIFY2(w.window().rect().contains(at), qPrintable(target));
    const QStringList before = editorState(w);
    const QByteArray libraryBefore = w.libraryBytes();
    const auto data = mimeOf(carried);
    const EditorSpies spies(w.window());

    // When a drag that names no colour enters the control, moves, and (as a
    // careless source might) drops all the same
    const DragAnswers answers =
        dragAndDrop(w, at, *data, Qt::DropActions(actions), /*dropAnyway=*/true);

    // Then the pointer showed the refusal and the drop was not taken
    QVERIFY(!answers.enterAccepted);
    QCOMPARE(answers.enterAction, Qt::IgnoreAction);
    QVERIFY(!answers.moveAccepted);
    QVERIFY(!answers.dropAccepted);
    // and nothing changed, no text went into a field and no black came in
    QCOMPARE(spies.changed(), QString());
    QCOMPARE(editorState(w), before);
    QCOMPARE(w.libraryBytes(), libraryBefore);
    QVERIFY(w.messages().isEmpty());
}

void tst_DragDrop::libraryRefusesColours()
{
    // Given a library with one filled slot
    WindowUnderTest w(WindowUnderTest::library({WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    const QStringList before = editorState(w);
    const QByteArray libraryBefore = w.libraryBytes();
    const EditorSpies spies(w.window());
    QMimeData colour;
    colour.setColorData(QColor(255, 99, 71));
    colour.setText(QStringLiteral("#FF6347"));

    // When a colour is dragged over the swatch and captions of a filled slot,
    // of an empty one and the button below them
    for (const char *target : {"lblColor_0", "lblHexadecimal_0", "lblDecimal_0", "lblColor_19",
                               "cmdInitialize"}) {
        const DragAnswers answers =
            dragAndDrop(w, centreOf(w, QString::fromLatin1(target)), colour, Qt::CopyAction);
        // Then each refuses it
        QVERIFY2(!answers.enterAccepted && !answers.moveAccepted, target);
    }
    // and nothing changed
    QCOMPARE(spies.changed(), QString());
    QCOMPARE(editorState(w), before);
    QCOMPARE(w.libraryBytes(), libraryBefore);
}

void tst_DragDrop::dragOutOfGrid_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fieldsAfter");

    // A press on a swatch picks it at once; the drag that follows changes
    // nothing more.
    QTest::newRow("Tomato swatch") << "lblSColor_92" << QColor(255, 99, 71) << "#FF6347"
                                   << QStringList{"FF", "63", "47"};
    QTest::newRow("Plum swatch") << "lblSColor_128" << QColor(221, 160, 221) << "#DDA0DD"
                                 << QStringList{"DD", "A0", "DD"};
    // A slot's press only sets SlotIndex; the drag keeps its release from
    // being the click that would pick the slot.
    QTest::newRow("filled slot") << "lblColor_1" << QColor(5, 160, 255) << "#05A0FF"
                                 << QStringList{"01", "02", "03"};
}

void tst_DragDrop::dragOutOfGrid()
{
    QFETCH(QString, part);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QFETCH(QStringList, fieldsAfter);

    // Given a window whose colour is 01 02 03, with a second slot of 05A0FF
    WindowUnderTest w(WindowUnderTest::library({WindowUnderTest::line("#FFFFFF", "255,255,255"),
                                                WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("010203"));
    const DragRecorder recorder(w.window());
    const GridPart pressed = GridPart::find(w.window(), part);
    QVERIFY(pressed);
    const int distance = QApplication::startDragDistance();
    const QPoint centre = pressed.rect().center();

    // When the left button is pressed on it and the pointer moves short of
    // the drag distance
    pressed.press(Qt::LeftButton);
    QTest::mouseMove(pressed.grid(), centre + QPoint(distance - 2, 1));
    // Then no drag has started
    QCOMPARE(recorder.drags().size(), 0);

    // When the pointer reaches the drag distance
    QTest::mouseMove(pressed.grid(), centre + QPoint(distance - 2, 2));
    // Then one drag starts from the grid, carrying the colour as Qt's colour
    // data and as #RRGGBB, with a swatch of the colour under the pointer
    QCOMPARE(recorder.drags().size(), 1);
    const DragRecorder::Drag &drag = recorder.drags().first();
    QCOMPARE(drag.source, pressed.grid());
    QCOMPARE(drag.colour, colour);
    QCOMPARE(drag.text, text);
    QVERIFY(drag.formats.contains(QStringLiteral("application/x-color")));
    QVERIFY(drag.formats.contains(QStringLiteral("text/plain")));
    QVERIFY(!drag.pixmapSize.isEmpty());
    QCOMPARE(drag.pixmapCentre, colour);

    // When the pointer moves on and the button comes up over the part again
    QTest::mouseMove(pressed.grid(), centre + QPoint(2 * distance, 0));
    pressed.release(Qt::LeftButton);
    // Then no second drag started and the release picked nothing
    QCOMPARE(recorder.drags().size(), 1);
    QCOMPARE(hexTexts(w), fieldsAfter);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_DragDrop::noDragFromGrid_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("fieldsAfter");

    // Only the left button drags. A right press on a swatch still picks it.
    QTest::newRow("swatch, right button") << "lblSColor_92" << Qt::RightButton
                                          << QStringList{"FF", "63", "47"};
    QTest::newRow("swatch, middle button") << "lblSColor_92" << Qt::MiddleButton
                                           << QStringList{"FF", "63", "47"};
    // An empty slot has no colour to give: its click still picks black.
    QTest::newRow("empty slot") << "lblColor_5" << Qt::LeftButton << QStringList{"00", "00", "00"};
    // The captions of a filled slot are not its colour's swatch; the release
    // there is no click on the swatch either.
    QTest::newRow("hex caption of a filled slot") << "lblHexadecimal_1" << Qt::LeftButton
                                                  << QStringList{"01", "02", "03"};
    QTest::newRow("decimal caption of a filled slot") << "lblDecimal_1" << Qt::LeftButton
                                                      << QStringList{"01", "02", "03"};
}

void tst_DragDrop::noDragFromGrid()
{
    QFETCH(QString, part);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, fieldsAfter);

    WindowUnderTest w(WindowUnderTest::library({WindowUnderTest::line("#FFFFFF", "255,255,255"),
                                                WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("010203"));
    const DragRecorder recorder(w.window());
    const GridPart pressed = GridPart::find(w.window(), part);
    QVERIFY(pressed);
    const QPoint centre = pressed.rect().center();

    // When the button is pressed, the pointer moves well past the drag
    // distance within the part, and the button comes up there
    pressed.press(button);
    if (button == Qt::RightButton) {
        // Neither grid opens a pop-up on this press.
        QVERIFY(!QApplication::activePopupWidget());
    }
    QTest::mouseMove(pressed.grid(), centre + QPoint(0, QApplication::startDragDistance()));
    QTest::mouseMove(pressed.grid(), centre + QPoint(1, QApplication::startDragDistance()));
    pressed.release(button);

    // Then no drag started, and the press and release did what they always do
    QCOMPARE(recorder.drags().size(), 0);
    QCOMPARE(hexTexts(w), fieldsAfter);
}

void tst_DragDrop::dragOutOfPreview()
{
    // Given a window whose colour is 05A0FF
    WindowUnderTest w;
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("05A0FF"));
    const DragRecorder recorder(w.window());
    auto *preview = w.child<ColorBox>(QStringLiteral("Label1"));
    auto *edit = w.child<QMenu>(QStringLiteral("MenuEdit"));
    QVERIFY(preview && edit);
    const QPoint press(60, 50);
    const int distance = QApplication::startDragDistance();

    // When the left button is pressed on the preview
    QTest::mousePress(preview, Qt::LeftButton, {}, press);
    // Then the Edit pop-up opens at once at the pointer, as always
    QCOMPARE(QApplication::activePopupWidget(), edit);
    QVERIFY(edit->geometry().contains(preview->mapToGlobal(press)));

    // When the held pointer moves up and left, away from the pop-up, short of
    // the drag distance (the pop-up has every move while it is open)
    const auto moveTo = [&](QPoint inPreview) {
        QTest::mouseMove(edit, edit->mapFromGlobal(preview->mapToGlobal(inPreview)));
        QCoreApplication::processEvents();
    };
    moveTo(press - QPoint(distance - 2, 1));
    // Then the pop-up stays and nothing is dragged
    QCOMPARE(QApplication::activePopupWidget(), edit);
    QCOMPARE(recorder.drags().size(), 0);

    // When it reaches the drag distance
    moveTo(press - QPoint(distance - 2, 2));
    // Then the pop-up closes and the preview's colour is dragged
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(recorder.drags().size(), 1);
    const DragRecorder::Drag &drag = recorder.drags().first();
    QCOMPARE(drag.source, preview);
    QCOMPARE(drag.colour, QColor(5, 160, 255));
    QCOMPARE(drag.text, QStringLiteral("#05A0FF"));
    QCOMPARE(drag.pixmapCentre, QColor(5, 160, 255));
    // and nothing changed by it
    QCOMPARE(editorState(w), (QStringList{"05", "5", "5", "A0", "160", "160", "FF", "255", "255",
                                          QString::number(ColorValue(5, 160, 255), 16)}));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, press - QPoint(distance, 0));
}

void tst_DragDrop::previewPressStaysWithThePopUp_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    // Where the held pointer goes: "item" the pop-up's first item, else
    // "dx,dy" from the press.
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<bool>("release");

    const QString away = QStringLiteral("%1,%1").arg(-4 * QApplication::startDragDistance());
    QTest::newRow("press and release") << Qt::LeftButton << QStringList{} << true;
    QTest::newRow("press held, no move") << Qt::LeftButton << QStringList{} << false;
    QTest::newRow("onto an item") << Qt::LeftButton << QStringList{"item"} << false;
    QTest::newRow("over an item, then away") << Qt::LeftButton << QStringList{"item", away}
                                             << false;
    QTest::newRow("right button away") << Qt::RightButton << QStringList{away} << false;
    QTest::newRow("middle button away") << Qt::MiddleButton << QStringList{away} << false;
    QTest::newRow("released, then away") << Qt::LeftButton << QStringList{away} << true;
}

void tst_DragDrop::previewPressStaysWithThePopUp()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, moves);
    QFETCH(bool, release);

    WindowUnderTest w;
    QVERIFY(w.start());
    const DragRecorder recorder(w.window());
    auto *preview = w.child<ColorBox>(QStringLiteral("Label1"));
    auto *edit = w.child<QMenu>(QStringLiteral("MenuEdit"));
    QVERIFY(preview && edit);
    const QPoint press(60, 50);

    // When a button is pressed on the preview, perhaps released, and the
    // pointer moves
    QTest::mousePress(preview, button, {}, press);
    QCOMPARE(QApplication::activePopupWidget(), edit);
    const QPoint pressInPopUp = edit->mapFromGlobal(preview->mapToGlobal(press));
    if (release)
        QTest::mouseRelease(edit, button, {}, pressInPopUp);
    for (const QString &move : moves) {
        QPoint at;
        if (move == QLatin1String("item")) {
            at = edit->actionGeometry(edit->actions().first()).center();
        } else {
            const QStringList d = move.split(u',');
            at = pressInPopUp + QPoint(d[0].toInt(), d[1].toInt());
        }
        QTest::mouseMove(edit, at);
    }
    QCoreApplication::processEvents();

    // Then the pop-up is still open and nothing is dragged
    QCOMPARE(QApplication::activePopupWidget(), edit);
    QCOMPARE(recorder.drags().size(), 0);
    if (!release)
        QTest::mouseRelease(edit, button, {}, pressInPopUp);
}

void tst_DragDrop::draggedColourDropsBack()
{
    // Given a window whose colour is 01 02 03 and a slot of 05A0FF
    WindowUnderTest w(WindowUnderTest::library({WindowUnderTest::line("#05A0FF", "005,160,255")}));
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("010203"));
    QMimeData carried;
    w.window().setDragHandler([&carried](QDrag &drag) {
        carried.setColorData(drag.mimeData()->colorData());
        carried.setText(drag.mimeData()->text());
    });

    // When the slot's swatch is dragged and what it carries is dropped on
    // the preview
    const GridPart slot = GridPart::find(w.window(), QStringLiteral("lblColor_0"));
    slot.press(Qt::LeftButton);
    QTest::mouseMove(slot.grid(), slot.rect().center() + QPoint(0, QApplication::startDragDistance()));
    slot.release(Qt::LeftButton);
    QVERIFY(carried.hasColor());
    QCOMPARE(carried.text(), QStringLiteral("#05A0FF"));
    const DragAnswers answers = dragAndDrop(w, centreOf(w, QStringLiteral("Label1")), carried,
                                            Qt::CopyAction);

    // Then the preview takes the slot's colour
    QVERIFY(answers.dropAccepted);
    QCOMPARE(editorState(w), (QStringList{"05", "5", "5", "A0", "160", "160", "FF", "255", "255",
                                          QString::number(ColorValue(5, 160, 255), 16)}));
}

void tst_DragDrop::dragReadsItsDataOnce()
{
    // Given a window whose colour is 01 02 03, and a drag from another
    // program whose data answers slowly
    WindowUnderTest w;
    QVERIFY(w.start());
    typeHex(w, QStringLiteral("010203"));
    SlowData data;
    data.setText(QStringLiteral("#FF6347"));
    QWindow *window = w.window().windowHandle();
    const auto drag = [&](QPoint at) {
        return QWindowSystemInterface::handleDrag(window, &data, at, Qt::CopyAction,
                                                  Qt::LeftButton, Qt::NoModifier);
    };

    // When the drag enters over the preview
    QVERIFY(drag(centreOf(w, QStringLiteral("Label1"))).isAccepted());
    // Then its data has been read
    const int readsOnEnter = data.reads;
    QVERIFY(readsOnEnter > 0);

    // When it moves many times over controls that take colours, over the
    // library that takes none and over the window between them, and drops
    const char *const path[] = {"Label1", "lblSColor_0", "lblSColor_92", "HScroll1_0", "HScroll1_2",
                                "Text2_0", "Text1_1", "Label13", "lblColor_3", "lblHexadecimal_7",
                                "cmdInitialize", "Label1"};
    int accepted = 0;
    for (const char *name : path) {
        const QPoint centre = centreOf(w, QString::fromLatin1(name));
        QVERIFY2(w.window().rect().contains(centre), name);
        for (int dx = -3; dx <= 3; ++dx)
            accepted += drag(centre + QPoint(dx, 1)).isAccepted() ? 1 : 0;
    }
    // between the sliders and the frame, where nothing takes drops
    drag(QPoint(5, w.window().height() - 3));
    const QPoint end = centreOf(w, QStringLiteral("Label1"));
    drag(end);
    const QPlatformDropQtResponse drop = QWindowSystemInterface::handleDrop(
        window, &data, end, Qt::CopyAction, Qt::NoButton, Qt::NoModifier);

    // Then the data was never read again, the controls that take colours took
    // it all the way, and the drop set the colour
    QCOMPARE(data.reads, readsOnEnter);
    QVERIFY(accepted >= 8 * 7);
    QVERIFY(drop.isAccepted());
    QCOMPARE(hexTexts(w), (QStringList{"FF", "63", "47"}));

    // When the next drag carries other data in the same object, as the X11
    // platform hands every drag over in one, and leaves without a drop
    data.setText(QStringLiteral("hello"));
    const int readsBefore = data.reads;
    const bool taken = drag(centreOf(w, QStringLiteral("Text2_1"))).isAccepted();
    QWindowSystemInterface::handleDrag(window, nullptr, QPoint(), Qt::CopyAction, Qt::NoButton,
                                       Qt::NoModifier);

    // Then it was read anew and refused
    QVERIFY(data.reads > readsBefore);
    QVERIFY(!taken);
    QCOMPARE(hexTexts(w), (QStringList{"FF", "63", "47"}));
}

QTEST_MAIN(tst_DragDrop)
#include "tst_dragdrop.moc"
