#include "conditions/Form9.h"

#include "conditions/reference_grid.h"

namespace {
ReferenceCell cell(int row, int col, const QString& text, int rowSpan = 1, int colSpan = 1, bool wrap = false) {
    return ReferenceCell{row, col, text, rowSpan, colSpan, wrap};
}
}

Form9::Form9() {
    Heading = placeReferenceText(this, "◎ 道路土工－擁壁工指針", 120, 60, 5000, 240);
    m_texts << Heading;

    // Shear constants of the backfill.
    m_texts << placeReferenceText(this, "裏込め土のせん断定数", 120, 360, 4000);
    m_texts << buildReferenceGrid(this, canvas(),
                                  ReferenceGrid{120, 600, {1600, 1400, 1100}, {250, 250, 250, 250},
                                                {cell(0, 0, "裏込め土の種類"), cell(0, 1, "せん断抵抗角(φ)"),
                                                 cell(0, 2, "粘 着 力 (C)"),
                                                 cell(1, 0, "礫　質　土"), cell(1, 1, "35°"), cell(1, 2, "---"),
                                                 cell(2, 0, "砂  質  土"), cell(2, 1, "30°"), cell(2, 2, "---"),
                                                 cell(3, 0, "粘性土(wL<50%)"), cell(3, 1, "25°"),
                                                 cell(3, 2, "---")}});
    m_texts << placeReferenceText(this, "・きれいな砂は礫質土の値を用いてもよい。", 60, 1660, 4700);
    m_texts << placeReferenceText(this, "・土質定数をこの表から推測する場合、粘着力Ｃを無視する。", 60, 1880, 5040);
    m_texts << placeReferenceText(this, "壁面摩擦角　δ=2φ/3", 120, 2140, 4000);

    // Unit weights of soils.
    m_texts << placeReferenceText(this, "土の単位体積重量", 120, 2460, 2400);
    m_texts << placeReferenceText(this, "( kN/m3 )", 3500, 2460, 1000);
    m_texts << buildReferenceGrid(this, canvas(),
                                  ReferenceGrid{120, 2700, {1000, 1600, 900, 900}, {250, 250, 250, 250, 250, 250, 250},
                                                {cell(0, 0, "地　盤"), cell(0, 1, "土　　質"), cell(0, 2, "緩いもの"),
                                                 cell(0, 3, "密なもの"),
                                                 cell(1, 0, "自然地盤", 3),
                                                 cell(1, 1, "砂および砂礫"), cell(1, 2, "18"), cell(1, 3, "20"),
                                                 cell(2, 1, "砂　質　土"), cell(2, 2, "17"), cell(2, 3, "19"),
                                                 cell(3, 1, "粘　性　土"), cell(3, 2, "14"), cell(3, 3, "18"),
                                                 cell(4, 0, "盛　土", 3),
                                                 cell(4, 1, "砂および砂礫"), cell(4, 2, "20", 1, 2),
                                                 cell(5, 1, "砂　質　土"), cell(5, 2, "19", 1, 2),
                                                 cell(6, 1, "粘性土(wL<50%)"), cell(6, 2, "18", 1, 2)}});

    // Standard horizontal seismic coefficient.
    m_texts << placeReferenceText(this, "設計水平震度の標準値(Kho)", 120, 4700, 4000);
    m_texts << buildReferenceGrid(this, canvas(),
                                  ReferenceGrid{120, 4940, {1700, 900, 900, 900}, {250, 250, 250},
                                                {cell(0, 0, "地　盤　種　別"), cell(0, 1, "Ⅰ 種"), cell(0, 2, "Ⅱ 種"),
                                                 cell(0, 3, "Ⅲ 種"),
                                                 cell(1, 0, "中規模地震動対応"), cell(1, 1, "0.12"), cell(1, 2, "0.15"),
                                                 cell(1, 3, "0.18"),
                                                 cell(2, 0, "大規模地震動対応"), cell(2, 1, "0.16"), cell(2, 2, "0.20"),
                                                 cell(2, 3, "0.24")}});

    // Allowable bearing capacity of the supporting ground.
    m_texts << placeReferenceText(this, "支持地盤の種類と許容支持力度（常時値）", 5100, 360, 5500);
    m_texts << buildReferenceGrid(
        this, canvas(),
        ReferenceGrid{5100, 600, {700, 2300, 900, 1000, 800}, {420, 440, 240, 240, 240, 240, 240, 240, 240, 240, 240},
                      {cell(0, 0, "支持地盤の種類", 2, 2), cell(0, 2, "許容\n支持力度\nｑa\n(kN/m2)", 2),
                       cell(0, 3, "備　　考", 1, 2), cell(1, 3, "ｑu\n(kN/m2)"), cell(1, 4, "Ｎ値"),
                       cell(2, 0, "岩  盤", 3),
                       cell(2, 1, "亀裂の少ない均一な硬岩"), cell(2, 2, "1000"), cell(2, 3, "10000以上"), cell(2, 4, "---"),
                       cell(3, 1, "亀裂の多い硬岩"), cell(3, 2, "600"), cell(3, 3, "10000以上"), cell(3, 4, "---"),
                       cell(4, 1, "軟岩・土丹"), cell(4, 2, "300"), cell(4, 3, "1000以上"), cell(4, 4, "---"),
                       cell(5, 0, "礫  層", 2),
                       cell(5, 1, "密なもの"), cell(5, 2, "600"), cell(5, 3, "---"), cell(5, 4, "---"),
                       cell(6, 1, "密でないもの"), cell(6, 2, "300"), cell(6, 3, "---"), cell(6, 4, "---"),
                       cell(7, 0, "砂  質\n地  盤", 2),
                       cell(7, 1, "密なもの"), cell(7, 2, "300"), cell(7, 3, "---"), cell(7, 4, "30～50"),
                       cell(8, 1, "中位なもの"), cell(8, 2, "200"), cell(8, 3, "---"), cell(8, 4, "20～30"),
                       cell(9, 0, "粘性土\n地　盤", 2),
                       cell(9, 1, "非常に堅いもの"), cell(9, 2, "200"), cell(9, 3, "200～400"), cell(9, 4, "15～30"),
                       cell(10, 1, "堅いもの"), cell(10, 2, "100"), cell(10, 3, "100～200"), cell(10, 4, "10～15")}});

    // Friction and adhesion between base and ground.
    m_texts << placeReferenceText(this, "基礎底面と地盤との間の摩擦係数と付着力", 5100, 3800, 5500);
    m_texts << buildReferenceGrid(
        this, canvas(),
        ReferenceGrid{5100, 4040, {2600, 1000, 1100, 1000}, {460, 300, 300, 300, 300},
                      {cell(0, 0, "せん断面の条件"), cell(0, 1, "支持地盤\nの種類"), cell(0, 2, "摩擦係数\nμ=tanφB"),
                       cell(0, 3, "付着力CB"),
                       cell(1, 0, "岩または礫とコンクリート", 2, 1, true),
                       cell(1, 1, "岩　盤"), cell(1, 2, "0.7"), cell(1, 3, "考慮しない"),
                       cell(2, 1, "礫　層"), cell(2, 2, "0.6"), cell(2, 3, "考慮しない"),
                       cell(3, 0, "土と基礎のコンクリートの間に割り栗石または砕石を敷く場合", 2, 1, true),
                       cell(3, 1, "砂質土"), cell(3, 2, "0.6"), cell(3, 3, "考慮しない"),
                       cell(4, 1, "粘性土"), cell(4, 2, "0.5"), cell(4, 3, "考慮しない")}});
}
