// The frame of the reinforcement drawing: heading, wall outline, dimension
// lines and values, and the note on the bracketed covers.
#include "drawing/drawing_figure.h"
#include "drawing/reinforcement_drawing.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

using drawing::Pen;
using drawing::WallFigure;

namespace {

void drawOutline(Pen& pen, const WallFigure& w, const DesignModel& m) {
    auto seg = [&](double x1, double y1, double x2, double y2) { pen.line(w.X(x1), w.Y(y1), w.X(x2), w.Y(y2)); };
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, L = w.L, B = w.B, h = w.h, hb = w.hb;
    const double D = w.D, dh = w.dh, dt = w.dt, hw = w.hw, hh = w.hh, kp = w.kp, kw = w.kw, kh = w.kh;
    // A key behind the stem front leaves the base bottom from the stem front
    // to the key; a key under the toe cuts the toe bottom instead.
    const bool keyBehindStemFront = m.ToeLength <= m.KeyPosition;

    seg(T + f, 0, T + f + tt, 0);                 // stem top
    seg(T + f, 0, T, h - D);                      // stem front face
    seg(T + f + tt, 0, T + tb, hb - hh);          // stem back face
    seg(T + tb + hw, hb, T + tb + L, h - dh);     // heel top (on the base's back face without heel)
    seg(B, h - dh, B, h);                         // heel end
    if (!w.hasKey()) {
        seg(T, h, B, h);                          // base bottom
    } else {
        if (keyBehindStemFront)
            seg(T, h, kp, h);                     // stem front to the key
        seg(kp + kw, h, B, h);                    // key to the heel end
        seg(kp, h, kp, h + kh);                   // key front face
        seg(kp + kw, h, kp + kw, h + kh);         // key back face
        seg(kp, h + kh, kp + kw, h + kh);         // key bottom
    }
    if (w.hasToe()) {
        seg(T, h - D, 0, h - dt);                 // toe top
        if (!w.hasKey() || keyBehindStemFront)
            seg(T, h, 0, h);                      // toe bottom
        else
            seg(kp, h, 0, h);                     // toe bottom from the key front face
        seg(0, h - dt, 0, h);                     // toe end
    } else {
        seg(T, h - D, T, h);                      // base front face under the stem
    }
    if (w.hasHaunch())
        seg(T + tb, hb - hh, T + tb + hw, hb);
}

void drawDimensionLines(Pen& pen, const WallFigure& w) {
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, B = w.B, h = w.h, hb = w.hb, p = w.p;
    const double kp = w.kp, kw = w.kw, kh = w.kh;
    // The base dimensions move down to clear the key.
    const double Yd = w.dimensionRow();

    pen.line(w.X(T + f), 2500, w.X(T + f + tt), 2500);   // stem top width
    pen.line(w.X(T + f), 2500, w.X(T + f), 3000);
    pen.line(w.X(T + f + tt), 2500, w.X(T + f + tt), 3000);
    if (f != 0) {
        pen.line(w.X(T), 2500, w.X(T + f), 2500);          // front batter
        pen.line(w.X(T), 2500, w.X(T), 3000);
    }
    pen.line(1200, 3500, 1200, w.Y(h));                    // stem top to base bottom
    pen.line(1700, w.Y(p), 1700, w.Y(h));                  // back ground to base bottom
    pen.line(1200, 3500, 2350, 3500);
    if (p != 0)
        pen.line(1200, w.Y(p), 2350, w.Y(p));
    pen.line(1700, w.Y(hb), 2350, w.Y(hb));
    pen.line(1200, w.Y(h), 2350, w.Y(h));
    if (w.hasKey()) {
        pen.line(1200, w.Y(h), 1200, w.Y(h + kh));
        pen.line(1200, w.Y(h + kh), 2750, w.Y(h + kh));
    }
    pen.line(4000, Yd + 2000, w.X(B), Yd + 2000);         // part widths
    pen.line(4000, Yd + 2500, w.X(B), Yd + 2500);         // base width
    if (w.hasToe()) {
        pen.line(4000, Yd + 1000, 4000, Yd + 2500);
        pen.line(w.X(T), Yd + 1000, w.X(T), Yd + 2000);
    } else {
        pen.line(w.X(T), Yd + 1000, w.X(T), Yd + 2500);
    }
    pen.line(w.X(T + tb), Yd + 1000, w.X(T + tb), Yd + 2000);
    pen.line(w.X(B), Yd + 1000, w.X(B), Yd + 2500);
    if (w.hasKey()) {
        pen.line(4000, Yd + 1500, w.X(kp + kw), Yd + 1500);   // key position and width
        pen.line(w.X(kp + kw), Yd + 1500, w.X(kp + kw), Yd + 1000);
        pen.line(w.X(kp), Yd + 1500, w.X(kp), Yd + 1000);
    }
}

// A dimension in millimetres: the metres value times 1000 in single
// precision, whole, with thousands commas; a value that rounds to 0 prints
// as an empty text.
QString mm(float metres) { return formatNumber(f32(double(metres) * 1000.0), QStringLiteral("##,###")); }

void printDimensionValues(Pen& pen, const WallFigure& w, const DesignModel& m) {
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, B = w.B, h = w.h, p = w.p, a = w.a;
    const double D = w.D, H = w.H, kp = w.kp, kw = w.kw, kh = w.kh;
    const double Yd = w.dimensionRow();

    pen.text(w.X(T + f + tt / 2) - 150, 2300, {mm(m.StemTopThickness)});
    if (f != 0)
        pen.text(w.X(T) - 300, 2300, {mm(m.FrontBatter)});
    pen.text(1450, w.Y(p + a / 2) - 50, {mm(m.BackfillAboveBase)});
    pen.text(1450, w.Y(a + p + D / 2) - 50, {mm(m.BaseThickness)});
    pen.text(950, w.Y(p + H / 2) - 50, {mm(m.WallHeight)});
    pen.text(950, w.Y(p / 2) - 50, {mm(m.StemProjection)});
    if (w.hasKey())
        pen.text(1000, w.Y(h + kh / 2) - 150, {mm(m.KeyHeight)});
    if (w.hasToe())
        pen.text(w.X(T / 2) - 250, Yd + 1800, {mm(m.ToeLength)});
    pen.text((w.X(T) + w.X(T + tb)) / 2 - 150, Yd + 1800, {mm(m.StemBottomThickness)});
    pen.text((w.X(T + tb) + w.X(B)) / 2 - 150, Yd + 1800, {mm(m.HeelLength)});
    pen.text((4000 + w.X(B)) / 2 - 100, Yd + 2300, {mm(m.BaseWidth)});
    if (w.hasKey()) {
        pen.text(w.X(kp / 2) - 100, Yd + 1300, {mm(m.KeyPosition)});
        pen.text(w.X(kp + kw / 2) - 150, Yd + 1300, {mm(m.KeyWidth)});
    }
}

}  // namespace

void writeDrawingFrame(PageSurface& s, const DesignModel& m, const DrawingChoices&) {
    const WallFigure w = drawing::wallFigure(m);
    Pen pen(s);

    for (int i = 0; i < 5; ++i)
        s.print();
    s.print(QStringLiteral("            "), m.ChapterNo, QStringLiteral("－４ 略配筋図"));
    s.print();

    drawOutline(pen, w, m);
    drawDimensionLines(pen, w);
    printDimensionValues(pen, w, m);

    pen.text(1500, 1500, {QStringLiteral("(　)内は、鉄筋のかぶり厚さ(コンクリート表面から鉄筋表面までの最小間隔)を示す。")});
}
