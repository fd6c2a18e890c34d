// The page viewer of the stability page: overturning, bearing, sliding and
// the shear key. Its frame is a little taller and its horizontal scroll bar
// a little wider than the other viewers'.
#pragma once
#include "report/FormPageViewer.h"

class Form18 : public PageViewer {
    Q_OBJECT
public:
    Form18();
};
