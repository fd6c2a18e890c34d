// The page viewer of the design-conditions page, the first page of the report.
#pragma once
#include "report/FormPageViewer.h"

class Form1 : public PageViewer {
    Q_OBJECT
public:
    Form1();
};
