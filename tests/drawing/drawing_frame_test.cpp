// The frame of the reinforcement drawing: scale, heading, outline, dimension
// lines and values, cover note.
#include "drawing_fixtures.h"
#include "report/recording_text.h"

#include <functional>
#include <vector>

using namespace drawtest;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

RecordedPage frameOf(const DesignModel& m, const DrawingChoices& c = {}) {
    RecordingSurface s;
    writeDrawingFrame(s, m, c);
    return s.page();
}

struct ScaleCase {
    float tb, T, L;
    float scale;
};

TEST(DrawingScale, SmallBasesShareOneScaleWiderBasesSpanTheSameWidth) {
    const ScaleCase cases[] = {
        {0.4f, 0.6f, 0.6f, 0.28f},     // 1.6 m exactly: still the small-wall scale
        {0.4f, 0.6f, 0.61f, 0.3542f},  // 1.61 m: 0.22 x base
        {0.4f, 0.8f, 1.8f, 0.66f},
        {0.4f, 0.0f, 0.0f, 0.28f},
    };
    for (const ScaleCase& k : cases) {
        DesignModel m;
        m.StemBottomThickness = k.tb;
        m.ToeLength = k.T;
        m.HeelLength = k.L;
        EXPECT_EQ(drawingScale(m), k.scale) << k.tb + k.T + k.L;
    }
}

TEST(DrawingScale, ABaseWiderThan1point6mAlwaysSpansAbout4545Twips) {
    for (float heel : {0.61f, 1.8f, 4.0f}) {
        DesignModel m = referenceWall();
        m.HeelLength = heel;
        m.BaseWidth = 0.8f + 0.4f + heel;
        const RecordedPage p = frameOf(m);
        // The base width line runs from the toe end to the heel end.
        const auto it = std::find_if(p.lines.begin(), p.lines.end(), [&](const RecordedLine& l) {
            return l.x1 == 4000 && l.y1 == l.y2 && l.y1 > 9000;
        });
        ASSERT_NE(it, p.lines.end());
        EXPECT_NEAR(it->x2 - 4000, 1000 / 0.22, 0.01) << heel;
    }
    // A base of 1.6 m is drawn at 1 m = 3571 twips (on a wall low enough
    // for that scale: 2.5 m from the stem top to the base bottom).
    DesignModel m = referenceWall();
    m.WallHeight = 2.0f;
    m.BackfillAboveBase = 1.5f;
    m.ToeLength = 0.6f;
    m.HeelLength = 0.6f;
    m.BaseWidth = 1.6f;
    const RecordedPage p = frameOf(m);
    bool found = false;
    for (const RecordedLine& l : p.lines)
        found = found || (l.x1 == 4000 && near(l.x2, 4000 + 1000 * 1.6 / double(0.28f)) && l.y1 == l.y2);
    EXPECT_TRUE(found);
}

TEST(DrawingFrame, HeadingAndCoverNote) {
    DesignModel m = referenceWall();
    const RecordedPage p = frameOf(m);
    const QStringList lines = p.printedLines();
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines.mid(0, 7), QStringList({"", "", "", "", "", S("            3－４ 略配筋図"), ""}));
    EXPECT_EQ(p.prints[5].x, 0);
    EXPECT_EQ(p.prints[5].y, 5 * 220);   // five empty lines of the 11-point body font above it

    EXPECT_EQ(textAt(p, 1500, 1500),
              S("(　)内は、鉄筋のかぶり厚さ(コンクリート表面から鉄筋表面までの最小間隔)を示す。"));
    EXPECT_EQ(p.prints.back().text(), textAt(p, 1500, 1500)) << "the note is the frame's last text";
}

TEST(DrawingFrame, MapsTheToeEndAndTheStemTopToFixedPagePoints) {
    DesignModel m = referenceWall();
    const RecordedPage p = frameOf(m);
    // Stem top (x 0.8 m, y 0) and the base bottom at the heel end (3.0, 3.5).
    ASSERT_FALSE(p.lines.empty());
    EXPECT_NEAR(p.lines[0].x1, 5212.12, 0.01);
    EXPECT_NEAR(p.lines[0].y1, 3500, 1e-9);
    EXPECT_NEAR(p.lines[4].x2, 8545.45, 0.01);
    EXPECT_NEAR(p.lines[4].y2, 8803.03, 0.01);
}

// ---- outline ------------------------------------------------------------------------

struct Seg {
    double x1, y1, x2, y2;
};

struct OutlineCase {
    const char* name;
    std::function<void(DesignModel&)> change;
    std::vector<Seg> outline;   // metres, in drawing order
};

void key(DesignModel& m, float kp, float kw, float kh) {
    m.KeyPosition = kp;
    m.KeyWidth = kw;
    m.KeyHeight = kh;
}

TEST(DrawingFrame, OutlineRowsInOrder) {
    const OutlineCase cases[] = {
        {"plain", [](DesignModel&) {},
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 3.0}, {1.2, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.8, 3.5, 3.0, 3.5}, {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}}},
        {"key behind the stem front", [](DesignModel& m) { key(m, 1.5f, 0.4f, 0.5f); },
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 3.0}, {1.2, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.8, 3.5, 1.5, 3.5}, {1.9, 3.5, 3.0, 3.5}, {1.5, 3.5, 1.5, 4.0}, {1.9, 3.5, 1.9, 4.0}, {1.5, 4.0, 1.9, 4.0},
          {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}}},
        {"key at the stem front", [](DesignModel& m) { key(m, 0.8f, 0.4f, 0.5f); },
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 3.0}, {1.2, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.8, 3.5, 0.8, 3.5}, {1.2, 3.5, 3.0, 3.5}, {0.8, 3.5, 0.8, 4.0}, {1.2, 3.5, 1.2, 4.0}, {0.8, 4.0, 1.2, 4.0},
          {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}}},
        {"key under the toe", [](DesignModel& m) { key(m, 0.3f, 0.4f, 0.5f); },
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 3.0}, {1.2, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.7, 3.5, 3.0, 3.5}, {0.3, 3.5, 0.3, 4.0}, {0.7, 3.5, 0.7, 4.0}, {0.3, 4.0, 0.7, 4.0},
          {0.8, 3.0, 0, 3.2}, {0.3, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}}},
        {"no toe",
         [](DesignModel& m) {
             m.ToeLength = 0;
             m.BaseWidth = 2.2f;
         },
         {{0, 0, 0.3, 0}, {0, 0, 0, 3.0}, {0.3, 0, 0.4, 3.0}, {0.4, 3.0, 2.2, 3.1}, {2.2, 3.1, 2.2, 3.5},
          {0, 3.5, 2.2, 3.5}, {0, 3.0, 0, 3.5}}},
        {"no heel",
         [](DesignModel& m) {
             m.HeelLength = 0;
             m.BaseWidth = 1.2f;
         },
         // rows 4 and 5 lie on the base's back face
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 3.0}, {1.2, 3.0, 1.2, 3.1}, {1.2, 3.1, 1.2, 3.5},
          {0.8, 3.5, 1.2, 3.5}, {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}}},
        {"haunch",
         [](DesignModel& m) {
             m.HaunchWidth = 0.3f;
             m.HaunchHeight = 0.2f;
         },
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 2.8}, {1.5, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.8, 3.5, 3.0, 3.5}, {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}, {1.2, 2.8, 1.5, 3.0}}},
        {"haunch with one leg 0", [](DesignModel& m) { m.HaunchWidth = 0.3f; },
         {{0.8, 0, 1.1, 0}, {0.8, 0, 0.8, 3.0}, {1.1, 0, 1.2, 3.0}, {1.5, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.8, 3.5, 3.0, 3.5}, {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}, {1.2, 3.0, 1.5, 3.0}}},
        {"battered front face",
         [](DesignModel& m) {
             m.FrontBatter = 0.05f;
             m.BackBatter = 0.05f;
         },
         {{0.85, 0, 1.15, 0}, {0.85, 0, 0.8, 3.0}, {1.15, 0, 1.2, 3.0}, {1.2, 3.0, 3.0, 3.1}, {3.0, 3.1, 3.0, 3.5},
          {0.8, 3.5, 3.0, 3.5}, {0.8, 3.0, 0, 3.2}, {0.8, 3.5, 0, 3.5}, {0, 3.2, 0, 3.5}}},
    };
    for (const OutlineCase& k : cases) {
        SCOPED_TRACE(k.name);
        DesignModel m = referenceWall();
        k.change(m);
        const Mapping map{drawingScale(m)};
        const RecordedPage p = frameOf(m);
        ASSERT_GT(p.lines.size(), k.outline.size());
        for (size_t i = 0; i < k.outline.size(); ++i) {
            const Seg& e = k.outline[i];
            EXPECT_TRUE(sameSegment(p.lines[i], map.at(e.x1, e.y1), map.at(e.x2, e.y2)))
                << "row " << i << ": " << p.lines[i].x1 << "," << p.lines[i].y1 << " - " << p.lines[i].x2 << ","
                << p.lines[i].y2;
        }
        // The dimension lines begin right after the outline, with the stem top width at 2500.
        EXPECT_EQ(p.lines[k.outline.size()].y1, 2500) << "the outline has exactly these rows";
    }
}

// ---- dimension lines and values ----------------------------------------------------------

TEST(DrawingFrame, DimensionLinesOfAWallWithoutKey) {
    DesignModel m = referenceWall();
    const RecordedPage p = frameOf(m);
    const Mapping& w = kReference;
    const double Yd = w.Y(3.5);
    const std::vector<std::pair<QPointF, QPointF>> expected = {
        {{w.X(0.8), 2500}, {w.X(1.1), 2500}}, {{w.X(0.8), 2500}, {w.X(0.8), 3000}},
        {{w.X(1.1), 2500}, {w.X(1.1), 3000}}, {{1200, 3500}, {1200, w.Y(3.5)}},
        {{1700, w.Y(0.5)}, {1700, w.Y(3.5)}}, {{1200, 3500}, {2350, 3500}},
        {{1200, w.Y(0.5)}, {2350, w.Y(0.5)}}, {{1700, w.Y(3.0)}, {2350, w.Y(3.0)}},
        {{1200, w.Y(3.5)}, {2350, w.Y(3.5)}}, {{4000, Yd + 2000}, {w.X(3.0), Yd + 2000}},
        {{4000, Yd + 2500}, {w.X(3.0), Yd + 2500}}, {{4000, Yd + 1000}, {4000, Yd + 2500}},
        {{w.X(0.8), Yd + 1000}, {w.X(0.8), Yd + 2000}}, {{w.X(1.2), Yd + 1000}, {w.X(1.2), Yd + 2000}},
        {{w.X(3.0), Yd + 1000}, {w.X(3.0), Yd + 2500}},
    };
    ASSERT_EQ(p.lines.size(), 9 + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(sameSegment(p.lines[9 + i], expected[i].first, expected[i].second)) << "dimension line " << i;
}

TEST(DrawingFrame, DimensionValuesOfAWallWithoutKey) {
    DesignModel m = referenceWall();
    const RecordedPage p = frameOf(m);
    const Mapping& w = kReference;
    const double Yd = w.Y(3.5);
    EXPECT_EQ(textAt(p, w.X(0.95) - 150, 2300), "300");
    // The height values end 50 twips before their line (half-width digits
    // and commas 110 twips wide); a, five characters, is too wide for the
    // 500 twips between the two lines and stands right of the second one.
    EXPECT_EQ(textAt(p, 1750, w.Y(1.75) - 50), "2,500");
    EXPECT_EQ(textAt(p, 1650 - 330, w.Y(3.25) - 50), "500");
    EXPECT_EQ(textAt(p, 1150 - 550, w.Y(2.0) - 50), "3,000");
    EXPECT_EQ(textAt(p, 1150 - 330, w.Y(0.25) - 50), "500");
    EXPECT_EQ(textAt(p, w.X(0.4) - 250, Yd + 1800), "800");
    EXPECT_EQ(textAt(p, (w.X(0.8) + w.X(1.2)) / 2 - 150, Yd + 1800), "400");
    EXPECT_EQ(textAt(p, (w.X(1.2) + w.X(3.0)) / 2 - 150, Yd + 1800), "1,800");
    EXPECT_EQ(textAt(p, (4000 + w.X(3.0)) / 2 - 100, Yd + 2300), "3,000");
    // Heading (7), nine values, the note: no batter, no key values.
    EXPECT_EQ(p.prints.size(), 7u + 9u + 1u);
}

TEST(DrawingFrame, AKeyMovesTheBaseDimensionsDownAndAddsItsOwn) {
    // The base dimension rows start 500 twips below the base bottom, or 300
    // below the key bottom when the key reaches lower (0.5 m at 0.66 m per
    // 1000 twips is 758 twips deep).
    struct Case {
        float kh;
        double Yd;
    } cases[] = {{0.12f, kReference.Y(3.5) + 500}, {0.5f, kReference.Y(4.0) + 300}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kh);
        DesignModel m = referenceWall();
        key(m, 1.5f, 0.4f, k.kh);
        const RecordedPage p = frameOf(m);
        const Mapping& w = kReference;
        const double Yd = k.Yd;
        const double bottom = 3.5 + double(k.kh);

        EXPECT_EQ(countSegment(p, {1200, w.Y(3.5)}, {1200, w.Y(bottom)}), 1);
        EXPECT_EQ(countSegment(p, {1200, w.Y(bottom)}, {2750, w.Y(bottom)}), 1);
        EXPECT_EQ(countSegment(p, {4000, Yd + 2000}, {w.X(3.0), Yd + 2000}), 1);
        EXPECT_EQ(countSegment(p, {4000, Yd + 2500}, {w.X(3.0), Yd + 2500}), 1);
        EXPECT_EQ(countSegment(p, {4000, Yd + 1500}, {w.X(1.9), Yd + 1500}), 1);
        EXPECT_EQ(countSegment(p, {w.X(1.9), Yd + 1500}, {w.X(1.9), Yd + 1000}), 1);
        EXPECT_EQ(countSegment(p, {w.X(1.5), Yd + 1500}, {w.X(1.5), Yd + 1000}), 1);
        EXPECT_EQ(countSegment(p, {4000, w.Y(3.5) + 2000}, {w.X(3.0), w.Y(3.5) + 2000}), 0);

        if (k.kh == 0.5f) {
            EXPECT_EQ(textAt(p, 1150 - 330, w.Y(3.5 + k.kh / 2.0) - 150), "500");
        } else {
            // 182 twips of key height hold no 220-twip text: it stands just
            // above the base bottom, on a short leader from its foot to the
            // middle of its stretch.
            EXPECT_EQ(printAt(p, 1150 - 330, w.Y(3.5 + k.kh / 2.0) - 150), nullptr);
            EXPECT_EQ(textAt(p, 1050 - 330, w.Y(3.5) - 20 - 220), "120");
            EXPECT_EQ(countSegment(p, {1050, w.Y(3.5) - 20}, {1200, w.Y(3.5 + k.kh / 2.0)}), 1);
        }
        // The ticks of the stem faces (X(0.8) and X(1.2)) bound the part
        // row only: under the key's row they start 100 twips below it, so
        // the key's position stands where the drawing puts it, between the
        // toe end and the key's front face with no tick through its row.
        EXPECT_EQ(countSegment(p, {w.X(0.8), Yd + 1600}, {w.X(0.8), Yd + 2000}), 1);
        EXPECT_EQ(countSegment(p, {w.X(1.2), Yd + 1600}, {w.X(1.2), Yd + 2000}), 1);
        EXPECT_EQ(textAt(p, w.X(0.75) - 100, Yd + 1300), "1,500");
        EXPECT_EQ(textAt(p, w.X(1.7) - 150, Yd + 1300), "400");
        EXPECT_EQ(textAt(p, (4000 + w.X(3.0)) / 2 - 100, Yd + 2300), "3,000");
        EXPECT_EQ(textAt(p, w.X(0.4) - 250, Yd + 1800), "800");
    }
}

TEST(DrawingFrame, FrontBatterGetsItsLineTickAndValue) {
    DesignModel m = referenceWall();
    m.FrontBatter = 0.05f;
    m.BackBatter = 0.05f;
    const RecordedPage p = frameOf(m);
    const Mapping& w = kReference;
    EXPECT_EQ(countSegment(p, {w.X(0.8), 2500}, {w.X(0.85), 2500}), 1);
    EXPECT_EQ(countSegment(p, {w.X(0.8), 2500}, {w.X(0.8), 3000}), 1);
    EXPECT_EQ(textAt(p, w.X(1.0) - 150, 2300), "300");
    // The batter's 76 twips hold no "50": it stands above the row on an
    // oblique leader from the middle of its span, not left of the tick at
    // the stem foot, where it would read as a length beyond the stem.
    EXPECT_EQ(printAt(p, w.X(0.8) - 300, 2300), nullptr);
    const RecordedPrint* batter = nullptr;
    for (const RecordedPrint& pr : p.prints)
        if (pr.text() == QStringLiteral("50")) batter = &pr;
    ASSERT_NE(batter, nullptr);
    const double size = batter->items.front().fontSize;
    const double foot = batter->y + PageSurface::lineHeightFor(size);
    EXPECT_LE(foot, 2300 - 60) << "a row's gap above the row's values";
    const double middle = (w.X(0.8) + w.X(0.85)) / 2;
    const double right = batter->x + PageSurface::textWidthFor(QStringLiteral("50"), size);
    int leaders = 0;
    for (const RecordedLine& l : p.lines)
        if (near(l.x1, middle) && near(l.y1, 2500) && near(l.y2, foot) &&
            (near(l.x2, batter->x) || near(l.x2, right)) && !near(l.x1, l.x2))
            ++leaders;
    EXPECT_EQ(leaders, 1);
}

TEST(DrawingFrame, NoToeAndNoProjection) {
    DesignModel m = referenceWall();
    m.ToeLength = 0;
    m.BaseWidth = 2.2f;
    m.StemProjection = 0;
    m.WallHeight = 3.5f;
    m.BackfillAboveBase = 3.0f;
    const RecordedPage p = frameOf(m);
    const Mapping w{drawingScale(m)};
    const double Yd = w.Y(3.5);
    // The tick at the base's front end runs down to the base width line.
    EXPECT_EQ(countSegment(p, {4000, Yd + 1000}, {4000, Yd + 2500}), 1);
    EXPECT_EQ(countSegment(p, {4000, Yd + 1000}, {4000, Yd + 2000}), 0);
    // No extension at the ground surface: the one at the stem top only.
    EXPECT_EQ(countSegment(p, {1200, 3500}, {2350, 3500}), 1);
    // The projection prints as an empty text; no toe value.
    EXPECT_EQ(textAt(p, 1150, 3500 - 50), "");
    EXPECT_EQ(printAt(p, w.X(0) - 250, Yd + 1800), nullptr);
    EXPECT_EQ(textAt(p, 1150 - 550, w.Y(1.75) - 50), "3,500");
}

TEST(DrawingFrame, WritesNothingIntoTheModel) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    m.FigureScale = 0.5f;
    const DesignModel before = m;
    RecordingSurface s;
    writeReinforcementDrawing(s, m, c);
    EXPECT_EQ(m.FigureScale, before.FigureScale);
    EXPECT_EQ(m.DesignSpacing, before.DesignSpacing);
}

}  // namespace

TEST(DrawingSpacings, ReadAsTheBoxesShowThemAndZeroBeyondSinglePrecision) {
    struct Case {
        const char* text;
        float spacing;
    } cases[] = {{"250", 250.0f}, {"  125mm", 125.0f}, {"", 0.0f}, {"abc", 0.0f},
                 {"3E38", 3e38f}, {"1E39", 0.0f}, {"-1E39", 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        DrawingChoices c;
        c.spacingText[static_cast<size_t>(SectionPart::F)] = QString::fromLatin1(k.text);
        const std::array<float, 7> s = drawingSpacings(c);
        EXPECT_EQ(s[static_cast<size_t>(SectionPart::F)], k.spacing);
        EXPECT_EQ(s[static_cast<size_t>(SectionPart::A)], 0.0f);
    }
}

// ---- walls too tall for the base's scale ----------------------------------------------

// The lowest line of the frame: the base width line.
double lowestLine(const RecordedPage& p) {
    double y = 0;
    for (const RecordedLine& l : p.lines)
        y = std::max({y, l.y1, l.y2});
    return y;
}

TEST(DrawingScale, ATallWallTakesTheScaleThatEndsItsDimensionsAboveThePageNumber) {
    // 10 m from the stem top to the base bottom on a 3 m base (0.66 m per
    // 1000 twips by the base): 15151 twips of height would put the base
    // width line at 21151. The stem top stays at 3500 and the base width
    // line lies 2500 below the base bottom, so the wall gets 9300 twips:
    // 10 m / 9.3 per 1000 twips, and the base width line ends at 15300,
    // 100 twips above the page number's band.
    DesignModel m = referenceWall();
    m.WallHeight = 9.5f;
    m.BackfillAboveBase = 9.0f;
    EXPECT_FLOAT_EQ(drawingScale(m), float(10.0 / 9.3));
    EXPECT_GE(double(drawingScale(m)), 10.0 / 9.3) << "rounded up, never below the bottom";
    EXPECT_NEAR(lowestLine(frameOf(m)), 15300, 0.01);

    // With a 1 m key the dimension rows start 300 below the key bottom:
    // 11 m in 9000 twips. The key's 400 mm would then span 327 twips, too
    // narrow for "400" even a point smaller: it stands below the rows on a
    // leader, and the rows leave it 400 twips of room above the band, so
    // 11 m in 8600 twips.
    key(m, 1.5f, 0.4f, 1.0f);
    EXPECT_FLOAT_EQ(drawingScale(m), float(11.0 / 8.6));
    {
        const RecordedPage p = frameOf(m);
        const Mapping w{drawingScale(m)};
        EXPECT_EQ(countSegment(p, {4000, 14900}, {w.X(3.0), 14900}, 0.05), 1) << "the base width line";
        EXPECT_LE(lowestLine(p), 15300);
        const RecordedPrint* width = nullptr;
        for (const RecordedPrint& pr : p.prints)
            if (pr.text() == QStringLiteral("400")) width = &pr;
        ASSERT_NE(width, nullptr);
        EXPECT_GT(width->y, 14900) << "below the base width's row";
        EXPECT_LE(width->y + 220, 15300) << "above the band";
        // On an oblique leader from the middle of the key's span on its row
        // (1500 twips below the rows' origin, 14900 - 2500) to the text's foot.
        const double size = width->items.front().fontSize;
        const double foot = width->y + PageSurface::lineHeightFor(size);
        const double right = width->x + PageSurface::textWidthFor(QStringLiteral("400"), size);
        int leaders = 0;
        for (const RecordedLine& l : p.lines)
            if (near(l.x1, (w.X(1.5) + w.X(1.9)) / 2, 0.05) && near(l.y1, 14900 - 1000, 0.05) && near(l.y2, foot) &&
                (near(l.x2, width->x) || near(l.x2, right)))
                ++leaders;
        EXPECT_EQ(leaders, 1);
    }
    // A shallow key: 500 below the base bottom, 10 m in 8800 twips; its
    // 400 mm spans 352 twips, enough for "400" a point smaller, and the
    // rows keep their place.
    key(m, 1.5f, 0.4f, 0.1f);
    EXPECT_FLOAT_EQ(drawingScale(m), float(10.0 / 8.8));
    EXPECT_NEAR(lowestLine(frameOf(m)), 15300, 0.01);

    // The reference wall fits: its base scale stays, its lowest line well
    // above the band.
    DesignModel fits = referenceWall();
    EXPECT_EQ(drawingScale(fits), 0.66f);
    EXPECT_LT(lowestLine(frameOf(fits)), 15300);
}

// ---- walls that fit the sheet ----------------------------------------------------------

// Whole drawings of walls that fit the sheet at the base's scale, held
// against their recordings: mending the drawing for walls that do not fit
// must leave these pages exactly as they are.
TEST(DrawingRecordings, WallsThatFitKeepTheirDrawing) {
    struct Case {
        const char* recording;
        int chk1;
        std::function<void(DesignModel&)> change;
    };
    const Case cases[] = {
        {"drawing_double_reference", 0, [](DesignModel&) {}},
        {"drawing_single_reference", 1, [](DesignModel&) {}},
        // A shallow key: its dimension row stays 500 twips below the base.
        {"drawing_double_shallow_key", 0, [](DesignModel& m) { key(m, 1.5f, 0.4f, 0.12f); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.recording);
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        c.chk1 = k.chk1;
        k.change(m);
        RecordingSurface s;
        writeReinforcementDrawing(s, m, c);
        rctest::expectRecordingFile(s.page(), QString::fromLatin1(k.recording));
    }
}
