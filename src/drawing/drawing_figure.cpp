#include "drawing/drawing_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

namespace drawing {

WallFigure wallFigure(const DesignModel& m) {
    WallFigure w;
    w.T = m.ToeLength;
    w.L = m.HeelLength;
    w.B = m.BaseWidth;
    w.tt = m.StemTopThickness;
    w.tb = m.StemBottomThickness;
    w.f = m.FrontBatter;
    w.bb = m.BackBatter;
    w.D = m.BaseThickness;
    w.dh = m.HeelEndThickness;
    w.dt = m.ToeEndThickness;
    w.H = m.WallHeight;
    w.p = m.StemProjection;
    w.a = m.BackfillAboveBase;
    w.h = w.H + w.p;
    w.hb = w.a + w.p;
    w.hw = m.HaunchWidth;
    w.hh = m.HaunchHeight;
    w.kp = m.KeyPosition;
    w.kw = m.KeyWidth;
    w.kh = m.KeyHeight;
    w.scale = drawingScale(m);
    return w;
}

bool clipToHeelEnd(const WallFigure& w, double x1, double y1, double& x2, double& y2) {
    const double end = w.B - 0.06;
    if (x1 > end)
        return false;
    if (x2 > end) {
        y2 = y1 + (y2 - y1) * (end - x1) / (x2 - x1);
        x2 = end;
    }
    return true;
}

PartBars partBars(const DesignModel& m, const DrawingChoices& c) {
    PartBars b;
    b.spacing = drawingSpacings(c);
    for (size_t i = 0; i < 7; ++i) {
        b.name[i] = m.BarName[i];
        b.cover[i] = m.SectionCover[i];
        b.coverM[i] = double(m.SectionCover[i]) / 1000.0;
        const int pos = c.barList[i];
        b.list[i] = (pos >= 0 && pos <= 20) ? pos : -1;
    }
    return b;
}

void Pen::line(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    s_.line(x1, y1, x2, y2);
}

void Pen::text(double x, double y, const QStringList& items) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    s_.CurrentX = x;
    s_.CurrentY = y;
    if (!items.isEmpty())
        s_.printItems(items);
}

QStringList Pen::barLabel(const PartBars& b, SectionPart part, SectionPart coverOf) {
    const QString zero = QStringLiteral("0");
    return {b.name[idx(part)],
            QStringLiteral("-"),
            formatNumber(b.spacing[idx(part)], zero),
            QStringLiteral("@"),
            QStringLiteral("("),
            formatNumber(b.cover[idx(coverOf)], zero),
            QStringLiteral(")")};
}

QStringList Pen::nominalSlabLabel(const PartBars& b, SectionPart governing) {
    const QString text = nominalBarText(b.list[idx(governing)]);
    if (text.isEmpty())
        return {};
    return {text, QStringLiteral("("), formatNumber(b.cover[idx(governing)], QStringLiteral("0")), QStringLiteral(")")};
}

}  // namespace drawing

// ---- shared entry points ------------------------------------------------------------

namespace {

// The scale chosen by the base width alone.
float baseScale(const DesignModel& m) {
    const float base = f32(double(m.StemBottomThickness) + double(m.ToeLength) + double(m.HeelLength));
    if (base <= 1.6f)
        return 0.28f;
    const float wide = f32(0.22 * double(base));
    // A base beyond single precision's range would leave no finite scale:
    // the drawing then keeps the small-wall scale.
    return (std::isfinite(wide) && wide > 0) ? wide : 0.28f;
}

// The smallest scale at which the whole height with the key, and the base
// dimension rows below it, end above the page-number band: the stem top
// stays at Y 3500 and the base width line lies 2500 twips below the
// dimension row's origin Yd (the base bottom, or below the key).
double heightScale(const DesignModel& m) {
    const double h = double(m.WallHeight) + double(m.StemProjection);
    const double room = drawing::kDrawingBottom - 3500.0 - 2500.0;
    double s = 1000.0 * h / room;
    if (m.KeyHeight != 0) {
        s = std::max(s, 1000.0 * h / (room - 500.0));
        s = std::max(s, 1000.0 * (h + double(m.KeyHeight)) / (room - 300.0));
    }
    return s;
}

}  // namespace

float drawingScale(const DesignModel& m) {
    const float part = baseScale(m);
    const double tall = heightScale(m);
    if (!std::isfinite(tall) || tall <= double(part))
        return part;
    // Rounded up to single precision, so that the drawing never reaches
    // below its bottom.
    const float s = f32(tall);
    if (!std::isfinite(s))
        return part;
    return double(s) >= tall ? s : std::nextafter(s, std::numeric_limits<float>::infinity());
}

std::array<float, 7> drawingSpacings(const DrawingChoices& c) {
    std::array<float, 7> s{};
    for (size_t i = 0; i < 7; ++i) {
        const double v = leadingNumber(c.spacingText[i]);
        s[i] = fitsSingle(v) ? f32(v) : 0.0f;
    }
    return s;
}

QString nominalBarText(int listPosition) {
    if (listPosition < 0 || listPosition > 20)
        return QString();
    if (listPosition <= 1) return QStringLiteral("D10-300@");
    if (listPosition <= 7) return QStringLiteral("D13-300@");
    if (listPosition <= 13) return QStringLiteral("D16-300@");
    if (listPosition <= 19) return QStringLiteral("D19-300@");
    return QStringLiteral("D22-300@");
}

void writeReinforcementDrawing(PageSurface& s, const DesignModel& m, const DrawingChoices& c) {
    writeDrawingFrame(s, m, c);
    if (c.chk1 == 1)
        writeSingleReinforcement(s, m, c);
    else if (c.chk1 == 0)
        writeDoubleReinforcement(s, m, c);
}
