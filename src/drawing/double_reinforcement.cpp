// Double reinforcement: bars near both faces of the stem, the heel, the toe
// and the key, the haunch bar, the main-bar labels of the parts and the
// nominal labels of the opposite faces.
#include "drawing/drawing_figure.h"
#include "drawing/reinforcement_drawing.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

using drawing::idx;
using drawing::PartBars;
using drawing::Pen;
using drawing::WallFigure;

namespace {

// The stem front face is always labelled with its fixed 40 mm cover.
QStringList nominalStemLabel(const PartBars& b, SectionPart governing) {
    const QString text = nominalBarText(b.list[idx(governing)]);
    if (text.isEmpty())
        return {};
    return {text, QStringLiteral("(40)")};
}

// The part that governs a nominal label: the first one with a bar name.
SectionPart firstNamed(const PartBars& b, SectionPart first, SectionPart otherwise) {
    return b.name[idx(first)].isEmpty() ? otherwise : first;
}

bool sameBars(const PartBars& b, SectionPart p, SectionPart q) {
    return b.name[idx(p)] == b.name[idx(q)] && b.spacing[idx(p)] == b.spacing[idx(q)];
}

struct Drawer {
    const WallFigure& w;
    const PartBars& b;
    const DesignModel& m;
    Pen& pen;

    double cA() const { return b.coverM[idx(SectionPart::A)]; }
    double cC() const { return b.coverM[idx(SectionPart::C)]; }
    double cE() const { return b.coverM[idx(SectionPart::E)]; }
    double cG() const { return b.coverM[idx(SectionPart::G)]; }

    void seg(double x1, double y1, double x2, double y2) { pen.line(w.X(x1), w.Y(y1), w.X(x2), w.Y(y2)); }

    void barLines() {
        const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, L = w.L, B = w.B, h = w.h, hb = w.hb;
        const double D = w.D, dh = w.dh, dt = w.dt, kp = w.kp, kw = w.kw, kh = w.kh;
        if (w.hasHeel()) {
            seg(T + f + 0.04, 0.04, T + 0.04, h - cC());                    // stem front
            seg(T + f + tt - cA(), 0.04, T + tb - cA(), h - cC());          // stem back
            seg(T + 0.04, hb + cC(), tb + T + L - 0.06, h - dh + cC());     // heel top
            seg(B - 0.06, h - dh + cC(), B - 0.06, h - cC());               // heel end
            seg(T + 0.04, h - cC(), B - 0.06, h - cC());                    // base bottom
        } else {
            seg(T + f + 0.04, 0.04, T + 0.04, h - cE());
            seg(T + f + tt - cA(), 0.04, T + tb - cA(), h - cE());
            // The base top bar ends below the back bar's upper end.
            seg(T + 0.04, h - D + cE(), T + f + tt - cA(), h - D + cE());
        }
        if (w.hasToe()) {
            seg(T + 0.04, h - D + cE(), 0.06, h - dt + cE());               // toe top
            seg(0.06, h - dt + cE(), 0.06, h - cE());                       // toe end
            const double from = w.hasHeel() ? T + 0.04 : T + tb - cA();
            seg(from, h - cE(), 0.06, h - cE());                            // toe bottom
        }
        if (w.hasKey()) {
            seg(kp + cG(), h - cG(), kp + cG(), h + kh - cE());             // key front
            seg(kp + kw - cG(), h - cG(), kp + kw - cG(), h + kh - cE());   // key back
            seg(kp + cG(), h + kh - cG(), kp + kw - cG(), h + kh - cG());   // key bottom
        }
    }

    // A straight leader of 2000 twips towards the heel with the label above it.
    void backFaceLabel(double x, double y, const QStringList& label) {
        const double X = w.X(x), Y = w.Y(y);
        pen.line(X, Y, X + 2000, Y);
        pen.text(X + 500, Y - 200, label);
    }

    void stemLabels() {
        const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, h = w.h, D = w.D;
        // Front face: the nominal bars, governed by A (B when A has no bar).
        {
            const double x = ((T + f + 0.04) + (T + 0.04)) / 2;
            const double y = (h - D + 0.04) / 2;
            const double X = w.X(x), Y = w.Y(y);
            pen.line(X, Y, X - 2000, Y);
            pen.text(X - 1950, Y - 200, nominalStemLabel(b, firstNamed(b, SectionPart::A, SectionPart::B)));
        }
        // Back face: parts A (upper third) and B (lower two thirds), both
        // with A's cover.
        const double xt = T + f + tt - cA(), xb = T + tb - cA();
        const double s = tb - (tt + f);
        const double y0 = h - D + 0.04;
        if (sameBars(b, SectionPart::A, SectionPart::B)) {
            backFaceLabel((xt + xb) / 2, y0 / 2, Pen::barLabel(b, SectionPart::B, SectionPart::A));
        } else {
            const double X = w.X(xt + s / 3), Y = w.Y(y0 / 3);
            pen.line(X, Y, X - 100, Y);
            backFaceLabel(xt + s / 6, y0 / 6, Pen::barLabel(b, SectionPart::A, SectionPart::A));
            backFaceLabel(xt + 2 * s / 3, 2 * y0 / 3, Pen::barLabel(b, SectionPart::B, SectionPart::A));
        }
    }

    // A bent leader: up or down by rise twips, then sideways by run twips.
    void bentLeader(double X, double Y, double rise, double run) {
        pen.line(X, Y, X, Y + rise);
        pen.line(X, Y + rise, X + run, Y + rise);
    }

    void heelLabels() {
        if (!w.hasHeel())
            return;
        const double T = w.T, tb = w.tb, L = w.L, B = w.B, h = w.h, hb = w.hb, D = w.D, dh = w.dh;
        const double kp = w.kp, kw = w.kw;
        const double xm = ((tb + T + L - 0.06) + (tb + T)) / 2;
        const double ym = ((h - dh + cC()) + (hb + cC())) / 2;

        // Top face: parts C and D, both with C's cover.
        if (b.spacing[idx(SectionPart::D)] == 0 || sameBars(b, SectionPart::C, SectionPart::D)) {
            const double X = w.X(xm), Y = w.Y(ym);
            bentLeader(X, Y, -700, 1550);
            pen.text(X + 50, Y - 900, Pen::barLabel(b, SectionPart::C, SectionPart::C));
        } else {
            pen.line(w.X(xm), w.Y(ym), w.X(xm), w.Y(ym) + 100);
            const double Xc = w.X(tb + T + L / 4), Yc = w.Y(hb + cC() + (D - dh) / 4);
            bentLeader(Xc, Yc, -500, 1550);
            pen.text(Xc + 100, Yc - 700, Pen::barLabel(b, SectionPart::C, SectionPart::C));
            const double Xd = w.X(tb + T + 3 * L / 4), Yd = w.Y(hb + cC() + 3 * (D - dh) / 4);
            bentLeader(Xd, Yd, -350, 1550);
            pen.text(Xd + 100, Yd - 550, Pen::barLabel(b, SectionPart::D, SectionPart::C));
        }

        // Bottom face: the nominal bars, placed clear of the key.
        double x = xm, run = 1550, dx = 100;
        if (w.hasKey()) {
            if (f32(kw + kp) >= f32(tb + T + L / 2)) {
                x = (tb + T + kp) / 2;
                run = -1550;
                dx = -1450;
            } else {
                x = (kp + B + kw) / 2;
                dx = 150;
            }
        }
        const double X = w.X(x), Y = w.Y(h - cC());
        bentLeader(X, Y, 1000, run);
        pen.text(X + dx, Y + 800, Pen::nominalSlabLabel(b, firstNamed(b, SectionPart::D, SectionPart::C)));
    }

    void toeLabels() {
        if (!w.hasToe())
            return;
        const double T = w.T, h = w.h, D = w.D, dt = w.dt;
        // Part E's moments decide the face of the toe's main bars; equal
        // moments put them on top.
        const bool mainOnTop = m.SectionMoment[9] >= m.SectionMoment[10];
        const bool noF = b.spacing[idx(SectionPart::F)] == 0;
        const bool split = !noF && !sameBars(b, SectionPart::E, SectionPart::F);
        const SectionPart governing = noF ? SectionPart::E : firstNamed(b, SectionPart::F, SectionPart::E);

        const double xT = (T + 0.04) / 2;
        const double yT = ((h - dt + cE()) + (h - D + cE())) / 2;
        const double yB = h - cE();
        const double XT = w.X(xT);

        // Top face.
        if (mainOnTop && split) {
            pen.line(XT, w.Y(yT), XT, w.Y(yT) + 100);
            const double Xe = w.X(0.75 * T), Ye = w.Y(h - D + (D - dt) / 4 + cE());
            bentLeader(Xe, Ye, -700, -1550);
            pen.text(Xe - 1450, Ye - 900, Pen::barLabel(b, SectionPart::E, SectionPart::E));
            const double Xf = w.X(T / 4), Yf = w.Y(h - D + 0.75 * (D - dt) + cE());
            bentLeader(Xf, Yf, -700, -1550);
            pen.text(Xf - 1450, Yf - 900, Pen::barLabel(b, SectionPart::F, SectionPart::E));
        } else {
            const double Y = w.Y(yT);
            bentLeader(XT, Y, -700, -1550);
            pen.text(XT - 1450, Y - 900,
                     mainOnTop ? Pen::barLabel(b, SectionPart::E, SectionPart::E) : Pen::nominalSlabLabel(b, governing));
        }

        // Bottom face.
        if (!mainOnTop && split) {
            pen.line(XT, w.Y(yB), XT, w.Y(yB) - 100);
            // The E label sits at the mean of T and 0.75 m.
            const double Xe = w.X((0.75 + T) / 2), Y = w.Y(yB);
            bentLeader(Xe, Y, 1000, -1550);
            pen.text(Xe - 1500, Y + 800, Pen::barLabel(b, SectionPart::E, SectionPart::E));
            const double Xf = w.X(T / 4);
            bentLeader(Xf, Y, 700, -1550);
            pen.text(Xf - 1500, Y + 500, Pen::barLabel(b, SectionPart::F, SectionPart::E));
        } else {
            const double Y = w.Y(yB);
            bentLeader(XT, Y, 1000, -1550);
            pen.text(XT - 1500, Y + 800,
                     mainOnTop ? Pen::nominalSlabLabel(b, governing) : Pen::barLabel(b, SectionPart::E, SectionPart::E));
        }
    }

    void keyLabels() {
        if (!w.hasKey())
            return;
        const double h = w.h, kp = w.kp, kw = w.kw, kh = w.kh;
        const double yK = ((h + kh - 0.06) + (h - 0.06)) / 2;
        {
            const double X = w.X(kp + cG()), Y = w.Y(yK);
            pen.line(X, Y, X - 500, Y + 1250);
            pen.line(X - 500, Y + 1250, X - 2050, Y + 1250);
            pen.text(X - 2000, Y + 1050, Pen::barLabel(b, SectionPart::G, SectionPart::G));
        }
        {
            const double X = w.X(kp + kw - cG()), Y = w.Y(yK);
            pen.line(X, Y, X + 500, Y + 1250);
            pen.line(X + 500, Y + 1250, X + 2050, Y + 1250);
            pen.text(X + 550, Y + 1050, Pen::nominalSlabLabel(b, SectionPart::G));
        }
    }

    void haunchBar() {
        // The bar's upper end is placed along the stem front bar by a share
        // of the whole height: a wall of no height has no place for it. Its
        // lower end is anchored in the heel: without a heel there is no
        // concrete for it (it would lie in the backfill).
        if (!w.hasHaunch() || w.h == 0 || !w.hasHeel())
            return;
        const double T = w.T, f = w.f, tb = w.tb, h = w.h, hb = w.hb, D = w.D, dh = w.dh;
        const double hw = w.hw, hh = w.hh;
        const double sh = (tb + T + hw) - (f + T + 0.04);
        const double x1 = T + 0.04 + f * (hh + D) / h, y1 = hb - hh - sh / 3;
        double x2 = tb + T + hw + sh / 3, y2 = h - cC();
        // On a short heel the bar ends at the heel end bar.
        if (!drawing::clipToHeelEnd(w, x1, y1, x2, y2))
            return;
        const double xm = (x1 + x2) / 2, ymid = (y1 + y2) / 2;
        const double yH = ((h - dh + cC()) + (hb + cC())) / 2;

        seg(x1, y1, x2, y2);
        const double X = w.X(xm);
        pen.line(X, w.Y(ymid), X, w.Y(yH) - 800);
        pen.line(X, w.Y(yH) - 800, X + 1200, w.Y(yH) - 800);
        pen.text(X + 50, w.Y(yH) - 1000, Pen::nominalSlabLabel(b, firstNamed(b, SectionPart::D, SectionPart::C)));
    }
};

}  // namespace

void writeDoubleReinforcement(PageSurface& s, const DesignModel& m, const DrawingChoices& c) {
    const WallFigure w = drawing::wallFigure(m);
    const PartBars b = drawing::partBars(m, c);
    Pen pen(s);
    Drawer d{w, b, m, pen};
    d.barLines();
    d.stemLabels();
    d.heelLabels();
    d.toeLabels();
    d.keyLabels();
    d.haunchBar();
}
