// Every number the program reads has its row in the table of ranges
// (model/number_ranges.h): each text or caption line of the project file and
// each text box of every screen and dialog either names a row or is listed
// as holding no number, with its reason. A box or a line added without its
// row fails here.
#include "project_screen_fixture.h"
#include "test_support.h"

#include "app/Form13.h"
#include "conditions/Form10.h"
#include "conditions/Form23.h"
#include "conditions/Form9.h"
#include "model/number_ranges.h"
#include "report/Form15.h"
#include "platform/numbers.h"

#include <QDir>

#include <map>
#include <set>

namespace {

using F = ProjectValueForm;

struct Box {
    QString form;
    VbTextBox* box;
};

template <class Form>
void boxesOf(std::vector<Box>& out, const char* name) {
    for (VbTextBox* b : forms().get<Form>().template findChildren<VbTextBox*>()) out.push_back({QString::fromUtf8(name), b});
}

// Every screen and dialog that can hold a text box: the input screens, their
// dialogs, the reference tables, the about box and the print-range dialog.
// (The page viewers are canvases with scroll bars and buttons.)
std::vector<Box> everyTextBox() {
    std::vector<Box> out;
    boxesOf<Form3>(out, "Form3");
    boxesOf<Form25>(out, "Form25");
    boxesOf<Form23>(out, "Form23");
    boxesOf<Form9>(out, "Form9");
    boxesOf<Form10>(out, "Form10");
    boxesOf<Form4>(out, "Form4");
    boxesOf<Form14>(out, "Form14");
    boxesOf<Form21>(out, "Form21");
    boxesOf<Form19>(out, "Form19");
    boxesOf<Form26>(out, "Form26");
    boxesOf<Form7>(out, "Form7");
    boxesOf<Form22>(out, "Form22");
    boxesOf<Form13>(out, "Form13");
    boxesOf<Form15>(out, "Form15");
    return out;
}

bool textLine(int n) {
    const F f = projectfile::lineSpec(n).form;
    return f == F::Text || f == F::Caption;
}

}  // namespace

// The file's lines: each text or caption line has a row or is no number.
TEST(NumberRangeTable, EveryTextLineOfTheFileHasItsRowOrIsNoNumber) {
    for (int n = 1; n <= projectfile::kAllLines; ++n) {
        if (!textLine(n)) continue;
        const QString control = QString::fromUtf8(projectfile::lineSpec(n).control);
        const bool row = numberRangeOf(control) != nullptr, none = holdsNoNumber(control);
        EXPECT_TRUE(row || none) << "line " << n << " " << control.toStdString() << " has no row";
        EXPECT_FALSE(row && none) << "line " << n << " " << control.toStdString() << " is listed twice";
    }
    // Every row is some control's, and every row admitting any value says why.
    std::set<int> used;
    for (const NumberControl* c = numberControlsBegin(); c != numberControlsEnd(); ++c) used.insert(int(c->box));
    for (int i = 0; i < kNumberBoxCount; ++i) {
        EXPECT_TRUE(used.count(i)) << "row " << i << " belongs to no control";
        const NumberRange& r = numberRange(NumberBox(i));
        EXPECT_EQ(int(r.box), i);
        if (r.admits == Admits::Any) {
            EXPECT_TRUE(r.why && *r.why) << "row " << i << " admits any value without a reason";
        }
    }
    for (const NotANumber* t = textsNotNumbersBegin(); t != textsNotNumbersEnd(); ++t)
        EXPECT_TRUE(t->why && *t->why) << t->control;
}

// Every row has its largest value with the reason for it, or says why it
// needs none (an angle, a bound another check asks); and each largest value
// admits ten times every value the designs kept as examples hold on its
// lines (the designs that open finished: the finished ones and those of the
// figures).
TEST(NumberRangeTable, EveryRowHasItsLargestValueOrSaysWhyNone) {
    for (int i = 0; i < kNumberBoxCount; ++i) {
        const NumberRange& r = numberRange(NumberBox(i));
        EXPECT_TRUE(r.upperWhy && *r.upperWhy) << "row " << i << " " << r.name << " gives no reason for its largest value";
        if (r.upper == kNoUpperBound) {
            // None: the kind of row sets one (an angle under 90°, Kv under
            // 1), or another check asks for it.
            EXPECT_TRUE(r.admits == Admits::AngleUpward || r.admits == Admits::AngleEitherWay ||
                        r.admits == Admits::BelowOne || r.admits == Admits::Any)
                << "row " << i << " " << r.name << " has no largest value";
        } else {
            EXPECT_GT(r.upper, 0.0f) << r.name;
            EXPECT_TRUE(admits(r, r.upper)) << r.name;
        }
    }
    int values = 0;
    for (const char* folder : {"finished", "figures", "figures-labels"}) {
        const QDir dir(rctest::sourceDir() + QStringLiteral("/tests/fixtures/") + QString::fromUtf8(folder));
        const QStringList files = dir.entryList({QStringLiteral("*.rcy")}, QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << folder;
        for (const QString& name : files) {
            const ProjectFileReadResult read = readProjectFile(dir.filePath(name));
            ASSERT_TRUE(read.ok) << name.toStdString();
            for (int n = 1; n <= projectfile::kAllLines; ++n) {
                if (!textLine(n)) continue;
                const NumberRange* r = numberRangeOf(QString::fromUtf8(projectfile::lineSpec(n).control));
                const QString text = read.file.text(n);
                if (!r || r->upper == kNoUpperBound || numberBoxMissing(text)) continue;
                const float tenTimes = f32(10.0 * leadingNumber(text));
                ++values;
                EXPECT_LE(tenTimes, r->upper) << name.toStdString() << " line " << n << " \"" << text.toStdString()
                                              << "\": ten times it is above the largest of " << r->name;
            }
        }
    }
    EXPECT_GT(values, 1000);
}

// The screens' boxes, walked through the form registry: a box is found in
// the file by a text put into it alone; the boxes the file does not hold
// are named here by their form.
TEST_F(ProjectScreens, EveryTextBoxOfEveryScreenAndDialogHasItsRowOrIsNoNumber) {
    const std::map<VbTextBox*, QString> outsideTheFile = {{forms().get<Form15>().txt_P, QStringLiteral("Form15.txt_P")}};
    std::set<QString> found;
    const QString marker = QStringLiteral("§this box§");
    for (const Box& b : everyTextBox()) {
        const QString before = b.box->Text();
        b.box->setText(marker);
        const ProjectFile f = projectFileFromScreens();
        b.box->setText(before);
        QString control;
        for (int n = 1; n <= projectfile::kAllLines; ++n)
            if (textLine(n) && f.text(n) == marker) control = QString::fromUtf8(projectfile::lineSpec(n).control);
        if (control.isEmpty()) {
            const auto it = outsideTheFile.find(b.box);
            if (it == outsideTheFile.end()) {
                ADD_FAILURE() << "a text box of " << b.form.toStdString() << " is neither in the file nor named here";
                continue;
            }
            control = it->second;
        }
        EXPECT_TRUE(control.startsWith(b.form + QLatin1Char('.'))) << control.toStdString();
        found.insert(control);
        EXPECT_TRUE(numberRangeOf(control) || holdsNoNumber(control)) << control.toStdString() << " has no row";
    }
    // Every control the table names is a box found here or a line of the file.
    std::set<QString> lines;
    for (int n = 1; n <= projectfile::kAllLines; ++n) lines.insert(QString::fromUtf8(projectfile::lineSpec(n).control));
    for (const NumberControl* c = numberControlsBegin(); c != numberControlsEnd(); ++c) {
        const QString name = QString::fromUtf8(c->control);
        EXPECT_TRUE(found.count(name) || lines.count(name)) << name.toStdString() << " is no control";
    }
    for (const NotANumber* t = textsNotNumbersBegin(); t != textsNotNumbersEnd(); ++t)
        EXPECT_TRUE(lines.count(QString::fromUtf8(t->control))) << t->control;
}

namespace {
QString finishedFixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/finished/") + QString::fromUtf8(name);
}
}  // namespace

// The section screen's own numbers: "応力度計算" refuses a surcharge
// inertia's height or a KA no wall can have, naming the box, as File>Open
// refuses them in a file.
TEST_F(ProjectScreens, TheStressCheckRefusesAHeightOrAKaOutsideItsRow) {
    struct Case {
        VbTextBox* Form7::*box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&Form7::txt_1, "-1", "上載荷重の慣性力の作用位置（断面計算）には0より大きい値を入力してください。"},
        {&Form7::txt_1, "0", "上載荷重の慣性力の作用位置（断面計算）には0より大きい値を入力してください。"},
        {&Form7::Text7, "0", "主働土圧係数（断面計算）には0より大きい値を入力してください。"},
        {&Form7::Text7, "-0.3", "主働土圧係数（断面計算）には0より大きい値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        restartProgram();
        open(finishedFixture("road_d1_no_toe_inertia.rcy"));
        ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
        Form7& f7 = forms().get<Form7>();
        sh->reset();
        type(f7.*c.box, QString::fromUtf8(c.text));
        f7.cmd1->click();   // "応力度計算"
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(designModel().SectionCalcDone, 0);
    }
}

// The seismic check-method dialog's ＯＫ refuses an inertia height of zero
// or less, and "安定性の検討" asks the same of a dialog left so.
TEST_F(ProjectScreens, TheInertiaHeightOfTheStabilityCheckIsAskedOfItsRow) {
    open(finishedFixture("road_d1_computed_ka_tanphi_key_inertia.rcy"));
    ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
    Form21& d = forms().get<Form21>();
    ASSERT_EQ(d.chk1->Value(), 1);
    sh->reset();
    d.txt1->setText(QStringLiteral("-1"));
    d.cmd1->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("上載荷重の慣性力の作用位置には0より大きい値を入力してください。"));
    EXPECT_EQ(forms().get<Form4>().inputRefusal().message,
              QStringLiteral("上載荷重の慣性力の作用位置には0より大きい値を入力してください。"));
    d.txt1->setText(QStringLiteral("1.5"));
    EXPECT_TRUE(d.heightRefusal().isEmpty());
}

// A dimension that is empty, zero where it must not be, or no number is
// refused naming its box, on the screen as from a file.
TEST_F(ProjectScreens, ADimensionRefusedIsNamed) {
    struct Case {
        VbTextBox* Form4::*box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&Form4::Text14, "NaN", "入力値では安定計算ができません。入力値を確認してください。（たて壁前面の勾配）"},
        {&Form4::Text14, "abc", "入力値では安定計算ができません。入力値を確認してください。（たて壁前面の勾配）"},
        {&Form4::Text14, "0,55", "入力値では安定計算ができません。入力値を確認してください。（たて壁前面の勾配）"},
        // A number no wall has: refused by its row.
        {&Form4::Text14, "1e30", "たて壁前面の勾配には5以下の値を入力してください。"},
        {&Form4::Text11, "", "寸法を入力してください。（たて壁の下端厚さ）"},
        {&Form4::Text13, "0", "寸法を入力してください。（つま先版の長さ）"},
        {&Form4::Text19, "", "上載荷重を入力してください。（前面上載荷重）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        restartProgram();
        open(finishedFixture("building_normal_key_all_parts.rcy"));
        ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
        Form4& f4 = forms().get<Form4>();
        f4.Show();
        sh->reset();
        (f4.*c.box)->setText(QString::fromUtf8(c.text));
        f4.cmd3->click();   // "安定性の検討"
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
    }
}

// A long text the open cuts (a box holds 32,767 characters) is quoted where
// the file's and the screen's differ, not cut alike.
TEST(QuotedValues, LongTextsAreQuotedWhereTheyDiffer) {
    const QString file = QString(40000, QChar(0x3042));
    const QString screen = QString(32767, QChar(0x3042));
    const auto [was, now] = projectfile::quotedValues(file, screen);
    EXPECT_NE(was, now);
    EXPECT_EQ(now, QStringLiteral("…あああああ"));
    EXPECT_EQ(was, QStringLiteral("…") + QString(20, QChar(0x3042)) + QStringLiteral("…"));
    // Short texts and texts whose quotes differ already are quoted as they were.
    EXPECT_EQ(projectfile::quotedValues(QStringLiteral("0.5"), QStringLiteral("0.6")),
              std::make_pair(QStringLiteral("0.5"), QStringLiteral("0.6")));
    const QString a = QStringLiteral("abcdefghijklmnopqrstuvwxyz-1"), b = QStringLiteral("abcdefghijklmnopqrstuvwxyz-2");
    EXPECT_EQ(projectfile::quotedValues(a, b), std::make_pair(QStringLiteral("…wxyz-1"), QStringLiteral("…wxyz-2")));
}
