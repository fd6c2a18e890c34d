// Reference tables of road earthworks practice.
#pragma once
#include "conditions/FormReferenceTable.h"

class Form9 : public ReferenceTableWindow {
    Q_OBJECT
public:
    Form9();  // Heading: "◎ 道路土工－擁壁工指針"
};
