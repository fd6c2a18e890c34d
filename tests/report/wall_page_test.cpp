// The wall chapter's first page: headings, the wall figure with its
// dimensions, the self-weight table with its area formulas and the surcharge
// loads, read from recordings; pictures of typical walls for people.
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/self_weight_formulas.h"
#include "report/pages/self_weight_table.h"
#include "report/pages/wall_figure.h"
#include "report/pages/wall_quantities.h"
#include "stability/stability_fixtures.h"
#include "test_support.h"

#include <QDir>
#include <QImage>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

constexpr double kTol = 0.5;  // twips

bool near(double a, double b, double tol = kTol) { return std::fabs(a - b) <= tol; }

// The Prints that start at (x, y).
std::vector<const RecordedPrint*> printsAt(const RecordedPage& p, double x, double y, double tol = kTol) {
    std::vector<const RecordedPrint*> out;
    for (const RecordedPrint& q : p.prints)
        if (near(q.x, x, tol) && near(q.y, y, tol)) out.push_back(&q);
    return out;
}
QString textAt(const RecordedPage& p, double x, double y) {
    const auto found = printsAt(p, x, y);
    return found.size() == 1 ? found[0]->text() : QStringLiteral("<%1 prints>").arg(found.size());
}
const RecordedPrint* printWith(const RecordedPage& p, const QString& text) {
    for (const RecordedPrint& q : p.prints)
        if (q.text() == text) return &q;
    return nullptr;
}
int countWith(const RecordedPage& p, const QString& text) {
    int n = 0;
    for (const RecordedPrint& q : p.prints) n += q.text() == text;
    return n;
}

// Segments between the two points (either direction), with their style.
std::vector<const RecordedLine*> linesBetween(const RecordedPage& p, double x1, double y1, double x2, double y2) {
    std::vector<const RecordedLine*> out;
    for (const RecordedLine& l : p.lines)
        if ((near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2)) ||
            (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1)))
            out.push_back(&l);
    return out;
}
bool hasLine(const RecordedPage& p, double x1, double y1, double x2, double y2) {
    return !linesBetween(p, x1, y1, x2, y2).empty();
}

// Whether a line runs from (x1, y1) to (x2, y2), whole or broken into pieces
// along it (around a label it would run through).
bool runsAlong(const RecordedPage& p, double x1, double y1, double x2, double y2) {
    const auto onIt = [&](double x, double y) {
        return std::fabs((x - x1) * (y2 - y1) - (y - y1) * (x2 - x1)) <= std::hypot(x2 - x1, y2 - y1) &&
               x >= std::min(x1, x2) - kTol && x <= std::max(x1, x2) + kTol;
    };
    bool from = false, to = false;
    for (const RecordedLine& l : p.lines) {
        if (!onIt(l.x1, l.y1) || !onIt(l.x2, l.y2)) continue;
        from |= near(l.x1, x1) && near(l.y1, y1);
        to |= near(l.x2, x2) && near(l.y2, y2);
    }
    return from && to;
}

// The worked wall of the stability tests run through the stability model,
// then changed by the caller's edits before the run.
template <class Edit>
DesignModel wall(Edit edit, StabilityChoices c = stabtest::referenceChoices()) {
    DesignModel m;
    stabtest::setReferenceWall(m);
    m.ChapterNo = "3";
    m.WallMark = "Ａ";
    edit(m, c);
    EXPECT_TRUE(computeStability(m, c).computed());
    return m;
}
DesignModel referenceWall() {
    return wall([](DesignModel&, StabilityChoices&) {});
}

WallFigureChoices figureChoices(LoadCase lc = LoadCase::Normal, bool fence = false) {
    return WallFigureChoices{lc, DesignStandard::Building, fence};
}
SelfWeightChoices tableChoices(LoadCase lc = LoadCase::Normal, SeismicLoadMethod sm = SeismicLoadMethod::None) {
    return SelfWeightChoices{lc, sm};
}

RecordedPage figurePage(const DesignModel& m, const WallFigureChoices& c = figureChoices()) {
    RecordingSurface s;
    writeWallFigure(s, m, c);
    return s.page();
}
RecordedPage tablePage(const DesignModel& m, const SelfWeightChoices& c = tableChoices()) {
    RecordingSurface s;
    writeSelfWeightTable(s, m, c);
    return s.page();
}

QString pictures() {
    const QString dir = rctest::buildDir() + "/pictures/";
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

// ---------------------------------------------------------------- figure

TEST(WallFigure, ScaleKeepsTallWallsWithinTheSameHeight) {
    struct Case {
        float sp, eh, ed, fh, scale;
    };
    const Case cases[] = {
        {0.2f, 0.5f, 0.3f, 0.0f, 0.3f},   // 1.0 exactly
        {0.0f, 0.4f, 0.2f, 0.0f, 0.3f},   // smaller walls are not enlarged
        {0.2f, 0.6f, 0.4f, 0.0f, 0.36f},  // 1.2
        {0.2f, 2.0f, 0.5f, 0.3f, 0.9f},   // the fence counts
    };
    for (const Case& c : cases) {
        DesignModel m;
        m.StemProjection = c.sp;
        m.ExposedHeight = c.eh;
        m.EmbedmentDepth = c.ed;
        m.WallHeight = f32(double(c.eh) + c.ed);
        m.FenceHeight = c.fh;
        EXPECT_FLOAT_EQ(wallFigureScale(m), c.scale) << c.sp + c.eh + c.ed + c.fh;
    }
}

// A wall 1.2 m from stem top to base bottom (k = 1000/0.36 twips per metre),
// with a toe and no heel.
TEST(WallFigure, SmallWallIsDrawnFromTheToeEndAndTheStemTop) {
    const DesignModel m = wall([](DesignModel& m, StabilityChoices&) {
        m.ExposedHeight = 0.6f;
        m.EmbedmentDepth = 0.4f;
        m.StemProjection = 0.2f;
        m.ToeLength = 0.3f;
        m.FrontBatter = 0.0f;
        m.StemTopThickness = 0.2f;
        m.StemBottomThickness = 0.3f;
        m.HeelLength = 0.0f;
        m.BaseThickness = 0.3f;
        m.ToeEndThickness = 0.2f;
        m.BackSurcharge = 0.0f;
    });
    const RecordedPage p = figurePage(m);
    // Y(base bottom) = 2600 + 1.2·2777.78 = 5933.3; the toe end 0.2 higher.
    EXPECT_TRUE(hasLine(p, 2850, 5377.8, 2850, 5933.3)) << "toe end";
    EXPECT_TRUE(hasLine(p, 3683.3, 2600, 4238.9, 2600)) << "stem top";
    EXPECT_TRUE(hasLine(p, 3683.3, 2600, 3683.3, 5100)) << "vertical front face down to the base top";
    // The heel length is always printed: 0 gives "##,###"'s empty text, at
    // X((T + t2 + B)/2) − 200, Y(base bottom) + 700.
    const auto heel = printsAt(p, 4316.7, 6633.3);
    ASSERT_EQ(heel.size(), 1u);
    EXPECT_TRUE(heel[0]->items.empty());
    EXPECT_EQ(heel[0]->fontSize, 9);
    // The base width is there, in millimetres.
    EXPECT_EQ(textAt(p, 2850 + 0.3 * 2777.78 - 200, 5933.3 + 1000), "600");
}

// Every dimension of the wall in millimetres, in the order they are written,
// for a wall with toe, heel, haunch, tapered slabs and sloping ground.
TEST(WallFigure, DimensionValuesOfAFullWall) {
    const DesignModel m = wall([](DesignModel& m, StabilityChoices&) {
        m.HaunchWidth = 0.3f;
        m.HaunchHeight = 0.2f;
        m.BackfillSlopeAngle = 15.0f;  // slope rise 1.2915·tan 15° = 0.346
        m.HeelEndThickness = 0.3f;
        m.ToeEndThickness = 0.3f;
    });
    // A height too short for its value at 9 points has it a point smaller.
    QStringList values;
    for (const RecordedPrint& p : figurePage(m).prints)
        if (p.fontSize == 9 || p.fontSize == 8) values << p.text();
    const QStringList expected{
        "200",   "50",    "2,000", "500",   "200", "2,500", "2,846", "346",  "2,200",
        "350",   "300",   "300",   "350",   "1,200", "400", "1,950", "200",  "300",
        "上載荷重 10.0kN/m2", "α", "①", "②", "③", "④", "⑤", "⑥", "⑦"};
    EXPECT_EQ(values, expected);
}

// The ground lines and surcharge bands, by the walls that decide their form.
TEST(WallFigure, GroundLinesAndBandsFollowTheHeelTheBaseAndTheToe) {
    // A long heel: the back ground runs to 900 twips beyond the heel end and
    // rises there by SR·k + 800·tanβ (β 20°, SR 0.5 m, k 1000: 791 twips).
    DesignModel m = referenceWall();
    m.StemProjection = 0.2f;
    m.ExposedHeight = 2.6333333f;
    m.EmbedmentDepth = 0.5f;
    m.WallHeight = 3.1333333f;   // 3.3333 from the stem top: 1000 twips per metre
    m.BackfillAboveBase = f32(double(m.WallHeight) - m.BaseThickness);
    m.BackfillSlopeAngle = 20.0f;
    m.SlopeRise = 0.5f;
    EXPECT_NEAR(wallFigureMapping(m).k, 1000.0, 0.01);
    const double xg = 2850 + 1000 * (0.4 + 0.05 + 0.2 + 0.1 * 0.2 / (0.2 + double(m.BackfillAboveBase)));
    const double yg = 2800;
    EXPECT_TRUE(runsAlong(figurePage(m), xg, yg, 2850 + 1950 + 900, yg - 500 - 291.2)) << "long back ground line";
    // Thirteen ticks of the back band, on the true slope.
    int ticks = 0;
    for (const RecordedLine& l : figurePage(m).lines)
        ticks += l.x1 == l.x2 && l.x1 >= xg - kTol && l.x1 <= xg + 1200 + kTol && l.y1 <= yg + kTol &&
                 near(l.y1 - l.y2, 100.0);
    EXPECT_EQ(ticks, 13);

    // A wall without heel: the short line, 2000 twips at 1.5 β.
    const DesignModel noHeel = wall([](DesignModel& m, StabilityChoices&) {
        m.HeelLength = 0.0f;
        m.ToeLength = 1.5f;
        m.BackfillSlopeAngle = 20.0f;
    });
    const WallFigureMapping map = wallFigureMapping(noHeel);
    const double xg2 = map.X(double(noHeel.ToeLength) + noHeel.FrontBatter + noHeel.StemTopThickness +
                             double(noHeel.BackBatter) * noHeel.StemProjection /
                                 (double(noHeel.StemProjection) + noHeel.BackfillAboveBase));
    const double yg2 = map.Y(noHeel.StemProjection);
    EXPECT_TRUE(runsAlong(figurePage(noHeel), xg2, yg2, xg2 + 2000, yg2 - 1200 * std::tan(20 * 3.14159 / 120)));

    // A base thicker than the embedment: the front ground stops at the toe
    // end and the front band stands on the base top, its word 150 twips above
    // its value.
    const DesignModel thick = wall([](DesignModel& m, StabilityChoices&) {
        m.EmbedmentDepth = 0.3f;
        m.HeelLength = 0.5f;
        m.ToeLength = 0.8f;
        m.FrontSurcharge = 4.0f;
    });
    const WallFigureMapping tm = wallFigureMapping(thick);
    const double front = tm.Y(double(thick.StemProjection) + thick.ExposedHeight);
    const double baseTop = tm.Y(double(thick.StemProjection) + thick.BackfillAboveBase);
    const RecordedPage tp = figurePage(thick);
    EXPECT_TRUE(hasLine(tp, 1600, front, 2850, front));
    const double xt = tm.X(thick.ToeLength);
    EXPECT_TRUE(hasLine(tp, xt - 700, baseTop - 40, xt, baseTop - 40));
    EXPECT_NEAR(printWith(tp, "上載荷重 ")->y, baseTop - 4 - 450, kTol);
    EXPECT_NEAR(printWith(tp, "4.0kN/m2")->y, baseTop - 4 - 300, kTol);

    // The front band's extension: left out for a toe under 1 m with a heel
    // over 0.5 m.
    for (const auto& [heelLength, expectedTicks] : {std::pair{0.6f, 7}, std::pair{0.5f, 12}}) {
        const float heel = heelLength;
        const DesignModel w = wall([&](DesignModel& m, StabilityChoices&) {
            m.HeelLength = heel;
            m.ToeLength = 0.8f;
            m.FrontSurcharge = 5.0f;
        });
        const WallFigureMapping wm = wallFigureMapping(w);
        const double level = wm.Y(double(w.StemProjection) + w.ExposedHeight);
        int n = 0;
        for (const RecordedLine& l : figurePage(w).lines)
            n += l.x1 == l.x2 && near(l.y1, level) && near(l.y2, level - 50) && l.x1 < wm.X(w.ToeLength);
        EXPECT_EQ(n, expectedTicks) << heel;
    }
}

TEST(WallFigure, HeadingsOpenThePageAndTheFigureEndsWithItsClosingLines) {
    const RecordedPage p = figurePage(referenceWall());
    const QStringList lines = p.printedLines();
    ASSERT_GE(lines.size(), 8);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[5], "          § 3．ＲＣ擁壁（Ａ）の設計");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "            3－１ 荷重の計算（常時）");

    const RecordedPrint* alpha = printWith(p, "                   地表面と水平面とのなす角度 α=0.00ﾟ");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->x, 0);
    EXPECT_EQ(alpha->y, 7350);
    EXPECT_EQ(alpha->fontSize, 11);
    EXPECT_EQ(lines.at(lines.size() - 3), "                   壁背面と鉛直面とのなす角度 θ=0.00ﾟ（仮想背面）");
    EXPECT_EQ(lines.at(lines.size() - 2), "                               擁 壁 全 高 さ Ｈ=2.50m");
    EXPECT_EQ(lines.back(), "");

    // With no case chosen the loads heading is left out.
    const QStringList none = figurePage(referenceWall(), figureChoices(LoadCase::None)).printedLines();
    EXPECT_EQ(none[6], "");
    EXPECT_FALSE(none[7].contains("荷重の計算"));
}

// Drawn directly, or first on a scratch surface and copied (a front
// surcharge over a front soil too thin for its mark).
TEST(WallFigure, LeavesTheSurfaceInBodyTextAndSolidLines) {
    const DesignModel models[] = {
        wall([](DesignModel& m, StabilityChoices&) { m.BackfillSlopeAngle = 20.0f; }),
        wall([](DesignModel& m, StabilityChoices&) {
            m.ToeLength = 0.8f;
            m.FrontSurcharge = 5.0f;
        }),
    };
    for (const DesignModel& m : models) {
        RecordingSurface s;
        writeWallFigure(s, m, figureChoices());
        EXPECT_EQ(s.FontSize, 11);
        EXPECT_EQ(s.DrawStyle, 0);
        EXPECT_EQ(s.CurrentX, 0);
        EXPECT_EQ(s.CurrentY, 7350 + 4 * 220);
        EXPECT_EQ(s.lineLog, nullptr);
    }
}

TEST(WallFigure, FrontSurchargeWordStandsLeftOfItsValueUnlessTheHeelIsLongerThanHalfAMetre) {
    struct Case {
        float heel;
        double wordDx;
    };
    for (const Case c : {Case{0.5f, -1700}, Case{0.6f, -950}}) {
        SCOPED_TRACE(c.heel);
        const DesignModel m = wall([&](DesignModel& m, StabilityChoices&) {
            m.HeelLength = c.heel;
            m.ToeLength = 0.8f;
            m.FrontSurcharge = 5.0f;
        });
        const WallFigureMapping map = wallFigureMapping(m);
        const double xt = map.X(m.ToeLength);
        const double level = map.Y(double(m.FenceHeight) + m.StemProjection + m.ExposedHeight);  // front ground
        const RecordedPage p = figurePage(m);
        const RecordedPrint* word = printWith(p, "上載荷重 ");
        ASSERT_NE(word, nullptr);
        EXPECT_NEAR(word->x, xt + c.wordDx, kTol);
        // Over its value, a stroke clear of its line (180 twips at 9 points).
        EXPECT_NEAR(word->y, level - 5 - (c.heel > 0.5f ? 300 + 180 + 10 : 300), kTol);
        EXPECT_EQ(textAt(p, xt - 900, level - 5 - 300), "5.0kN/m2");
    }
}

// (Just beyond twenty degrees the ground runs through the place above, and
// the mark stays below; at 35 degrees the ground has risen clear of it.)
TEST(WallFigure, SlopeAngleMarkAboveTheReferenceLevelOnlyBeyondTwentyDegrees) {
    for (float beta : {20.0f, 35.0f}) {
        SCOPED_TRACE(beta);
        const DesignModel m = wall([&](DesignModel& m, StabilityChoices&) { m.BackfillSlopeAngle = beta; });
        const WallFigureMapping map = wallFigureMapping(m);
        const double yg = map.Y(double(m.FenceHeight) + m.StemProjection);
        const double xg = map.X(double(m.ToeLength) + m.FrontBatter + m.StemTopThickness) +
                          map.k * m.BackBatter * m.StemProjection / (double(m.StemProjection) + m.WallHeight);
        const RecordedPage p = figurePage(m);
        const RecordedPrint* a = printWith(p, "α");
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(a->x, xg + 500, kTol);
        EXPECT_NEAR(a->y, beta > 20 ? yg - 200 : yg + 50, kTol);
        // The reference line at the foot of the slope, dash-dot-dot.
        const auto ref = linesBetween(p, xg, yg, map.X(m.BaseWidth), yg);
        ASSERT_EQ(ref.size(), 1u);
        EXPECT_EQ(ref[0]->drawStyle, 4);
    }
    // Level ground: no reference line, no stroke, no α.
    EXPECT_EQ(printWith(figurePage(referenceWall()), "α"), nullptr);
}

TEST(WallFigure, BackSoilOfAWallWithoutHeelAndBackBatterIsNeitherMarkedNorTabled) {
    // A model whose back-soil area was left non-zero (as a run before the
    // heel was removed could leave it).
    DesignModel m = wall([](DesignModel& m, StabilityChoices&) {
        m.HeelLength = 0.0f;
        m.StemTopThickness = 0.3f;
        m.FrontBatter = 0.05f;
        m.StemBottomThickness = 0.35f;
        m.ToeLength = 1.2f;
    });
    m.PartArea[WeightPart::BackSoil] = 0.25f;
    const DesignModel before = m;
    EXPECT_TRUE(backSoilAbsent(m));
    EXPECT_EQ(reportedPartArea(m, WeightPart::BackSoil), 0.0f);
    EXPECT_EQ(printWith(figurePage(m), "⑤"), nullptr);
    const RecordedPage t = tablePage(m);
    EXPECT_TRUE(printsAt(t, 4700, 11650).empty()) << "row ⑤ stays empty";
    EXPECT_EQ(m.PartArea[WeightPart::BackSoil], before.PartArea[WeightPart::BackSoil]) << "the writers only read the model";

    // A back batter of 0.00001 m or more keeps the back soil: the triangle ⑤i.
    DesignModel battered = wall([](DesignModel& m, StabilityChoices&) {
        m.HeelLength = 0.0f;
        m.StemTopThickness = 0.2f;
        m.FrontBatter = 0.05f;
        m.StemBottomThickness = 0.35f;
        m.ToeLength = 1.2f;
    });
    EXPECT_FALSE(backSoilAbsent(battered));
    EXPECT_NE(printWith(figurePage(battered), "⑤"), nullptr);
    EXPECT_EQ(textAt(tablePage(battered), 2100, 11650), "0.091×2.150/2");
}

TEST(WallFigure, MarksAndDottedBoundariesFollowThePartsThatExist) {
    const DesignModel m = wall([](DesignModel& m, StabilityChoices&) {
        m.HaunchWidth = 0.3f;
        m.HaunchHeight = 0.2f;
        m.BackfillSlopeAngle = 15.0f;
    });
    const RecordedPage p = figurePage(m);
    for (const char* mark : {"①", "②", "③", "④", "⑤", "⑥", "⑦"}) EXPECT_EQ(countWith(p, mark), 1) << mark;
    int dotted = 0;
    for (const RecordedLine& l : p.lines) dotted += l.drawStyle == 2;
    EXPECT_EQ(dotted, 6) << "virtual back face, front soil, toe, heel and the two haunch boundaries";

    // Without toe: no ③, no ⑦, no toe boundaries, and the front face of the
    // base is one vertical at the toe end.
    const DesignModel noToe = wall([](DesignModel& m, StabilityChoices&) {
        m.ToeLength = 0.0f;
        m.FrontBatter = 0.0f;  // no front soil over a battered face either
        m.StemTopThickness = 0.25f;
    });
    const RecordedPage q = figurePage(noToe);
    EXPECT_EQ(countWith(q, "③"), 0);
    EXPECT_EQ(countWith(q, "⑦"), 0);
    dotted = 0;
    for (const RecordedLine& l : q.lines) dotted += l.drawStyle == 2;
    EXPECT_EQ(dotted, 2) << "virtual back face and heel boundary";
    const WallFigureMapping map = wallFigureMapping(noToe);
    EXPECT_TRUE(hasLine(q, 2850, map.Y(double(noToe.StemProjection) + noToe.BackfillAboveBase), 2850,
                        map.Y(double(noToe.StemProjection) + noToe.WallHeight)));
}

TEST(WallFigure, FenceDrawsPostArrowLabelAndItsHeight) {
    const DesignModel m = wall([](DesignModel& m, StabilityChoices& c) {
        m.FenceHeight = 1.0f;
        c.fence = true;
    });
    const RecordedPage p = figurePage(m, figureChoices(LoadCase::Normal, true));
    const WallFigureMapping map = wallFigureMapping(m);
    const double xp = map.X(double(m.ToeLength) + m.FrontBatter + m.StemTopThickness / 2.0);
    EXPECT_TRUE(hasLine(p, xp, 2600, xp, map.Y(1.0))) << "post";
    EXPECT_TRUE(hasLine(p, xp, 2600, xp + 750, 2600)) << "arrow";
    EXPECT_TRUE(hasLine(p, 1350, 2600, 2750, 2600)) << "fence-height tick";
    EXPECT_EQ(textAt(p, xp + 200, 2350), "フェンス荷重 1kN/m");
    // The fence height ends 50 twips before the outer height line at 1350.
    EXPECT_EQ(textAt(p, 1350 - 50 - 5 * 90, map.Y(0.5) - 50), "1,000");
    // Unticked, none of it.
    const RecordedPage q = figurePage(referenceWall());
    EXPECT_EQ(q.findPrint("フェンス荷重"), nullptr);
}

// A wall with no stem above its base has no back-face point: what depends
// on it is left out rather than drawn at a non-finite place.
TEST(WallFigure, NoStemHeightAboveTheBaseDrawsNothingThatDependsOnIt) {
    DesignModel m = referenceWall();
    m.StemProjection = 0.0f;
    m.BackfillAboveBase = 0.0f;
    m.WallHeight = 0.0f;
    m.BackfillSlopeAngle = 20.0f;
    m.BackSurcharge = 10.0f;
    const RecordedPage p = figurePage(m);
    for (const RecordedLine& l : p.lines)
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
    for (const RecordedPrint& q : p.prints) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    EXPECT_EQ(printWith(p, "α"), nullptr);
    EXPECT_EQ(p.findPrint("上載荷重"), nullptr);
}

// ---------------------------------------------------------------- table

TEST(SelfWeightTable, NormalCaseDashesEveryHeightCellAndPrintsOneCentroidLine) {
    const DesignModel m = referenceWall();
    const RecordedPage p = tablePage(m);
    EXPECT_EQ(p.printedLines().first(), "            １）自 重");
    EXPECT_EQ(p.prints.front().y, 8500);
    for (int part : {WeightPart::Stem, WeightPart::HeelSlab, WeightPart::ToeSlab, WeightPart::BackSoil, WeightPart::FrontSoil}) {
        const double y = 9650 + 500 * (part - 1);
        EXPECT_TRUE(hasLine(p, 8500, y + 100, 8800, y + 100)) << part;
        EXPECT_TRUE(hasLine(p, 10500, y + 100, 10800, y + 100)) << part;
        EXPECT_TRUE(printsAt(p, 8400, y).empty()) << part;
    }
    // Absent parts (haunch, slope soil) keep only their titles: no dashes.
    EXPECT_FALSE(hasLine(p, 8500, 11250, 8800, 11250));
    EXPECT_FALSE(hasLine(p, 8500, 12250, 8800, 12250));
    EXPECT_TRUE(hasLine(p, 10500, 13250, 10800, 13250)) << "ΣW·y";
    EXPECT_NE(p.findPrint("重心 ｘ=ΣW･x/ΣW="), nullptr);
    EXPECT_EQ(p.findPrint("ｙ=ΣW･y/ΣW="), nullptr);
}

TEST(SelfWeightTable, InertiaMethodsPrintHeightsMomentsAndBothCentroids) {
    StabilityChoices c = stabtest::referenceChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    const DesignModel m = wall([](DesignModel& m, StabilityChoices&) { m.SeismicCoeffKh = 0.2f; }, c);
    const RecordedPage p = tablePage(m, tableChoices(LoadCase::Seismic, SeismicLoadMethod::InertiaWithNormalPressure));
    EXPECT_EQ(textAt(p, 8400, 9650), formatNumber(m.PartArmY[WeightPart::Stem], "0.000"));
    EXPECT_FALSE(hasLine(p, 8500, 9750, 8800, 9750));
    const RecordedPrint* y = p.findPrint("　　 ｙ=ΣW･y/ΣW=");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->x, 1850);
    EXPECT_EQ(y->y, 13900 + 220);
    EXPECT_EQ(y->text(), "　　 ｙ=ΣW･y/ΣW=" + formatNumber(std::floor(m.SelfWeightMomentY * 1000.0 + 0.5) / 1000, "0.000") +
                             "/" + formatNumber(std::floor(m.SelfWeightTotal * 1000.0 + 0.5) / 1000, "0.000") + "=" +
                             formatNumber(f32(double(m.SelfWeightMomentY) / m.SelfWeightTotal), "0.000") + "m");

    // Seismic earth pressure alone is dashed like the normal case; no method
    // at all leaves the cells empty.
    const RecordedPage k1 = tablePage(m, tableChoices(LoadCase::Seismic, SeismicLoadMethod::SeismicEarthPressure));
    EXPECT_TRUE(hasLine(k1, 8500, 9750, 8800, 9750));
    const RecordedPage none = tablePage(m, tableChoices(LoadCase::Seismic));
    EXPECT_FALSE(hasLine(none, 8500, 9750, 8800, 9750));
    EXPECT_TRUE(printsAt(none, 8400, 9650).empty());
    EXPECT_FALSE(hasLine(none, 10500, 13250, 10800, 13250));
}

// Hand right-alignment by the rounded value.
TEST(SelfWeightTable, ValuesMoveLeftOneStepPerIntegerDigit) {
    DesignModel m;
    m.ConcreteUnitWeight = 1.0f;
    m.PartArea[WeightPart::Stem] = 9.99996f;    // rounds to 10.0000: the 10-to-100 band
    m.StemTopThickness = m.StemBottomThickness = 1.0f;
    m.PartArmX[WeightPart::Stem] = 1.0f;
    const RecordedPage p = tablePage(m);
    EXPECT_EQ(textAt(p, 4950, 9650), "10.0000");

    struct Case {
        float moment;
        double x;
    };
    for (const Case c : {Case{1234.5678f, 9100}, Case{123.4567f, 9200}, Case{12.3456f, 9300}, Case{1.2345f, 9400}}) {
        SCOPED_TRACE(c.moment);
        DesignModel t;
        t.ConcreteUnitWeight = 1.0f;
        t.PartArea[WeightPart::HeelSlab] = 1.0f;
        t.HeelLength = 1.0f;
        t.PartArmX[WeightPart::HeelSlab] = c.moment;
        t.SelfWeightMomentX = c.moment;
        const RecordedPage q = tablePage(t);
        EXPECT_EQ(printsAt(q, c.x, 10150).size(), 1u) << "row ②";
        EXPECT_EQ(printsAt(q, c.x, 13150).size(), 1u) << "ΣW·x";
    }
}

TEST(SelfWeightTable, RowsPrintTheirCellsWhereTheHeadsAre) {
    const DesignModel m = referenceWall();
    const RecordedPage p = tablePage(m);
    EXPECT_EQ(textAt(p, 4700, 9650), "＝");
    EXPECT_EQ(textAt(p, 6000, 9650), "24.0");
    EXPECT_EQ(textAt(p, 7700, 9650), formatNumber(m.PartArmX[WeightPart::Stem], "0.000"));
    EXPECT_EQ(p.findPrint("合   計   Σ")->x, 3000);
    // ΣW is the model's total.
    const double w = std::floor(m.SelfWeightTotal * 10000.0 + 0.5) / 10000;
    EXPECT_EQ(textAt(p, w >= 100 ? 6700 : w >= 10 ? 6800 : 6900, 13150), formatNumber(w, "0.0000"));
    int frame = 0;
    for (const RecordedLine& l : p.lines)
        frame += (l.x1 >= 1000 && l.x2 <= 11200 && (l.y1 == l.y2 ? l.x2 - l.x1 >= 3600 : l.y2 - l.y1 >= 4100));
    EXPECT_EQ(frame, 20);
}

TEST(SelfWeightTable, WeightlessWallHasNoCentroid) {
    DesignModel m;
    m.SelfWeightMomentX = 0.0f;
    m.SelfWeightTotal = 0.0f;
    const RecordedPage p = tablePage(m);
    EXPECT_NE(printWith(p, "重心 ｘ=ΣW･x/ΣW=0.000/0.000=－m"), nullptr);
}

// ---------------------------------------------------------------- formulas

namespace {
QStringList formula(const DesignModel& m, WeightPart part) {
    RecordingSurface s;
    s.FontSize = 10;
    printAreaFormula(s, m, part, 9650 + 500 * (part - 1));
    QStringList out;
    for (const RecordedPrint& p : s.page().prints)
        out << QStringLiteral("(%1,%2) %3").arg(p.x).arg(p.y).arg(p.text());
    return out;
}
}  // namespace

TEST(AreaFormulas, StemOfOneThicknessIsOneLineATaperedStemTwo) {
    const DesignModel straight = wall([](DesignModel& m, StabilityChoices&) {
        m.FrontBatter = 0.0f;
        m.StemTopThickness = m.StemBottomThickness = 0.3f;
    });
    EXPECT_EQ(formula(straight, WeightPart::Stem), QStringList{"(2100,9650) 0.300×2.700"});
    EXPECT_EQ(formula(referenceWall(), WeightPart::Stem),
              (QStringList{"(2100,9550) 2.350×(0.200＋0.350)/2", "(3150,9750) ＋0.350×0.350"}));
    // A leaning stem of one thickness: the one-line form alone.
    const DesignModel leaning = wall([](DesignModel& m, StabilityChoices&) {
        m.FrontBatter = 0.05f;
        m.StemTopThickness = m.StemBottomThickness = 0.3f;
    });
    EXPECT_EQ(formula(leaning, WeightPart::Stem).size(), 1);
}

TEST(AreaFormulas, SlabsBySlabTaper) {
    const DesignModel m = wall([](DesignModel& m, StabilityChoices&) { m.HeelEndThickness = 0.3f; });
    EXPECT_EQ(formula(m, WeightPart::HeelSlab), QStringList{"(2100,10150) 1.200×(0.350＋0.300)/2"});
    EXPECT_EQ(formula(m, WeightPart::ToeSlab), QStringList{"(2100,10650) 0.400×0.350"});
}

TEST(AreaFormulas, BackSoilByHaunchBackBatterAndHeelTaper) {
    struct Case {
        float hw, hh, fb, heelEnd;
        QStringList lines;
    };
    // Reference wall: HL 1.2, BAB 2.15, SP 0.2, t1 0.2, t2 0.35; top width
    // 1.3 − 0.1·0.2/2.35 = 1.291.
    const Case cases[] = {
        {0.3f, 0.2f, 0.1f, 0.35f, {"(2100,11650) 1.200×2.150－0.0300"}},                       // a
        {0.3f, 0.2f, 0.05f, 0.35f, {"(2100,11550) (1.200＋1.291)×2.150/2", "(3800,11750) －0.0300"}},  // b
        {0.3f, 0.2f, 0.1f, 0.3f, {"(2100,11550) 1.200×(2.150＋2.200)/2", "(3800,11750) －0.0300"}},   // c
        {0.3f, 0.2f, 0.05f, 0.3f,
         {"(2100,11550) 2.150×(1.200＋1.291)/2", "(2100,11750) ＋1.200×0.050/2－0.0300"}},           // d
        {0, 0, 0.1f, 0.35f, {"(2100,11650) 1.200×2.150"}},                                      // e
        {0, 0, 0.05f, 0.35f, {"(2100,11650) (1.200＋1.291)×2.150/2"}},                            // f
        {0, 0, 0.1f, 0.3f, {"(2100,11650) 1.200×(2.150＋2.200)/2"}},                             // g
        {0, 0, 0.05f, 0.3f, {"(2100,11550) 2.150×(1.200＋1.291)/2", "(2900,11750) ＋1.200×0.050/2"}},  // h
    };
    for (const Case& c : cases) {
        const DesignModel m = wall([&](DesignModel& m, StabilityChoices&) {
            m.HaunchWidth = c.hw;
            m.HaunchHeight = c.hh;
            m.FrontBatter = c.fb;
            if (c.fb == 0.1f) m.StemTopThickness = 0.25f;  // 0.1 + 0.25 = 0.35: a vertical back face
            m.HeelEndThickness = c.heelEnd;
        });
        EXPECT_EQ(formula(m, WeightPart::BackSoil), c.lines) << c.lines.first().toStdString();
    }
}

TEST(AreaFormulas, FrontSoilByFrontBatterAndToeTaper) {
    struct Case {
        float fb, t1, toeEnd;
        QStringList lines;
    };
    // Reference wall: T 0.4, FSD 0.15, FB·(EH + SP)/(SP + BAB) = 0.05·2.2/2.35.
    const Case cases[] = {
        {0.0f, 0.2f, 0.35f, {"(2100,12650) 0.400×0.150"}},
        {0.05f, 0.2f, 0.35f, {"(2100,12650) 0.150×(0.400＋0.403)/2"}},
        {0.0f, 0.2f, 0.3f, {"(2100,12650) 0.400×(0.150＋0.200)/2"}},
        {0.05f, 0.2f, 0.3f, {"(2100,12550) 0.150×(0.400＋0.403)/2", "(2900,12750) ＋0.400×0.050/2"}},
    };
    for (const Case& c : cases) {
        const DesignModel m = wall([&](DesignModel& m, StabilityChoices&) {
            m.FrontBatter = c.fb;
            m.StemTopThickness = c.t1;
            m.StemBottomThickness = 0.35f;
            if (c.fb == 0.0f) m.StemTopThickness = 0.35f;  // no front batter: a vertical front face
            m.ToeEndThickness = c.toeEnd;
        });
        EXPECT_EQ(formula(m, WeightPart::FrontSoil), c.lines) << c.lines.first().toStdString();
    }
}

TEST(AreaFormulas, WidthsOverNoStemHeightPrintADash) {
    DesignModel m = referenceWall();
    m.StemProjection = 0.0f;
    m.BackfillAboveBase = 0.0f;
    EXPECT_EQ(formula(m, WeightPart::SlopeSoil), QStringList{"(2100,12150) －×0.000/2"});
    EXPECT_FALSE(backSoilTopWidth(m).has_value());
    EXPECT_FALSE(frontSoilTopWidthA(m).has_value());
    EXPECT_FALSE(frontSoilTopWidthB(m).has_value());
}

// ---------------------------------------------------------------- surcharges

TEST(SurchargeBlock, OneLinePerLoadedSideOrTheZeroLine) {
    struct Case {
        float q, qf;
        int blanks;   // blank lines before the heading
        QStringList tail;
    };
    // Two blank lines before the heading, but one where both sides are
    // loaded: two would carry the front line to 15440, into the band of the
    // page number.
    const Case cases[] = {
        {0, 0, 2, {"                上載荷重･･･W=0"}},
        {10, 0, 2, {"                背面上載荷重･･･W=10.00×1.291=12.915kN/m"}},
        {0, 5, 2, {"                前面上載荷重･･･W=5.00×0.403=2.016kN/m"}},
        {10, 5, 1,
         {"                背面上載荷重･･･W=10.00×1.291=12.915kN/m", "                前面上載荷重･･･W=5.00×0.403=2.016kN/m"}},
    };
    for (const Case& c : cases) {
        const DesignModel m = wall([&](DesignModel& m, StabilityChoices&) {
            m.BackSurcharge = c.q;
            m.FrontSurcharge = c.qf;
        });
        const RecordedPage page = tablePage(m);
        const QStringList lines = page.printedLines();
        const qsizetype head = lines.indexOf("　          ２）上載荷重");
        ASSERT_GE(head, c.blanks + 1);
        for (int i = 1; i <= c.blanks; ++i) EXPECT_EQ(lines[head - i], "") << c.q << " " << c.qf;
        EXPECT_NE(lines[head - c.blanks - 1], "") << c.q << " " << c.qf;
        EXPECT_EQ(lines[head + 1], "");
        EXPECT_EQ(lines.mid(head + 2), c.tail);
        EXPECT_LE(page.prints.back().y + 220, 15400) << c.q << " " << c.qf;
    }
}

TEST(SurchargeBlock, BackWidthOverNoStemHeightPrintsADash) {
    DesignModel m = referenceWall();
    m.StemProjection = 0.0f;
    m.BackfillAboveBase = 0.0f;
    EXPECT_NE(tablePage(m).findPrint("背面上載荷重･･･W=10.00×－=12.915kN/m"), nullptr);
}

// ---------------------------------------------------------------- pictures

TEST(WallPage, PicturesForPeople) {
    struct Case {
        const char* file;
        std::function<void(DesignModel&, StabilityChoices&)> edit;
        WallFigureChoices figure;
        SelfWeightChoices table;
    };
    const Case cases[] = {
        {"wall_page_toe_heel_haunch_slope",
         [](DesignModel& m, StabilityChoices&) {
             m.HaunchWidth = 0.3f;
             m.HaunchHeight = 0.2f;
             m.BackfillSlopeAngle = 15.0f;
             m.HeelEndThickness = 0.3f;
             m.ToeEndThickness = 0.3f;
             m.FrontSurcharge = 5.0f;
         },
         figureChoices(), tableChoices()},
        {"wall_page_no_toe", [](DesignModel& m, StabilityChoices&) { m.ToeLength = 0.0f; }, figureChoices(),
         tableChoices()},
        {"wall_page_no_heel_vertical_back",
         [](DesignModel& m, StabilityChoices&) {
             m.HeelLength = 0.0f;
             m.StemTopThickness = 0.3f;
             m.ToeLength = 1.5f;
             m.FrontSurcharge = 5.0f;
         },
         figureChoices(), tableChoices()},
        {"wall_page_fence",
         [](DesignModel& m, StabilityChoices& c) {
             m.FenceHeight = 1.2f;
             c.fence = true;
         },
         figureChoices(LoadCase::Normal, true), tableChoices()},
        {"wall_page_seismic_k2",
         [](DesignModel& m, StabilityChoices& c) {
             c.loadCase = LoadCase::Seismic;
             c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
             m.SeismicCoeffKh = 0.2f;
             m.BackfillSlopeAngle = 10.0f;
         },
         figureChoices(LoadCase::Seismic), tableChoices(LoadCase::Seismic, SeismicLoadMethod::InertiaWithNormalPressure)},
    };
    std::vector<RecordedPage> pages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const DesignModel m = wall(c.edit);
        RecordingSurface s;
        writeWallFigure(s, m, c.figure);
        writeSelfWeightTable(s, m, c.table);
        ASSERT_EQ(s.pageCount(), 1);
        EXPECT_EQ(s.FontSize, 11);
        // Every line stays clear of the page number the print job puts at y 15600.
        for (const RecordedPrint& p : s.page().prints)
            EXPECT_LE(p.y + PageSurface::lineHeightFor(p.fontSize), 15600) << p.text().toStdString();
        EXPECT_TRUE(writePagePng(s.page(), s.geometry(), pictures() + c.file + ".png"));
        pages.push_back(s.page());
    }
    EXPECT_TRUE(writePdf(pages, defaultPageGeometry(), pictures() + "wall_page.pdf"));
}

// Whatever the model holds (a run that stopped early, absurd inputs), the
// page is drawn with finite positions only and ends in body text.
TEST(WallPage, OddModelsDrawNothingNonFinite) {
    std::vector<std::pair<const char*, DesignModel>> models;
    DesignModel empty;
    models.emplace_back("empty model", empty);
    DesignModel noStem = referenceWall();
    noStem.StemProjection = 0.0f;
    noStem.BackfillAboveBase = 0.0f;
    noStem.BackfillSlopeAngle = 30.0f;
    models.emplace_back("no stem above the base", noStem);
    DesignModel huge = referenceWall();
    for (float* f : {&huge.HeelLength, &huge.BaseWidth, &huge.WallHeight, &huge.SlopeRise, &huge.BackSurcharge,
                     &huge.PartArmX[WeightPart::Stem], &huge.SelfWeightMomentX, &huge.PartArea[WeightPart::Stem]})
        *f = 3.0e38f;
    huge.BackfillSlopeAngle = 89.9f;
    huge.SelfWeightTotal = 1.0e-38f;
    models.emplace_back("values at the edge of single precision", huge);
    for (const auto& [name, m] : models) {
        SCOPED_TRACE(name);
        for (SeismicLoadMethod method : {SeismicLoadMethod::None, SeismicLoadMethod::InertiaWithSeismicPressure}) {
            RecordingSurface s;
            writeWallFigure(s, m, figureChoices(LoadCase::Seismic, true));
            writeSelfWeightTable(s, m, tableChoices(LoadCase::Seismic, method));
            for (const RecordedLine& l : s.page().lines)
                ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
            for (const RecordedPrint& p : s.page().prints) {
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.text().toStdString();
                EXPECT_FALSE(p.text().contains("nan") || p.text().contains("inf")) << p.text().toStdString();
            }
            EXPECT_EQ(s.FontSize, 11);
            EXPECT_EQ(s.DrawStyle, 0);
            EXPECT_FALSE(renderPageImage(s.page(), s.geometry(), 30).isNull());
        }
    }
}
