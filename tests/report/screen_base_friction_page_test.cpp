// From the design-conditions screen's base-friction option buttons to the
// printed page: the engineer's choice on the screen decides the friction line
// of the design-conditions page in the print image.
#include "main_window_session.h"
#include "app/MDIForm1.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "report/Form1.h"
#include "report/page_surface.h"
#include "stability/Form4.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class BaseFrictionOnThePage : public ::testing::Test {
protected:
    void SetUp() override { mw = startMainWindow(); }
    void TearDown() override { stopMainWindow(mw); }

    static void type(VbTextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
    }
    static void choose(VbComboBox* list, const QString& item) {
        const int i = list->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        list->setCurrentIndex(i);
        emit list->activated(i);
    }

    // The design conditions of a building-practice wall in the normal case,
    // all but the base friction.
    void fillConditions() {
        Form3& f3 = forms().get<Form3>();
        f3.opt_T->click();
        f3.cmd1->click();   // "常時"
        type(f3.Text1, QStringLiteral("東京都中央区"));
        type(f3.Text2, QStringLiteral("24"));
        type(f3.text3, QStringLiteral("200"));
        type(f3.text4, QStringLiteral("100"));
        type(f3.Text5, QStringLiteral("18"));
        type(f3.Text6, QStringLiteral("24"));
        choose(f3.cbo1, QStringLiteral("砂質土"));
        type(f3.Text7, QStringLiteral("0"));
        type(f3.Text8, QStringLiteral("30"));
        type(f3.Text10, QStringLiteral("20"));
        type(f3.Text12, QStringLiteral("15"));
        choose(f3.cbo2, QStringLiteral("砂質土"));
        type(f3.Text14, QStringLiteral("0"));
        type(f3.Text11, QStringLiteral("30"));
        f3.cmd5->click();   // KA "直接入力"
        type(f3.Text15, QStringLiteral("0.333"));
    }

    // "寸法の入力 >", back with "< 設計条件", then File>Print image: the
    // friction lines of the page shown.
    QStringList frictionLinesPrinted() {
        forms().get<Form3>().cmd3->click();
        EXPECT_TRUE(sh->messages().empty()) << (sh->lastMessage() ? sh->lastMessage()->text.toStdString() : "");
        if (!forms().exists<Form4>() || !forms().get<Form4>().Visible())
            return {QStringLiteral("the wall screen did not open")};
        forms().get<Form4>().cmd2->click();
        EXPECT_EQ(designModel().CurrentScreen, TaggedValue(1));
        mw->Men_FImg->trigger();
        if (!forms().exists<Form1>())
            return {QStringLiteral("no viewer")};
        QStringList lines;
        for (const QString& l : forms().get<Form1>().Picture2->page().printedLines())
            if (l.contains(QStringLiteral("底盤の摩擦係数"))) lines << l;
        forms().get<Form1>().Men_Cls->trigger();
        FormRegistry::flushDiscarded();
        return lines;
    }

    ScopedScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
};

TEST_F(BaseFrictionOnThePage, TheChosenOptionButtonDecidesTheFrictionLine) {
    mw->Men_FNew->trigger();
    fillConditions();
    Form3& f3 = forms().get<Form3>();

    // μ typed.
    QTest::mouseClick(f3.opt5, Qt::LeftButton);
    ASSERT_TRUE(f3.opt5->Value());
    type(f3.Text9, QStringLiteral("0.55"));
    EXPECT_EQ(frictionLinesPrinted(),
              QStringList{QStringLiteral("             　  ・底盤の摩擦係数      ： μ= 0.55")});

    // Then tan φB with φB 30: the page follows the button now chosen.
    QTest::mouseClick(forms().get<Form3>().opt6, Qt::LeftButton);
    ASSERT_TRUE(forms().get<Form3>().opt6->Value());
    EXPECT_EQ(forms().get<Form3>().Text9->Text(), QStringLiteral("0.577"));
    EXPECT_EQ(frictionLinesPrinted(),
              QStringList{QStringLiteral("             　  ・底盤の摩擦係数      ： μ=tan30.0°= 0.577")});

    // And back to typed: the typed line again, with what the box now holds.
    QTest::mouseClick(forms().get<Form3>().opt5, Qt::LeftButton);
    ASSERT_TRUE(forms().get<Form3>().opt5->Value());
    type(forms().get<Form3>().Text9, QStringLiteral("0.6"));
    EXPECT_EQ(frictionLinesPrinted(),
              QStringList{QStringLiteral("             　  ・底盤の摩擦係数      ： μ= 0.6")});
}

}  // namespace
