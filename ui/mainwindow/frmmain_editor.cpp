// The colour editor: sliders, readouts, decimal and hexadecimal fields.
//
// The sliders hold the current colour. Every handler here works on all three
// channels and keeps nothing between runs; writes into sliders and fields run
// the widgets' change signals at once, so the handlers nest until every
// control agrees with the sliders.

#include "frmmain.h"

#include "colorbox.h"
#include "colorcodes.h"
#include "fieldedit.h"
#include "fieldnumbers.h"

#include <QLabel>
#include <QScrollBar>

using namespace ColorCodes;

void frmMain::HScroll1_Change(int)
{
    ShowColor();
}

void frmMain::HScroll1_Scroll(int)
{
    ShowColor();
}

void frmMain::ShowColor()
{
    // These three numbers belong to this run: nested runs may move the sliders
    // while the fields below are rewritten.
    const int red = HScroll1[0]->value();
    const int green = HScroll1[1]->value();
    const int blue = HScroll1[2]->value();

    Label1->setBackColor(ColorValue(red, green, blue));

    Text1[0]->writeText(ChannelText(red));
    Text1[1]->writeText(ChannelText(green));
    Text1[2]->writeText(ChannelText(blue));

    ChannelReadouts[0]->setText(ChannelText(red));
    ChannelReadouts[1]->setText(ChannelText(green));
    ChannelReadouts[2]->setText(ChannelText(blue));

    Text2[0]->writeText(HexadecimalPair(red));
    Text2[1]->writeText(HexadecimalPair(green));
    Text2[2]->writeText(HexadecimalPair(blue));
}

void frmMain::Timer1_Timer()
{
    PadReadouts();
}

void frmMain::PadReadouts()
{
    for (int c = 0; c < 3; ++c) {
        QLabel *readout = ChannelReadouts[c];
        const qsizetype length = readout->text().size();
        // The prefix goes before the decimal field's text, which after a slider
        // change is the same as the readout's.
        if (length == 1)
            readout->setText(QStringLiteral("00") + Text1[c]->text());
        else if (length == 2)
            readout->setText(u'0' + Text1[c]->text());
    }
}

void frmMain::Text1_Change(int)
{
    // Slider step: each field in range sets its slider, which may run ShowColor
    // before the next field is read.
    for (int c = 0; c < 3; ++c) {
        if (const auto value = FieldNumbers::ChannelOfDecimalField(Text1[c]->text()))
            HScroll1[c]->setValue(*value);
    }
    // Refusal step: the cascade above may have rewritten the fields, so read
    // them again.
    for (int c = 0; c < 3; ++c) {
        if (!FieldNumbers::ChannelOfDecimalField(Text1[c]->text())) {
            showMessage(MessageKind::Mistake, tr("Specify between 0 and 255"));
            Text1[c]->setText(QString());
        }
    }
}

void frmMain::Text1_GotFocus(int index)
{
    Text1[index]->setSelection(0, Text1[index]->text().size());
}

void frmMain::Text2_Change(int)
{
    // An emptied field becomes "00" at once; that write runs this handling again.
    for (int c = 0; c < 3; ++c) {
        if (Text2[c]->text().isEmpty())
            Text2[c]->setText(QStringLiteral("00"));
    }

    // Nothing happens until all three fields hold a pair.
    std::optional<int> value[3];
    for (int c = 0; c < 3; ++c) {
        const QString text = Text2[c]->text();
        if (text.size() != 2)
            return;
        value[c] = FieldNumbers::ChannelOfHexadecimalPair(text);
    }
    // A pair that is not two hexadecimal digits names no colour; the sliders
    // stay as they are.
    if (!value[0] || !value[1] || !value[2])
        return;

    // All three values are known before any slider is written.
    HScroll1[0]->setValue(*value[0]);
    HScroll1[1]->setValue(*value[1]);
    HScroll1[2]->setValue(*value[2]);
}

void frmMain::Text2_GotFocus(int index)
{
    Text2[index]->setSelection(0, Text2[index]->text().size());
}

void frmMain::enterColor(int red, int green, int blue)
{
    Text2[0]->setText(HexadecimalPair(red));
    Text2[1]->setText(HexadecimalPair(green));
    Text2[2]->setText(HexadecimalPair(blue));
}
