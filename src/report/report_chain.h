// The report as a chain of pages, without any window: which parts of the
// wall have pages, which page a viewer's Previous or Next leads to, which
// recomputations and writers draw it, which Next has nowhere to go, and the
// refusal of the section chapter before a section result exists.
//
// Usage:
//   const WallParts parts = wallPartsOf(designModel());
//   const ChainStep step = chainStep(ReportPage::StemSections, ChainMove::Next, parts, sectionResultShown());
//   if (step.kind == ChainStep::Kind::Move) { ... show step.to, run step.procedures ... }
#pragma once
#include <QString>
#include <vector>

#include "model/enums.h"

class DesignModel;

// The recomputations and writers that draw the report pages, by the names
// the screens give them.
enum class PageProcedure {
    HENSUU,     // design conditions into the model, allowable stresses (Form3)
    DANMEM_1,   // the stability model (Form4)
    Ippan,      // design-conditions page (Form3)
    KEIJYOU,    // wall figure (Form4)
    JIJYUU,     // self-weight table and surcharge loads (Form4)
    Doatu,      // earth-pressure page (Form4)
    KENTOU,     // stability page (Form4)
    HAIKIN,     // opening page of the section chapter (Form7)
    HAIKIN_A,   // stem, middle
    HAIKIN_B,   // stem, fixed end
    HAIKIN_C,   // heel, fixed end
    HAIKIN_D,   // heel, middle
    HAIKIN_E,   // toe, fixed end
    HAIKIN_F,   // toe, middle
    HAIKIN_G,   // shear key
    Haikinzu    // the reinforcement drawing with its bar layout (Form7)
};
// "Form3.HENSUU", "Form7.HAIKIN_C", ...: how a log names a procedure.
QString procedureName(PageProcedure p);

// Which parts of the wall exist, by one rule everywhere (viewers and print
// job alike): a heel when HeelLength is not 0, a toe when ToeLength is not
// 0, a key when KeyHeight is not 0; the heel and toe sheets carry their
// middle sections D and F from a length of 1 m.
struct WallParts {
    bool heel = false;
    bool heelMiddle = false;
    bool toe = false;
    bool toeMiddle = false;
    bool key = false;
};
WallParts wallPartsOf(const DesignModel& m);

// Whether a page belongs to the wall at all (the heel, toe and key pages
// only with their part).
bool pagePresent(ReportPage page, const WallParts& parts);

// The writers of one page of the section chapter, in order (no
// recomputation): the opening page, the stem sheets A and B, the heel sheet
// C with D, the toe sheet E with F, the key sheet G.
std::vector<PageProcedure> sectionPageWriters(ReportPage page, const WallParts& parts);

enum class ChainMove { Previous, Next };

// Whether a page's viewer has the menu at all (the first page has no
// Previous, the key page no Next).
bool viewerHasMenu(ReportPage page, ChainMove move);

// Whether a later page exists after a section page, that is whether its
// viewer's Next leads anywhere: after the stem sheets a heel, toe or key;
// after the heel a toe or key; after the toe a key. Pages before the section
// sheets always have a later page; the key page has none.
bool hasLaterPage(ReportPage page, const WallParts& parts);

// One press of a viewer's Previous or Next.
struct ChainStep {
    enum class Kind {
        None,     // the menu leads nowhere (no such menu, or no page that way)
        Move,     // hide the current viewer, show `to` and draw it
        Refused   // the section chapter without a section result: the message, nothing else
    };
    Kind kind = Kind::None;
    ReportPage to = ReportPage::DesignConditions;
    // Before moving: the section-design screen and the shape viewer are hidden.
    bool hideSectionScreen = false;
    // The target's Next is disabled before it is shown (no later page).
    bool disableTargetNext = false;
    // Run in order on the target's cleared canvas.
    std::vector<PageProcedure> procedures;
};
// sectionResultShown: the section-design screen shows a checked result
// (the stability page's Next is refused without one).
ChainStep chainStep(ReportPage from, ChainMove move, const WallParts& parts, bool sectionResultShown);

// The refusal of the section chapter, by the chain and by the print job.
inline const QString kSectionResultMissingMessage = QStringLiteral("断面の計算をしてください。");

// The print commands' refusal without a stability result on show
// (stabilityResultShown, stability/Form4.h); "断面計算 >" says the same.
inline const QString kStabilityResultMissingMessage = QStringLiteral("安定性の検討をしてください。");
inline const QString kErrorMessageTitle = QStringLiteral("エラーメッセージ");
