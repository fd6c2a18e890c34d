// The table of values a wall admits: each box's range at its edges and the
// sentence refusing a value outside it.
#include "model/number_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Edge {
    float value;
    bool admitted;
};

}  // namespace

TEST(NumberRanges, EachRangeAtItsEdges) {
    const float below0 = -std::numeric_limits<float>::denorm_min();
    const float above0 = std::numeric_limits<float>::denorm_min();
    const float below90 = std::nextafter(90.0f, 0.0f);
    const float aboveMinus90 = std::nextafter(-90.0f, 0.0f);
    struct Case {
        Admits range;
        std::vector<Edge> edges;
    };
    const Case cases[] = {
        {Admits::Positive, {{below0, false}, {0.0f, false}, {-0.0f, false}, {above0, true}, {1e30f, true}}},
        {Admits::NonNegative, {{-1.0f, false}, {below0, false}, {0.0f, true}, {-0.0f, true}, {1e30f, true}}},
        {Admits::AngleUpward,
         {{below0, false}, {0.0f, true}, {45.0f, true}, {below90, true}, {90.0f, false}, {180.0f, false}}},
        {Admits::AngleEitherWay,
         {{-90.0f, false}, {aboveMinus90, true}, {0.0f, true}, {-30.0f, true}, {below90, true}, {90.0f, false},
          {-135.0f, false}}},
        {Admits::BelowOne, {{-1e30f, true}, {0.0f, true}, {std::nextafter(1.0f, 0.0f), true}, {1.0f, false}, {1e30f, false}}},
        {Admits::Any, {{-1e30f, true}, {0.0f, true}, {1e30f, true}}},
    };
    for (const Case& c : cases) {
        for (const Edge& e : c.edges) {
            SCOPED_TRACE(e.value);
            EXPECT_EQ(admits(c.range, e.value), e.admitted) << int(c.range);
        }
        // A NaN is admitted only where any value is.
        EXPECT_EQ(admits(c.range, std::numeric_limits<float>::quiet_NaN()), c.range == Admits::Any) << int(c.range);
    }
}

// Each box: its range, and the sentence refusing a value outside it.
TEST(NumberRanges, EachBoxNamesItselfInItsRefusal) {
    using B = NumberBox;
    struct Case {
        NumberBox box;
        Admits range;
        float refused;
        const char* message;
    };
    const Case cases[] = {
        {B::ConcreteStrength, Admits::Positive, 0.0f, "コンクリートの設計基準強度には0より大きい値を入力してください。"},
        {B::RebarTensionLong, Admits::Positive, -195.0f, "鉄筋の許容引張応力度には0より大きい値を入力してください。"},
        {B::RebarTensionShort, Admits::Positive, 0.0f, "短期の鉄筋の許容引張応力度には0より大きい値を入力してください。"},
        {B::BearingLong, Admits::Positive, 0.0f, "許容地耐力度には0より大きい値を入力してください。"},
        {B::SoilUnitWeight, Admits::Positive, -1.0f, "土の単位体積重量には0より大きい値を入力してください。"},
        {B::ConcreteUnitWeight, Admits::Positive, 0.0f, "鉄筋コンクリートの単位体積重量には0より大きい値を入力してください。"},
        {B::BackfillSlope, Admits::AngleEitherWay, 90.0f, "地平面と水平面とのなす角度には90°未満の値を入力してください。"},
        {B::BackfillSlope, Admits::AngleEitherWay, -90.0f,
         "地平面と水平面とのなす角度には-90°より大きい値を入力してください。"},
        {B::BackfillFriction, Admits::AngleUpward, 90.0f, "内部摩擦角には90°未満の値を入力してください。"},
        {B::BackfillFriction, Admits::AngleUpward, -5.0f, "内部摩擦角には0以上の値を入力してください。"},
        {B::WallFrictionStability, Admits::AngleEitherWay, 95.0f,
         "壁背面と土との間の壁面摩擦角には90°未満の値を入力してください。"},
        {B::WallFrictionSection, Admits::AngleEitherWay, -90.0f,
         "壁背面と土との間の壁面摩擦角には-90°より大きい値を入力してください。"},
        {B::FoundationCohesion, Admits::NonNegative, -10.0f, "土の粘着力には0以上の値を入力してください。"},
        {B::FoundationFriction, Admits::AngleUpward, 90.0f, "内部摩擦角には90°未満の値を入力してください。"},
        {B::BaseFriction, Admits::NonNegative, -0.5f, "底盤の摩擦係数には0以上の値を入力してください。"},
        {B::ActiveEarthPressureCoeff, Admits::Positive, 0.0f, "主働土圧係数には0より大きい値を入力してください。"},
        {B::ExposedHeight, Admits::Positive, 0.0f, "擁壁の高さには0より大きい値を入力してください。"},
        {B::EmbedmentDepth, Admits::NonNegative, -0.5f, "根入れ深さには0以上の値を入力してください。"},
        {B::StemProjection, Admits::NonNegative, -0.2f, "たて壁の突出高さには0以上の値を入力してください。"},
        {B::StemTopThickness, Admits::NonNegative, -0.2f, "たて壁の天端厚さには0以上の値を入力してください。"},
        {B::FrontBatter, Admits::NonNegative, -0.05f, "たて壁前面の勾配には0以上の値を入力してください。"},
        {B::StemBottomThickness, Admits::Positive, 0.0f, "たて壁の下端厚さには0より大きい値を入力してください。"},
        {B::HeelLength, Admits::NonNegative, -1.0f, "かかと版の長さには0以上の値を入力してください。"},
        {B::BaseThickness, Admits::Positive, 0.0f, "底版の厚さには0より大きい値を入力してください。"},
        {B::HeelEndThickness, Admits::NonNegative, -0.3f, "かかと版先端の厚さには0以上の値を入力してください。"},
        {B::ToeLength, Admits::NonNegative, -0.4f, "つま先版の長さには0以上の値を入力してください。"},
        {B::ToeEndThickness, Admits::NonNegative, -0.3f, "つま先版先端の厚さには0以上の値を入力してください。"},
        {B::HaunchWidth, Admits::NonNegative, -0.2f, "ハンチの幅には0以上の値を入力してください。"},
        {B::HaunchHeight, Admits::NonNegative, -0.2f, "ハンチの高さには0以上の値を入力してください。"},
        {B::FenceHeight, Admits::NonNegative, -1.0f, "フェンスの高さには0以上の値を入力してください。"},
        {B::BackSurcharge, Admits::NonNegative, -10.0f, "背面上載荷重には0以上の値を入力してください。"},
        {B::FrontSurcharge, Admits::NonNegative, -5.0f, "前面上載荷重には0以上の値を入力してください。"},
        {B::VerticalSeismicCoeff, Admits::BelowOne, 1.0f, "鉛直震度は1未満の値を入力してください。"},
        {B::StabilityInertiaHeight, Admits::Positive, -1.0f, "上載荷重の慣性力の作用位置には0より大きい値を入力してください。"},
        {B::SectionInertiaHeight, Admits::Positive, 0.0f,
         "上載荷重の慣性力の作用位置（断面計算）には0より大きい値を入力してください。"},
        {B::SectionActiveEarthPressureCoeff, Admits::Positive, 0.0f, "主働土圧係数（断面計算）には0より大きい値を入力してください。"},
        {B::CoverStem, Admits::Positive, -10.0f, "たて壁のかぶり厚さには0より大きい値を入力してください。"},
        {B::CoverHeel, Admits::Positive, 0.0f, "かかと版のかぶり厚さには0より大きい値を入力してください。"},
        {B::CoverToe, Admits::Positive, -1.0f, "つま先版のかぶり厚さには0より大きい値を入力してください。"},
        {B::CoverKey, Admits::Positive, 0.0f, "突起のかぶり厚さには0より大きい値を入力してください。"},
        // In the seismic case only: none is the normal case's wall.
        {B::HorizontalSeismicCoeff, Admits::Positive, 0.0f, "設計水平震度には0より大きい値を入力してください。"},
        // Rows that admit any value: another check asks for them.
        {B::KeyHeight, Admits::Any, -1.0f, ""},
        {B::KeyPosition, Admits::Any, -1.0f, ""},
        {B::KeyWidth, Admits::Any, -1.0f, ""},
        {B::DesignSpacing, Admits::Any, -1.0f, ""},
        {B::FirstPageNumber, Admits::Any, -1.0f, ""},
    };
    bool seen[kNumberBoxCount] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const NumberRange& r = numberRange(c.box);
        EXPECT_EQ(r.box, c.box);
        EXPECT_EQ(r.admits, c.range);
        EXPECT_EQ(rangeRefusal(c.box, c.refused), QString::fromUtf8(c.message));
        // Zero is admitted wherever it means "none".
        EXPECT_EQ(rangeRefusal(c.box, 0.0f).isEmpty(), c.range != Admits::Positive);
        seen[int(c.box)] = true;
    }
    for (int i = 0; i < kNumberBoxCount; ++i) EXPECT_TRUE(seen[i]) << "box " << i << " has no case";
}

// Road practice names the friction angles as its screen does.
TEST(NumberRanges, RoadPracticeNamesTheFrictionAngleItsWay) {
    for (NumberBox b : {NumberBox::BackfillFriction, NumberBox::FoundationFriction}) {
        EXPECT_EQ(rangeRefusal(b, 90.0f, DesignStandard::Road),
                  QStringLiteral("せん断抵抗角には90°未満の値を入力してください。"));
        EXPECT_EQ(rangeRefusal(b, 90.0f, DesignStandard::Building),
                  QStringLiteral("内部摩擦角には90°未満の値を入力してください。"));
        EXPECT_TRUE(rangeRefusal(b, 0.0f, DesignStandard::Road).isEmpty());
    }
    EXPECT_EQ(rangeRefusal(NumberBox::SoilUnitWeight, -1.0f, DesignStandard::Road),
              QStringLiteral("土の単位体積重量には0より大きい値を入力してください。"));
}

// Each row's largest value: admitted itself, the next number above it
// refused naming the box; the rows without one say why.
TEST(NumberRanges, EachRowsLargestValueIsAdmittedAndTheNextRefused) {
    using B = NumberBox;
    struct Case {
        NumberBox box;
        float largest;
        const char* message;   // refusing a value above it
    };
    const Case cases[] = {
        {B::ConcreteStrength, 300.0f, "コンクリートの設計基準強度には300以下の値を入力してください。"},
        {B::RebarTensionLong, 3000.0f, "鉄筋の許容引張応力度には3000以下の値を入力してください。"},
        {B::RebarTensionShort, 5000.0f, "短期の鉄筋の許容引張応力度には5000以下の値を入力してください。"},
        {B::BearingLong, 30000.0f, "許容地耐力度には30000以下の値を入力してください。"},
        {B::SoilUnitWeight, 200.0f, "土の単位体積重量には200以下の値を入力してください。"},
        {B::ConcreteUnitWeight, 250.0f, "鉄筋コンクリートの単位体積重量には250以下の値を入力してください。"},
        {B::FoundationCohesion, 300.0f, "土の粘着力には300以下の値を入力してください。"},
        {B::BaseFriction, 10.0f, "底盤の摩擦係数には10以下の値を入力してください。"},
        {B::ActiveEarthPressureCoeff, 10.0f, "主働土圧係数には10以下の値を入力してください。"},
        {B::ExposedHeight, 200.0f, "擁壁の高さには200以下の値を入力してください。"},
        {B::EmbedmentDepth, 20.0f, "根入れ深さには20以下の値を入力してください。"},
        {B::StemProjection, 5.0f, "たて壁の突出高さには5以下の値を入力してください。"},
        {B::StemTopThickness, 5.0f, "たて壁の天端厚さには5以下の値を入力してください。"},
        {B::FrontBatter, 5.0f, "たて壁前面の勾配には5以下の値を入力してください。"},
        {B::StemBottomThickness, 15.0f, "たて壁の下端厚さには15以下の値を入力してください。"},
        {B::HeelLength, 60.0f, "かかと版の長さには60以下の値を入力してください。"},
        {B::BaseThickness, 10.0f, "底版の厚さには10以下の値を入力してください。"},
        {B::HeelEndThickness, 10.0f, "かかと版先端の厚さには10以下の値を入力してください。"},
        {B::ToeLength, 25.0f, "つま先版の長さには25以下の値を入力してください。"},
        {B::ToeEndThickness, 10.0f, "つま先版先端の厚さには10以下の値を入力してください。"},
        {B::HaunchWidth, 5.0f, "ハンチの幅には5以下の値を入力してください。"},
        {B::HaunchHeight, 10.0f, "ハンチの高さには10以下の値を入力してください。"},
        {B::FenceHeight, 120.0f, "フェンスの高さには120以下の値を入力してください。"},
        {B::BackSurcharge, 200.0f, "背面上載荷重には200以下の値を入力してください。"},
        {B::FrontSurcharge, 200.0f, "前面上載荷重には200以下の値を入力してください。"},
        {B::HorizontalSeismicCoeff, 5.0f, "設計水平震度には5以下の値を入力してください。"},
        {B::StabilityInertiaHeight, 100.0f, "上載荷重の慣性力の作用位置には100以下の値を入力してください。"},
        {B::KeyHeight, 20.0f, "突起の高さには20以下の値を入力してください。"},
        {B::KeyWidth, 20.0f, "突起の幅には20以下の値を入力してください。"},
        {B::SectionInertiaHeight, 100.0f, "上載荷重の慣性力の作用位置（断面計算）には100以下の値を入力してください。"},
        {B::SectionActiveEarthPressureCoeff, 10.0f, "主働土圧係数（断面計算）には10以下の値を入力してください。"},
        {B::CoverStem, 2500.0f, "たて壁のかぶり厚さには2500以下の値を入力してください。"},
        {B::CoverHeel, 2500.0f, "かかと版のかぶり厚さには2500以下の値を入力してください。"},
        {B::CoverToe, 2500.0f, "つま先版のかぶり厚さには2500以下の値を入力してください。"},
        {B::CoverKey, 2500.0f, "突起のかぶり厚さには2500以下の値を入力してください。"},
    };
    bool seen[kNumberBoxCount] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const NumberRange& r = numberRange(c.box);
        EXPECT_EQ(r.upper, c.largest);
        EXPECT_TRUE(admits(r, c.largest));
        EXPECT_TRUE(rangeRefusal(c.box, c.largest).isEmpty());
        for (const float above : {std::nextafter(c.largest, 1e30f), 1e30f, 3.4e38f}) {
            EXPECT_FALSE(admits(r, above)) << above;
            EXPECT_EQ(rangeRefusal(c.box, above), QString::fromUtf8(c.message)) << above;
        }
        seen[int(c.box)] = true;
    }
    // The road name of Kho.
    EXPECT_EQ(rangeRefusal(B::HorizontalSeismicCoeff, 6.0f, DesignStandard::Road),
              QStringLiteral("設計水平震度標準値には5以下の値を入力してください。"));
    // Kv has its bound below: upward, down to -10.
    EXPECT_TRUE(rangeRefusal(B::VerticalSeismicCoeff, -10.0f).isEmpty());
    EXPECT_EQ(rangeRefusal(B::VerticalSeismicCoeff, -10.5f), QStringLiteral("鉛直震度には-10以上の値を入力してください。"));
    EXPECT_EQ(rangeRefusal(B::VerticalSeismicCoeff, -1e30f), QStringLiteral("鉛直震度には-10以上の値を入力してください。"));
    seen[int(B::VerticalSeismicCoeff)] = true;
    // The others have none of their own, and say why.
    for (int i = 0; i < kNumberBoxCount; ++i) {
        const NumberRange& r = numberRange(NumberBox(i));
        if (seen[i]) continue;
        EXPECT_EQ(r.upper, kNoUpperBound) << i;
        EXPECT_TRUE(r.upperWhy && *r.upperWhy) << i;
    }
}
