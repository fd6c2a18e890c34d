// Escape in the program's own dialogs presses "キャンセル" where there is
// one, and closes a window that has only a close button; from a text box
// too, without counting as an edit.
#include "conditions/Form23.h"
#include "conditions/Form25.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct EscapeCase {
    const char* name;
    std::function<VbDialog&()> dialog;
    // The control the key is typed into.
    std::function<QWidget*(VbDialog&)> from;
    bool discarded;   // "キャンセル" discards the dialog; else it is only hidden
    bool withdraws;   // its "キャンセル" withdraws the results (the seismic coefficients are gone)
};

class DialogEscape : public ::testing::TestWithParam<EscapeCase> {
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
};

TEST_P(DialogEscape, PressesCancelOrClose) {
    const EscapeCase& c = GetParam();
    // A stability result on show, to see that the key is not an edit.
    Form4& f4 = forms().get<Form4>();
    f4.Label26->show();
    designModel().SlidingSafetyFactor = 2.5f;

    VbDialog& d = c.dialog();
    QPointer<QWidget> dialog = &d;
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    (void)QTest::qWaitForWindowActive(&d);
    QWidget* target = c.from(d);
    target->setEnabled(true);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    FormRegistry::flushDiscarded();

    if (c.discarded) {
        EXPECT_TRUE(dialog.isNull());
    } else {
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isHidden());
    }
    EXPECT_EQ(f4.Label26->Visible(), !c.withdraws);
    EXPECT_EQ(designModel().SlidingSafetyFactor, c.withdraws ? 0.0f : 2.5f);
    EXPECT_TRUE(sh->messages().empty());
}

VbDialog& form14() { return forms().get<Form14>(); }
VbDialog& form21() { return forms().get<Form21>(); }
VbDialog& form19() { return forms().get<Form19>(); }
VbDialog& form26() { return forms().get<Form26>(); }
VbDialog& form25() { return forms().get<Form25>(); }
VbDialog& form23() { return forms().get<Form23>(); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogEscape,
    ::testing::Values(
        EscapeCase{"NormalCheckMethod", form14, [](VbDialog&) -> QWidget* { return forms().get<Form14>().opt1; },
                   true, false},
        EscapeCase{"SeismicCheckMethodFromTheHeightBox", form21,
                   [](VbDialog&) -> QWidget* { return forms().get<Form21>().txt1; }, true,
                   false},
        EscapeCase{"BuildingKeyFromABox", form19, [](VbDialog&) -> QWidget* { return forms().get<Form19>().txt1; },
                   false, false},
        EscapeCase{"RoadKey", form26, [](VbDialog&) -> QWidget* { return forms().get<Form26>().cmd1; }, false,
                   false},
        EscapeCase{"SeismicCoefficients", form25,
                   [](VbDialog&) -> QWidget* { return forms().get<Form25>().Text1; }, true,
                   true},
        EscapeCase{"SurchargeNote", form23, [](VbDialog&) -> QWidget* { return forms().get<Form23>().cmd1; },
                   false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
