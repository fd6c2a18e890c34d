// The chain of report pages: where Previous and Next lead for each shape of
// wall, what each step recomputes and draws, which Next is disabled, and the
// refusal of the section chapter without a section result.
#include "model/DesignModel.h"
#include "report/report_chain.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using P = PageProcedure;
using R = ReportPage;

QStringList names(const std::vector<PageProcedure>& ps) {
    QStringList out;
    for (PageProcedure p : ps) out << procedureName(p);
    return out;
}

WallParts wall(float heel, float toe, float key) {
    DesignModel m;
    m.HeelLength = heel;
    m.ToeLength = toe;
    m.KeyHeight = key;
    return wallPartsOf(m);
}

struct StepCase {
    const char* what;
    float heel, toe, key;
    R from;
    ChainMove move;
    ChainStep::Kind kind;
    R to;
    std::vector<PageProcedure> procedures;
    bool disableTargetNext;
};

}  // namespace

TEST(ReportChain, PartsOfTheWallByOneRule) {
    // Present when not 0 (a negative length counts as a part, as everywhere
    // else); the middle sections from 1 m, compared in single precision.
    struct Case {
        float heel, toe, key;
        bool heelP, heelMid, toeP, toeMid, keyP;
    } cases[] = {
        {0, 0, 0, false, false, false, false, false},
        {0.8f, 1.2f, 0, true, false, true, true, false},
        {1.0f, 0.99999f, 0.3f, true, true, true, false, true},
        {0.99999f, 1.0f, 0, true, false, true, true, false},
        {-0.5f, -1, -0.1f, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        const WallParts p = wall(c.heel, c.toe, c.key);
        EXPECT_EQ(p.heel, c.heelP) << c.heel;
        EXPECT_EQ(p.heelMiddle, c.heelMid) << c.heel;
        EXPECT_EQ(p.toe, c.toeP) << c.toe;
        EXPECT_EQ(p.toeMiddle, c.toeMid) << c.toe;
        EXPECT_EQ(p.key, c.keyP) << c.key;
    }
}

TEST(ReportChain, EveryProcedureHasItsOwnName) {
    const std::pair<PageProcedure, const char*> all[] = {
        {P::HENSUU, "Form3.HENSUU"},     {P::DANMEM_1, "Form4.DANMEM_1"}, {P::Ippan, "Form3.Ippan"},
        {P::KEIJYOU, "Form4.KEIJYOU"},   {P::JIJYUU, "Form4.JIJYUU"},     {P::Doatu, "Form4.Doatu"},
        {P::KENTOU, "Form4.KENTOU"},     {P::HAIKIN, "Form7.HAIKIN"},     {P::HAIKIN_A, "Form7.HAIKIN_A"},
        {P::HAIKIN_B, "Form7.HAIKIN_B"}, {P::HAIKIN_C, "Form7.HAIKIN_C"}, {P::HAIKIN_D, "Form7.HAIKIN_D"},
        {P::HAIKIN_E, "Form7.HAIKIN_E"}, {P::HAIKIN_F, "Form7.HAIKIN_F"}, {P::HAIKIN_G, "Form7.HAIKIN_G"},
        {P::Haikinzu, "Form7.Haikinzu"},
    };
    for (const auto& [p, name] : all)
        EXPECT_EQ(procedureName(p).toStdString(), name);
}

TEST(ReportChain, StepsThroughTheSectionSheetsSkippingAbsentParts) {
    using K = ChainStep::Kind;
    const ChainMove N = ChainMove::Next, V = ChainMove::Previous;
    const StepCase cases[] = {
        // Heel shorter than 1 m, toe of at least 1 m, no key.
        {"stem next", 0.8f, 1.2f, 0, R::StemSections, N, K::Move, R::HeelSections, {P::HAIKIN_C}, false},
        {"heel next", 0.8f, 1.2f, 0, R::HeelSections, N, K::Move, R::ToeSections, {P::HAIKIN_E, P::HAIKIN_F}, true},
        {"toe previous", 0.8f, 1.2f, 0, R::ToeSections, V, K::Move, R::HeelSections, {P::HAIKIN_C}, false},
        {"toe next, no key", 0.8f, 1.2f, 0, R::ToeSections, N, K::None, R::DesignConditions, {}, false},
        // No heel; a toe and a key.
        {"stem next to toe", 0, 0.6f, 0.3f, R::StemSections, N, K::Move, R::ToeSections, {P::HAIKIN_E}, false},
        {"key previous", 0, 0.6f, 0.3f, R::KeySection, V, K::Move, R::ToeSections, {P::HAIKIN_E}, false},
        {"toe previous to stem", 0, 0.6f, 0.3f, R::ToeSections, V, K::Move, R::StemSections,
         {P::HAIKIN_A, P::HAIKIN_B}, false},
        {"toe next to key", 0, 0.6f, 0.3f, R::ToeSections, N, K::Move, R::KeySection, {P::HAIKIN_G}, false},
        // A heel of 1 m and more, no toe, a key.
        {"heel next to key", 1.5f, 0, 0.3f, R::HeelSections, N, K::Move, R::KeySection, {P::HAIKIN_G}, false},
        {"key previous to heel", 1.5f, 0, 0.3f, R::KeySection, V, K::Move, R::HeelSections,
         {P::HAIKIN_C, P::HAIKIN_D}, false},
        {"stem next to heel with D", 1.0f, 0, 0.3f, R::StemSections, N, K::Move, R::HeelSections,
         {P::HAIKIN_C, P::HAIKIN_D}, false},
        // A heel alone: its Next leads nowhere and is disabled on the way in.
        {"stem next, heel alone", 0.5f, 0, 0, R::StemSections, N, K::Move, R::HeelSections, {P::HAIKIN_C}, true},
        {"heel next, heel alone", 0.5f, 0, 0, R::HeelSections, N, K::None, R::DesignConditions, {}, false},
        // A key alone: stem next goes to the key; the key leads back to the stem.
        {"stem next, key alone", 0, 0, 0.2f, R::StemSections, N, K::Move, R::KeySection, {P::HAIKIN_G}, false},
        {"key previous, key alone", 0, 0, 0.2f, R::KeySection, V, K::Move, R::StemSections,
         {P::HAIKIN_A, P::HAIKIN_B}, false},
        // Neither heel, toe nor key: the stem sheets are the last page.
        {"summary next, no parts", 0, 0, 0, R::SectionSummary, N, K::Move, R::StemSections,
         {P::HAIKIN_A, P::HAIKIN_B}, true},
        {"stem next, no parts", 0, 0, 0, R::StemSections, N, K::None, R::DesignConditions, {}, false},
        {"stem previous", 0, 0, 0, R::StemSections, V, K::Move, R::SectionSummary, {P::HAIKIN}, false},
        {"summary next with heel", 0.8f, 0, 0, R::SectionSummary, N, K::Move, R::StemSections,
         {P::HAIKIN_A, P::HAIKIN_B}, false},
        // Menus that do not exist.
        {"first page previous", 1, 1, 1, R::DesignConditions, V, K::None, R::DesignConditions, {}, false},
        {"key page next", 1, 1, 1, R::KeySection, N, K::None, R::DesignConditions, {}, false},
        {"drawing is not in the chain", 1, 1, 1, R::ReinforcementDrawing, N, K::None, R::DesignConditions, {},
         false},
    };
    for (const StepCase& c : cases) {
        const ChainStep s = chainStep(c.from, c.move, wall(c.heel, c.toe, c.key), true);
        EXPECT_EQ(s.kind, c.kind) << c.what;
        if (s.kind != K::Move) continue;
        EXPECT_EQ(s.to, c.to) << c.what;
        EXPECT_EQ(names(s.procedures), names(c.procedures)) << c.what;
        EXPECT_EQ(s.disableTargetNext, c.disableTargetNext) << c.what;
        EXPECT_FALSE(s.hideSectionScreen) << c.what;
    }
}

TEST(ReportChain, RecomputationsOfTheFirstPagesDependOnWhereTheMoveComesFrom) {
    const WallParts parts = wall(1.2f, 0.6f, 0);
    const ChainMove N = ChainMove::Next, V = ChainMove::Previous;
    struct Case {
        R from;
        ChainMove move;
        R to;
        QStringList procedures;
        bool hide;
    } cases[] = {
        {R::DesignConditions, N, R::ShapeAndSelfWeight,
         {"Form3.HENSUU", "Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"}, false},
        {R::ShapeAndSelfWeight, V, R::DesignConditions, {"Form3.HENSUU", "Form3.Ippan"}, false},
        {R::ShapeAndSelfWeight, N, R::EarthPressureAndLoads, {"Form4.Doatu"}, false},
        // Back from the earth-pressure page: the two writers only, no stability run.
        {R::EarthPressureAndLoads, V, R::ShapeAndSelfWeight, {"Form4.KEIJYOU", "Form4.JIJYUU"}, false},
        {R::EarthPressureAndLoads, N, R::StabilityCheck, {"Form4.DANMEM_1", "Form4.KENTOU"}, true},
        {R::StabilityCheck, V, R::EarthPressureAndLoads, {"Form3.HENSUU", "Form4.Doatu"}, false},
        {R::StabilityCheck, N, R::SectionSummary, {"Form7.HAIKIN"}, true},
        {R::SectionSummary, V, R::StabilityCheck, {"Form4.DANMEM_1", "Form4.KENTOU"}, false},
        {R::SectionSummary, N, R::StemSections, {"Form7.HAIKIN_A", "Form7.HAIKIN_B"}, false},
        {R::StemSections, V, R::SectionSummary, {"Form7.HAIKIN"}, false},
        {R::HeelSections, V, R::StemSections, {"Form7.HAIKIN_A", "Form7.HAIKIN_B"}, false},
        {R::HeelSections, N, R::ToeSections, {"Form7.HAIKIN_E"}, false},
        {R::ToeSections, V, R::HeelSections, {"Form7.HAIKIN_C", "Form7.HAIKIN_D"}, false},
    };
    for (const Case& c : cases) {
        const ChainStep s = chainStep(c.from, c.move, parts, true);
        ASSERT_EQ(s.kind, ChainStep::Kind::Move) << c.procedures.join(' ').toStdString();
        EXPECT_EQ(s.to, c.to);
        EXPECT_EQ(names(s.procedures), c.procedures) << c.procedures.join(' ').toStdString();
        EXPECT_EQ(s.hideSectionScreen, c.hide) << c.procedures.join(' ').toStdString();
    }
}

TEST(ReportChain, StabilityPageNextIsRefusedWithoutASectionResult) {
    const WallParts parts = wall(1.2f, 0.6f, 0.3f);
    const ChainStep refused = chainStep(R::StabilityCheck, ChainMove::Next, parts, false);
    EXPECT_EQ(refused.kind, ChainStep::Kind::Refused);
    EXPECT_TRUE(refused.procedures.empty());
    EXPECT_EQ(kSectionResultMissingMessage, QStringLiteral("断面の計算をしてください。"));
    EXPECT_EQ(kErrorMessageTitle, QStringLiteral("エラーメッセージ"));
    // Only that step needs the result: the pages before it and going back are free.
    EXPECT_EQ(chainStep(R::StabilityCheck, ChainMove::Previous, parts, false).kind, ChainStep::Kind::Move);
    EXPECT_EQ(chainStep(R::EarthPressureAndLoads, ChainMove::Next, parts, false).kind, ChainStep::Kind::Move);
    EXPECT_EQ(chainStep(R::StemSections, ChainMove::Next, parts, false).kind, ChainStep::Kind::Move);
}

TEST(ReportChain, LaterPagesAndMenus) {
    const struct {
        float heel, toe, key;
        bool stem, heelPage, toePage;
    } cases[] = {
        {0, 0, 0, false, false, false},  {0.5f, 0, 0, true, false, false}, {0, 0.5f, 0, true, true, false},
        {0, 0, 0.2f, true, true, true},  {0.5f, 0.5f, 0, true, true, false}, {0.5f, 0.5f, 0.2f, true, true, true},
    };
    for (const auto& c : cases) {
        const WallParts p = wall(c.heel, c.toe, c.key);
        EXPECT_EQ(hasLaterPage(R::StemSections, p), c.stem);
        EXPECT_EQ(hasLaterPage(R::HeelSections, p), c.heelPage);
        EXPECT_EQ(hasLaterPage(R::ToeSections, p), c.toePage);
        EXPECT_TRUE(hasLaterPage(R::SectionSummary, p));
        EXPECT_FALSE(hasLaterPage(R::KeySection, p));
    }
    EXPECT_FALSE(viewerHasMenu(R::DesignConditions, ChainMove::Previous));
    EXPECT_TRUE(viewerHasMenu(R::DesignConditions, ChainMove::Next));
    EXPECT_TRUE(viewerHasMenu(R::KeySection, ChainMove::Previous));
    EXPECT_FALSE(viewerHasMenu(R::KeySection, ChainMove::Next));
    EXPECT_FALSE(viewerHasMenu(R::ReinforcementDrawing, ChainMove::Previous));
}
