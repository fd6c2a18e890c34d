// The page viewer of the toe sheet (section E, with F for a toe of 1 m and more).
#pragma once
#include "report/FormPageViewer.h"

class Form17 : public PageViewer {
    Q_OBJECT
public:
    Form17();
};
