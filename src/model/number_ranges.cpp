#include "model/number_ranges.h"

namespace {

using B = NumberBox;
using A = Admits;

// In the order of NumberBox.
const NumberRange kRanges[kNumberBoxCount] = {
    {B::ConcreteStrength, A::Positive, "コンクリートの設計基準強度", nullptr},
    {B::RebarTensionLong, A::Positive, "鉄筋の許容引張応力度", nullptr},
    {B::RebarTensionShort, A::Positive, "短期の鉄筋の許容引張応力度", nullptr},
    {B::BearingLong, A::Positive, "許容地耐力度", nullptr},
    {B::SoilUnitWeight, A::Positive, "土の単位体積重量", nullptr},
    {B::ConcreteUnitWeight, A::Positive, "鉄筋コンクリートの単位体積重量", nullptr},
    {B::BackfillSlope, A::AngleEitherWay, "地平面と水平面とのなす角度", nullptr},
    {B::BackfillFriction, A::AngleUpward, "内部摩擦角", "せん断抵抗角"},
    {B::WallFrictionStability, A::AngleEitherWay, "壁背面と土との間の壁面摩擦角", nullptr},
    {B::WallFrictionSection, A::AngleEitherWay, "壁背面と土との間の壁面摩擦角", nullptr},
    {B::FoundationCohesion, A::NonNegative, "土の粘着力", nullptr},
    {B::FoundationFriction, A::AngleUpward, "内部摩擦角", "せん断抵抗角"},
    {B::BaseFriction, A::NonNegative, "底盤の摩擦係数", nullptr},
    {B::ActiveEarthPressureCoeff, A::NonNegative, "主働土圧係数", nullptr},
    {B::ExposedHeight, A::Positive, "擁壁の高さ", nullptr},
    {B::EmbedmentDepth, A::NonNegative, "根入れ深さ", nullptr},
    {B::StemProjection, A::NonNegative, "たて壁の突出高さ", nullptr},
    {B::StemTopThickness, A::NonNegative, "たて壁の天端厚さ", nullptr},
    {B::FrontBatter, A::NonNegative, "たて壁前面の勾配", nullptr},
    {B::StemBottomThickness, A::Positive, "たて壁の下端厚さ", nullptr},
    {B::HeelLength, A::NonNegative, "かかと版の長さ", nullptr},
    {B::BaseThickness, A::Positive, "底版の厚さ", nullptr},
    {B::HeelEndThickness, A::NonNegative, "かかと版先端の厚さ", nullptr},
    {B::ToeLength, A::NonNegative, "つま先版の長さ", nullptr},
    {B::ToeEndThickness, A::NonNegative, "つま先版先端の厚さ", nullptr},
    {B::HaunchWidth, A::NonNegative, "ハンチの幅", nullptr},
    {B::HaunchHeight, A::NonNegative, "ハンチの高さ", nullptr},
    {B::FenceHeight, A::NonNegative, "フェンスの高さ", nullptr},
    {B::BackSurcharge, A::NonNegative, "背面上載荷重", nullptr},
    {B::FrontSurcharge, A::NonNegative, "前面上載荷重", nullptr},
};

}  // namespace

const NumberRange& numberRange(NumberBox box) { return kRanges[static_cast<int>(box)]; }

bool admits(Admits range, float value) {
    switch (range) {
    case A::Positive: return value > 0.0f;
    case A::NonNegative: return value >= 0.0f;
    case A::AngleUpward: return value >= 0.0f && value < 90.0f;
    case A::AngleEitherWay: return value > -90.0f && value < 90.0f;
    }
    return false;
}

QString rangeRefusal(NumberBox box, float value, DesignStandard standard) {
    const NumberRange& r = numberRange(box);
    if (admits(r.admits, value)) return QString();
    const QString name =
        QString::fromUtf8(standard == DesignStandard::Road && r.roadName ? r.roadName : r.name);
    switch (r.admits) {
    case A::Positive: return QStringLiteral("%1には0より大きい値を入力してください。").arg(name);
    case A::NonNegative: return QStringLiteral("%1には0以上の値を入力してください。").arg(name);
    case A::AngleUpward:
        return value < 0.0f ? QStringLiteral("%1には0以上の値を入力してください。").arg(name)
                            : QStringLiteral("%1には90°未満の値を入力してください。").arg(name);
    case A::AngleEitherWay:
        return value <= -90.0f ? QStringLiteral("%1には-90°より大きい値を入力してください。").arg(name)
                               : QStringLiteral("%1には90°未満の値を入力してください。").arg(name);
    }
    return QString();
}
