#include "conditions/Form23.h"

#include <QFrame>

Form23::Form23() {
    setCaption("ルミナフ");
    setClientSizeTwips(6300, 3000);

    Label1 = new VbLabel("背面上載荷重の土圧について", this);
    Label1->setForeColor(kDialogHeadingColour);
    Label1->setGeometry(twipsRect(240, 120, 5000, 270));

    // The quotation sits in a ruled box.
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setGeometry(twipsRect(240, 480, 5820, 1020));
    Label2 = new VbLabel("「宅地造成等規制法施行令の別表第二を用いる場合は、", this);
    Label2->setGeometry(twipsRect(360, 560, 5600, 270));
    Label3 = new VbLabel("土圧係数に５KN/m2程度の積載荷重が含まれているこ", this);
    Label3->setGeometry(twipsRect(360, 860, 5600, 270));
    Label4 = new VbLabel("とに留意する。」", this);
    Label4->setGeometry(twipsRect(360, 1160, 5600, 270));

    Label5 = new VbLabel("宅地防災マニュアルの解説（(株)ぎょうせい）より", this);
    Label5->setGeometry(twipsRect(1500, 1620, 4560, 270));

    cmd1 = new VbCommandButton("閉じる", this);
    cmd1->setGeometry(twipsRect(4860, 2280, 1200, 420));
    connect(cmd1, &VbCommandButton::clicked, this, &Form23::cmd1_Click);
    setCancelButton(cmd1);   // Esc is "閉じる"
}

// Hidden, not discarded: the note reads the same at every opening.
void Form23::cmd1_Click() { Hide(); }
