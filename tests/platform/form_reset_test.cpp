// A reset form is, for everyone using the registry, a discarded one: gone
// until the next get(), which gives it with every control as built, its
// form-level variables at their initial values and its load step run again.
// The widget itself is kept rather than built again.
#include "platform/formregistry.h"
#include "platform/formstate.h"
#include "platform/vbcontrols.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

int g_builds = 0;

class Worksheet : public VbForm {
public:
    VbTextBox* text;
    VbCheckBox* check;
    VbOptionButton* optA;
    VbOptionButton* optB;
    VbComboBox* list;
    VbLabel* label;
    VbFrame* frame;
    VbCommandButton* button;
    VbLine* line;
    VbPictureBox* picture;
    int loads = 0;
    int variable = 7;   // a form-level variable: 7 as built
    int changes = 0;    // reactions run

    Worksheet() {
        ++g_builds;
        setCaption("作業");
        text = new VbTextBox(this);
        text->setGeometry(10, 10, 80, 20);
        text->setText("built");
        check = new VbCheckBox("確認", this);
        optA = new VbOptionButton("A", this);
        optB = new VbOptionButton("B", this);
        optA->setValue(true);
        list = new VbComboBox(this);
        label = new VbLabel("ラベル", this);
        frame = new VbFrame("枠", this);
        button = new VbCommandButton("実行", frame);
        line = new VbLine(0, 0, 100, 100, this);
        picture = new VbPictureBox(this);
        connect(text, &QLineEdit::textChanged, this, [this] { ++changes; });
        connect(optB, &QAbstractButton::toggled, this, [this] { ++changes; });
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ++changes; });
    }
    void Form_Load() override {
        ++loads;
        for (const char* s : {"D10", "D13", "D16"})
            list->AddItem(QString::fromUtf8(s));
    }
    void Form_Reset() override { variable = 7; }
};

// Everything a design could change on the worksheet.
void useWorksheet(Worksheet& w) {
    w.text->setText("used");
    w.text->setBorder(false);
    w.text->setLocked(true);
    w.check->setValue(1);
    w.optB->setValue(true);
    w.list->setListIndex(2);
    w.list->AddItem("D19");
    w.label->setCaption("変更");
    w.label->setForeColor(Qt::red);
    w.label->setBackColor(Qt::yellow);
    w.label->hide();
    w.frame->setCaption("別の枠");
    w.button->setEnabled(false);
    w.button->move(50, 60);
    w.line->setPoints(5, 5, 6, 6);
    w.line->setBorderColor(Qt::blue);
    w.line->hide();
    w.picture->canvas().Line(0, 0, 100, 100);
    w.canvas().Line(0, 0, 1440, 1440);
    w.setCaption("C:\\設計\\a.rcy");
    w.variable = 99;
}

std::string lines(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

struct FormReset : ::testing::Test {
    void SetUp() override { g_builds = 0; }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }
};

TEST_F(FormReset, ResetFormComesBackAsBuiltWithoutBeingBuiltAgain) {
    const QStringList asLoaded = describeControls(forms().get<Worksheet>());
    Worksheet* first = &forms().get<Worksheet>();
    useWorksheet(*first);
    ASSERT_NE(describeControls(*first), asLoaded);
    first->changes = 0;

    forms().reset<Worksheet>();
    EXPECT_FALSE(forms().exists<Worksheet>());
    EXPECT_EQ(forms().ifExists<Worksheet>(), nullptr);
    EXPECT_EQ(first->changes, 0) << "no reaction runs while the controls are put back";

    Worksheet& again = forms().get<Worksheet>();
    EXPECT_EQ(&again, first);
    EXPECT_EQ(g_builds, 1);
    EXPECT_EQ(again.loads, 2) << "the load step runs again";
    EXPECT_EQ(again.variable, 7);
    EXPECT_EQ(again.list->ListCount(), 3) << "the load step's entries only, once";
    EXPECT_EQ(lines(describeControls(again)), lines(asLoaded));
    EXPECT_TRUE(again.canvas().items().empty());
    EXPECT_EQ(again.Caption(), QStringLiteral("作業"));
}

TEST_F(FormReset, ResetFormIsAsAFreshOneControlByControl) {
    useWorksheet(forms().get<Worksheet>());
    forms().reset<Worksheet>();
    const QStringList afterReset = describeControls(forms().get<Worksheet>());
    forms().discard<Worksheet>();
    FormRegistry::flushDiscarded();
    EXPECT_EQ(lines(afterReset), lines(describeControls(forms().get<Worksheet>())));
    EXPECT_EQ(g_builds, 2);
}

TEST_F(FormReset, ResetScreenKeepsItsSubWindowHiddenAndInactive) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    forms().setMdiArea(area);
    Worksheet& w = forms().get<Worksheet>();
    w.Show();
    QMdiSubWindow* sub = w.subWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(forms().activeForm(), &w);

    forms().reset<Worksheet>();
    EXPECT_TRUE(sub->isHidden());
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(forms().activeForm(), nullptr);

    Worksheet& again = forms().get<Worksheet>();
    EXPECT_EQ(again.subWindow(), sub);
    EXPECT_TRUE(sub->isHidden()) << "taken again hidden, as a new screen";
    EXPECT_EQ(area->subWindowList().size(), 1);
    forms().discardAll();
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    forms().setMdiArea(nullptr);
}

TEST_F(FormReset, DiscardAllTakesResetFormsToo) {
    QPointer<Worksheet> w = &forms().get<Worksheet>();
    forms().reset<Worksheet>();
    forms().discardAll();
    FormRegistry::flushDiscarded();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(forms().get<Worksheet>().loads, 1);
    EXPECT_EQ(g_builds, 2);
}

}  // namespace
