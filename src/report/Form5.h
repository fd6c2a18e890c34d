// The page viewer of the earth-pressure page: the earth pressure with its
// coefficient, the wall friction angle, the thrusts and the load summary.
#pragma once
#include "report/FormPageViewer.h"

class Form5 : public PageViewer {
    Q_OBJECT
public:
    Form5();
};
