// The reference-table windows and the surcharge note: their fixed texts and
// how closing a table window gives the main window its menus back.
#include "app/MDIForm1.h"
#include "conditions/Form10.h"
#include "conditions/Form23.h"
#include "conditions/Form3.h"
#include "conditions/Form9.h"
#include "model/DesignModel.h"
#include "stability/Form4.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

class ReferenceTables : public ::testing::Test {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
    }
    ScopedScriptedShell sh;
};

// Two labels on one table row (their vertical centres agree).
template <class F>
void expectSameRow(F& f, const QString& a, const QString& b) {
    VbLabel* la = f.findText(a);
    VbLabel* lb = f.findText(b);
    ASSERT_TRUE(la) << a.toStdString();
    ASSERT_TRUE(lb) << b.toStdString();
    EXPECT_EQ(la->geometry().center().y(), lb->geometry().center().y()) << a.toStdString() << " / " << b.toStdString();
    EXPECT_LT(la->geometry().x(), lb->geometry().x());
}

TEST_F(ReferenceTables, RoadTablesHoldTheirTexts) {
    Form9& f = forms().get<Form9>();
    f.grab().save(rctest::buildDir() + "/reference_road_tables.png");   // for a person to look at
    EXPECT_EQ(f.Heading->Caption(), "◎ 道路土工－擁壁工指針");
    EXPECT_EQ(f.cmd1->Caption(), "閉じる");
    for (const char* t : {"裏込め土のせん断定数", "土の単位体積重量", "( kN/m3 )", "支持地盤の種類と許容支持力度（常時値）",
                          "基礎底面と地盤との間の摩擦係数と付着力", "設計水平震度の標準値(Kho)",
                          "・土質定数をこの表から推測する場合、粘着力Ｃを無視する。", "壁面摩擦角　δ=2φ/3",
                          "土と基礎のコンクリートの間に割り栗石または砕石を敷く場合"})
        EXPECT_TRUE(f.findText(QString::fromUtf8(t))) << t;
    expectSameRow(f, "礫　質　土", "35°");
    expectSameRow(f, "軟岩・土丹", "1000以上");
    expectSameRow(f, "大規模地震動対応", "0.24");
    expectSameRow(f, "非常に堅いもの", "200～400");
    // The stacked header of the allowable capacity column.
    VbLabel* qa = f.findText("ｑa");
    VbLabel* unit = f.findText("支持力度");
    ASSERT_TRUE(qa && unit);
    EXPECT_EQ(qa->geometry().x(), unit->geometry().x());
    EXPECT_GT(qa->geometry().y(), unit->geometry().y());
    // Nothing drawn outside the window's client area.
    for (const CanvasItem& line : f.canvas().lines()) {
        EXPECT_LE(std::max(line.p1.x(), line.p2.x()), 10920);
        EXPECT_LE(std::max(line.p1.y(), line.p2.y()), 7350);
    }
}

TEST_F(ReferenceTables, BuildingTablesHoldTheirTexts) {
    Form10& f = forms().get<Form10>();
    f.grab().save(rctest::buildDir() + "/reference_building_tables.png");
    EXPECT_EQ(f.Heading->Caption(), "◎ 宅地造成等規制法");
    for (const char* t : {"◎ 建築基準法(短期は長期の２倍)", "◎ 建築基礎構造設計指針", "土      質", "主動土圧係数(KA)",
                          "長期許容応力度(kN/m2)", "内部摩擦角(φ)(ﾟ)"})
        EXPECT_TRUE(f.findText(QString::fromUtf8(t))) << t;
    expectSameRow(f, "砂利又は砂", "0.35");
    expectSameRow(f, "シルト、粘土", "0.50");
    expectSameRow(f, "岩　    盤", "1000");
    expectSameRow(f, "粘土を多量に含む砂質土", "17.5");
    // Second table below the first on the left, third beside the second.
    VbLabel* second = f.findText("◎ 建築基準法(短期は長期の２倍)");
    VbLabel* third = f.findText("◎ 建築基礎構造設計指針");
    EXPECT_GT(second->geometry().y(), f.Heading->geometry().y());
    EXPECT_EQ(second->geometry().y(), third->geometry().y());
    EXPECT_GT(third->geometry().x(), second->geometry().x());
}

// The number columns of the building tables line up their digits: the
// fixed-pitch font, right-aligned in one block per column that sits inside
// the column's cells; a shorter number keeps its leading blanks.
TEST_F(ReferenceTables, BuildingTableNumbersLineUp) {
    Form10& f = forms().get<Form10>();
    const std::vector<std::vector<const char*>> columns = {
        {"---", "18", "17", "16"}, {"0.35", "0.40", "0.50"}, {"0.5", "0.4", "0.3"},
        {"1000", " 500", " 300", " 200", "  50", " 100", "  20"}, {"35", "30", "24", " 0"},
        {"18.0", "17.5", "16.0", "17.0"}};
    for (const auto& column : columns) {
        SCOPED_TRACE(column.front());
        VbLabel* first = f.findText(QString::fromUtf8(column.front()));
        ASSERT_TRUE(first);
        for (const char* t : column) {
            VbLabel* l = f.findText(QString::fromUtf8(t));
            ASSERT_TRUE(l) << t;
            // Digits, blanks and the decimal point take one width, whatever
            // monospace font the desktop resolves the fixed font to.
            const QFontMetrics cm(l->font());
            for (QChar c : QStringLiteral(" .-123456789"))
                EXPECT_EQ(cm.horizontalAdvance(c), cm.horizontalAdvance(QLatin1Char('0'))) << t << " " << c.toLatin1();
            EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << t;
            EXPECT_EQ(l->geometry().right(), first->geometry().right()) << t;
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->Caption()), l->contentsRect().width()) << t;
        }
    }
    // Each block inside its cells: the bearing column spans 1920..4020 twips.
    VbLabel* bearing = f.findText("1000");
    EXPECT_GE(bearing->geometry().left(), twipsToPixels(120 + 1800));
    EXPECT_LE(bearing->geometry().right(), twipsToPixels(120 + 1800 + 2100));
    EXPECT_NEAR(bearing->geometry().center().x(), twipsToPixels(120 + 1800 + 2100 / 2.0), 2);
}

TEST_F(ReferenceTables, SurchargeNoteHidesAndKeepsItsText) {
    Form23& d = forms().get<Form23>();
    d.grab().save(rctest::buildDir() + "/surcharge_note.png");
    EXPECT_EQ(d.Caption(), "ルミナフ");
    EXPECT_EQ(d.Label1->Caption(), "背面上載荷重の土圧について");
    EXPECT_EQ(d.Label2->Caption(), "「宅地造成等規制法施行令の別表第二を用いる場合は、");
    EXPECT_EQ(d.Label3->Caption(), "土圧係数に５KN/m2程度の積載荷重が含まれているこ");
    EXPECT_EQ(d.Label4->Caption(), "とに留意する。」");
    EXPECT_EQ(d.Label5->Caption(), "宅地防災マニュアルの解説（(株)ぎょうせい）より");
    d.show();
    d.cmd1->click();
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(forms().exists<Form23>());
}

// Opened from the reference menu, closed by the button or by the window's
// close box: the menus and the toolbar come back either way.
struct CloseCase {
    const char* name;
    DesignStandard standard;   // None: no design open
    bool byCloseBox;
    bool road() const { return standard == DesignStandard::Road; }
};

class ReferenceTableClose : public ReferenceTables, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ReferenceTableClose, RestoresMenusAndToolbar) {
    const CloseCase& c = GetParam();
    MDIForm1 mw;
    forms().setMdiArea(mw.mdiArea());
    if (c.standard == DesignStandard::Road)
        forms().get<Form3>().opt_D->setValue(true);
    else if (c.standard == DesignStandard::Building)
        forms().get<Form3>().opt_T->setValue(true);
    mw.setToolbarButtonEnabled(3, false);
    mw.setToolbarButtonEnabled(1, true);

    mw.Men_S_Click();
    ASSERT_EQ(forms().exists<Form9>(), c.road());
    ASSERT_EQ(forms().exists<Form10>(), !c.road());
    EXPECT_FALSE(mw.menuEnabled(MDIForm1::Menu::File));
    EXPECT_FALSE(mw.menuEnabled(MDIForm1::Menu::Reference));
    EXPECT_FALSE(mw.toolbarVisible());

    VbForm& table = c.road() ? static_cast<VbForm&>(forms().get<Form9>()) : forms().get<Form10>();
    EXPECT_TRUE(table.Visible());
    EXPECT_EQ(table.windowWidget()->pos(), QPoint(0, 0));   // top left of the main window's client area
    VbCommandButton* cmd1 = c.road() ? forms().get<Form9>().cmd1 : forms().get<Form10>().cmd1;
    if (c.byCloseBox) {
        ASSERT_TRUE(table.subWindow());
        table.subWindow()->close();
    } else {
        cmd1->click();
    }

    EXPECT_FALSE(forms().exists<Form9>());
    EXPECT_FALSE(forms().exists<Form10>());
    EXPECT_TRUE(mw.menuEnabled(MDIForm1::Menu::File));
    EXPECT_TRUE(mw.menuEnabled(MDIForm1::Menu::Reference));
    EXPECT_TRUE(mw.toolbarVisible());
    EXPECT_FALSE(mw.toolbarButtonEnabled(3));   // buttons keep their own states
    EXPECT_TRUE(mw.toolbarButtonEnabled(1));
    forms().discardAll();
    FormRegistry::flushDiscarded();
}

// A table opened over the wall-dimension screen and closed again leaves that
// screen on show and current, whichever way the table is closed.
TEST_P(ReferenceTableClose, KeepsTheScreenThatWasActive) {
    const CloseCase& c = GetParam();
    MDIForm1 mw;
    mw.show();
    forms().setMdiArea(mw.mdiArea());
    Form3& f3 = forms().get<Form3>();
    if (c.standard == DesignStandard::Road)
        f3.opt_D->setValue(true);
    else if (c.standard == DesignStandard::Building)
        f3.opt_T->setValue(true);
    f3.Show();
    Form4& f4 = forms().get<Form4>();
    f4.Show();
    ASSERT_EQ(designModel().CurrentScreen, TaggedValue(2));

    mw.Men_S_Click();
    VbForm& table = c.road() ? static_cast<VbForm&>(forms().get<Form9>()) : forms().get<Form10>();
    if (c.byCloseBox)
        table.subWindow()->close();
    else
        (c.road() ? forms().get<Form9>().cmd1 : forms().get<Form10>().cmd1)->click();
    FormRegistry::flushDiscarded();
    QCoreApplication::processEvents();

    EXPECT_TRUE(f4.Visible());
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(2));
    EXPECT_EQ(forms().activeForm(), &f4);
    EXPECT_EQ(mw.mdiArea()->activeSubWindow(), f4.subWindow());
    forms().discardAll();
    FormRegistry::flushDiscarded();
}

INSTANTIATE_TEST_SUITE_P(Ways, ReferenceTableClose,
                         ::testing::Values(CloseCase{"RoadByButton", DesignStandard::Road, false},
                                           CloseCase{"RoadByCloseBox", DesignStandard::Road, true},
                                           CloseCase{"BuildingByButton", DesignStandard::Building, false},
                                           CloseCase{"BuildingByCloseBox", DesignStandard::Building, true},
                                           CloseCase{"NoDesignByButton", DesignStandard::None, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

}  // namespace

// Cosmetics of both table windows: a caption; a long cell breaks into
// balanced lines (no character left alone on a line); every caption fits
// its label, clear of the rules.
TEST(ReferenceTableLooks, CaptionBalancedLinesAndRoomInsideTheRules) {
    for (bool road : {false, true}) {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        ReferenceTableWindow& f = road ? static_cast<ReferenceTableWindow&>(forms().get<Form9>())
                                       : static_cast<ReferenceTableWindow&>(forms().get<Form10>());
        EXPECT_EQ(f.Caption(), "参考");
        for (VbLabel* l : f.texts()) {
            const QFontMetrics fm(l->font());
            const QStringList lines = l->Caption().split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                if (lines.size() > 1) {
                    EXPECT_GE(line.size(), 2) << l->Caption().toStdString();
                }
                EXPECT_LE(fm.horizontalAdvance(line), l->width()) << line.toStdString();
            }
        }
    }
    Form10& b = forms().get<Form10>();
    VbLabel* l = b.findText(QStringLiteral("シルト又は粘土を含む透水性の低い砂質土"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Caption(), "シルト又は粘土を含む\n透水性の低い砂質土");
    forms().discardAll();
    FormRegistry::flushDiscarded();
}
