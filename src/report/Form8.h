// The page viewer of the stem sheets (sections A and B) of the section chapter.
#pragma once
#include "report/FormPageViewer.h"

class Form8 : public PageViewer {
    Q_OBJECT
public:
    Form8();
};
