// The sample palette: 129 named swatches that pick their colour on a press.

#include "frmmain.h"

#include "colorbox.h"
#include "fieldedit.h"
#include "samplepalette.h"

void frmMain::FillSamplePalette()
{
    for (const SampleColor &sample : SamplePalette)
        lblSColor[sample.index]->setBackColor(sample.colorValue());
    // A swatch keeps its code as its caption, which is never drawn.
    for (const SampleColor &sample : SamplePalette)
        lblSColor[sample.index]->setCaption(QString::fromLatin1(sample.code));
    for (const SampleColor &sample : SamplePalette) {
        const QString name = QString::fromLatin1(sample.name);
        lblSColor[sample.index]->setToolTip(name);
        lblSColor[sample.index]->setAccessibleName(name);
        lblSColor[sample.index]->setAccessibleDescription(QStringLiteral("#") + QString::fromLatin1(sample.code));
    }
}

void frmMain::lblSColor_MouseDown(int index)
{
    // Any button picks. Each write completes its cascade before the next.
    Text2[0]->setText(lblSColor[index]->caption().mid(0, 2));
    Text2[1]->setText(lblSColor[index]->caption().mid(2, 2));
    Text2[2]->setText(lblSColor[index]->caption().right(2));
}
