#include "stability/base_pressure_diagram.h"

#include "platform/numbers.h"

#include <QColor>
#include <cmath>
#include <initializer_list>

namespace {

struct Seg { double x1, y1, x2, y2; };
struct Lab { const char* text; double x, y; };

struct Picture {
    std::initializer_list<Seg> lines;
    std::initializer_list<Lab> labels;
};

void draw(VbCanvas& c, const Picture& p) {
    const QColor black(0, 0, 0);
    c.setDrawWidth(1);
    c.setDrawStyle(Qt::SolidLine);
    for (const Seg& s : p.lines)
        c.Line(s.x1, s.y1, s.x2, s.y2, black);
    c.setForeColor(black);
    for (const Lab& l : p.labels) {
        c.setCurrentX(l.x);
        c.setCurrentY(l.y);
        c.Print(QString::fromUtf8(l.text));
    }
}

void drawBuilding(VbCanvas& c, BasePressureShape shape) {
    switch (shape) {
    case BasePressureShape::TrapezoidToe:
        draw(c, {{{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700}, {1560, 4000, 3600, 3700},
                  {2160, 3420, 2160, 3930}, {2580, 3420, 2580, 3870}, {1560, 4500, 3600, 4500}},
                 {{"σmax", 1000, 3600}, {"σmin", 3650, 3500}, {"σ1", 1860, 3600},
                  {"σ2", 2630, 3550}, {"L1", 1800, 4300}, {"L2", 3000, 4300}}});
        break;
    case BasePressureShape::TrapezoidHeel:
        draw(c, {{{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000}, {1560, 3700, 3600, 4000},
                  {2160, 3420, 2160, 3800}, {2580, 3420, 2580, 3860}, {1560, 4500, 3600, 4500}},
                 {{"σmax", 3650, 3600}, {"σmin", 1000, 3500}, {"σ1", 1860, 3500},
                  {"σ2", 2630, 3550}, {"L1", 1800, 4300}, {"L2", 3000, 4300}}});
        break;
    case BasePressureShape::TriangleToe:
        draw(c, {{{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420}, {2160, 3420, 2160, 3670},
                  {2580, 3420, 2580, 3600}, {1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}},
                 {{"σmax", 1000, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3550},
                  {"L1", 1800, 4300}, {"L2", 2900, 4300}}});
        break;
    case BasePressureShape::TriangleHeel:
        draw(c, {{{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800}, {2160, 3420, 2160, 3500},
                  {2580, 3420, 2580, 3600}, {1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}},
                 {{"σmax", 3650, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3430},
                  {"L1", 1900, 4300}, {"L2", 3000, 4300}}});
        break;
    case BasePressureShape::None:
        break;
    }
}

void drawRoad(VbCanvas& c, BasePressureShape shape) {
    switch (shape) {
    case BasePressureShape::TrapezoidToe:
        draw(c, {{{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700}, {1560, 4000, 3600, 3700},
                  {2580, 3420, 2580, 3870}, {1560, 4500, 3600, 4500}},
                 {{"σ1", 1200, 3600}, {"σ2", 3650, 3500}, {"σ3", 2630, 3550},
                  {"L1", 2000, 4300}, {"L2", 3050, 4300}}});
        break;
    case BasePressureShape::TrapezoidHeel:
        draw(c, {{{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000}, {1560, 3700, 3600, 4000},
                  {2580, 3420, 2580, 3860}, {1560, 4500, 3600, 4500}},
                 {{"σ1", 3650, 3600}, {"σ2", 1200, 3500}, {"σ3", 2630, 3550},
                  {"L1", 2000, 4300}, {"L2", 3050, 4300}}});
        break;
    case BasePressureShape::TriangleToe:
        draw(c, {{{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420}, {2580, 3420, 2580, 3600},
                  {1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}},
                 {{"σ1", 1000, 3500}, {"σ3", 2630, 3550}, {"L1", 2000, 4300}, {"L2", 2950, 4300}}});
        break;
    case BasePressureShape::TriangleHeel:
        draw(c, {{{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800}, {2580, 3420, 2580, 3600},
                  {1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}},
                 {{"σ1", 3650, 3500}, {"σ3", 2630, 3430}, {"L1", 2100, 4300}, {"L2", 3050, 4300}}});
        break;
    case BasePressureShape::None:
        break;
    }
}

}  // namespace

BasePressureShape basePressureShape(float eccentricity, float baseWidth) {
    // Without a usable base width (incomplete dimensions) the ratio has no
    // value: no shape rather than one chosen by a NaN comparison.
    if (!(baseWidth > 0.0f) || !std::isfinite(baseWidth) || !std::isfinite(eccentricity))
        return BasePressureShape::None;
    const float r = f32(std::fabs(static_cast<double>(eccentricity)) / baseWidth);
    const float s = f32(1.0 / 6.0);
    const bool toe = eccentricity >= 0.0f;
    if (s > r)
        return toe ? BasePressureShape::TrapezoidToe : BasePressureShape::TrapezoidHeel;
    return toe ? BasePressureShape::TriangleToe : BasePressureShape::TriangleHeel;
}

BasePressureShape drawBasePressureDiagram(VbCanvas& canvas, BasePressureDiagramStyle style,
                                          float eccentricity, float baseWidth) {
    const BasePressureShape shape = basePressureShape(eccentricity, baseWidth);
    if (style == BasePressureDiagramStyle::Building)
        drawBuilding(canvas, shape);
    else
        drawRoad(canvas, shape);
    return shape;
}
