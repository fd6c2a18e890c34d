#include "conditions/Form10.h"

#include "conditions/reference_grid.h"
#include "platform/screen_font.h"
#include "platform/vbcontrols.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <map>

namespace {
ReferenceCell cell(int row, int col, const QString& text, int rowSpan = 1, int colSpan = 1, bool wrap = false) {
    return ReferenceCell{row, col, text, rowSpan, colSpan, wrap};
}

// The number cells of a table (and the "---" of a cell without a value),
// column by column, in the fixed-pitch font and right-aligned in a block as
// wide as the column's widest entry, the block centred in the cells: the
// digits of a column line up, blanks before shorter numbers included.
void lineUpNumberColumns(const QList<VbLabel*>& labels) {
    static const QRegularExpression number(QStringLiteral("^ *(---|[0-9]+(\\.[0-9]+)?)$"));
    std::map<int, QList<VbLabel*>> columns;   // by the centre of their cells
    for (VbLabel* l : labels)
        if (number.match(l->Caption()).hasMatch())
            columns[l->geometry().center().x()] << l;
    for (const auto& [centre, column] : columns) {
        // The screens' font: its digits and points are of one fixed pitch.
        QFont fixed = screenFont();
        fixed.setPointSizeF(column.front()->font().pointSizeF());
        const QFontMetrics fm(fixed);
        int width = 0;
        for (VbLabel* l : column)
            width = std::max(width, fm.horizontalAdvance(l->Caption()));
        for (VbLabel* l : column) {
            QRect r = l->geometry();
            l->setFont(fixed);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r.setLeft(centre - width / 2);
            r.setWidth(width + 1);
            l->setGeometry(r);
        }
    }
}
}

// Numbers with fewer digits carry leading blanks so that the digits of a
// column line up.
Form10::Form10() {
    const auto grid = [this](const ReferenceGrid& g) {
        const QList<VbLabel*> labels = buildReferenceGrid(this, canvas(), g);
        lineUpNumberColumns(labels);
        return labels;
    };
    // Residential-land regulation.
    Heading = placeReferenceText(this, "◎ 宅地造成等規制法", 120, 60, 5000, 240);
    m_texts << Heading;
    m_texts << grid(ReferenceGrid{120, 360, {2000, 2800, 2400, 2400}, {280, 250, 250, 250, 250},
                              {cell(0, 0, "土      質"), cell(0, 1, "単位体積重量(γ)(kN/m3)"),
                               cell(0, 2, "主動土圧係数(KA)"), cell(0, 3, "底盤の摩擦係数(μ)"),
                               cell(1, 0, "岩又は岩屑"), cell(1, 1, "---"), cell(1, 2, "---"),
                               cell(1, 3, "0.5"),
                               cell(2, 0, "砂利又は砂"), cell(2, 1, "18"), cell(2, 2, "0.35"),
                               cell(2, 3, "0.5"),
                               cell(3, 0, "砂  質  土"), cell(3, 1, "17"), cell(3, 2, "0.40"),
                               cell(3, 3, "0.4"),
                               cell(4, 0, "シルト、粘土"), cell(4, 1, "16"), cell(4, 2, "0.50"),
                               cell(4, 3, "0.3")}});

    // Building Standard Law: long-term allowable bearing.
    m_texts << placeReferenceText(this, "◎ 建築基準法(短期は長期の２倍)", 120, 1900, 4000, 240);
    m_texts << grid(ReferenceGrid{120, 2200, {1800, 2100},
                              {280, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250},
                              {cell(0, 0, "地　    盤"), cell(0, 1, "長期許容応力度(kN/m2)"),
                               cell(1, 0, "岩　    盤"), cell(1, 1, "1000"),
                               cell(2, 0, "固結した砂"), cell(2, 1, " 500"),
                               cell(3, 0, "土  丹  盤"), cell(3, 1, " 300"),
                               cell(4, 0, "密実な礫層"), cell(4, 1, " 300"),
                               cell(5, 0, "密実な砂質地盤"), cell(5, 1, " 200"),
                               cell(6, 0, "砂 質 地 盤"), cell(6, 1, "  50"),
                               cell(7, 0, "堅い粘土質地盤"), cell(7, 1, " 100"),
                               cell(8, 0, "粘土質地盤"), cell(8, 1, "  20"),
                               cell(9, 0, "堅いローム層"), cell(9, 1, " 100"),
                               cell(10, 0, "ロ ー ム 層"), cell(10, 1, "  50")}});

    // Foundation design recommendations: backfill.
    m_texts << placeReferenceText(this, "◎ 建築基礎構造設計指針", 4150, 1900, 4000, 240);
    m_texts << grid(
        ReferenceGrid{4150, 2200, {3450, 1500, 1700}, {480, 250, 420, 250, 420, 250},
                      {cell(0, 0, "裏 込 土 の 種 類"), cell(0, 1, "内部摩擦角(φ)(ﾟ)", 1, 1, true),
                       cell(0, 2, "単位体積重量(γ)(kN/m3)", 1, 1, true),
                       cell(1, 0, "きれいな砂又は砂利"), cell(1, 1, "35"), cell(1, 2, "18.0"),
                       cell(2, 0, "シルト又は粘土を含む透水性の低い砂質土", 1, 1, true), cell(2, 1, "30"),
                       cell(2, 2, "18.0"),
                       cell(3, 0, "粘土を多量に含む砂質土"), cell(3, 1, "24"), cell(3, 2, "17.5"),
                       cell(4, 0, "軟質な有機質シルト又はシルト質粘土", 1, 1, true), cell(4, 1, " 0"),
                       cell(4, 2, "16.0"),
                       cell(5, 0, "硬  質  粘  土"), cell(5, 1, " 0"), cell(5, 2, "17.0")}});
}
