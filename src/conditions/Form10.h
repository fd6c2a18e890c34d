// Reference tables of building practice.
#pragma once
#include "conditions/FormReferenceTable.h"

class Form10 : public ReferenceTableWindow {
    Q_OBJECT
public:
    Form10();  // Heading: first heading "◎ 宅地造成等規制法"
};
