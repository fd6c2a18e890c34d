// A reference wall for the reinforcement drawing and helpers to find what a
// drawing recorded.
#pragma once
#include "model/bar_catalogue.h"
#include "drawing/reinforcement_drawing.h"
#include "model/DesignModel.h"
#include "report/page_surface.h"
#include "test_support.h"

#include <QDir>
#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>

namespace drawtest {

// Toe 0.8, stem 0.3 at the top and 0.4 at the base (back batter 0.1), heel
// 1.8: base 3.0 m, drawn at 0.66 m per 1000 twips. Height 3.0 with a base
// 0.5 thick, the stem standing 0.5 above the back ground. No key, no haunch.
// Every part has its own cover so that a label shows whose cover it prints.
inline DesignModel referenceWall() {
    DesignModel m;
    m.ChapterNo = QStringLiteral("3");
    m.ToeLength = 0.8f;
    m.StemBottomThickness = 0.4f;
    m.StemTopThickness = 0.3f;
    m.FrontBatter = 0.0f;
    m.BackBatter = 0.1f;
    m.HeelLength = 1.8f;
    m.BaseWidth = 3.0f;
    m.BaseThickness = 0.5f;
    m.HeelEndThickness = 0.4f;
    m.ToeEndThickness = 0.3f;
    m.WallHeight = 3.0f;
    m.StemProjection = 0.5f;
    m.BackfillAboveBase = 2.5f;
    const float covers[7] = {60, 65, 70, 75, 80, 85, 90};
    for (int i = 0; i < 7; ++i)
        m.SectionCover[static_cast<size_t>(i)] = covers[i];
    // Part E: the downward loads' moment exceeds the ground reaction's, so
    // the toe's main bars lie on top.
    m.SectionMoment[9] = 10.0f;
    m.SectionMoment[10] = 5.0f;
    return m;
}

// The reference wall without its toe, part E's cover (80) left in the
// model as an earlier wall left it; with or without the heel, with or
// without a key (at 1.5, 0.4 wide, 0.5 high).
inline DesignModel referenceWallWithoutToe(bool heel, bool key) {
    DesignModel m = referenceWall();
    m.ToeLength = 0;
    if (!heel) m.HeelLength = 0;
    m.BaseWidth = heel ? 2.2f : 0.4f;
    if (key) {
        m.KeyPosition = 1.5f;
        m.KeyWidth = 0.4f;
        m.KeyHeight = 0.5f;
    }
    return m;
}

// Chooses a part's bar by list position, as the section screen leaves it:
// the list's position and the part's bar name.
inline void chooseBar(DesignModel& m, DrawingChoices& c, SectionPart part, int position, const char* spacing) {
    c.barList[static_cast<size_t>(part)] = position;
    c.spacingText[static_cast<size_t>(part)] = QString::fromLatin1(spacing);
    const BarEntry* e = barEntry(position);
    m.BarName[static_cast<size_t>(part)] = e ? e->Name() : QString();
}

// A: D16 at 250, B: D16 at 250 (one stem label); C: D19 at 200, D: none
// (spacing 0, one heel label); E: D13 at 250, F: none; G: D22 at 150.
inline DrawingChoices referenceChoices(DesignModel& m) {
    DrawingChoices c;
    chooseBar(m, c, SectionPart::A, 4, "250");
    chooseBar(m, c, SectionPart::B, 4, "250");
    chooseBar(m, c, SectionPart::C, 6, "200");
    chooseBar(m, c, SectionPart::E, 2, "250");
    chooseBar(m, c, SectionPart::G, 8, "150");
    return c;
}

// The drawing's mapping of metres to twips at a given scale.
struct Mapping {
    double scale;
    double X(double x) const { return 4000.0 + 1000.0 * x / scale; }
    double Y(double y) const { return 3500.0 + 1000.0 * y / scale; }
    QPointF at(double x, double y) const { return {X(x), Y(y)}; }
};
inline const Mapping kReference{0.66f};

inline bool near(double a, double b, double tol = 0.01) { return std::fabs(a - b) <= tol; }

inline bool sameSegment(const RecordedLine& l, QPointF a, QPointF b, double tol = 0.01) {
    return near(l.x1, a.x(), tol) && near(l.y1, a.y(), tol) && near(l.x2, b.x(), tol) && near(l.y2, b.y(), tol);
}

// How many recorded segments run from a to b (in that direction).
inline int countSegment(const RecordedPage& p, QPointF a, QPointF b, double tol = 0.01) {
    int n = 0;
    for (const RecordedLine& l : p.lines)
        if (sameSegment(l, a, b, tol))
            ++n;
    return n;
}

// The Print that started at (x, y), or nullptr.
inline const RecordedPrint* printAt(const RecordedPage& p, double x, double y, double tol = 0.01) {
    for (const RecordedPrint& pr : p.prints)
        if (near(pr.x, x, tol) && near(pr.y, y, tol))
            return &pr;
    return nullptr;
}

inline QString textAt(const RecordedPage& p, double x, double y) {
    const RecordedPrint* pr = printAt(p, x, y);
    return pr ? pr->text() : QStringLiteral("<nothing printed here>");
}

inline QStringList allTexts(const RecordedPage& p) {
    QStringList t;
    for (const RecordedPrint& pr : p.prints)
        t << pr.text();
    return t;
}

inline QString picturesDir() {
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    return dir;
}

}  // namespace drawtest
