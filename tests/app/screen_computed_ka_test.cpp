// The earth-pressure coefficient of the design-conditions screen: a KA typed
// into its box, then the computed indicator chosen by the person, is the
// formula's KA at once: on the screen, in the check, in the printed report,
// in the saved file and in the design reopened by a fresh program. The
// program's own selection of the indicator computes nothing.
#include "project_screen_fixture.h"

#include "platform/numbers.h"
#include "report/Form15.h"
#include "report/print_sink.h"
#include "test_support.h"

#include <QPrinter>
#include <algorithm>

namespace {

QString fixture(const char* name) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
}

class ComputedKa : public ProjectScreens {
protected:
    // The printed lines of a chapter (Form15's range option) that show KA.
    QStringList kaLines(VbOptionButton* Form15::*range) {
        RecordingSink sink;
        ScopedPrintSink use(&sink);
        sh->onNextModal<Form15>([=](Form15& d) {
            (d.*range)->click();
            d.cmd1->click();
        });
        sh->onNextPrinterChoice([](QPrinter&) {});
        mw->Men_FPrn->trigger();
        QStringList out;
        if (sink.jobs().size() != 1) return {QStringLiteral("nothing printed")};
        for (const RecordedPage& p : sink.jobs().front())
            for (const RecordedPrint& pr : p.prints) {
                QString line;
                for (const RecordedText& t : pr.items) line += t.text;
                if (line.contains(QStringLiteral("KA"))) out << line.trimmed();
            }
        return out;
    }
    // KA as the model holds it, in the box's pattern.
    static QString shownKa() { return formatNumber(designModel().ActiveEarthPressureCoeff, QStringLiteral("0.00#")); }
    // The saved line of the KA box (the 19th box of the design conditions).
    static QString savedKa(const QByteArray& bytes) {
        QStringDecoder dec("windows-31j");
        const QStringList lines = QString(dec.decode(bytes)).split(QStringLiteral("\r\n"));
        return lines.value(18);
    }
};

}  // namespace

TEST_F(ComputedKa, ChoosingTheComputedIndicatorComputesKaForTheCheckTheReportTheFileAndTheReopenedDesign) {
    open(fixture("ka_typed_under_computed_option.rcy"));
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    Form3& f3 = forms().get<Form3>();
    type(f3.Text7, QStringLiteral("0"));   // level backfill: KA may be typed
    f3.cmd6->click();                      // the formula's KA, to compare with
    const QString computed = f3.Text15->Text();
    ASSERT_FALSE(computed.isEmpty());
    ASSERT_NE(computed, QStringLiteral("0.2"));

    QTest::mouseClick(f3.Text15, Qt::LeftButton);
    type(f3.Text15, QStringLiteral("0.2"));
    ASSERT_TRUE(f3.opt1->Value());
    sh->reset();

    QTest::mouseClick(f3.opt2, Qt::LeftButton);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(f3.opt2->Value());
    EXPECT_FALSE(f3.opt1->Value());
    EXPECT_EQ(f3.Text15->Text(), computed);
    EXPECT_TRUE(f3.Text15->Locked());
    EXPECT_EQ(shownKa(), computed);

    f3.cmd3->click();                      // "寸法の入力 >"
    Form4& f4 = forms().get<Form4>();
    f4.cmd3->click();                      // "安定性の検討"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_TRUE(f4.Label26->Visible());
    EXPECT_EQ(shownKa(), computed);

    const QStringList printed = kaLines(&Form15::opt1) + kaLines(&Form15::opt2);
    const QString thrust = QStringLiteral("PA=1/2･KA･γ･H^2=1/2×") + computed + QStringLiteral("×");
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const QString& l) { return l.startsWith(thrust); }))
        << printed.join(QStringLiteral(" | ")).toStdString();
    for (const QString& l : printed) {
        EXPECT_FALSE(l.contains(QStringLiteral("=0.200"))) << l.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("1/2×0.2×"))) << l.toStdString();
    }

    // The section design again, checked, so that the design reopens finished.
    enterSection(DesignCase{});
    const QString file = path(QStringLiteral("computed-ka.rcy"));
    saveAs(file);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(savedKa(bytesOf(file)), computed);

    restartProgram();
    open(file);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    Form3& g3 = forms().get<Form3>();
    EXPECT_TRUE(g3.opt2->Value());
    EXPECT_EQ(g3.Text15->Text(), computed);
    EXPECT_EQ(shownKa(), computed);
    EXPECT_EQ(kaLines(&Form15::opt1) + kaLines(&Form15::opt2), printed);
}

// Choosing the indicator when "計算する" refuses: its message, and the typed
// KA stays typed, in its box and in the check's results on show.
TEST_F(ComputedKa, ARefusedChoiceKeepsTheTypedKa) {
    open(fixture("ka_typed_under_computed_option.rcy"));
    Form3& f3 = forms().get<Form3>();
    type(f3.Text7, QStringLiteral("0"));
    QTest::mouseClick(f3.Text15, Qt::LeftButton);
    type(f3.Text15, QStringLiteral("0.2"));
    f3.Text10->setText(QString());   // "計算する" asks for δ
    sh->reset();

    QTest::mouseClick(f3.opt2, Qt::LeftButton);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("壁背面と土との間の壁面摩擦角を入力してください。"));
    EXPECT_TRUE(f3.opt1->Value());
    EXPECT_FALSE(f3.opt2->Value());
    EXPECT_EQ(f3.Text15->Text(), QStringLiteral("0.2"));
    EXPECT_FALSE(f3.Text15->Locked());
}

// The indicator chosen by the program (opening a design, "計算する" itself)
// or clicked again while chosen computes nothing and withdraws nothing.
TEST_F(ComputedKa, TheProgramsSelectionAndARepeatedClickChangeNothing) {
    open(fixture("ka_typed_under_computed_option.rcy"));
    Form3& f3 = forms().get<Form3>();
    ASSERT_TRUE(f3.opt2->Value());
    const QString opened = f3.Text15->Text();
    const float ka = designModel().ActiveEarthPressureCoeff;
    ASSERT_TRUE(mw->toolbarButtonEnabled(6));
    sh->reset();

    QTest::mouseClick(f3.opt2, Qt::LeftButton);
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(f3.Text15->Text(), opened);
    EXPECT_EQ(designModel().ActiveEarthPressureCoeff, ka);
    EXPECT_TRUE(mw->toolbarButtonEnabled(6));
}

// The step list's way: β typed (which empties the computed KA and clears the
// indicator), KA typed without a click into its box (neither indicator
// chosen), then the computed indicator: the formula's KA, as "計算する" gives.
TEST_F(ComputedKa, ChoosingItAfterKaTypedWithNeitherIndicatorComputesKa) {
    open(fixture("ka_typed_under_computed_option.rcy"));
    Form3& f3 = forms().get<Form3>();
    type(f3.Text7, QStringLiteral("0"));
    type(f3.Text15, QStringLiteral("0.2"));
    ASSERT_FALSE(f3.opt1->Value() || f3.opt2->Value());
    sh->reset();

    QTest::mouseClick(f3.opt2, Qt::LeftButton);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(f3.opt2->Value());
    const QString chosen = f3.Text15->Text();
    f3.cmd6->click();
    EXPECT_EQ(chosen, f3.Text15->Text());
    EXPECT_NE(chosen, QStringLiteral("0.2"));
}
