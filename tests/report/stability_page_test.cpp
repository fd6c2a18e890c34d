// The stability page: lines, colours, beeps and sketches for designs whose
// stability results come from the stability model itself.
#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/stability_page.h"
#include "stability/stability_model.h"
#include "stability/stability_verdicts.h"
#include "test_support.h"
#include "printed_comparisons.h"
#include "recording_text.h"

#include <QDir>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <tuple>
#include <gtest/gtest.h>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kMagenta(255, 0, 255);
const QString kIdeo = QStringLiteral("\u3000");

QString S(const char* s) { return QString::fromUtf8(s); }
QString sp(int n) { return QString(n, QLatin1Char(' ')); }

// The totals a run starts from, and the soil under the base.
struct Design {
    float B = 3.0f, V = 100.0f, Mo = 100.0f, Mr = 300.0f, H = 30.0f;
    float mu = 0.5f, C = 0.0f, phiB = 30.0f, qa = 150.0f;
    float keyHeight = 0.3f, keyPosition = 1.0f;
    float Kh = 0.0f;
};

StabilityPageChoices choices(LoadCase lc, DesignStandard st, KeyChoice key) {
    StabilityPageChoices c;
    c.loadCase = lc;
    c.standard = st;
    c.key = key;
    return c;
}
StabilityPageChoices normal(NormalOverturningRule r, KeyChoice key = KeyChoice::Absent,
                            DesignStandard st = DesignStandard::Building) {
    StabilityPageChoices c = choices(LoadCase::Normal, st, key);
    c.normalOverturning = r;
    return c;
}
StabilityPageChoices seismic(SeismicOverturningRule r, SeismicSlidingRule sl, KeyChoice key = KeyChoice::Absent,
                             DesignStandard st = DesignStandard::Building) {
    StabilityPageChoices c = choices(LoadCase::Seismic, st, key);
    c.seismicOverturning = r;
    c.seismicSliding = sl;
    return c;
}

// The model's own run from the totals, with the page's choices.
DesignModel run(const Design& d, const StabilityPageChoices& pc) {
    DesignModel m;
    m.ChapterNo = "3";
    m.ToeLength = 1.0f;
    m.StemBottomThickness = 0.4f;
    m.HeelLength = f32(double(d.B) - 1.4);
    m.BaseWidth = d.B;
    m.VerticalForceTotal = d.V;
    m.OverturningMoment = d.Mo;
    m.ResistingMoment = d.Mr;
    m.HorizontalForceTotal = d.H;
    m.BaseFrictionCoeff = d.mu;
    m.FoundationCohesion = d.C;
    m.FoundationFrictionAngle = d.phiB;
    m.AllowableBearing = d.qa;
    m.KeyHeight = d.keyHeight;
    m.KeyPosition = d.keyPosition;
    m.SeismicCoeffKh = d.Kh;
    StabilityChoices c;
    c.standard = pc.standard;
    c.loadCase = pc.loadCase;
    c.keyPresent = pc.key == KeyChoice::Present;
    c.normalCohesionWidth = pc.normalCohesionWidth;
    c.seismicCohesionWidth = pc.seismicCohesionWidth;
    EXPECT_TRUE(computeStabilityChecks(m, c).computed());
    return m;
}

// One drawing of the page with the beeps it sounded.
struct Drawn {
    RecordedPage page;
    int beeps = 0;
    QStringList lines() const { return page.printedLines(); }
    const RecordedPrint* find(const QString& containing) const { return page.findPrint(containing); }
    const RecordedPrint* find(const char* containing) const { return find(S(containing)); }
    int indexOf(const char* containing) const {
        for (size_t i = 0; i < page.prints.size(); ++i)
            if (page.prints[i].text().contains(S(containing))) return int(i);
        return -1;
    }
    // The colour of a Print (every item of a verdict line has the same one).
    QColor colourOf(const RecordedPrint* p) const { return p && !p->items.empty() ? p->items.front().color : QColor(); }
    bool hasSegmentFrom(double x) const {
        for (const RecordedLine& l : page.lines)
            if (l.x1 >= x || l.x2 >= x) return true;
        return false;
    }
    bool hasSegment(double x1, double y1, double x2, double y2) const {
        for (const RecordedLine& l : page.lines)
            if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) return true;
        return false;
    }
    // The label printed at a point, "" when none.
    QString labelAt(double x, double y) const {
        for (const RecordedPrint& p : page.prints)
            if (p.x == x && p.y == y && !p.items.empty()) return p.text();
        return QString();
    }
};

Drawn draw(const DesignModel& m, const StabilityPageChoices& c) {
    ScopedScriptedShell sh;
    RecordingSurface s;
    writeStabilityPage(s, m, c);
    EXPECT_EQ(s.FontSize, 11);
    EXPECT_EQ(s.ForeColor, kBlack);
    return {s.page(), sh->beeps()};
}

// Totals for a wanted d and F: Mr - Mo = V d and Mr = F Mo.
Design withResultant(double d, double F, double B = 3.0, double V = 100.0) {
    Design x;
    x.B = float(B);
    x.V = float(V);
    const double diff = V * d;
    x.Mo = float(diff / (F - 1.0));
    x.Mr = float(F * diff / (F - 1.0));
    return x;
}

}  // namespace

TEST(StabilityPage, NormalCaseFactorAndEccentricityRuleWholeText) {
    // e = -0.05 m with B = 3.0 m, F exactly 1.5.
    Design d;
    d.Mo = 310.0f;
    d.Mr = 465.0f;
    const DesignModel m = run(d, normal(NormalOverturningRule::FactorAndEccentricity));
    ASSERT_FLOAT_EQ(m.OverturningSafetyFactor, 1.5f);
    const Drawn p = draw(m, normal(NormalOverturningRule::FactorAndEccentricity));
    const QString lead2 = sp(27) + kIdeo + kIdeo + sp(5) + "=(";
    const QString lead3 = sp(26) + kIdeo + kIdeo + sp(6) + "=";
    const QStringList expected{
        "", "", "", "", "",
        sp(12) + S("3－２ 安定性の検討（常時）"),
        "",
        sp(12) + S("１）転倒に対する検討"),
        "",
        sp(16) + S("抵抗モーメント Mr=ΣV･x=465.000kNm/m"),
        sp(16) + S("転倒モーメント Mo=ΣH･y=310.000kNm/m"),
        sp(16) + S("合力の作用位置  d=(Mr－Mo)/ΣV=(465.000－310.000)/100.000=1.550m"),
        sp(16) + S("偏") + kIdeo + S("心") + kIdeo + S("距") + kIdeo + S("離  e=(B/2)－d=(3.000/2)－1.550=-0.050m < B/6=3.000/6=0.500m ∴ O.K"),
        sp(16) + S("転 倒 安 全 率  F=Mr/Mo=465.000/310.000=1.500 > 1.5  ∴ O.K"),
        "", "",
        sp(12) + S("２）地盤支持力(接地圧)に対する検討"),
        "",
        sp(16) + S("最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}"),
        lead2 + S("100.000/3.000)×{1＋(6×0.050/3.000)}"),
        lead3 + S("36.667kN/m2"),
        sp(16) + S("最 小 接 地 圧 σmin=(ΣV/B)･{1－(6e/B)}"),
        lead2 + S("100.000/3.000)×{1－(6×0.050/3.000)}"),
        lead3 + S("30.000kN/m2"),
        sp(31) + S("σmax,σmin < 150.0kN/m2  ∴ O.K"),
        "", "",
        sp(12) + S("３）滑り出しに対する検討"),
        "",
        sp(16) + S("水 平 力 の 総 和 ΣH=30.000kN/m"),
        sp(16) + S("滑動に対する抵抗力 RH=C･B＋ΣV･μ=0.0×3.000＋100.000×0.5=50.000kN/m"),
        sp(16) + S("滑 動 安 全 率      F=RH/ΣH=50.000/30.000=1.667 > 1.5  ∴ O.K"),
    };
    EXPECT_EQ(p.lines().mid(0, expected.size()), expected);
    EXPECT_EQ(p.beeps, 0);
    for (const RecordedPrint& pr : p.page.prints)
        for (const RecordedText& t : pr.items) EXPECT_EQ(t.color, kBlack) << t.text.toStdString();
    // The heading and the body in 11 points; the sketch labels in 9.
    EXPECT_EQ(p.find("安定性の検討")->fontSize, 11);
    EXPECT_EQ(p.find("σmax,σmin")->fontSize, 11);
}

TEST(StabilityPage, ResultantThirdRuleFailingIsTwoMagentaLinesAndOneBeep) {
    // d = 0.9 m < B/3 = 1.0 m.
    const Design d = withResultant(0.9, 2.0);
    const StabilityPageChoices c = normal(NormalOverturningRule::ResultantBeyondThird);
    const DesignModel m = run(d, c);
    const Drawn p = draw(m, c);
    const int first = p.indexOf("合力の作用位置  d=(Mr－Mo)/ΣV");
    ASSERT_GE(first, 0);
    const RecordedPrint& l1 = p.page.prints[size_t(first)];
    const RecordedPrint& l2 = p.page.prints[size_t(first + 1)];
    EXPECT_EQ(l1.text(), sp(16) + S("合力の作用位置  d=(Mr－Mo)/ΣV"));
    EXPECT_EQ(l2.text(), sp(33) + S("=(180.000－90.000)/100.000=0.900m < B/3=3.000/3=1.000m"));
    EXPECT_EQ(p.colourOf(&l1), kMagenta);
    for (const RecordedText& t : l2.items) EXPECT_EQ(t.color, kMagenta);
    EXPECT_EQ(p.colourOf(&p.page.prints[size_t(first + 2)]), QColor());  // an empty line follows
    EXPECT_EQ(p.colourOf(&p.page.prints[size_t(first + 4)]), kBlack);   // the bearing title is black
    EXPECT_EQ(p.beeps, 1);

    // Passing: the other comparison and the O.K ending, black; the bearing
    // block then repeats only the eccentricity (with two ASCII blanks).
    const Drawn ok = draw(run(withResultant(1.0, 2.0), c), c);
    EXPECT_TRUE(ok.find("=1.000m > B/3=3.000/3=1.000m ∴ O.K"));
    EXPECT_EQ(ok.colourOf(ok.find("m > B/3=")), kBlack);
    EXPECT_EQ(ok.beeps, 0);
    EXPECT_TRUE(ok.find(sp(16) + S("偏  心  距  離 e=(B/2)－d=(3.000/2)－1.000=0.500m")));
    EXPECT_FALSE(ok.find("合力の作用位置 d="));
}

TEST(StabilityPage, OverturningRulesOfBothCasesPassAndFail) {
    struct Case {
        const char* name;
        StabilityPageChoices c;
        double d, F;               // the resultant and the factor of the run
        QStringList endings;       // the verdict endings, in order
        std::vector<bool> magenta; // per ending
    };
    using N = NormalOverturningRule;
    using Sr = SeismicOverturningRule;
    const SeismicSlidingRule s10 = SeismicSlidingRule::FactorAtLeast1_0;
    // B = 3: B/6 0.5, B/3 1.0, B/2 1.5. d = 1.2 gives e = 0.3; d = 0.4, e = 1.1.
    const Case cases[] = {
        {"F>=1.5 pass", normal(N::FactorAtLeast1_5), 1.2, 1.6, {"=1.600 > 1.5  ∴ O.K"}, {false}},
        {"F>=1.5 fail", normal(N::FactorAtLeast1_5), 1.2, 1.4, {"=1.400 < 1.5"}, {true}},
        {"e<=B/6 pass", normal(N::EccentricityWithinSixth), 1.2, 2.0, {"=0.300m < B/6=3.000/6=0.500m ∴ O.K"}, {false}},
        {"e<=B/6 fail", normal(N::EccentricityWithinSixth), 0.9, 2.0, {"=0.600m > B/6=3.000/6=0.500m"}, {true}},
        {"F and e, e fails", normal(N::FactorAndEccentricity), 0.9, 2.0,
         {"=0.600m > B/6=3.000/6=0.500m", "=2.000 > 1.5  ∴ O.K"}, {true, false}},
        {"seismic F>=1.0 pass", seismic(Sr::FactorAtLeast1_0, s10), 1.2, 1.05, {"=1.050 > 1.0  ∴ O.K"}, {false}},
        {"seismic F>=1.2 fail", seismic(Sr::FactorAtLeast1_2, s10), 1.2, 1.1, {"=1.100 < 1.2"}, {true}},
        {"seismic F>=1.2 pass", seismic(Sr::FactorAtLeast1_2, s10), 1.2, 1.2, {"=1.200 > 1.2  ∴ O.K"}, {false}},
        {"seismic e<=B/2 pass", seismic(Sr::EccentricityWithinHalf, s10), 0.4, 1.1,
         {"=1.100m < B/2=3.000/2=1.500m ∴ O.K"}, {false}},
        {"seismic e<=B/3 fail", seismic(Sr::EccentricityWithinThird, s10), 0.4, 1.1,
         {"=1.100m > B/3=3.000/3=1.000m"}, {true}},
        {"seismic F1.0 and B/2", seismic(Sr::Factor1_0AndHalf, s10), 0.4, 1.1,
         {"=1.100m < B/2=3.000/2=1.500m ∴ O.K", "=1.100 > 1.0  ∴ O.K"}, {false, false}},
        {"seismic F1.2 and B/3", seismic(Sr::Factor1_2AndThird, s10), 0.4, 1.1,
         {"=1.100m > B/3=3.000/3=1.000m", "=1.100 < 1.2"}, {true, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Design d = withResultant(k.d, k.F);
        d.H = 10.0f;    // sliding passes throughout
        d.qa = 1000.0f; // and so does the bearing
        const DesignModel m = run(d, k.c);
        const Drawn p = draw(m, k.c);
        const int mo = p.indexOf("転倒モーメント");
        const int bearing = p.indexOf("２）地盤支持力");
        ASSERT_GE(mo, 0);
        // The verdict lines between the Mo line and the bearing block.
        QStringList verdicts;
        std::vector<bool> colours;
        int beepsExpected = 0;
        for (int i = mo + 1; i < bearing; ++i) {
            const RecordedPrint& pr = p.page.prints[size_t(i)];
            if (pr.text().contains(S("F=Mr/Mo")) || pr.text().contains(S("e=(B/2)"))) {
                verdicts << pr.text();
                colours.push_back(p.colourOf(&pr) == kMagenta);
            }
        }
        ASSERT_EQ(verdicts.size(), k.endings.size());
        for (int i = 0; i < verdicts.size(); ++i) {
            EXPECT_TRUE(verdicts[i].endsWith(k.endings[i])) << verdicts[i].toStdString();
            EXPECT_EQ(colours[size_t(i)], k.magenta[size_t(i)]) << verdicts[i].toStdString();
            beepsExpected += k.magenta[size_t(i)] ? 1 : 0;
        }
        // The eccentricity lines follow a resultant line, always black.
        if (k.endings.front().contains(S("B/"))) {
            EXPECT_TRUE(p.find(S("合力の作用位置  d=(Mr－Mo)/ΣV=(")));
            EXPECT_EQ(p.colourOf(p.find(S("合力の作用位置  d=(Mr－Mo)/ΣV=("))), kBlack);
        }
        // Seismic factor rules alone repeat the resultant and eccentricity in
        // the bearing block (one ideographic blank between the characters).
        const bool factorOnly = k.c.seismicOverturning == Sr::FactorAtLeast1_0 ||
                                k.c.seismicOverturning == Sr::FactorAtLeast1_2;
        EXPECT_EQ(p.find(sp(16) + S("偏") + kIdeo + S("心") + kIdeo + S("距") + kIdeo + S("離 e=(B/2)－d=(")) != nullptr,
                  factorOnly);
        EXPECT_EQ(p.beeps, beepsExpected);
    }
}

TEST(StabilityPage, NoRuleChosenEndsTheOverturningBlockAfterTheMoments) {
    const StabilityPageChoices c = normal(NormalOverturningRule::None);
    const Drawn p = draw(run(Design{}, c), c);
    const int mo = p.indexOf("転倒モーメント");
    EXPECT_EQ(p.lines().at(mo + 1), "");
    EXPECT_EQ(p.lines().at(mo + 3), sp(12) + S("２）地盤支持力(接地圧)に対する検討"));
    // With no load case the heading is left out and nothing follows the moments.
    StabilityPageChoices none = c;
    none.loadCase = LoadCase::None;
    const Drawn q = draw(run(Design{}, c), none);
    EXPECT_EQ(q.lines().at(5), "");
    EXPECT_EQ(q.lines().at(6), sp(12) + S("１）転倒に対する検討"));
    EXPECT_FALSE(q.find("滑 動 安 全 率"));
}

TEST(StabilityPage, BearingBlockRepeatsTheResultantForTheFactorRuleAlone) {
    const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5);
    const Drawn p = draw(run(withResultant(1.2, 3.0), c), c);
    const int title = p.indexOf("２）地盤支持力");
    ASSERT_GE(title, 0);
    EXPECT_EQ(p.lines().at(title + 2),
              sp(16) + S("合力の作用位置 d=(Mr－Mo)/ΣV=(180.000－60.000)/100.000=1.200m"));
    EXPECT_EQ(p.lines().at(title + 3), sp(16) + S("偏  心  距  離 e=(B/2)－d=(3.000/2)－1.200=0.300m"));
    EXPECT_EQ(p.lines().at(title + 4), sp(16) + S("最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}"));
}

TEST(StabilityPage, KeyWithoutAPracticePrintsTheTitleOnly) {
    const StabilityPageChoices c =
        normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present, DesignStandard::None);
    const Drawn p = draw(run(withResultant(1.2, 3.0), c), c);
    const int title = p.indexOf("・突起の計算");
    ASSERT_GE(title, 0);
    EXPECT_FALSE(p.find("H0="));
    EXPECT_FALSE(p.find("せん断抵抗力"));
    EXPECT_FALSE(p.find("RH="));  // no resistance group with a key and no practice
    // The sketch: the base with the key, no wedge and no segment dimension.
    EXPECT_TRUE(p.hasSegment(10250, 4050, 10450, 4050));
    EXPECT_FALSE(p.hasSegment(10250, 4050, 9900, 3800));
    EXPECT_EQ(p.labelAt(9600, 4980), QString());
}

TEST(StabilityPage, BearingVerdicts) {
    const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5);
    // Trapezoid with σmax exactly qa: passes, black.
    {
        DesignModel m = run(Design{}, c);
        m.AllowableBearing = m.BasePressureMax;
        const Drawn p = draw(m, c);
        const RecordedPrint* v = p.find("σmax,σmin < ");
        ASSERT_TRUE(v);
        EXPECT_EQ(v->text(), sp(31) + S("σmax,σmin < ") + formatNumber(m.BasePressureMax, "0.0") + S("kN/m2  ∴ O.K"));
        EXPECT_EQ(p.colourOf(v), kBlack);
        EXPECT_EQ(p.beeps, 0);
    }
    // Triangle (d = 0.75, e = 0.75 > B/6) with σmax above 150: the σmax line,
    // magenta, one beep; σmin = 0 printed as such.
    {
        const Design d = withResultant(0.75, 2.0);
        DesignModel m = run(d, c);
        m.AllowableBearing = 80.0f;
        ASSERT_GT(m.BasePressureMax, 80.0f);
        const Drawn p = draw(m, c);
        EXPECT_TRUE(p.find(S("σmax=(ΣV/B)･[2/{3×(1/2－e/B)}]")));
        EXPECT_TRUE(p.find(sp(27) + kIdeo + kIdeo + sp(5) + S("=(100.000/3.000)×[2/{3×(1/2－0.750/3.000)}]")));
        EXPECT_TRUE(p.find(sp(16) + S("最 小 接 地 圧 σmin=0kN/m2")));
        const RecordedPrint* v = p.find("σmax > ");
        ASSERT_TRUE(v);
        EXPECT_EQ(v->text(), sp(31) + S("σmax > 80.0kN/m2  ∴ NG"));
        EXPECT_EQ(p.colourOf(v), kMagenta);
        EXPECT_EQ(p.beeps, 1);
    }
    // Both pressures above qa.
    {
        DesignModel m = run(Design{}, c);
        m.AllowableBearing = f32(m.BasePressureMin - 1.0);
        const Drawn p = draw(m, c);
        EXPECT_EQ(p.colourOf(p.find("σmax,σmin > ")), kMagenta);
        EXPECT_TRUE(p.find("kN/m2  ∴ NG"));
        EXPECT_EQ(p.beeps, 1);
    }
    // σmax above qa with σmin exactly qa: the σmax line.
    {
        DesignModel m = run(Design{}, c);
        m.AllowableBearing = m.BasePressureMin;
        const Drawn p = draw(m, c);
        EXPECT_TRUE(p.find(sp(31) + S("σmax > ")));
    }
}

TEST(StabilityPage, EccentricityExactlyASixthIsATrapezoidInTheBearingBlock) {
    const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5);
    const DesignModel m = run(withResultant(1.0, 2.0), c);  // e = 0.5 = B/6
    const Drawn p = draw(m, c);
    EXPECT_TRUE(p.find(S("σmin=(ΣV/B)･{1－(6e/B)}")));
    EXPECT_FALSE(p.find(S("[2/{3×")));
}

TEST(StabilityPage, SlidingWithoutKeyFailingInTheNormalCaseEndsThePage) {
    const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5);
    Design d;
    d.H = float(50.0 / 1.4);  // Fs = 1.4
    const Drawn fail = draw(run(d, c), c);
    const RecordedPrint& last = fail.page.prints.back();
    EXPECT_TRUE(last.text().startsWith(sp(16) + S("滑 動 安 全 率      F=RH/ΣH=50.000/")));
    EXPECT_TRUE(last.text().endsWith(S("=1.400 < 1.5")));
    for (const RecordedText& t : last.items) EXPECT_EQ(t.color, kMagenta);
    EXPECT_EQ(fail.beeps, 1);
    EXPECT_FALSE(fail.hasSegmentFrom(9000));

    d.H = float(50.0 / 1.6);
    const Drawn ok = draw(run(d, c), c);
    EXPECT_TRUE(ok.page.prints.back().text() != ok.find("滑 動 安 全 率")->text());
    EXPECT_TRUE(ok.hasSegmentFrom(9000));
    EXPECT_EQ(ok.beeps, 0);
}

TEST(StabilityPage, SlidingResistanceGroups) {
    struct Case {
        const char* name;
        float C;
        CohesionWidthRule normalRule, seismicRule;
        LoadCase lc;
        double d;  // resultant
        QStringList lines;
    };
    using W = CohesionWidthRule;
    const Case cases[] = {
        // C = 0 overrides the A' choice.
        {"C=0 with A'", 0.0f, W::DeductEccentricity, W::None, LoadCase::Normal, 1.2,
         {sp(16) + S("水 平 力 の 総 和 ΣH=30.000kN/m"),
          sp(16) + S("滑動に対する抵抗力 RH=C･B＋ΣV･μ=0.0×3.000＋100.000×0.5=50.000kN/m")}},
        {"full width, trapezoid", 12.345f, W::FullWidthLessUplift, W::None, LoadCase::Normal, 1.2,
         {sp(16) + S("滑動に対する抵抗力 RH=C･B＋ΣV･μ=12.35×3.000＋100.000×0.5=87.035kN/m")}},
        // e = 0.9: Xn = 3 (1.5 - 0.9) = 1.8, share 0.600.
        {"full width, triangle", 12.5f, W::FullWidthLessUplift, W::None, LoadCase::Normal, 0.6,
         {sp(16) + S("滑動に対する抵抗力 RH=C･B＋ΣV･μ=12.5×(3.000×0.600)＋100.000×0.5=72.500kN/m")}},
        {"A' in the seismic dialog", 10.0f, W::None, W::DeductEccentricity, LoadCase::Seismic, 1.2,
         {sp(16) + S("底版の有効載荷面積 A'=B-2e=3.000－2×0.300=2.400m2/m"),
          sp(16) + S("水 平 力 の 総 和 ΣH=30.000kN/m"),
          sp(16) + S("滑動に対する抵抗力 RH=C･A'＋ΣV･μ=10.0×2.400＋100.000×0.5=74.000kN/m")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StabilityPageChoices c = k.lc == LoadCase::Normal
                                     ? normal(NormalOverturningRule::FactorAtLeast1_5)
                                     : seismic(SeismicOverturningRule::FactorAtLeast1_0, SeismicSlidingRule::FactorAtLeast1_0);
        c.normalCohesionWidth = k.normalRule;
        c.seismicCohesionWidth = k.seismicRule;
        Design d = withResultant(k.d, 2.0);
        d.C = k.C;
        const Drawn p = draw(run(d, c), c);
        const int title = p.indexOf("３）滑り出しに対する検討");
        ASSERT_GE(title, 0);
        const QStringList after = p.lines().mid(title + 2, k.lines.size() + 1);
        for (const QString& l : k.lines) EXPECT_TRUE(after.contains(l)) << l.toStdString();
    }
}

TEST(StabilityPage, SlidingFactorLinesByCaseKeyAndPractice) {
    using Sr = SeismicOverturningRule;
    using Sl = SeismicSlidingRule;
    struct Case {
        const char* name;
        StabilityPageChoices c;
        float H;
        const char* ending;  // nullptr: no factor line
        bool magenta;
        bool sketch;
    };
    const Case cases[] = {
        {"normal, key, building, 1.4", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present), 50.0f / 1.4f,
         "=1.400 > 1.0  ――-> 突起を設ける", false, true},
        {"normal, key, building, 0.9", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present), 50.0f / 0.9f,
         "=0.900 < 1.0", true, true},
        {"normal, key, road", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present, DesignStandard::Road),
         50.0f / 1.4f, nullptr, false, true},
        {"seismic, no key, 1.2 rule, 1.1", seismic(Sr::FactorAtLeast1_0, Sl::FactorAtLeast1_2), 50.0f / 1.1f,
         "=1.100 < 1.2", true, true},
        {"seismic, no key, 1.0 rule, 1.1", seismic(Sr::FactorAtLeast1_0, Sl::FactorAtLeast1_0), 50.0f / 1.1f,
         "=1.100 > 1.0  ∴ O.K", false, true},
        {"seismic, no key, no rule", seismic(Sr::FactorAtLeast1_0, Sl::None), 50.0f / 1.1f, nullptr, false, true},
        {"seismic, key, building", seismic(Sr::FactorAtLeast1_0, Sl::FactorAtLeast1_2, KeyChoice::Present), 50.0f / 1.1f,
         "=1.100 > 1.0  ――-> 突起を設ける", false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Design d = withResultant(1.2, 3.0);
        d.H = k.H;
        const Drawn p = draw(run(d, k.c), k.c);
        const RecordedPrint* line = p.find("F=RH/ΣH=");
        if (!k.ending) {
            EXPECT_FALSE(line);
        } else {
            ASSERT_TRUE(line);
            EXPECT_TRUE(line->text().endsWith(S(k.ending))) << line->text().toStdString();
            EXPECT_EQ(p.colourOf(line), k.magenta ? kMagenta : kBlack);
        }
        EXPECT_EQ(p.hasSegmentFrom(9000), k.sketch);
        if (k.c.key == KeyChoice::Present && k.c.standard == DesignStandard::Road) {
            EXPECT_TRUE(p.find(sp(16) + S("水平力の総和 ΣH=35.714kN/m")));
            EXPECT_FALSE(p.find("RH="));
        }
        if (k.c.key == KeyChoice::Present) {
            EXPECT_TRUE(p.find(sp(14) + S("・突起の計算")));
        }
    }
}

// ---- shear key, building practice ---------------------------------------------------

TEST(StabilityPage, BuildingKeyReferenceLines) {
    // e = 0.3 (r = 0.1), toe side.
    StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present);
    Design d = withResultant(1.2, 3.0);
    d.H = 20.0f;
    const DesignModel m = run(d, c);
    const Drawn p = draw(m, c);
    const int title = p.indexOf("・突起の計算");
    ASSERT_GE(title, 0);
    auto f3 = [](float v) { return formatNumber(v, "0.000"); };
    const QString tanW = formatNumber(std::tan((30.0 / 2 + 45) * 3.14159 / 180), "0.000");
    const QString tan2 = formatNumber(std::pow(std::tan((30.0 / 2 + 45) * 3.14159 / 180), 2), "0.000");
    EXPECT_EQ(tanW, "1.732");
    EXPECT_EQ(tan2, "3.000");
    const QStringList expected{
        sp(14) + S("・突起の計算"),
        sp(17) + S("H0=0.300m"),
        sp(18) + S("L=H0･tan(45ﾟ＋φB/2)=0.300×tan{45ﾟ＋(30.00ﾟ/2)}=0.300×1.732=") + f3(m.KeyWedgeLength) + "m",
        sp(16) + S("σmin=") + f3(m.BasePressureMin) + "kN/m2",
        sp(16) + S("σ1=") + f3(m.KeyPressure1) + S("kN/m2   σ2=") + f3(m.KeyPressure2) + "kN/m2",
        sp(16) + S("σ0=(σ1＋σ2)/2=(") + f3(m.KeyPressure1) + S("＋") + f3(m.KeyPressure2) + ")/2=" + f3(m.KeyMeanPressure) +
            "kN/m2",
        sp(18) + S("P=σ0･tan^2(45ﾟ＋φB/2)"),
        sp(19) + "=" + f3(m.KeyMeanPressure) + S("×tan^2{45ﾟ＋(30.00ﾟ/2)}=") + f3(m.KeyMeanPressure) + S("×3.000=") +
            f3(m.KeyPassivePressure) + "kN/m2",
        sp(17) + S("W1={(σmax＋σ1)/2}･L1＋{(σ2＋σmin)/2}･L2"),
        sp(19) + S("={(") + f3(m.BasePressureMax) + S("＋") + f3(m.KeyPressure1) + S(")/2}×") +
            f3(f32(1.0 - double(m.KeyWedgeLength))) + S("＋{(") + f3(m.KeyPressure2) + S("＋") + f3(m.BasePressureMin) +
            S(")/2}×2.000=") + f3(m.KeyBaseReaction) + "kN/m",
        sp(16) + S("滑動安全率 F=(C･B＋W1･μ＋P･H0)/∑H"),
        sp(28) + S("=(0.0×3.000＋") + f3(m.KeyBaseReaction) + S("×0.500＋") + f3(m.KeyPassivePressure) + S("×0.300)/20.000"),
        sp(28) + "=" + f3(m.KeySlidingSafetyFactor) + S(" > 1.5  ∴ O.K"),
    };
    EXPECT_EQ(p.lines().mid(title, expected.size()), expected);
    // The printed terms give W1 (to the printed digits).
    const double w1 = (double(m.BasePressureMax) + m.KeyPressure1) / 2 * (1.0 - m.KeyWedgeLength) +
                      (double(m.KeyPressure2) + m.BasePressureMin) / 2 * 2.0;
    EXPECT_NEAR(w1, m.KeyBaseReaction, 1e-3);
}

TEST(StabilityPage, BuildingKeyAtASixthAndTheFactorGroups) {
    // r exactly 1/6: d = 1.0 on B = 3.
    struct Case {
        const char* name;
        float C;
        CohesionWidthRule rule;
        QStringList line2Starts;  // one per group
    };
    using W = CohesionWidthRule;
    const Case cases[] = {
        {"C with the full width", 10.0f, W::FullWidthLessUplift, {sp(28) + S("=(10.0×3.000＋")}},
        {"C = 0 with the eccentricity rule", 0.0f, W::DeductEccentricity, {sp(28) + S("=(0.0×3.000＋")}},
        {"C with the eccentricity rule", 10.0f, W::DeductEccentricity, {sp(28) + S("=(10.0×2.000＋")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present);
        c.normalCohesionWidth = k.rule;
        Design d = withResultant(1.0, 3.0);
        d.C = k.C;
        d.H = 10.0f;
        d.mu = 0.6f;
        const DesignModel m = run(d, c);
        const Drawn p = draw(m, c);
        EXPECT_FALSE(p.find(sp(16) + S("σmin=")));
        EXPECT_TRUE(p.find(sp(17) + S("W1={(σmax＋σ1)/2}･L1＋(σ2/2)･L2")));
        int groups = 0;
        for (const RecordedPrint& pr : p.page.prints)
            if (pr.text().startsWith(sp(16) + S("滑動安全率 F="))) ++groups;
        EXPECT_EQ(groups, k.line2Starts.size());
        const int g = p.indexOf("滑動安全率 F=");
        ASSERT_GE(g, 0);
        EXPECT_TRUE(p.lines().at(g + 1).startsWith(k.line2Starts.front())) << p.lines().at(g + 1).toStdString();
        // μ: three decimals in a B group, "0.0##" in the A' group.
        if (k.rule == W::DeductEccentricity && k.C != 0.0f) {
            EXPECT_TRUE(p.lines().at(g).endsWith(S("F=(C･A'＋W1･μ＋P･H0)/∑H")));
            EXPECT_TRUE(p.lines().at(g + 1).contains(S("×0.6＋")));
        } else {
            EXPECT_TRUE(p.lines().at(g + 1).contains(S("×0.600＋")));
        }
    }
}

TEST(StabilityPage, BuildingKeyTriangularContactAndHeelSide) {
    // r = 0.2 (e = 0.6 on B = 3, toe side): Xn = 2.7, share 0.900.
    StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present);
    c.normalCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
    Design d = withResultant(0.9, 3.0);
    d.C = 10.0f;
    d.H = 10.0f;
    DesignModel m = run(d, c);
    Drawn p = draw(m, c);
    const int g = p.indexOf("滑動安全率 F=(C･B");
    ASSERT_GE(g, 0);
    EXPECT_TRUE(p.lines().at(g + 1).startsWith(sp(28) + S("=(10.0×3.000×0.900＋")));

    // e < 0, r < 1/6: the σmin-first W1 lines; e < 0 triangle: the σ1/2 form
    // with the compressed part L1' in front of the wedge.
    Design heel = withResultant(1.51, 3.0);
    m = run(heel, c);
    ASSERT_LT(m.Eccentricity, 0.0f);
    p = draw(m, c);
    EXPECT_TRUE(p.find(sp(17) + S("W1={(σmin＋σ1)/2}･L1＋{(σ2＋σmax)/2}･L2")));
    EXPECT_TRUE(p.find(S("={(") + formatNumber(m.BasePressureMin, "0.000") + S("＋")));
    heel = withResultant(2.2, 3.0);  // e = -0.7, r 0.233: Xn = 2.4, zero 0.6 from the toe
    heel.keyPosition = 1.5f;
    m = run(heel, c);
    p = draw(m, c);
    const RecordedPrint* w = p.find(sp(19) + S("=("));
    ASSERT_TRUE(w);
    const QString L1d = formatNumber(f32(1.5 - 0.6 - double(m.KeyWedgeLength)), "0.000");
    EXPECT_EQ(w->text(), sp(19) + S("=(") + formatNumber(m.KeyPressure1, "0.000") + S("/2)×") + L1d + S("＋{(") +
                             formatNumber(m.KeyPressure2, "0.000") + S("＋") + formatNumber(m.BasePressureMax, "0.000") +
                             S(")/2}×1.500=") + formatNumber(m.KeyBaseReaction, "0.000") + "kN/m");
}

TEST(StabilityPage, KeyFactorEndingsByCase) {
    struct Case {
        const char* name;
        StabilityPageChoices c;
        double Fk;  // wanted: H chosen from the model's resistance
        const char* ending;
        bool magenta;
    };
    using Sr = SeismicOverturningRule;
    using Sl = SeismicSlidingRule;
    const Case cases[] = {
        {"normal exactly 1.5", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present), 1.5, " > 1.5  ∴ O.K",
         false},
        {"normal 1.4", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present), 1.4, " < 1.5", true},
        {"seismic 1.0 rule, 0.95", seismic(Sr::FactorAtLeast1_0, Sl::FactorAtLeast1_0, KeyChoice::Present), 0.95,
         " < 1.0", true},
        {"seismic 1.2 rule, 1.2", seismic(Sr::FactorAtLeast1_0, Sl::FactorAtLeast1_2, KeyChoice::Present), 1.2,
         " > 1.2  ∴ O.K", false},
        {"road normal 1.4", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present, DesignStandard::Road),
         1.4, " < 1.5", true},
        {"road seismic no rule", seismic(Sr::FactorAtLeast1_0, Sl::None, KeyChoice::Present, DesignStandard::Road), 1.4,
         nullptr, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Design d = withResultant(1.2, 3.0);
        d.H = 1.0f;
        DesignModel m = run(d, k.c);
        m.KeySlidingSafetyFactor = float(k.Fk);
        const Drawn p = draw(m, k.c);
        const QString three = sp(28) + "=" + formatNumber(float(k.Fk), "0.000");
        const RecordedPrint* last = k.c.standard == DesignStandard::Road ? p.find("F=Hk/∑H=") : p.find(three);
        if (!k.ending) {
            EXPECT_FALSE(last);
            continue;
        }
        ASSERT_TRUE(last);
        EXPECT_TRUE(last->text().endsWith(S(k.ending))) << last->text().toStdString();
        EXPECT_EQ(p.colourOf(last), k.magenta ? kMagenta : kBlack);
        if (k.c.standard == DesignStandard::Building) {
            // The whole group takes the colour, from its first line.
            const int g = p.indexOf("滑動安全率 F=(C･B");
            EXPECT_EQ(p.colourOf(&p.page.prints[size_t(g)]), k.magenta ? kMagenta : kBlack);
            EXPECT_EQ(p.colourOf(&p.page.prints[size_t(g + 1)]), k.magenta ? kMagenta : kBlack);
        }
        EXPECT_EQ(p.beeps, k.magenta ? 1 : 0);
    }
}

// ---- shear key, road practice ------------------------------------------------------------

TEST(StabilityPage, RoadKeyResistanceLinesForTheFourCases) {
    struct Case {
        const char* name;
        double d;  // resultant on B = 3
        float keyPosition;
        float C;
        const char* title;
    };
    const Case cases[] = {
        {"e>=0 trapezoid", 1.2, 1.0f, 0.0f, "Hk={(q1+q3)/2}･L1･tanφ+{(q2+q3)/2}･L2･tanφB"},
        {"e>=0 triangle", 0.9, 1.0f, 0.0f, "Hk={(q1+q3)/2}･L1･tanφ+(q3/2)･L2･tanφB"},
        {"e<0 trapezoid", 1.8, 1.0f, 0.0f, "Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB"},
        {"e<0 trapezoid with c", 1.8, 1.0f, 0.01f, "Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB+c･L1"},
        {"e<0 triangle, key in contact", 2.2, 1.5f, 0.0f, "Hk=(q3/2)･L1'･tanφ+{(q1+q3)/2}･L2･tanφB"},
        {"e<0 triangle, key lifted", 2.2, 0.4f, 5.0f, "Hk=(q1/2)･Xn･tanφB+c･L1"},
        {"e=0 uniform", 1.5, 1.0f, 0.0f, "Hk={(q1+q3)/2}･L1･tanφ+{(q2+q3)/2}･L2･tanφB"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const StabilityPageChoices c =
            normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present, DesignStandard::Road);
        Design d = withResultant(k.d, 3.0);
        d.keyPosition = k.keyPosition;
        d.C = k.C;
        d.H = 10.0f;
        const DesignModel m = run(d, c);
        const Drawn p = draw(m, c);
        const int t = p.indexOf("せん断抵抗力");
        ASSERT_GE(t, 0);
        EXPECT_EQ(p.lines().at(t), sp(16) + S("せん断抵抗力 ") + S(k.title));
        // The terms printed give Hk to the printed digits: re-add them.
        const double tanPhi = std::tan(30.0 * 3.14159 / 180.0);
        double sum = 0;
        int i = t + 1;
        for (; i < p.lines().size(); ++i) {
            const QString l = p.lines().at(i);
            if (!l.startsWith(sp(31))) break;
            if (l.endsWith(S("kN/m"))) break;
            // "{(a＋b)/2}×L×tan" or "(a/2)×L×tan"
            QString body = l.trimmed();
            body.remove(0, 1);  // "=" or "＋"
            const bool pair = body.startsWith("{(");
            body.remove(QRegularExpression(S("[{}()]")));
            const QStringList parts = body.split(S("×"));
            ASSERT_EQ(parts.size(), 3) << l.toStdString();
            double load = 0;
            if (pair) {
                const QStringList ab = parts[0].chopped(2).split(S("＋"));
                load = (ab[0].toDouble() + ab[1].toDouble()) / 2;
            } else {
                load = parts[0].chopped(2).toDouble() / 2;
            }
            sum += load * parts[1].toDouble() * parts[2].toDouble();
        }
        ASSERT_LT(i, p.lines().size());
        const QString last = p.lines().at(i);
        EXPECT_TRUE(last.endsWith(formatNumber(m.KeySlidingResistance.toDouble(), "0.000") + S("kN/m"))) << last.toStdString();
        if (k.C != 0.0f) {
            EXPECT_TRUE(last.startsWith(sp(32) + S("＋") + formatNumber(k.C, "0.0#") + S("×") +
                                        formatNumber(k.keyPosition, "0.000") + "="));
            sum += double(k.C) * k.keyPosition;
        } else {
            EXPECT_TRUE(last.startsWith(sp(31) + "="));
        }
        (void)tanPhi;
        EXPECT_NEAR(sum, m.KeySlidingResistance.toDouble(), 0.01 + 0.002 * std::fabs(sum)) << k.name;
        // Then one empty line and the factor line.
        EXPECT_EQ(p.lines().at(i + 1), "");
        EXPECT_TRUE(p.lines().at(i + 2).startsWith(sp(18) + S("滑動安全率  F=Hk/∑H=") +
                                                 formatNumber(m.KeySlidingResistance.toDouble(), "0.000") + "/10.000="));
    }
}

// ---- resultant at or beyond the base edge, and nothing non-finite ----------------------

TEST(StabilityPage, ResultantBeyondTheBaseFailsEveryCheckWithoutPressureValues) {
    // d = -0.1: strictly outside at the toe; sliding's own factor passes.
    for (KeyChoice key : {KeyChoice::Absent, KeyChoice::Present}) {
        for (DesignStandard st : {DesignStandard::Building, DesignStandard::Road}) {
            SCOPED_TRACE(int(key) * 10 + int(st));
            StabilityPageChoices c = seismic(SeismicOverturningRule::Factor1_0AndHalf, SeismicSlidingRule::FactorAtLeast1_0,
                                             key, st);
            Design d;
            d.Mo = 210.0f;
            d.Mr = 200.0f;  // d = -0.1
            d.H = 1.0f;
            d.C = 20.0f;
            c.seismicCohesionWidth = CohesionWidthRule::DeductEccentricity;
            const DesignModel m = run(d, c);
            ASSERT_TRUE(resultantBeyondBaseEdge(m));
            ASSERT_GE(m.SlidingSafetyFactor, 1.0f);
            const Drawn p = draw(m, c);
            EXPECT_EQ(p.colourOf(p.find("m > B/2=")), kMagenta);
            EXPECT_EQ(p.colourOf(p.find("F=Mr/Mo=")), kMagenta);
            EXPECT_TRUE(p.find(sp(26) + kIdeo + kIdeo + sp(6) + S("=－")));
            EXPECT_TRUE(p.find(sp(16) + S("最 小 接 地 圧 σmin=－")));
            const RecordedPrint* bearing = p.find(sp(31) + S("σmax > "));
            ASSERT_TRUE(bearing);
            EXPECT_EQ(p.colourOf(bearing), kMagenta);
            int expectedBeeps = 3;
            if (key == KeyChoice::Absent) {
                // The factor itself reaches 1.0: the line says so, and why
                // the check fails.
                EXPECT_TRUE(p.find("F=RH/ΣH=")->text().endsWith(S("=50.000 > 1.0  合力の作用位置が底版の外 ∴ NG")))
                    << p.find("F=RH/ΣH=")->text().toStdString();
                EXPECT_EQ(p.colourOf(p.find("F=RH/ΣH=")), kMagenta);
                ++expectedBeeps;
                // The sketch: base and width, no pressure figure.
                EXPECT_TRUE(p.hasSegment(9500, 3800, 11000, 3800));
                EXPECT_EQ(p.labelAt(10150, 5000), S("Ｂ"));
                for (const RecordedLine& l : p.page.lines) EXPECT_FALSE(l.y1 > 3900 && l.y1 < 4700) << l.y1;
                EXPECT_EQ(p.labelAt(9000, 4350), QString());
            } else {
                if (st == DesignStandard::Building) {
                    EXPECT_TRUE(p.find("突起を設ける") == nullptr);
                    EXPECT_EQ(p.colourOf(p.find("F=RH/ΣH=")), kMagenta);
                    ++expectedBeeps;
                    EXPECT_EQ(p.colourOf(p.find(sp(16) + S("滑動安全率 F=(C･A'"))), kMagenta);
                } else {
                    EXPECT_EQ(p.colourOf(p.find("F=Hk/∑H=")), kMagenta);
                }
                ++expectedBeeps;
                // No diagram outline at y 4300 (the triangle) and no labels on it.
                EXPECT_FALSE(p.hasSegment(9500, 4300, 11000, 4300));
                EXPECT_EQ(p.labelAt(10300, 4440), QString());
            }
            EXPECT_EQ(p.beeps, expectedBeeps);
        }
    }
}

TEST(StabilityPage, ResultantExactlyOnTheEdgeFailsOnlyTheBearing) {
    // d = 0: |e| = B/2, F = 1.0 exactly.
    const StabilityPageChoices c =
        seismic(SeismicOverturningRule::Factor1_0AndHalf, SeismicSlidingRule::FactorAtLeast1_0);
    Design d;
    d.Mo = 200.0f;
    d.Mr = 200.0f;
    d.H = 10.0f;
    const DesignModel m = run(d, c);
    ASSERT_TRUE(resultantOnOrBeyondBaseEdge(m));
    ASSERT_FALSE(resultantBeyondBaseEdge(m));
    const Drawn p = draw(m, c);
    EXPECT_TRUE(p.find("=1.500m < B/2=3.000/2=1.500m ∴ O.K"));
    EXPECT_TRUE(p.find("=1.000 > 1.0  ∴ O.K"));
    EXPECT_EQ(p.colourOf(p.find(sp(31) + S("σmax > "))), kMagenta);
    EXPECT_TRUE(p.find("F=RH/ΣH=")->text().endsWith(S("  ∴ O.K")));
    EXPECT_EQ(p.beeps, 1);
}

TEST(StabilityPage, AModelNeverComputedDrawsNothingNonFinite) {
    // A fresh model (B = 0, every result 0) with every choice made.
    DesignModel m;
    for (KeyChoice key : {KeyChoice::Absent, KeyChoice::Present})
        for (DesignStandard st : {DesignStandard::Building, DesignStandard::Road}) {
            StabilityPageChoices c = normal(NormalOverturningRule::FactorAndEccentricity, key, st);
            c.normalCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
            m.FoundationCohesion = 1.0f;
            const Drawn p = draw(m, c);
            for (const QString& l : p.lines()) {
                EXPECT_FALSE(l.contains("nan", Qt::CaseInsensitive)) << l.toStdString();
                EXPECT_FALSE(l.contains("inf", Qt::CaseInsensitive)) << l.toStdString();
            }
            for (const RecordedLine& l : p.page.lines)
                EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
        }
}

// ---- sketches -------------------------------------------------------------------------------

TEST(StabilityPage, SketchWithoutKeyFourShapes) {
    struct Case {
        const char* name;
        double d;
        std::vector<std::array<double, 4>> segments;
        std::vector<std::tuple<double, double, const char*>> labels;
    };
    const Case cases[] = {
        {"trapezoid, toe", 1.2, {{9500, 4600, 11000, 4350}, {11000, 4100, 11000, 4350}},
         {{9000, 4250, "σmax"}, {10650, 4450, "σmin"}}},
        {"trapezoid, heel", 1.8, {{9500, 4350, 11000, 4600}}, {{10500, 4620, "σmax"}, {9000, 4150, "σmin"}}},
        {"triangle, toe", 0.9, {{9500, 4100, 10750, 4100}, {9500, 4600, 10750, 4100}}, {{9000, 4350, "σmax"}}},
        {"exactly a sixth: triangle", 1.0, {{9500, 4600, 10750, 4100}}, {{9000, 4350, "σmax"}}},
        {"triangle, heel", 2.25, {{9750, 4100, 11000, 4600}, {11000, 4600, 11000, 4100}}, {{10500, 4620, "σmax"}}},
    };
    const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Design d = withResultant(k.d, 3.0);
        d.H = 10.0f;
        const Drawn p = draw(run(d, c), c);
        EXPECT_TRUE(p.hasSegment(9500, 3800, 11000, 3800));
        EXPECT_TRUE(p.hasSegment(9500, 5200, 11000, 5200));
        EXPECT_EQ(p.labelAt(10150, 5000), S("Ｂ"));
        for (const auto& s : k.segments) EXPECT_TRUE(p.hasSegment(s[0], s[1], s[2], s[3])) << s[0] << "," << s[1];
        for (const auto& [x, y, t] : k.labels) {
            EXPECT_EQ(p.labelAt(x, y), S(t));
            for (const RecordedPrint& pr : p.page.prints)
                if (pr.x == x && pr.y == y) {
                    EXPECT_EQ(pr.fontSize, 9);
                }
        }
        EXPECT_EQ(p.page.lines.size(), 6 + (k.labels.size() == 2 ? 4 : 3));
        for (const RecordedLine& l : p.page.lines) EXPECT_EQ(l.color, kBlack);
    }
}

TEST(StabilityPage, SketchWithKeyByPracticeAndShape) {
    struct Case {
        const char* name;
        DesignStandard st;
        double d;
        std::vector<std::array<double, 4>> present, absent;
        std::vector<std::tuple<double, double, const char*>> labels;
    };
    const Case cases[] = {
        {"building, trapezoid toe", DesignStandard::Building, 1.2,
         {{10250, 4050, 9900, 3800}, {9900, 5150, 9900, 4850}, {9900, 4200, 9900, 4640}, {10250, 4200, 10250, 4590}},
         {},
         {{10000, 3500, "45ﾟ＋φB/2"}, {10600, 3850, "H0"}, {10150, 5230, "Ｂ"}, {9600, 4980, "L1"}, {10050, 4980, "L"},
          {10550, 4980, "L2"}, {9000, 4350, "σmax"}, {10650, 4550, "σmin"}, {9600, 4350, "σ1"}, {10300, 4280, "σ2"}}},
        {"building, triangle heel", DesignStandard::Building, 2.25,
         {{9750, 5150, 11000, 5150}, {9750, 5150, 9750, 4850}, {9750, 4300, 11000, 4700}, {9900, 4300, 9900, 4370}},
         {},
         {{9550, 4980, "L1"}, {10450, 4980, "L2"}, {10500, 4720, "σmax"}, {9600, 4380, "σ1"}, {10300, 4320, "σ2"}}},
        {"road, trapezoid heel", DesignStandard::Road, 1.8,
         {{9500, 4450, 11000, 4700}, {10250, 4200, 10250, 4590}},
         {{10250, 4050, 9900, 3800}, {9900, 5150, 9900, 4850}, {9900, 4200, 9900, 4520}},
         {{9800, 4980, "L1"}, {10550, 4980, "L2"}, {10700, 4350, "ｑ1"}, {9200, 4250, "ｑ2"}, {10300, 4330, "ｑ3"}}},
        {"road, triangle toe", DesignStandard::Road, 0.9,
         {{9500, 5150, 10750, 5150}, {10750, 5150, 10750, 4850}, {9500, 4700, 10750, 4300}},
         {{9900, 5150, 9900, 4850}},
         {{9800, 4980, "L1"}, {10450, 4980, "L2"}, {9200, 4450, "ｑ1"}, {10300, 4440, "ｑ3"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present, k.st);
        Design d = withResultant(k.d, 3.0);
        d.H = 5.0f;
        const Drawn p = draw(run(d, c), c);
        // The base with the key, its height and the base width.
        for (const auto& s : std::vector<std::array<double, 4>>{{9500, 3800, 10250, 3800},
                                                                 {10450, 3800, 11000, 3800},
                                                                 {10250, 4050, 10450, 4050},
                                                                 {10800, 4050, 10550, 4050},
                                                                 {9500, 5400, 11000, 5400}})
            EXPECT_TRUE(p.hasSegment(s[0], s[1], s[2], s[3]));
        for (const auto& s : k.present) EXPECT_TRUE(p.hasSegment(s[0], s[1], s[2], s[3])) << s[0] << "," << s[1];
        for (const auto& s : k.absent) EXPECT_FALSE(p.hasSegment(s[0], s[1], s[2], s[3])) << s[0] << "," << s[1];
        for (const auto& [x, y, t] : k.labels) EXPECT_EQ(p.labelAt(x, y), S(t)) << x << "," << y;
        if (k.st == DesignStandard::Road) {
            EXPECT_FALSE(p.find("45ﾟ＋φB/2"));
            EXPECT_EQ(p.labelAt(10050, 4980), QString());
        }
    }
}

// Every sketch read as a person reads it: each label clear of every line
// (none runs through a label's body; one may graze the corner of its
// cell), and two labels on the same rows a half-width character apart
// unless an ordinate stands between them. "σ2" and "σmax" ran together
// ("σ2σmax") where the larger ordinate is at the heel, and σmax and ｑ1
// stood across the heel end's line or the sloping line.
TEST(StabilityPage, SketchLabelsStandClearOfEachOtherAndOfLines) {
    struct Case {
        const char* name;
        KeyChoice key;
        DesignStandard st;
        double d;
    };
    std::vector<Case> cases;
    const std::pair<const char*, double> shapes[] = {
        {"trapezoid toe", 1.2}, {"trapezoid heel", 1.8}, {"triangle toe", 0.9}, {"triangle heel", 2.25}};
    for (const auto& [shape, d] : shapes) {
        cases.push_back({shape, KeyChoice::Absent, DesignStandard::Building, d});
        cases.push_back({shape, KeyChoice::Present, DesignStandard::Building, d});
        cases.push_back({shape, KeyChoice::Present, DesignStandard::Road, d});
    }
    for (const Case& k : cases) {
        const QString name = QStringLiteral("%1, %2")
                                 .arg(k.name)
                                 .arg(k.key == KeyChoice::Absent        ? "no key"
                                      : k.st == DesignStandard::Building ? "key, building"
                                                                         : "key, road");
        SCOPED_TRACE(name.toStdString());
        const StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5, k.key, k.st);
        Design d = withResultant(k.d, 3.0);
        d.H = 5.0f;
        const Drawn p = draw(run(d, c), c);
        struct Label {
            QString text;
            QRectF box;
        };
        std::vector<Label> labels;
        for (const RecordedPrint& pr : p.page.prints)
            if (pr.fontSize == 9 && pr.x >= 8900 && !pr.text().trimmed().isEmpty())
                labels.push_back({pr.text(), QRectF(pr.x, pr.y, PageSurface::textWidthFor(pr.text(), 9),
                                                    PageSurface::lineHeightFor(9))});
        ASSERT_GE(labels.size(), 2u);
        const auto verticalBetween = [&](const QRectF& a, const QRectF& b) {
            const double left = std::min(a.right(), b.right()), right = std::max(a.left(), b.left());
            const double top = std::max(a.top(), b.top()), bottom = std::min(a.bottom(), b.bottom());
            for (const RecordedLine& l : p.page.lines)
                if (l.x1 == l.x2 && l.x1 >= left && l.x1 <= right && std::min(l.y1, l.y2) <= top + 20 &&
                    std::max(l.y1, l.y2) >= bottom - 20)
                    return true;
            return false;
        };
        for (size_t i = 0; i < labels.size(); ++i) {
            const Label& a = labels[i];
            // The body: the cell without the foot a label may stand on.
            const QRectF body(a.box.x(), a.box.y(), a.box.width(), a.box.height() * 200.0 / 220.0);
            for (const RecordedLine& l : p.page.lines)
                // A leader ending at the label (the wedge angle's) may reach
                // into its cell.
                if ((l.x1 == l.x2 || l.y1 == l.y2) ||
                    (!a.box.contains(QPointF(l.x1, l.y1)) && !a.box.contains(QPointF(l.x2, l.y2))))
                    EXPECT_FALSE(segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, body.left(), body.top(), body.right(),
                                               body.bottom(), 10))
                    << a.text.toStdString() << " crossed by " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const Label& b = labels[j];
                const bool sameRows = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top()) > 1;
                const double gap = std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
                if (sameRows && gap < 90 - 1 && !(gap >= 0 && verticalBetween(a.box, b.box)))
                    ADD_FAILURE() << name.toStdString() << ": \"" << a.text.toStdString() << "\" and \""
                                  << b.text.toStdString() << "\" " << gap << " twips apart";
            }
        }
    }
}

// ---- pictures ------------------------------------------------------------------------------

TEST(StabilityPage, PagesAsPicturesForPeople) {
    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    struct Case {
        const char* file;
        StabilityPageChoices c;
        double d, F;
        float H, C;
    };
    StabilityPageChoices roadKey = normal(NormalOverturningRule::FactorAndEccentricity, KeyChoice::Present,
                                          DesignStandard::Road);
    StabilityPageChoices buildingKeyCohesion = seismic(SeismicOverturningRule::Factor1_2AndThird,
                                                       SeismicSlidingRule::FactorAtLeast1_2, KeyChoice::Present);
    buildingKeyCohesion.seismicCohesionWidth = CohesionWidthRule::FullWidthLessUplift;
    StabilityPageChoices aPrime = normal(NormalOverturningRule::FactorAtLeast1_5);
    aPrime.normalCohesionWidth = CohesionWidthRule::DeductEccentricity;
    const Case cases[] = {
        {"stability_normal_no_key", normal(NormalOverturningRule::FactorAndEccentricity), 1.2, 3.0, 20.0f, 0.0f},
        {"stability_normal_no_key_failing_sliding", normal(NormalOverturningRule::ResultantBeyondThird), 0.9, 2.0,
         50.0f, 0.0f},
        {"stability_normal_a_prime_triangle", aPrime, 0.8, 2.5, 20.0f, 10.0f},
        {"stability_building_key", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present), 1.2, 3.0,
         40.0f, 0.0f},
        {"stability_building_key_seismic_triangle_heel", buildingKeyCohesion, 2.25, 3.0, 40.0f, 10.0f},
        {"stability_road_key", roadKey, 1.2, 3.0, 40.0f, 5.0f},
        {"stability_road_key_triangle_heel", roadKey, 2.2, 3.0, 40.0f, 0.0f},
        {"stability_road_key_triangle_toe", roadKey, 0.8, 3.0, 40.0f, 0.0f},
        {"stability_road_key_trapezoid_heel", roadKey, 1.8, 3.0, 40.0f, 0.0f},
        {"stability_building_key_triangle_toe", normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present),
         0.8, 3.0, 40.0f, 0.0f},
        {"stability_building_key_trapezoid_heel",
         normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present), 1.8, 3.0, 40.0f, 0.0f},
        {"stability_resultant_outside", seismic(SeismicOverturningRule::Factor1_0AndHalf,
                                                SeismicSlidingRule::FactorAtLeast1_0), -0.1, 0.95, 10.0f, 0.0f},
    };
    std::vector<RecordedPage> pages;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        Design d = withResultant(k.d, k.F);
        d.H = k.H;
        d.C = k.C;
        if (k.d > 2.0) d.keyPosition = 1.5f;
        const DesignModel m = run(d, k.c);
        ScopedScriptedShell sh;
        RecordingSurface s;
        writeStabilityPage(s, m, k.c);
        ASSERT_EQ(s.pageCount(), 1);
        rctest::expectRecordingFile(s.page(), k.file);
        EXPECT_TRUE(writePagePng(s.page(), s.geometry(), dir + "/" + k.file + ".png"));
        pages.push_back(s.page());
    }
    EXPECT_TRUE(writePdf(pages, defaultPageGeometry(), dir + "/stability_pages.pdf"));
}

// Under a triangular base pressure the key's W1 line sums the reaction over
// the loaded lengths only: the printed numbers evaluate to the printed W1,
// and no length is negative, wherever the key stands.
TEST(StabilityPage, KeyReactionLineEvaluatesToItsResultInATriangle) {
    struct Case { const char* what; double d; double keyPosition; };
    // B 3.0, V 200: d 0.8 puts the zero point 2.4 from the toe end, d 2.2
    // 2.4 from the heel end.
    const Case cases[] = {
        {"toe side, key in the compressed part", 0.8, 1.2},
        {"toe side, key just past the zero point", 0.8, 2.7},
        {"toe side, wedge reaching past the zero point", 0.8, 3.0},
        {"heel side, key in the compressed part", 2.2, 1.8},
        {"heel side, key in the lifted part", 2.2, 0.3},
    };
    const QRegularExpression number(S("-?[0-9]+\\.[0-9]+"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        StabilityPageChoices c = normal(NormalOverturningRule::FactorAtLeast1_5, KeyChoice::Present);
        Design d = withResultant(k.d, 3.0, 3.0, 200.0);
        d.keyPosition = float(k.keyPosition);
        const DesignModel m = run(d, c);
        const Drawn p = draw(m, c);
        const int i = p.indexOf("W1=");
        ASSERT_GE(i, 0);
        const QString line = p.lines().at(i + 1);
        std::vector<double> v;
        for (auto it = number.globalMatch(line); it.hasNext();) v.push_back(it.next().captured().toDouble());
        ASSERT_EQ(v.size(), 6u) << line.toStdString();
        for (double x : v) EXPECT_GE(x, 0.0) << line.toStdString();
        // {(σmax＋σ1)/2}･L1＋(σ2/2)･L2 on the toe side, (σ1/2)･L1＋{(σ2＋σmax)/2}･L2 on the heel side.
        const double sum = k.d < 1.5 ? (v[0] + v[1]) / 2 * v[2] + v[3] / 2 * v[4]
                                     : v[0] / 2 * v[1] + (v[2] + v[3]) / 2 * v[4];
        EXPECT_NEAR(sum, v[5], 0.1) << line.toStdString();
    }
}

// ---- printed comparisons at the edges of their limits ----------------------------------

namespace {

enum class Edge { Overturning, Sliding, KeySliding, Eccentricity, Resultant, Bearing };

// The model field a case sets, and the line it is read on.
struct EdgeCase {
    const char* name;
    Edge edge;
    StabilityPageChoices c;
    float value;
    const char* printed;   // the text the comparison's line holds
    bool ok;               // the verdict, as the check decides it
    float qa = 150.0f;     // the allowable bearing
};

void setEdge(DesignModel& m, const EdgeCase& k) {
    switch (k.edge) {
    case Edge::Overturning: m.OverturningSafetyFactor = k.value; break;
    case Edge::Sliding: m.SlidingSafetyFactor = k.value; break;
    case Edge::KeySliding: m.KeySlidingSafetyFactor = k.value; break;
    case Edge::Eccentricity: m.Eccentricity = k.value; break;
    case Edge::Resultant: m.ResultantPosition = k.value; break;
    case Edge::Bearing: m.BasePressureMax = k.value; break;
    }
    m.AllowableBearing = k.qa;
}

float below(float x) { return std::nextafter(x, 0.0f); }
float above(float x) { return std::nextafter(x, 1e30f); }

}  // namespace

// Just under, at and just over each limit the comparison the line prints
// reads true: where the line's decimals would round a failing value onto
// its limit ("1.000 < 1.0"), the value gains as many decimals as it needs
// ("0.9996 < 1.0"); the verdict is the check's, and every other value prints
// as it always has.
TEST(StabilityPage, AComparisonAtTheEdgeOfItsLimitReadsTrue) {
    using N = NormalOverturningRule;
    using Sr = SeismicOverturningRule;
    using Sl = SeismicSlidingRule;
    const StabilityPageChoices f15 = normal(N::FactorAtLeast1_5);
    const StabilityPageChoices f10 = seismic(Sr::FactorAtLeast1_0, Sl::FactorAtLeast1_0);
    const StabilityPageChoices f12 = seismic(Sr::FactorAtLeast1_2, Sl::FactorAtLeast1_2);
    const StabilityPageChoices sixth = normal(N::EccentricityWithinSixth);
    const StabilityPageChoices third = normal(N::ResultantBeyondThird);
    const StabilityPageChoices keyB = normal(N::FactorAtLeast1_5, KeyChoice::Present);
    const StabilityPageChoices keyR = normal(N::FactorAtLeast1_5, KeyChoice::Present, DesignStandard::Road);
    const EdgeCase cases[] = {
        // Overturning against 1.5, 1.0 and 1.2 (the single-precision 1.2).
        {"F just under 1.5", Edge::Overturning, f15, below(1.5f), "F=Mr/Mo=217.500/72.500=1.4999999 < 1.5", false},
        {"F 1.4996", Edge::Overturning, f15, 1.4996f, "=1.4996 < 1.5", false},
        {"F 1.4995", Edge::Overturning, f15, 1.4995f, "=1.4995 < 1.5", false},
        {"F 1.4994", Edge::Overturning, f15, 1.4994f, "=1.499 < 1.5", false},
        {"F exactly 1.5", Edge::Overturning, f15, 1.5f, "=1.500 > 1.5  ∴ O.K", true},
        {"F just over 1.5", Edge::Overturning, f15, above(1.5f), "=1.500 > 1.5  ∴ O.K", true},
        {"F 0.9996", Edge::Overturning, f10, 0.9996f, "=0.9996 < 1.0", false},
        {"F just under 1.0", Edge::Overturning, f10, below(1.0f), "=0.9999999 < 1.0", false},
        {"F exactly 1.0", Edge::Overturning, f10, 1.0f, "=1.000 > 1.0  ∴ O.K", true},
        {"F just under 1.2", Edge::Overturning, f12, below(1.2f), "=1.1999999 < 1.2", false},
        {"F 1.1995", Edge::Overturning, f12, 1.1995f, "=1.1995 < 1.2", false},
        {"F at 1.2", Edge::Overturning, f12, 1.2f, "=1.200 > 1.2  ∴ O.K", true},
        // Sliding without the key, and with it under either practice.
        {"Fs 1.4996", Edge::Sliding, f15, 1.4996f, "F=RH/ΣH=50.000/30.000=1.4996 < 1.5", false},
        {"Fs exactly 1.5", Edge::Sliding, f15, 1.5f, "F=RH/ΣH=50.000/30.000=1.500 > 1.5  ∴ O.K", true},
        {"Fs 0.9999", Edge::Sliding, f10, 0.9999f, "=0.9999 < 1.0", false},
        {"Fk 1.4996", Edge::KeySliding, keyB, 1.4996f, "=1.4996 < 1.5", false},
        {"Fk exactly 1.5", Edge::KeySliding, keyB, 1.5f, "=1.500 > 1.5  ∴ O.K", true},
        {"road Fk just under 1.5", Edge::KeySliding, keyR, below(1.5f), "=1.4999999 < 1.5", false},
        {"road Fk exactly 1.5", Edge::KeySliding, keyR, 1.5f, "=1.500 > 1.5  ∴ O.K", true},
        // |e| against B/6 = 0.5 m: e keeps its sign.
        {"e just over B/6", Edge::Eccentricity, sixth, above(0.5f), "=0.5000001m > B/6=3.000/6=0.500m", false},
        {"e 0.5004", Edge::Eccentricity, sixth, 0.5004f, "=0.5004m > B/6=3.000/6=0.500m", false},
        {"e -0.5004", Edge::Eccentricity, sixth, -0.5004f, "=-0.5004m > B/6=3.000/6=0.500m", false},
        {"e exactly B/6", Edge::Eccentricity, sixth, 0.5f, "=0.500m < B/6=3.000/6=0.500m ∴ O.K", true},
        {"e just under B/6", Edge::Eccentricity, sixth, below(0.5f), "=0.500m < B/6=3.000/6=0.500m ∴ O.K", true},
        // d against B/3 = 1.0 m.
        {"d just under B/3", Edge::Resultant, third, below(1.0f), "=0.9999999m < B/3=3.000/3=1.000m", false},
        {"d 0.9996", Edge::Resultant, third, 0.9996f, "=0.9996m < B/3=3.000/3=1.000m", false},
        {"d exactly B/3", Edge::Resultant, third, 1.0f, "=1.000m > B/3=3.000/3=1.000m ∴ O.K", true},
        // σmax against qa: the pressure's own line, then the verdict.
        {"σmax just over qa", Edge::Bearing, f15, above(150.0f), "=150.00002kN/m2", false},
        {"σmax exactly qa", Edge::Bearing, f15, 150.0f, "=150.000kN/m2", true},
        {"σmax under a qa of two decimals", Edge::Bearing, f15, 150.02f, "σmax,σmin < 150.04kN/m2  ∴ O.K", true, 150.04f},
        {"σmax over a qa of two decimals", Edge::Bearing, f15, 149.98f, "σmax > 149.96kN/m2  ∴ NG", false, 149.96f},
        {"σmax well over a qa of two decimals", Edge::Bearing, f15, 150.06f, "σmax > 150.0kN/m2  ∴ NG", false, 150.04f},
        {"σmax just under qa", Edge::Bearing, f15, below(150.0f), "σmax,σmin < 150.0kN/m2  ∴ O.K", true},
    };
    for (const EdgeCase& k : cases) {
        SCOPED_TRACE(k.name);
        const Design d = withResultant(1.45, 3.0);
        DesignModel m = run(d, k.c);
        setEdge(m, k);
        const Drawn p = draw(m, k.c);
        const QStringList lines = p.lines();
        const RecordedPrint* line = p.find(k.printed);
        ASSERT_TRUE(line) << lines.join(QLatin1Char('\n')).toStdString();
        if (k.edge != Edge::Bearing) {
            EXPECT_EQ(p.colourOf(line), k.ok ? kBlack : kMagenta);
        } else {
            const RecordedPrint* verdict = p.find("σmax");
            EXPECT_EQ(bearingPasses(m), k.ok);
            ASSERT_TRUE(verdict);
        }
        // The whole page's comparisons read true.
        const PrintedComparisons c = printedComparisons(lines);
        EXPECT_GT(c.checked, 0);
        EXPECT_TRUE(c.falseOnes.isEmpty()) << c.falseOnes.join(QLatin1Char('\n')).toStdString();
    }
}

// The reading of a printed comparison finds the false ones the page printed
// before ("1.000 < 1.0" of a failed 0.9996) and passes the true ones.
TEST(StabilityPage, ThePrintedComparisonReaderFindsAFalseOne) {
    const QString lead3 = sp(26) + kIdeo + kIdeo + sp(6) + "=";
    const std::pair<QStringList, int> cases[] = {
        {{S("転 倒 安 全 率  F=Mr/Mo=300.000/300.120=1.000 < 1.0")}, 1},
        {{S("転 倒 安 全 率  F=Mr/Mo=300.000/300.120=0.9996 < 1.0")}, 0},
        {{S("転 倒 安 全 率  F=Mr/Mo=300.000/200.000=1.500 > 1.5  ∴ O.K")}, 0},
        {{S("偏　心　距　離  e=(B/2)－d=(3.000/2)－1.000=0.500m > B/6=3.000/6=0.500m")}, 1},
        {{S("偏　心　距　離  e=(B/2)－d=(3.000/2)－1.000=-0.500m < B/6=3.000/6=0.500m ∴ O.K")}, 0},
        {{S("=(300.000－200.000)/100.000=1.000m < B/3=3.000/3=1.000m")}, 1},
        {{S("最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}"), S("=(1/2)"), lead3 + S("150.000kN/m2"),
          S("最 小 接 地 圧 σmin=(ΣV/B)･{1－(6e/B)}"), S("=(1/2)"), lead3 + S("20.000kN/m2"),
          S("                               σmax > 150.0kN/m2  ∴ NG")},
         1},
        {{S("σc=2M/(k･j･b･d^2)=2×1/(1)=7.000N/mm2"), S("                                     >σca=7.0N/mm2")}, 1},
        {{S("σc=2M/(k･j･b･d^2)=2×1/(1)=8.310N/mm2"), S("                                     <σca=8.3N/mm2  ∴ O.K")}, 1},
    };
    for (const auto& [lines, falseOnes] : cases) {
        SCOPED_TRACE(lines.join(QLatin1Char('\n')).toStdString());
        const PrintedComparisons c = printedComparisons(lines);
        EXPECT_EQ(c.checked, 1);
        EXPECT_EQ(c.falseOnes.size(), falseOnes);
    }
}
