// Forms are created on first use with their load behaviour, discarded on
// request (also from inside their own handlers) and created afresh.
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int g_loads = 0;

class Screen : public VbForm {
public:
    VbTextBox* Text1;
    VbCommandButton* cmdClose;
    int activations = 0;
    Screen() {
        Text1 = new VbTextBox(this);
        cmdClose = new VbCommandButton("閉じる", this);
        // Discards its own form inside its click handler, then keeps using it.
        QObject::connect(cmdClose, &QPushButton::clicked, this, [this] {
            forms().discard<Screen>();
            Text1->setText("after discard");
        });
    }
    void Form_Load() override {
        ++g_loads;
        Text1->setText("loaded");
    }
    void Form_Activate() override { ++activations; }
};

class OtherScreen : public VbForm {
public:
    int activations = 0;
    void Form_Activate() override { ++activations; }
};

class Dialog : public VbDialog {
public:
    VbOptionButton* opt1;
    VbCommandButton* cmdOk;
    VbCommandButton* cmdCancel;
    Dialog() {
        opt1 = new VbOptionButton("a", this);
        cmdOk = new VbCommandButton("ＯＫ", this);
        cmdCancel = new VbCommandButton("キャンセル", this);
        QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { Hide(); });
        QObject::connect(cmdCancel, &QPushButton::clicked, this, [] { forms().discard<Dialog>(); });
    }
};

struct RegistryTest : ::testing::Test {
    void SetUp() override { g_loads = 0; }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }
};

}  // namespace

TEST_F(RegistryTest, CreatedOnFirstUseWithLoadBehaviourThenKept) {
    EXPECT_FALSE(forms().exists<Screen>());
    EXPECT_EQ(forms().ifExists<Screen>(), nullptr);
    Screen& s = forms().get<Screen>();
    EXPECT_TRUE(forms().exists<Screen>());
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(s.Text1->Text(), "loaded");
    EXPECT_FALSE(s.Visible());              // created, not shown
    EXPECT_EQ(s.objectName(), "(anonymous namespace)::Screen");
    s.Text1->setText("typed");
    EXPECT_EQ(&forms().get<Screen>(), &s);
    EXPECT_EQ(g_loads, 1);
}

TEST_F(RegistryTest, DiscardedFormComesBackAfresh) {
    forms().get<Screen>().Text1->setText("typed");
    QPointer<Screen> old = &forms().get<Screen>();
    forms().discard<Screen>();
    EXPECT_FALSE(forms().exists<Screen>());
    forms().discard<Screen>();              // discarding what does not exist does nothing
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(forms().get<Screen>().Text1->Text(), "loaded");
    EXPECT_EQ(g_loads, 2);
}

TEST_F(RegistryTest, FormMayDiscardItselfInsideItsOwnHandler) {
    Screen& s = forms().get<Screen>();
    QPointer<Screen> old = &s;
    s.cmdClose->click();                    // the handler touches the form after the discard
    EXPECT_FALSE(forms().exists<Screen>());
    EXPECT_FALSE(old.isNull());             // still alive until control returns to the loop
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(old.isNull());
}

TEST_F(RegistryTest, ActivateRunsWhenShownOrReshownOnly) {
    Screen& s = forms().get<Screen>();
    OtherScreen& o = forms().get<OtherScreen>();
    s.Show();
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.activations, 1);
    s.Show();                               // already the active screen
    EXPECT_EQ(s.activations, 1);
    o.Show();
    s.Show();                               // back to it
    EXPECT_EQ(s.activations, 2);
    EXPECT_EQ(o.activations, 1);
    s.Hide();
    EXPECT_FALSE(s.Visible());
    s.Show();
    EXPECT_EQ(s.activations, 3);
}

TEST_F(RegistryTest, ModalDialogFilledByScriptAndDiscardedByCancel) {
    ScopedScriptedShell sh;
    sh->onNextModal<Dialog>([](Dialog& d) {
        d.opt1->setValue(true);
        d.cmdOk->click();
    });
    forms().get<Dialog>().ShowModal();
    EXPECT_TRUE(forms().get<Dialog>().opt1->Value());   // hidden, not discarded: still readable
    EXPECT_FALSE(forms().get<Dialog>().Visible());
    EXPECT_EQ(sh->modalNames(), QStringList{"(anonymous namespace)::Dialog"});

    sh->onNextModal<Dialog>([](Dialog& d) { d.cmdCancel->click(); });
    forms().get<Dialog>().ShowModal();
    EXPECT_FALSE(forms().exists<Dialog>());
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().get<Dialog>().opt1->Value());  // fresh design values
}

TEST_F(RegistryTest, ScreensLiveInTheMdiArea) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(800, 600);
    main.show();
    forms().setMdiArea(area);

    Screen& s = forms().get<Screen>();
    ASSERT_NE(s.subWindow(), nullptr);
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(s.subWindow()->isHidden());
    s.Move(0, 0);
    s.Show();
    EXPECT_TRUE(s.Visible());
    EXPECT_FALSE(s.subWindow()->isHidden());
    EXPECT_EQ(s.activations, 1);
    EXPECT_EQ(s.subWindow()->pos(), QPoint(0, 0));

    OtherScreen& o = forms().get<OtherScreen>();
    o.Show();
    EXPECT_EQ(o.activations, 1);
    area->setActiveSubWindow(s.subWindow());   // the person brings it forward
    EXPECT_EQ(s.activations, 2);

    s.Hide();
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(s.subWindow()->isHidden());

    forms().discardAll();
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    forms().setMdiArea(nullptr);
}
