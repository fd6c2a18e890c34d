// Single reinforcement: the main bars on the tension faces, their labels,
// the haunch bar; and the choice between the two layouts.
#include "drawing_fixtures.h"

#include <vector>

using namespace drawtest;

namespace {

RecordedPage singleBars(const DesignModel& m, const DrawingChoices& c) {
    RecordingSurface s;
    writeSingleReinforcement(s, m, c);
    return s.page();
}

struct Seg {
    double x1, y1, x2, y2;
};

void expectRows(const RecordedPage& p, const Mapping& w, const std::vector<Seg>& rows) {
    ASSERT_GE(p.lines.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Seg& e = rows[i];
        EXPECT_TRUE(sameSegment(p.lines[i], w.at(e.x1, e.y1), w.at(e.x2, e.y2)))
            << "row " << i << ": " << p.lines[i].x1 << "," << p.lines[i].y1 << " - " << p.lines[i].x2 << ","
            << p.lines[i].y2;
    }
}

void addKey(DesignModel& m) {
    m.KeyPosition = 1.5f;
    m.KeyWidth = 0.4f;
    m.KeyHeight = 0.5f;
}

TEST(SingleReinforcement, BarLinesOnTheTensionFaces) {
    {
        SCOPED_TRACE("toe main bars on top, key");
        DesignModel m = referenceWall();
        addKey(m);
        const DrawingChoices c = referenceChoices(m);
        const RecordedPage p = singleBars(m, c);
        expectRows(p, kReference,
                   {{1.04, 0.04, 1.14, 3.07}, {1.14, 3.07, 2.94, 3.17}, {1.14, 3.08, 0.06, 3.28},
                    {1.59, 3.41, 1.59, 3.92}});
        // Then the stem label's leader: no further bar.
        EXPECT_TRUE(sameSegment(p.lines[4], kReference.at(1.09, 1.52), kReference.at(1.09, 1.52) + QPointF(2000, 0)));
    }
    {
        SCOPED_TRACE("toe main bars at the bottom: the bottom bar and the link from the stem bar");
        DesignModel m = referenceWall();
        m.SectionMoment[9] = 5;
        m.SectionMoment[10] = 10;
        const DrawingChoices c = referenceChoices(m);
        expectRows(singleBars(m, c), kReference,
                   {{1.04, 0.04, 1.14, 3.07}, {1.14, 3.07, 2.94, 3.17}, {1.14, 3.42, 0.06, 3.42},
                    {1.14, 3.06, 1.14, 3.42}});
    }
    {
        SCOPED_TRACE("no heel: the stem bar runs down to the toe's cover");
        DesignModel m = referenceWall();
        m.HeelLength = 0;
        m.BaseWidth = 1.2f;
        const DrawingChoices c = referenceChoices(m);
        const RecordedPage p = singleBars(m, c);
        expectRows(p, Mapping{drawingScale(m)}, {{1.04, 0.04, 1.14, 3.42}, {1.14, 3.08, 0.06, 3.28}});
        EXPECT_FALSE(allTexts(p).join("|").contains("(70)")) << "no heel labels";
    }
}

// Without a toe its cover is not the model's leftover of an earlier wall:
// the stem bar of a wall without heel, and the key front bar, end at the face.
TEST(SingleReinforcement, BarLinesTakeNoCoverFromAnAbsentToe) {
    struct Case {
        const char* name;
        bool heel, key;
        std::vector<Seg> rows;
    };
    const Case cases[] = {
        {"neither heel nor toe", false, false, {{0.24, 0.04, 0.34, 3.5}}},
        {"heel and key, no toe", true, true,
         {{0.24, 0.04, 0.34, 3.07}, {0.34, 3.07, 2.14, 3.17}, {1.59, 3.41, 1.59, 4.0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DesignModel m = referenceWallWithoutToe(k.heel, k.key);
        const DrawingChoices c = referenceChoices(m);
        expectRows(singleBars(m, c), Mapping{drawingScale(m)}, k.rows);
    }
}

TEST(SingleReinforcement, StemSplitsAtHalfHeight) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    c.spacingText[SectionPart::A] = "200";
    c.spacingText[SectionPart::B] = "250";
    const RecordedPage p = singleBars(m, c);
    const Mapping& w = kReference;
    const QPointF tick = w.at(1.09, 1.52);
    EXPECT_EQ(countSegment(p, tick, tick - QPointF(100, 0)), 1);
    const QPointF a = w.at(1.065, 0.76);
    const QPointF b = w.at(1.115, 2.28);
    EXPECT_EQ(countSegment(p, a, a + QPointF(2000, 0)), 1);
    EXPECT_EQ(countSegment(p, b, b + QPointF(2000, 0)), 1);
    EXPECT_EQ(textAt(p, a.x() + 500, a.y() - 200), "D16-200@(60)");
    EXPECT_EQ(textAt(p, b.x() + 500, b.y() - 200), "D16-250@(60)") << "part B with part A's cover";
}

TEST(SingleReinforcement, StemOneLabelForEqualBars) {
    DesignModel m = referenceWall();
    const DrawingChoices c = referenceChoices(m);
    const RecordedPage p = singleBars(m, c);
    const QPointF mid = kReference.at(1.09, 1.52);
    EXPECT_EQ(textAt(p, mid.x() + 500, mid.y() - 200), "D16-250@(60)");
    EXPECT_EQ(countSegment(p, mid, mid - QPointF(100, 0)), 0);
    // Two empty names with equal spacings count as the same bars.
    m.BarName[SectionPart::A] = "";
    m.BarName[SectionPart::B] = "";
    EXPECT_EQ(textAt(singleBars(m, c), mid.x() + 500, mid.y() - 200), "-250@(60)");
}

TEST(SingleReinforcement, HeelLabelsAsOnTheDoubleDrawing) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::D, 4, "250");
    const RecordedPage p = singleBars(m, c);
    const Mapping& w = kReference;
    const QPointF mid = w.at(2.07, 3.12);
    EXPECT_EQ(countSegment(p, mid, mid + QPointF(0, 100)), 1);
    const QPointF pc = w.at(1.65, 3.095), pd = w.at(2.55, 3.145);
    EXPECT_EQ(countSegment(p, pc - QPointF(0, 500), pc + QPointF(1550, -500)), 1);
    EXPECT_EQ(countSegment(p, pd - QPointF(0, 350), pd + QPointF(1550, -350)), 1);
    EXPECT_EQ(textAt(p, pc.x() + 100, pc.y() - 700), "D19-200@(70)");
    EXPECT_EQ(textAt(p, pd.x() + 100, pd.y() - 550), "D16-250@(70)");
}

TEST(SingleReinforcement, BarsAreTheSameOnlyWithTheSameNameAndSpacing) {
    const Mapping& w = kReference;
    {
        SCOPED_TRACE("stem: equal spacings, different bars split the label");
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        chooseBar(m, c, SectionPart::A, 2, "250");
        const RecordedPage p = singleBars(m, c);
        const QPointF tick = w.at(1.09, 1.52);
        EXPECT_EQ(countSegment(p, tick, tick - QPointF(100, 0)), 1);
        const QPointF a = w.at(1.065, 0.76), b = w.at(1.115, 2.28);
        EXPECT_EQ(textAt(p, a.x() + 500, a.y() - 200), "D13-250@(60)");
        EXPECT_EQ(textAt(p, b.x() + 500, b.y() - 200), "D16-250@(60)");
    }
    {
        SCOPED_TRACE("heel: a part D bar without a spacing keeps one label");
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        chooseBar(m, c, SectionPart::D, 4, "");
        const RecordedPage p = singleBars(m, c);
        const QPointF mid = w.at(2.07, 3.12);
        EXPECT_EQ(countSegment(p, mid, mid + QPointF(0, 100)), 0);
        EXPECT_EQ(textAt(p, mid.x() + 50, mid.y() - 900), "D19-200@(70)");
    }
}

TEST(SingleReinforcement, ToeLabelsOnlyOnTheFaceOfTheBar) {
    const Mapping& w = kReference;
    const QPointF top = w.at(0.42, 3.18), bottom = w.at(0.42, 3.42);
    {
        DesignModel m = referenceWall();
        m.SectionMoment[9] = m.SectionMoment[10] = 7;   // equal: on top
        const DrawingChoices c = referenceChoices(m);
        const RecordedPage p = singleBars(m, c);
        EXPECT_EQ(countSegment(p, top, top - QPointF(0, 700)), 1);
        EXPECT_EQ(countSegment(p, top - QPointF(0, 700), top - QPointF(1550, 700)), 1);
        EXPECT_EQ(textAt(p, top.x() - 1450, top.y() - 900), "D13-250@(80)");
        EXPECT_EQ(countSegment(p, bottom, bottom + QPointF(0, 1000)), 0);
    }
    {
        DesignModel m = referenceWall();
        m.SectionMoment[9] = 5;
        m.SectionMoment[10] = 10;
        DrawingChoices c = referenceChoices(m);
        chooseBar(m, c, SectionPart::F, 12, "0");   // no spacing: one label whatever F's bar
        const RecordedPage p = singleBars(m, c);
        EXPECT_EQ(countSegment(p, bottom, bottom + QPointF(0, 1000)), 1);
        EXPECT_EQ(countSegment(p, bottom + QPointF(0, 1000), bottom + QPointF(-1550, 1000)), 1);
        EXPECT_EQ(textAt(p, bottom.x() - 1500, bottom.y() + 800), "D13-250@(80)");
        EXPECT_EQ(countSegment(p, top, top - QPointF(0, 700)), 0);
    }
}

TEST(SingleReinforcement, ToeSplitOnTopAndAtTheBottomOfA2mToe) {
    {
        DesignModel m = referenceWall();
        DrawingChoices c = referenceChoices(m);
        chooseBar(m, c, SectionPart::E, 4, "200");
        chooseBar(m, c, SectionPart::F, 2, "250");
        const RecordedPage p = singleBars(m, c);
        const Mapping& w = kReference;
        const QPointF mid = w.at(0.42, 3.18), e = w.at(0.6, 3.13), f = w.at(0.2, 3.23);
        EXPECT_EQ(countSegment(p, mid, mid + QPointF(0, 100)), 1);
        // E's text, 1320 twips to the left of its leader, would reach over
        // F's leader 606 twips nearer the toe end and stand on F's text:
        // E's leader rises one step of 250 more, above F's text.
        EXPECT_EQ(countSegment(p, e, e - QPointF(0, 950)), 1);
        EXPECT_EQ(textAt(p, e.x() - 1450, e.y() - 1150), "D16-200@(80)");
        EXPECT_EQ(countSegment(p, f, f - QPointF(0, 700)), 1);
        EXPECT_EQ(textAt(p, f.x() - 1450, f.y() - 900), "D13-250@(80)");
    }
    {
        DesignModel m = referenceWall();
        m.ToeLength = 2.0f;
        m.BaseWidth = 4.2f;
        m.SectionMoment[9] = 5;
        m.SectionMoment[10] = 10;
        DrawingChoices c = referenceChoices(m);
        chooseBar(m, c, SectionPart::E, 4, "200");
        chooseBar(m, c, SectionPart::F, 2, "250");
        const RecordedPage p = singleBars(m, c);
        const Mapping w{drawingScale(m)};
        const QPointF tick = w.at(1.02, 3.42), e = w.at(1.375, 3.42), f = w.at(0.5, 3.42);
        EXPECT_EQ(countSegment(p, tick, tick - QPointF(0, 100)), 1);
        EXPECT_EQ(countSegment(p, e + QPointF(0, 1000), e + QPointF(-1550, 1000)), 1);
        EXPECT_EQ(countSegment(p, f + QPointF(0, 700), f + QPointF(-1550, 700)), 1);
        EXPECT_EQ(textAt(p, e.x() - 1500, e.y() + 800), "D16-200@(80)");
        EXPECT_EQ(textAt(p, f.x() - 1500, f.y() + 500), "D13-250@(80)");
    }
}

// A label of two bar names (16 characters, 1760 twips) is wider than the
// leaders the drawing gives: the leader runs on 50 twips past the text's far
// end (straight stem leader 2000, heel leader 1550), and a text left of its
// leader moves left to end where its leader turns, the leader following it.
TEST(SingleReinforcement, ALabelOfTwoBarNamesStandsOnItsWholeLeader) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::E})
        chooseBar(m, c, p, 13, "125");
    const RecordedPage p = singleBars(m, c);
    const Mapping& w = kReference;
    struct Case {
        const char* where;
        QPointF turn;   // where the horizontal segment starts
        double run;     // its length, signed
        QPointF text;   // the text's top left
        QString label;
    };
    const QPointF stem = w.at(1.09, 1.52), heel = w.at(2.07, 3.12) + QPointF(0, -700),
                  toe = w.at(0.42, 3.18) + QPointF(0, -700);
    const Case cases[] = {
        {"stem, straight leader to the right", stem, 500 + 1760 + 50, stem + QPointF(500, -200), "D29,D32-125@(60)"},
        {"heel, bent leader to the right", heel, 50 + 1760 + 50, heel + QPointF(50, -200), "D29,D32-125@(70)"},
        {"toe top, bent leader to the left", toe, -(1760 + 100), toe + QPointF(-1760, -200), "D29,D32-125@(80)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        EXPECT_EQ(countSegment(p, k.turn, k.turn + QPointF(k.run, 0)), 1);
        EXPECT_EQ(textAt(p, k.text.x(), k.text.y()).toStdString(), k.label.toStdString());
    }
}

TEST(SingleReinforcement, KeyHasOneBarAndOneLabel) {
    DesignModel m = referenceWall();
    addKey(m);
    const DrawingChoices c = referenceChoices(m);
    const RecordedPage p = singleBars(m, c);
    const QPointF k = kReference.at(1.59, 3.69);
    EXPECT_EQ(countSegment(p, k, k + QPointF(-500, 1250)), 1);
    EXPECT_EQ(countSegment(p, k + QPointF(-500, 1250), k + QPointF(-2050, 1250)), 1);
    EXPECT_EQ(textAt(p, k.x() - 2000, k.y() + 1050), "D22-150@(90)");
    EXPECT_EQ(allTexts(p).filter("(90)").size(), 1);
}

TEST(SingleReinforcement, HaunchBarWithTheStemsBarName) {
    DesignModel m = referenceWall();
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::A, 2, "250");
    chooseBar(m, c, SectionPart::B, 6, "250");
    const Mapping& w = kReference;
    // From the stem bar 0.03 below the haunch top to the heel top bar 0.02
    // before the haunch foot.
    const double x1 = 1.14 - 0.1 * 0.5 / 3.5, y1 = 2.83;
    const double x2 = 1.48, y2 = 3.07 + 0.1 * 0.3 / 1.8;
    // The heel's label stands at (X(2.07) + 50, ym - 900), 100 twips below
    // where this label would stand and across its end: its leader rises
    // one step of 250 more. There its text would stand on the stem's lower
    // label with no row's gap between them (read as one label of two
    // lines): its leader runs on six steps of 250 farther and the text
    // moves along it, a row's gap clear.
    const double xm = w.X((x1 + x2) / 2), ym = w.Y(3.12) - 250;
    {
        const RecordedPage p = singleBars(m, c);
        EXPECT_EQ(countSegment(p, w.at(x1, y1), w.at(x2, y2)), 1);
        EXPECT_EQ(countSegment(p, QPointF(xm, ym - 800), QPointF(xm, w.Y((y1 + y2) / 2))), 1);
        EXPECT_EQ(countSegment(p, QPointF(xm, ym - 800), QPointF(xm + 1550 + 1500, ym - 800)), 1);
        const RecordedPrint* pr = printAt(p, xm + 50 + 1500, ym - 1000);
        ASSERT_NE(pr, nullptr);
        EXPECT_EQ(pr->text(), "D13-300@(60)");
        EXPECT_EQ(pr->items.size(), 2u);
    }
    m.BarName[SectionPart::A] = "";
    EXPECT_EQ(textAt(singleBars(m, c), xm + 50 + 1500, ym - 1000), "D19-300@(60)") << "B's name where A has none";
    m.BarName[SectionPart::B] = "";
    EXPECT_EQ(textAt(singleBars(m, c), xm + 50, ym - 1000), "-300@(60)");
}

// The haunch bar's lower end is placed by a share of the heel length: a wall
// without heel gets no haunch bar and no label, and nothing off the page.
TEST(SingleReinforcement, HaunchWithoutHeelOrHeightIsLeftOut) {
    struct Case {
        const char* name;
        float heel, height, projection;
    };
    for (const Case& k : {Case{"no heel", 0.0f, 3.0f, 0.5f}, Case{"no height", 1.8f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(k.name);
        DesignModel m = referenceWall();
        m.HeelLength = k.heel;
        m.BaseWidth = 1.2f + k.heel;
        m.WallHeight = k.height;
        m.StemProjection = k.projection;
        m.BackfillAboveBase = k.height - 0.5f;
        m.HaunchWidth = 0.3f;
        m.HaunchHeight = 0.2f;
        DrawingChoices c = referenceChoices(m);
        c.chk1 = 1;
        RecordingSurface s;
        writeReinforcementDrawing(s, m, c);
        for (const RecordedLine& l : s.page().lines)
            EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
        EXPECT_FALSE(allTexts(s.page()).join("|").contains("-300@(60)"));
        const size_t withHaunch = singleBars(m, c).lines.size();
        m.HaunchWidth = m.HaunchHeight = 0;
        EXPECT_EQ(withHaunch, singleBars(m, c).lines.size());
    }
}

TEST(SingleReinforcement, HaunchBarEndsAtTheHeelEndOfAShortHeel) {
    // A 0.2 m heel (heel end at x 1.34 inside the 1.4 m base) under a 0.3 m
    // haunch: the bar from (1.12571, 2.83) towards (1.48, 3.22) stops at
    // x 1.34, 0.21429 of its 0.35429 run, 0.39 x 0.60484 = 0.23589 lower.
    DesignModel m = referenceWall();
    m.HeelLength = 0.2f;
    m.BaseWidth = 1.4f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    const DrawingChoices c = referenceChoices(m);
    const Mapping w{drawingScale(m)};
    EXPECT_EQ(countSegment(singleBars(m, c), w.at(1.125714, 2.83), w.at(1.34, 3.065887), 0.5), 1);
}

TEST(SingleReinforcement, CoversOfBDAndFNeverAppear) {
    DesignModel m = referenceWall();
    addKey(m);
    m.HaunchWidth = 0.3f;
    DrawingChoices c = referenceChoices(m);
    chooseBar(m, c, SectionPart::A, 2, "200");
    chooseBar(m, c, SectionPart::B, 2, "250");
    chooseBar(m, c, SectionPart::D, 4, "250");
    chooseBar(m, c, SectionPart::F, 2, "150");
    for (float m2 : {5.0f, 15.0f}) {
        m.SectionMoment[10] = m2;
        const QString all = allTexts(singleBars(m, c)).join("|");
        EXPECT_FALSE(all.contains("(65)") || all.contains("(75)") || all.contains("(85)")) << all.toStdString();
        EXPECT_FALSE(all.contains("(40)")) << "no nominal labels";
    }
}

// ---- the whole page ---------------------------------------------------------------------

TEST(ReinforcementDrawing, Chk1ChoosesTheLayout) {
    DesignModel m = referenceWall();
    DrawingChoices c = referenceChoices(m);
    RecordingSurface frame;
    writeDrawingFrame(frame, m, c);
    const size_t frameLines = frame.page().lines.size();

    struct Case {
        int chk1;
        bool nominal;   // the double layout's "(40)" on the stem front
        size_t bars;    // segments beyond the frame
    };
    RecordingSurface d, s;
    writeDoubleReinforcement(d, m, c);
    writeSingleReinforcement(s, m, c);
    for (const Case& k : {Case{0, true, d.page().lines.size()}, Case{1, false, s.page().lines.size()},
                          Case{2, false, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(k.chk1);
        c.chk1 = k.chk1;
        RecordingSurface page;
        writeReinforcementDrawing(page, m, c);
        EXPECT_EQ(page.page().lines.size(), frameLines + k.bars);
        EXPECT_EQ(allTexts(page.page()).join("|").contains("(40)"), k.nominal);
        EXPECT_TRUE(allTexts(page.page()).contains(QString::fromUtf8("            3－４ 略配筋図")));
    }
}

TEST(ReinforcementDrawing, NominalTextsAndBarNamesByListPosition) {
    EXPECT_EQ(nominalBarText(1), "D10-300@");
    EXPECT_EQ(nominalBarText(7), "D13-300@");
    EXPECT_EQ(nominalBarText(8), "D16-300@");
    EXPECT_EQ(nominalBarText(20), "D22-300@");
    EXPECT_EQ(nominalBarText(-1), "");
    EXPECT_EQ(nominalBarText(21), "");
}

}  // namespace
