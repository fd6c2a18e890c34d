#include "report/report_chain.h"

#include "model/DesignModel.h"

#include <array>

namespace {

// The pages a viewer leads through, in report order (the drawing has its
// own viewer outside the chain).
constexpr std::array<ReportPage, 9> kChain = {
    ReportPage::DesignConditions, ReportPage::ShapeAndSelfWeight, ReportPage::EarthPressureAndLoads,
    ReportPage::StabilityCheck,   ReportPage::SectionSummary,     ReportPage::StemSections,
    ReportPage::HeelSections,     ReportPage::ToeSections,        ReportPage::KeySection};

int chainIndex(ReportPage page) {
    for (size_t i = 0; i < kChain.size(); ++i)
        if (kChain[i] == page) return static_cast<int>(i);
    return -1;
}

// The nearest present page in the direction of the move, or -1.
int neighbour(int from, ChainMove move, const WallParts& parts) {
    const int step = move == ChainMove::Next ? 1 : -1;
    for (int i = from + step; i >= 0 && i < static_cast<int>(kChain.size()); i += step)
        if (pagePresent(kChain[static_cast<size_t>(i)], parts)) return i;
    return -1;
}

// What a move into one of the first five pages recomputes and draws: it
// depends on where the move comes from (a page reached from the front of the
// report reruns the calculations that page's numbers rest on; one reached
// from behind is drawn from the model as the later page left it).
std::vector<PageProcedure> proceduresInto(ReportPage to, ReportPage from, const WallParts& parts) {
    using P = PageProcedure;
    switch (to) {
    case ReportPage::DesignConditions: return {P::HENSUU, P::Ippan};
    case ReportPage::ShapeAndSelfWeight:
        if (from == ReportPage::DesignConditions) return {P::HENSUU, P::DANMEM_1, P::KEIJYOU, P::JIJYUU};
        return {P::KEIJYOU, P::JIJYUU};
    case ReportPage::EarthPressureAndLoads:
        if (from == ReportPage::StabilityCheck) return {P::HENSUU, P::Doatu};
        return {P::Doatu};
    case ReportPage::StabilityCheck: return {P::DANMEM_1, P::KENTOU};
    default: return sectionPageWriters(to, parts);
    }
}

}  // namespace

QString procedureName(PageProcedure p) {
    switch (p) {
    case PageProcedure::HENSUU: return QStringLiteral("Form3.HENSUU");
    case PageProcedure::DANMEM_1: return QStringLiteral("Form4.DANMEM_1");
    case PageProcedure::Ippan: return QStringLiteral("Form3.Ippan");
    case PageProcedure::KEIJYOU: return QStringLiteral("Form4.KEIJYOU");
    case PageProcedure::JIJYUU: return QStringLiteral("Form4.JIJYUU");
    case PageProcedure::Doatu: return QStringLiteral("Form4.Doatu");
    case PageProcedure::KENTOU: return QStringLiteral("Form4.KENTOU");
    case PageProcedure::HAIKIN: return QStringLiteral("Form7.HAIKIN");
    case PageProcedure::HAIKIN_A: return QStringLiteral("Form7.HAIKIN_A");
    case PageProcedure::HAIKIN_B: return QStringLiteral("Form7.HAIKIN_B");
    case PageProcedure::HAIKIN_C: return QStringLiteral("Form7.HAIKIN_C");
    case PageProcedure::HAIKIN_D: return QStringLiteral("Form7.HAIKIN_D");
    case PageProcedure::HAIKIN_E: return QStringLiteral("Form7.HAIKIN_E");
    case PageProcedure::HAIKIN_F: return QStringLiteral("Form7.HAIKIN_F");
    case PageProcedure::HAIKIN_G: return QStringLiteral("Form7.HAIKIN_G");
    case PageProcedure::Haikinzu: return QStringLiteral("Form7.Haikinzu");
    }
    return QString();
}

WallParts wallPartsOf(const DesignModel& m) {
    WallParts p;
    p.heel = m.HeelLength != 0.0f;
    p.heelMiddle = m.HeelLength >= 1.0f;
    p.toe = m.ToeLength != 0.0f;
    p.toeMiddle = m.ToeLength >= 1.0f;
    p.key = m.KeyHeight != 0.0f;
    return p;
}

bool pagePresent(ReportPage page, const WallParts& parts) {
    switch (page) {
    case ReportPage::HeelSections: return parts.heel;
    case ReportPage::ToeSections: return parts.toe;
    case ReportPage::KeySection: return parts.key;
    default: return true;
    }
}

std::vector<PageProcedure> sectionPageWriters(ReportPage page, const WallParts& parts) {
    using P = PageProcedure;
    switch (page) {
    case ReportPage::SectionSummary: return {P::HAIKIN};
    case ReportPage::StemSections: return {P::HAIKIN_A, P::HAIKIN_B};
    case ReportPage::HeelSections:
        if (parts.heelMiddle) return {P::HAIKIN_C, P::HAIKIN_D};
        return {P::HAIKIN_C};
    case ReportPage::ToeSections:
        if (parts.toeMiddle) return {P::HAIKIN_E, P::HAIKIN_F};
        return {P::HAIKIN_E};
    case ReportPage::KeySection: return {P::HAIKIN_G};
    case ReportPage::ReinforcementDrawing: return {P::Haikinzu};
    default: return {};
    }
}

bool viewerHasMenu(ReportPage page, ChainMove move) {
    const int i = chainIndex(page);
    if (i < 0) return false;
    if (move == ChainMove::Previous) return i > 0;
    return i + 1 < static_cast<int>(kChain.size());
}

bool hasLaterPage(ReportPage page, const WallParts& parts) {
    const int i = chainIndex(page);
    return i >= 0 && neighbour(i, ChainMove::Next, parts) >= 0;
}

ChainStep chainStep(ReportPage from, ChainMove move, const WallParts& parts, bool sectionResultShown) {
    ChainStep step;
    if (!viewerHasMenu(from, move)) return step;
    const int to = neighbour(chainIndex(from), move, parts);
    if (to < 0) return step;
    step.to = kChain[static_cast<size_t>(to)];

    if (from == ReportPage::StabilityCheck && move == ChainMove::Next && !sectionResultShown) {
        step.kind = ChainStep::Kind::Refused;
        return step;
    }
    step.kind = ChainStep::Kind::Move;
    // Moving forward onto the stability page or into the section chapter
    // leaves the input screens behind.
    step.hideSectionScreen = move == ChainMove::Next && (from == ReportPage::EarthPressureAndLoads ||
                                                         from == ReportPage::StabilityCheck);
    step.disableTargetNext = viewerHasMenu(step.to, ChainMove::Next) && !hasLaterPage(step.to, parts);
    step.procedures = proceduresInto(step.to, from, parts);
    return step;
}
