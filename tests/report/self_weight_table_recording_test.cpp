// The self-weight table of a wall with every weight part, in the inertia
// method (heights and moments about the base) and in the normal case
// (dashes), held item by item.
#include "model/DesignModel.h"
#include "recording_text.h"
#include "report/page_surface.h"
#include "report/pages/self_weight_table.h"

#include <gtest/gtest.h>

namespace {

// Battered and tapered everywhere, with a haunch: the two-line formulas of
// the stem, the back soil (with the haunch deducted) and the front soil.
DesignModel everyPart() {
    DesignModel m;
    m.ConcreteUnitWeight = 24.5f;
    m.BackfillUnitWeight = 19.0f;
    m.ToeLength = 1.0f;
    m.FrontBatter = 0.1f;
    m.StemTopThickness = 0.3f;
    m.StemBottomThickness = 0.6f;
    m.BackBatter = 0.2f;
    m.HeelLength = 2.0f;
    m.BaseThickness = 0.6f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.5f;
    m.StemProjection = 0.3f;
    m.WallHeight = 4.0f;
    m.BackfillAboveBase = 3.4f;
    m.ExposedHeight = 3.2f;
    m.EmbedmentDepth = 0.8f;
    m.FrontSoilDepth = 0.2f;
    m.BackTopToHeelEnd = 2.2f;
    m.SlopeRise = 0.5f;
    m.HaunchWidth = 0.3f;
    m.HaunchHeight = 0.2f;
    const float area[] = {0, 2.345678f, 1.0f, 0.55f, 0.03f, 7.123456f, 0.5f, 0.19f};
    const float armX[] = {0, 1.25f, 2.0f, 0.5f, 1.7f, 2.6f, 2.9f, 0.3f};
    const float armY[] = {0, 2.5f, 0.3f, 0.28f, 0.65f, 2.3f, 4.5f, 0.7f};
    for (int p = 1; p <= 7; ++p) {
        m.PartArea[p] = area[p];
        m.PartArmX[p] = armX[p];
        m.PartArmY[p] = armY[p];
    }
    m.SelfWeightTotal = 250.12345f;
    m.SelfWeightMomentX = 1234.56789f;
    m.SelfWeightMomentY = 456.789f;
    m.BackSurcharge = 10.0f;
    m.FrontSurcharge = 5.0f;
    m.BackSurchargeLoad = 21.0f;
    m.FrontSurchargeLoad = 4.5f;
    return m;
}

QStringList table(const DesignModel& m, const SelfWeightChoices& c) {
    RecordingSurface s;
    writeSelfWeightTable(s, m, c);
    return rctest::recordingText(s.page());
}

// The rows, totals, centroid and surcharge lines: the recording without the
// heading, the 20 frame lines and the heads and titles, which do not change.
QStringList body(const DesignModel& m, const SelfWeightChoices& c) {
    RecordingSurface s;
    writeSelfWeightTable(s, m, c);
    RecordedPage p = s.page();
    p.prints.erase(p.prints.begin(), p.prints.begin() + 21);
    p.lines.erase(p.lines.begin(), p.lines.begin() + 20);
    return rctest::recordingText(p);
}

}  // namespace

TEST(SelfWeightTableRecording, InertiaMethodEveryPart) {
    const QStringList expected{
        "P 0.0 8500.0 11             １）自 重",
        "P 1300.0 9100.0 9 区 分",
        "P 3350.0 9100.0 9 面  積 Ａ (m2)",
        "P 5850.0 9000.0 9 単位重量",
        "P 5800.0 9250.0 9 γ(kN/m3)",
        "P 6850.0 9000.0 9 重  量",
        "P 6800.0 9250.0 9 Ｗ(kN/m)",
        "P 7800.0 8950.0 9 重心距離 (m)",
        "P 7900.0 9250.0 9 ｘ",
        "P 8550.0 9250.0 9 ｙ",
        "P 9400.0 8950.0 9 モーメント(kN･m/m)",
        "P 9400.0 9250.0 9 Ｗ･x",
        "P 10500.0 9250.0 9 Ｗ･y",
        "P 1050.0 9650.0 9 ① たて壁",
        "P 1050.0 10150.0 9 ②かかと版",
        "P 1050.0 10650.0 9 ③つま先版",
        "P 1050.0 11150.0 9 ④ ハンチ",
        "P 1050.0 11650.0 9 ⑤ 背面土",
        "P 1050.0 12150.0 9 ⑥ 法面土",
        "P 1050.0 12650.0 9 ⑦ 前面土",
        "P 3000.0 13150.0 9 合   計   Σ",
        "P 2100.0 9550.0 10 3.700×(0.300＋0.600)/2",
        "P 3150.0 9750.0 10 ＋0.600×0.600",
        "P 4700.0 9650.0 10 ＝",
        "P 5050.0 9650.0 10 2.3457",
        "P 6000.0 9650.0 10 24.5",
        "P 6800.0 9650.0 10 57.4691",
        "P 7700.0 9650.0 10 1.250",
        "P 9300.0 9650.0 10 71.8364",
        "P 8400.0 9650.0 10 2.500",
        "P 10300.0 9650.0 10 143.6728",
        "P 2100.0 10150.0 10 2.000×(0.600＋0.400)/2",
        "P 4700.0 10150.0 10 ＝",
        "P 5050.0 10150.0 10 1.0000",
        "P 6000.0 10150.0 10 24.5",
        "P 6800.0 10150.0 10 24.5000",
        "P 7700.0 10150.0 10 2.000",
        "P 9300.0 10150.0 10 49.0000",
        "P 8400.0 10150.0 10 0.300",
        "P 10500.0 10150.0 10 7.3500",
        "P 2100.0 10650.0 10 1.000×(0.600＋0.500)/2",
        "P 4700.0 10650.0 10 ＝",
        "P 5050.0 10650.0 10 0.5500",
        "P 6000.0 10650.0 10 24.5",
        "P 6800.0 10650.0 10 13.4750",
        "P 7700.0 10650.0 10 0.500",
        "P 9400.0 10650.0 10 6.7375",
        "P 8400.0 10650.0 10 0.280",
        "P 10500.0 10650.0 10 3.7730",
        "P 2100.0 11150.0 10 0.300×0.200/2",
        "P 4700.0 11150.0 10 ＝",
        "P 5050.0 11150.0 10 0.0300",
        "P 6000.0 11150.0 10 24.5",
        "P 6900.0 11150.0 10 0.7350",
        "P 7700.0 11150.0 10 1.700",
        "P 9400.0 11150.0 10 1.2495",
        "P 8400.0 11150.0 10 0.650",
        "P 10500.0 11150.0 10 0.4777",
        "P 2100.0 11550.0 10 3.400×(2.000＋2.184)/2",
        "P 2100.0 11750.0 10 ＋2.000×0.200/2－0.0300",
        "P 4700.0 11650.0 10 ＝",
        "P 5050.0 11650.0 10 7.1235",
        "P 6000.0 11650.0 10 19.0",
        "P 6700.0 11650.0 10 135.3457",
        "P 7700.0 11650.0 10 2.600",
        "P 9200.0 11650.0 10 351.8987",
        "P 8400.0 11650.0 10 2.300",
        "P 10300.0 11650.0 10 311.2950",
        "P 2100.0 12150.0 10 2.184×0.500/2",
        "P 4700.0 12150.0 10 ＝",
        "P 5050.0 12150.0 10 0.5000",
        "P 6000.0 12150.0 10 19.0",
        "P 6900.0 12150.0 10 9.5000",
        "P 7700.0 12150.0 10 2.900",
        "P 9300.0 12150.0 10 27.5500",
        "P 8400.0 12150.0 10 4.500",
        "P 10400.0 12150.0 10 42.7500",
        "P 2100.0 12550.0 10 0.200×(1.000＋1.005)/2",
        "P 2900.0 12750.0 10 ＋1.000×0.100/2",
        "P 4700.0 12650.0 10 ＝",
        "P 5050.0 12650.0 10 0.1900",
        "P 6000.0 12650.0 10 19.0",
        "P 6900.0 12650.0 10 3.6100",
        "P 7700.0 12650.0 10 0.300",
        "P 9400.0 12650.0 10 1.0830",
        "P 8400.0 12650.0 10 0.700",
        "P 10500.0 12650.0 10 2.5270",
        "P 6700.0 13150.0 10 250.1234",
        "P 9100.0 13150.0 10 1234.5679",
        "P 10300.0 13150.0 10 456.7890",
        "P 1850.0 13900.0 11 重心 ｘ=ΣW･x/ΣW=1234.568/250.123=4.936m",
        "P 1850.0 14120.0 11 　　 ｙ=ΣW･y/ΣW=456.789/250.123=1.826m",
        // Both surcharges after the second centroid line: the blank lines
        // before the heading give way, so that the block ends above the
        // page number's band at 15400.
        "P 0.0 14340.0 11 　          ２）上載荷重",
        "P 0.0 14560.0 11 ",
        "P 0.0 14780.0 11                 背面上載荷重･･･W=10.00×2.184=21.000kN/m",
        "P 0.0 15000.0 11                 前面上載荷重･･･W=5.00×1.005=4.500kN/m",
        "L 1000.0 8900.0 11200.0 8900.0 0",
        "L 7600.0 9200.0 11200.0 9200.0 0",
        "L 1000.0 9500.0 11200.0 9500.0 0",
        "L 1000.0 10000.0 11200.0 10000.0 0",
        "L 1000.0 10500.0 11200.0 10500.0 0",
        "L 1000.0 11000.0 11200.0 11000.0 0",
        "L 1000.0 11500.0 11200.0 11500.0 0",
        "L 1000.0 12000.0 11200.0 12000.0 0",
        "L 1000.0 12500.0 11200.0 12500.0 0",
        "L 1000.0 13000.0 11200.0 13000.0 0",
        "L 1000.0 13500.0 11200.0 13500.0 0",
        "L 1000.0 8900.0 1000.0 13500.0 0",
        "L 2000.0 8900.0 2000.0 13000.0 0",
        "L 5750.0 8900.0 5750.0 13500.0 0",
        "L 6650.0 8900.0 6650.0 13500.0 0",
        "L 7600.0 8900.0 7600.0 13500.0 0",
        "L 8300.0 9200.0 8300.0 13500.0 0",
        "L 9000.0 8900.0 9000.0 13500.0 0",
        "L 10100.0 9200.0 10100.0 13500.0 0",
        "L 11200.0 8900.0 11200.0 13500.0 0",
        "L 6050.0 13250.0 6350.0 13250.0 0",
        "L 7800.0 13250.0 8100.0 13250.0 0",
        "L 8500.0 13250.0 8800.0 13250.0 0"};
    EXPECT_RECORDING(expected, table(everyPart(), {LoadCase::Seismic, SeismicLoadMethod::InertiaWithSeismicPressure}));
}

// Vertical faces, slabs of one thickness, no haunch and level ground: the
// one-line formulas; an area of 10 or more and a moment of 1000 or more move
// their cells left; the normal case dashes the heights and W·y.
TEST(SelfWeightTableRecording, NormalCasePlainWall) {
    DesignModel m;
    m.ConcreteUnitWeight = 24.0f;
    m.BackfillUnitWeight = 18.0f;
    m.ToeLength = 0.8f;
    m.StemTopThickness = 0.4f;
    m.StemBottomThickness = 0.4f;
    m.HeelLength = 1.5f;
    m.BaseThickness = 0.5f;
    m.HeelEndThickness = 0.5f;
    m.ToeEndThickness = 0.5f;
    m.StemProjection = 0.2f;
    m.WallHeight = 3.0f;
    m.BackfillAboveBase = 2.5f;
    m.ExposedHeight = 2.3f;
    m.EmbedmentDepth = 0.7f;
    m.FrontSoilDepth = 0.2f;
    m.BackTopToHeelEnd = 1.5f;
    const float area[] = {0, 1.28f, 0.75f, 0.4f, 0.0f, 12.34567f, 0.0f, 0.16f};
    const float armX[] = {0, 1.0f, 1.95f, 0.4f, 0.0f, 5.0f, 0.0f, 0.4f};
    for (int p = 1; p <= 7; ++p) {
        m.PartArea[p] = area[p];
        m.PartArmX[p] = armX[p];
        m.PartArmY[p] = 9.0f;  // not printed in the normal case
    }
    m.SelfWeightTotal = 280.0f;
    m.SelfWeightMomentX = 1200.5f;
    m.SelfWeightMomentY = 700.0f;
    const QStringList expected{
        "P 2100.0 9650.0 10 0.400×3.200",
        "P 4700.0 9650.0 10 ＝",
        "P 5050.0 9650.0 10 1.2800",
        "P 6000.0 9650.0 10 24.0",
        "P 6800.0 9650.0 10 30.7200",
        "P 7700.0 9650.0 10 1.000",
        "P 9300.0 9650.0 10 30.7200",
        "P 2100.0 10150.0 10 1.500×0.500",
        "P 4700.0 10150.0 10 ＝",
        "P 5050.0 10150.0 10 0.7500",
        "P 6000.0 10150.0 10 24.0",
        "P 6800.0 10150.0 10 18.0000",
        "P 7700.0 10150.0 10 1.950",
        "P 9300.0 10150.0 10 35.1000",
        "P 2100.0 10650.0 10 0.800×0.500",
        "P 4700.0 10650.0 10 ＝",
        "P 5050.0 10650.0 10 0.4000",
        "P 6000.0 10650.0 10 24.0",
        "P 6900.0 10650.0 10 9.6000",
        "P 7700.0 10650.0 10 0.400",
        "P 9400.0 10650.0 10 3.8400",
        "P 2100.0 11650.0 10 1.500×2.500",
        "P 4700.0 11650.0 10 ＝",
        "P 4950.0 11650.0 10 12.3457",
        "P 6000.0 11650.0 10 18.0",
        "P 6700.0 11650.0 10 222.2221",
        "P 7700.0 11650.0 10 5.000",
        "P 9100.0 11650.0 10 1111.1103",
        "P 2100.0 12650.0 10 0.800×0.200",
        "P 4700.0 12650.0 10 ＝",
        "P 5050.0 12650.0 10 0.1600",
        "P 6000.0 12650.0 10 18.0",
        "P 6900.0 12650.0 10 2.8800",
        "P 7700.0 12650.0 10 0.400",
        "P 9400.0 12650.0 10 1.1520",
        "P 6700.0 13150.0 10 280.0000",
        "P 9100.0 13150.0 10 1200.5000",
        "P 1850.0 13900.0 11 重心 ｘ=ΣW･x/ΣW=1200.500/280.000=4.288m",
        "P 0.0 14120.0 11 ",
        "P 0.0 14340.0 11 ",
        "P 0.0 14560.0 11 　          ２）上載荷重",
        "P 0.0 14780.0 11 ",
        "P 0.0 15000.0 11                 上載荷重･･･W=0",
        "L 8500.0 9750.0 8800.0 9750.0 0",
        "L 10500.0 9750.0 10800.0 9750.0 0",
        "L 8500.0 10250.0 8800.0 10250.0 0",
        "L 10500.0 10250.0 10800.0 10250.0 0",
        "L 8500.0 10750.0 8800.0 10750.0 0",
        "L 10500.0 10750.0 10800.0 10750.0 0",
        "L 8500.0 11750.0 8800.0 11750.0 0",
        "L 10500.0 11750.0 10800.0 11750.0 0",
        "L 8500.0 12750.0 8800.0 12750.0 0",
        "L 10500.0 12750.0 10800.0 12750.0 0",
        "L 6050.0 13250.0 6350.0 13250.0 0",
        "L 7800.0 13250.0 8100.0 13250.0 0",
        "L 8500.0 13250.0 8800.0 13250.0 0",
        "L 10500.0 13250.0 10800.0 13250.0 0"};
    EXPECT_RECORDING(expected, body(m, {LoadCase::Normal, SeismicLoadMethod::None}));
}
