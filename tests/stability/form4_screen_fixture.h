// A fresh wall-dimension screen, shown and active, with a scripted shell, a
// main window for the toolbar and the design conditions of the engineers'
// worked example set in the model and on the design-conditions screen.
#pragma once
#include "app/MDIForm1.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"
#include "stability_fixtures.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class Form4Screen : public ::testing::Test {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        designModel().resetToStartValues();
        // Building practice, normal case, KA typed.
        Form3& f3 = forms().get<Form3>();
        f3.opt_T->setValue(true);
        f3.opt3->setValue(true);
        f3.opt1->setValue(true);
        setConditions();
        Form4& f = form();
        f.Show();
        activate();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }

    // The design conditions of the worked example (as the design-conditions
    // screen's gate would have left them).
    static void setConditions() {
        DesignModel& m = designModel();
        m.BackfillSlopeAngle = 0.0f;
        m.ActiveEarthPressureCoeff = 0.333f;
        m.WallFrictionAngleStability = 20.0f;
        m.BackfillUnitWeight = 18.0f;
        m.ConcreteUnitWeight = 24.0f;
        m.BaseFrictionCoeff = 0.5f;
        m.FoundationCohesion = 0.0f;
        m.FoundationFrictionAngle = 30.0f;
        m.SeismicCoeffKh = 0.0f;
        m.SurchargeInertiaHeight = 0.0f;
        m.AllowableBearing = 100.0f;
    }

    static Form4& form() { return forms().get<Form4>(); }
    static void activate() {
        Form4& f = form();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        (void)QTest::qWaitForWindowActive(&f);
    }

    // The boxes of the worked example wall (normal case, no haunch, no fence).
    static void fillReferenceWall() {
        Form4& f = form();
        const std::pair<VbTextBox*, const char*> boxes[] = {
            {f.Text1, "3"},     {f.Text2, "A"},     {f.text3, "2.0"},   {f.text4, "0.5"},
            {f.Text5, "0.2"},   {f.Text10, "0.2"},  {f.Text14, "0.05"}, {f.Text11, "0.35"},
            {f.Text12, "1.2"},  {f.Text6, "0.35"},  {f.Text7, "0.35"},  {f.Text13, "0.4"},
            {f.Text9, "0.35"},  {f.Text16, "0"},    {f.Text17, "0"},    {f.Text18, "10"},
            {f.Text19, "0"},
        };
        for (const auto& [box, text] : boxes)
            box->setText(QString::fromUtf8(text));
        f.Frame2->show();
        f.opt3->setValue(true);
        f.opt1->setValue(true);
    }

    // The normal-case method "F ≥ 1.5", chosen in the dialog.
    static void chooseNormalRule(VbOptionButton* Form14::*rule) {
        (forms().get<Form14>().*rule)->setValue(true);
    }
    static void goSeismic(VbOptionButton* Form21::*overturning, VbOptionButton* Form21::*sliding) {
        Form3& f3 = forms().get<Form3>();
        f3.opt4->setValue(true);
        forms().get<Form25>().opt_K2->setValue(true);
        designModel().SeismicCoeffKh = 0.2f;
        Form21& d = forms().get<Form21>();
        if (overturning) (d.*overturning)->setValue(true);
        if (sliding) (d.*sliding)->setValue(true);
    }

    static void type(VbTextBox* b, const QString& text) {
        b->setFocus();
        QTest::keyClicks(b, text);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    static void press(QAbstractButton* b) { b->click(); }

    QString lastMessage() { return sh->lastMessage() ? sh->lastMessage()->text : QString(); }
    static QWidget* focus() { return QApplication::focusWidget(); }

    // The rows with results on show and the toolbar switched on, as after a
    // stability check.
    void showResults() {
        Form4& f = form();
        for (VbLabel* l : {f.Label26, f.Label27, f.Label28, f.Label30, f.Label36, f.Label38, f.Label40,
                           f.Label46, f.Label49, f.Label50, f.Label51, f.Label52})
            l->show();
        f.Label50->setCaption(QStringLiteral("e(m)="));
        designModel().SlidingSafetyFactor = 1.5f;
        for (int b : {3, 5, 6})
            mw.setToolbarButtonEnabled(b, true);
    }

    ScopedScriptedShell sh;
    MDIForm1 mw;
};
