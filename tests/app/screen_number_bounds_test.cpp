// The bounds of the numbers a wall can have, on the screens and in a file:
// the seismic case asks for a horizontal coefficient above 0, and every
// number with a largest value refuses one above it, naming its box, on the
// button or dialog ＯＫ that reads it and at File>Open alike.
#include "project_screen_fixture.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include "model/number_ranges.h"
#include "platform/numbers.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace {

QString fixture(const char* relative) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/") + QString::fromUtf8(relative);
}

class NumberBounds : public ProjectScreens {
protected:
    // A copy of a fixture with some lines replaced.
    QString edited(const QString& file, std::initializer_list<std::pair<int, QString>> lines) {
        ProjectFile f = readProjectFile(file).file;
        for (const auto& [n, text] : lines) f.setText(n, text);
        const QString p = path(QStringLiteral("edited.rcy"));
        EXPECT_TRUE(writeProjectFile(p, f).ok);
        return p;
    }
    bool saveAsOffered() {
        mw->Men_F_Click();
        return mw->Men_FSav->isEnabled();
    }
    // The text typed into the box of a screen (set in a dialog's box), then
    // the button that reads it pressed.
    template <class F>
    std::function<void(const QString&)> pressing(VbTextBox* F::*box, VbCommandButton* F::*button) {
        return [box, button](const QString& text) {
            F& f = forms().get<F>();
            if constexpr (std::is_base_of_v<VbDialog, F>) {
                (f.*box)->setText(text);
            } else {
                f.Show();
                type(f.*box, text);
            }
            (f.*button)->click();
        };
    }
    // Opens a design that opens finished.
    void openFinished(const QString& file) {
        restartProgram();
        open(file);
        ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
        sh->reset();
    }
};

}  // namespace

// Designs saved with a seismic coefficient of 0 or a number no wall has:
// each opens unfinished naming the box, with nothing to save or print, and
// the person's presses stop at the same sentence.
TEST_F(NumberBounds, ADesignHoldingAValueOutsideItsRowOpensUnfinishedNamingTheBox) {
    struct Case {
        const char* file;
        const char* reason;
        const char* stop;     // the press that stops
        const char* dialog;   // the dialog it opens
    };
    const Case cases[] = {
        // Building practice, the inertia with the normal earth pressure, Kh 0.
        {"unfinished/seismic_building_kh_zero.rcy", "設計水平震度には0より大きい値を入力してください。", "寸法の入力 >",
         "Form25"},
        // Road practice, Kho 0: Kh = Cz × Kho is 0 whatever the region.
        {"unfinished/seismic_road_kho_zero.rcy", "設計水平震度標準値には0より大きい値を入力してください。",
         "寸法の入力 >", "Form25"},
        {"unfinished/base_friction_1e30.rcy", "底盤の摩擦係数には10以下の値を入力してください。", "寸法の入力 >", nullptr},
        // Refused before the model runs with the key.
        {"unfinished/key_width_1e30.rcy", "突起の幅には20以下の値を入力してください。", "安定性の検討", nullptr},
        {"unfinished/stability_inertia_height_1e30.rcy", "上載荷重の慣性力の作用位置には100以下の値を入力してください。",
         "安定性の検討", "Form21"},
        {"unfinished/vertical_seismic_1e30.rcy", "鉛直震度は1未満の値を入力してください。", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString reason = QString::fromUtf8(c.reason);
        EXPECT_EQ(openUnfinished(fixture(c.file)), reason);
        EXPECT_FALSE(saveAsOffered());
        if (!c.stop) continue;
        sh->reset();
        EXPECT_EQ(reopen::pressThroughChecks(*sh), QString::fromUtf8(c.stop) + QStringLiteral(": ") + reason);
        EXPECT_EQ(sh->modalNames(), c.dialog ? QStringList{QString::fromUtf8(c.dialog)} : QStringList());
    }
}

// Kh (Kho) of 0 or less typed in the seismic dialog: its ＯＫ refuses it
// naming the box, with the focus on it, and stores nothing; a coefficient
// above 0 then passes, and the design goes through the four presses again.
TEST_F(NumberBounds, TheSeismicDialogRefusesAHorizontalCoefficientOfZeroNamingTheBox) {
    struct Case {
        const char* file;
        const char* typed;
        const char* message;
        const char* mended;
    };
    const Case cases[] = {
        {"figures/h-bothsurch-05.rcy", "0", "設計水平震度には0より大きい値を入力してください。", "0.25"},
        // A Kh the seismic earth pressure cannot take is refused as such.
        {"figures/h-bothsurch-05.rcy", "-0.1", "震度の値が正しくありません。", "0.25"},
        {"figures/h-bothsurch-05.rcy", "5.01", "震度の値が正しくありません。", "0.25"},
        // The inertia with the normal earth pressure, δ computed.
        {"finished/building_k2_key_surcharges.rcy", "0", "設計水平震度には0より大きい値を入力してください。", "0.1"},
        {"projectfile/road_seismic_key.rcy", "0", "設計水平震度標準値には0より大きい値を入力してください。", "0.2"},
        {"projectfile/road_seismic_key.rcy", "0.00", "設計水平震度標準値には0より大きい値を入力してください。", "0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.typed);
        openFinished(fixture(c.file));
        Form3& f3 = forms().get<Form3>();
        const float kh = designModel().SeismicCoeffKh;
        ASSERT_GT(kh, 0.0f);
        QString refused;
        bool focusOnKh = false, stillOpen = false;
        float khAfterRefusal = 0;
        sh->onNextModal<Form25>([&](Form25& d) {
            type(d.Text1, QString::fromUtf8(c.typed));
            d.cmd1->click();   // "ＯＫ"
            refused = lastMessage();
            focusOnKh = d.focusWidget() == d.Text1;
            stillOpen = d.isVisible();
            khAfterRefusal = designModel().SeismicCoeffKh;
            type(d.Text1, QString::fromUtf8(c.mended));
            d.cmd1->click();
        });
        f3.cmd4->click();   // the seismic dialog
        EXPECT_EQ(refused, QString::fromUtf8(c.message));
        EXPECT_TRUE(focusOnKh);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(khAfterRefusal, kh);
        EXPECT_EQ(sh->messages().size(), 1u) << lastMessage().toStdString();
        EXPECT_EQ(designModel().SeismicCoeffKh, kh);
        // ＯＫ empties KA (and a computed δ) and takes the bars back: with
        // them computed again, the design goes through to the bars.
        sh->reset();
        if (f3.Text10->Text().isEmpty()) f3.cmd7->click();   // "δ 計算する"
        f3.cmd6->click();   // KA "計算する"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("応力度計算: 鉄筋の種類を選択してください。"));
    }
}

// The gate asks the seismic dialog's entries as its ＯＫ does: a Kh of 0
// left in the dialog stops "寸法の入力 >" naming the box and opens the dialog.
TEST_F(NumberBounds, TheGateRefusesAHorizontalCoefficientOfZeroLeftInTheDialog) {
    for (const char* file : {"figures/h-bothsurch-05.rcy", "projectfile/road_seismic_key.rcy"}) {
        SCOPED_TRACE(file);
        openFinished(fixture(file));
        forms().get<Form25>().Text1->setText(QStringLiteral("0"));
        const bool road = forms().get<Form3>().opt_D->Value();
        EXPECT_EQ(reopen::pressThroughChecks(*sh),
                  QStringLiteral("寸法の入力 >: ") + (road ? QStringLiteral("設計水平震度標準値") : QStringLiteral("設計水平震度")) +
                      QStringLiteral("には0より大きい値を入力してください。"));
        EXPECT_EQ(sh->modalNames(), QStringList{QStringLiteral("Form25")});
    }
}

// Each screen's press or dialog ＯＫ refuses a value just above its row's
// largest, naming the box, and admits the largest itself as far as its row
// goes (other checks of the wall may still refuse the wall it makes).
TEST_F(NumberBounds, EachPressRefusesAValueAboveItsRowsLargestNamingTheBox) {
    const QString keyDesign = fixture("finished/building_d1_cohesion_key.rcy");
    const QString roadInertia = fixture("finished/road_d1_no_toe_inertia.rcy");
    const QString k2Inertia = fixture("finished/building_k2_key_surcharges.rcy");
    struct Case {
        const char* what;
        QString file;
        std::function<void(const QString&)> enterAndPress;   // types the text and presses
        NumberBox box;
    };
    const std::vector<Case> cases = {
        {"Fc", keyDesign, pressing<Form3>(&Form3::Text2, &Form3::cmd3), NumberBox::ConcreteStrength},
        {"σsa", keyDesign, pressing<Form3>(&Form3::text3, &Form3::cmd3), NumberBox::RebarTensionLong},
        {"σsa short", keyDesign, pressing<Form3>(&Form3::Text13, &Form3::cmd3), NumberBox::RebarTensionShort},
        {"bearing", keyDesign, pressing<Form3>(&Form3::text4, &Form3::cmd3), NumberBox::BearingLong},
        {"γs", keyDesign, pressing<Form3>(&Form3::Text5, &Form3::cmd3), NumberBox::SoilUnitWeight},
        {"γc", keyDesign, pressing<Form3>(&Form3::Text6, &Form3::cmd3), NumberBox::ConcreteUnitWeight},
        {"cohesion", keyDesign, pressing<Form3>(&Form3::Text14, &Form3::cmd3), NumberBox::FoundationCohesion},
        {"height", keyDesign, pressing<Form4>(&Form4::text3, &Form4::cmd3), NumberBox::ExposedHeight},
        {"heel", keyDesign, pressing<Form4>(&Form4::Text12, &Form4::cmd3), NumberBox::HeelLength},
        {"toe", keyDesign, pressing<Form4>(&Form4::Text13, &Form4::cmd3), NumberBox::ToeLength},
        {"haunch width", keyDesign, pressing<Form4>(&Form4::Text16, &Form4::cmd3), NumberBox::HaunchWidth},
        {"back surcharge", keyDesign, pressing<Form4>(&Form4::Text18, &Form4::cmd3), NumberBox::BackSurcharge},
        {"front surcharge", keyDesign, pressing<Form4>(&Form4::Text19, &Form4::cmd3), NumberBox::FrontSurcharge},
        {"section inertia height", roadInertia, pressing<Form7>(&Form7::txt_1, &Form7::cmd1), NumberBox::SectionInertiaHeight},
        {"section KA", roadInertia, pressing<Form7>(&Form7::Text7, &Form7::cmd1), NumberBox::SectionActiveEarthPressureCoeff},
        {"stability inertia height", k2Inertia, pressing<Form21>(&Form21::txt1, &Form21::cmd1), NumberBox::StabilityInertiaHeight},
        {"key height", keyDesign, pressing<Form19>(&Form19::txt1, &Form19::cmd1), NumberBox::KeyHeight},
        {"key width", keyDesign, pressing<Form19>(&Form19::txt3, &Form19::cmd1), NumberBox::KeyWidth},
        {"Kv upward", keyDesign, pressing<Form25>(&Form25::Text2, &Form25::cmd1), NumberBox::VerticalSeismicCoeff},
        {"stem cover", keyDesign,
         [this](const QString& text) {
             sh->onNextModal<Form22>([text](Form22& d) {
                 d.Text1->setText(text);
                 d.cmd1->click();   // "ＯＫ"
                 d.cmd2->click();   // "キャンセル" where it was refused
             });
             forms().get<Form7>().cmd6->click();   // the cover dialog
         },
         NumberBox::CoverStem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NumberRange& row = numberRange(c.box);
        const bool below = row.upper == kNoUpperBound;   // a bound on the lower side
        const float bound = below ? row.lowest : row.upper;
        const float beyond = below ? bound - 1.0f : std::nextafter(bound, 1e30f) * 1.0001f;
        const QString refusal = rangeRefusal(c.box, beyond);
        ASSERT_FALSE(refusal.isEmpty());
        openFinished(c.file);
        c.enterAndPress(QString::number(double(beyond), 'g', 9));
        EXPECT_EQ(lastMessage(), refusal);
        // The bound itself is not refused by the row.
        openFinished(c.file);
        c.enterAndPress(QString::number(double(bound), 'g', 9));
        EXPECT_FALSE(sh->messageTexts().contains(refusal)) << lastMessage().toStdString();
    }
}

// Past the gate, the presses of the wall and section screens do not finish
// a design the gate refuses for a number out of its row either:
// "安定性の検討" asks the design conditions' rows and the seismic dialog's
// Kh as the gate does, with the same sentence.
TEST_F(NumberBounds, ThePressesPastTheGateDoNotFinishADesignTheGateRefuses) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"unfinished/seismic_building_kh_zero.rcy", "設計水平震度には0より大きい値を入力してください。"},
        {"unfinished/seismic_road_kho_zero.rcy", "設計水平震度標準値には0より大きい値を入力してください。"},
        {"unfinished/base_friction_1e30.rcy", "底盤の摩擦係数には10以下の値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(openUnfinished(fixture(c.file)), QString::fromUtf8(c.reason));
        sh->reset();
        Form4& f4 = forms().get<Form4>();
        f4.Show();
        f4.cmd3->click();   // "安定性の検討"
        EXPECT_EQ(sh->messageTexts(), QStringList{QString::fromUtf8(c.reason)});
        EXPECT_FALSE(f4.verdictsShown());
        // Nothing to hand over: "断面計算 >" asks for the check.
        sh->reset();
        f4.cmd1->click();   // "断面計算 >"
        EXPECT_EQ(sh->messageTexts(), QStringList{QStringLiteral("安定性の検討をしてください。")});
        EXPECT_FALSE(saveAsOffered());
    }
}
