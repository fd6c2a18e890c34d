// The shear-key dialog under building practice (passive wedge in front of the
// key; base-pressure diagram Form4::Ouryoku_T). Unloaded by File>New,
// File>Close and the wall screen's key option "無し"; stored in the project
// file. See FormShearKey.h.
#pragma once
#include "stability/FormShearKey.h"

class Form19 : public ShearKeyDialog {
    Q_OBJECT
public:
    Form19();
};
