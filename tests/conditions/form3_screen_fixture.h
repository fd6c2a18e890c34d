// A fresh design-conditions screen, shown and active, with a scripted shell
// and a main window for the toolbar.
#pragma once
#include "app/MDIForm1.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

class Form3Screen : public ::testing::Test {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        designModel().resetToStartValues();
        Form3& f = form();
        f.Show();
        activate();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }

    static Form3& form() { return forms().get<Form3>(); }
    static void activate() {
        Form3& f = form();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        (void)QTest::qWaitForWindowActive(&f);
    }

    // The later screen and the toolbar as they stand with results on show.
    void showResults() {
        Form4& f4 = forms().get<Form4>();
        f4.setAttribute(Qt::WA_ShowWithoutActivating);
        f4.show();
        f4.Label26->show();
        designModel().SlidingSafetyFactor = 1.5f;
        for (int b : {3, 5, 6})
            mw.setToolbarButtonEnabled(b, true);
        activate();
    }
    struct Withdrawn {
        bool rows, flag, toolbar, screen;
        bool operator==(const Withdrawn&) const = default;
    };
    Withdrawn withdrawn() {
        Form4& f4 = forms().get<Form4>();
        return {!f4.Label26->Visible(), designModel().SlidingSafetyFactor == 0.0f,
                !mw.toolbarButtonEnabled(3) && !mw.toolbarButtonEnabled(5) && !mw.toolbarButtonEnabled(6),
                !f4.Visible()};
    }

    // The seismic dialog answered with a method and coefficients.
    void scriptSeismicDialog(VbOptionButton* Form25::*method, const QString& kh, const QString& kv) {
        sh->onNextModal<Form25>([=](Form25& d) {
            (d.*method)->setValue(true);
            d.Text1->setText(kh);
            d.Text2->setText(kv);
            d.opt_A->setValue(true);
            d.cmd1->click();
        });
    }

    static void type(VbTextBox* b, const QString& text) {
        b->setFocus();
        QTest::keyClicks(b, text);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

    QString lastMessage() { return sh->lastMessage() ? sh->lastMessage()->text : QString(); }

    ScopedScriptedShell sh;
    MDIForm1 mw;
};
