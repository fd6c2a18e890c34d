#include "report/pages/design_conditions_page.h"

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"
#include "report/pages/report_headings.h"

namespace {

QString fmt(float v, const char* pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }

void writeStructure(PageSurface& s, const DesignModel& m) {
    s.print();
    s.print("            １－１ 工作物の概要");
    s.print();
    s.print("              ・築造地 ： ", m.SiteName);
    s.print();
    s.print("              ・形　式 ： 片持梁式鉄筋コンクリート造擁壁");
    s.print();
    s.print();
}

void writeMaterials(PageSurface& s, const DesignModel& m, const DesignConditionsReportChoices& c) {
    const bool building = c.standard == DesignStandard::Building;
    const bool road = !building && c.standard == DesignStandard::Road;

    s.print("            １－２ 使用材料 及 許容応力度");
    s.print();
    s.print("                 ・ コンクリート");
    if (building)
        s.print("                      設計基準強度     ： Ｆc= ", fmt(m.ConcreteStrength, "0"), " N/mm2");
    else if (road)
        s.print("                      設計基準強度     ：σck= ", fmt(m.ConcreteStrength, "0"), " N/mm2");
    s.print("                      許容圧縮応力度   ：σca= ", fmt(m.AllowableCompression, "0.0#"), " N/mm2");
    s.print("                      許容せん断応力度 ：τca= ", fmt(m.AllowableShear, "0.0#"), " N/mm2");
    if (building)
        s.print("                      許容付着応力度   ： ｆa= ", fmt(m.AllowableBond, "0.0#"), " N/mm2");
    else if (road)
        s.print("                      許容付着応力度   ：τ0a= ", fmt(m.AllowableBond, "0.0#"), " N/mm2");

    s.print();
    s.print("                 ・ 鉄　筋");
    // The long-term tension in the normal case, the short-term one in the
    // seismic case.
    const bool haveCase = c.loadCase == LoadCase::Normal || c.loadCase == LoadCase::Seismic;
    if (haveCase) {
        const QString ft = fmt(c.loadCase == LoadCase::Normal ? m.AllowableRebarTensionLong : m.AllowableRebarTensionShort,
                               "0.0#");
        if (building)
            s.print("                      許容引張応力度   ：ｆt= ", ft, " N/mm2");
        else if (road)
            s.print("                      許容引張応力度   ：σsa= ", ft, " N/mm2");
    }

    s.print();
    s.print("             　  ・ 鉄筋コンクリート");
    s.print("                      単位体積重量     ： ｒ= ", fmt(m.ConcreteUnitWeight, "0.0#"), " kN/m3");
}

void writeBackfill(PageSurface& s, const DesignModel& m, const DesignConditionsReportChoices& c) {
    s.print();
    s.print();
    s.print("            １－３ 設計条件");
    s.print();
    s.print("              ◎背面土");
    s.print("             　  ・土質の種類          ： ", m.BackfillSoilType);
    s.print("             　  ・土の単位体積重量    ：γs= ", fmt(m.BackfillUnitWeight, "0.0#"), " kN/m3");
    if (c.standard == DesignStandard::Building)
        s.print("             　  ・内部摩擦角          ： φ= ", fmt(m.BackfillFrictionAngle, "0.0#"), "°");
    else if (c.standard == DesignStandard::Road)
        s.print("             　  ・せん断抵抗角        ： φ= ", fmt(m.BackfillFrictionAngle, "0.0#"), "°");
    // The backfill's cohesion is not a design input: always shown as 0.
    s.print("               　・粘 着 力            ： Ｃ= 0 kN/m2");
    // The flag is empty for a design never computed, a number after the
    // screen set it, and the text of the last line after a file was opened.
    if (m.DeltaComputedFlag == TaggedValue(0))
        s.print("             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=",
                fmt(m.WallFrictionAngleStability, "0.00"), "°");
    else if (m.DeltaComputedFlag == TaggedValue(1))
        s.print("             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による");
    s.print("             　  ・壁背面と土との摩擦角　　　：（断面計算時）δ=", fmt(m.WallFrictionAngleSection, "0.00"),
            "°");
}

void writeEarthPressureMethod(PageSurface& s, const DesignModel& m, const DesignConditionsReportChoices& c) {
    s.print();
    if (c.loadCase == LoadCase::Normal) {
        s.print("              ○土圧");
        if (c.kaSource == KaSource::Computed)
            s.print("             　   クーロンの土圧式による。");
        else if (c.kaSource == KaSource::Direct)
            s.print("             　   直接入力 KA=", fmt(m.ActiveEarthPressureCoeff, "0.0#"));
        return;
    }
    if (c.loadCase != LoadCase::Seismic) return;
    switch (c.seismicMethod) {
    case SeismicLoadMethod::SeismicEarthPressure:
    case SeismicLoadMethod::InertiaWithSeismicPressure:
        s.print("              ○土圧");
        s.print("             　   岡部･物部式による。(水平震度 Kh＝", fmt(m.SeismicCoeffKh, "0.0###"), ")");
        break;
    case SeismicLoadMethod::InertiaWithNormalPressure:
        s.print("              ○土圧");
        if (c.kaSource == KaSource::Computed)
            s.print("             　   クーロンの土圧式による。(水平震度 Kh＝", fmt(m.SeismicCoeffKh, "0.0#"), ")");
        else if (c.kaSource == KaSource::Direct)
            s.print("             　   直接入力 KA=", fmt(m.ActiveEarthPressureCoeff, "0.0#"), " (水平震度 Kh＝",
                    fmt(m.SeismicCoeffKh, "0.0###"), ")");
        break;
    case SeismicLoadMethod::None: break;
    }
}

void writeFoundation(PageSurface& s, const DesignModel& m, const DesignConditionsReportChoices& c) {
    s.print();
    s.print("              ◎支持地盤");
    s.print("             　  ・土質の種類          ： ", m.FoundationSoilType);
    if (c.standard == DesignStandard::Building)
        s.print("             　  ・内部摩擦角          ： φ= ", fmt(m.FoundationFrictionAngle, "0.0#"), "°");
    else if (c.standard == DesignStandard::Road)
        s.print("             　  ・せん断抵抗角        ： φ= ", fmt(m.FoundationFrictionAngle, "0.0#"), "°");
    if (m.FoundationCohesion != 0.0f)
        s.print("             　  ・粘 着 力            ： Ｃ= ", fmt(m.FoundationCohesion, "0.0"), " kN/m2");
    else
        s.print("             　  ・粘 着 力            ： Ｃ= 0", " kN/m2");
    if (c.standard == DesignStandard::Building)
        s.print("                 ・許容地耐力度        ： fe= ", fmt(m.AllowableBearing, "0"), " kN/m2");
    else if (c.standard == DesignStandard::Road)
        s.print("                 ・許容地耐力度        ：ｑa= ", fmt(m.AllowableBearing, "0"), " kN/m2");
    if (c.baseFriction == BaseFrictionSource::Typed)
        s.print("             　  ・底盤の摩擦係数      ： μ= ", fmt(m.BaseFrictionCoeff, "0.0#"));
    else if (c.baseFriction == BaseFrictionSource::TanPhiB)
        s.print("             　  ・底盤の摩擦係数      ： μ=tan", fmt(m.FoundationFrictionAngle, "0.0#"), "°= ",
                fmt(m.BaseFrictionCoeff, "0.00#"));
}

void writePolicy(PageSurface& s, const DesignConditionsReportChoices& c) {
    s.print();
    s.print();
    s.print("            １－４ 設計方針");
    s.print();
    s.print("              ・　本計算は、片持梁式鉄筋コンクリート擁壁として、すべて土圧にて行う。");
    s.print();
    if (c.standard == DesignStandard::Building) {
        s.print("              ・　本計算は、宅地造成等規制法、同施行令、建築基準法、同施行令、及び、");
        s.print("                日本建築学会諸基準「鉄筋コンクリート構造計算基準、建築基礎構造設計指針」");
        s.print("                に準拠して行う｡ ");
        s.print("　　　            なお、応力計算は、日本土木学会「コンクリート標準示方書」による。");
    } else if (c.standard == DesignStandard::Road) {
        s.print("              ・　本計算は、(社)日本道路協会「道路土工(擁壁工指針)」及び、日本土木学会");
        s.print("                「コンクリート標準示方書」に準拠して行う。");
    }
}

}  // namespace

void writeDesignConditionsPage(PageSurface& s, const DesignModel& m, const DesignConditionsReportChoices& c) {
    printPageOpening(s);
    printChapterOneHeading(s, loadCaseLabel(c.loadCase, c.standard, m.SeismicCoeffKh));
    writeStructure(s, m);
    writeMaterials(s, m, c);
    writeBackfill(s, m, c);
    writeEarthPressureMethod(s, m, c);
    writeFoundation(s, m, c);
    writePolicy(s, c);
}
