// The About box: program icon, version line, a line about the program and
// "ＯＫ", which closes and discards it. Shown modally by the Help menu.
#pragma once
#include "platform/formregistry.h"

#include <QLabel>

class VbCommandButton;
class VbLabel;

class Form13 : public VbDialog {
    Q_OBJECT
public:
    Form13();

    QLabel* Image1 = nullptr;          // the program's icon
    VbLabel* Label1 = nullptr;         // "ルミナフ Version 1.86"
    VbLabel* Label2 = nullptr;         // what the program does
    VbCommandButton* cmd1 = nullptr;   // "ＯＫ"

private slots:
    void cmd1_Click();
};
