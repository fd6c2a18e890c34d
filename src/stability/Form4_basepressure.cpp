// The base-pressure diagrams the wall screen draws on the shear-key dialogs,
// from the eccentricity and base width of the last stability run. The caller
// clears the dialog's surface first and shows the dialog afterwards.
#include "stability/Form4.h"

#include "model/DesignModel.h"
#include "stability/Form19.h"
#include "stability/Form26.h"
#include "stability/base_pressure_diagram.h"

void Form4::Ouryoku_T() {
    const DesignModel& m = designModel();
    drawBasePressureDiagram(forms().get<Form19>().canvas(), BasePressureDiagramStyle::Building,
                            m.Eccentricity, m.BaseWidth);
}

void Form4::Ouryoku_D() {
    const DesignModel& m = designModel();
    drawBasePressureDiagram(forms().get<Form26>().canvas(), BasePressureDiagramStyle::Road,
                            m.Eccentricity, m.BaseWidth);
}
