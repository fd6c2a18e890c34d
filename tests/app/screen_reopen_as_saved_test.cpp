// Files that once opened as another design than the one saved, or printed
// what was never checked, opened through File>Open of the real main window:
// a design saved before its section design, a sliding check on the
// foundation's cohesion with no loaded width chosen, a line holding a control
// character, and a front-soil choice without a toe.
#include "app/report_render.h"
#include "project_screen_fixture.h"
#include "reopen_snapshot.h"
#include "test_support.h"

#include <utility>
#include <vector>

namespace {

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

const QString kUnfinished = QStringLiteral("ファイルの設計は計算を完了できませんでした。");

class ReopenAsSaved : public ProjectScreens {
protected:
    struct Offered {
        bool save, print, image;
        bool toolbar[3];   // buttons 3, 5, 6
    };
    Offered offered() {
        mw->Men_F_Click();
        return {mw->Men_FSav->isEnabled(),
                mw->Men_FPrn->isEnabled(),
                mw->Men_FImg->isEnabled(),
                {mw->toolbarButtonEnabled(3), mw->toolbarButtonEnabled(5), mw->toolbarButtonEnabled(6)}};
    }
    // A box emptied as a person empties it: its whole text selected, deleted.
    static void erase(VbTextBox* box) {
        type(box, QString());
        QTest::keyClick(box, Qt::Key_Delete);
    }
    // Opened on screen, but nothing of it to save, print or draw.
    void expectUnfinished() {
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
        EXPECT_FALSE(forms().get<Form4>().verdictsShown());
        const Offered o = offered();
        EXPECT_FALSE(o.save);
        EXPECT_FALSE(o.print);
        EXPECT_FALSE(o.image);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(o.toolbar[i]) << "toolbar button " << (i == 0 ? 3 : i + 4);
        EXPECT_FALSE(vbEnabled(forms().get<Form7>().cmd7)) << "the drawing";
    }
};

}  // namespace

// A road design with a key, checked for stability, its section design never
// started (no bar, no coefficient), saved by "はい" at File>New. Nothing of
// the section design was checked: it opens unfinished, as a design saved
// before its stability check does, and nothing prints. The open takes the
// path the person takes next: "断面計算 >" carries the coefficient over, and
// "応力度計算" asks for the first bar.
TEST_F(ReopenAsSaved, ADesignSavedBeforeItsSectionDesignOpensUnfinished) {
    open(fixture("section_design_never_started.rcy"));
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(lastMessage().startsWith(kUnfinished)) << lastMessage().toStdString();
    expectUnfinished();
    Form7& f7 = forms().get<Form7>();
    EXPECT_EQ(f7.Combo1->ListIndex(), -1);
    EXPECT_FALSE(f7.Text7->Text().isEmpty());
    EXPECT_TRUE(lastMessage().endsWith(
        QStringLiteral("鉄筋の種類を選択してください。（%1）").arg(f7.row(SectionPart::A).caption->Caption())))
        << lastMessage().toStdString();
    sh->reset();
    EXPECT_EQ(reopen::pressThroughChecks(*sh), QStringLiteral("応力度計算: 鉄筋の種類を選択してください。"));
}

// Each way a finished section design can lack a part's check, from a
// finished file: the stress check would refuse the design as it stands, so
// the open does not count it as done. (A part without a bar once opened as
// checked; so did one whose design spacing is wider than the calculated.)
TEST_F(ReopenAsSaved, EveryPresentPartNeedsItsBarAndASpacingTheCheckTakes) {
    const ProjectFileReadResult base = readProjectFile(fixture("road_seismic_key_finished.rcy"));
    ASSERT_TRUE(base.ok);
    open(fixture("road_seismic_key_finished.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    const QString calcB = forms().get<Form7>().Label29->Caption();
    ASSERT_FALSE(calcB.isEmpty());
    struct Edit { const char* what; int line; QString value; };
    const Edit edits[] = {
        {"no bar for part B", 122, QStringLiteral("-1 ")},
        {"no bar for the key section G", 127, QStringLiteral("-1 ")},
        {"no design spacing for part A", 135, QString()},
        {"part B wider than its calculated spacing", 136, QString::number(calcB.toInt() + 1)},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        ProjectFile f = base.file;
        f.setText(e.line, e.value);
        const QString p = path(QStringLiteral("edited.rcy"));
        ASSERT_TRUE(writeProjectFile(p, f).ok);
        restartProgram();
        open(p);
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_TRUE(lastMessage().startsWith(kUnfinished)) << lastMessage().toStdString();
        expectUnfinished();
    }
}

// Foundation cohesion and no loaded width chosen in either check-method
// dialog: there is no sliding factor. The open asks for the rule, as
// "安定性の検討" does, instead of printing a factor without the cohesion,
// and the dialogs of a design opened before (which chose a rule) decide
// nothing: the design opens the same in a fresh program and after it.
TEST_F(ReopenAsSaved, SlidingOnCohesionWithoutALoadedWidthAsksForItWhateverWasOpenBefore) {
    const QString p = fixture("cohesion_without_loaded_width.rcy");
    const ProjectFileReadResult read = readProjectFile(p);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.file.text(18), QStringLiteral("1"));
    const QString question = QStringLiteral("底版の有効載荷面積に対する検討方法を選択してください。");

    open(p);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), kUnfinished + QStringLiteral("入力を確認して、検討をやり直してください。\n") + question);
    expectUnfinished();
    const QStringList fresh = reopen::wholeReport();
    const QStringList shown = reopen::shownResults();

    // The same design with "偏心の控除をする" chosen, opened first.
    ProjectFile withRule = read.file;
    withRule.setChoice(95, true);
    const QString other = path(QStringLiteral("with the rule.rcy"));
    ASSERT_TRUE(writeProjectFile(other, withRule).ok);
    for (bool sameProgram : {false, true}) {
        SCOPED_TRACE(sameProgram ? "second open in the same program" : "after the design with the rule");
        if (!sameProgram) {
            restartProgram();
            open(other);
            ASSERT_TRUE(forms().get<Form14>().opt4->Value());
        }
        sh->reset();
        open(p);
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_TRUE(lastMessage().endsWith(question)) << lastMessage().toStdString();
        expectUnfinished();
        EXPECT_FALSE(forms().get<Form14>().opt4->Value());
        EXPECT_EQ(reopen::firstDifference(shown, reopen::shownResults()), QString());
        EXPECT_EQ(reopen::firstDifference(fresh, reopen::wholeReport()), QString());
    }

    // With the rule the design computes its sliding factor with the cohesion.
    restartProgram();
    open(other);
    EXPECT_NE(designModel().SlidingResistance, 0.0f);
}

// A line holding a CR that does not end it (and a control character after
// it) would move every field after it: the file is refused by that line's
// number, and the design on screen stays as it was.
TEST_F(ReopenAsSaved, ALineHoldingAControlCharacterIsRefusedAndTheDesignStays) {
    open(fixture("road_seismic_key.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    const QString site = forms().get<Form3>().Text1->Text();
    const QStringList shown = reopen::shownResults();

    QByteArray bytes = bytesOf(fixture("road_seismic_key.rcy"));
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines[12], QByteArray("0.5\r"));
    lines[12] = QByteArray("0.45\r\x02" "12\r");   // line 13, the friction coefficient
    const QString p = path(QStringLiteral("lone cr.rcy"));
    writeBytes(p, lines.join('\n'));

    sh->reset();
    open(p);
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Refused);
    ASSERT_EQ(sh->messages().size(), 1u);
    // A project file with a bad line: the line and what is wrong with it,
    // not "another program's file".
    EXPECT_EQ(lastMessage(), QStringLiteral("ファイルを開けません。\n%1\n"
                                            "13 行目（摩擦係数）に、ファイルの行末（CR LF）と違う改行（CR）があります。")
                                 .arg(p));
    EXPECT_EQ(mw->CommonDialog1FileName(), fixture("road_seismic_key.rcy"));
    EXPECT_EQ(forms().get<Form3>().Text1->Text(), site);
    EXPECT_EQ(forms().get<Form3>().Text9->Text(), QStringLiteral("0.5"));
    EXPECT_EQ(reopen::firstDifference(shown, reopen::shownResults()), QString());
}

// A bar's list position holding a decimal (a line moved into it) is no
// position: rounded, it would choose a bar the file does not name. The file
// is refused by that line, and the design on screen stays as it was.
TEST_F(ReopenAsSaved, ABarPositionHoldingADecimalIsRefusedAndTheDesignStays) {
    open(fixture("road_seismic_key.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    const QStringList shown = reopen::shownResults();
    const int bar = forms().get<Form7>().Combo1->ListIndex();

    const QString p = rctest::sourceDir() + QStringLiteral("/tests/fixtures/refused/bar_position_decimal.rcy");
    sh->reset();
    open(p);
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Refused);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("ファイルを開けません。\n%1\n"
                                            "121 行目（鉄筋の種類（Ａ））の値「0.33」が正しくありません（整数）。")
                                 .arg(p));
    EXPECT_EQ(mw->CommonDialog1FileName(), fixture("road_seismic_key.rcy"));
    EXPECT_EQ(forms().get<Form7>().Combo1->ListIndex(), bar);
    EXPECT_EQ(reopen::firstDifference(shown, reopen::shownResults()), QString());
}

// A TAB pasted into the site name, as an earlier version saved it, moves no
// line: the design opens as it was saved, the box keeping the TAB, and the
// save names the box and the TAB until it is taken out.
TEST_F(ReopenAsSaved, ATabInTheSiteNameOpensAndTheSaveNamesIt) {
    open(fixture("road_seismic_key_finished.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    const QStringList shown = reopen::shownResults();

    QByteArray bytes = bytesOf(fixture("road_seismic_key_finished.rcy"));
    QList<QByteArray> lines = bytes.split('\n');
    const QByteArray site = lines[2];
    ASSERT_TRUE(site.endsWith('\r'));
    lines[2] = site.chopped(1) + "\t2\r";
    const QString p = path(QStringLiteral("tab in site.rcy"));
    bytes = lines.join('\n');
    writeBytes(p, bytes);

    restartProgram();
    open(p);
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    Form3& f3 = forms().get<Form3>();
    EXPECT_TRUE(f3.Text1->Text().endsWith(QStringLiteral("\t2")));
    EXPECT_EQ(reopen::firstDifference(shown, reopen::shownResults()), QString());

    sh->reset();
    sh->setNextAnswer(MsgAnswer::OK);   // "上書き保存してもよろしいですか？"
    mw->FileUpdate();
    EXPECT_EQ(lastMessage(), QStringLiteral("ファイルを保存できませんでした。\n%1\n"
                                            "「築造地」は、ファイルに保存できない文字（タブ）を含んでいます。")
                                 .arg(p));
    EXPECT_EQ(bytesOf(p), bytes);
}

// "計算に含む" chosen with no toe typed yet (a design saved by "はい" at
// File>New): the choice is the file's, kept on opening and saved back,
// whatever the toe holds.
TEST_F(ReopenAsSaved, TheFrontSoilChoiceIsKeptWithoutAToe) {
    const QString p = fixture("front_soil_without_toe.rcy");
    const ProjectFileReadResult read = readProjectFile(p);
    ASSERT_TRUE(read.ok);
    ASSERT_TRUE(read.file.text(39).isEmpty()) << "no toe";
    ASSERT_TRUE(read.file.choice(67));
    for (const QString& name : {QStringLiteral("once.rcy"), QStringLiteral("twice.rcy")}) {
        SCOPED_TRACE(name.toStdString());
        restartProgram();
        open(name == QStringLiteral("once.rcy") ? p : path(QStringLiteral("once.rcy")));
        Form4& f4 = forms().get<Form4>();
        EXPECT_TRUE(f4.opt3->Value());
        EXPECT_FALSE(f4.opt4->Value());
        const QString saved = path(name);
        ASSERT_TRUE(writeProjectFile(saved, projectFileFromScreens()).ok);
        const QStringList lines = reopen::fileLines(saved);
        ASSERT_EQ(lines.size(), projectfile::kAllLines);
        EXPECT_EQ(lines[66], QStringLiteral("True"));
        EXPECT_EQ(lines[67], QStringLiteral("False"));
    }
    // Opening is no change: File>New asks nothing.
    sh->reset();
    mw->Men_FNew->trigger();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

// A finished file whose design conditions "寸法の入力 >" refuses, its wall
// and section design intact (as a file of an earlier version or one edited
// by hand holds them): the stability and section replays alone counted it
// finished and printed it, with φ 95 under the KA of φ 30. Whatever the gate
// refuses opens unfinished, in a fresh program, saying what the gate asks
// for; and the render tool prints nothing of it. An edit the gate accepts
// opens finished.
TEST_F(ReopenAsSaved, ConditionsTheGateRefusesOpenUnfinished) {
    const ProjectFileReadResult base = readProjectFile(fixture("road_seismic_key_finished.rcy"));
    ASSERT_TRUE(base.ok);
    struct Edit {
        const char* what;
        std::vector<std::pair<int, QString>> lines;
        QString asked;   // the gate's message; empty: the gate accepts
    };
    const QString none;
    const Edit edits[] = {
        {"φ 95, its KA withdrawn and 計算する refused",
         {{12, QStringLiteral("95")}, {19, none}, {21, QStringLiteral("False")}},
         QStringLiteral("せん断抵抗角には90°未満の値を入力してください。（背面土）")},
        {"β 100, its δ and KA withdrawn and δ 計算する refused",
         {{11, QStringLiteral("100")}, {14, none}, {19, none}, {21, QStringLiteral("False")},
          {projectfile::kDesignLines, QStringLiteral(" 0 ")}},
         QStringLiteral("地平面と水平面とのなす角度には90°未満の値を入力してください。")},
        // Within the range of their boxes, the emptied KA and δ are asked for.
        {"φ 85, its KA withdrawn", {{12, QStringLiteral("85")}, {19, none}, {21, QStringLiteral("False")}},
         QStringLiteral("主働土圧係数を入力又は計算してください。")},
        {"β 10, its δ and KA withdrawn",
         {{11, QStringLiteral("10")}, {14, none}, {19, none}, {21, QStringLiteral("False")},
          {projectfile::kDesignLines, QStringLiteral(" 0 ")}},
         QStringLiteral("壁背面と土との間の壁面摩擦角を入力してください。（安定計算時）")},
        {"no unit weight of the soil", {{9, none}}, QStringLiteral("土の単位体積重量を入力してください。")},
        {"no short-term rebar tension (seismic)", {{17, none}},
         QStringLiteral("短期の鉄筋の許容引張応力度を入力してください。")},
        {"σck 20 under road practice", {{4, QStringLiteral("20")}},
         QStringLiteral("コンクリートの設計基準強度を21N/mm2以上にしてください。")},
        {"no foundation soil", {{6, none}}, QStringLiteral("土質を入力してください。")},
        {"the unit weight written 19.0 (accepted)", {{9, QStringLiteral("19.0")}}, none},
        // No calculation reads the site name, but the gate asks for it, and
        // emptying it withdraws the finished design in the session.
        {"no site name", {{3, none}}, QStringLiteral("築造地を入力してください。")},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        ProjectFile f = base.file;
        for (const auto& [line, text] : e.lines)
            f.setText(line, text);
        const QString p = path(QStringLiteral("edited.rcy"));
        ASSERT_TRUE(writeProjectFile(p, f).ok);
        restartProgram();
        open(p);
        if (e.asked.isEmpty()) {
            EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            EXPECT_TRUE(offered().print);
            continue;
        }
        // The gate's message last, after what the open changed of the file.
        ASSERT_EQ(sh->messages().size(), 1u);
        const QString said = lastMessage();
        EXPECT_TRUE(said.startsWith(kUnfinished + QStringLiteral("入力を確認して、検討をやり直してください。\n"))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("\n") + e.asked)) << said.toStdString();
        expectUnfinished();

        restartProgram();
        const QString pdf = path(QStringLiteral("report.pdf"));
        QString why;
        EXPECT_EQ(renderProjectToPdf(*mw, *sh, p, pdf, &why), RenderResult::Incomplete);
        EXPECT_TRUE(why.endsWith(e.asked)) << why.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
