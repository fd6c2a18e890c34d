// The one entry point that withdraws results: what each reach of an edit
// withdraws, from a design with every result on show.
#include "app/MDIForm1.h"
#include "app/result_withdrawal.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "section/Form7.h"
#include "stability/Form4.h"

#include <gtest/gtest.h>

namespace {

struct Withdrawn {
    bool rows;           // verdict rows hidden (second overturning row emptied)
    bool flag;           // SlidingSafetyFactor 0
    bool buttons;        // toolbar buttons 3, 5, 6 disabled
    bool section;        // SectionCalcDone 0
    bool wallHidden;     // the wall-dimension screen hidden
    bool sectionHidden;  // the section-design screen hidden
    bool slidingEmptied; // the sliding rows emptied and the note hidden
    bool operator==(const Withdrawn&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Withdrawn& w) {
    return os << "{rows " << w.rows << ", flag " << w.flag << ", buttons " << w.buttons << ", section "
              << w.section << ", wallHidden " << w.wallHidden << ", sectionHidden " << w.sectionHidden
              << ", slidingEmptied " << w.slidingEmptied << "}";
}

struct ReachCase {
    const char* name;
    EditReach reach;
    Withdrawn expected;
};

class ResultWithdrawal : public ::testing::TestWithParam<ReachCase> {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        designModel().resetToStartValues();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }
    ScopedScriptedShell sh;
    MDIForm1 mw;
};

TEST_P(ResultWithdrawal, WithdrawsWhatTheReachNeeds) {
    const ReachCase& c = GetParam();
    Form7& f7 = forms().get<Form7>();
    f7.Show();
    Form4& f = forms().get<Form4>();
    f.Show();
    for (VbLabel* l : {f.Label26, f.Label50, f.Label38, f.Label39, f.Label49}) {
        l->setCaption(QStringLiteral("x"));
        l->show();
    }
    designModel().SlidingSafetyFactor = 1.5f;
    designModel().SectionCalcDone = 1;
    for (int b : {3, 5, 6})
        mw.setToolbarButtonEnabled(b, true);

    withdrawResults(c.reach);

    const Withdrawn got{!f.Label26->Visible() && !f.Label38->Visible() && f.Label50->Caption().isEmpty(),
                        designModel().SlidingSafetyFactor == 0.0f,
                        !mw.toolbarButtonEnabled(3) && !mw.toolbarButtonEnabled(5) && !mw.toolbarButtonEnabled(6),
                        designModel().SectionCalcDone == 0,
                        !f.Visible(),
                        !f7.Visible(),
                        f.Label39->Caption().isEmpty() && !f.Label49->Visible()};
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reaches, ResultWithdrawal,
    ::testing::Values(
        ReachCase{"DesignConditions", EditReach::DesignConditions, {true, true, true, true, true, true, false}},
        ReachCase{"Everything", EditReach::Everything, {true, true, true, true, false, true, false}},
        ReachCase{"EverythingButStabilityFlag", EditReach::EverythingButStabilityFlag,
                  {true, false, true, true, false, true, false}},
        ReachCase{"StabilityAndSection", EditReach::StabilityAndSection, {true, true, true, true, false, true, false}},
        ReachCase{"StabilityVerdicts", EditReach::StabilityVerdicts, {true, true, true, true, false, true, false}},
        ReachCase{"SectionConditions", EditReach::SectionConditions, {false, false, false, true, false, true, false}},
        ReachCase{"KeyDimensions", EditReach::KeyDimensions, {true, true, true, true, false, true, true}},
        ReachCase{"KeyCalculation", EditReach::KeyCalculation, {true, true, true, true, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
