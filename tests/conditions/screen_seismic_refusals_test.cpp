// The seismic refusals of the design-conditions screen name the input to
// change: the seismic dialog's ＯＫ, "δ 計算する" and "KA 計算する" judge the
// backfill slope β, the wall friction δ (computed or typed) and Kh / Kv each
// by its own rule, and each refusal gives that input's own message with the
// focus in its box; the seismic dialog opens only for a fault of its own.
#include "form3_screen_fixture.h"

#include "test_support.h"

namespace {

const char* const kSlope = "地平面と水平面とのなす角度の値が正しくありません。";
const char* const kWallFriction = "壁面摩擦角の値が正しくありません。";
const char* const kNoWallFriction = "壁背面と土との間の壁面摩擦角を入力してください。";
const char* const kCoefficients = "震度の値が正しくありません。";
const char* const kKvRange = "鉛直震度は1未満の値を入力してください。";

// Where a refusal sends the engineer.
enum class At { Nothing, Slope, WallFriction, Kh, Kv, SeismicDialog };

struct Verdict {
    const char* message;   // nullptr: accepted, no message
    At at;
};
const Verdict kAccepted{nullptr, At::Nothing};
const Verdict kToSlope{kSlope, At::Slope};
const Verdict kToTypedDelta{kWallFriction, At::WallFriction};
const Verdict kToDialog{kCoefficients, At::SeismicDialog};
const Verdict kOkToKh{kCoefficients, At::Kh};
const Verdict kOkToKv{kCoefficients, At::Kv};
const Verdict kOkKhNotAbove0{"設計水平震度には0より大きい値を入力してください。", At::Kh};

struct SeismicCase {
    const char* name;
    bool road;             // road practice, opt_D1 with zone A; else building practice, opt_K1
    const char* beta;
    const char* delta;     // typed δ; nullptr: computed by "δ 計算する" before KA
    const char* kh;
    const char* kv;
    Verdict ok;            // the seismic dialog's ＯＫ
    Verdict deltaButton;   // "δ 計算する"
    Verdict kaButton;      // "KA 計算する"
};

void PrintTo(const SeismicCase& c, std::ostream* os) { *os << c.name; }

class SeismicRefusals : public Form3Screen, public ::testing::WithParamInterface<SeismicCase> {
protected:
    // What one press gave: the messages and where the engineer was sent.
    struct Seen {
        QStringList messages;
        At at = At::Nothing;
    };

    Seen press(VbCommandButton* b) {
        Form3& f = form();
        sh->reset();
        b->click();
        Seen s;
        s.messages = sh->messageTexts();
        if (!sh->modals().empty())
            s.at = At::SeismicDialog;
        else if (!s.messages.isEmpty()) {
            QWidget* w = f.focusWidget();
            s.at = w == f.Text7 ? At::Slope : w == f.Text10 ? At::WallFriction : At::Nothing;
        }
        return s;
    }

    static void expect(const Seen& s, const Verdict& v, const char* what) {
        SCOPED_TRACE(what);
        if (!v.message) {
            EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join("/").toStdString();
            EXPECT_EQ(s.at, At::Nothing);
            return;
        }
        ASSERT_EQ(s.messages.size(), 1) << s.messages.join("/").toStdString();
        EXPECT_EQ(s.messages.front(), QString::fromUtf8(v.message));
        EXPECT_EQ(s.at, v.at);
    }
};

// A seismic design (φ 30) with the case's slope and typed δ; the seismic
// dialog answered with the case's method and coefficients. Whatever its ＯＫ
// says, the coefficients are then stored as a reopened design stores them,
// so that the buttons judge the same pair.
TEST_P(SeismicRefusals, EachButtonNamesTheInputAtFault) {
    const SeismicCase& c = GetParam();
    Form3& f = form();
    (c.road ? f.opt_D : f.opt_T)->click();
    f.cmd2->click();   // "地震時"
    f.Text7->setText(QString::fromUtf8(c.beta));
    f.Text8->setText(QStringLiteral("30"));
    f.Text10->setText(c.delta ? QString::fromUtf8(c.delta) : QString());

    Seen ok;
    sh->onNextModal<Form25>([&](Form25& d) {
        QApplication::setActiveWindow(&d);
        (c.road ? d.opt_D1 : d.opt_K1)->setValue(true);
        if (c.road) d.opt_A->setValue(true);
        d.Text1->setText(QString::fromUtf8(c.kh));
        d.Text2->setText(QString::fromUtf8(c.kv));
        d.cmd1->click();
        ok.messages = sh->messageTexts();
        if (!ok.messages.isEmpty())
            ok.at = d.focusWidget() == d.Text1 ? At::Kh : d.focusWidget() == d.Text2 ? At::Kv : At::Nothing;
    });
    f.cmd4->click();
    expect(ok, c.ok, "ＯＫ");
    forms().get<Form25>().Jisin();
    activate();

    if (c.delta) {
        expect(press(f.cmd6), c.kaButton, "KA 計算する");
        f.Text10->setText(QString::fromUtf8(c.delta));
        expect(press(f.cmd7), c.deltaButton, "δ 計算する");
    } else {
        expect(press(f.cmd7), c.deltaButton, "δ 計算する");
        expect(press(f.cmd6), c.kaButton, "KA 計算する");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeismicRefusals,
    ::testing::Values(
        // Valid inputs, and at their limits.
        SeismicCase{"Valid", false, "0", "15", "0.2", "0", kAccepted, kAccepted, kAccepted},
        SeismicCase{"ValidComputedDelta", false, "0", nullptr, "0.2", "0", kAccepted, kAccepted, kAccepted},
        // No seismic force: the dialog's ＯＫ asks for a Kh above 0, naming
        // the box; the buttons compute with the Kh stored (the gate asks
        // the dialog's ＯＫ again).
        SeismicCase{"NoSeismicForce", false, "0", "15", "0", "0", kOkKhNotAbove0, kAccepted, kAccepted},
        SeismicCase{"KvJustBelowOne", false, "0", nullptr, "0.001", "0.99", kAccepted, kAccepted, kAccepted},
        // δ + θk reaches 90 degrees at Kh = tan 60° with the computed δ = φ.
        SeismicCase{"LargestKh", false, "0", nullptr, "1.73", "0", kAccepted, kAccepted, kAccepted},
        SeismicCase{"SlopeJustShortOfARightAngle", false, "89", nullptr, "0.2", "0", kAccepted, kAccepted,
                    kAccepted},
        // A slope falling away more steeply than φ admits has no seismic δ;
        // a typed δ still gives the seismic KA.
        SeismicCase{"SlopeFallingAway", false, "-89", "15", "0.2", "0", kAccepted, kToSlope, kAccepted},
        // The slope at fault: never the coefficients, never the dialog.
        SeismicCase{"SlopeAtARightAngle", false, "90", "20", "0.2", "0", kAccepted, kToSlope, kToSlope},
        SeismicCase{"SlopeBeyond", false, "100", "20", "0.2", "0", kAccepted, kToSlope, kToSlope},
        SeismicCase{"SlopeBeyondRoad", true, "100", "20", "0.2", "0", kAccepted, kToSlope, kToSlope},
        SeismicCase{"SlopeBeyondComputedDelta", false, "100", nullptr, "0.2", "0", kAccepted, kToSlope,
                    Verdict{kNoWallFriction, At::WallFriction}},
        // A typed δ with δ + θk at or past 90 degrees: the typed δ, which the
        // seismic δ replaces.
        SeismicCase{"TypedDeltaPastARightAngle", false, "0", "60", "0.6", "0", kAccepted, kAccepted,
                    kToTypedDelta},
        SeismicCase{"TypedDeltaPastARightAngleRoad", true, "0", "60", "0.6", "0", kAccepted, kAccepted,
                    kToTypedDelta},
        SeismicCase{"TypedDeltaBelowARightAngle", false, "0", "59", "0.6", "0", kAccepted, kAccepted, kAccepted},
        SeismicCase{"HighKhComputedDelta", false, "0", nullptr, "0.6", "0", kAccepted, kAccepted, kAccepted},
        // The coefficients at fault: refused at ＯＫ, and the buttons open the
        // dialog, whose ＯＫ refuses them again.
        SeismicCase{"KhNegative", false, "0", "15", "-2", "0", kOkToKh, kToDialog, kToDialog},
        SeismicCase{"KhNegativeWithKv", false, "0", "15", "-0.5", "0.5", kOkToKh, kToDialog, kToDialog},
        SeismicCase{"KhNegativeRoad", true, "0", nullptr, "-2", "0", kOkToKh, kToDialog,
                    Verdict{kNoWallFriction, At::WallFriction}},
        SeismicCase{"KhBeyondTheLargest", false, "0", "15", "1.74", "0", kOkToKh, kToDialog, kToDialog},
        SeismicCase{"KvUpwardsAtTheLimit", false, "0", "15", "0.2", "-0.99", kOkToKv, kToDialog, kToDialog},
        SeismicCase{"KvOne", false, "0", "15", "0.2", "1", Verdict{kKvRange, At::Kv}, kToDialog, kToDialog},
        // Both the slope and the coefficients at fault: the slope first.
        SeismicCase{"SlopeAndKhBeyond", false, "100", "20", "-2", "0", kOkToKh, kToSlope, kToSlope}),
    [](const ::testing::TestParamInfo<SeismicCase>& i) { return std::string(i.param.name); });

// A negative Kh is refused at ＯＫ whatever the method and the practice.
TEST_F(Form3Screen, NegativeKhIsRefusedAtOkInEveryMethod) {
    struct Pair { const char* kh; const char* kv; };
    for (bool road : {false, true})
        for (VbOptionButton* Form25::*method : {&Form25::opt_K1, &Form25::opt_K2, &Form25::opt_D1})
            for (const Pair p : {Pair{"-2", "0"}, Pair{"-0.5", "0.5"}, Pair{"-0.001", "0"}}) {
                SCOPED_TRACE(std::string(road ? "road " : "building ") + p.kh + " " + p.kv);
                Form3& f = form();
                (road ? f.opt_D : f.opt_T)->click();
                f.cmd2->click();
                f.Text7->setText(QStringLiteral("0"));
                f.Text8->setText(QStringLiteral("30"));
                designModel().SeismicCoeffKh = 0.2f;
                sh->reset();
                bool hidden = false;
                sh->onNextModal<Form25>([&](Form25& d) {
                    (d.*method)->setValue(true);
                    d.opt_A->setValue(true);
                    d.Text1->setText(QString::fromUtf8(p.kh));
                    d.Text2->setText(QString::fromUtf8(p.kv));
                    d.cmd1->click();
                    hidden = d.isHidden();
                });
                f.cmd4->click();
                EXPECT_EQ(sh->messageTexts(), QStringList{QString::fromUtf8(kCoefficients)});
                EXPECT_FALSE(hidden);
                EXPECT_EQ(designModel().SeismicCoeffKh, 0.2f);
                forms().discard<Form25>();
                FormRegistry::flushDiscarded();
            }
}

}  // namespace
