// The wall screen's part in the report: its first page drawn from the model
// with the choices its option buttons and those of the design-conditions
// screen and the seismic dialog hold when the page is drawn.
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "report/pages/self_weight_table.h"
#include "report/pages/wall_figure.h"
#include "stability/Form4.h"

void Form4::KEIJYOU() {
    DesignModel& m = designModel();
    if (!m.PageTarget) return;
    Form3& f3 = forms().get<Form3>();
    WallFigureChoices c;
    c.loadCase = f3.loadCase();
    c.standard = f3.standard();
    c.fence = chk_F->Value() == 1;
    writeWallFigure(*m.PageTarget, m, c);
}

void Form4::JIJYUU() {
    DesignModel& m = designModel();
    if (!m.PageTarget) return;
    SelfWeightChoices c;
    c.loadCase = forms().get<Form3>().loadCase();
    c.seismicMethod = forms().get<Form25>().Method();
    writeSelfWeightTable(*m.PageTarget, m, c);
}
