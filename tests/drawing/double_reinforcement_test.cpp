// Double reinforcement: bar lines, stem, heel, toe and key labels, haunch bar.
// Positions are worked in metres on the reference wall (toe 0.8, stem 0.3 /
// 0.4, heel 1.8, h 3.5, base top 3.0 below the stem top; covers A 60, B 65,
// C 70, D 75, E 80, F 85, G 90).
#include "drawing_fixtures.h"

#include <vector>

using namespace drawtest;

namespace {

RecordedPage doubleBars(const DesignModel& m, const DrawingChoices& c) {
    RecordingSurface s;
    writeDoubleReinforcement(s, m, c);
    return s.page();
}

struct Seg {
    double x1, y1, x2, y2;
};

void expectLeadingRows(const RecordedPage& p, const Mapping& w, const std::vector<Seg>& rows) {
    ASSERT_GE(p.lines.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Seg& e = rows[i];
        EXPECT_TRUE(sameSegment(p.lines[i], w.at(e.x1, e.y1), w.at(e.x2, e.y2)))
            << "row " << i << ": " << p.lines[i].x1 << "," << p.lines[i].y1 << " - " << p.lines[i].x2 << ","
            << p.lines[i].y2;
    }
}

void addKey(DesignModel& m, float kp = 1.5f, float kw = 0.4f, float kh = 0.5f) {
    m.KeyPosition = kp;
    m.KeyWidth = kw;
    m.KeyHeight = kh;
}

// ---- bar lines ------------------------------------------------------------------------

TEST(DoubleReinforcement, BarLinesWithHeelToeAndKey) {
    DesignModel m = referenceWall();
    addKey(m);
    const DrawingChoices c = referenceChoices(m);
    expectLeadingRows(doubleBars(m, c), kReference,
                      {{0.84, 0.04, 0.84, 3.43}, {1.04, 0.04, 1.14, 3.43}, {0.84, 3.07, 2.94, 3.17},
                       {2.94, 3.17, 2.94, 3.43}, {0.84, 3.43, 2.94, 3.43},
                       // toe: top, end, bottom from the stem front bar
                       {0.84, 3.08, 0.06, 3.28}, {0.06, 3.28, 0.06, 3.42}, {0.84, 3.42, 0.06, 3.42},
                       // key: faces end the toe's cover above the key bottom, the bottom bar lies G's cover above it
                       {1.59, 3.41, 1.59, 3.92}, {1.81, 3.41, 1.81, 3.92}, {1.59, 3.91, 1.81, 3.91}});
}

TEST(DoubleReinforcement, BarLinesWithoutHeel) {
    DesignModel m = referenceWall();
    m.HeelLength = 0;
    m.BaseWidth = 1.2f;
    const DrawingChoices c = referenceChoices(m);
    const RecordedPage p = doubleBars(m, c);
    // Stem bars down to the toe's cover; the base top bar ends below the back
    // bar's upper end; the toe bottom bar starts at the back bar's lower end.
    expectLeadingRows(p, Mapping{drawingScale(m)},
                      {{0.84, 0.04, 0.84, 3.42}, {1.04, 0.04, 1.14, 3.42}, {0.84, 3.08, 1.04, 3.08},
                       {0.84, 3.08, 0.06, 3.28}, {0.06, 3.28, 0.06, 3.42}, {1.14, 3.42, 0.06, 3.42}});
    EXPECT_FALSE(allTexts(p).contains("D19-200@(70)")) << "no heel labels";
}

TEST(DoubleReinforcement, BarLinesWithHeelButNoToe) {
    DesignModel m = referenceWall();
    m.ToeLength = 0;
    m.BaseWidth = 2.2f;
    const DrawingChoices c = referenceChoices(m);
    const RecordedPage p = doubleBars(m, c);
    const Mapping w{drawingScale(m)};
    expectLeadingRows(p, w,
                      {{0.04, 0.04, 0.04, 3.43}, {0.24, 0.04, 0.34, 3.43}, {0.04, 3.07, 2.14, 3.17},
                       {2.14, 3.17, 2.14, 3.43}, {0.04, 3.43, 2.14, 3.43}});
    // The next segment is the front face's leader, not a toe bar.
    EXPECT_TRUE(sameSegment(p.lines[5], w.at(0.04, 1.52), QPointF(w.X(0.04) - 2000, w.Y(1.52))));
    EXPECT_FALSE(allTexts(p).contains("D13-250@(80)")) << "no toe labels";
}

// A part the wall does not have lends no cover, whatever the model kept of
// an earlier wall: without a toe, the bars that would end at the toe's cover
// (the stem bars of a wall without heel, the key's faces) end at the face.
TEST(DoubleReinforcement, BarLinesTakeNoCoverFromAnAbsentToe) {
    struct Case {
        const char* name;
        bool heel, key;
        std::vector<Seg> rows;
    };
    const Case cases[] = {
        {"neither heel nor toe", false, false,
         {{0.04, 0.04, 0.04, 3.5}, {0.24, 0.04, 0.34, 3.5}, {0.04, 3.0, 0.24, 3.0}}},
        {"heel and key, no toe", true, true,
         {{0.04, 0.04, 0.04, 3.43}, {0.24, 0.04, 0.34, 3.43}, {0.04, 3.07, 2.14, 3.17},
          {2.14, 3.17, 2.14, 3.43}, {0.04, 3.43, 2.14, 3.43},
          {1.59, 3.41, 1.59, 4.0}, {1.81, 3.41, 1.81, 4.0}, {1.59, 3.91, 1.81, 3.91}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DesignModel m = referenceWallWithoutToe(k.heel, k.key);
        const DrawingChoices c = referenceChoices(m);
        expectLeadingRows(doubleBars(m, c), Mapping{drawingScale(m)}, k.rows);
    }
}

// ---- stem labels ----------------------------------------------------------------------

TEST(DoubleReinforcement, StemFrontNominalTextByListPosition) {
    struct Case {
        int position;
        const char* text;   // nullptr: no text
    };
    const Case cases[] = {{0, "D10-300@(40)"},  {1, "D10-300@(40)"},  {2, "D13-300@(40)"}, {7, "D13-300@(40)"},
                          {8, "D16-300@(40)"},  {13, "D16-300@(40)"}, {14, "D19-300@(40)"}, {19, "D19-300@(40)"},
                          {20, "D22-300@(40)"}, {-1, nullptr},        {21, nullptr},       {-32768, nullptr}};
    const Mapping& w = kReference;
    const QPointF anchor = w.at(0.84, 1.52);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.position);
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        c.barList[SectionPart::A] = k.position;
        m.BarName[SectionPart::A] = QStringLiteral("D13");   // a bar is named: A governs
        const RecordedPage p = doubleBars(m, c);
        EXPECT_EQ(countSegment(p, anchor, anchor - QPointF(2000, 0)), 1) << "the leader is always drawn";
        const RecordedPrint* pr = printAt(p, anchor.x() - 1950, anchor.y() - 200);
        if (k.text) {
            ASSERT_NE(pr, nullptr);
            EXPECT_EQ(pr->text(), k.text);
            ASSERT_EQ(pr->items.size(), 2u);
            EXPECT_EQ(pr->items[1].text, "(40)");
        } else {
            EXPECT_EQ(pr, nullptr);
        }
    }
}

// No toe, and the back ground 0.98 m below the stem top, 0.03 m above the
// front label's leader (1.01 m): the ground's extension line, reaching to X
// 2350, would cross the label's text where it stands, 1950 twips left of
// the bar. The text slides along its leader towards the bar, in steps of
// 25, to the first place clear of that line: 1775 twips left of the bar.
TEST(DoubleReinforcement, StemFrontLabelSlidesAlongItsLeaderClearOfALine) {
    DesignModel m = referenceWall();
    m.ToeLength = 0;
    m.HeelLength = 1.0f;
    m.BaseWidth = 1.4f;
    m.WallHeight = 1.5f;
    m.StemProjection = 0.98f;
    m.BackfillAboveBase = 1.0f;
    const DrawingChoices c = referenceChoices(m);
    ASSERT_EQ(drawingScale(m), 0.28f);
    const Mapping w{0.28f};
    const RecordedPage p = doubleBars(m, c);
    const QPointF anchor = w.at(0.04, 1.01);
    EXPECT_EQ(countSegment(p, anchor, anchor - QPointF(2000, 0)), 1);
    EXPECT_EQ(printAt(p, anchor.x() - 1950, anchor.y() - 200), nullptr);
    EXPECT_EQ(textAt(p, anchor.x() - 1775, anchor.y() - 200), "D13-300@(40)");
}

TEST(DoubleReinforcement, StemFrontFollowsPartBWhenPartAHasNoBar) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    c.barList[SectionPart::A] = 20;
    m.BarName[SectionPart::A] = "";
    c.barList[SectionPart::B] = 8;
    const RecordedPage p = doubleBars(m, c);
    const QPointF a = kReference.at(0.84, 1.52);
    EXPECT_EQ(textAt(p, a.x() - 1950, a.y() - 200), "D16-300@(40)");
}

TEST(DoubleReinforcement, StemBackOneLabelForEqualBarsOfAAndB) {
    DesignModel m = referenceWall();
    const DrawingChoices c = referenceChoices(m);
    const RecordedPage p = doubleBars(m, c);
    const QPointF a = kReference.at(1.09, 1.52);
    EXPECT_EQ(countSegment(p, a, a + QPointF(2000, 0)), 1);
    const RecordedPrint* pr = printAt(p, a.x() + 500, a.y() - 200);
    ASSERT_NE(pr, nullptr);
    EXPECT_EQ(pr->text(), "D16-250@(60)");
    QStringList items;
    for (const RecordedText& t : pr->items)
        items << t.text;
    EXPECT_EQ(items, QStringList({"D16", "-", "250", "@", "(", "60", ")"}));
    EXPECT_EQ(allTexts(p).filter("D16-").size(), 1);
}

TEST(DoubleReinforcement, StemBackSplitsAtOneThirdForDifferentSpacings) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    c.spacingText[SectionPart::A] = "200";
    c.spacingText[SectionPart::B] = "250";
    const RecordedPage p = doubleBars(m, c);
    const Mapping& w = kReference;
    // The back bar runs from (1.04, 0.04) to (1.14, 3.43); split at a third of
    // the height 3.04 to the base top plus 0.04.
    const QPointF tick = w.at(1.04 + 0.1 / 3, 3.04 / 3);
    EXPECT_EQ(countSegment(p, tick, tick - QPointF(100, 0)), 1);
    const QPointF a = w.at(1.04 + 0.1 / 6, 3.04 / 6);
    const QPointF b = w.at(1.04 + 0.2 / 3, 2 * 3.04 / 3);
    EXPECT_EQ(countSegment(p, a, a + QPointF(2000, 0)), 1);
    EXPECT_EQ(countSegment(p, b, b + QPointF(2000, 0)), 1);
    EXPECT_EQ(textAt(p, a.x() + 500, a.y() - 200), "D16-200@(60)");
    EXPECT_EQ(textAt(p, b.x() + 500, b.y() - 200), "D16-250@(60)") << "part B with part A's cover";
}

TEST(DoubleReinforcement, StemBackSplitsForDifferentNamesAndTakesSpacingsFromTheBoxes) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::B, 6, "250abc");   // a leading number is read
    m.DesignSpacing[SectionPart::B] = 999;          // what the model held before does not count
    const RecordedPage p = doubleBars(m, c);
    const Mapping& w = kReference;
    const QPointF b = w.at(1.04 + 0.2 / 3, 2 * 3.04 / 3);
    EXPECT_EQ(textAt(p, b.x() + 500, b.y() - 200), "D19-250@(60)");
    c.spacingText[SectionPart::B] = "";
    const RecordedPage empty = doubleBars(m, c);
    EXPECT_EQ(textAt(empty, b.x() + 500, b.y() - 200), "D19-0@(60)");
}

// ---- heel labels ------------------------------------------------------------------------

TEST(DoubleReinforcement, HeelTopOneLabelWhenPartDHasNoSpacingOrTheSameBars) {
    const Mapping& w = kReference;
    const QPointF mid = w.at(2.07, 3.12);
    for (const char* dSpacing : {"", "0", "200"}) {
        SCOPED_TRACE(dSpacing);
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        // With spacing 0 D's other bar does not matter; with 200 it is C's.
        chooseBar(m, c, SectionPart::D, QByteArray(dSpacing) == "200" ? 6 : 10, dSpacing);
        const RecordedPage p = doubleBars(m, c);
        EXPECT_EQ(countSegment(p, mid, mid - QPointF(0, 700)), 1);
        EXPECT_EQ(countSegment(p, mid - QPointF(0, 700), mid + QPointF(1550, -700)), 1);
        EXPECT_EQ(textAt(p, mid.x() + 50, mid.y() - 900), "D19-200@(70)");
        EXPECT_EQ(countSegment(p, mid, mid + QPointF(0, 100)), 0) << "no split tick";
    }
}

TEST(DoubleReinforcement, HeelTopSplitLabelsCarryPartCsCover) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::D, 4, "250");
    const RecordedPage p = doubleBars(m, c);
    const Mapping& w = kReference;
    const QPointF mid = w.at(2.07, 3.12);
    EXPECT_EQ(countSegment(p, mid, mid + QPointF(0, 100)), 1);
    const QPointF pc = w.at(1.65, 3.095);
    EXPECT_EQ(countSegment(p, pc, pc - QPointF(0, 500)), 1);
    EXPECT_EQ(countSegment(p, pc - QPointF(0, 500), pc + QPointF(1550, -500)), 1);
    EXPECT_EQ(textAt(p, pc.x() + 100, pc.y() - 700), "D19-200@(70)");
    const QPointF pd = w.at(2.55, 3.145);
    EXPECT_EQ(countSegment(p, pd, pd - QPointF(0, 350)), 1);
    EXPECT_EQ(countSegment(p, pd - QPointF(0, 350), pd + QPointF(1550, -350)), 1);
    EXPECT_EQ(textAt(p, pd.x() + 100, pd.y() - 550), "D16-250@(70)");
}

// On a short flat heel the split labels run into each other: D's text
// would start 1136 twips right of C's anchor, inside C's 1320-twip text,
// 150 twips lower. C's text reaches over D's leader, so C's leader is the
// one that rises, one step of 250, and D keeps its place.
TEST(DoubleReinforcement, HeelTopSplitLabelsOfAShortFlatHeelStagger) {
    DesignModel m = referenceWall();
    m.HeelLength = 1.2f;
    m.BaseWidth = 2.4f;
    m.HeelEndThickness = 0.5f;
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::D, 4, "250");
    const RecordedPage p = doubleBars(m, c);
    const Mapping w{drawingScale(m)};
    ASSERT_EQ(drawingScale(m), 0.528f);
    const QPointF pc = w.at(1.5, 3.07), pd = w.at(2.1, 3.07);
    EXPECT_EQ(countSegment(p, pc, pc - QPointF(0, 750)), 1);
    EXPECT_EQ(countSegment(p, pc - QPointF(0, 750), pc + QPointF(1550, -750)), 1);
    EXPECT_EQ(textAt(p, pc.x() + 100, pc.y() - 950), "D19-200@(70)");
    EXPECT_EQ(countSegment(p, pd, pd - QPointF(0, 350)), 1);
    EXPECT_EQ(textAt(p, pd.x() + 100, pd.y() - 550), "D16-250@(70)");
}

TEST(DoubleReinforcement, HeelBottomNominalFollowsPartDWhenItHasABar) {
    const Mapping& w = kReference;
    const QPointF a = w.at(2.07, 3.43);
    {
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        const RecordedPage p = doubleBars(m, c);
        EXPECT_EQ(countSegment(p, a, a + QPointF(0, 1000)), 1);
        EXPECT_EQ(countSegment(p, a + QPointF(0, 1000), a + QPointF(1550, 1000)), 1);
        EXPECT_EQ(textAt(p, a.x() + 100, a.y() + 800), "D13-300@(70)") << "C's position 6 and cover";
    }
    {
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        chooseBar(m, c, SectionPart::D, 14, "250");
        const RecordedPage p = doubleBars(m, c);
        EXPECT_EQ(textAt(p, a.x() + 100, a.y() + 800), "D19-300@(75)") << "D's position and cover";
        EXPECT_EQ(allTexts(p).filter("(75)").size(), 1) << "the top labels keep C's cover";
    }
}

TEST(DoubleReinforcement, HeelBottomNominalClearsTheKey) {
    struct Case {
        const char* name;
        float kp, kw;
        double anchorX;
        double run, textDx;
    };
    const Case cases[] = {
        {"key ends before the heel middle", 1.5f, 0.4f, (1.5 + 3.0 + 0.4) / 2, 1550, 150},
        {"key reaches beyond the heel middle", 1.8f, 0.4f, (0.4 + 0.8 + 1.8) / 2, -1550, -1450},
        // 1.8 + 0.3 and 0.4 + 0.8 + 0.9 are the same single-precision value
        // (in double the key would end just before the middle)
        {"key ends at the heel middle", 1.8f, 0.3f, (0.4 + 0.8 + 1.8) / 2, -1550, -1450},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DesignModel m = referenceWall();
        addKey(m, k.kp, k.kw);
        DrawingChoices c = referenceChoices(m);
        const RecordedPage p = doubleBars(m, c);
        const QPointF a = kReference.at(k.anchorX, 3.43);
        EXPECT_EQ(countSegment(p, a, a + QPointF(0, 1000)), 1);
        EXPECT_EQ(countSegment(p, a + QPointF(0, 1000), a + QPointF(k.run, 1000)), 1);
        EXPECT_EQ(textAt(p, a.x() + k.textDx, a.y() + 800), "D13-300@(70)");
    }
}

// ---- toe labels ---------------------------------------------------------------------------

struct ToeLabels {
    QString top, bottom;
};

// The middle labels of the reference toe: (0.42, 3.18) on top, (0.42, 3.42) below.
ToeLabels middleToeLabels(const RecordedPage& p) {
    const QPointF top = kReference.at(0.42, 3.18);
    const QPointF bottom = kReference.at(0.42, 3.42);
    EXPECT_EQ(countSegment(p, top, top - QPointF(0, 700)), 1);
    EXPECT_EQ(countSegment(p, top - QPointF(0, 700), top - QPointF(1550, 700)), 1);
    EXPECT_EQ(countSegment(p, bottom, bottom + QPointF(0, 1000)), 1);
    EXPECT_EQ(countSegment(p, bottom + QPointF(0, 1000), bottom + QPointF(-1550, 1000)), 1);
    return {textAt(p, top.x() - 1450, top.y() - 900), textAt(p, bottom.x() - 1500, bottom.y() + 800)};
}

TEST(DoubleReinforcement, ToeMainBarsFollowPartEsMoments) {
    struct Case {
        float m1, m2;
        const char* top;
        const char* bottom;
    };
    const Case cases[] = {
        {10, 5, "D13-250@(80)", "D13-300@(80)"},
        {5, 5, "D13-250@(80)", "D13-300@(80)"},   // equal moments: main bars on top
        {5, 10, "D13-300@(80)", "D13-250@(80)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.m1 << " vs " << k.m2);
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        m.SectionMoment[9] = k.m1;
        m.SectionMoment[10] = k.m2;
        const ToeLabels t = middleToeLabels(doubleBars(m, c));
        EXPECT_EQ(t.top, k.top);
        EXPECT_EQ(t.bottom, k.bottom);
    }
}

TEST(DoubleReinforcement, ToeNominalOfAPairGovernedByPartE) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::E, 7, "250");   // D19,D22
    m.SectionMoment[9] = 5;
    m.SectionMoment[10] = 10;
    const RecordedPage p = doubleBars(m, c);
    const QPointF top = kReference.at(0.42, 3.18);
    EXPECT_EQ(textAt(p, top.x() - 1450, top.y() - 900), "D13-300@(80)");
    // The pair's label is 1760 twips long: from X - 1500 it would run
    // across its own leader, so it ends 50 twips before it, the leader's
    // horizontal segment 310 twips longer.
    const QPointF bottom = kReference.at(0.42, 3.42);
    EXPECT_EQ(countSegment(p, bottom, bottom + QPointF(0, 1000)), 1);
    EXPECT_EQ(countSegment(p, bottom + QPointF(0, 1000), bottom + QPointF(-1860, 1000)), 1);
    EXPECT_EQ(textAt(p, bottom.x() - 1810, bottom.y() + 800), "D19,D22-250@(80)");
}

TEST(DoubleReinforcement, ToeSharedLabelForEqualBarsOfEAndF) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::F, 2, "250");
    const RecordedPage p = doubleBars(m, c);
    const ToeLabels t = middleToeLabels(p);
    EXPECT_EQ(t.top, "D13-250@(80)");
    EXPECT_EQ(t.bottom, "D13-300@(85)") << "F has a bar: its position and cover";
    const QPointF top = kReference.at(0.42, 3.18);
    EXPECT_EQ(countSegment(p, top, top + QPointF(0, 100)), 0) << "no split tick";
}

TEST(DoubleReinforcement, ToeNominalIgnoresABarOfFWithoutSpacing) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::F, 14, "");   // a bar chosen for F, no spacing typed
    const ToeLabels t = middleToeLabels(doubleBars(m, c));
    EXPECT_EQ(t.top, "D13-250@(80)");
    EXPECT_EQ(t.bottom, "D13-300@(80)") << "no F: part E's position and cover";
}

TEST(DoubleReinforcement, ToeSplitOnTop) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::E, 4, "200");
    chooseBar(m, c, SectionPart::F, 2, "250");
    const RecordedPage p = doubleBars(m, c);
    const Mapping& w = kReference;
    const QPointF mid = w.at(0.42, 3.18);
    EXPECT_EQ(countSegment(p, mid, mid + QPointF(0, 100)), 1);
    const QPointF e = w.at(0.6, 3.13);   // three quarters of T from the toe end
    const QPointF f = w.at(0.2, 3.23);
    // E's text, 1320 twips to the left of its leader, would reach over F's
    // leader 606 twips nearer the toe end and stand on F's text: E's
    // leader rises one step of 250 more, above F's text.
    EXPECT_EQ(countSegment(p, e, e - QPointF(0, 950)), 1);
    EXPECT_EQ(countSegment(p, e - QPointF(0, 950), e - QPointF(1550, 950)), 1);
    EXPECT_EQ(countSegment(p, f, f - QPointF(0, 700)), 1);
    EXPECT_EQ(countSegment(p, f - QPointF(0, 700), f - QPointF(1550, 700)), 1);
    EXPECT_EQ(textAt(p, e.x() - 1450, e.y() - 1150), "D16-200@(80)");
    EXPECT_EQ(textAt(p, f.x() - 1450, f.y() - 900), "D13-250@(80)") << "F with E's cover";
    const QPointF bottom = w.at(0.42, 3.42);
    EXPECT_EQ(textAt(p, bottom.x() - 1500, bottom.y() + 800), "D13-300@(85)");
}

TEST(DoubleReinforcement, ToeSplitAtTheBottomOfA2mToe) {
    DesignModel m = referenceWall();
    m.ToeLength = 2.0f;
    m.BaseWidth = 4.2f;
    m.SectionMoment[9] = 5;
    m.SectionMoment[10] = 10;
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::E, 4, "200");
    chooseBar(m, c, SectionPart::F, 2, "250");
    const RecordedPage p = doubleBars(m, c);
    const Mapping w{drawingScale(m)};
    const QPointF tick = w.at(1.02, 3.42);
    EXPECT_EQ(countSegment(p, tick, tick - QPointF(0, 100)), 1);
    const QPointF e = w.at(1.375, 3.42);   // the mean of T and 0.75 m
    const QPointF f = w.at(0.5, 3.42);
    EXPECT_EQ(countSegment(p, e, e + QPointF(0, 1000)), 1);
    EXPECT_EQ(countSegment(p, e + QPointF(0, 1000), e + QPointF(-1550, 1000)), 1);
    EXPECT_EQ(countSegment(p, f, f + QPointF(0, 700)), 1);
    EXPECT_EQ(countSegment(p, f + QPointF(0, 700), f + QPointF(-1550, 700)), 1);
    EXPECT_EQ(textAt(p, e.x() - 1500, e.y() + 800), "D16-200@(80)");
    EXPECT_EQ(textAt(p, f.x() - 1500, f.y() + 500), "D13-250@(80)");
    const QPointF top = w.at(1.02, 3.18);
    EXPECT_EQ(textAt(p, top.x() - 1450, top.y() - 900), "D13-300@(85)");
}

TEST(DoubleReinforcement, ToeSplitWithoutFsBarNameFollowsPartE) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::E, 8, "200");
    chooseBar(m, c, SectionPart::F, -1, "250");
    const RecordedPage p = doubleBars(m, c);
    const QPointF bottom = kReference.at(0.42, 3.42);
    EXPECT_EQ(textAt(p, bottom.x() - 1500, bottom.y() + 800), "D16-300@(80)");
    const QPointF f = kReference.at(0.2, 3.23);
    EXPECT_EQ(textAt(p, f.x() - 1450, f.y() - 900), "-250@(80)") << "an empty name is printed as it is";
}

// ---- key labels and haunch -----------------------------------------------------------------------

TEST(DoubleReinforcement, KeyLabelsOnBothFaces) {
    DesignModel m = referenceWall();
    addKey(m);
    const DrawingChoices c = referenceChoices(m);
    const RecordedPage p = doubleBars(m, c);
    const QPointF front = kReference.at(1.59, 3.69);
    const QPointF back = kReference.at(1.81, 3.69);
    EXPECT_EQ(countSegment(p, front, front + QPointF(-500, 1250)), 1);
    EXPECT_EQ(countSegment(p, front + QPointF(-500, 1250), front + QPointF(-2050, 1250)), 1);
    EXPECT_EQ(textAt(p, front.x() - 2000, front.y() + 1050), "D22-150@(90)");
    EXPECT_EQ(countSegment(p, back, back + QPointF(500, 1250)), 1);
    EXPECT_EQ(countSegment(p, back + QPointF(500, 1250), back + QPointF(2050, 1250)), 1);
    EXPECT_EQ(textAt(p, back.x() + 550, back.y() + 1050), "D16-300@(90)");
}

TEST(DoubleReinforcement, NoKeyNoKeyLabels) {
    DesignModel m = referenceWall();
    const DrawingChoices c = referenceChoices(m);
    const QStringList texts = allTexts(doubleBars(m, c));
    EXPECT_FALSE(texts.join("|").contains("(90)"));
}

TEST(DoubleReinforcement, HaunchBarAndItsNominalLabel) {
    DesignModel m = referenceWall();
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    DrawingChoices c = referenceChoices(m);
    const RecordedPage p = doubleBars(m, c);
    const Mapping& w = kReference;
    // sh = 0.66: from the stem front bar 0.22 above the haunch top to the
    // base bottom bar 0.22 beyond the haunch foot.
    EXPECT_EQ(countSegment(p, w.at(0.84, 2.58), w.at(1.72, 3.43)), 1);
    // The heel's label stands at (X(2.07) + 50, yH - 900), 100 twips below
    // where this label would stand and across its end: its leader rises one
    // step of 250 more.
    const double xm = w.X(1.28), yH = w.Y(3.12) - 250;
    EXPECT_EQ(countSegment(p, w.at(1.28, 3.005), QPointF(xm, yH - 800)), 1);
    // The leader's 1200 twips would end under the text's last characters
    // (12 of 110 twips from 50 past the turn): it runs on 50 past the text.
    EXPECT_EQ(countSegment(p, QPointF(xm, yH - 800), QPointF(xm + 1420, yH - 800)), 1);
    EXPECT_EQ(textAt(p, xm + 50, yH - 1000), "D13-300@(70)") << "C governs while D has no bar";
    EXPECT_TRUE(sameSegment(p.lines.back(), QPointF(xm, yH - 800), QPointF(xm + 1420, yH - 800)))
        << "the haunch bar comes last";

    // With a bar of its own, D governs (the heel's labels split, and this
    // one may stand elsewhere to keep clear of them).
    chooseBar(m, c, SectionPart::D, 20, "250");
    const RecordedPage withD = doubleBars(m, c);
    EXPECT_EQ(withD.prints.back().text(), "D22-300@(75)");
}

TEST(DoubleReinforcement, HaunchNeedsOneLegAndAHeel) {
    {
        DesignModel m = referenceWall();
        const DrawingChoices c = referenceChoices(m);
        const size_t without = doubleBars(m, c).lines.size();
        m.HaunchHeight = 0.2f;
        EXPECT_EQ(doubleBars(m, c).lines.size(), without + 3) << "one leg is enough";
    }
    {
        // Without heel the bar would end in the backfill: neither the bar
        // nor its label is drawn.
        DesignModel m = referenceWall();
        m.HeelLength = 0;
        m.BaseWidth = 1.2f;
        const DrawingChoices c = referenceChoices(m);
        const RecordedPage plain = doubleBars(m, c);
        m.HaunchWidth = 0.2f;
        m.HaunchHeight = 0.2f;
        const RecordedPage p = doubleBars(m, c);
        EXPECT_EQ(p.lines.size(), plain.lines.size());
        EXPECT_EQ(p.printedLines(), plain.printedLines());
    }
}

TEST(DoubleReinforcement, HaunchBarEndsAtTheHeelEndBarOfAShortHeel) {
    // A 0.2 m heel (heel end bar at x 1.34) under a 0.3 m haunch: the bar
    // from (0.84, 2.58) towards (1.72, 3.43) stops where it meets x 1.34,
    // 0.5 of its 0.88 run, 0.5 x 0.85 / 0.88 = 0.48295 lower.
    DesignModel m = referenceWall();
    m.HeelLength = 0.2f;
    m.BaseWidth = 1.4f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    const DrawingChoices c = referenceChoices(m);
    const Mapping w{drawingScale(m)};
    const RecordedPage p = doubleBars(m, c);
    EXPECT_EQ(countSegment(p, w.at(0.84, 2.58), w.at(1.34, 3.06295), 0.5), 1);
    // The label's leader starts at the middle of the bar as drawn.
    const QPointF middle = w.at(1.09, (2.58 + 3.06295) / 2);
    EXPECT_EQ(std::count_if(p.lines.begin(), p.lines.end(),
                            [&](const RecordedLine& l) {
                                return near(l.x1, middle.x(), 0.5) && near(l.y1, middle.y(), 0.5) && l.x2 == l.x1 &&
                                       l.y2 < l.y1;
                            }),
              1);
}

// A wall of no height has no place for the haunch bar's upper end: no bar,
// no label, and nothing drawn off the page.
TEST(DoubleReinforcement, HaunchOnAWallOfNoHeightIsLeftOut) {
    DesignModel m = referenceWall();
    m.WallHeight = 0;
    m.StemProjection = 0;
    m.BackfillAboveBase = -0.5f;
    m.FrontBatter = 0.05f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    const DrawingChoices c = referenceChoices(m);
    RecordingSurface s;
    writeReinforcementDrawing(s, m, c);
    const RecordedPage& p = s.page();
    for (const RecordedLine& l : p.lines)
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
    for (const RecordedPrint& pr : p.prints)
        EXPECT_TRUE(std::isfinite(pr.x) && std::isfinite(pr.y));
    // The bars are those of the same wall without a haunch.
    const RecordedPage withHaunch = doubleBars(m, c);
    m.HaunchWidth = 0;
    m.HaunchHeight = 0;
    const RecordedPage plain = doubleBars(m, c);
    EXPECT_EQ(withHaunch.lines.size(), plain.lines.size());
    EXPECT_EQ(withHaunch.printedLines(), plain.printedLines());
}

}  // namespace
