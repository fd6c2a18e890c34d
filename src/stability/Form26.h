// The shear-key dialog under road practice (base-pressure diagram
// Form4::Ouryoku_D). Unloaded by File>New and File>Close like Form19, so a
// new design never starts with the key of the previous one; not stored in the
// project file. See FormShearKey.h.
#pragma once
#include "stability/FormShearKey.h"

class Form26 : public ShearKeyDialog {
    Q_OBJECT
public:
    Form26();
};
