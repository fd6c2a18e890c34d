// The top of the wall chapter's first page: the chapter and loads headings,
// then the wall's cross-section drawn to scale (outline, fence, ground lines,
// surcharge bands) with its dimensions in millimetres, the surcharge labels,
// the slope angle, the marks ① to ⑦ of the weight parts and the closing lines
// with α, θ and H. The self-weight table follows on the same page
// (self_weight_table.h).
#pragma once

#include "model/enums.h"

class DesignModel;
class PageSurface;

// The choices the figure reads from the option buttons and the check box
// when it is drawn.
struct WallFigureChoices {
    LoadCase loadCase = LoadCase::None;               // Form3.opt3 / Form3.opt4 (heading label)
    DesignStandard standard = DesignStandard::None;   // Form3.opt_T / Form3.opt_D (heading label)
    bool fence = false;                               // Form4.chk_F "フェンス有り"
};

// Metres of wall per 1000 twips of page: 0.3 for a wall of at most 1 m from
// the fence top to the base bottom, otherwise that height × 3/10, so a taller
// wall always spans 1000/0.3 twips; larger where a base much wider than the
// wall is high would otherwise run off the page.
float wallFigureScale(const DesignModel& m);

// Page position of a wall point a metres from the toe end (toward the heel)
// and d metres below the fence top (the stem top without a fence).
struct WallFigureMapping {
    double k = 0;  // twips per metre, 1000 / scale
    double X(double a) const;
    double Y(double d) const;
};
WallFigureMapping wallFigureMapping(const DesignModel& m);

// Writes the page from its five opening lines to the closing line of the
// figure. Reads the model as the stability model last left it; writes
// nothing to it. Leaves font size 11, solid lines, and the position at the
// start of the line below the closing block.
void writeWallFigure(PageSurface& s, const DesignModel& m, const WallFigureChoices& c);
