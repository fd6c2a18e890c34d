// The page viewer of the shear-key sheet (section G), the last page of the chain.
#pragma once
#include "report/FormPageViewer.h"

class Form20 : public PageViewer {
    Q_OBJECT
public:
    Form20();
};
