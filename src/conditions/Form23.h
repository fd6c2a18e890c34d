// The surcharge note: what the tabulated earth-pressure coefficients of the
// residential-land regulation already include. Modal; "閉じる" hides it.
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

class Form23 : public VbDialog {
    Q_OBJECT
public:
    Form23();

    VbLabel* Label1 = nullptr;          // heading "背面上載荷重の土圧について"
    VbLabel* Label2 = nullptr;          // quotation, first line
    VbLabel* Label3 = nullptr;          // quotation, second line
    VbLabel* Label4 = nullptr;          // quotation, third line
    VbLabel* Label5 = nullptr;          // source line
    VbCommandButton* cmd1 = nullptr;    // "閉じる"

private slots:
    void cmd1_Click();
};
