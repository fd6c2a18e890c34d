#include "report/pages/section_stress_block.h"

#include <cmath>

#include "model/DesignModel.h"
#include "section/section_model.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "report/page_surface.h"
#include "report/pages/printed_comparison.h"

namespace {

QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }
QString fmtD(double v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }

// Light magenta, colour 13 of the 16-colour palette.
const QColor kFailed(0xFF, 0x00, 0xFF);
const QColor kBlack(0, 0, 0);

bool positiveFinite(double v) { return std::isfinite(v) && v > 0.0; }

// A stress and its allowable as the check's lines print them ("0.000"
// against the allowable's own pattern), reading as the verdict says: where
// the stress was over, "σ > allowable"; else "σ < allowable", equality
// passing. The stress's digits are those the check compared.
ComparedTexts stressTexts(float shown, float compared, float allowable, const char* allowablePattern, bool over) {
    const QString pattern = QString::fromLatin1(allowablePattern);
    const QString text = fmt(shown, "0.000");
    // Digits of the stress the check compared, where the shown one is it.
    const double value = fmt(compared, "0.000") == text ? double(compared) : double(shown);
    return comparedTexts({value, text, QStringLiteral("0.000")},
                         {allowable, fmt(allowable, allowablePattern), pattern}, over ? Reads::Above : Reads::NotAbove);
}

// One check: title and formula, then the verdict line; a failed check is one
// magenta group of three lines and one beep.
void printCheck(PageSurface& s, bool printable, bool over, const QString& title, const QStringList& formula,
                const QString& passed, const QString& failed, const QString& allowable, const QString& tail) {
    const bool fails = printable && over;
    if (fails) s.ForeColor = kFailed;
    s.print(title);
    s.printItems(formula);
    if (printable) {
        if (fails)
            s.print(failed, allowable, "N/mm2");
        else
            s.print(passed, allowable, tail);
    }
    if (fails) {
        shell().beep();
        s.ForeColor = kBlack;
    }
}

}  // namespace

QString noValueText() { return QStringLiteral("－"); }

bool stressResultPrintable(const DesignModel& m, const SectionReportChoices& c, SectionPart part) {
    // The stresses were worked out for the spacing the stress check copied
    // into the model; a box that shows another spacing has no result yet.
    return m.SectionCalcDone == TaggedValue(1) && positiveFinite(c.designSpacing[part]) &&
           c.designSpacing[part] == m.DesignSpacing[part] &&
           positiveFinite(m.BarArea[part]) && positiveFinite(m.SectionDepth[part]) &&
           std::isfinite(m.ConcreteStress[part]) && std::isfinite(m.SteelStress[part]) &&
           std::isfinite(m.ShearStress[part]);
}

void printStressCheckBlock(PageSurface& s, const DesignModel& m, const SectionReportChoices& c, SectionPart part,
                           int entry) {
    const QString none = noValueText();
    const float moment = m.SectionMoment[size_t(entry)];
    const float shear = m.SectionShear[size_t(entry)];
    const float jd = m.SectionLeverArm[part];
    const float depth = m.SectionDepth[part];
    const float spacing = c.designSpacing[part];
    const bool printable = stressResultPrintable(m, c, part);

    s.print("                  D=", fmt(m.SectionThickness[part], "0.00#"), "cm    d=", fmt(depth, "0.00#"),
            "cm    j=", fmt(jd, "0.000"), "cm");

    const float sigmaSa = sectionRebarTension(m, part, c.standard, c.loadCase);
    s.print("                 at=M/(ft･j)=", fmt(moment, "0"), "/(", fmt(f32(100.0 * sigmaSa), "0"), "×",
            fmt(jd, "0.000"), ")=", fmt(m.RequiredSteel[part], "0.000"), "cm2/m");
    s.print("                 φ=S/(fa･j)=", fmt(shear, "0"), "/(", fmt(f32(100.0 * m.AllowableBond), "0.00"), "×",
            fmt(jd, "0.000"), ")=", fmt(m.RequiredPerimeter[part], "0.000"), "cm/m");
    s.print();

    // The calculated spacing is shown cut down to whole millimetres, as the
    // screen's label shows it; a part with no steel demand (no limit on the
    // spacing) or a spacing never computed (no bar chosen) has no number.
    const double calc = m.CalcSpacing[part];
    const bool haveCalc = !m.NoSteelDemand[part] && positiveFinite(calc) && positiveFinite(m.BarArea[part]);
    const QString calcText = haveCalc ? fmtD(std::floor(calc), "0") : none;
    const QString designText = positiveFinite(spacing) ? fmt(spacing, "0") : none;
    s.print("                 配筋 ", m.BarName[part], "-", calcText, "@  -----> ∴ ", m.BarName[part], "-", designText,
            "@  とする");
    s.print("                ───────────────────────");
    s.print("                 n=15    b=100cm");

    // Steel area per metre (mm2) from the spacing shown.
    const bool haveArea = positiveFinite(spacing) && positiveFinite(m.BarArea[part]);
    const QString asText = haveArea ? fmtD(steelAreaPerMetre(m.BarArea[part], spacing), "0.000") : none;
    const QString d10 = fmt(f32(10.0 * depth), "0.00");
    const QString m10 = fmt(f32(10.0 * moment), "0");
    const QString p = printable ? fmt(m.SteelRatio[part], "0.00000") : none;
    const QString k = printable ? fmt(m.NeutralAxisRatio[part], "0.000") : none;
    const QString j = printable ? fmt(m.StressLeverRatio[part], "0.000") : none;

    s.print("                 p=As/(b･d)=", asText, "/(1000×", d10, ")=", p);
    s.print("                 k=sqr{2n･p＋(n･p)^2}－n･p=sqr{2×15×", p, "＋(15×", p, ")^2}－15×", p, "=", k);
    s.print("                 j=1－(K/3)=1－(", k, "/3)=", j);
    s.print();

    const ComparedTexts sc = stressTexts(m.ConcreteStress[part], m.ConcreteStressUnrounded[part], m.AllowableCompression,
                                         "0.0", m.ConcreteStressOver[part]);
    printCheck(s, printable, m.ConcreteStressOver[part], QStringLiteral("                 ・コンクリートの曲げ圧縮応力度"),
               {QStringLiteral("                   σc=2M/(k･j･b･d^2)=2×"), m10, "/(", k, "×", j, "×1000×", d10,
                "^2)=", printable ? sc.value : none, "N/mm2"},
               QStringLiteral("                                     <σca="),
               QStringLiteral("                                     >σca="), printable ? sc.limit : fmt(m.AllowableCompression, "0.0"),
               QStringLiteral("N/mm2  ∴ O.K"));
    s.print();
    const ComparedTexts ss = stressTexts(m.SteelStress[part], m.SteelStressUnrounded[part], sigmaSa, "0", m.SteelStressOver[part]);
    printCheck(s, printable, m.SteelStressOver[part], QStringLiteral("                 ・鉄筋の引張応力度"),
               {QStringLiteral("                   σs=M/(As･j･d)="), m10, "/(", asText, "×", j, "×", d10, ")=",
                printable ? ss.value : none, "N/mm2"},
               QStringLiteral("                                 <σsa="),
               QStringLiteral("                                 >σsa="), printable ? ss.limit : fmt(sigmaSa, "0"),
               QStringLiteral("N/mm2  ∴ O.K"));
    s.print();
    const ComparedTexts st = stressTexts(m.ShearStress[part], m.ShearStressUnrounded[part], m.AllowableShear, "0.0##",
                                         m.ShearStressOver[part]);
    const QString tau = printable ? st.value : none;
    QStringList shearFormula;
    if (c.standard == DesignStandard::Building)
        shearFormula = {QStringLiteral("                   τc=S/(b･j･d)="), fmt(shear, "0"), "/(1000×", j, "×", d10,
                        ")=", tau, "N/mm2"};
    else if (c.standard == DesignStandard::Road)
        shearFormula = {QStringLiteral("                   τc=S/(b･d)="), fmt(shear, "0"), "/(1000×", d10, ")=", tau,
                        "N/mm2"};
    else
        return;  // with no practice chosen the shear check has no formula
    printCheck(s, printable, m.ShearStressOver[part], QStringLiteral("                 ・コンクリートのせん断応力度"),
               shearFormula, QStringLiteral("                                <τca="),
               QStringLiteral("                                >τca="), printable ? st.limit : fmt(m.AllowableShear, "0.0##"),
               QStringLiteral("N/mm2  ∴ O.K"));
}
