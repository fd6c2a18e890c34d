// File>Open, Save-as and Overwrite-save through the main window: designs
// entered through the screens come back with the same results, the written
// lines are the expected ones, and bad files and failed saves change nothing.
#include "child_process.h"
#include "drawing/reinforcement_drawing.h"
#include "project_screen_fixture.h"
#include "test_support.h"

#include "app/file_places.h"
#include "platform/numbers.h"

#include <QPainter>
#include <QPdfWriter>
#include <sys/stat.h>

namespace {

// The design's whole file is the fixture kept under tests/fixtures/projectfile
// (the replay tool's test and the benchmark read it too). With
// RCWALL_UPDATE_FIXTURES=1 the fixture is written from the screens instead.
void expectFixture(const QByteArray& bytes, const char* name) {
    const QString fixture = rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
    if (qEnvironmentVariableIntValue("RCWALL_UPDATE_FIXTURES") == 1) {
        QFile f(fixture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return;
    }
    QFile f(fixture);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(bytes, f.readAll()) << name;
}

// ---- save and reopen ------------------------------------------------------------

class ProjectRoundTrip : public ProjectScreens, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(ProjectRoundTrip, ReopenedDesignShowsWhatWasSavedAndSavesTheSameBytes) {
    const DesignCase c = GetParam();
    enterDesign(c);
    if (HasFatalFailure()) return;
    const ScreenState before = screenState();
    const float keyHeight = designModel().KeyHeight;

    const QString first = path(QStringLiteral("design.rcy"));
    saveAs(first);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(mw->CommonDialog1FileName(), first);
    EXPECT_EQ(forms().get<Form3>().Caption(), first);
    const QByteArray saved = bytesOf(first);
    ASSERT_FALSE(saved.isEmpty());

    restartProgram();
    open(first);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened);

    const ScreenState after = screenState();
    EXPECT_EQ(after.rows.join("\n").toStdString(), before.rows.join("\n").toStdString());
    EXPECT_EQ(after.print, before.print);
    EXPECT_EQ(after.slidingFactor, before.slidingFactor);
    EXPECT_EQ(after.conditions.join("\n").toStdString(), before.conditions.join("\n").toStdString());
    EXPECT_EQ(after.section.join("\n").toStdString(), before.section.join("\n").toStdString());
    EXPECT_EQ(designModel().KeyHeight, keyHeight);

    // Ends on the design-conditions screen, the path as its caption, every
    // command of a finished design offered.
    Form3& f3 = forms().get<Form3>();
    EXPECT_TRUE(f3.Visible());
    EXPECT_FALSE(forms().get<Form4>().Visible());
    EXPECT_EQ(f3.Caption(), first);
    EXPECT_EQ(designModel().CurrentScreen, TaggedValue(1));
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    for (int b : {3, 5, 6})
        EXPECT_TRUE(mw->toolbarButtonEnabled(b)) << b;
    emit mw->Men_F->aboutToShow();
    for (QAction* a : {mw->Men_FSav, mw->Men_FOvw, mw->Men_FImg, mw->Men_FPrn})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    // Overwrite-save of the reopened design writes the very same bytes.
    sh->setNextAnswer(MsgAnswer::OK);
    mw->Men_FOvw->trigger();
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(sh->messages()[0].text, QStringLiteral("上書き保存してもよろしいですか？"));
    EXPECT_EQ(sh->messages()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(sh->messages()[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(sh->messages()[0].defaultButton, MsgAnswer::Cancel);
    EXPECT_EQ(bytesOf(first), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ProjectRoundTrip,
    ::testing::Values(DesignCase{"BuildingNormal"},
                      DesignCase{"BuildingNormalFenceNoToe", false, false, true, false, false, true},
                      DesignCase{"BuildingNormalKeyCover", false, false, true, true, true, false, false, true},
                      DesignCase{"BuildingNormalNoHeel", false, false, false, true},
                      DesignCase{"BuildingSeismicInertia", false, true, true, true, false, false, true},
                      DesignCase{"BuildingSeismicKeyNoToe", false, true, true, false, true},
                      DesignCase{"RoadNormal", true},
                      DesignCase{"RoadNormalKey", true, false, true, true, true},
                      DesignCase{"RoadSeismicKey", true, true, true, true, true},
                      DesignCase{"RoadSeismicNoHeelInertia", true, true, false, true, false, false, true, true}),
    [](const ::testing::TestParamInfo<DesignCase>& i) { return std::string(i.param.name); });

// ---- the written lines ----------------------------------------------------------

TEST_F(ProjectScreens, BuildingNormalWithFenceIsWrittenLineByLine) {
    enterDesign(DesignCase{"fence", false, false, true, false, false, true});
    if (HasFatalFailure()) return;
    forms().get<Form7>().cmd2->click();   // back to the design conditions: the wall screen is hidden
    ASSERT_FALSE(forms().get<Form4>().Visible());
    ASSERT_FALSE(forms().get<Form7>().Visible());
    const QString p = path(QStringLiteral("fence.rcy"));
    saveAs(p);
    const QByteArray bytes = bytesOf(p);
    ASSERT_FALSE(bytes.startsWith("\xef\xbb\xbf"));
    ASSERT_EQ(bytes.count("\r\n"), projectfile::kAllLines);
    ASSERT_EQ(bytes.count('\n'), projectfile::kAllLines);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const ProjectFileReadResult r = parseProjectFile(bytes);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    QStringList lines = QString(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    const std::pair<int, const char*> expected[] = {
        {1, "True"},   {2, "False"},  {4, "24"},    {7, "200"},   {13, "0.5"},  {19, "0.333"},
        {20, "True"},  {21, "False"}, {22, "True"}, {23, "False"}, {24, "True"}, {25, "False"},
        {28, "3"},     {29, "A"},     {38, "1.2"},  {39, "0"},    {41, "1.0"},  {46, "F ="},
        {65, "True"},  {66, "False"}, {67, "False"}, {68, "False"}, {69, "True"}, {70, "False"},
        {71, " 0 "},   {72, " 1 "},   {74, "1kN/m"}, {75, "True"}, {76, "True"}, {77, "True"},
        {78, "True"},  {79, "True"},  {92, "True"}, {93, "False"},
        // The section design: the cover dialog never opened, KA typed and
        // carried over, A with D16, B..D with D13, no toe and no key (E, F, G
        // without a bar).
        {112, ""},     {113, ""},     {114, ""},     {115, ""},     {116, " 0 "}, {117, ""},
        {118, "True"}, {119, "False"}, {120, "0.33"},
        {121, " 4 "},  {122, " 2 "},  {123, " 2 "},  {124, " 2 "},  {125, "-1 "}, {126, "-1 "}, {127, "-1 "},
        {132, ""},     {133, ""},     {134, ""},     {139, ""},     {140, ""},    {141, ""},
        {142, "60"},   {148, "60"},   {167, "O.K"},  {168, "O.K"},  {171, ""},    {176, ""},
        {177, " 0 "},  {178, " 0 "},
    };
    for (const auto& [line, text] : expected)
        EXPECT_EQ(lines[line - 1], QString::fromUtf8(text)) << "line " << line;
    // Spacings and results of the parts present (A..D) as the screen shows
    // them; none for E, F and G.
    Form7& f7 = forms().get<Form7>();
    for (int i = 0; i < kSectionPartCount; ++i) {
        const Form7::Row r = f7.row(static_cast<SectionPart>(i));
        const int results = i < 6 ? 149 + i : 173;
        const int step = i < 6 ? 6 : 1;
        const std::pair<int, QString> shown[] = {
            {128 + i, r.calcSpacing->Caption()}, {135 + i, r.designSpacing->Text()}, {results, r.concrete->Caption()},
            {results + step, r.steel->Caption()}, {results + 2 * step, r.shear->Caption()},
            {results + 3 * step, r.verdict->Caption()},
        };
        for (const auto& [line, text] : shown) {
            EXPECT_EQ(lines[line - 1], text) << "line " << line;
            EXPECT_EQ(text.isEmpty(), i >= 4) << "line " << line;
        }
    }
    // The whole file, as kept among the fixtures.
    expectFixture(bytes, "building_normal_fence.rcy");
}

TEST_F(ProjectScreens, RoadSeismicDesignWithKeyIsItsFixture) {
    enterDesign(DesignCase{"RoadSeismicKey", true, true, true, true, true});
    if (HasFatalFailure()) return;
    const QString p = path(QStringLiteral("road.rcy"));
    saveAs(p);
    const QByteArray bytes = bytesOf(p);
    const ProjectFileReadResult r = parseProjectFile(bytes);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    // Computed KA on the section screen, and every part present with its bar
    // (a toe of 0.4 m has no middle section F).
    EXPECT_EQ(r.file.line(118), "False");
    EXPECT_EQ(r.file.line(119), "True");
    for (int n = 121; n <= 127; ++n)
        EXPECT_EQ(r.file.line(n), n == 121 ? " 4 " : n == 126 ? "-1 " : " 2 ") << "line " << n;
    expectFixture(bytes, "road_seismic_key.rcy");
}

TEST_F(ProjectScreens, CodePage932TextsSurviveOpenAndOverwriteSave) {
    const QString site = QStringLiteral("　～①㈱－\\現場");
    enterConditions(DesignCase{"cp932"}, site);
    forms().get<Form3>().cbo1->setText(QStringLiteral("関東ローム"));
    enterWall(DesignCase{"cp932"});
    if (HasFatalFailure()) return;
    enterSection(DesignCase{"cp932"});   // a finished design, which opens without a word
    if (HasFatalFailure()) return;
    const QString p = path(QStringLiteral("cp932.rcy"));
    saveAs(p);
    const QByteArray saved = bytesOf(p);
    ASSERT_TRUE(saved.contains(QByteArray("\x81\x40\x81\x60\x87\x40")));

    restartProgram();
    open(p);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(forms().get<Form3>().Text1->Text(), site);
    EXPECT_EQ(forms().get<Form3>().cbo1->Text(), QStringLiteral("関東ローム"));
    sh->setNextAnswer(MsgAnswer::OK);
    mw->FileUpdate();
    EXPECT_EQ(bytesOf(p), saved);
}

TEST_F(ProjectScreens, InputMethodCharactersAreSavedAsTheCodePagesOwn) {
    enterConditions(DesignCase{"ime"}, QString(QChar(0x301C)) + QChar(0x2212));
    enterWall(DesignCase{"ime"});
    if (HasFatalFailure()) return;
    const QString p = path(QStringLiteral("ime.rcy"));
    saveAs(p);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(bytesOf(p).contains(QByteArray("\r\n\x81\x60\x81\x7c\r\n")));
}

// ---- read-time reactions and lenient forms ----------------------------------------

class ProjectReactions : public ProjectScreens {
protected:
    // A saved design's lines, edited, opened in a fresh program.
    QStringList savedLines() {
        enterDesign(DesignCase{"base"});
        const QString p = path(QStringLiteral("base.rcy"));
        saveAs(p);
        const ProjectFileReadResult r = readProjectFile(p);
        EXPECT_TRUE(r.ok);
        return r.file.lines();
    }
    void openLines(const QStringList& lines, const char* eol = "\r\n") {
        QByteArray b;
        QStringEncoder enc("windows-31j");
        for (const QString& l : lines)
            b += enc.encode(l) + eol;
        const QString p = path(QStringLiteral("edited.rcy"));
        writeBytes(p, b);
        restartProgram();
        open(p);
    }
};

TEST_F(ProjectReactions, ChoicesRecomputeWhatTheyStandFor) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    l[13 - 1] = "9.99";     // μ as stored ...
    l[24 - 1] = "False";
    l[25 - 1] = "True";     // ... replaced by tan φB
    l[18 - 1] = "12";       // cohesion as stored ...
    l[26 - 1] = "False";
    l[27 - 1] = "True";     // ... replaced by "0"
    openLines(l);
    // The μ the file holds is not the one its choice stands for: the open
    // puts the computed one in its box and says so, as it says so of KA and
    // δ, after the cohesion's "0".
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("\nファイルの「土の粘着力」12 を 0 に変えました。"
                                                      "\nファイルの底盤の摩擦係数 μ=9.99 を計算した値 0.577 に変えました。")))
        << lastMessage().toStdString();
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
    Form3& f3 = forms().get<Form3>();
    EXPECT_EQ(f3.Text9->Text(), "0.577");
    EXPECT_EQ(f3.Text14->Text(), "0");
    EXPECT_TRUE(f3.opt6->Value());
    EXPECT_TRUE(f3.opt8->Value());
    EXPECT_EQ(f3.cbo1->Text(), l[5 - 1]);
    EXPECT_GE(f3.cbo1->ListIndex(), 0) << "the list holds the practice's soils and the stored one is chosen";
}

// Without a toe the front-soil choice is hidden, but it stays as the file
// holds it (the engineer's choice, saved back), whichever it is.
TEST_F(ProjectReactions, NoToeHidesTheFrontSoilChoiceAndKeepsIt) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    l[39 - 1] = "0";   // toe length
    l[35 - 1] = "0";   // toe end
    const std::pair<const char*, const char*> choices[] = {{"True", "False"}, {"False", "True"}, {"False", "False"}};
    for (const auto& [counted, notCounted] : choices) {
        SCOPED_TRACE(counted);
        l[67 - 1] = counted;
        l[68 - 1] = notCounted;
        openLines(l);
        Form4& f4 = forms().get<Form4>();
        EXPECT_FALSE(f4.Frame2->Visible());
        EXPECT_EQ(f4.opt3->Value(), l[67 - 1] == "True");
        EXPECT_EQ(f4.opt4->Value(), l[68 - 1] == "True");
        const ProjectFile again = projectFileFromScreens();
        EXPECT_EQ(again.line(67), l[67 - 1]);
        EXPECT_EQ(again.line(68), l[68 - 1]);
    }
}

TEST_F(ProjectReactions, LenientFormsAndLineEnds) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    const QByteArray canonical = bytesOf(path(QStringLiteral("base.rcy")));
    for (int n = 1; n <= projectfile::kAllLines; ++n) {
        const ProjectValueForm form = projectfile::lineSpec(n).form;
        if (form == ProjectValueForm::Choice || form == ProjectValueForm::Shown)
            l[n - 1] = l[n - 1] == "True" ? (n % 2 ? "TRUE" : "-1") : (n % 2 ? "false" : "0");
        else if (form == ProjectValueForm::Check || form == ProjectValueForm::Position)
            l[n - 1] = l[n - 1].trimmed();
    }
    ASSERT_EQ(l[122 - 1], "2");
    l[122 - 1] = "2.0";   // a whole number written with a fraction: D13 again
    l[123 - 1] = "+2";    // ... and with its sign
    openLines(l, "\n");
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened);
    const QString again = path(QStringLiteral("again.rcy"));
    saveAs(again);
    EXPECT_EQ(bytesOf(again), canonical) << "read leniently, written in the one form";
}

TEST_F(ProjectReactions, WallFrictionFlagIsKeptAsReadAndWrittenBack) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    for (const char* flag : {"", "0"}) {
        l[projectfile::kDesignLines - 1] = QString::fromUtf8(flag);
        openLines(l);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(QString::fromUtf8(flag)));
        EXPECT_NE(designModel().DeltaComputedFlag, TaggedValue(1));
        const QString again = path(QStringLiteral("again.rcy"));
        QFile::remove(again);
        saveAs(again);
        const ProjectFileReadResult r = readProjectFile(again);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.file.text(projectfile::kDesignLines), QString::fromUtf8(flag));
    }
    // A wall friction computed for the seismic case is no design of the
    // normal case (this one): "常時" sets the flag back, and so does the open,
    // saying so.
    l[projectfile::kDesignLines - 1] = QStringLiteral(" 1 ");
    openLines(l);
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("「壁面摩擦角の計算」を消去しました。"))) << lastMessage().toStdString();
    EXPECT_EQ(designModel().DeltaComputedFlag, TaggedValue(0));
}

TEST_F(ProjectReactions, FileOfTheDesignAloneLeavesTheRoadKeyAtItsDesignValues) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    while (l.size() > projectfile::kDesignLines)
        l.removeLast();
    // A road key left over in this program run must not reach the opened design.
    forms().get<Form26>().txt1->setText(QStringLiteral("0.5"));
    QByteArray b;
    QStringEncoder enc("windows-31j");
    for (const QString& s : l)
        b += enc.encode(s) + "\r\n";
    const QString p = path(QStringLiteral("short.rcy"));
    writeBytes(p, b);
    open(p);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(forms().get<Form26>().txt1->Text(), "");
}

TEST_F(ProjectReactions, FailingReplayIsReportedOnceAndLeavesTheDesignUnfinished) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    l[37 - 1] = "0";   // stem bottom thickness
    l[38 - 1] = "0";   // heel
    l[39 - 1] = "0";   // toe: no base at all
    l[34 - 1] = "0";
    l[35 - 1] = "0";
    openLines(l);
    ASSERT_EQ(sh->messages().size(), 1u) << sh->messageTexts().join("/").toStdString();
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
    EXPECT_EQ(designModel().SlidingSafetyFactor, 0.0f);
    for (int b : {3, 5, 6})
        EXPECT_FALSE(mw->toolbarButtonEnabled(b)) << b;
    Form4& f4 = forms().get<Form4>();
    EXPECT_FALSE(f4.Label26->Visible());
    EXPECT_FALSE(f4.Label38->Visible());
    EXPECT_EQ(forms().get<Form3>().Caption(), path(QStringLiteral("edited.rcy")));
}

TEST_F(ProjectReactions, PositionOutsideTheCatalogueLeavesItsListAsItIs) {
    const QStringList saved = savedLines();
    if (HasFatalFailure()) return;
    for (const char* position : {" 21 ", "-2 ", " 32767 "}) {
        QStringList l = saved;
        l[122 - 1] = QString::fromUtf8(position);   // part B
        openLines(l);
        Form7& f7 = forms().get<Form7>();
        EXPECT_EQ(f7.Combo2->ListIndex(), -1) << position << ": as the fresh screen holds it";
        EXPECT_EQ(f7.Combo1->ListIndex(), 4) << position;
        // Part B is present without a bar: the stress check would not have passed it.
        ASSERT_EQ(sh->messages().size(), 1u) << position;
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
        EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
        EXPECT_FALSE(vbEnabled(f7.cmd7));
    }
}

// The section KA box emptied: the replay cannot work out the parts with
// it, and "断面計算 >", which the person presses next, carries the design
// conditions' KA over and takes the bars back. The open does the same and
// names each bar it took back, stopping where "応力度計算" then stops.
TEST_F(ProjectReactions, SectionReplayWithoutCoefficientHandsOverAsThePressDoesAndNamesTheBars) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    l[120 - 1] = "";   // the section KA box
    openLines(l);
    ASSERT_EQ(sh->messages().size(), 1u) << sh->messageTexts().join("/").toStdString();
    EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::OpenedIncomplete);
    Form7& f7 = forms().get<Form7>();
    EXPECT_EQ(f7.Text7->Text(), formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.0#")));
    EXPECT_EQ(f7.Combo1->ListIndex(), -1);
    EXPECT_EQ(f7.Combo2->ListIndex(), -1);
    const QString said = lastMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("「鉄筋の種類（Ａ）」")) && said.contains(QStringLiteral("「鉄筋の種類（Ｂ）」")))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("鉄筋の種類を選択してください。（%1）").arg(f7.row(SectionPart::A).caption->Caption())))
        << said.toStdString();
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
}

// A file whose box holds text that is not wholly one number opens as it
// is (the box shows the text, the replay reads its leading number); the
// next check of the screen names the box.
TEST_F(ProjectReactions, ABoxThatIsNotWhollyANumberOpensAsItIsAndIsNamedByTheNextCheck) {
    const QStringList saved = savedLines();
    if (HasFatalFailure()) return;
    {
        QStringList l = saved;
        l[136 - 1] = "1,50";  // the design spacing of B
        openLines(l);
        Form7& f7 = forms().get<Form7>();
        EXPECT_EQ(f7.Text2->Text(), "1,50");
        // The person's path to the section screen: "寸法の入力 >",
        // "安定性の検討", then "断面計算 >" (the rows of this wall).
        Form4& f4 = forms().get<Form4>();
        forms().get<Form3>().cmd3->click();
        f4.cmd3->click();
        f4.cmd1->click();
        ASSERT_TRUE(f7.isVisible()) << sh->messageTexts().join("/").toStdString();
        EXPECT_EQ(f7.Text2->Text(), "1,50");
        sh->reset();
        f7.cmd1->click();   // "応力度計算"
        EXPECT_EQ(lastMessage(), QStringLiteral("設計上の鉄筋の間隔を入力してください。"));
        EXPECT_EQ(f7.focusWidget(), f7.Text2);
    }
    {
        QStringList l = saved;
        l[38 - 1] = "1,5";    // the heel length
        openLines(l);
        Form4& f4 = forms().get<Form4>();
        EXPECT_EQ(f4.Text12->Text(), "1,5");
        sh->reset();
        f4.cmd3->click();   // "安定性の検討"
        EXPECT_EQ(lastMessage(), QStringLiteral("入力値では安定計算ができません。入力値を確認してください。（かかと版の長さ）"));
        EXPECT_EQ(f4.focusWidget(), f4.Text12);
    }
}

// The reinforcement drawing of the design open now, as text and segments.
QStringList drawingOfOpenDesign() {
    RecordingSurface s;
    writeReinforcementDrawing(s, designModel(), forms().get<Form7>().drawingChoices());
    QStringList out;
    for (const RecordedPrint& p : s.page().prints)
        out << QStringLiteral("%1 %2 %3").arg(p.x).arg(p.y).arg(p.text());
    for (const RecordedLine& l : s.page().lines)
        out << QStringLiteral("%1 %2 %3 %4").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
    return out;
}

TEST_F(ProjectReactions, DrawingOfAnOpenedDesignDoesNotDependOnTheDesignOpenBefore) {
    QStringList l = savedLines();   // heel 1.2 m: part D with its bar
    if (HasFatalFailure()) return;
    ASSERT_FALSE(designModel().BarName[SectionPart::D].isEmpty());
    // The same wall with a heel of 0.8 m: no middle section D.
    l[38 - 1] = "0.8";
    for (int n : {131, 138, 152, 158, 164, 170})
        l[n - 1] = "";
    l[124 - 1] = "-1 ";
    QByteArray b;
    QStringEncoder enc("windows-31j");
    for (const QString& s : l)
        b += enc.encode(s) + "\r\n";
    const QString p = path(QStringLiteral("short heel.rcy"));
    writeBytes(p, b);

    open(p);   // after the design with part D, in the same program run
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const QStringList afterOther = drawingOfOpenDesign();
    restartProgram();
    open(p);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(drawingOfOpenDesign().join("\n").toStdString(), afterOther.join("\n").toStdString());
}

TEST_F(ProjectReactions, KeyWithoutHeightAsksNothingWhileLoading) {
    QStringList l = savedLines();
    if (HasFatalFailure()) return;
    l[69 - 1] = "False";
    l[70 - 1] = "True";   // key present ...
    l[80 - 1] = "";       // ... without a height
    openLines(l);
    EXPECT_TRUE(sh->modals().empty()) << "no key dialog during the load";
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(sh->messages()[0].text.contains(QStringLiteral("突起の計算をしてください。")));
    EXPECT_EQ(designModel().SectionCalcDone, TaggedValue(0));
}

// ---- refused files ----------------------------------------------------------------

TEST_F(ProjectScreens, BadFilesAreRefusedAndChangeNothing) {
    enterDesign(DesignCase{"open design"});
    if (HasFatalFailure()) return;
    const QString current = path(QStringLiteral("current.rcy"));
    saveAs(current);
    const QByteArray good = bytesOf(current);
    sh->reset();

    QStringList goodLines = QString::fromLatin1(good).split(QStringLiteral("\r\n"));
    auto linesBytes = [](const QStringList& l, int count) {
        QByteArray b;
        for (int i = 0; i < count && i < l.size(); ++i)
            b += l[i].toLatin1() + "\r\n";
        return b;
    };
    QByteArray withNul = good;
    withNul.replace("\r\nA\r\n", QByteArray("\r\nA\0\r\n", 5));
    QByteArray notCp932 = good;
    notCp932.replace("\r\nA\r\n", "\r\n\x82\xff\r\n");
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131) & 0xff);
    QByteArray huge = good + QByteArray(projectfile::kMaxFileBytes, 'x');
    QByteArray badCheck = good;
    badCheck.replace("\r\n 0 \r\n", "\r\n 7 \r\n");

    struct Bad { const char* name; QByteArray bytes; };
    const Bad bad[] = {
        {"empty", QByteArray()},
        {"truncated", linesBytes(goodLines, 150)},
        {"179 lines", linesBytes(goodLines, 179)},
        {"nul", withNul},
        {"not cp932", notCp932},
        {"binary", binary},
        {"over 1 MiB", huge},
        {"check 7", badCheck},
    };
    QStringList paths;
    for (const Bad& b : bad) {
        const QString p = path(QString::fromUtf8(b.name) + ".rcy");
        writeBytes(p, b.bytes);
        paths << p;
    }
    paths << dir.path();   // a folder
    const QString fifo = path(QStringLiteral("pipe.rcy"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    paths << fifo << path(QStringLiteral("missing.rcy"));

    const ScreenState before = screenState();
    Form3* f3 = &forms().get<Form3>();
    Form4* f4 = &forms().get<Form4>();
    const QString site = f3->Text1->Text();
    for (const QString& p : paths) {
        sh->reset();
        open(p);
        ASSERT_EQ(sh->messages().size(), 1u) << p.toStdString();
        EXPECT_TRUE(sh->messages()[0].text.contains(p)) << sh->messages()[0].text.toStdString();
        EXPECT_EQ(sh->messages()[0].title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Refused);
        FormRegistry::flushDiscarded();
        EXPECT_EQ(&forms().get<Form3>(), f3) << "the open screens were not reset";
        EXPECT_EQ(&forms().get<Form4>(), f4);
        EXPECT_EQ(f3->Text1->Text(), site);
        EXPECT_EQ(f3->Caption(), current);
        EXPECT_EQ(mw->CommonDialog1FileName(), current);
        const ScreenState after = screenState();
        EXPECT_EQ(after.rows.join("\n").toStdString(), before.rows.join("\n").toStdString()) << p.toStdString();
        EXPECT_EQ(after.print, before.print);
        EXPECT_EQ(after.slidingFactor, before.slidingFactor);
    }
    EXPECT_EQ(bytesOf(current), good);
}

TEST_F(ProjectScreens, CancelledOpenChangesNothing) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString current = path(QStringLiteral("current.rcy"));
    saveAs(current);
    sh->reset();
    open(QString());   // cancelled
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(mw->CommonDialog1FileName(), current);
    ASSERT_EQ(sh->fileDialogs().size(), 1u);
    EXPECT_EQ(sh->fileDialogs()[0].title, QStringLiteral("ルミナフを開く"));
    EXPECT_EQ(sh->fileDialogs()[0].filter, QStringLiteral("ルミナフ(.rcy)|*.rcy"));
}

// ---- saving ------------------------------------------------------------------------

TEST_F(ProjectScreens, SaveAsAsksBeforeReplacingAFileAndAdoptsTheNameOnlyWhenWritten) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString a = path(QStringLiteral("a.rcy"));
    const QString b = path(QStringLiteral("b.rcy"));

    // Cancelled dialog: nothing written, nothing asked, no name.
    sh->setNextFileName(QString());
    mw->Men_FSav_Click();
    EXPECT_TRUE(sh->messages().empty());
    ASSERT_EQ(sh->fileDialogs().size(), 1u);
    EXPECT_EQ(sh->fileDialogs()[0].title, QStringLiteral("ルミナフの保存"));
    EXPECT_EQ(sh->fileDialogs()[0].filter, QStringLiteral("ルミナフ(.rcy)|*.rcy"));
    EXPECT_FALSE(sh->fileDialogs()[0].confirmOverwrite);
    EXPECT_EQ(mw->CommonDialog1FileName(), "");

    // A new name: written without a question.
    saveAs(a);
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(mw->CommonDialog1FileName(), a);

    // An existing name: the question; No keeps both the file and the current name.
    writeBytes(b, "other");
    ::chmod(b.toLocal8Bit().constData(), 0);   // existing, even if it could not be read
    sh->setNextAnswer(MsgAnswer::No);
    saveAs(b);
    ASSERT_EQ(sh->messages().size(), 1u);
    const MessageRequest& q = sh->messages()[0];
    EXPECT_EQ(q.text, QStringLiteral("同名ファイルがあります。上書き保存しますか？"));
    EXPECT_EQ(q.title, QStringLiteral("上書き保存の確認"));
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Critical);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    ::chmod(b.toLocal8Bit().constData(), 0600);
    EXPECT_EQ(bytesOf(b), QByteArray("other"));
    EXPECT_EQ(mw->CommonDialog1FileName(), a);
    EXPECT_EQ(forms().get<Form3>().Caption(), a);

    // Yes replaces the whole file.
    sh->setNextAnswer(MsgAnswer::Yes);
    saveAs(b);
    EXPECT_EQ(bytesOf(b), bytesOf(a));
    EXPECT_EQ(mw->CommonDialog1FileName(), b);
    EXPECT_EQ(forms().get<Form3>().Caption(), b);
}

TEST_F(ProjectScreens, FailedSavesSaySoAndKeepTheFileTheNameAndTheCaption) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString a = path(QStringLiteral("a.rcy"));
    saveAs(a);
    const QByteArray before = bytesOf(a);
    forms().get<Form3>().Text1->setText(QStringLiteral("変更後"));
    sh->reset();

    const ProjectFileSink prev = setProjectFileSink([](const QString&, const QByteArray&) {
        return ProjectFileWriteResult{false, QStringLiteral("ディスクがいっぱいです。")};
    });
    // Save-as onto a new name.
    const QString b = path(QStringLiteral("b.rcy"));
    saveAs(b);
    // Overwrite-save.
    sh->setNextAnswer(MsgAnswer::OK);
    mw->FileUpdate();
    setProjectFileSink(prev);

    ASSERT_EQ(sh->messages().size(), 3u) << sh->messageTexts().join("/").toStdString();
    EXPECT_TRUE(sh->messages()[0].text.contains(b));
    EXPECT_TRUE(sh->messages()[0].text.contains(QStringLiteral("ディスクがいっぱいです。")));
    EXPECT_TRUE(sh->messages()[2].text.contains(a));
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_EQ(bytesOf(a), before);
    EXPECT_EQ(mw->CommonDialog1FileName(), a);
    EXPECT_EQ(forms().get<Form3>().Caption(), a);

    // A text the file cannot hold: refused naming the field, nothing written.
    sh->reset();
    forms().get<Form3>().Text1->setText(QStringLiteral("現場\n二行目"));
    sh->setNextAnswer(MsgAnswer::OK);
    mw->FileUpdate();
    ASSERT_EQ(sh->messages().size(), 2u);
    EXPECT_TRUE(sh->messages()[1].text.contains(QStringLiteral("築造地")));
    EXPECT_EQ(bytesOf(a), before);
}

// A real write that fails part way (the file may not grow past 512 bytes in the
// child that saves, while a design's file is larger): Save-as over an existing
// file and Overwrite-save say so with the reason, and the files on disk, the
// current name and the caption stay as they were.
TEST_F(ProjectScreens, SavesThatCannotBeWrittenWholeLeaveTheOldFiles) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString a = path(QStringLiteral("a.rcy"));
    const QString b = path(QStringLiteral("b.rcy"));
    saveAs(a);
    const QByteArray before = bytesOf(a);
    ASSERT_GT(before.size(), 512);
    writeBytes(b, "an older design");
    forms().get<Form3>().Text1->setText(QStringLiteral("変更後"));
    sh->reset();

    const std::string got = rctest::inChild([&] {
        rctest::limitFileSize(512);
        QStringList out;
        sh->setNextAnswer(MsgAnswer::Yes);   // replace b.rcy
        saveAs(b);
        out << mw->CommonDialog1FileName() << forms().get<Form3>().Caption();
        sh->setNextAnswer(MsgAnswer::OK);    // overwrite a.rcy
        mw->FileUpdate();
        out << mw->CommonDialog1FileName() << forms().get<Form3>().Caption();
        out << sh->messageTexts();
        return out.join(QStringLiteral("\n--\n")).toStdString();
    });
    const QStringList seen = QString::fromStdString(got).split(QStringLiteral("\n--\n"));
    ASSERT_EQ(seen.size(), 8) << got;
    EXPECT_EQ(seen[0], a);
    EXPECT_EQ(seen[1], a);
    EXPECT_EQ(seen[2], a);
    EXPECT_EQ(seen[3], a);
    EXPECT_EQ(seen[4], QStringLiteral("同名ファイルがあります。上書き保存しますか？"));
    EXPECT_EQ(seen[5], QStringLiteral("ファイルを保存できませんでした。\n%1\nファイルが大きすぎます。").arg(b));
    EXPECT_EQ(seen[6], QStringLiteral("上書き保存してもよろしいですか？"));
    EXPECT_EQ(seen[7], QStringLiteral("ファイルを保存できませんでした。\n%1\nファイルが大きすぎます。").arg(a));
    EXPECT_EQ(bytesOf(a), before);
    EXPECT_EQ(bytesOf(b), QByteArray("an older design"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.rcy", "b.rcy"}));
}

// A name typed without an extension is saved with the project file's own, so
// the open dialog's filter shows it; the question for an existing file is
// asked for that name. A name with an extension stays as typed.
TEST_F(ProjectScreens, SaveAsAddsTheProjectExtensionToANameWithoutOne) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString typed = path(QStringLiteral("design1"));
    const QString saved = path(QStringLiteral("design1.rcy"));
    saveAs(typed);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(readProjectFile(saved).ok);
    EXPECT_FALSE(QFileInfo::exists(typed));
    EXPECT_EQ(mw->CommonDialog1FileName(), saved);
    EXPECT_EQ(forms().get<Form3>().Caption(), saved);

    // Typed again: design1.rcy is there, so the question comes; No keeps it.
    const QByteArray first = bytesOf(saved);
    forms().get<Form3>().Text1->setText(QStringLiteral("変更後"));
    sh->setNextAnswer(MsgAnswer::No);
    saveAs(typed);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(sh->messages()[0].text, QStringLiteral("同名ファイルがあります。上書き保存しますか？"));
    EXPECT_EQ(bytesOf(saved), first);
    sh->setNextAnswer(MsgAnswer::Yes);
    saveAs(typed);
    EXPECT_EQ(sh->messages().size(), 2u);
    EXPECT_NE(bytesOf(saved), first);
    EXPECT_FALSE(QFileInfo::exists(typed));

    struct Name { const char* typed; const char* saved; };
    const Name names[] = {{"wall.", "wall.rcy"}, {"wall.txt", "wall.txt"}, {"wall.v2", "wall.v2"}, {"w.RCY", "w.RCY"}};
    for (const Name& n : names) {
        sh->reset();
        saveAs(path(QString::fromUtf8(n.typed)));
        EXPECT_TRUE(sh->messages().empty()) << n.typed;
        EXPECT_EQ(mw->CommonDialog1FileName(), path(QString::fromUtf8(n.saved)));
        EXPECT_TRUE(QFileInfo::exists(path(QString::fromUtf8(n.saved)))) << n.typed;
    }
}

// A folder of the name Save-as would write can never be replaced by the
// file: refused at once with the reason, before any question whether to
// replace it, whether the name was typed with ".rcy" or had it appended.
TEST_F(ProjectScreens, SaveAsOntoAFolderIsRefusedBeforeAnyQuestion) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString a = path(QStringLiteral("a.rcy"));
    saveAs(a);
    const QString folder = path(QStringLiteral("x.rcy"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& typed : {path(QStringLiteral("x")), folder}) {
        sh->reset();
        saveAs(typed);
        ASSERT_EQ(sh->messages().size(), 1u) << sh->messageTexts().join("/").toStdString();
        EXPECT_EQ(sh->messages()[0].text,
                  QStringLiteral("ファイルを保存できませんでした。\n%1\n同じ名前のフォルダーがあります。").arg(folder));
        EXPECT_EQ(sh->messages()[0].title, QStringLiteral("エラーメッセージ"));
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(QDir(folder).isEmpty());
        EXPECT_EQ(mw->CommonDialog1FileName(), a);
        EXPECT_EQ(forms().get<Form3>().Caption(), a);
    }
}

// Open and Save-as start in the current design's folder, Save-as with the
// design's name; a design without a file starts where the last file was
// chosen in this session (even one refused); before any, in the program's
// folder, which the dialog replaces by the home folder here.
TEST_F(ProjectScreens, FileDialogsStartInTheDesignsFolderElseTheLastOneUsed) {
    forgetFolderUsed();
    const QString programFolder = QStringLiteral("C:\\ルミナフ\\");
    open(QString());
    ASSERT_EQ(sh->fileDialogs().size(), 1u);
    EXPECT_EQ(sh->fileDialogs()[0].initialFolder, programFolder);
    EXPECT_EQ(fileDialogStart(sh->fileDialogs()[0]), QDir::homePath());

    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString one = path(QStringLiteral("one")), two = path(QStringLiteral("two 二"));
    ASSERT_TRUE(QDir().mkpath(one) && QDir().mkpath(two));
    struct Asked { QString title, folder, name, start; };
    auto asked = [&](auto command) {
        sh->reset();
        command();   // cancelled
        EXPECT_EQ(sh->fileDialogs().size(), 1u);
        if (sh->fileDialogs().empty()) return Asked{};
        const FileDialogRequest& r = sh->fileDialogs().back();
        return Asked{r.title, r.initialFolder, r.fileName, fileDialogStart(r)};
    };
    auto saveDialog = [&] { return asked([&] { mw->Men_FSav_Click(); }); };
    auto openDialog = [&] { return asked([&] { mw->Men_FOpn->trigger(); }); };

    // A design never saved: the program's folder, no name.
    Asked s = saveDialog();
    EXPECT_EQ(s.folder, programFolder);
    EXPECT_EQ(s.name, QString());

    // Saved into one: both dialogs start there, Save-as with the name.
    saveAs(QDir(one).filePath(QStringLiteral("擁壁A")));   // saved as 擁壁A.rcy
    s = saveDialog();
    EXPECT_EQ(s.title, QStringLiteral("ルミナフの保存"));
    EXPECT_EQ(s.folder, one);
    EXPECT_EQ(s.name, QStringLiteral("擁壁A.rcy"));
    EXPECT_EQ(s.start, QDir(one).filePath(QStringLiteral("擁壁A.rcy")));
    Asked o = openDialog();
    EXPECT_EQ(o.title, QStringLiteral("ルミナフを開く"));
    EXPECT_EQ(o.folder, one);
    EXPECT_EQ(o.name, QString());
    EXPECT_EQ(o.start, one);

    // Right after a save into another folder: that folder.
    saveAs(QDir(two).filePath(QStringLiteral("b.rcy")));
    EXPECT_EQ(openDialog().folder, two);
    EXPECT_EQ(saveDialog().name, QStringLiteral("b.rcy"));

    // Opened from one: one again.
    open(QDir(one).filePath(QStringLiteral("擁壁A.rcy")));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    s = saveDialog();
    EXPECT_EQ(s.folder, one);
    EXPECT_EQ(s.name, QStringLiteral("擁壁A.rcy"));

    // No design file: where the last file was chosen, a refused one too.
    mw->Men_FNew->trigger();
    ASSERT_EQ(mw->CommonDialog1FileName(), QString());
    EXPECT_EQ(openDialog().folder, one);
    const QString notes = QDir(two).filePath(QStringLiteral("notes.txt"));
    writeBytes(notes, "not a design\n");
    sh->reset();
    open(notes);
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Refused);
    o = openDialog();
    EXPECT_EQ(o.folder, two);
    EXPECT_EQ(o.name, QString());

    // The design's folder gone: the last folder used, while it is there.
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    const QString gone = path(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    saveAs(QDir(gone).filePath(QStringLiteral("c.rcy")));
    open(QString());   // the open dialog cancelled: no folder noted
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_EQ(openDialog().folder, programFolder) << "the last folder used was the design's own";
    sh->reset();
    open(notes);
    EXPECT_EQ(openDialog().folder, two);
}

// Another program's file is named as such, with the technical reason after
// it; a file that cannot be read keeps its own reason alone.
TEST_F(ProjectScreens, OtherProgramsFilesAreSaidNotToBeProjectFiles) {
    const QString pdf = path(QStringLiteral("report.pdf"));
    {
        QPdfWriter w(pdf);
        QPainter p(&w);
        p.drawText(QPointF(100, 100), QStringLiteral("擁壁の計算書"));
    }
    const QString utf8 = path(QStringLiteral("memo.txt"));
    writeBytes(utf8, QStringLiteral("擁壁の設計メモ\n高さ 3.0 m、底版幅 2.4 m\n").toUtf8());
    const QString longUtf8 = path(QStringLiteral("list.txt"));
    QByteArray lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("%1 行目：擁壁の設計メモ\r\n").arg(i + 1).toUtf8();
    writeBytes(longUtf8, lines);

    for (const QString& p : {pdf, utf8, longUtf8}) {
        sh->reset();
        open(p);
        ASSERT_EQ(sh->messages().size(), 1u) << p.toStdString();
        const QString text = sh->messages()[0].text;
        const QString head = QStringLiteral("ファイルを開けません。\n%1\nプロジェクトファイルではありません。\n").arg(p);
        EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
        EXPECT_GT(text.size(), head.size()) << "no technical reason after it";
        EXPECT_EQ(lastProjectOpenResult(), ProjectOpenResult::Refused);
    }
    sh->reset();
    open(path(QStringLiteral("missing.rcy")));
    EXPECT_EQ(lastMessage(),
              QStringLiteral("ファイルを開けません。\n%1\nファイルまたはフォルダーがありません。").arg(path(QStringLiteral("missing.rcy"))));
}

TEST_F(ProjectScreens, OverwriteSaveCancelledOrWithoutAFile) {
    enterDesign(DesignCase{"design"});
    if (HasFatalFailure()) return;
    // No current file: it is Save-as.
    const QString a = path(QStringLiteral("a.rcy"));
    sh->setNextFileName(a);
    mw->FileUpdate();
    EXPECT_EQ(sh->fileDialogs().size(), 1u);
    EXPECT_EQ(mw->CommonDialog1FileName(), a);
    const QByteArray saved = bytesOf(a);
    ASSERT_FALSE(saved.isEmpty());

    forms().get<Form3>().Text1->setText(QStringLiteral("変更後"));
    sh->setNextAnswer(MsgAnswer::Cancel);
    mw->FileUpdate();
    EXPECT_EQ(bytesOf(a), saved);
    sh->setNextAnswer(MsgAnswer::OK);
    mw->FileUpdate();
    EXPECT_NE(bytesOf(a), saved);
}

}  // namespace
