#include "conditions/FormReferenceTable.h"

#include "app/MDIForm1.h"
#include "platform/vbcanvas.h"

ReferenceTableWindow::ReferenceTableWindow() : m_screenBefore(forms().activeForm()) {
    setCaption(QStringLiteral("参考"));
    setClientSizeTwips(10920, 7350);
    cmd1 = new VbCommandButton("閉じる", this);
    cmd1->setGeometry(twipsRect(9300, 6700, 1300, 420));
    connect(cmd1, &VbCommandButton::clicked, this, &ReferenceTableWindow::cmd1_Click);
}

VbLabel* ReferenceTableWindow::findText(const QString& caption) const {
    for (VbLabel* l : m_texts)
        if (QString(l->Caption()).remove(QLatin1Char('\n')) == caption)
            return l;
    return nullptr;
}

// Unloading gives the main window its menus and toolbar back (Form_Unload).
void ReferenceTableWindow::cmd1_Click() { forms().discard(this); }

// Any way of closing the window (also its close box) gives the main window
// its menus and toolbar back, or the program would be left without them.
void ReferenceTableWindow::Form_Unload() {
    if (MDIForm1* mw = mainWindowIfExists())
        mw->restoreAfterReferenceTable();
    // The screen the table covered is current again (it keeps its place in
    // the window order; nothing of it is redone but its activation).
    if (auto* screen = qobject_cast<VbForm*>(m_screenBefore.data()); screen && screen->Visible())
        screen->Show();
}
