// The real main window with a design behind it, for the viewer chain and the
// print job: the design conditions of the engineers' worked example entered
// on the design-conditions screen and passed through its gate, the wall
// typed on the wall-dimension screen (heel, toe and key as a test asks), the
// check method chosen and the stability model run.
#pragma once
#include "main_window_session.h"
#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/FormChain.h"
#include "report/FormPageViewer.h"
#include "report/FormReportRunner.h"
#include "report/page_surface.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form4.h"
#include "test_support.h"

#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ReportFlow : public ::testing::Test {
protected:
    void SetUp() override { mw = startMainWindow(); }
    void TearDown() override { stopMainWindow(mw); }

    // File>New, the worked design conditions (building practice, normal
    // case, KA typed) through the gate, then the wall. heel, toe, key: the
    // boxes' texts ("0" for none; key "" for no key).
    void buildDesign(const char* heel = "1.2", const char* toe = "0.4", const char* key = "") {
        newDesignDroppingChanges(*mw, *sh);
        Form3& f3 = forms().get<Form3>();
        f3.opt_T->setValue(true);
        f3.cmd1->click();   // "常時"
        const std::pair<VbTextBox*, const char*> conditions[] = {
            {f3.Text1, "東京都中央区"}, {f3.Text2, "24"}, {f3.text3, "200"}, {f3.text4, "100"},
            {f3.Text5, "18"},           {f3.Text6, "24"}, {f3.Text7, "0"},   {f3.Text8, "30"},
            {f3.Text10, "20"},          {f3.Text12, "15"}, {f3.Text14, "0"}, {f3.Text11, "30"},
        };
        for (const auto& [box, text] : conditions) box->setText(QString::fromUtf8(text));
        for (VbComboBox* list : {f3.cbo1, f3.cbo2}) {
            const int i = list->findText(QStringLiteral("砂質土"));
            list->setCurrentIndex(i);
            emit list->activated(i);
        }
        f3.opt5->click();   // μ typed
        f3.Text9->setText(QStringLiteral("0.5"));
        f3.cmd5->click();   // KA "直接入力"
        f3.Text15->setText(QStringLiteral("0.333"));
        f3.cmd3->click();   // "寸法の入力 >"
        ASSERT_TRUE(sh->messages().empty()) << sh->lastMessage()->text.toStdString();

        Form4& f4 = forms().get<Form4>();
        const std::pair<VbTextBox*, const char*> wall[] = {
            {f4.Text1, "2"},     {f4.Text2, "A"},     {f4.text3, "2.0"},   {f4.text4, "0.5"},  {f4.Text5, "0.2"},
            {f4.Text10, "0.2"},  {f4.Text14, "0.05"}, {f4.Text11, "0.35"}, {f4.Text12, heel},  {f4.Text6, "0.35"},
            {f4.Text7, "0.35"},  {f4.Text13, toe},    {f4.Text9, "0.35"},  {f4.Text16, "0"},   {f4.Text17, "0"},
            {f4.Text18, "10"},   {f4.Text19, "0"},
        };
        for (const auto& [box, text] : wall) box->setText(QString::fromUtf8(text));
        f4.opt1->setValue(true);   // vertical thrust components counted
        f4.opt3->setValue(true);   // front soil counted
        if (*key) {
            f4.opt6->setValue(true);
            Form19& d = forms().get<Form19>();
            d.txt1->setText(QString::fromUtf8(key));
            d.txt2->setText(QStringLiteral("0.5"));
            d.txt3->setText(QStringLiteral("0.3"));
        } else {
            f4.opt5->setValue(true);
        }
        forms().get<Form14>().opt1->setValue(true);   // F ≥ 1.5
        // The verdicts on show, as "安定性の検討" leaves them: the hand-over
        // designs the sections for a stability result on screen.
        ASSERT_TRUE(f4.GamenHyouji().computed());
        ASSERT_NE(designModel().SlidingSafetyFactor, 0.0f);
    }

    // "断面計算 >", D13 at 150 for every section the wall has, "応力度計算":
    // the section-design screen with its result, as the engineer leaves it.
    void sectionDesign() {
        forms().get<Form4>().cmd1->click();   // "断面計算 >"
        ASSERT_TRUE(forms().exists<Form7>());
        Form7& f7 = forms().get<Form7>();
        for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F, SectionPart::G}) {
            const Form7::Row r = f7.row(p);
            if (!r.designSpacing->Visible()) continue;
            const int i = r.bar->findText(QStringLiteral("  D13"));
            r.bar->setCurrentIndex(i);
            emit r.bar->activated(i);
            r.designSpacing->setText(QStringLiteral("150"));
        }
        f7.cmd1->click();   // "応力度計算"
        ASSERT_TRUE(sh->messages().empty()) << sh->lastMessage()->text.toStdString();
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    }

    // Whether the section-design screen shows a checked result (its design
    // spacing of section B filled in and the stress check passed), without
    // working the sections out: for the chain and the print job's order.
    static void sectionResultShown(bool shown) {
        forms().get<Form7>().Text2->setText(shown ? QStringLiteral("250") : QString());
        designModel().SectionCalcDone = shown ? 1 : 0;
    }

    // The page viewers on show, by their form's class name.
    static QStringList shownViewers() {
        QStringList out;
        for (ReportPage p : {ReportPage::DesignConditions, ReportPage::ShapeAndSelfWeight,
                             ReportPage::EarthPressureAndLoads, ReportPage::StabilityCheck, ReportPage::SectionSummary,
                             ReportPage::StemSections, ReportPage::HeelSections, ReportPage::ToeSections,
                             ReportPage::KeySection})
            if (PageViewer* v = pageViewerIfExists(p); v && v->Visible())
                out << QString::fromLatin1(v->metaObject()->className());
        return out;
    }

    static const RecordedPage& pageOf(ReportPage p) { return pageViewer(p).Picture2->page(); }

    static void savePicture(ReportPage p, const QString& name) {
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        EXPECT_TRUE(pageViewer(p).Picture2->toImage().save(dir + name));
    }

    QString lastMessage() { return sh->lastMessage() ? sh->lastMessage()->text : QString(); }

    ScopedScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
};
