// The stability page against the wall screen: for a table of designs the
// screen's "安定性の検討" runs first, then the page is drawn from the same run;
// every value the screen shows appears on the page in the line that checks
// it, with the same verdict, and the page beeps once per failed check.
#include "stability/form4_screen_fixture.h"

#include <QDir>
#include <cmath>

#include "report/page_surface.h"
#include "report/pages/stability_page.h"
#include "test_support.h"

namespace {

const QColor kMagenta(255, 0, 255);
QString S(const char* s) { return QString::fromUtf8(s); }
QString fmt3(float v) { return formatNumber(v, QStringLiteral("0.000")); }

struct PageCase {
    const char* name;  // also picks the rules, key and conditions set on the screens
};

const RecordedPrint* findPrint(const RecordedPage& p, const QString& containing) { return p.findPrint(containing); }
bool magenta(const RecordedPrint* p) { return p && !p->items.empty() && p->items.front().color == kMagenta; }

void keyDialog(ShearKeyDialog& d) {
    d.txt1->setText("0.3");
    d.txt2->setText("1.0");
    d.txt3->setText("0.3");
}

class StabilityPageAgainstScreen : public Form4Screen, public ::testing::WithParamInterface<PageCase> {
protected:
    static void roadPractice() {
        forms().get<Form3>().opt_D->setValue(true);
        FormRegistry::flushDiscarded();
        setConditions();
    }
    static void buildingKey() {
        form().opt6->setValue(true);
        keyDialog(forms().get<Form19>());
    }
    static void roadKey() {
        form().opt6->setValue(true);
        keyDialog(forms().get<Form26>());
    }
    // The rules, key and conditions of each design of the table.
    static void setUpDesign(const std::string& name) {
        DesignModel& m = designModel();
        if (name == "normal_factor") {
            chooseNormalRule(&Form14::opt1);
        } else if (name == "normal_factor_and_e_failing_bearing_and_sliding") {
            chooseNormalRule(&Form14::opt6);
            m.AllowableBearing = 50.0f;
            m.BaseFrictionCoeff = 0.3f;
        } else if (name == "normal_third") {
            chooseNormalRule(&Form14::opt2);
        } else if (name == "normal_sixth_building_key") {
            chooseNormalRule(&Form14::opt3);
            m.BaseFrictionCoeff = 0.3f;
            buildingKey();
        } else if (name == "normal_building_key_with_cohesion") {
            m.FoundationCohesion = 10.0f;
            chooseNormalRule(&Form14::opt1);
            forms().get<Form14>().opt4->setValue(true);
            m.BaseFrictionCoeff = 0.2f;
            buildingKey();
        } else if (name == "normal_road_key") {
            roadPractice();
            chooseNormalRule(&Form14::opt1);
            designModel().BaseFrictionCoeff = 0.3f;
            roadKey();
        } else if (name == "seismic_f10_half") {
            goSeismic(&Form21::opt9, &Form21::opt5);
        } else if (name == "seismic_f12_third_building_key") {
            goSeismic(&Form21::opt10, &Form21::opt6);
            buildingKey();
        } else if (name == "seismic_half_road_key") {
            roadPractice();
            goSeismic(&Form21::opt3, &Form21::opt6);
            roadKey();
        } else if (name == "seismic_f12_failing_sliding") {
            goSeismic(&Form21::opt2, &Form21::opt6);
            m.BaseFrictionCoeff = 0.2f;
            m.AllowableBearing = 40.0f;
        } else {
            FAIL() << name;
        }
    }
};

}  // namespace

TEST_P(StabilityPageAgainstScreen, SameValuesAndVerdicts) {
    Form4& f = form();
    fillReferenceWall();
    setUpDesign(GetParam().name);
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(f.Label26->Visible());
    const int screenBeeps = sh->beeps();

    RecordingSurface s;
    f.KENTOU(s);
    const RecordedPage& page = s.page();
    const int pageBeeps = sh->beeps() - screenBeeps;
    const DesignModel& m = designModel();
    int failedRows = 0;

    // Overturning rows: the line that checks the same quantity.
    auto overturningRow = [&](VbLabel* name, VbLabel* value, VbLabel* verdict) {
        if (name->Caption().isEmpty()) return;
        const bool ng = verdict->ForeColor() == kVerdictNgColour;
        failedRows += ng;
        const QString v = value->Caption();
        const RecordedPrint* line = nullptr;
        if (name->Caption() == S("F =")) {
            line = findPrint(page, S("F=Mr/Mo="));
            ASSERT_TRUE(line);
            EXPECT_TRUE(line->text().contains(S("=") + v + (ng ? S(" < ") : S(" > ")))) << line->text().toStdString();
        } else if (name->Caption() == S("d(m)=")) {
            line = findPrint(page, S("=") + v + (ng ? S("m < B/3=") : S("m > B/3=")));
            ASSERT_TRUE(line) << v.toStdString();
            EXPECT_TRUE(magenta(findPrint(page, S("合力の作用位置  d=(Mr－Mo)/ΣV"))) == ng);
        } else {
            // The screen shows |e|, the page e with its sign.
            const QString divisor = verdict->Caption().mid(2, 3);  // "B/6", "B/2", "B/3"
            const QString cmp = (ng ? S("m > ") : S("m < ")) + divisor + "=";
            line = findPrint(page, S("=") + v + cmp);
            if (!line) line = findPrint(page, S("=-") + v + cmp);
            ASSERT_TRUE(line) << v.toStdString() << cmp.toStdString();
        }
        EXPECT_EQ(magenta(line), ng) << line->text().toStdString();
    };
    overturningRow(f.Label26, f.Label27, f.Label28);
    overturningRow(f.Label50, f.Label51, f.Label52);

    // Bearing: σmax (and σmin, which only the page shows) and the verdict.
    {
        const bool ng = f.Label36->ForeColor() == kVerdictNgColour;
        failedRows += ng;
        EXPECT_TRUE(findPrint(page, S("=") + f.Label31->Caption() + S("kN/m2")));
        if (m.BasePressureMin > 0.0f) {
            EXPECT_TRUE(findPrint(page, S("=") + fmt3(m.BasePressureMin) + S("kN/m2")));
        }
        const RecordedPrint* verdict = findPrint(page, ng ? S("kN/m2  ∴ NG") : S("kN/m2  ∴ O.K"));
        ASSERT_TRUE(verdict);
        EXPECT_TRUE(verdict->text().contains(f.Label34->Caption() + S("kN/m2")));
        EXPECT_EQ(magenta(verdict), ng);
    }

    // Sliding: without a key the sliding row; with a key the row shows the
    // key's factor and (building practice) the row without the key Fs.
    const bool key = f.opt6->Value();
    const bool building = forms().get<Form3>().opt_T->Value();
    auto slidingLine = [&](const QString& value) {
        const RecordedPrint* l = findPrint(page, S("F=RH/ΣH="));
        EXPECT_TRUE(l);
        if (l) {
            EXPECT_TRUE(l->text().contains(S("=") + value + " ")) << l->text().toStdString();
        }
        return l;
    };
    if (!f.Label40->Caption().isEmpty()) {
        const bool ng = f.Label40->ForeColor() == kVerdictNgColour;
        failedRows += ng;
        const QString v = f.Label39->Caption();
        if (!key) {
            EXPECT_EQ(magenta(slidingLine(v)), ng);
        } else if (building) {
            const RecordedPrint* l = findPrint(page, QString(28, ' ') + "=" + v + " ");
            ASSERT_TRUE(l) << v.toStdString();
            EXPECT_EQ(magenta(l), ng);
        } else {
            const RecordedPrint* l = findPrint(page, S("F=Hk/∑H="));
            ASSERT_TRUE(l);
            EXPECT_TRUE(l->text().contains(S("=") + v + " "));
            EXPECT_EQ(magenta(l), ng);
        }
    }
    if (key && building) {
        const bool ng = f.Label48->ForeColor() == kVerdictNgColour;
        failedRows += ng;
        EXPECT_EQ(magenta(slidingLine(f.Label47->Caption())), ng);
    }
    EXPECT_EQ(pageBeeps, failedRows);

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    EXPECT_TRUE(writePagePng(page, s.geometry(), dir + "/stability_screen_" + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Designs, StabilityPageAgainstScreen,
                         ::testing::Values(PageCase{"normal_factor"},
                                           PageCase{"normal_factor_and_e_failing_bearing_and_sliding"},
                                           PageCase{"normal_third"}, PageCase{"normal_sixth_building_key"},
                                           PageCase{"normal_building_key_with_cohesion"}, PageCase{"normal_road_key"},
                                           PageCase{"seismic_f10_half"}, PageCase{"seismic_f12_third_building_key"},
                                           PageCase{"seismic_half_road_key"}, PageCase{"seismic_f12_failing_sliding"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });
