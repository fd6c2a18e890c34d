#include "model/number_ranges.h"

#include <cmath>
#include <iterator>

namespace {

using B = NumberBox;
using A = Admits;

// Why a row sets the largest value it does. The designs kept as examples
// reach a tenth of it at the most, and the calculations stay well inside
// single precision with every row at its largest.
constexpr const char* kLargerThanAnyWall =
    "ten times the largest of the example designs and more; every calculation stays inside single precision up to it";
constexpr const char* kAngle = "an angle under 90°: the row's own kind sets it";

// In the order of NumberBox.
const NumberRange kRanges[kNumberBoxCount] = {
    {B::ConcreteStrength, A::Positive, "コンクリートの設計基準強度", nullptr, nullptr, 300.0f, kLargerThanAnyWall},
    {B::RebarTensionLong, A::Positive, "鉄筋の許容引張応力度", nullptr, nullptr, 3000.0f, kLargerThanAnyWall},
    {B::RebarTensionShort, A::Positive, "短期の鉄筋の許容引張応力度", nullptr, nullptr, 5000.0f, kLargerThanAnyWall},
    // The short-term bearing is twice the long-term one.
    {B::BearingLong, A::Positive, "許容地耐力度", nullptr, nullptr, 30000.0f, kLargerThanAnyWall},
    {B::SoilUnitWeight, A::Positive, "土の単位体積重量", nullptr, nullptr, 200.0f, kLargerThanAnyWall},
    {B::ConcreteUnitWeight, A::Positive, "鉄筋コンクリートの単位体積重量", nullptr, nullptr, 250.0f, kLargerThanAnyWall},
    {B::BackfillSlope, A::AngleEitherWay, "地平面と水平面とのなす角度", nullptr, nullptr, kNoUpperBound, kAngle},
    {B::BackfillFriction, A::AngleUpward, "内部摩擦角", "せん断抵抗角", nullptr, kNoUpperBound, kAngle},
    {B::WallFrictionStability, A::AngleEitherWay, "壁背面と土との間の壁面摩擦角", nullptr, nullptr, kNoUpperBound, kAngle},
    {B::WallFrictionSection, A::AngleEitherWay, "壁背面と土との間の壁面摩擦角", nullptr, nullptr, kNoUpperBound, kAngle},
    {B::FoundationCohesion, A::NonNegative, "土の粘着力", nullptr, nullptr, 300.0f, kLargerThanAnyWall},
    {B::FoundationFriction, A::AngleUpward, "内部摩擦角", "せん断抵抗角", nullptr, kNoUpperBound, kAngle},
    // "tanφ" puts tanφB in the box: a φB of 84° and more gives more than
    // the row admits, and the box is refused as a typed one is.
    {B::BaseFriction, A::NonNegative, "底盤の摩擦係数", nullptr, nullptr, 10.0f, kLargerThanAnyWall},
    // A KA of 0 is a wall without earth pressure: no wall is designed so.
    {B::ActiveEarthPressureCoeff, A::Positive, "主働土圧係数", nullptr, nullptr, 10.0f, kLargerThanAnyWall},
    {B::ExposedHeight, A::Positive, "擁壁の高さ", nullptr, nullptr, 200.0f, kLargerThanAnyWall},
    {B::EmbedmentDepth, A::NonNegative, "根入れ深さ", nullptr, nullptr, 20.0f, kLargerThanAnyWall},
    {B::StemProjection, A::NonNegative, "たて壁の突出高さ", nullptr, nullptr, 5.0f, kLargerThanAnyWall},
    {B::StemTopThickness, A::NonNegative, "たて壁の天端厚さ", nullptr, nullptr, 5.0f, kLargerThanAnyWall},
    {B::FrontBatter, A::NonNegative, "たて壁前面の勾配", nullptr, nullptr, 5.0f, kLargerThanAnyWall},
    {B::StemBottomThickness, A::Positive, "たて壁の下端厚さ", nullptr, nullptr, 15.0f, kLargerThanAnyWall},
    {B::HeelLength, A::NonNegative, "かかと版の長さ", nullptr, nullptr, 60.0f, kLargerThanAnyWall},
    {B::BaseThickness, A::Positive, "底版の厚さ", nullptr, nullptr, 10.0f, kLargerThanAnyWall},
    {B::HeelEndThickness, A::NonNegative, "かかと版先端の厚さ", nullptr, nullptr, 10.0f, kLargerThanAnyWall},
    {B::ToeLength, A::NonNegative, "つま先版の長さ", nullptr, nullptr, 25.0f, kLargerThanAnyWall},
    {B::ToeEndThickness, A::NonNegative, "つま先版先端の厚さ", nullptr, nullptr, 10.0f, kLargerThanAnyWall},
    {B::HaunchWidth, A::NonNegative, "ハンチの幅", nullptr, nullptr, 5.0f, kLargerThanAnyWall},
    {B::HaunchHeight, A::NonNegative, "ハンチの高さ", nullptr, nullptr, 10.0f, kLargerThanAnyWall},
    {B::FenceHeight, A::NonNegative, "フェンスの高さ", nullptr, nullptr, 120.0f, kLargerThanAnyWall},
    {B::BackSurcharge, A::NonNegative, "背面上載荷重", nullptr, nullptr, 200.0f, kLargerThanAnyWall},
    {B::FrontSurcharge, A::NonNegative, "前面上載荷重", nullptr, nullptr, 200.0f, kLargerThanAnyWall},
    // In the seismic case only (the normal case holds none): a Kh of 0 is
    // the normal case's wall under a seismic heading. Under road practice
    // the box holds Kho, and Kh = Cz × Kho.
    {B::HorizontalSeismicCoeff, A::Positive, "設計水平震度", "設計水平震度標準値", nullptr, 5.0f, kLargerThanAnyWall},
    // The seismic angle divides by 1 - Kv; a Kv acting upward is printed as
    // typed, down to -10.
    {B::VerticalSeismicCoeff, A::BelowOne, "鉛直震度", nullptr, nullptr, kNoUpperBound,
     "under 1: the row's own kind sets it", -10.0f},
    // Metres above the base bottom: the surcharge stands on the ground over
    // the heel, above the base bottom.
    {B::StabilityInertiaHeight, A::Positive, "上載荷重の慣性力の作用位置", nullptr, nullptr, 100.0f, kLargerThanAnyWall},
    {B::KeyHeight, A::Any, "突起の高さ", nullptr,
     "the key dialog's 計算 checks the three boxes against the computed wall (dimensionProblem); the "
     "verdict display and File>Open ask the same",
     20.0f, kLargerThanAnyWall},
    {B::KeyPosition, A::Any, "突起の位置", nullptr, "as the key's height", kNoUpperBound,
     "the key stands under the base: dimensionProblem asks for a position short of the base width, which its "
     "own rows bound"},
    {B::KeyWidth, A::Any, "突起の幅", nullptr, "as the key's height", 20.0f, kLargerThanAnyWall},
    {B::SectionInertiaHeight, A::Positive, "上載荷重の慣性力の作用位置（断面計算）", nullptr, nullptr, 100.0f,
     kLargerThanAnyWall},
    {B::SectionActiveEarthPressureCoeff, A::Positive, "主働土圧係数（断面計算）", nullptr, nullptr, 10.0f,
     kLargerThanAnyWall},
    // A cover is the concrete outside the bars: more than none. One too
    // deep for its member leaves no effective depth, which the part's own
    // calculation refuses. Millimetres.
    {B::CoverStem, A::Positive, "たて壁のかぶり厚さ", nullptr, nullptr, 2500.0f, kLargerThanAnyWall},
    {B::CoverHeel, A::Positive, "かかと版のかぶり厚さ", nullptr, nullptr, 2500.0f, kLargerThanAnyWall},
    {B::CoverToe, A::Positive, "つま先版のかぶり厚さ", nullptr, nullptr, 2500.0f, kLargerThanAnyWall},
    {B::CoverKey, A::Positive, "突起のかぶり厚さ", nullptr, nullptr, 2500.0f, kLargerThanAnyWall},
    {B::DesignSpacing, A::Any, "設計上の鉄筋の間隔", nullptr,
     "\"応力度計算\" asks each part's spacing for whole millimetres above 0 (designSpacingUsable) and no wider "
     "than the calculated one",
     kNoUpperBound, "no wider than the calculated spacing, which \"応力度計算\" asks"},
    {B::FirstPageNumber, A::Any, "開始ページ", nullptr,
     "a page number: the print dialog's ＯＫ asks it of readFirstPageNumber; nothing of the design is "
     "computed with it",
     kNoUpperBound, "readFirstPageNumber admits the page numbers the page-number line prints"},
};

const NumberControl kControls[] = {
    {"Form3.Text2", B::ConcreteStrength},
    {"Form3.text3", B::RebarTensionLong},
    {"Form3.Text13", B::RebarTensionShort},
    {"Form3.text4", B::BearingLong},
    {"Form3.Text5", B::SoilUnitWeight},
    {"Form3.Text6", B::ConcreteUnitWeight},
    {"Form3.Text7", B::BackfillSlope},
    {"Form3.Text8", B::BackfillFriction},
    {"Form3.Text10", B::WallFrictionStability},
    {"Form3.Text12", B::WallFrictionSection},
    {"Form3.Text14", B::FoundationCohesion},
    {"Form3.Text11", B::FoundationFriction},
    {"Form3.Text9", B::BaseFriction},
    {"Form3.Text15", B::ActiveEarthPressureCoeff},
    {"Form4.text3", B::ExposedHeight},
    {"Form4.text4", B::EmbedmentDepth},
    {"Form4.Text5", B::StemProjection},
    {"Form4.Text10", B::StemTopThickness},
    {"Form4.Text14", B::FrontBatter},
    {"Form4.Text11", B::StemBottomThickness},
    {"Form4.Text12", B::HeelLength},
    {"Form4.Text6", B::BaseThickness},
    {"Form4.Text7", B::HeelEndThickness},
    {"Form4.Text13", B::ToeLength},
    {"Form4.Text9", B::ToeEndThickness},
    {"Form4.Text16", B::HaunchWidth},
    {"Form4.Text17", B::HaunchHeight},
    {"Form4.Text15", B::FenceHeight},
    {"Form4.Text18", B::BackSurcharge},
    {"Form4.Text19", B::FrontSurcharge},
    {"Form25.Text1", B::HorizontalSeismicCoeff},
    {"Form25.Text2", B::VerticalSeismicCoeff},
    {"Form21.txt1", B::StabilityInertiaHeight},
    {"Form19.txt1", B::KeyHeight},
    {"Form19.txt2", B::KeyPosition},
    {"Form19.txt3", B::KeyWidth},
    {"Form26.txt1", B::KeyHeight},
    {"Form26.txt2", B::KeyPosition},
    {"Form26.txt3", B::KeyWidth},
    {"Form7.txt_1", B::SectionInertiaHeight},
    {"Form7.Text7", B::SectionActiveEarthPressureCoeff},
    {"Form22.Text1", B::CoverStem},
    {"Form22.Text2", B::CoverHeel},
    {"Form22.text3", B::CoverToe},
    {"Form22.text4", B::CoverKey},
    {"Form7.lbl_r1", B::CoverStem},
    {"Form7.lbl_r2", B::CoverStem},
    {"Form7.lbl_r3", B::CoverHeel},
    {"Form7.lbl_r4", B::CoverHeel},
    {"Form7.lbl_r5", B::CoverToe},
    {"Form7.lbl_r6", B::CoverToe},
    {"Form7.lbl_r7", B::CoverKey},
    {"Form7.Text1", B::DesignSpacing},
    {"Form7.Text2", B::DesignSpacing},
    {"Form7.text3", B::DesignSpacing},
    {"Form7.text4", B::DesignSpacing},
    {"Form7.Text5", B::DesignSpacing},
    {"Form7.Text6", B::DesignSpacing},
    {"Form7.Text_t1", B::DesignSpacing},
    {"Form15.txt_P", B::FirstPageNumber},
};

constexpr const char* kName = "a name, printed as typed";
constexpr const char* kVerdict = "a verdict row \"安定性の検討\" writes from the inputs; File>Open writes it again";
constexpr const char* kSketch = "a caption of the fence sketch, written from the fence's choice";
constexpr const char* kCaption = "a fixed caption";
constexpr const char* kCalculated = "a calculated spacing the part's calculation writes; File>Open works it out again";
constexpr const char* kStress = "a stress or verdict \"応力度計算\" writes; File>Open works it out again";

const NotANumber kNotNumbers[] = {
    {"Form3.Text1", kName},
    {"Form3.cbo1", "a soil's name, chosen or typed: printed as it reads"},
    {"Form3.cbo2", "a soil's name, chosen or typed: printed as it reads"},
    {"Form4.Text1", "the chapter number, printed as typed in the headings; nothing is computed with it"},
    {"Form4.Text2", kName},
    {"Form4.Label26", kVerdict}, {"Form4.Label27", kVerdict}, {"Form4.Label28", kVerdict},
    {"Form4.Label30", kVerdict}, {"Form4.Label31", kVerdict}, {"Form4.Label32", kVerdict},
    {"Form4.Label33", kVerdict}, {"Form4.Label34", kVerdict}, {"Form4.Label35", kVerdict},
    {"Form4.Label36", kVerdict}, {"Form4.Label38", kVerdict}, {"Form4.Label39", kVerdict},
    {"Form4.Label40", kVerdict}, {"Form4.Label46", kVerdict}, {"Form4.Label47", kVerdict},
    {"Form4.Label48", kVerdict}, {"Form4.Label50", kVerdict}, {"Form4.Label51", kVerdict},
    {"Form4.Label52", kVerdict},
    {"Form4.Label53", kSketch}, {"Form4.Label54", kSketch},
    {"Form21.lbl2", kCaption}, {"Form21.lbl3", kCaption},
    {"Form7.Label28", kCalculated}, {"Form7.Label29", kCalculated}, {"Form7.Label30", kCalculated},
    {"Form7.Label31", kCalculated}, {"Form7.Label32", kCalculated}, {"Form7.Label33", kCalculated},
    {"Form7.Label34", kCalculated},
    {"Form7.lbl1", kStress}, {"Form7.lbl2", kStress}, {"Form7.lbl3", kStress}, {"Form7.lbl4", kStress},
    {"Form7.lbl5", kStress}, {"Form7.lbl6", kStress}, {"Form7.lbl7", kStress}, {"Form7.lbl8", kStress},
    {"Form7.lbl9", kStress}, {"Form7.lbl10", kStress}, {"Form7.lbl11", kStress}, {"Form7.lbl12", kStress},
    {"Form7.lbl13", kStress}, {"Form7.lbl14", kStress}, {"Form7.lbl15", kStress}, {"Form7.lbl16", kStress},
    {"Form7.lbl17", kStress}, {"Form7.lbl18", kStress}, {"Form7.lbl19", kStress}, {"Form7.lbl20", kStress},
    {"Form7.lbl21", kStress}, {"Form7.lbl22", kStress}, {"Form7.lbl23", kStress}, {"Form7.lbl24", kStress},
    {"Form7.lbl_t1", kStress}, {"Form7.lbl_t2", kStress}, {"Form7.lbl_t3", kStress}, {"Form7.lbl_t4", kStress},
};

}  // namespace

const NumberRange& numberRange(NumberBox box) { return kRanges[static_cast<int>(box)]; }

const NumberControl* numberControlsBegin() { return std::begin(kControls); }
const NumberControl* numberControlsEnd() { return std::end(kControls); }

const NumberRange* numberRangeOf(const QString& control) {
    for (const NumberControl& c : kControls)
        if (control == QLatin1String(c.control)) return &numberRange(c.box);
    return nullptr;
}

const NotANumber* textsNotNumbersBegin() { return std::begin(kNotNumbers); }
const NotANumber* textsNotNumbersEnd() { return std::end(kNotNumbers); }

bool holdsNoNumber(const QString& control) {
    for (const NotANumber& n : kNotNumbers)
        if (control == QLatin1String(n.control)) return true;
    return false;
}

bool admits(Admits range, float value) {
    switch (range) {
    case A::Positive: return value > 0.0f;
    case A::NonNegative: return value >= 0.0f;
    case A::AngleUpward: return value >= 0.0f && value < 90.0f;
    case A::AngleEitherWay: return value > -90.0f && value < 90.0f;
    case A::BelowOne: return value < 1.0f;
    case A::Any: return true;
    }
    return false;
}

bool admits(const NumberRange& row, float value) {
    if (std::isnan(value)) return row.admits == A::Any;
    return admits(row.admits, value) && value <= row.upper && value >= row.lowest;
}

QString rangeRefusal(NumberBox box, float value, DesignStandard standard) {
    const NumberRange& r = numberRange(box);
    if (admits(r, value)) return QString();
    const QString name =
        QString::fromUtf8(standard == DesignStandard::Road && r.roadName ? r.roadName : r.name);
    // The bounds as the person types them: "300", "2.5", "-10".
    const auto bound = [](float v) { return QString::number(double(v), 'g', 7); };
    if (admits(r.admits, value)) {
        if (value > r.upper) return QStringLiteral("%1には%2以下の値を入力してください。").arg(name, bound(r.upper));
        return QStringLiteral("%1には%2以上の値を入力してください。").arg(name, bound(r.lowest));
    }
    switch (r.admits) {
    case A::Positive: return QStringLiteral("%1には0より大きい値を入力してください。").arg(name);
    case A::NonNegative: return QStringLiteral("%1には0以上の値を入力してください。").arg(name);
    case A::AngleUpward:
        return value < 0.0f ? QStringLiteral("%1には0以上の値を入力してください。").arg(name)
                            : QStringLiteral("%1には90°未満の値を入力してください。").arg(name);
    case A::AngleEitherWay:
        return value <= -90.0f ? QStringLiteral("%1には-90°より大きい値を入力してください。").arg(name)
                               : QStringLiteral("%1には90°未満の値を入力してください。").arg(name);
    case A::BelowOne: return QStringLiteral("%1は1未満の値を入力してください。").arg(name);
    case A::Any: break;
    }
    return QString();
}
