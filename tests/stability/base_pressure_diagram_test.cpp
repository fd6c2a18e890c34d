// The base-pressure diagram of the shear-key dialogs: the choice of shape and
// the fixed items drawn for it.
#include "stability/base_pressure_diagram.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ShapeCase {
    float e, b;
    BasePressureShape expected;
};

class BasePressureShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BasePressureShapeTest, ChoosesShapeFromRatioAndSign) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(basePressureShape(c.e, c.b), c.expected) << "e=" << c.e << " B=" << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasePressureShapeTest,
    ::testing::Values(
        ShapeCase{0.0f, 3.0f, BasePressureShape::TrapezoidToe},      // e = 0 counts as e >= 0
        ShapeCase{-0.0f, 3.0f, BasePressureShape::TrapezoidToe},
        ShapeCase{0.3f, 3.0f, BasePressureShape::TrapezoidToe},
        ShapeCase{-0.3f, 3.0f, BasePressureShape::TrapezoidHeel},
        ShapeCase{1.0f, 6.0f, BasePressureShape::TriangleToe},       // exactly one sixth: triangle
        ShapeCase{-1.0f, 6.0f, BasePressureShape::TriangleHeel},
        ShapeCase{0.5f, 3.0f, BasePressureShape::TriangleToe},
        ShapeCase{0.49999f, 3.0f, BasePressureShape::TrapezoidToe},
        ShapeCase{-2.0f, 3.0f, BasePressureShape::TriangleHeel},
        ShapeCase{0.3f, 0.0f, BasePressureShape::None},               // no base width: nothing
        ShapeCase{0.0f, 0.0f, BasePressureShape::None},
        ShapeCase{0.3f, -2.0f, BasePressureShape::None}));

struct L { double x1, y1, x2, y2; };
struct T { QString text; double x, y; };

void expectDrawing(const VbCanvas& c, const std::vector<L>& lines, const std::vector<T>& texts) {
    const auto ls = c.lines();
    ASSERT_EQ(ls.size(), lines.size());
    for (size_t i = 0; i < ls.size(); ++i) {
        EXPECT_EQ(ls[i].p1, QPointF(lines[i].x1, lines[i].y1)) << "line " << i;
        EXPECT_EQ(ls[i].p2, QPointF(lines[i].x2, lines[i].y2)) << "line " << i;
        EXPECT_EQ(ls[i].width, 1);
        EXPECT_EQ(ls[i].style, Qt::SolidLine);
        EXPECT_EQ(ls[i].colour, QColor(0, 0, 0));
    }
    const auto ts = c.texts();
    ASSERT_EQ(ts.size(), texts.size());
    for (size_t i = 0; i < ts.size(); ++i) {
        EXPECT_EQ(ts[i].text, texts[i].text) << "text " << i;
        EXPECT_EQ(ts[i].p1, QPointF(texts[i].x, texts[i].y)) << "text " << i;
    }
    // Lines come before labels.
    ASSERT_FALSE(c.items().empty());
    EXPECT_EQ(c.items().front().kind, CanvasItem::Line);
    EXPECT_EQ(c.items().back().kind, CanvasItem::Text);
}

struct DrawCase {
    const char* name;
    BasePressureDiagramStyle style;
    float e, b;
    BasePressureShape shape;
    std::vector<L> lines;
    std::vector<T> texts;
};

class BasePressureDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(BasePressureDrawing, DrawsTheFixedItemsOfTheShape) {
    const DrawCase& c = GetParam();
    VbCanvas canvas;
    EXPECT_EQ(drawBasePressureDiagram(canvas, c.style, c.e, c.b), c.shape);
    expectDrawing(canvas, c.lines, c.texts);
}

using S = BasePressureDiagramStyle;
using P = BasePressureShape;

INSTANTIATE_TEST_SUITE_P(
    Cases, BasePressureDrawing,
    ::testing::Values(
        DrawCase{"buildingTrapezoidToe", S::Building, 0.2f, 3.0f, P::TrapezoidToe,
                 {{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700}, {1560, 4000, 3600, 3700},
                  {2160, 3420, 2160, 3930}, {2580, 3420, 2580, 3870}, {1560, 4500, 3600, 4500}},
                 {{"σmax", 1000, 3600}, {"σmin", 3650, 3500}, {"σ1", 1860, 3600},
                  {"σ2", 2630, 3550}, {"L1", 1800, 4300}, {"L2", 3000, 4300}}},
        DrawCase{"buildingTrapezoidHeel", S::Building, -0.2f, 3.0f, P::TrapezoidHeel,
                 {{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000}, {1560, 3700, 3600, 4000},
                  {2160, 3420, 2160, 3800}, {2580, 3420, 2580, 3860}, {1560, 4500, 3600, 4500}},
                 {{"σmax", 3650, 3600}, {"σmin", 1000, 3500}, {"σ1", 1860, 3500},
                  {"σ2", 2630, 3550}, {"L1", 1800, 4300}, {"L2", 3000, 4300}}},
        DrawCase{"buildingTriangleToe", S::Building, 0.8f, 3.0f, P::TriangleToe,
                 {{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420}, {2160, 3420, 2160, 3670},
                  {2580, 3420, 2580, 3600}, {1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}},
                 {{"σmax", 1000, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3550},
                  {"L1", 1800, 4300}, {"L2", 2900, 4300}}},
        DrawCase{"buildingTriangleHeel", S::Building, -1.0f, 6.0f, P::TriangleHeel,
                 {{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800}, {2160, 3420, 2160, 3500},
                  {2580, 3420, 2580, 3600}, {1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}},
                 {{"σmax", 3650, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3430},
                  {"L1", 1900, 4300}, {"L2", 3000, 4300}}},
        DrawCase{"roadTrapezoidToe", S::Road, 0.0f, 3.0f, P::TrapezoidToe,
                 {{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700}, {1560, 4000, 3600, 3700},
                  {2580, 3420, 2580, 3870}, {1560, 4500, 3600, 4500}},
                 {{"σ1", 1200, 3600}, {"σ2", 3650, 3500}, {"σ3", 2630, 3550},
                  {"L1", 2000, 4300}, {"L2", 3050, 4300}}},
        DrawCase{"roadTrapezoidHeel", S::Road, -0.1f, 3.0f, P::TrapezoidHeel,
                 {{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000}, {1560, 3700, 3600, 4000},
                  {2580, 3420, 2580, 3860}, {1560, 4500, 3600, 4500}},
                 {{"σ1", 3650, 3600}, {"σ2", 1200, 3500}, {"σ3", 2630, 3550},
                  {"L1", 2000, 4300}, {"L2", 3050, 4300}}},
        DrawCase{"roadTriangleToe", S::Road, 0.8f, 3.0f, P::TriangleToe,
                 {{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420}, {2580, 3420, 2580, 3600},
                  {1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}},
                 {{"σ1", 1000, 3500}, {"σ3", 2630, 3550}, {"L1", 2000, 4300}, {"L2", 2950, 4300}}},
        DrawCase{"roadTriangleHeel", S::Road, -2.0f, 3.0f, P::TriangleHeel,
                 {{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800}, {2580, 3420, 2580, 3600},
                  {1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}},
                 {{"σ1", 3650, 3500}, {"σ3", 2630, 3430}, {"L1", 2100, 4300}, {"L2", 3050, 4300}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BasePressureDiagram, NoBaseWidthDrawsNothing) {
    VbCanvas c;
    EXPECT_EQ(drawBasePressureDiagram(c, BasePressureDiagramStyle::Road, 0.0f, 0.0f), BasePressureShape::None);
    EXPECT_TRUE(c.items().empty());
}

}  // namespace
