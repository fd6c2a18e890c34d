// Double reinforcement: bars near both faces of the stem, the heel, the toe
// and the key, the haunch bar, the main-bar labels of the parts and the
// nominal labels of the opposite faces.
#include "drawing/drawing_figure.h"
#include "drawing/reinforcement_drawing.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

#include <algorithm>
#include <utility>

using drawing::BentLabel;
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
    // Steps of 250 twips by which the lowest back-face label is raised.
    int raise = 0;
    // Where the last back-face label's leader starts (the lowest's).
    QPointF anchor;
    // Whether the toe's bottom labels keep clear of where the key back's
    // label goes too, not only of the key front's.
    bool keyBackReserved = false;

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
        anchor = {w.X(x), w.Y(y)};
        pen.straightLabel(anchor.x(), anchor.y(), 2000, 500, label);
    }

    void stemLabels() {
        const double T = w.T, f = w.f, tt = w.tt, tb = w.tb, h = w.h, D = w.D;
        // Front face: the nominal bars, governed by A (B when A has no bar).
        {
            const double x = ((T + f + 0.04) + (T + 0.04)) / 2;
            const double y = (h - D + 0.04) / 2;
            pen.straightLabel(w.X(x), w.Y(y), -2000, -1950,
                              nominalStemLabel(b, firstNamed(b, SectionPart::A, SectionPart::B)));
        }
        // Back face: parts A (upper third) and B (lower two thirds), both
        // with A's cover.
        const double xt = T + f + tt - cA(), xb = T + tb - cA();
        const double s = tb - (tt + f);
        const double y0 = h - D + 0.04;
        const double r = drawing::raisedShare(w, y0, lowest(), raise);
        if (sameBars(b, SectionPart::A, SectionPart::B)) {
            if (raise == 0)
                backFaceLabel((xt + xb) / 2, y0 / 2, Pen::barLabel(b, SectionPart::B, SectionPart::A));
            else
                backFaceLabel(xt + r * s, r * y0, Pen::barLabel(b, SectionPart::B, SectionPart::A));
        } else {
            const double X = w.X(xt + s / 3), Y = w.Y(y0 / 3);
            pen.line(X, Y, X - 100, Y);
            backFaceLabel(xt + s / 6, y0 / 6, Pen::barLabel(b, SectionPart::A, SectionPart::A));
            if (raise == 0)
                backFaceLabel(xt + 2 * s / 3, 2 * y0 / 3, Pen::barLabel(b, SectionPart::B, SectionPart::A));
            else
                backFaceLabel(xt + r * s, r * y0, Pen::barLabel(b, SectionPart::B, SectionPart::A));
        }
    }

    // The lowest back-face label's place on its bar and the highest it may
    // be raised to, as shares of the bar's height from the stem top: B's
    // label stays a step below the tick that ends part A.
    drawing::StemShare lowest() const {
        if (sameBars(b, SectionPart::A, SectionPart::B))
            return {1.0 / 2, 1.0 / 6, 0};
        return {2.0 / 3, 1.0 / 3, 1};
    }
    int raiseSteps() const { return drawing::raiseSteps(w, w.h - w.D + 0.04, lowest()); }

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
            pen.bentLabel({X, Y, Y - 700, 0, 1550, 50}, Pen::barLabel(b, SectionPart::C, SectionPart::C));
        } else {
            pen.line(w.X(xm), w.Y(ym), w.X(xm), w.Y(ym) + 100);
            const double Xc = w.X(tb + T + L / 4), Yc = w.Y(hb + cC() + (D - dh) / 4);
            const double Xd = w.X(tb + T + 3 * L / 4), Yd = w.Y(hb + cC() + 3 * (D - dh) / 4);
            // C's text reaches over D's leader: C's leader is the one that
            // lengthens, clear of where D goes.
            const BentLabel d{Xd, Yd, Yd - 350, 0, 1550, 100};
            const QStringList labelD = Pen::barLabel(b, SectionPart::D, SectionPart::C);
            const drawing::Layout dPlace = pen.planned(d, labelD);
            pen.bentLabel({Xc, Yc, Yc - 500, 0, 1550, 100}, Pen::barLabel(b, SectionPart::C, SectionPart::C), &dPlace);
            pen.bentLabel(d, labelD);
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
        pen.bentLabel({X, Y, Y + 1000, 0, run, dx}, Pen::nominalSlabLabel(b, firstNamed(b, SectionPart::D, SectionPart::C)));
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
            const double Xf = w.X(T / 4), Yf = w.Y(h - D + 0.75 * (D - dt) + cE());
            pen.bentLabelPair({Xe, Ye, Ye - 700, 0, -1550, -1450}, Pen::barLabel(b, SectionPart::E, SectionPart::E),
                     {Xf, Yf, Yf - 700, 0, -1550, -1450}, Pen::barLabel(b, SectionPart::F, SectionPart::E));
        } else {
            const double Y = w.Y(yT);
            pen.bentLabel({XT, Y, Y - 700, 0, -1550, -1450},
                          mainOnTop ? Pen::barLabel(b, SectionPart::E, SectionPart::E) : Pen::nominalSlabLabel(b, governing));
        }

        // Bottom face. A label whose leader drops between a key under the
        // toe and the stem, turning towards the toe end under the key,
        // would shut in the key back's label, which leans down towards the
        // heel: where the toe's labels are placed again clear of that
        // label, such a label turns towards the heel instead.
        const auto towardsHeel = [&](double X) { return keyBackReserved && w.hasKey() && X > w.X(w.kp + w.kw); };
        if (!mainOnTop && split) {
            pen.line(XT, w.Y(yB), XT, w.Y(yB) - 100);
            // The E label sits at the mean of T and 0.75 m.
            const double Xe = w.X((0.75 + T) / 2), Y = w.Y(yB);
            const double Xf = w.X(T / 4);
            const drawing::Layout key = keyFrontPlace();
            const QStringList labelE = Pen::barLabel(b, SectionPart::E, SectionPart::E);
            const QStringList labelF = Pen::barLabel(b, SectionPart::F, SectionPart::E);
            if (towardsHeel(Xe) && !towardsHeel(Xf)) {
                pen.bentLabel({Xe, Y, Y + 1000, 0, 1550, 100}, labelE, &key);
                pen.bentLabel({Xf, Y, Y + 700, 0, -1550, -1500}, labelF, &key);
            } else {
                pen.bentLabelPair({Xe, Y, Y + 1000, 0, -1550, -1500}, labelE, {Xf, Y, Y + 700, 0, -1550, -1500}, labelF,
                                  &key);
            }
        } else {
            const double Y = w.Y(yB);
            const drawing::Layout key = keyFrontPlace();
            const QStringList label =
                mainOnTop ? Pen::nominalSlabLabel(b, governing) : Pen::barLabel(b, SectionPart::E, SectionPart::E);
            if (towardsHeel(XT))
                pen.bentLabel({XT, Y, Y + 1000, 0, 1550, 100}, label, &key);
            else
                pen.bentLabel({XT, Y, Y + 1000, 0, -1550, -1500}, label, &key);
        }
    }

    // The key's front label, drawn after the toe's: its leader runs down
    // towards the toe end, so the toe's bottom labels keep clear of it.
    BentLabel keyFrontLabel() const {
        const double yK = ((w.h + w.kh - 0.06) + (w.h - 0.06)) / 2;
        const double X = w.X(w.kp + cG()), Y = w.Y(yK);
        return {X, Y, Y + 1250, -500, -1550, -2000};
    }
    drawing::Layout keyFrontPlace() const {
        if (!w.hasKey())
            return {};
        drawing::Layout out = pen.planned(keyFrontLabel(), Pen::barLabel(b, SectionPart::G, SectionPart::G));
        if (keyBackReserved)
            out.add(pen.planned(keyBackLabel(), Pen::nominalSlabLabel(b, SectionPart::G)));
        return out;
    }
    // The key back's label, leaning down towards the heel.
    BentLabel keyBackLabel() const {
        const double yK = ((w.h + w.kh - 0.06) + (w.h - 0.06)) / 2;
        const double X = w.X(w.kp + w.kw - cG()), Y = w.Y(yK);
        return {X, Y, Y + 1250, 500, 1550, 550};
    }

    void keyLabels() {
        if (!w.hasKey())
            return;
        pen.bentLabel(keyFrontLabel(), Pen::barLabel(b, SectionPart::G, SectionPart::G));
        pen.bentLabel(keyBackLabel(), Pen::nominalSlabLabel(b, SectionPart::G));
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
        const double x1 = T + 0.04 + f * (hh + D) / h;
        // On a low wall that point lies above the stem top: the bar then
        // starts where the stem bars do.
        double y1 = std::max(hb - hh - sh / 3, 0.04);
        double x2 = tb + T + hw + sh / 3, y2 = h - cC();
        // A flat bar would cut across the corners of the haunch into the
        // backfill: its upper end moves down the stem front bar until the
        // bar passes the cover below both corners.
        for (const auto& [cx, cy] : {std::pair{T + tb, hb - hh}, std::pair{T + tb + hw, hb}}) {
            if (cx <= x1 || cx >= x2)
                continue;
            const double below = cy + cC();
            const double atCorner = y1 + (y2 - y1) * (cx - x1) / (x2 - x1);
            if (atCorner < below)
                y1 = y2 + (below - y2) * (x2 - x1) / (x2 - cx);
        }
        // On a short heel the bar ends at the heel end bar.
        if (!drawing::clipToHeelEnd(w, x1, y1, x2, y2))
            return;
        const double xm = (x1 + x2) / 2, ymid = (y1 + y2) / 2;
        const double yH = ((h - dh + cC()) + (hb + cC())) / 2;

        seg(x1, y1, x2, y2);
        const double X = w.X(xm);
        pen.bentLabel({X, w.Y(ymid), w.Y(yH) - 800, 0, 1200, 50},
                      Pen::nominalSlabLabel(b, firstNamed(b, SectionPart::D, SectionPart::C)));
    }
};

}  // namespace

void drawing::drawDoubleBars(Pen& pen, const WallFigure& w, const DesignModel& m, const DrawingChoices& c) {
    const PartBars b = drawing::partBars(m, c);
    const auto drawAll = [&](Pen& p, int raise, bool keyBackReserved) {
        Drawer d{w, b, m, p, raise};
        d.keyBackReserved = keyBackReserved;
        d.barLines();
        d.stemLabels();
        d.heelLabels();
        d.toeLabels();
        d.keyLabels();
        d.haunchBar();
        return d.anchor;
    };
    drawing::drawLeastCrossed(pen, Drawer{w, b, m, pen}.raiseSteps(), [&](Pen& p, int raise) -> QPointF {
        Pen first = p.trial();
        const QPointF anchor = drawAll(first, raise, false);
        const drawing::Layout& before = p.layout();
        const int crossing = first.layout().crossingLeadersSince(before);
        // Where a leader is crossed under a key beside a toe, the toe's
        // bottom labels may stand where the key back's label leans down
        // past them: they are placed again clear of that label too, taken
        // where that leaves fewer leaders crossing and nothing more crowded.
        if (w.hasKey() && w.hasToe() && crossing > 0) {
            Pen again = p.trial();
            const QPointF moved = drawAll(again, raise, true);
            const drawing::Layout& a = again.layout();
            const drawing::Layout& f = first.layout();
            if (a.crossingLeadersSince(before) < crossing && a.crowdedTextsSince(before) <= f.crowdedTextsSince(before) &&
                a.crossedTextsSince(before) <= f.crossedTextsSince(before) &&
                a.cutLinesSince(before) <= f.cutLinesSince(before)) {
                p.adopt(again);
                return moved;
            }
        }
        p.adopt(first);
        return anchor;
    });
}

void writeDoubleReinforcement(PageSurface& s, const DesignModel& m, const DrawingChoices& c) {
    drawing::writeBarsOverFrame(s, m, c, drawing::drawDoubleBars);
}
