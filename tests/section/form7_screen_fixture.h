// The section-design screen reached from the wall screen of the worked
// example: building practice, normal case, KA typed 0.333, the wall's
// stability checked, then "断面計算 >".
#pragma once
#include "stability/form4_screen_fixture.h"

#include "model/bar_catalogue.h"
#include "section/Form22.h"
#include "section/Form7.h"

class Form7Screen : public Form4Screen {
protected:
    void SetUp() override {
        Form4Screen::SetUp();
        setSectionConditions();
        fillReferenceWall();
        chooseNormalRule(&Form14::opt1);
        press(form().cmd3);
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_NE(designModel().SlidingSafetyFactor, 0.0f);
    }

    // The allowables of Fc 21 under building practice (long term) and the
    // soil angles the section coefficient needs.
    static void setSectionConditions() {
        DesignModel& m = designModel();
        m.AllowableCompression = 7.0f;
        m.AllowableShear = 0.7f;
        m.AllowableBond = 1.4f;
        m.AllowableRebarTensionLong = 195.0f;
        m.AllowableRebarTension = 195.0f;
        m.BackfillFrictionAngle = 30.0f;
        m.WallFrictionAngleSection = 15.0f;
    }

    static Form7& f7() { return forms().get<Form7>(); }

    // "断面計算 >" and the section-design screen made the active window.
    void handOver() {
        press(form().cmd1);
        Form7& f = f7();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        (void)QTest::qWaitForWindowActive(&f);
    }

    // The person's choice of a catalogue entry in a bar list.
    static void choose(VbComboBox* list, int position) {
        list->setCurrentIndex(position);
        emit list->activated(position);
    }

    // Bars and design spacings for the parts of the worked wall (A, B, C, D,
    // E), each spacing within its calculated spacing.
    void fillParts() {
        Form7& f = f7();
        for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E}) {
            const Form7::Row r = f.row(p);
            choose(r.bar, 4);   // "  D16"
            r.designSpacing->setText(QStringLiteral("150"));
        }
    }

    static QStringList rowTexts(SectionPart p) {
        const Form7::Row r = f7().row(p);
        return {r.bar->Text(),          r.calcSpacing->Caption(), r.designSpacing->Text(), r.concrete->Caption(),
                r.steel->Caption(),     r.shear->Caption(),       r.verdict->Caption()};
    }
    static bool rowEmpty(SectionPart p) {
        for (const QString& t : rowTexts(p))
            if (!t.isEmpty()) return false;
        return true;
    }
    static bool resultsEmpty(SectionPart p) {
        const QStringList t = rowTexts(p);
        return t[3].isEmpty() && t[4].isEmpty() && t[5].isEmpty() && t[6].isEmpty();
    }
};
