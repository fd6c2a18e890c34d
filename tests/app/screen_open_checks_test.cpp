// File>Open asks every check of a person's path through the screens, in the
// person's order, of the design it has replayed: a file the screens would
// refuse opens unfinished, and the message says which check refused it. A
// coefficient under its computed indicator is the formula's, in the box, the
// model and the report, whatever the file's text says.
#include "project_screen_fixture.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include "app/design_checks.h"

#include "platform/numbers.h"

#include <algorithm>
#include <functional>

namespace {

QString unfinishedFixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/unfinished/") + QString::fromUtf8(name);
}
QString projectFixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}
QString finishedFixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/finished/") + QString::fromUtf8(name);
}

bool reportHas(const QStringList& report, const QString& text) {
    return std::any_of(report.begin(), report.end(), [&](const QString& l) { return l.contains(text); });
}

class OpenChecks : public ProjectScreens {
protected:
    // A copy of a fixture with some lines replaced.
    QString edited(const QString& file, std::initializer_list<std::pair<int, const char*>> lines) {
        ProjectFile f = readProjectFile(file).file;
        for (const auto& [n, text] : lines)
            f.setText(n, QString::fromUtf8(text));
        const QString p = path(QStringLiteral("edited.rcy"));
        EXPECT_TRUE(writeProjectFile(p, f).ok);
        return p;
    }
    bool saveAsOffered() {
        mw->Men_F_Click();
        return mw->Men_FSav->isEnabled();
    }
    // The design on the screens, saved as the program offers it and opened
    // in a fresh program: finished, printing the report it printed.
    void expectReopensFinishedAsSaved() {
        const QStringList report = reopen::wholeReport();
        ASSERT_TRUE(saveAsOffered());
        const QString saved = path(QStringLiteral("saved.rcy"));
        ASSERT_TRUE(writeProjectFile(saved, projectFileFromScreens()).ok);
        restartProgram();
        open(saved);
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
        EXPECT_EQ(reopen::wholeReport(), report);
    }
    // The four presses after a change that withdrew the bars: where the
    // stress check asks for them, each part's bar chosen again (D16) with a
    // design spacing the calculated one admits.
    void pressThroughChecksChoosingBars() {
        sh->reset();
        const QString stop = reopen::pressThroughChecks(*sh);
        if (stop.isEmpty()) return;
        ASSERT_TRUE(stop.startsWith(QStringLiteral("応力度計算:"))) << stop.toStdString();
        Form7& f7 = forms().get<Form7>();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f7.row(static_cast<SectionPart>(i));
            if (!r.bar->Visible()) continue;
            if (r.bar->ListIndex() < 0) {
                const int bar = r.bar->findText(QStringLiteral("  D16"));
                r.bar->setCurrentIndex(bar);
                emit r.bar->activated(bar);
            }
            const QString calc = r.calcSpacing->Caption();
            ASSERT_FALSE(calc.isEmpty()) << i;
            type(r.designSpacing, QString::number(calc == QStringLiteral("－") ? 250 : qMin(250, calc.toInt())));
        }
        sh->reset();
        f7.cmd1->click();   // "応力度計算"
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1)) << lastMessage().toStdString();
    }
};

}  // namespace

// Each file holds what one check of the screens refuses; it opens with
// nothing to save or print, and the message names that check.
TEST_F(OpenChecks, AFileTheScreensRefuseOpensUnfinishedSayingWhy) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        // "安定性の検討": the wall's own inputs.
        {"wall_height_not_a_number.rcy", "入力値では安定計算ができません。入力値を確認してください。（擁壁の高さ）"},
        {"front_batter_nan.rcy", "入力値では安定計算ができません。入力値を確認してください。（たて壁前面の勾配）"},
        {"stability_inertia_height_negative.rcy", "上載荷重の慣性力の作用位置には0より大きい値を入力してください。"},
        {"front_soil_unchosen_with_toe.rcy", "前面土荷重の計算の有無を選択してください。"},
        {"fence_ticked_without_height.rcy", "フェンスの高さを入力してください。"},
        {"vertical_component_unchosen.rcy", "土圧の鉛直成分の参入の有無を選択してください。"},
        {"seismic_check_method_unchosen.rcy", "転倒に対する検討方法を選択してください。"},
        // The seismic coefficients, under the inertia method too.
        {"inertia_method_negative_kh.rcy", "震度の値が正しくありません。（設計水平震度 Kh）"},
        {"inertia_method_kv_minus_099.rcy", "震度の値が正しくありません。（設計鉛直震度 Kv）"},
        // "応力度計算"
        {"key_section_without_bar.rcy", "鉄筋の種類を選択してください。（Ｇ 固定部）"},
        {"stem_cover_minus_10.rcy", "たて壁のかぶり厚さには0より大きい値を入力してください。（Ａ 中央部）"},
        {"heel_cover_zero.rcy", "かかと版のかぶり厚さには0より大きい値を入力してください。（Ｃ 固定部）"},
        {"section_inertia_height_negative.rcy", "上載荷重の慣性力の作用位置（断面計算）には0より大きい値を入力してください。"},
        // "寸法の入力 >": a value no wall can have.
        {"negative_soil_unit_weight.rcy", "土の単位体積重量には0より大きい値を入力してください。"},
        {"typed_ka_zero.rcy", "主働土圧係数には0より大きい値を入力してください。"},
        // A KA under its computed indicator that the open cannot compute
        // (the seismic dialog refuses its Kv) is asked where the gate asks
        // its box, before the dialog's entries.
        {"computed_ka_not_a_number_kv_empty.rcy", "主働土圧係数を入力又は計算してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(openUnfinished(unfinishedFixture(c.file)), QString::fromUtf8(c.reason));
        EXPECT_FALSE(saveAsOffered());
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
    }
    // The KA the open could not compute: the gate's button stops on it too.
    openUnfinished(unfinishedFixture("computed_ka_not_a_number_kv_empty.rcy"));
    sh->reset();
    EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("寸法の入力 >: 主働土圧係数を入力又は計算してください。"));
}

// A seismic δ under its computed indicator that its angles no longer give
// (φ edited to 0.0001) is emptied, as an edit of either angle empties it on
// the screen, and the open stops where the gate then stops: asking for δ.
TEST_F(OpenChecks, AComputedDeltaItsAnglesNoLongerGiveIsEmptiedAndAskedFor) {
    const QString why = openUnfinished(unfinishedFixture("seismic_delta_computed_angle_outdated.rcy"));
    EXPECT_EQ(why, QStringLiteral("壁背面と土との間の壁面摩擦角を入力してください。（安定計算時）"));
    EXPECT_TRUE(changesSaid.contains(QStringLiteral("ファイルの壁面摩擦角（安定計算時） δ=-16.71 は計算できないので消去しました。")))
        << changesSaid.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(forms().get<Form3>().Text10->Text().isEmpty());
    EXPECT_FALSE(saveAsOffered());
    sh->reset();
    EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("寸法の入力 >: ") + why.section(QStringLiteral("（"), 0, 0));
}

// A section KA typed on the section screen stands where the design finishes
// with it. Where it does not (outside its row, empty, or leaving a design
// spacing wider than the calculated one), the person's path after the open
// presses "断面計算 >" again, which puts the design conditions' KA in its
// place and takes the bars back: the open does the same, says so, and stops
// where "応力度計算" then stops. Mended as that asks, the design finishes.
TEST_F(OpenChecks, ASectionKaTheDesignDoesNotFinishWithIsReplacedAsTheHandOverReplacesIt) {
    struct Case {
        const char* file;
        const char* fileKa;   // as the message quotes it
    };
    const Case cases[] = {
        {"section_ka_typed_above_its_row.rcy", "90"},
        {"section_ka_typed_zero.rcy", "0"},
        {"section_ka_typed_empty.rcy", "空欄"},
        {"section_ka_typed_spacing_too_wide.rcy", "0.4"},
        // The design conditions' KA edited under a section KA that was theirs.
        {"conditions_ka_changed_under_section_ka.rcy", "0.33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString refusal = openUnfinished(unfinishedFixture(c.file));
        Form7& f7 = forms().get<Form7>();
        // What "断面計算 >" hands over: the design conditions' KA, typed.
        const QString handed = formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.0#"));
        EXPECT_EQ(f7.Text7->Text(), handed);
        EXPECT_TRUE(f7.opt1->Value());
        EXPECT_EQ(refusal, QStringLiteral("鉄筋の種類を選択してください。（%1）").arg(f7.row(SectionPart::A).caption->Caption()));
        EXPECT_TRUE(changesSaid.contains(
            QStringLiteral("ファイルの主働土圧係数（断面計算） KA=%1 を「断面計算 >」が設計条件から引き継ぐ値 %2 に変えました。")
                .arg(QString::fromUtf8(c.fileKa), handed)))
            << changesSaid.join(QLatin1Char('\n')).toStdString();
        const QString bars = changesSaid.isEmpty() ? QString() : changesSaid.last();
        EXPECT_TRUE(bars.startsWith(QStringLiteral("主働土圧係数（断面計算）が変わったので、「断面計算 >」と同じくファイルの「鉄筋の種類（Ａ）」")) &&
                    bars.endsWith(QStringLiteral("を外しました。")))
            << bars.toStdString();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f7.row(static_cast<SectionPart>(i));
            EXPECT_LT(r.bar->ListIndex(), 0) << i;
            EXPECT_TRUE(r.designSpacing->Text().isEmpty()) << i;
        }
        EXPECT_FALSE(saveAsOffered());
        // The presses stop on the same sentence, the bars chosen again finish
        // the design, and it reopens finished as saved.
        sh->reset();
        EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("応力度計算: 鉄筋の種類を選択してください。"));
        EXPECT_EQ(f7.Text7->Text(), handed);
        pressThroughChecksChoosingBars();
        if (HasFatalFailure()) return;
        expectReopensFinishedAsSaved();
    }
}

// The wall height as no number the check admits, whichever way it is not one.
TEST_F(OpenChecks, AWallHeightThatIsNoNumberOpensUnfinished) {
    for (const char* height : {"abc", "NaN", "1e39", "3,0", ""}) {
        SCOPED_TRACE(height);
        const QString reason = openUnfinished(edited(projectFixture("road_seismic_key_finished.rcy"), {{30, height}}));
        EXPECT_TRUE(reason == QStringLiteral("入力値では安定計算ができません。入力値を確認してください。（擁壁の高さ）") ||
                    reason == QStringLiteral("寸法を入力してください。（擁壁の高さ）"))
            << reason.toStdString();
    }
}

// A cover that leaves no bar room in its member is named at the open as the
// cover of its part, not as the bar the replay could not choose; "応力度計算"
// says the same, and once the cover is mended in the dialog the design
// finishes as any other.
TEST_F(OpenChecks, ACoverTooDeepForItsMemberIsNamedAsTheCoverOfItsPart) {
    const QString toeCover = QStringLiteral("つま先版のかぶり厚さ");
    // The toe cover of 1e30 mm a file was found with: the refusal names that
    // cover and the part (whichever check of it refuses first).
    const QString huge = openUnfinished(unfinishedFixture("toe_cover_1e30.rcy"));
    EXPECT_TRUE(huge.contains(toeCover) && huge.endsWith(QStringLiteral("（Ｅ 固定部）"))) << huge.toStdString();
    EXPECT_FALSE(huge.contains(QStringLiteral("鉄筋の種類を選択"))) << huge.toStdString();

    // As deep as the 450 mm base, and as deep as that less the smallest
    // bar's 5 mm to its centre.
    const QString deep = QStringLiteral("有効高さが0以下のため、鉄筋の間隔が計算できません。部材厚（450mm）と%1を確認してください。").arg(toeCover);
    for (const char* cover : {"450", "445"}) {
        SCOPED_TRACE(cover);
        EXPECT_EQ(openUnfinished(edited(finishedFixture("building_k2_cohesion_key_surcharges.rcy"), {{146, cover}})),
                  deep + QStringLiteral("（Ｅ 固定部）"));
        EXPECT_FALSE(saveAsOffered());
    }
    // What the engineer does next: the four presses stop at "応力度計算" on
    // the same cover, with the focus on "変更".
    sh->reset();
    EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("応力度計算: ") + deep);
    Form7& f7 = forms().get<Form7>();
    EXPECT_EQ(QApplication::focusWidget(), f7.cmd6);
    // The cover mended in the dialog; the bar of E chosen again.
    sh->reset();
    sh->onNextModal<Form22>([](Form22& d) {
        d.text3->setText(QStringLiteral("60"));
        d.cmd1->click();
    });
    f7.cmd6->click();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(f7.lbl_r5->Caption(), QStringLiteral("60"));
    pressThroughChecksChoosingBars();
    if (HasFatalFailure()) return;
    expectReopensFinishedAsSaved();
}

// A value no wall can have, in a design otherwise finished, opens it
// unfinished naming the box, as the screen refuses it typed; zero where it
// means none (no toe, no cohesion, no surcharge, no haunch) opens finished.
TEST_F(OpenChecks, AValueNoWallCanHaveOpensUnfinishedNamingTheBox) {
    struct Case {
        int line;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {9, "-1", "土の単位体積重量には0より大きい値を入力してください。"},
        {8, "0", "許容地耐力度には0より大きい値を入力してください。"},
        {10, "0", "鉄筋コンクリートの単位体積重量には0より大きい値を入力してください。"},
        {12, "90", "せん断抵抗角には90°未満の値を入力してください。（背面土）"},
        {15, "-1", "せん断抵抗角には0以上の値を入力してください。（基礎地盤）"},
        {16, "-90", "壁背面と土との間の壁面摩擦角には-90°より大きい値を入力してください。（断面計算時）"},
        {18, "-5", "土の粘着力には0以上の値を入力してください。"},
        {17, "0", "短期の鉄筋の許容引張応力度には0より大きい値を入力してください。"},
        {30, "0", "擁壁の高さには0より大きい値を入力してください。"},
        {33, "-0.6", "底版の厚さには0より大きい値を入力してください。"},
        {44, "-10", "背面上載荷重には0以上の値を入力してください。"},
        {45, "-5", "前面上載荷重には0以上の値を入力してください。"},
        // The covers, captions of the section screen.
        {143, "", "たて壁のかぶり厚さを入力してください。（Ｂ 固定部）"},
        {142, "NaN", "たて壁のかぶり厚さを入力してください。（Ａ 中央部）"},
        {148, "abc", "突起のかぶり厚さを入力してください。（Ｇ 固定部）"},
        {148, "-60", "突起のかぶり厚さには0より大きい値を入力してください。（Ｇ 固定部）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(openUnfinished(edited(projectFixture("road_seismic_key_finished.rcy"), {{c.line, c.text}})),
                  QString::fromUtf8(c.reason));
        EXPECT_FALSE(saveAsOffered());
    }
    // No toe, no cohesion, no front surcharge, no haunch, a level back ground.
    restartProgram();
    open(projectFixture("building_normal_fence.rcy"));
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    // A zero back surcharge and a zero stem projection as well.
    restartProgram();
    open(edited(projectFixture("building_normal_fence.rcy"), {{44, "0"}, {32, "0"}}));
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
}

// Where two checks share one sentence, the open names the box; a section
// part's refusal names the part.
TEST_F(OpenChecks, ARefusalSharedByTwoBoxesNamesTheBox) {
    struct Case {
        int line;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {12, "", "せん断抵抗角を入力してください。（背面土）"},
        {15, "", "せん断抵抗角を入力してください。（基礎地盤）"},
        {16, "", "壁背面と土との間の壁面摩擦角を入力してください。（断面計算時）"},
        {28, "", "§番号を入力してください。"},
        {29, "", "擁壁の記号を入力してください。"},
        // A design spacing wider than the calculated one.
        {135, "990", "設計の鉄筋の間隔を計算値よりも小さくしてください。（Ａ 中央部）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(openUnfinished(edited(projectFixture("road_seismic_key_finished.rcy"), {{c.line, c.text}})),
                  QString::fromUtf8(c.reason));
    }
}

// A coefficient under its computed indicator is the formula's in the box, the
// model and every printed line. A file holding another value (within the
// digits the box shows) opens unfinished, saying once that the open put the
// computed value in the box (nothing is asked that the open has done), and
// the presses then pass as it is; one holding the formula's opens finished.
TEST_F(OpenChecks, ACoefficientUnderItsComputedIndicatorIsTheFormulas) {
    struct Case {
        const char* file;
        const char* box;        // Form3.Text15 (KA) or Form3.Text10 (δ) after opening
        const char* said;       // a line of the open's message
        const char* printed;    // a report item that holds the formula's value
        const char* notPrinted; // one that held the file's
    };
    const Case cases[] = {
        {"ka_computed_box_empty.rcy", "0.461", "ファイルの主働土圧係数 KA=空欄 を計算した値 0.461 に変えました。",
         "3.386", "1/2×0.00×"},
        {"ka_computed_box_stale.rcy", "0.348", "ファイルの主働土圧係数 KA=0.2 を計算した値 0.348 に変えました。",
         "1.241", "1.951"},
        {"delta_computed_box_stale.rcy", "25.68", "ファイルの壁面摩擦角（安定計算時） δ=10 を計算した値 25.68 に変えました。",
         "∴δ=25.68ﾟ", "∴δ=10.00ﾟ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString last = openUnfinished(unfinishedFixture(c.file));
        const QStringList message = changesSaid + QStringList{last};
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.join('\n').toStdString();
        for (const QString& line : message)
            EXPECT_FALSE(line.contains(QStringLiteral("計算し直してください"))) << line.toStdString();
        Form3& f3 = forms().get<Form3>();
        const bool ka = QByteArray(c.file).startsWith("ka");
        EXPECT_EQ((ka ? f3.Text15 : f3.Text10)->Text(), QString::fromUtf8(c.box));
        EXPECT_EQ(ka ? designModel().ActiveEarthPressureCoeff : designModel().WallFrictionAngleStability,
                  f32(QString::fromUtf8(c.box).toDouble()));
        const QStringList report = reopen::wholeReport();
        EXPECT_TRUE(reportHas(report, QString::fromUtf8(c.printed)));
        EXPECT_FALSE(reportHas(report, QString::fromUtf8(c.notPrinted)));
        // Nothing left to compute: the presses pass with the boxes as opened,
        // and the design so finished reopens finished.
        sh->reset();
        EXPECT_EQ(reopen::pressThroughChecks(*sh).toStdString(), "");
        EXPECT_EQ((ka ? f3.Text15 : f3.Text10)->Text(), QString::fromUtf8(c.box));
        expectReopensFinishedAsSaved();
    }
    // The formula's value as the box shows it: finished.
    restartProgram();
    open(edited(unfinishedFixture("ka_computed_box_empty.rcy"), {{19, "0.461"}}));
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    restartProgram();
    open(edited(unfinishedFixture("delta_computed_box_stale.rcy"), {{14, "25.68"}}));
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
}

// The heading and the site name: typing in them withdraws nothing, but a
// chapter number, wall mark or site name left empty is one the checks
// refuse, and nothing checked is printed or saved without it until the
// checks pass again.
TEST_F(OpenChecks, AnEmptiedHeadingWithdrawsTheFinishedDesign) {
    const DesignCase c{"building"};
    for (int box = 0; box < 3; ++box) {
        SCOPED_TRACE(box);
        restartProgram();
        enterDesign(c);
        ASSERT_FALSE(HasFatalFailure());
        Form4& f4 = forms().get<Form4>();
        if (box == 2) forms().get<Form7>().cmd2->click();   // "<< 設計条件"
        VbTextBox* const heading = box == 0 ? f4.Text1 : box == 1 ? f4.Text2 : forms().get<Form3>().Text1;
        type(heading, QStringLiteral("7"));
        EXPECT_TRUE(saveAsOffered());
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
        heading->setFocus();
        heading->selectAll();
        QTest::keyClick(heading, Qt::Key_Delete);
        EXPECT_FALSE(saveAsOffered());
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        EXPECT_FALSE(f4.verdictsShown());
        // Typed again, the checks finish the design with its bars as they were.
        type(heading, QStringLiteral("B"));
        sh->reset();
        EXPECT_EQ(reopen::pressThroughChecks(*sh).toStdString(), "");
        EXPECT_TRUE(saveAsOffered());
    }
}

// A file holding a combination the screens' choices would have changed
// (cleared, unticked or handed over) opens with the rule applied as the
// screen applies it, unfinished, naming each change before the first check
// to mend. The buttons then finish the design as a session would, and its
// report is the one a session prints.
TEST_F(OpenChecks, AChoiceTheFileBreaksIsAppliedAsTheScreenAppliesItAndNamed) {
    struct Case {
        const char* file;
        std::vector<const char*> said;   // the lines of the open's message after its first sentence
        std::function<void()> opened;    // what the screens hold after the open
        std::function<void()> mend;      // what the engineer does before the buttons (nothing: the buttons alone)
        const char* printed;             // a report item of the finished design
        const char* notPrinted;          // one the file's combination printed
    };
    Form3* f3 = nullptr;
    const auto conditions = [&f3] { f3 = &forms().get<Form3>(); };
    const Case cases[] = {
        {"d1_method_typed_ka.rcy",
         {"地震時土圧による計算方法では主働土圧係数を直接入力できないので、ファイルの KA=0.40 を消去しました。",
          "主働土圧係数を入力又は計算してください。"},
         [&] { conditions(); EXPECT_EQ(f3->Text15->Text(), QString()); EXPECT_FALSE(f3->opt1->Value());
               EXPECT_FALSE(f3->opt1->Enabled()); EXPECT_FALSE(f3->cmd5->Enabled()); },
         [&] { f3->cmd6->click(); },
         "3.386", "3.571"},
        {"d1_ka_source_unchosen.rcy",
         {"地震時土圧による計算方法では主働土圧係数を直接入力できないので、ファイルの KA=0.30 を消去しました。",
          "主働土圧係数を入力又は計算してください。"},
         [&] { conditions(); EXPECT_EQ(f3->Text15->Text(), QString()); },
         [&] { f3->cmd6->click(); },
         "3.386", "1/2×0.30×"},
        {"sloping_backfill_typed_ka.rcy",
         {"地平面と水平面とのなす角度 β=10 では主働土圧係数を直接入力できないので、ファイルの KA=0.333 を消去しました。",
          "主働土圧係数を入力又は計算してください。"},
         [&] { conditions(); EXPECT_EQ(f3->Text15->Text(), QString()); EXPECT_FALSE(f3->opt1->Value());
               EXPECT_FALSE(f3->opt1->Enabled()); EXPECT_FALSE(f3->cmd5->Enabled()); },
         [&] { f3->cmd6->click(); },
         "クーロンの土圧式による。", "直接入力 KA="},
        {"computed_ka_deduction_ticked.rcy",
         {"主働土圧係数を計算する場合は上載荷重から５kN/m2を差し引かないので、「上載荷重から５kN/m2を差し引いて算定する。」のチェックを外しました。"},
         [] { EXPECT_EQ(forms().get<Form4>().chk1->Value(), 0); },
         nullptr, "1.934", "2.053"},
        {"normal_case_seismic_method.rcy",
         {"常時の計算には地震時の入力を用いないので、「地震時水平荷重の計算方法」「設計水平震度」「地域別補正係数 Cz」を消去しました。",
          // The section's KA computed for the seismic method is not the normal case's.
          "ファイルの主働土圧係数（断面計算） KA=0.318 を計算した値 0.551 に変えました。"},
         [] { EXPECT_EQ(forms().get<Form25>().Method(), SeismicLoadMethod::None); },
         nullptr, "", "地震合成角θk"},
        {"normal_case_section_inertia_height.rcy",
         {"上載荷重の慣性力を算入しないので、「上載荷重の慣性力の作用位置（断面計算）」2.0 を消去しました。"},
         [] { EXPECT_EQ(forms().get<Form7>().txt_1->Text(), QString()); },
         nullptr, "", ""},
        {"section_inertia_unticked_height_kept.rcy",
         {"上載荷重の慣性力を算入しないので、「上載荷重の慣性力の作用位置（断面計算）」1.5 を消去しました。"},
         [] { EXPECT_EQ(forms().get<Form7>().txt_1->Text(), QString()); },
         nullptr, "", ""},
        {"section_ka_source_unchosen.rcy",
         {"断面計算の主働土圧係数は設計条件の主働土圧係数（計算する）を引き継ぐので、「主働土圧係数（断面計算）」を計算するに変えました。"},
         [] { EXPECT_TRUE(forms().get<Form7>().opt2->Value()); },
         nullptr, "", ""},
        {"friction_stale_under_tanphi.rcy",
         {"ファイルの底盤の摩擦係数 μ=0.4 を計算した値 0.577 に変えました。"},
         [&] { conditions(); EXPECT_EQ(f3->Text9->Text(), QStringLiteral("0.577")); },
         nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString why = openUnfinished(unfinishedFixture(c.file));
        QStringList expected;
        for (const char* s : c.said) expected << QString::fromUtf8(s);
        EXPECT_EQ((changesSaid + QStringList{why}).join(QStringLiteral("\n")), expected.join(QStringLiteral("\n")));
        c.opened();
        EXPECT_FALSE(saveAsOffered());
        sh->reset();
        if (c.mend) {
            // A KA computed anew withdraws the bars chosen for the old one,
            // as in a session: the stability is what this checks.
            c.mend();
            const QString stop = reopen::pressThroughChecks(*sh);
            EXPECT_TRUE(stop.startsWith(QStringLiteral("応力度計算:"))) << stop.toStdString();
            EXPECT_TRUE(reportHas(reopen::wholeReport(), QString::fromUtf8(c.printed)));
            EXPECT_FALSE(reportHas(reopen::wholeReport(), QString::fromUtf8(c.notPrinted)));
            continue;
        }
        EXPECT_EQ(reopen::pressThroughChecks(*sh).toStdString(), "");
        const QStringList report = reopen::wholeReport();
        if (*c.printed) {
            EXPECT_TRUE(reportHas(report, QString::fromUtf8(c.printed)));
        }
        if (*c.notPrinted) {
            EXPECT_FALSE(reportHas(report, QString::fromUtf8(c.notPrinted)));
        }
        // Saved now, the design reopens finished as it is.
        expectReopensFinishedAsSaved();
    }
}

// A group the file holds with two of its options chosen opens with the
// later one, as the screens hold it, and is named before what the open
// computed with it and the first check to mend, whatever that check is.
TEST_F(OpenChecks, AGroupHeldWithTwoChoicesIsNamedBeforeTheFirstRefusal) {
    struct Case {
        const char* file;
        const char* group;    // the group re-chosen
        const char* reason;   // the message's last line: the first refusal, or what the open computed last
    };
    const Case cases[] = {
        // KA computed with the later method: the bars' spacings no longer hold.
        {"two_seismic_methods_k2_d1.rcy", "地震時水平荷重の計算方法", "設計の鉄筋の間隔を計算値よりも小さくしてください。（Ａ 中央部）"},
        {"road_seismic_two_regions.rcy", "地域別補正係数 Cz",
         "ファイルの主働土圧係数（断面計算） KA=0.478 を計算した値 0.449 に変えました。"},
        {"two_standards.rcy", "計算方法", "突起の計算をしてください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(openUnfinished(unfinishedFixture(c.file)), QString::fromUtf8(c.reason));
        EXPECT_EQ(changesSaid.value(0), QStringLiteral("ファイルの「%1」の選択は画面では選べない組み合わせなので、選び直しました。")
                                            .arg(QString::fromUtf8(c.group)))
            << changesSaid.join('\n').toStdString();
    }
}

// A coefficient's text quoted from the file is cut short, as a refused
// line's is.
TEST_F(OpenChecks, ALongCoefficientTextIsCutInTheMessage) {
    openUnfinished(edited(unfinishedFixture("ka_computed_box_stale.rcy"), {{19, QByteArray(300, '7').constData()}}));
    EXPECT_EQ(changesSaid.value(0), QStringLiteral("ファイルの主働土圧係数 KA=77777777777777777777… を計算した値 0.348 に変えました。"))
        << changesSaid.join('\n').toStdString();
}

// The fence height left in the box of an unticked fence is no fence: the
// open takes it away as unticking does, says so, and the design the buttons
// then finish prints as the same design with the box empty.
TEST_F(OpenChecks, AnUntickedFenceHasNoHeight) {
    EXPECT_EQ(openUnfinished(unfinishedFixture("hidden_fence_height.rcy")),
              QStringLiteral("フェンスの荷重は「フェンス有り」の常時の計算にだけ用いるので、「フェンスの高さ」12 を消去しました。"));
    EXPECT_EQ(forms().get<Form4>().Text15->Text(), QString());
    EXPECT_EQ(designModel().FenceHeight, 0.0f);
    sh->reset();
    ASSERT_EQ(reopen::pressThroughChecks(*sh).toStdString(), "");
    const QStringList mended = reopen::wholeReport();
    restartProgram();
    open(edited(unfinishedFixture("hidden_fence_height.rcy"), {{41, ""}}));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    EXPECT_EQ(mended, reopen::wholeReport());
}

// The deduction unticked by the rule asks for no surcharge of 5 kN/m2: a
// smaller back surcharge opens with the change named and nothing to raise.
TEST_F(OpenChecks, TheDeductionThatDoesNotApplyAsksForNoSurcharge) {
    const QString why = openUnfinished(edited(unfinishedFixture("computed_ka_deduction_ticked.rcy"), {{44, "3"}}));
    EXPECT_EQ(why, QStringLiteral("主働土圧係数を計算する場合は上載荷重から５kN/m2を差し引かないので、「上載荷重から５kN/m2を差し引いて算定する。」のチェックを外しました。"));
    sh->reset();
    EXPECT_EQ(reopen::pressThroughChecks(*sh).toStdString(), "");
}

// What the dialogs' "ＯＫ" refuses, a file may hold: the seismic dialog's
// entries (a method, Kh, Kv, the region under road practice, coefficients
// the seismic earth pressure cannot use) and the seismic check-method
// dialog's (the surcharge inertia's height). The open refuses the file with
// the dialog's own sentence, naming a coefficient it does not name, and
// computes nothing with those entries (the file's δ and KA stay as they
// are, unnamed); the buttons stop at the same check with the same sentence
// and open the dialog.
TEST_F(OpenChecks, WhatADialogsOkRefusesTheOpenAndTheButtonsRefuse) {
    struct Case {
        const char* file;   // in tests/fixtures/finished/ or, with a slash, tests/fixtures/unfinished/
        std::initializer_list<std::pair<int, const char*>> lines;
        const char* reason;
        const char* stop;     // where the buttons stop, and why
        const char* dialog;   // the dialog they open
    };
    const char* const gate = "寸法の入力 >: ";
    // Road practice, opt_D1, Kho 0.16 in zone B, δ and KA computed.
    const char* const road = "road_d1_tanphi_cohesion_inertia.rcy";
    // Building practice, opt_K2, Kh 0.1, δ and KA computed, the surcharge
    // inertia counted at 6 m.
    const char* const k2 = "building_k2_key_surcharges.rcy";
    const Case cases[] = {
        {road, {{90, "False"}}, "地域別補正係数を選択して下さい。", gate, "Form25"},
        {road, {{86, "False"}}, "地震時水平荷重の計算方法を選択してください。", gate, "Form25"},
        {road, {{87, ""}}, "水平震度を入力して下さい。", gate, "Form25"},
        {road, {{87, "NaN"}}, "水平震度を入力して下さい。", gate, "Form25"},
        {road, {{88, "abc"}}, "鉛直震度を入力して下さい。", gate, "Form25"},
        {road, {{88, "1"}}, "鉛直震度は1未満の値を入力してください。", gate, "Form25"},
        {road, {{87, "-0.2"}}, "震度の値が正しくありません。（設計水平震度標準値 Kho）", gate, "Form25"},
        // Kh negative under a δ computed with it: the coefficient is named,
        // not the δ it gives.
        {"/delta_computed_box_stale.rcy", {{14, "25.68"}, {87, "-0.2"}},
         "震度の値が正しくありません。（設計水平震度標準値 Kho）", gate, "Form25"},
        {k2, {{87, "-0.1"}}, "震度の値が正しくありません。（設計水平震度 Kh）", gate, "Form25"},
        // The surcharge inertia counted without its height.
        {k2, {{109, ""}}, "上載荷重の慣性力の作用位置を入力して下さい。", "安定性の検討: ", "Form21"},
        {k2, {{109, "abc"}}, "上載荷重の慣性力の作用位置を入力して下さい。", "安定性の検討: ", "Form21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const bool unfinished = c.file[0] == '/';
        const QString base = unfinished ? unfinishedFixture(c.file + 1) : finishedFixture(c.file);
        const QString reason = QString::fromUtf8(c.reason);
        EXPECT_EQ(openUnfinished(edited(base, c.lines)), reason);
        EXPECT_EQ(changesSaid, QStringList());
        EXPECT_FALSE(saveAsOffered());
        sh->reset();
        const QString stop = QString::fromUtf8(c.stop);
        EXPECT_EQ(reopen::pressThroughChecks(*sh), stop.endsWith(QStringLiteral(": ")) ? stop + reason : stop);
        EXPECT_EQ(sh->modalNames(), c.dialog ? QStringList{QString::fromUtf8(c.dialog)} : QStringList());
    }
}

// A sliding safety factor of 0 is also the flag that no stability result
// exists: with no friction under the base (μ 0) and no cohesion the verdicts
// show, but "断面計算 >" refuses to hand them over, and says why; a file
// holding such a design opens unfinished with the same sentence.
TEST_F(OpenChecks, ASlidingFactorOfZeroIsNoStabilityResultOnTheScreensNorAtTheOpen) {
    const QString why = Form7::slidingFactorZeroRefusal();
    for (const auto& lines : {std::initializer_list<std::pair<int, const char*>>{{13, "0"}},
                              std::initializer_list<std::pair<int, const char*>>{{13, "0"}, {44, "0"}}}) {
        EXPECT_EQ(openUnfinished(edited(finishedFixture("building_normal_typed_ka_fence_no_toe.rcy"), lines)), why);
        EXPECT_FALSE(saveAsOffered());
        sh->reset();
        EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("断面計算 >: ") + why);
    }
}

// Chosen in the dialog the button opens, the region finishes the design
// with Kh = Cz·Kho, and the design so finished reopens finished.
TEST_F(OpenChecks, TheRegionChosenInTheDialogTheGateOpensFinishesTheDesign) {
    ASSERT_EQ(openUnfinished(edited(finishedFixture("road_d1_tanphi_cohesion_inertia.rcy"), {{90, "False"}})),
              QStringLiteral("地域別補正係数を選択して下さい。"));
    sh->reset();
    sh->onNextModal<Form25>([](Form25& d) {
        d.opt_B->click();
        d.cmd1->click();   // "ＯＫ"
    });
    Form3& f3 = forms().get<Form3>();
    f3.cmd3->click();      // "寸法の入力 >": refused, the dialog opened
    EXPECT_EQ(sh->messageTexts(), QStringList{QStringLiteral("地域別補正係数を選択して下さい。")});
    EXPECT_FLOAT_EQ(designModel().SeismicCoeffKh, 0.85f * 0.16f);
    f3.cmd7->click();      // δ "計算する", withdrawn by the new coefficients
    f3.cmd6->click();      // KA "計算する", likewise
    pressThroughChecksChoosingBars();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList report = reopen::wholeReport();
    EXPECT_TRUE(reportHas(report, QStringLiteral("Kh=CZ･Kho=0.85×0.16=0.136"))) << report.join('\n').toStdString();
    EXPECT_FALSE(reportHas(report, QStringLiteral("0.00×0.16")));
    expectReopensFinishedAsSaved();
}

// A δ under its computed indicator is the one "δ 計算する" derives, at the
// open and at "安定性の検討" alike: with φ = 0 and the slope and seismic angle
// above it, δ = φ = 0. A file holding another δ opens with the derived one
// and says so, and the report computes with the δ it derives; a session
// that derived it saves a design that reopens finished.
TEST_F(OpenChecks, AComputedDeltaIsTheOneItsButtonDerivesAtTheOpenAndOnTheScreens) {
    const QString k2 = finishedFixture("building_k2_key_surcharges.rcy");   // β 10, Kh 0.1, opt_K2, δ computed
    // φ = 0 with the file's δ of 22.52 (the sloping backfill admits only a
    // computed KA, so the file's computed one stays).
    openUnfinished(edited(k2, {{12, "0"}}));
    EXPECT_TRUE(changesSaid.contains(QStringLiteral("ファイルの壁面摩擦角（安定計算時） δ=22.52 を計算した値 0.00 に変えました。")))
        << changesSaid.join('\n').toStdString();
    EXPECT_EQ(forms().get<Form3>().Text10->Text(), QStringLiteral("0.00"));
    EXPECT_EQ(designModel().WallFrictionAngleStability, 0.0f);
    pressThroughChecksChoosingBars();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reportHas(reopen::wholeReport(), QStringLiteral("∴δ=0.00ﾟ")));
    EXPECT_FALSE(reportHas(reopen::wholeReport(), QStringLiteral("cos22.52ﾟ")));
    expectReopensFinishedAsSaved();

    // The same φ typed and δ derived on the screens.
    restartProgram();
    open(k2);
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    Form3& f3 = forms().get<Form3>();
    type(f3.Text8, QStringLiteral("0"));
    f3.cmd7->click();   // δ "計算する"
    EXPECT_EQ(f3.Text10->Text(), QStringLiteral("0.00"));
    f3.cmd6->click();   // KA "計算する"
    pressThroughChecksChoosingBars();
    ASSERT_FALSE(HasFatalFailure());
    expectReopensFinishedAsSaved();
}

// The open stops where the person is stopped: an input a check refuses
// computes nothing after it. δ, KA, the section's KA and the bars computed
// from a refused φ, Kv or region stay as the file holds them, unnamed; the
// message is the refusal alone, and the buttons stop at the same check.
// Mended as the message asks, with the coefficients computed again, the
// design finishes and reopens finished.
TEST_F(OpenChecks, NothingIsComputedFromAnInputTheOpenRefuses) {
    struct Case {
        QString file;
        const char* reason;
        const char* stop;     // where the buttons stop, and why
        const char* dialog;   // the dialog they open
        std::function<void(Form3&)> mend;
    };
    const auto seismicDialog = [this](std::function<void(Form25&)> entries) {
        return [this, entries](Form3& f3) {
            sh->onNextModal<Form25>([entries](Form25& d) {
                entries(d);
                d.cmd1->click();   // "ＯＫ"
            });
            f3.cmd4->click();
            f3.cmd7->click();   // δ "計算する"
        };
    };
    const Case cases[] = {
        // φ −29 under a computed KA and a computed section KA.
        {unfinishedFixture("backfill_friction_negative_with_computed_ka.rcy"),
         "内部摩擦角には0以上の値を入力してください。（背面土）",
         "寸法の入力 >: 内部摩擦角には0以上の値を入力してください。", nullptr,
         [this](Form3& f3) {
             type(f3.Text8, QStringLiteral("29"));
             if (f3.Text10->Text().isEmpty()) f3.cmd7->click();   // a computed δ goes with φ
         }},
        // Kv 1e30: KA and the section KA it would give, and the bars.
        {unfinishedFixture("road_seismic_kv_huge_with_computed_ka.rcy"), "鉛直震度は1未満の値を入力してください。",
         "寸法の入力 >: 鉛直震度は1未満の値を入力してください。", "Form25",
         seismicDialog([](Form25& d) { d.Text2->setText(QStringLiteral("0")); })},
        // No region: no Kh to compute δ, KA or the section KA with.
        {edited(finishedFixture("road_d1_tanphi_cohesion_inertia.rcy"), {{90, "False"}}), "地域別補正係数を選択して下さい。",
         "寸法の入力 >: 地域別補正係数を選択して下さい。", "Form25", seismicDialog([](Form25& d) { d.opt_B->click(); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const ProjectFile file = readProjectFile(c.file).file;
        EXPECT_EQ(openUnfinished(c.file), QString::fromUtf8(c.reason));
        EXPECT_EQ(changesSaid, QStringList());
        const ProjectFile opened = projectFileFromScreens();
        for (int n : {13, 14, 19, 120})
            EXPECT_EQ(opened.text(n), file.text(n)) << n;
        for (int n = 121; n <= 127; ++n)
            EXPECT_EQ(opened.position(n), file.position(n)) << n;
        sh->reset();
        EXPECT_EQ(reopen::pressThroughChecks(*sh), QString::fromUtf8(c.stop));
        EXPECT_EQ(sh->modalNames(), c.dialog ? QStringList{QString::fromUtf8(c.dialog)} : QStringList());
        Form3& f3 = forms().get<Form3>();
        sh->reset();
        c.mend(f3);
        f3.cmd6->click();   // KA "計算する"
        EXPECT_EQ(sh->messageTexts(), QStringList());
        pressThroughChecksChoosingBars();
        ASSERT_FALSE(HasFatalFailure());
        expectReopensFinishedAsSaved();
    }
}

// "tanφ" held without a φB to compute μ from fails as it fails when
// clicked, and the open says so, not that the group was chosen again; then
// it asks for φB. With φB typed, "tanφ" chosen computes μ and the presses pass.
TEST_F(OpenChecks, TanPhiWithoutAFoundationAngleIsNamedAsTheChoiceThatFailed) {
    struct Case {
        QString file;
        const char* said;
        const char* reason;
    };
    const Case cases[] = {
        {unfinishedFixture("tanphi_without_foundation_friction.rcy"),
         "基礎地盤のせん断抵抗角が無いので底盤の摩擦係数 μ を tanφ で計算できません。ファイルの「摩擦係数」の tanφ の選択を外しました。",
         "せん断抵抗角を入力してください。（基礎地盤）"},
        // Building practice names the angle as its screen does.
        {edited(finishedFixture("building_normal_tanphi_tall_fence.rcy"), {{15, ""}}),
         "基礎地盤の内部摩擦角が無いので底盤の摩擦係数 μ を tanφ で計算できません。ファイルの「摩擦係数」の tanφ の選択を外しました。",
         "内部摩擦角を入力してください。（基礎地盤）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const ProjectFile file = readProjectFile(c.file).file;
        EXPECT_EQ(openUnfinished(c.file), QString::fromUtf8(c.reason));
        EXPECT_EQ(changesSaid, QStringList{QString::fromUtf8(c.said)});
        Form3& f3 = forms().get<Form3>();
        EXPECT_FALSE(f3.opt6->Value());
        EXPECT_FALSE(f3.opt5->Value());
        EXPECT_EQ(f3.Text9->Text(), file.text(13));
        type(f3.Text11, QStringLiteral("30"));
        f3.opt6->click();
        EXPECT_EQ(f3.Text9->Text(), QStringLiteral("0.577"));
        pressThroughChecksChoosingBars();
    }
}

// After an unfinished open no later press is within reach before the earlier
// ones pass: the wall and section screens are hidden as a new design leaves
// them, and "応力度計算" or "断面計算 >" pressed all the same refuses with the
// first earlier check that refuses, the focus where that press puts it.
// Nothing finishes the design or offers it to be saved as finished.
TEST_F(OpenChecks, AnUnfinishedOpenLeavesNoLaterPressThatFinishesTheDesign) {
    struct Case {
        const char* file;
        const char* reason;      // the open's refusal
        const char* stress;      // what "応力度計算" says, pressed straight after the open
        bool gateRefuses;        // "寸法の入力 >" refuses as the open did
    };
    const char* noStability = "安定性の検討をしてください。";
    const Case cases[] = {
        {"negative_soil_unit_weight.rcy", "土の単位体積重量には0より大きい値を入力してください。",
         "土の単位体積重量には0より大きい値を入力してください。", true},
        {"typed_ka_zero.rcy", "主働土圧係数には0より大きい値を入力してください。",
         "主働土圧係数には0より大きい値を入力してください。", true},
        {"inertia_method_negative_kh.rcy", "震度の値が正しくありません。（設計水平震度 Kh）",
         "震度の値が正しくありません。（設計水平震度 Kh）", true},
        // The wall screen's inputs: "安定性の検討" refuses.
        {"fence_ticked_without_height.rcy", "フェンスの高さを入力してください。", "フェンスの高さを入力してください。", false},
        // Refused at the section only: the stability check comes first.
        {"stem_cover_minus_10.rcy", "たて壁のかぶり厚さには0より大きい値を入力してください。（Ａ 中央部）", noStability, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(openUnfinished(unfinishedFixture(c.file)), QString::fromUtf8(c.reason));
        Form3& f3 = forms().get<Form3>();
        Form4& f4 = forms().get<Form4>();
        Form7& f7 = forms().get<Form7>();
        EXPECT_TRUE(f3.isVisible());
        EXPECT_FALSE(f4.isVisible());
        EXPECT_FALSE(f7.isVisible());
        // The hidden section screen's "応力度計算", pressed by the program.
        const Form3::GateRefusal gate = conditionsRefusal(f3.HENSUU());
        sh->reset();
        f7.cmd1->click();
        EXPECT_EQ(sh->messageTexts(), QStringList{QString::fromUtf8(c.stress)});
        if (gate.refused() && gate.then == Form3::GateRefusal::Then::Nothing) {
            EXPECT_EQ(QApplication::focusWidget(), gate.focus);
        }
        EXPECT_NE(designModel().SectionCalcDone, TaggedValue(1));
        // "断面計算 >" before "安定性の検討": the wall screen asks for the check.
        sh->reset();
        f4.cmd1->click();
        EXPECT_EQ(sh->messageTexts(), QStringList{QString::fromUtf8(noStability)});
        EXPECT_FALSE(f7.isVisible());
        EXPECT_NE(designModel().SectionCalcDone, TaggedValue(1));
        EXPECT_FALSE(saveAsOffered());
        for (int b : {3, 5, 6})
            EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
        if (!c.gateRefuses) continue;
        // "寸法の入力 >": the open's refusal, the wall screen not shown.
        EXPECT_EQ(gate.messageNamingBox(), QString::fromUtf8(c.reason));
        sh->reset();
        f3.cmd3->click();
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_TRUE(lastMessage().startsWith(gate.message)) << lastMessage().toStdString();
        if (gate.then == Form3::GateRefusal::Then::Nothing) {
            EXPECT_EQ(QApplication::focusWidget(), gate.focus);
        }
        EXPECT_FALSE(f4.isVisible());
        EXPECT_FALSE(f7.isVisible());
    }
}
