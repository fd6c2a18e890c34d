// The page viewer of the wall chapter's first page: the wall figure, the
// self-weight table and the surcharge loads.
#pragma once
#include "report/FormPageViewer.h"

class Form2 : public PageViewer {
    Q_OBJECT
public:
    Form2();
};
