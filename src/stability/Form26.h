// The shear-key dialog under road practice (base-pressure diagram
// Form4::Ouryoku_D). Never unloaded: it keeps its values until the program
// ends. See FormShearKey.h.
#pragma once
#include "stability/FormShearKey.h"

class Form26 : public ShearKeyDialog {
    Q_OBJECT
public:
    Form26();
};
