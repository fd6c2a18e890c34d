// Esc in a dialog does what its "キャンセル" (or "閉じる") does, wherever the
// focus stands in the dialog: the check-method, seismic and cover dialogs are
// thrown away with their entries, the shear-key dialogs and the surcharge note
// are only hidden.
#include "conditions/Form23.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "section/Form22.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    const char* name;
    std::function<VbDialog&()> open;   // creates the dialog and shows it
    std::function<bool()> exists;
    bool discarded;                    // false: only hidden
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

template <class F>
EscapeCase escapeCase(const char* name, bool discarded) {
    return {name,
            [] () -> VbDialog& {
                F& d = forms().get<F>();
                d.Show();
                return d;
            },
            [] { return forms().exists<F>(); }, discarded};
}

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

TEST_P(DialogEscape, DoesWhatItsCancelButtonDoes) {
    const EscapeCase& c = GetParam();
    VbDialog& d = c.open();
    ASSERT_TRUE(d.Visible());
    QApplication::setActiveWindow(&d);
    // The key reaches the control that has the focus and goes on to the
    // dialog from there, as when the engineer presses it.
    QWidget* focus = d.focusWidget() ? d.focusWidget() : d.nextInFocusChain();
    ASSERT_TRUE(d.isAncestorOf(focus) || focus == &d);
    QTest::keyClick(focus, Qt::Key_Escape);
    FormRegistry::flushDiscarded();

    if (c.discarded) {
        EXPECT_FALSE(c.exists()) << c.name << ": its entries are thrown away";
    } else {
        ASSERT_TRUE(c.exists()) << c.name << ": only hidden";
        EXPECT_FALSE(d.Visible()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialogWithACancel, DialogEscape,
    ::testing::Values(escapeCase<Form14>("Form14", true), escapeCase<Form21>("Form21", true),
                      escapeCase<Form25>("Form25", true), escapeCase<Form22>("Form22", true),
                      escapeCase<Form19>("Form19", false), escapeCase<Form26>("Form26", false),
                      escapeCase<Form23>("Form23", false)),
    [](const ::testing::TestParamInfo<EscapeCase>& i) { return std::string(i.param.name); });

}  // namespace
