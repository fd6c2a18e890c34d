#include "report/pages/report_headings.h"

#include <cmath>

#include "model/DesignModel.h"
#include "platform/numbers.h"
#include "report/page_surface.h"

LoadCaseLabel loadCaseLabel(LoadCase loadCase, DesignStandard standard, float seismicCoeffKh) {
    if (loadCase == LoadCase::Normal) return LoadCaseLabel::Normal;
    if (loadCase != LoadCase::Seismic) return LoadCaseLabel::None;
    if (standard == DesignStandard::Building)
        return 0.25f > seismicCoeffKh ? LoadCaseLabel::MediumEarthquake : LoadCaseLabel::LargeEarthquake;
    if (standard == DesignStandard::Road) return LoadCaseLabel::Seismic;
    return LoadCaseLabel::None;
}

QString loadCaseLabelText(LoadCaseLabel label) {
    switch (label) {
    case LoadCaseLabel::Normal: return QStringLiteral("（常時）");
    case LoadCaseLabel::MediumEarthquake: return QStringLiteral("（中地震時）");
    case LoadCaseLabel::LargeEarthquake: return QStringLiteral("（大地震時）");
    case LoadCaseLabel::Seismic: return QStringLiteral("（地震時）");
    case LoadCaseLabel::None: break;
    }
    return QString();
}

void printPageOpening(PageSurface& s) {
    for (int i = 0; i < 5; ++i) s.print();
}

void printPageOpeningCounted(PageSurface& s, DesignModel& m) {
    for (m.LineLoopCounter = 1; m.LineLoopCounter <= 5; m.LineLoopCounter = f32(m.LineLoopCounter + 1.0)) s.print();
}

bool printChapterOneHeading(PageSurface& s, LoadCaseLabel label) {
    // One whole literal per label: the heading text is never assembled.
    switch (label) {
    case LoadCaseLabel::Normal: s.print("          §１．設計条件（常時）"); return true;
    case LoadCaseLabel::MediumEarthquake: s.print("          §１．設計条件（中地震時）"); return true;
    case LoadCaseLabel::LargeEarthquake: s.print("          §１．設計条件（大地震時）"); return true;
    case LoadCaseLabel::Seismic: s.print("          §１．設計条件（地震時）"); return true;
    case LoadCaseLabel::None: break;
    }
    return false;
}

void printWallChapterHeading(PageSurface& s, const QString& chapterNo, const QString& wallMark) {
    s.print("          § ", chapterNo, "．ＲＣ擁壁（", wallMark, "）の設計");
}

namespace {

const char* labelledTail(WallSection section, LoadCaseLabel label) {
    switch (section) {
    case WallSection::Loads:
        switch (label) {
        case LoadCaseLabel::Normal: return "－１ 荷重の計算（常時）";
        case LoadCaseLabel::MediumEarthquake: return "－１ 荷重の計算（中地震時）";
        case LoadCaseLabel::LargeEarthquake: return "－１ 荷重の計算（大地震時）";
        case LoadCaseLabel::Seismic: return "－１ 荷重の計算（地震時）";
        case LoadCaseLabel::None: return nullptr;
        }
        break;
    case WallSection::Stability:
        switch (label) {
        case LoadCaseLabel::Normal: return "－２ 安定性の検討（常時）";
        case LoadCaseLabel::MediumEarthquake: return "－２ 安定性の検討（中地震時）";
        case LoadCaseLabel::LargeEarthquake: return "－２ 安定性の検討（大地震時）";
        case LoadCaseLabel::Seismic: return "－２ 安定性の検討（地震時）";
        case LoadCaseLabel::None: return nullptr;
        }
        break;
    case WallSection::Sections:
        switch (label) {
        case LoadCaseLabel::Normal: return "－３ 断面の検討（常時）";
        case LoadCaseLabel::MediumEarthquake: return "－３ 断面の検討（中地震時）";
        case LoadCaseLabel::LargeEarthquake: return "－３ 断面の検討（大地震時）";
        case LoadCaseLabel::Seismic: return "－３ 断面の検討（地震時）";
        case LoadCaseLabel::None: return nullptr;
        }
        break;
    case WallSection::Drawing: return "－４ 略配筋図";
    }
    return nullptr;
}

}  // namespace

bool printWallSectionHeading(PageSurface& s, const QString& chapterNo, WallSection section, LoadCaseLabel label) {
    const char* tail = labelledTail(section, label);
    if (!tail) return false;
    s.print("            ", chapterNo, tail);
    return true;
}

float roundForPrint4(float v) { return f32(std::floor(double(v) * 10000.0 + 0.5) / 10000.0); }

float roundForPrint3(float v) { return f32(std::floor(double(v) * 1000.0 + 0.5) / 1000.0); }

double rightAlignedX(float rounded, double p, bool thousandsBand) {
    if (thousandsBand && rounded >= 1000.0f) return p - 300.0;
    if (rounded >= 100.0f) return p - 200.0;
    if (rounded >= 10.0f) return p - 100.0;
    return p;
}
