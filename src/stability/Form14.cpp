#include "stability/Form14.h"

Form14::Form14() {
    setCaption(QStringLiteral("ルミナフ"));
    setClientSizeTwips(7200, 6900);

    Label1 = new VbLabel(QStringLiteral("安全性の検討方法（常時）"), this);
    Label1->setForeColor(kDialogHeadingColour);
    Label1->setGeometry(twipsRect(240, 120, 5000, 300));

    Frame1 = new VbFrame(QStringLiteral("転倒に対する検討"), this);
    Frame1->setGeometry(twipsRect(240, 480, 6720, 2100));
    opt1 = new VbOptionButton(QStringLiteral("転倒安全率 Ｆ≧1.5 による"), Frame1);
    opt1->setGeometry(twipsRect(240, 300, 4000, 300));
    opt2 = new VbOptionButton(QStringLiteral("ｄ≧Ｂ/3"), Frame1);
    opt2->setGeometry(twipsRect(240, 660, 1500, 300));
    opt3 = new VbOptionButton(QStringLiteral("ｅ≦Ｂ/6"), Frame1);
    opt3->setGeometry(twipsRect(240, 1020, 1500, 300));
    opt6 = new VbOptionButton(QStringLiteral("転倒安全率 Ｆ≧1.5 かつ ｅ≦Ｂ/6 による"), Frame1);
    opt6->setGeometry(twipsRect(240, 1380, 4800, 300));
    // The bracket joining the two limit rules to their common ending.
    Line1 = new VbLine(1800, 810, 1950, 810, Frame1);
    Line2 = new VbLine(1950, 810, 1950, 1170, Frame1);
    Line3 = new VbLine(1800, 1170, 1950, 1170, Frame1);
    Label2 = new VbLabel(QStringLiteral("を満足させる"), Frame1);
    Label2->setGeometry(twipsRect(2040, 870, 1500, 240));
    Label3 = new VbLabel(QStringLiteral("ｄ：合力の作用位置"), Frame1);
    Label3->setGeometry(twipsRect(4300, 600, 2300, 240));
    Label4 = new VbLabel(QStringLiteral("ｅ：偏心距離"), Frame1);
    Label4->setGeometry(twipsRect(4300, 870, 2300, 240));
    Label5 = new VbLabel(QStringLiteral("Ｂ：擁壁の底版幅"), Frame1);
    Label5->setGeometry(twipsRect(4300, 1140, 2300, 240));

    Frame2 = new VbFrame(QStringLiteral("地盤支持力に対する検討"), this);
    Frame2->setGeometry(twipsRect(240, 2700, 6720, 1000));
    Label6 = new VbLabel(QStringLiteral("σmax≦ｑaによる"), Frame2);
    Label6->setGeometry(twipsRect(240, 360, 2200, 240));
    Label7 = new VbLabel(QStringLiteral("σmax：最大接地圧"), Frame2);
    Label7->setGeometry(twipsRect(3600, 300, 3000, 240));
    Label8 = new VbLabel(QStringLiteral("ｑa：地盤の許容応力度"), Frame2);
    Label8->setGeometry(twipsRect(3600, 570, 3000, 240));

    Frame3 = new VbFrame(QStringLiteral("滑動に対する検討"), this);
    Frame3->setGeometry(twipsRect(240, 3820, 6720, 2200));
    Label9 = new VbLabel(QStringLiteral("滑動安全率 F≧1.5 による"), Frame3);
    Label9->setGeometry(twipsRect(240, 330, 3000, 240));
    Label10 = new VbLabel(QStringLiteral("（突起を設ける場合は F≧1.0）"), Frame3);
    Label10->setGeometry(twipsRect(3300, 330, 3300, 240));
    lbl1 = new VbLabel(QStringLiteral("底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）"), Frame3);
    lbl1->setGeometry(twipsRect(240, 780, 6400, 240));
    opt4 = new VbOptionButton(QStringLiteral("偏心の控除をする　　A'=底盤巾-(2×偏心距離)"), Frame3);
    opt4->setGeometry(twipsRect(360, 1140, 6200, 300));
    opt5 = new VbOptionButton(QStringLiteral("偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)"), Frame3);
    opt5->setGeometry(twipsRect(360, 1500, 6200, 300));

    cmd1 = new VbCommandButton(QStringLiteral("ＯＫ"), this);
    cmd1->setGeometry(twipsRect(3600, 6240, 1500, 420));
    cmd2 = new VbCommandButton(QStringLiteral("キャンセル"), this);
    cmd2->setGeometry(twipsRect(5400, 6240, 1500, 420));

    new VbOptionGroup({opt1, opt2, opt3, opt6}, this);
    new VbOptionGroup({opt4, opt5}, this);
    setLoadedWidthControls(lbl1, opt4, opt5);

    for (VbOptionButton* b : {opt1, opt2, opt3, opt6, opt4, opt5})
        connect(b, &VbOptionButton::clicked, this, &Form14::option_Click);
    connect(cmd1, &VbCommandButton::clicked, this, &Form14::cmd1_Click);
    connect(cmd2, &VbCommandButton::clicked, this, &Form14::cmd2_Click);
    setCancelButton(cmd2);   // Esc
}

NormalOverturningRule Form14::overturningRule() const {
    if (opt1->Value()) return NormalOverturningRule::FactorAtLeast1_5;
    if (opt2->Value()) return NormalOverturningRule::ResultantBeyondThird;
    if (opt3->Value()) return NormalOverturningRule::EccentricityWithinSixth;
    if (opt6->Value()) return NormalOverturningRule::FactorAndEccentricity;
    return NormalOverturningRule::None;
}

bool Form14::hasAnyChoice() const {
    return overturningRule() != NormalOverturningRule::None || cohesionWidthRule() != CohesionWidthRule::None;
}

CheckMethodDialog::OkRefusal Form14::okRefusal(float foundationCohesion) const {
    if (overturningRule() == NormalOverturningRule::None) return missingOverturning();
    return loadedWidthRefusal(foundationCohesion);
}

void Form14::cmd1_Click() {
    if (!okAccepted()) return;
    confirm();
}
