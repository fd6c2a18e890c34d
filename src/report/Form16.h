// The page viewer of the heel sheet (section C, with D for a heel of 1 m and more).
#pragma once
#include "report/FormPageViewer.h"

class Form16 : public PageViewer {
    Q_OBJECT
public:
    Form16();
};
