// The verdict rows after "安定性の検討": values, texts, colours, beeps and
// the toolbar, checked against runs of the stability model itself.
#include "form4_screen_fixture.h"
#include "report/pages/printed_comparison.h"
#include "report/pages/stability_page.h"

#include <QDir>
#include <cmath>

#include "test_support.h"

using namespace stabtest;

namespace {

const QColor kBlack = kVerdictOkColour;
const QColor kMagenta = kVerdictNgColour;

QString fmt(float v) { return formatNumber(v, QStringLiteral("0.000")); }

// The text of a single-precision value that reads back as the same value.
QString exact(float v) { return QString::number(static_cast<double>(v), 'g', 9); }

void expectColour(std::initializer_list<VbLabel*> row, const QColor& c) {
    for (VbLabel* l : row) EXPECT_EQ(l->ForeColor(), c) << l->Caption().toStdString();
}

// The model's own run of the worked example with the screen's conditions.
DesignModel referenceRun(StabilityChoices c) {
    DesignModel m;
    setReferenceWall(m);
    m.AllowableBearing = 100.0f;
    EXPECT_TRUE(computeStability(m, c).computed());
    return m;
}

}  // namespace

TEST_F(Form4Screen, ReferenceWallShowsTheModelsValues) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    mw.setCommonDialog1FileName("/tmp/wall.rcy");
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();

    const DesignModel ref = referenceRun(referenceChoices());
    EXPECT_EQ(f.Label26->Caption(), "F =");
    EXPECT_EQ(f.Label27->Caption(), fmt(ref.OverturningSafetyFactor));
    EXPECT_EQ(f.Label27->Caption(), "5.064");
    EXPECT_EQ(f.Label28->Caption(), "> 1.5∴O.K");
    EXPECT_EQ(f.Label30->Caption(), "σmax=");
    EXPECT_EQ(f.Label31->Caption(), fmt(ref.BasePressureMax));
    EXPECT_EQ(f.Label32->Caption(), "kN/m2");
    EXPECT_EQ(f.Label33->Caption(), "<");
    EXPECT_EQ(f.Label34->Caption(), "100.0");
    EXPECT_EQ(f.Label35->Caption(), "kN/m2");
    EXPECT_EQ(f.Label36->Caption(), "∴O.K");
    EXPECT_EQ(f.Label38->Caption(), "F =");
    EXPECT_EQ(f.Label39->Caption(), fmt(ref.SlidingSafetyFactor));
    EXPECT_EQ(f.Label39->Caption(), "2.033");
    EXPECT_EQ(f.Label40->Caption(), "> 1.5∴O.K");
    expectColour({f.Label26, f.Label27, f.Label28, f.Label30, f.Label31, f.Label36, f.Label38, f.Label40}, kBlack);
    EXPECT_EQ(sh->beeps(), 0);

    for (VbLabel* l : {f.Label26, f.Label27, f.Label28, f.Label30, f.Label31, f.Label32, f.Label33, f.Label34,
                       f.Label35, f.Label36, f.Label38, f.Label39, f.Label40, f.Label50, f.Label51, f.Label52})
        EXPECT_TRUE(l->Visible());
    // The second overturning row is visible but empty; the row without the
    // key stays hidden.
    EXPECT_EQ(f.Label50->Caption(), "");
    for (VbLabel* l : {f.Label46, f.Label47, f.Label48, f.Label49}) EXPECT_FALSE(l->Visible());

    EXPECT_EQ(designModel().SlidingSafetyFactor, ref.SlidingSafetyFactor);
    EXPECT_TRUE(mw.toolbarButtonEnabled(5));
    EXPECT_TRUE(mw.toolbarButtonEnabled(6));
    // Overwrite-save needs stress results of the section design as well.
    EXPECT_FALSE(mw.toolbarButtonEnabled(3));
    EXPECT_EQ(focus(), f.cmd1);
}

// A wall too tall for its base: every overturning rule fails, each failed
// row beeps, bearing fails silently.
TEST_F(Form4Screen, FailedChecksAreMagentaAndBeep) {
    Form4& f = form();
    fillReferenceWall();
    f.text3->setText("5");
    chooseNormalRule(&Form14::opt6);
    designModel().AllowableBearing = 50.0f;
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const DesignModel& m = designModel();
    ASSERT_LT(m.OverturningSafetyFactor, 1.5f);
    ASSERT_GT(std::fabs(m.Eccentricity), m.BaseWidth / 6);
    ASSERT_LT(m.SlidingSafetyFactor, 1.5f);

    EXPECT_EQ(f.Label28->Caption(), "< 1.5∴NG");
    EXPECT_EQ(f.Label50->Caption(), "e(m)=");
    EXPECT_EQ(f.Label51->Caption(), fmt(std::fabs(m.Eccentricity)));
    EXPECT_EQ(f.Label52->Caption(), "> B/6∴NG");
    EXPECT_EQ(f.Label36->Caption(), "∴NG");
    EXPECT_EQ(f.Label33->Caption(), ">");
    EXPECT_EQ(f.Label40->Caption(), "< 1.5∴NG");
    expectColour({f.Label26, f.Label27, f.Label28, f.Label50, f.Label51, f.Label52, f.Label30, f.Label31,
                  f.Label32, f.Label33, f.Label34, f.Label35, f.Label36, f.Label38, f.Label39, f.Label40},
                 kMagenta);
    EXPECT_EQ(sh->beeps(), 3);   // two overturning rows and sliding
}

// F exactly at its limit passes with the fixed sign of the OK text.
TEST_F(Form4Screen, FactorExactlyAtTheLimitPasses) {
    // Find a wall of the worked example whose F is exactly 1.5 in single
    // precision: the exposed height brings F near 1.5, the concrete unit
    // weight (a tiny lever on F) lands it.
    DesignModel m;
    auto F = [&](float h, float gc) {
        setReferenceWall(m);
        m.ExposedHeight = h;
        m.ConcreteUnitWeight = gc;
        computeStability(m, referenceChoices());
        return m.OverturningSafetyFactor;
    };
    double lo = 2.0, hi = 6.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (F(f32(mid), 24.0f) > 1.5f ? lo : hi) = mid;
    }
    // Mo follows the height; for some heights 1.5·Mo lies on a value Mr can
    // take, and walking the unit weight reaches it.
    float h = f32(lo);
    float gc = 24.0f;
    bool found = false;
    for (int k = 0; k < 200 && !found; ++k) {
        gc = 24.0f;
        for (int i = 0; i < 100 && !found; ++i) {
            const float v = F(h, gc);
            if (v == 1.5f) found = true;
            else gc = std::nextafter(gc, v < 1.5f ? 100.0f : 0.0f);
        }
        if (!found) h = std::nextafter(h, 0.0f);
    }
    ASSERT_TRUE(found);

    Form4& f = form();
    fillReferenceWall();
    f.text3->setText(exact(h));
    designModel().ConcreteUnitWeight = gc;
    chooseNormalRule(&Form14::opt1);
    press(f.cmd3);
    ASSERT_EQ(designModel().OverturningSafetyFactor, 1.5f);
    EXPECT_EQ(f.Label27->Caption(), "1.500");
    EXPECT_EQ(f.Label28->Caption(), "> 1.5∴O.K");
    expectColour({f.Label26, f.Label27, f.Label28}, kBlack);
    // Only the sliding row of this tall wall fails and beeps.
    EXPECT_EQ(f.Label40->Caption(), "< 1.5∴NG");
    EXPECT_EQ(sh->beeps(), 1);
}

// A resultant beyond the base edge fails overturning and bearing whatever
// the rule, and no bearing pressure is shown.
TEST_F(Form4Screen, ResultantOutsideTheBaseFailsOverturningAndBearing) {
    Form4& f = form();
    fillReferenceWall();
    f.text3->setText("9");
    chooseNormalRule(&Form14::opt3);
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_GE(std::fabs(designModel().Eccentricity), designModel().BaseWidth / 2);
    EXPECT_EQ(f.Label28->Caption(), "> B/6∴NG");
    EXPECT_EQ(f.Label36->Caption(), "∴NG");
    // The pressure has no finite value: "－" as on the stability page.
    EXPECT_EQ(f.Label31->Caption(), "－");
    expectColour({f.Label26, f.Label28, f.Label30, f.Label31, f.Label36}, kMagenta);
    // The eccentricity is its formula's value and stays a number.
    EXPECT_EQ(f.Label27->Caption(), fmt(std::fabs(designModel().Eccentricity)));
}

// With a key, the key's resistance rests on base pressures stored as 0 when
// the resultant is outside the base: no factor is shown for it, the verdict
// stays NG in magenta with its beep. The factor without the key, V·μ/ΣH
// (no cohesion), is its formula's value and is shown.
TEST_F(Form4Screen, ResultantOutsideTheBaseShowsNoKeyFactor) {
    Form4& f = form();
    fillReferenceWall();
    f.text3->setText("9");
    chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText("0.3");
    d.txt2->setText("1.0");
    d.txt3->setText("0.3");
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_GT(std::fabs(designModel().Eccentricity), designModel().BaseWidth / 2);
    EXPECT_EQ(f.Label31->Caption(), "－");
    EXPECT_EQ(f.Label39->Caption(), "－");
    EXPECT_EQ(f.Label40->Caption(), "< 1.5∴NG");
    expectColour({f.Label38, f.Label39, f.Label40}, kMagenta);
    EXPECT_EQ(f.Label47->Caption(), fmt(designModel().SlidingSafetyFactor));
    EXPECT_EQ(f.Label48->Caption(), "< 1.0∴NG");
    EXPECT_GE(sh->beeps(), 3);   // overturning, the key stage and the row without the key
}

// With cohesion the sliding resistance counts the cohesion over the loaded
// width, which a resultant outside the base clamps at 0: the factor is no
// formula's value and shows "－"; the NG verdict, its colour and beep stay.
TEST_F(Form4Screen, ResultantOutsideTheBaseWithCohesionShowsNoSlidingFactor) {
    Form4& f = form();
    fillReferenceWall();
    f.text3->setText("9");
    designModel().FoundationCohesion = 10.0f;
    chooseNormalRule(&Form14::opt1);
    forms().get<Form14>().opt4->setValue(true);   // A' = B - 2e
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_GT(std::fabs(designModel().Eccentricity), designModel().BaseWidth / 2);
    EXPECT_EQ(f.Label39->Caption(), "－");
    EXPECT_EQ(f.Label40->Caption(), "< 1.5∴NG");
    expectColour({f.Label38, f.Label39, f.Label40}, kMagenta);
    EXPECT_EQ(sh->beeps(), 2);   // overturning and sliding (bearing never beeps)
}

TEST_F(Form4Screen, NormalCaseWithADimensionedKey) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText("0.3");
    d.txt2->setText("1.0");
    d.txt3->setText("0.3");
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();

    StabilityChoices c = referenceChoices();
    c.keyPresent = true;
    DesignModel refModel;
    setReferenceWall(refModel);
    refModel.KeyHeight = 0.3f;
    refModel.KeyPosition = 1.0f;
    refModel.KeyWidth = 0.3f;
    ASSERT_TRUE(computeStability(refModel, c).computed());

    EXPECT_EQ(f.Label39->Caption(), fmt(refModel.KeySlidingSafetyFactor));
    EXPECT_EQ(f.Label39->Caption(), "3.381");
    EXPECT_EQ(f.Label40->Caption(), "> 1.5∴O.K");
    EXPECT_EQ(f.Label47->Caption(), "2.033");
    EXPECT_EQ(f.Label48->Caption(), "> 1.0∴O.K");
    for (VbLabel* l : {f.Label46, f.Label47, f.Label48, f.Label49}) EXPECT_TRUE(l->Visible());
}

TEST_F(Form4Screen, RoadPracticeKeyHasNoRowWithoutTheKey) {
    Form4& f = form();
    fillReferenceWall();
    forms().get<Form3>().opt_D->setValue(true);
    FormRegistry::flushDiscarded();
    setConditions();
    chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    Form26& d = forms().get<Form26>();
    d.txt1->setText("0.3");
    d.txt2->setText("1.0");
    d.txt3->setText("0.3");
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(f.Label39->Caption(), "2.347");
    for (VbLabel* l : {f.Label46, f.Label47, f.Label48, f.Label49}) EXPECT_FALSE(l->Visible());
}

TEST_F(Form4Screen, KeyWithoutDimensionsAsksForTheKeyCalculation) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    mw.setToolbarButtonEnabled(5, false);
    press(f.cmd3);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), "突起の計算をしてください。");
    EXPECT_EQ(sh->lastMessage()->title, "");
    EXPECT_EQ(sh->modalNames(), QStringList{"Form19"});
    Form19& d = forms().get<Form19>();
    EXPECT_EQ(d.lbl1->Caption(), "1.950");
    EXPECT_EQ(d.lbl2->Caption(), "0.195");
    EXPECT_FALSE(d.canvas().lines().empty());
    EXPECT_FALSE(f.Label26->Visible());
    // The check stopped before its key stage: no stability result to save,
    // print or hand over.
    EXPECT_FALSE(mw.toolbarButtonEnabled(5));
    EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
    EXPECT_EQ(focus(), f.cmd1);
}

TEST_F(Form4Screen, SeismicCaseShowsTheModelsValues) {
    Form4& f = form();
    fillReferenceWall();
    goSeismic(&Form21::opt9, &Form21::opt5);
    f.Hide();
    f.Show();
    activate();
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();

    StabilityChoices c = referenceChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    c.seismicOverturning = SeismicOverturningRule::Factor1_0AndHalf;
    c.seismicSliding = SeismicSlidingRule::FactorAtLeast1_0;
    DesignModel ref;
    setReferenceWall(ref);
    ref.SeismicCoeffKh = 0.2f;
    ref.AllowableBearing = 100.0f;
    ASSERT_TRUE(computeStability(ref, c).computed());

    EXPECT_EQ(f.Label27->Caption(), fmt(ref.OverturningSafetyFactor));
    EXPECT_EQ(f.Label51->Caption(), fmt(std::fabs(ref.Eccentricity)));
    EXPECT_EQ(f.Label31->Caption(), fmt(ref.BasePressureMax));
    EXPECT_EQ(f.Label39->Caption(), fmt(ref.SlidingSafetyFactor));
    const bool fOk = ref.OverturningSafetyFactor >= 1.0f;
    const bool eOk = std::fabs(ref.Eccentricity) <= f32(ref.BaseWidth / 2.0);
    const bool sOk = ref.SlidingSafetyFactor >= 1.0f;
    EXPECT_EQ(f.Label28->Caption(), fOk ? "> 1.0∴O.K" : "< 1.0∴NG");
    EXPECT_EQ(f.Label52->Caption(), eOk ? "< B/2∴O.K" : "> B/2∴NG");
    EXPECT_EQ(f.Label40->Caption(), sOk ? "> 1.0∴O.K" : "< 1.0∴NG");
    EXPECT_EQ(sh->beeps(), int(!fOk) + int(!eOk) + int(!sOk));
}

// Seismic sliding against 1.2 without a key beeps only for a factor of at
// least 1.0.
TEST_F(Form4Screen, SeismicSlidingAgainst1_2BeepsOnlyFromOne) {
    Form4& f = form();
    fillReferenceWall();
    goSeismic(&Form21::opt1, &Form21::opt6);
    f.Hide();
    f.Show();
    activate();
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const float fs = designModel().SlidingSafetyFactor;
    const float mu = designModel().BaseFrictionCoeff;
    for (double target : {1.1, 0.9}) {
        designModel().BaseFrictionCoeff = f32(mu * target / fs);
        sh->reset();
        press(f.cmd3);
        const float now = designModel().SlidingSafetyFactor;
        ASSERT_NEAR(now, target, 0.02);
        EXPECT_EQ(f.Label40->Caption(), "< 1.2∴NG");
        expectColour({f.Label38, f.Label39, f.Label40}, kMagenta);
        const bool overturningFails = designModel().OverturningSafetyFactor < 1.0f;
        EXPECT_EQ(sh->beeps(), int(target > 1.0) + int(overturningFails)) << target;
    }
}

// The wall screen after a seismic check with a key, for a person to look at.
TEST_F(Form4Screen, PictureSeismicWithKey) {
    Form4& f = form();
    fillReferenceWall();
    f.chk_F->setValue(1);
    goSeismic(&Form21::opt10, &Form21::opt6);
    f.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText("0.3");
    d.txt2->setText("1.0");
    d.txt3->setText("0.3");
    f.Hide();
    f.Show();
    activate();
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(f.Label49->Visible());
    EXPECT_EQ(f.Label39->Caption(), fmt(designModel().KeySlidingSafetyFactor));

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    EXPECT_TRUE(f.grab().save(dir + "/form4_seismic_key.png"));
}

// The wall screen with the fence in the normal case, for a person to look
// at: the post beside the stem-top box, the load and its "1kN/m" clear of
// the note above.
TEST_F(Form4Screen, PictureNormalWithFence) {
    Form4& f = form();
    fillReferenceWall();
    f.chk_F->setValue(1);
    f.Text15->setText("1.2");
    chooseNormalRule(&Form14::opt6);
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(f.Line46->Visible());
    // The post does not run under the stem-top box.
    const QRect post = f.Line46->geometry();
    EXPECT_FALSE(f.Text10->geometry().intersects(post.adjusted(post.width() / 2, 0, -post.width() / 2, 0)));

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    EXPECT_TRUE(f.grab().save(dir + "/form4_normal_fence.png"));
}

// Every overturning rule of both dialogs: which rows it writes, their names
// and their fixed texts, over walls from comfortable to overturning.
namespace {

enum class Limit { F1_5, F1_0, F1_2, DThird, ESixth, EHalf, EThird };

bool satisfied(Limit l, const DesignModel& m) {
    const float e = std::fabs(m.Eccentricity);
    const float B = m.BaseWidth;
    switch (l) {
    case Limit::F1_5: return m.OverturningSafetyFactor >= 1.5f;
    case Limit::F1_0: return m.OverturningSafetyFactor >= 1.0f;
    case Limit::F1_2: return m.OverturningSafetyFactor >= 1.2f;
    case Limit::DThird: return m.ResultantPosition >= f32(B / 3.0);
    case Limit::ESixth: return e <= f32(B / 6.0);
    case Limit::EHalf: return e <= f32(B / 2.0);
    case Limit::EThird: return e <= f32(B / 3.0);
    }
    return false;
}

struct RowText {
    const char* name;   // nullptr: the row stays empty
    Limit limit;
    const char* ok;
    const char* ng;
};

struct OverturningCase {
    const char* name;
    VbOptionButton* Form14::*normal;    // nullptr: seismic case
    VbOptionButton* Form21::*seismic;
    RowText first, second;
};

constexpr RowText kNone{nullptr, Limit::F1_5, "", ""};

}  // namespace

class Form4Overturning : public Form4Screen, public ::testing::WithParamInterface<OverturningCase> {};

TEST_P(Form4Overturning, RowsFollowTheChosenRule) {
    const OverturningCase& c = GetParam();
    Form4& f = form();
    fillReferenceWall();
    if (c.normal) chooseNormalRule(c.normal);
    else goSeismic(c.seismic, &Form21::opt5);
    int seen[2][2] = {};   // [row][satisfied]
    for (const char* height : {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0"}) {
        f.text3->setText(height);
        sh->reset();
        press(f.cmd3);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        const DesignModel& m = designModel();
        const RowText* rows[2] = {&c.first, &c.second};
        VbLabel* labels[2][3] = {{f.Label26, f.Label27, f.Label28}, {f.Label50, f.Label51, f.Label52}};
        for (int r = 0; r < 2; ++r) {
            const RowText& t = *rows[r];
            if (!t.name) {
                for (VbLabel* l : labels[r]) EXPECT_EQ(l->Caption(), "") << height;
                continue;
            }
            const bool ok = satisfied(t.limit, m);
            ++seen[r][ok];
            EXPECT_EQ(labels[r][0]->Caption(), QString::fromUtf8(t.name)) << height;
            EXPECT_EQ(labels[r][2]->Caption(), QString::fromUtf8(ok ? t.ok : t.ng)) << height;
            expectColour({labels[r][0], labels[r][1], labels[r][2]}, ok ? kBlack : kMagenta);
        }
    }
    // The walls reach both texts of every row the rule writes.
    for (int r = 0; r < 2; ++r)
        if ((r == 0 ? c.first : c.second).name) {
            EXPECT_GT(seen[r][1], 0) << "row " << r << " never satisfied";
            EXPECT_GT(seen[r][0], 0) << "row " << r << " never failed";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Form4Overturning,
    ::testing::Values(
        OverturningCase{"NormalF", &Form14::opt1, nullptr, {"F =", Limit::F1_5, "> 1.5∴O.K", "< 1.5∴NG"}, kNone},
        OverturningCase{"NormalD", &Form14::opt2, nullptr, {"d(m)=", Limit::DThird, "> B/3∴O.K", "< B/3∴NG"}, kNone},
        OverturningCase{"NormalE", &Form14::opt3, nullptr, {"e(m)=", Limit::ESixth, "< B/6∴O.K", "> B/6∴NG"}, kNone},
        OverturningCase{"NormalFAndE", &Form14::opt6, nullptr, {"F =", Limit::F1_5, "> 1.5∴O.K", "< 1.5∴NG"},
                        {"e(m)=", Limit::ESixth, "< B/6∴O.K", "> B/6∴NG"}},
        OverturningCase{"SeismicF1_0", nullptr, &Form21::opt1, {"F =", Limit::F1_0, "> 1.0∴O.K", "< 1.0∴NG"}, kNone},
        OverturningCase{"SeismicF1_2", nullptr, &Form21::opt2, {"F =", Limit::F1_2, "> 1.2∴O.K", "< 1.2∴NG"}, kNone},
        OverturningCase{"SeismicEHalf", nullptr, &Form21::opt3, {"e(m)=", Limit::EHalf, "< B/2∴O.K", "> B/2∴NG"},
                        kNone},
        OverturningCase{"SeismicEThird", nullptr, &Form21::opt4, {"e(m)=", Limit::EThird, "< B/3∴O.K", "> B/3∴NG"},
                        kNone},
        OverturningCase{"SeismicF1_0AndHalf", nullptr, &Form21::opt9, {"F =", Limit::F1_0, "> 1.0∴O.K", "< 1.0∴NG"},
                        {"e(m)=", Limit::EHalf, "< B/2∴O.K", "> B/2∴NG"}},
        OverturningCase{"SeismicF1_2AndThird", nullptr, &Form21::opt10,
                        {"F =", Limit::F1_2, "> 1.2∴O.K", "< 1.2∴NG"},
                        {"e(m)=", Limit::EThird, "< B/3∴O.K", "> B/3∴NG"}}),
    [](const auto& info) { return std::string(info.param.name); });

// σmax equal to the allowable passes with "<"; just above it fails with ">"
// and, unlike every other failed verdict, without a beep.
TEST_F(Form4Screen, BearingAtTheAllowablePassesAndAboveFailsSilently) {
    Form4& f = form();
    fillReferenceWall();
    chooseNormalRule(&Form14::opt1);
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const float sigma = designModel().BasePressureMax;

    designModel().AllowableBearing = sigma;
    sh->reset();
    press(f.cmd3);
    EXPECT_EQ(f.Label33->Caption(), "<");
    EXPECT_EQ(f.Label36->Caption(), "∴O.K");
    expectColour({f.Label30, f.Label31, f.Label32, f.Label33, f.Label34, f.Label35, f.Label36}, kBlack);

    designModel().AllowableBearing = std::nextafter(sigma, 0.0f);
    sh->reset();
    press(f.cmd3);
    EXPECT_EQ(f.Label31->Caption(), fmt(sigma));
    EXPECT_EQ(f.Label33->Caption(), ">");
    // qa just under σmax rounds ("0.0") past it: it gains the decimals that
    // make "σmax > qa" read true, as the report prints it.
    EXPECT_TRUE(printedComparisonHolds(f.Label31->Caption(), f.Label34->Caption(), Reads::Above))
        << f.Label31->Caption().toStdString() << " > " << f.Label34->Caption().toStdString();
    EXPECT_EQ(f.Label34->Caption(), basePressureTexts(designModel()).allowable);
    EXPECT_EQ(f.Label36->Caption(), "∴NG");
    expectColour({f.Label30, f.Label31, f.Label32, f.Label33, f.Label34, f.Label35, f.Label36}, kMagenta);
    EXPECT_EQ(f.Label28->Caption(), "> 1.5∴O.K");
    EXPECT_EQ(f.Label40->Caption(), "> 1.5∴O.K");
    EXPECT_EQ(sh->beeps(), 0);
}

// With a dimensioned key a sliding factor without the key below its limit
// (but at least 1.0) is not a failure of its own: the sliding row ends with
// the key factor, the row "突起の無い状態で" passes against 1.0, and nothing
// beeps, in either case.
struct KeySlidingCase {
    const char* name;
    VbOptionButton* Form21::*seismicSliding;   // nullptr: normal case
    const char* okText;
};

class Form4KeySliding : public Form4Screen, public ::testing::WithParamInterface<KeySlidingCase> {};

TEST_P(Form4KeySliding, OnlyTheKeyFactorDecides) {
    const KeySlidingCase& c = GetParam();
    Form4& f = form();
    fillReferenceWall();
    if (c.seismicSliding) goSeismic(&Form21::opt1, c.seismicSliding);
    else chooseNormalRule(&Form14::opt1);
    f.opt6->setValue(true);
    Form19& d = forms().get<Form19>();
    d.txt1->setText("0.5");
    d.txt2->setText("0.8");
    d.txt3->setText("0.4");
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    // A base friction that puts Fs at about 1.1.
    const float fs = designModel().SlidingSafetyFactor;
    designModel().BaseFrictionCoeff = f32(designModel().BaseFrictionCoeff * 1.1 / fs);
    sh->reset();
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const DesignModel& m = designModel();
    ASSERT_NEAR(m.SlidingSafetyFactor, 1.1, 0.02);
    ASSERT_GE(m.KeySlidingSafetyFactor, 1.5f);
    ASSERT_GE(m.OverturningSafetyFactor, 1.5f);
    EXPECT_EQ(f.Label39->Caption(), fmt(m.KeySlidingSafetyFactor));
    EXPECT_EQ(f.Label40->Caption(), QString::fromUtf8(c.okText));
    expectColour({f.Label38, f.Label39, f.Label40}, kBlack);
    EXPECT_EQ(f.Label47->Caption(), fmt(m.SlidingSafetyFactor));
    EXPECT_EQ(f.Label48->Caption(), "> 1.0∴O.K");
    EXPECT_EQ(sh->beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Form4KeySliding,
                         ::testing::Values(KeySlidingCase{"Normal", nullptr, "> 1.5∴O.K"},
                                           KeySlidingCase{"Seismic1_0", &Form21::opt5, "> 1.0∴O.K"},
                                           KeySlidingCase{"Seismic1_2", &Form21::opt6, "> 1.2∴O.K"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The double-click caret rule of the screen's boxes.
TEST_F(Form4Screen, DoubleClickPutsTheCaretAtTenOrTheEnd) {
    Form4& f = form();
    f.Text5->setText("1.25");
    QTest::mouseDClick(f.Text5, Qt::LeftButton);
    EXPECT_EQ(f.Text5->SelStart(), 4);
    EXPECT_EQ(f.Text5->SelLength(), 0);
    f.Text5->setText("123456789012");
    QTest::mouseDClick(f.Text5, Qt::LeftButton);
    EXPECT_EQ(f.Text5->SelStart(), 10);
    EXPECT_EQ(f.Text5->SelLength(), 2);
}

// F exactly 1.0 in the seismic case: the resultant stands on the toe edge.
// Overturning passes at its limit ("> 1.0∴O.K", black, no beep); bearing
// fails, the pressure at the edge having no finite value. One unit in the
// last place more of Kh puts the resultant outside: overturning fails.
TEST_F(Form4Screen, SeismicFactorExactlyOneStandsOnTheEdge) {
    StabilityChoices c = referenceChoices();
    c.loadCase = LoadCase::Seismic;
    c.seismicMethod = SeismicLoadMethod::InertiaWithNormalPressure;
    DesignModel m;
    auto F = [&](float kh, float gc) {
        setReferenceWall(m);
        m.SeismicCoeffKh = kh;
        m.ConcreteUnitWeight = gc;
        computeStability(m, c);
        return m.OverturningSafetyFactor;
    };
    auto onTheEdge = [&](float kh, float gc) {
        return F(kh, gc) == 1.0f && m.Eccentricity == f32(m.BaseWidth / 2.0);
    };
    // F falls as Kh grows: Kh brings F near 1, and walking Kh and the
    // concrete unit weight by units in the last place puts the resultant
    // exactly on the edge.
    double lo = 0.0, hi = 10.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        (F(f32(mid), 24.0f) > 1.0f ? lo : hi) = mid;
    }
    float kh = f32(lo), gc = 24.0f;
    bool found = false;
    float k0 = kh;
    for (int i = 0; i < 64 && !found; ++i) {
        kh = k0;
        for (int j = 0; j < 64 && !found; ++j) {
            if (onTheEdge(kh, gc)) found = true;
            else kh = std::nextafter(kh, 0.0f);
        }
        if (!found) gc = std::nextafter(gc, 100.0f);
    }
    ASSERT_TRUE(found);
    ASSERT_TRUE(onTheEdge(kh, gc));

    Form4& f = form();
    fillReferenceWall();
    goSeismic(&Form21::opt1, &Form21::opt5);
    designModel().SeismicCoeffKh = kh;
    designModel().ConcreteUnitWeight = gc;
    f.Hide();
    f.Show();
    activate();
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_EQ(designModel().OverturningSafetyFactor, 1.0f);
    EXPECT_EQ(f.Label27->Caption(), "1.000");
    EXPECT_EQ(f.Label28->Caption(), "> 1.0∴O.K");
    expectColour({f.Label26, f.Label27, f.Label28}, kBlack);
    EXPECT_EQ(f.Label36->Caption(), "∴NG");
    EXPECT_EQ(f.Label31->Caption(), "－");
    expectColour({f.Label30, f.Label36}, kMagenta);
    const int beepsOnTheEdge = sh->beeps();
    EXPECT_EQ(beepsOnTheEdge, designModel().SlidingSafetyFactor >= 1.0f ? 0 : 1);   // bearing never beeps

    // Beyond the edge.
    float more = kh;
    while (F(more, gc) >= 1.0f) more = std::nextafter(more, 100.0f);
    designModel().SeismicCoeffKh = more;
    sh->reset();
    press(f.cmd3);
    ASSERT_LT(designModel().OverturningSafetyFactor, 1.0f);
    EXPECT_EQ(f.Label28->Caption(), "< 1.0∴NG");
    expectColour({f.Label26, f.Label27, f.Label28}, kMagenta);
}

// A resultant outside the base fails sliding too, whatever the factor its
// clamped terms give (here a base friction large enough for 1.5 and more),
// each row with its own beep rule.
struct OutsideSlidingCase {
    const char* name;
    bool seismic;
    bool key;
    const char* slidingText;
    const char* withoutKeyText;   // "" when that row is not written
};
class Form4OutsideSliding : public Form4Screen, public ::testing::WithParamInterface<OutsideSlidingCase> {};

TEST_P(Form4OutsideSliding, FailsWhateverTheFactor) {
    const OutsideSlidingCase& p = GetParam();
    Form4& f = form();
    fillReferenceWall();
    f.text3->setText("9");
    designModel().BaseFrictionCoeff = 50.0f;
    if (p.seismic) {
        goSeismic(&Form21::opt1, &Form21::opt6);
        f.Hide();
        f.Show();
        activate();
    } else {
        chooseNormalRule(&Form14::opt1);
    }
    if (p.key) {
        f.opt6->setValue(true);
        Form19& d = forms().get<Form19>();
        d.txt1->setText("0.3");
        d.txt2->setText("1.0");
        d.txt3->setText("0.3");
    }
    press(f.cmd3);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_GT(std::fabs(designModel().Eccentricity), designModel().BaseWidth / 2);
    ASSERT_GE(designModel().SlidingSafetyFactor, 1.5f);
    EXPECT_EQ(f.Label40->Caption(), QString::fromUtf8(p.slidingText));
    // A verdict that compares with "<" stands beside no value at or over the limit.
    EXPECT_EQ(f.Label40->Caption().startsWith(QStringLiteral("<")), f.Label39->Caption() == QStringLiteral("－"))
        << f.Label39->Caption().toStdString();
    expectColour({f.Label38, f.Label39, f.Label40}, kMagenta);
    EXPECT_EQ(f.Label48->Caption(), QString::fromUtf8(p.withoutKeyText));
    if (p.key) {
        expectColour({f.Label46, f.Label47, f.Label48}, kMagenta);
    }
    // Overturning (F < 1 here) and each failed sliding row beep; bearing does not.
    const int slidingBeeps = p.key ? 2 : 1;
    EXPECT_EQ(sh->beeps(), 1 + slidingBeeps);

    const QString dir = rctest::buildDir() + "/pictures";
    QDir().mkpath(dir);
    EXPECT_TRUE(f.grab().save(dir + QStringLiteral("/form4_outside_sliding_%1.png").arg(QLatin1String(p.name))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4OutsideSliding,
    // A factor shown at or over its limit reads so, and the verdict says why
    // it fails; the key's factor (its pressures clamped at 0) is shown "－".
    ::testing::Values(OutsideSlidingCase{"Normal", false, false, "> 1.5 底版の外∴NG", ""},
                      OutsideSlidingCase{"NormalWithKey", false, true, "< 1.5∴NG", "> 1.0 底版の外∴NG"},
                      OutsideSlidingCase{"SeismicAgainst1_2", true, false, "> 1.2 底版の外∴NG", ""},
                      OutsideSlidingCase{"SeismicWithKey", true, true, "< 1.2∴NG", "> 1.0 底版の外∴NG"}),
    [](const auto& info) { return std::string(info.param.name); });
