// The frame of the reinforcement drawing: heading, wall outline, dimension
// lines and values, and the note on the bracketed covers.
#include "drawing/drawing_figure.h"
#include "drawing/reinforcement_drawing.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The places a horizontal dimension value may take, in order: where the
// drawing puts it; elsewhere between its ticks, nearest that place first
// (another row's tick may cross its stretch); just outside its ticks (right,
// then left); and, with no room there, higher, clear of the ticks' tops
// (800 or 1050 twips above its row).
std::vector<QPointF> besideTicks(const Pen& pen, double partX, double y, double left, double right, const QString& text) {
    const double w = pen.textBox(0, 0, {text}).width();
    std::vector<QPointF> places = {{partX, y}};
    // Only places on the drawing are tried: a dimension far wider than the
    // sheet (a key of a thousand kilometres) would otherwise make billions.
    std::vector<double> inside;
    const double first = left + 50 < 0 ? left + 50 + 25 * std::ceil(-(left + 50) / 25) : left + 50;
    const double last = std::min(right - 50, drawing::kDrawingRight) - w;
    for (double x = first; x <= last; x += 25)
        inside.push_back(x);
    std::stable_sort(inside.begin(), inside.end(),
                     [&](double a, double b) { return std::abs(a - partX) < std::abs(b - partX); });
    for (double x : inside)
        places.push_back({x, y});
    const double mid = (left + right) / 2 - w / 2;
    places.push_back({right + 50, y});
    places.push_back({left - 50 - w, y});
    for (double up : {800.0, 1050.0})
        for (double x : {mid, right + 50, left - 50 - w})
            places.push_back({x, y - up});
    return places;
}

// The places a height value may take: right-aligned to end 50 twips before
// its line, at the height the drawing gives it or centred on its stretch;
// else beyond the line (a value too wide to stand between two lines).
std::vector<QPointF> besideHeightLine(const Pen& pen, double lineX, double partY, double midY, const QString& text,
                                      double beyondX = -1) {
    const double w = pen.textBox(0, 0, {text}).width();
    const double h = pen.textBox(0, 0, {text}).height();
    std::vector<QPointF> places = {{lineX - 50 - w, partY}, {lineX - 50 - w, midY - h / 2}};
    if (beyondX >= 0)
        for (double shift : {0.0, -250.0, 250.0, -500.0, 500.0})
            places.push_back({beyondX, partY + shift});
    return places;
}

void placeValue(Pen& pen, const std::vector<QPointF>& places, const QString& text,
                const drawing::Layout* reserved = nullptr) {
    // A value keeps 40 twips from the lines beside it.
    const QPointF at = pen.clearPlace(places, {text}, reserved, 40);
    pen.text(at.x(), at.y(), {text});
}

// Where the double layout puts the label of the stem front face, on a
// leader 2000 twips long towards the height lines: the values placed beside
// the height lines keep clear of it.
drawing::Layout stemFrontLabel(const Pen& pen, const WallFigure& w) {
    const double X = w.X(((w.T + w.f + 0.04) + (w.T + 0.04)) / 2), Y = w.Y((w.h - w.D + 0.04) / 2);
    drawing::Layout l;
    l.addLine(X, Y, X - 2000, Y);
    l.addText(pen.textBox(X - 1950, Y - 200, {QStringLiteral("D10-300@(40)")}));
    return l;
}

void printDimensionValues(Pen& pen, const WallFigure& w, const DesignModel& m) {
    const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, B = w.B, h = w.h, p = w.p, a = w.a;
    const double D = w.D, H = w.H, kp = w.kp, kw = w.kw, kh = w.kh;
    const double Yd = w.dimensionRow();

    const QString vtt = mm(m.StemTopThickness);
    placeValue(pen, besideTicks(pen, w.X(T + f + tt / 2) - 150, 2300, w.X(T + f), w.X(T + f + tt), vtt), vtt);
    if (f != 0) {
        // The batter, narrow as a rule, stands left of its tick at the stem foot.
        const QString vf = mm(m.FrontBatter);
        const double wf = pen.textBox(0, 0, {vf}).width();
        placeValue(pen, {{w.X(T) - 300, 2300}, {w.X(T) - 50 - wf, 2300}}, vf);
    }
    // a and D between the two height lines (beyond the line at 1700 when
    // too wide for that); H, p and the key's height left of the line at 1200.
    const QString va = mm(m.BackfillAboveBase), vD = mm(m.BaseThickness), vH = mm(m.WallHeight),
                  vp = mm(m.StemProjection);
    const drawing::Layout stemLabel = stemFrontLabel(pen, w);
    placeValue(pen, besideHeightLine(pen, 1700, w.Y(p + a / 2) - 50, w.Y(p + a / 2), va, 1750), va, &stemLabel);
    placeValue(pen, besideHeightLine(pen, 1700, w.Y(a + p + D / 2) - 50, w.Y(a + p + D / 2), vD, 1750), vD,
               &stemLabel);
    placeValue(pen, besideHeightLine(pen, 1200, w.Y(p + H / 2) - 50, w.Y(p + H / 2), vH), vH);
    placeValue(pen, besideHeightLine(pen, 1200, w.Y(p / 2) - 50, w.Y(p / 2), vp), vp);
    if (w.hasKey()) {
        const QString vkh = mm(m.KeyHeight);
        placeValue(pen, besideHeightLine(pen, 1200, w.Y(h + kh / 2) - 150, w.Y(h + kh / 2), vkh), vkh);
    }
    if (w.hasToe()) {
        const QString vT = mm(m.ToeLength);
        placeValue(pen, besideTicks(pen, w.X(T / 2) - 250, Yd + 1800, 4000, w.X(T), vT), vT);
    }
    const QString vtb = mm(m.StemBottomThickness), vL = mm(m.HeelLength), vB = mm(m.BaseWidth);
    placeValue(pen, besideTicks(pen, (w.X(T) + w.X(T + tb)) / 2 - 150, Yd + 1800, w.X(T), w.X(T + tb), vtb), vtb);
    placeValue(pen, besideTicks(pen, (w.X(T + tb) + w.X(B)) / 2 - 150, Yd + 1800, w.X(T + tb), w.X(B), vL), vL);
    placeValue(pen, besideTicks(pen, (4000 + w.X(B)) / 2 - 100, Yd + 2300, 4000, w.X(B), vB), vB);
    if (w.hasKey()) {
        const QString vkp = mm(m.KeyPosition), vkw = mm(m.KeyWidth);
        placeValue(pen, besideTicks(pen, w.X(kp / 2) - 100, Yd + 1300, 4000, w.X(kp), vkp), vkp);
        placeValue(pen, besideTicks(pen, w.X(kp + kw / 2) - 150, Yd + 1300, w.X(kp), w.X(kp + kw), vkw), vkw);
    }
}

}  // namespace

void drawing::drawFrameFigure(Pen& pen, const WallFigure& w, const DesignModel& m) {
    drawOutline(pen, w, m);
    drawDimensionLines(pen, w);
    printDimensionValues(pen, w, m);
    pen.text(1500, 1500, {QStringLiteral("(　)内は、鉄筋のかぶり厚さ(コンクリート表面から鉄筋表面までの最小間隔)を示す。")});
}

void writeDrawingFrame(PageSurface& s, const DesignModel& m, const DrawingChoices&) {
    const WallFigure w = drawing::wallFigure(m);
    Pen pen(s);

    for (int i = 0; i < 5; ++i)
        s.print();
    s.print(QStringLiteral("            "), m.ChapterNo, QStringLiteral("－４ 略配筋図"));
    s.print();

    drawing::drawFrameFigure(pen, w, m);
}
