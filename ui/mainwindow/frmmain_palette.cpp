// The sample palette: 129 named swatches that pick their colour on a press.

#include "frmmain.h"

#include "fieldedit.h"
#include "samplegrid.h"
#include "samplepalette.h"

void frmMain::FillSamplePalette()
{
    for (const SampleColor &sample : SamplePalette)
        lblSColor->setBackColor(sample.index, sample.colorValue());
    // A swatch keeps its code as its caption, which is never drawn.
    for (const SampleColor &sample : SamplePalette)
        lblSColor->setCaption(sample.index, QString::fromLatin1(sample.code));
    for (const SampleColor &sample : SamplePalette) {
        const QString name = QString::fromLatin1(sample.name);
        lblSColor->setSwatchToolTip(sample.index, name);
        lblSColor->setSwatchName(sample.index, name);
        lblSColor->setSwatchDescription(sample.index,
                                            QStringLiteral("#") + QString::fromLatin1(sample.code));
    }
}

void frmMain::lblSColor_MouseDown(int index)
{
    // Any button picks. Each write completes its cascade before the next.
    Text2[0]->setText(lblSColor->caption(index).mid(0, 2));
    Text2[1]->setText(lblSColor->caption(index).mid(2, 2));
    Text2[2]->setText(lblSColor->caption(index).right(2));
}
