// How the wall screen opens the check-method and shear-key dialogs: what
// "安定性の検討方法" prepares in them by the case, the cohesion and the seismic
// load method, and what "突起の計算" shows in the key dialog of the standard.
#include "form4_screen_fixture.h"

#include <functional>

namespace {

class DialogLaunch : public Form4Screen {};

// ---- "安定性の検討方法" -------------------------------------------------------------

TEST_F(DialogLaunch, MethodButtonOpensNormalDialogWithoutCohesionChoice) {
    designModel().FoundationCohesion = 0.0f;
    Form14& pre = forms().get<Form14>();
    pre.prepareForOpening(10.0f);
    pre.opt4->setValue(true);
    bool width = true, enabled = true;
    sh->onNextModal<Form14>([&](Form14& d) {
        width = d.opt4->Value() || d.opt5->Value();
        enabled = d.opt4->Enabled() || d.opt5->Enabled() || d.lbl1->Enabled();
    });
    press(form().cmd4);
    ASSERT_EQ(sh->modals().size(), 1u);
    EXPECT_EQ(sh->modals()[0].name, "Form14");
    EXPECT_FALSE(width);
    EXPECT_FALSE(enabled);
}

struct InertiaCase {
    const char* name;
    VbOptionButton* Form25::*method;   // nullptr: none chosen
    bool ticked;                       // chk1 before the opening
    bool enabledAfter;
    int valueAfter;
};

class MethodButtonSeismic : public DialogLaunch, public ::testing::WithParamInterface<InertiaCase> {};

TEST_P(MethodButtonSeismic, PreparesSurchargeInertiaByLoadMethod) {
    const InertiaCase& c = GetParam();
    forms().get<Form3>().opt4->setValue(true);
    Form25& f25 = forms().get<Form25>();
    f25.opt_K1->setValue(false);
    f25.opt_K2->setValue(false);
    f25.opt_D1->setValue(false);
    if (c.method) (f25.*c.method)->setValue(true);
    Form21& pre = forms().get<Form21>();
    if (c.ticked) {
        pre.chk1->setEnabled(true);
        pre.chk1->setValue(1);
        pre.txt1->setText("3");
    }
    bool enabled = !c.enabledAfter;
    int value = -1;
    QString height;
    sh->onNextModal<Form21>([&](Form21& d) {
        enabled = d.chk1->Enabled();
        value = d.chk1->Value();
        height = d.txt1->Text();
    });
    press(form().cmd4);
    ASSERT_EQ(sh->modals().size(), 1u);
    EXPECT_EQ(sh->modals()[0].name, "Form21");
    EXPECT_EQ(enabled, c.enabledAfter);
    EXPECT_EQ(value, c.valueAfter);
    EXPECT_EQ(height, c.valueAfter ? QStringLiteral("3") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MethodButtonSeismic,
    ::testing::Values(InertiaCase{"seismicPressure", &Form25::opt_K1, true, false, 0},
                      InertiaCase{"inertiaNormal", &Form25::opt_K2, false, true, 0},
                      InertiaCase{"inertiaSeismic", &Form25::opt_D1, true, true, 1},
                      InertiaCase{"noMethodKeepsTicked", nullptr, true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogLaunch, MethodButtonWithoutCaseOpensNothing) {
    Form3& f3 = forms().get<Form3>();
    f3.opt3->setValue(false);
    f3.opt4->setValue(false);
    press(form().cmd4);
    EXPECT_TRUE(sh->modals().empty());
}

// ---- "突起の計算" -------------------------------------------------------------------

struct KeyLaunchCase {
    const char* name;
    bool building;
    const char* dialog;
    size_t diagramLines;   // one picture of the shape drawn
};

class KeyButton : public DialogLaunch, public ::testing::WithParamInterface<KeyLaunchCase> {};

TEST_P(KeyButton, OpensDialogOfStandardWithRangesAndOneDiagram) {
    const KeyLaunchCase& c = GetParam();
    Form3& f3 = forms().get<Form3>();
    (c.building ? f3.opt_T : f3.opt_D)->setValue(true);
    fillReferenceWall();
    form().opt6->setValue(true);
    QStringList ranges;
    size_t lines = 0;
    auto look = [&](ShearKeyDialog& d) {
        ranges = {d.lbl2->Caption(), d.lbl3->Caption(), d.lbl4->Caption(), d.lbl5->Caption(), d.lbl1->Caption()};
        lines = d.canvas().lines().size();
        d.cmd2->click();
    };
    for (int i = 0; i < 2; ++i)   // opened twice without a change
        sh->onNextModal(std::function<void(QWidget&)>([&](QWidget& w) { look(dynamic_cast<ShearKeyDialog&>(w)); }));
    press(form().cmd5);
    press(form().cmd5);
    ASSERT_EQ(sh->modals().size(), 2u);
    EXPECT_EQ(sh->modals()[1].name, c.dialog);
    // Base 0.35 + 1.2 + 0.4 = 1.95 m.
    EXPECT_EQ(ranges, QStringList({"0.195", "0.293", "0.650", "1.300", "1.950"}));
    EXPECT_EQ(lines, c.diagramLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyButton,
                         ::testing::Values(KeyLaunchCase{"building", true, "Form19", 6},
                                           KeyLaunchCase{"road", false, "Form26", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
