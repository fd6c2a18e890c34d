// Print image from the wall-dimension screen: the second viewer opens with
// the wall page drawn from a fresh run of the stability model.
#include "report/Form2.h"
#include "report/FormImage.h"
#include "stability/form4_screen_fixture.h"
#include "test_support.h"

#include <QAction>
#include <QDir>

namespace {

class WallPagePrintImage : public Form4Screen {
protected:
    void SetUp() override {
        installReportFonts();
        Form4Screen::SetUp();
    }
    void TearDown() override {
        closePageViewers();
        FormRegistry::flushDiscarded();
        Form4Screen::TearDown();
        designModel().PageTarget = nullptr;
    }
    // The worked wall checked on the screen, as the engineer has it just
    // before File>Print image.
    void checkedWall() {
        fillReferenceWall();
        chooseNormalRule(&Form14::opt1);
        press(form().cmd3);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_NE(designModel().SlidingSafetyFactor, 0.0f);
        ASSERT_EQ(designModel().CurrentScreen, TaggedValue(2));
    }
    static QString pictures() {
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        return dir;
    }
};

}  // namespace

TEST_F(WallPagePrintImage, OpensTheSecondViewerWithTheWallPage) {
    checkedWall();
    mw.Men_FImg->trigger();

    ASSERT_TRUE(forms().exists<Form2>());
    Form2& v = forms().get<Form2>();
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(designModel().PageTarget, &v.Picture2->surface());
    EXPECT_FALSE(mw.toolbarVisible());
    EXPECT_TRUE(anyPageViewerOpen());

    const RecordedPage& page = v.Picture2->page();
    const QStringList lines = page.printedLines();
    EXPECT_EQ(lines.value(5), QStringLiteral("          § 3．ＲＣ擁壁（A）の設計"));
    EXPECT_EQ(lines.value(7), QStringLiteral("            3－１ 荷重の計算（常時）"));
    EXPECT_NE(page.findPrint(QStringLiteral("１）自 重")), nullptr);
    EXPECT_NE(page.findPrint(QStringLiteral("背面上載荷重･･･W=10.00×")), nullptr);

    // All four menus, enabled.
    EXPECT_EQ(v.Men_Pre->text(), QStringLiteral("前のﾍﾟｰｼﾞ(&F)"));
    EXPECT_EQ(v.Men_Nex->text(), QStringLiteral("次のﾍﾟｰｼﾞ(&N)"));
    EXPECT_TRUE(v.Men_Pre->isEnabled());
    EXPECT_TRUE(v.Men_Nex->isEnabled());
    EXPECT_TRUE(v.Men_Cls->isEnabled());

    EXPECT_TRUE(v.Picture2->toImage().save(pictures() + QStringLiteral("viewer_wall_page.png")));
    EXPECT_TRUE(v.grab().save(pictures() + QStringLiteral("viewer_wall_window.png")));

    v.Men_Cls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_FALSE(forms().exists<Form2>());
    EXPECT_TRUE(mw.toolbarVisible());
}

TEST_F(WallPagePrintImage, RepeatingTheCommandRedrawsFromAFreshStabilityRun) {
    checkedWall();
    mw.FileImage();
    Form2* first = &forms().get<Form2>();
    const QStringList once = first->Picture2->page().printedLines();

    // Values left behind in the model are replaced by the run before drawing.
    designModel().SelfWeightTotal = 0.0f;
    designModel().PartArea[WeightPart::Stem] = 0.0f;
    mw.FileImage();
    EXPECT_EQ(&forms().get<Form2>(), first);
    EXPECT_EQ(first->Picture2->page().printedLines(), once);
}
