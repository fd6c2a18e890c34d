// Single reinforcement: the main bars on the tension faces only (stem back,
// heel top, the toe face that carries the toe's main bars, key front) and a
// bar across the haunch, each with its main-bar labels.
#include "drawing/drawing_figure.h"
#include "drawing/reinforcement_drawing.h"

#include "model/DesignModel.h"
#include "report/page_surface.h"

using drawing::BentLabel;
using drawing::idx;
using drawing::PartBars;
using drawing::Pen;
using drawing::WallFigure;

namespace {

bool sameBars(const PartBars& b, SectionPart p, SectionPart q) {
    return b.name[idx(p)] == b.name[idx(q)] && b.spacing[idx(p)] == b.spacing[idx(q)];
}

struct Drawer {
    const WallFigure& w;
    const PartBars& b;
    Pen& pen;
    bool toeMainOnTop;
    // Steps of 250 twips by which the lowest stem label is raised.
    int raise = 0;
    // Where the last back-face label's leader starts (the lowest's).
    QPointF anchor;

    double cA() const { return b.coverM[idx(SectionPart::A)]; }
    double cC() const { return b.coverM[idx(SectionPart::C)]; }
    double cE() const { return b.coverM[idx(SectionPart::E)]; }
    double cG() const { return b.coverM[idx(SectionPart::G)]; }
    double xt() const { return w.T + w.f + w.tt - cA(); }   // stem bar, upper end
    double xb() const { return w.T + w.tb - cA(); }         // stem bar, lower end
    // Mean depth of the heel top bar's two ends.
    double heelMidDepth() const { return ((w.h - w.dh + cC()) + (w.hb + cC())) / 2; }

    void seg(double x1, double y1, double x2, double y2) { pen.line(w.X(x1), w.Y(y1), w.X(x2), w.Y(y2)); }

    void barLines() {
        const double T = w.T, L = w.L, tb = w.tb, h = w.h, hb = w.hb, D = w.D, dh = w.dh, dt = w.dt;
        if (w.hasHeel()) {
            seg(xt(), 0.04, xb(), h - D + cC());                          // stem back
            seg(xb(), hb + cC(), T + tb + L - 0.06, h - dh + cC());       // heel top
        } else {
            seg(xt(), 0.04, xb(), h - cE());                              // stem back to the base bottom
        }
        if (w.hasToe()) {
            if (!toeMainOnTop) {
                seg(xb(), h - cE(), 0.06, h - cE());                      // toe bottom
                seg(xb(), hb + cA(), xb(), h - cE());                     // link down from the stem bar
            } else {
                seg(xb(), h - D + cE(), 0.06, h - dt + cE());             // toe top
            }
        }
        if (w.hasKey())
            seg(w.kp + cG(), w.h - cG(), w.kp + cG(), w.h + w.kh - cE());  // key front
    }

    void stemLabel(double x, double y, const QStringList& label) {
        anchor = {w.X(x), w.Y(y)};
        pen.straightLabel(anchor.x(), anchor.y(), 2000, 500, label);
    }

    void stemLabels() {
        const double s = w.tb - (w.tt + w.f);
        const double y0 = stemHeight();
        const double r = drawing::raisedShare(w, y0, lowest(), raise);
        if (sameBars(b, SectionPart::A, SectionPart::B)) {
            if (raise == 0)
                stemLabel((xt() + xb()) / 2, y0 / 2, Pen::barLabel(b, SectionPart::B, SectionPart::A));
            else
                stemLabel(xt() + r * s, r * y0, Pen::barLabel(b, SectionPart::B, SectionPart::A));
            return;
        }
        // Split at half height, labels at one and three quarters.
        const double X = w.X((xt() + xb()) / 2), Y = w.Y(y0 / 2);
        pen.line(X, Y, X - 100, Y);
        stemLabel(xt() + s / 4, y0 / 4, Pen::barLabel(b, SectionPart::A, SectionPart::A));
        if (raise == 0)
            stemLabel(xt() + 3 * s / 4, 3 * y0 / 4, Pen::barLabel(b, SectionPart::B, SectionPart::A));
        else
            stemLabel(xt() + r * s, r * y0, Pen::barLabel(b, SectionPart::B, SectionPart::A));
    }

    double stemHeight() const { return w.h - w.D + 0.04; }
    // The lowest stem label's place on the bar and the highest it may be
    // raised to, as shares of the bar's height from the stem top: B's label
    // stays a step below the tick at the split.
    drawing::StemShare lowest() const {
        if (sameBars(b, SectionPart::A, SectionPart::B))
            return {1.0 / 2, 1.0 / 6, 0};
        return {3.0 / 4, 1.0 / 2, 1};
    }
    int raiseSteps() const { return drawing::raiseSteps(w, stemHeight(), lowest()); }

    void heelLabels() {
        if (!w.hasHeel())
            return;
        const double T = w.T, tb = w.tb, L = w.L, hb = w.hb, D = w.D, dh = w.dh;
        const double xm = ((T + tb + L - 0.06) + (T + tb)) / 2;
        const double ym = heelMidDepth();
        if (b.spacing[idx(SectionPart::D)] == 0 || sameBars(b, SectionPart::C, SectionPart::D)) {
            const double X = w.X(xm), Y = w.Y(ym);
            pen.bentLabel({X, Y, Y - 700, 0, 1550, 50}, Pen::barLabel(b, SectionPart::C, SectionPart::C));
            return;
        }
        pen.line(w.X(xm), w.Y(ym), w.X(xm), w.Y(ym) + 100);
        const double Xc = w.X(T + tb + L / 4), Yc = w.Y(hb + cC() + (D - dh) / 4);
        const double Xd = w.X(T + tb + 3 * L / 4), Yd = w.Y(hb + cC() + 3 * (D - dh) / 4);
        pen.bentLabelPair({Xc, Yc, Yc - 500, 0, 1550, 100}, Pen::barLabel(b, SectionPart::C, SectionPart::C),
                 {Xd, Yd, Yd - 350, 0, 1550, 100}, Pen::barLabel(b, SectionPart::D, SectionPart::C));
    }

    void toeLabels() {
        if (!w.hasToe())
            return;
        const double T = w.T, h = w.h, D = w.D, dt = w.dt;
        const bool shared = b.spacing[idx(SectionPart::F)] == 0 || sameBars(b, SectionPart::E, SectionPart::F);
        const double xn = (T + 0.04) / 2;
        const QStringList labelE = Pen::barLabel(b, SectionPart::E, SectionPart::E);
        const QStringList labelF = Pen::barLabel(b, SectionPart::F, SectionPart::E);

        if (toeMainOnTop) {
            const double ytm = ((h - dt + cE()) + (h - D + cE())) / 2;
            if (shared) {
                const double X = w.X(xn), Y = w.Y(ytm);
                pen.bentLabel({X, Y, Y - 700, 0, -1550, -1450}, labelE);
                return;
            }
            pen.line(w.X(xn), w.Y(ytm), w.X(xn), w.Y(ytm) + 100);
            const double Xe = w.X(0.75 * T), Ye = w.Y(h - D + (D - dt) / 4 + cE());
            const double Xf = w.X(T / 4), Yf = w.Y(h - D + 0.75 * (D - dt) + cE());
            pen.bentLabelPair({Xe, Ye, Ye - 700, 0, -1550, -1450}, labelE, {Xf, Yf, Yf - 700, 0, -1550, -1450}, labelF);
            return;
        }
        const double Y = w.Y(h - cE());
        const drawing::Layout key = keyPlace();
        if (shared) {
            const double X = w.X(xn);
            pen.bentLabel({X, Y, Y + 1000, 0, -1550, -1500}, labelE, &key);
            return;
        }
        pen.line(w.X(xn), Y, w.X(xn), Y - 100);
        // The E label sits at the mean of T and 0.75 m.
        const double Xe = w.X((0.75 + T) / 2);
        const double Xf = w.X(T / 4);
        pen.bentLabelPair({Xe, Y, Y + 1000, 0, -1550, -1500}, labelE, {Xf, Y, Y + 700, 0, -1550, -1500}, labelF, &key);
    }

    // The key's label, drawn after the toe's: its leader runs down towards
    // the toe end, so the toe's bottom labels keep clear of it.
    BentLabel keyLabelPlace() const {
        const double X = w.X(w.kp + cG()), Y = w.Y(((w.h + w.kh - 0.06) + (w.h - 0.06)) / 2);
        return {X, Y, Y + 1250, -500, -1550, -2000};
    }
    drawing::Layout keyPlace() const {
        if (!w.hasKey())
            return {};
        return pen.planned(keyLabelPlace(), Pen::barLabel(b, SectionPart::G, SectionPart::G));
    }

    void keyLabel() {
        if (!w.hasKey())
            return;
        pen.bentLabel(keyLabelPlace(), Pen::barLabel(b, SectionPart::G, SectionPart::G));
    }

    void haunchBar() {
        // The bar's ends are placed by shares of the wall height and of the
        // heel length: without either there is no place for it.
        if (!w.hasHaunch() || w.h == 0 || w.L == 0)
            return;
        const double T = w.T, tb = w.tb, h = w.h, hb = w.hb, D = w.D, dh = w.dh, L = w.L;
        const double hw = w.hw, hh = w.hh, bb = w.bb;
        const double x1 = xb() - bb * (hh + D - 0.2) / h, y1 = hb - hh + 0.03;
        double x2 = T + tb + hw - 0.02, y2 = hb + cC() + (D - dh) * hw / L;
        // A haunch wider than the heel: the bar ends at the heel end.
        if (!drawing::clipToHeelEnd(w, x1, y1, x2, y2))
            return;
        const double xm = (x1 + x2) / 2, ymid = (y1 + y2) / 2;
        const double ym = heelMidDepth();

        seg(x1, y1, x2, y2);
        const double X = w.X(xm);
        const QString& nameA = b.name[idx(SectionPart::A)];
        BentLabel l{X, w.Y(ymid), w.Y(ym) - 800, 0, 1550, 50};
        l.turnFirst = true;
        pen.bentLabel(l, {nameA.isEmpty() ? b.name[idx(SectionPart::B)] : nameA, QStringLiteral("-300@(60)")});
    }
};

}  // namespace

void drawing::drawSingleBars(Pen& pen, const WallFigure& w, const DesignModel& m, const DrawingChoices& c) {
    const PartBars b = drawing::partBars(m, c);
    // Part E's moments decide the face of the toe's main bars; equal moments
    // put them on top.
    const bool toeMainOnTop = m.SectionMoment[9] >= m.SectionMoment[10];
    drawing::drawLeastCrossed(pen, Drawer{w, b, pen, toeMainOnTop}.raiseSteps(), [&](Pen& p, int raise) -> QPointF {
        Drawer d{w, b, p, toeMainOnTop, raise};
        d.barLines();
        d.stemLabels();
        d.heelLabels();
        d.toeLabels();
        d.keyLabel();
        d.haunchBar();
        return d.anchor;
    });
}

void writeSingleReinforcement(PageSurface& s, const DesignModel& m, const DrawingChoices& c) {
    drawing::writeBarsOverFrame(s, m, c, drawing::drawSingleBars);
}
