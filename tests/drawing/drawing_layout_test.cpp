// The reinforcement drawing's layout over many generated designs, printed
// through the print job into recordings: everything on the printable area,
// nothing but the page number in its band, no text over another, no text
// crossed by a line, no bar outside the concrete. Pictures of the worst
// cases and of a few typical ones land in build-test/pictures.
#include "drawing_fixtures.h"
#include "dice.h"
#include "platform/numbers.h"
#include "report/print_job.h"

#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using namespace drawtest;

namespace {

// ---- the generator -----------------------------------------------------------------

using rctest::Dice;

struct Design {
    QString name;
    DesignModel m;
    DrawingChoices c;
};

const char* const kSpacings[] = {"100", "125", "150", "200", "250", "300"};

void chooseParts(Dice& d, DesignModel& m, DrawingChoices& c) {
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E,
                          SectionPart::F, SectionPart::G}) {
        // Now and then no bar type is chosen; pairs (positions 1, 3, 5, ...)
        // give the longest labels.
        const int position = d.chance(0.05) ? -1 : d.pick(21);
        chooseBar(m, c, p, position, kSpacings[d.pick(6)]);
        m.SectionCover[static_cast<size_t>(p)] = float(40 + 5 * d.pick(11));
    }
    // The second part of a member: often the same bars, sometimes none.
    auto partner = [&](SectionPart first, SectionPart second, bool mayBeNone) {
        const double r = d.uniform(0, 1);
        if (r < 0.35) {
            c.barList[static_cast<size_t>(second)] = c.barList[static_cast<size_t>(first)];
            c.spacingText[static_cast<size_t>(second)] = c.spacingText[static_cast<size_t>(first)];
            m.BarName[static_cast<size_t>(second)] = m.BarName[static_cast<size_t>(first)];
        } else if (mayBeNone && r < 0.55) {
            c.spacingText[static_cast<size_t>(second)] = QString();
        }
    };
    partner(SectionPart::A, SectionPart::B, false);
    partner(SectionPart::C, SectionPart::D, true);
    partner(SectionPart::E, SectionPart::F, true);
    m.SectionMoment[9] = float(d.uniform(0, 100));
    m.SectionMoment[10] = float(d.uniform(0, 100));
}

Design generate(uint64_t seed) {
    Dice d(seed * 2654435761u + 12345u);
    Design g;
    DesignModel& m = g.m;
    m.ChapterNo = QStringLiteral("3");
    // The kind of wall: ordinary, tall, low, or with a long toe.
    const int kind = d.pick(4);
    const double H = kind == 1 ? d.uniform(6.0, 12.0) : kind == 2 ? d.uniform(0.8, 1.8) : d.uniform(1.8, 6.0);
    m.WallHeight = float(std::round(H * 20) / 20);
    m.StemProjection = d.chance(0.3) ? 0.0f : d.metres(0.1, 0.8);
    m.BaseThickness = d.metres(std::max(0.3, 0.08 * H), std::max(0.5, 0.14 * H));
    m.BackfillAboveBase = m.WallHeight - m.BaseThickness;
    m.HeelEndThickness = d.chance(0.5) ? m.BaseThickness : std::max(0.3f, d.metres(0.6 * m.BaseThickness, m.BaseThickness));
    m.ToeEndThickness = d.chance(0.5) ? m.BaseThickness : std::max(0.3f, d.metres(0.6 * m.BaseThickness, m.BaseThickness));
    m.StemTopThickness = d.metres(0.2, 0.45);
    m.FrontBatter = d.chance(0.3) ? d.metres(0.0, 0.02 * H + 0.05) : 0.0f;
    m.BackBatter = d.metres(0.0, 0.06 * H);
    m.StemBottomThickness = m.StemTopThickness + m.FrontBatter + m.BackBatter;
    m.ToeLength = d.chance(0.2) ? 0.0f : kind == 3 ? d.metres(2.0, 4.0) : d.metres(0.3, 0.2 * H + 0.5);
    m.HeelLength = d.chance(0.2) ? 0.0f : d.metres(0.3, 0.5 * H + 0.5);
    m.BaseWidth = m.ToeLength + m.StemBottomThickness + m.HeelLength;
    if (d.chance(0.3)) {
        m.HaunchWidth = d.chance(0.2) ? 0.0f : d.metres(0.1, 0.5);
        m.HaunchHeight = m.HaunchWidth == 0 || d.chance(0.7) ? d.metres(0.1, 0.5) : 0.0f;
    }
    if (d.chance(0.4)) {
        m.KeyWidth = std::min(m.BaseWidth, d.metres(0.3, 0.6));
        m.KeyHeight = d.chance(0.3) ? d.metres(0.8, 1.8) : d.metres(0.2, 0.7);
        // Under the toe now and then, else anywhere under the stem and heel.
        const double hi = std::max(0.0, double(m.BaseWidth - m.KeyWidth));
        const double lo = d.chance(0.4) && m.ToeLength > m.KeyWidth ? 0.0 : std::min(double(m.ToeLength), hi);
        m.KeyPosition = std::min(float(hi), d.metres(lo, hi));
    }
    if (d.chance(0.3))
        m.FenceHeight = d.metres(0.8, 1.5);
    g.c.chk1 = d.pick(2);
    chooseParts(d, m, g.c);
    g.name = QStringLiteral("design %1 (%2 bars, H %3 T %4 L %5 key %6 haunch %7)")
                 .arg(seed)
                 .arg(g.c.chk1 ? "single" : "double")
                 .arg(double(m.WallHeight))
                 .arg(double(m.ToeLength))
                 .arg(double(m.HeelLength))
                 .arg(double(m.KeyHeight))
                 .arg(m.HaunchWidth != 0 || m.HaunchHeight != 0 ? "yes" : "no");
    return g;
}

// ---- printing through the job -------------------------------------------------------

// Runs the drawing's page procedure as the section screen would, with the
// screen's choices of the design.
class DrawingRunner : public PageProcedureRunner {
public:
    DrawingRunner(const DesignModel& m, const DrawingChoices& c) : m_(m), c_(c) {}
    bool run(PageProcedure p, PageSurface& s) override {
        if (p == PageProcedure::Haikinzu)
            writeReinforcementDrawing(s, m_, c_);
        return true;
    }

private:
    const DesignModel& m_;
    const DrawingChoices& c_;
};

RecordedPage printDrawing(Design& g) {
    RecordingSurface s;
    DrawingRunner runner(g.m, g.c);
    const PrintSettings settings{PrintRange::Drawing, false, true, 7};
    EXPECT_TRUE(printReport(s, runner, settings, g.m)) << g.name.toStdString();
    const std::vector<RecordedPage> pages = s.nonBlankPages();
    EXPECT_EQ(pages.size(), 1u) << g.name.toStdString();
    return pages.empty() ? RecordedPage{} : pages.front();
}

// ---- what the page shows --------------------------------------------------------------

// A text's place on the page: the surface lays text out at a fixed pitch
// (half-width characters half the font's height wide, full-width ones its
// full height) one line height (20 twips a point) tall. The text stands on
// a line drawn 200 twips below its top at 11 points (its leader or its
// dimension line): that foot is not counted when lines are checked.
struct TextBox {
    QString text;
    QRectF box;    // the whole line of text
    QRectF body;   // without the foot it stands on
    bool pageNumber = false;
};

std::vector<TextBox> textsOf(const RecordedPage& p) {
    std::vector<TextBox> out;
    for (const RecordedPrint& pr : p.prints) {
        const QString t = pr.text();
        if (t.trimmed().isEmpty())
            continue;
        const double height = pr.fontSize * 20.0;
        const double width = PageSurface::textWidthFor(t, pr.fontSize);
        TextBox b;
        b.text = t;
        b.box = QRectF(pr.x, pr.y, width, height);
        b.body = QRectF(pr.x, pr.y, width, height * 200.0 / 220.0);
        b.pageNumber = pr.x == kPageNumberX && pr.y == kPageNumberY;
        // Blanks at either end print nothing.
        const int lead = int(t.size() - QString(t).remove(QRegularExpression("^\\s+")).size());
        if (lead > 0) {
            const double shift = PageSurface::textWidthFor(t.left(lead), pr.fontSize);
            b.box.adjust(shift, 0, 0, 0);
            b.body.adjust(shift, 0, 0, 0);
        }
        out.push_back(b);
    }
    return out;
}

// The interiors of two rectangles meet (touching edges do not count).
bool overlap(const QRectF& a, const QRectF& b) {
    const double e = 0.5;
    return a.left() + e < b.right() && b.left() + e < a.right() && a.top() + e < b.bottom() && b.top() + e < a.bottom();
}

// A segment passes through a rectangle's interior (Liang-Barsky).
bool crosses(const RecordedLine& l, const QRectF& r) {
    return segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, r.left(), r.top(), r.right(), r.bottom(), 0.5);
}

bool isDimensionValue(const QString& t) {
    static const QRegularExpression digits(QStringLiteral("^[0-9,]+$"));
    return digits.match(t).hasMatch();
}

// The concrete's outline in page twips, as the frame draws it: round from
// the stem top along the back face, the haunch, the heel top, the heel end,
// the base bottom with the key, the toe and the stem front face.
std::vector<QPointF> concrete(const DesignModel& m) {
    const Mapping w{drawingScale(m)};
    const double T = m.ToeLength, f = m.FrontBatter, tt = m.StemTopThickness, tb = m.StemBottomThickness;
    const double B = m.BaseWidth, h = double(m.WallHeight) + double(m.StemProjection);
    const double hb = double(m.BackfillAboveBase) + double(m.StemProjection);
    const double D = m.BaseThickness, dh = m.HeelEndThickness, dt = m.ToeEndThickness;
    const double hw = m.HaunchWidth, hh = m.HaunchHeight, kp = m.KeyPosition, kw = m.KeyWidth, kh = m.KeyHeight;
    std::vector<QPointF> pts = {w.at(T + f, 0), w.at(T + f + tt, 0), w.at(T + tb, hb - hh), w.at(T + tb + hw, hb),
                                w.at(B, h - dh), w.at(B, h)};
    if (kh != 0) {
        pts.push_back(w.at(kp + kw, h));
        pts.push_back(w.at(kp + kw, h + kh));
        pts.push_back(w.at(kp, h + kh));
        pts.push_back(w.at(kp, h));
    }
    pts.push_back(w.at(0, h));
    pts.push_back(w.at(0, h - dt));
    pts.push_back(w.at(T, h - D));
    return pts;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    double t = len2 == 0 ? 0 : ((p - a).x() * d.x() + (p - a).y() * d.y()) / len2;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::sqrt(q.x() * q.x() + q.y() * q.y());
}

// Inside the polygon or within a twip of its outline.
bool inConcrete(QPointF p, const std::vector<QPointF>& poly) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if (distanceToSegment(p, poly[i], poly[j]) <= 1.0)
            return true;
        if ((poly[i].y() > p.y()) != (poly[j].y() > p.y()) &&
            p.x() < (poly[j].x() - poly[i].x()) * (p.y() - poly[i].y()) / (poly[j].y() - poly[i].y()) + poly[i].x())
            inside = !inside;
    }
    return inside;
}

// The segments that are bars: the bar drawing draws its bar lines first,
// right after the frame, and the haunch bar first of its last three
// segments (bar and leader).
std::vector<RecordedLine> barsOf(const RecordedPage& page, const Design& g) {
    RecordingSurface frame;
    writeDrawingFrame(frame, g.m, g.c);
    const size_t first = frame.page().lines.size();
    const DesignModel& m = g.m;
    const bool toe = m.ToeLength != 0, heel = m.HeelLength != 0, key = m.KeyHeight != 0;
    size_t n = 0;
    if (g.c.chk1 == 0)
        n = (heel ? 5 : 3) + (toe ? 3 : 0) + (key ? 3 : 0);
    else
        n = 1 + (heel ? 1 : 0) + (toe ? (m.SectionMoment[9] >= m.SectionMoment[10] ? 1 : 2) : 0) + (key ? 1 : 0);
    std::vector<RecordedLine> bars(page.lines.begin() + long(first), page.lines.begin() + long(first + n));
    const bool haunch = (m.HaunchWidth != 0 || m.HaunchHeight != 0) && heel;
    if (haunch)
        bars.push_back(page.lines[page.lines.size() - 3]);
    return bars;
}

// The labels' leaders: what the bar drawing draws after its bar lines (the
// haunch bar and the short marks across a bar where its label changes
// aside).
std::vector<RecordedLine> labelLeadersOf(const RecordedPage& page, const Design& g) {
    const std::vector<RecordedLine> bars = barsOf(page, g);
    RecordingSurface frame;
    writeDrawingFrame(frame, g.m, g.c);
    std::vector<RecordedLine> out;
    for (size_t i = frame.page().lines.size(); i < page.lines.size(); ++i) {
        const RecordedLine& l = page.lines[i];
        const bool isBar = std::any_of(bars.begin(), bars.end(), [&](const RecordedLine& b) {
            return b.x1 == l.x1 && b.y1 == l.y1 && b.x2 == l.x2 && b.y2 == l.y2;
        });
        if (!isBar && std::hypot(l.x2 - l.x1, l.y2 - l.y1) > 100.5)
            out.push_back(l);
    }
    return out;
}

// ---- labels and extension lines ------------------------------------------------------

// A bar label: every one carries the "@" of its spacing.
bool isBarLabel(const TextBox& t) { return !t.pageNumber && t.text.contains(QLatin1Char('@')); }

// The horizontal segment a label stands on: its foot, 200 of the 220 twips
// of an 11-point line below its top.
bool isUnderline(const RecordedLine& l, const TextBox& t) {
    const double foot = t.box.top() + t.box.height() * 200.0 / 220.0;
    return std::abs(l.y1 - l.y2) < 0.5 && std::abs(l.y1 - foot) < 0.5 &&
           std::min(l.x1, l.x2) < t.box.right() && std::max(l.x1, l.x2) > t.box.left();
}

double segmentDistance(const RecordedLine& a, const RecordedLine& b) {
    const QPointF p1(a.x1, a.y1), p2(a.x2, a.y2), q1(b.x1, b.y1), q2(b.x2, b.y2);
    const auto cross = [](QPointF o, QPointF u, QPointF v) {
        return (u.x() - o.x()) * (v.y() - o.y()) - (u.y() - o.y()) * (v.x() - o.x());
    };
    const double d1 = cross(q1, q2, p1), d2 = cross(q1, q2, p2), d3 = cross(p1, p2, q1), d4 = cross(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0;
    return std::min({distanceToSegment(p1, q1, q2), distanceToSegment(p2, q1, q2), distanceToSegment(q1, p1, p2),
                     distanceToSegment(q2, p1, p2)});
}

// The two segments cross at a point inside both.
bool crossInside(const RecordedLine& a, const RecordedLine& b) {
    const QPointF p1(a.x1, a.y1), p2(a.x2, a.y2), q1(b.x1, b.y1), q2(b.x2, b.y2);
    const auto cross = [](QPointF o, QPointF u, QPointF v) {
        return (u.x() - o.x()) * (v.y() - o.y()) - (u.y() - o.y()) * (v.x() - o.x());
    };
    const double d1 = cross(q1, q2, p1), d2 = cross(q1, q2, p2), d3 = cross(p1, p2, q1), d4 = cross(p1, p2, q2);
    constexpr double e = 1e-6;
    return ((d1 > e && d2 < -e) || (d1 < -e && d2 > e)) && ((d3 > e && d4 < -e) || (d3 < -e && d4 > e));
}

// The frame's extension lines: the horizontal ones carried from the height
// lines at X 1200 and 1700 to the wall, and the vertical ticks of the width
// rows (down to Y 3000 above the stem, up from the rows under the base).
std::vector<RecordedLine> extensionLinesOf(const RecordedPage& page, const DesignModel& m) {
    const Mapping w{drawingScale(m)};
    const double h = double(m.WallHeight) + double(m.StemProjection), kh = m.KeyHeight;
    const double Yd = kh != 0 ? std::max(w.Y(h) + 500, w.Y(h + kh) + 300) : w.Y(h);
    std::vector<RecordedLine> out;
    for (const RecordedLine& l : page.lines) {
        const bool horizontal = std::abs(l.y1 - l.y2) < 0.01;
        const bool vertical = std::abs(l.x1 - l.x2) < 0.01 && std::abs(l.y1 - l.y2) > 0.01;
        const double bottom = std::max(l.y1, l.y2);
        const auto onRow = [&](double y) { return std::abs(bottom - y) < 0.01; };
        if ((horizontal && (std::abs(l.x1 - 1200) < 0.01 || std::abs(l.x1 - 1700) < 0.01) && l.x2 > l.x1) ||
            (vertical && (onRow(3000) || onRow(Yd + 1500) || onRow(Yd + 2000) || onRow(Yd + 2500))))
            out.push_back(l);
    }
    return out;
}

// How near an extension line may come to a label's text or the leader it
// stands on.
constexpr double kExtensionGap = 40;

// ---- the checks -------------------------------------------------------------------------

struct Findings {
    QStringList faults;
    // Bar labels one above the other less than a row's gap apart (read as
    // one label of two lines): still found on some crowded walls.
    QStringList touching;
    // Labels' leaders that cross (read as pointing at each other's bars):
    // still found on walls where a label's leader runs up or down past
    // another's (a heel label's past the stem's, a toe label's past the
    // key's).
    QStringList crossing;
    void add(const QString& what) { faults << what; }
};

QString describe(const QRectF& r) {
    return QStringLiteral("[%1,%2 %3x%4]").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0).arg(
        r.height(), 0, 'f', 0);
}

QString describe(const RecordedLine& l) {
    return QStringLiteral("(%1,%2)-(%3,%4)")
        .arg(l.x1, 0, 'f', 0)
        .arg(l.y1, 0, 'f', 0)
        .arg(l.x2, 0, 'f', 0)
        .arg(l.y2, 0, 'f', 0);
}

constexpr double kBand = 15400;   // the page number's band reaches from here down

// ---- the dimension rows under the base, read as a person reads them -----------------

// One row: its line, and the verticals that bound its stretches.
struct Row {
    const char* name;
    double y, left, right;
    std::vector<double> bounds;
};

std::vector<Row> rowsOf(const DesignModel& m) {
    const Mapping w{drawingScale(m)};
    const double T = m.ToeLength, tb = m.StemBottomThickness, B = m.BaseWidth;
    const double h = double(m.WallHeight) + double(m.StemProjection), kh = m.KeyHeight;
    const double kp = m.KeyPosition, kw = m.KeyWidth;
    const double Yd = kh != 0 ? std::max(w.Y(h) + 500, w.Y(h + kh) + 300) : w.Y(h);
    std::vector<Row> rows;
    if (kh != 0)
        rows.push_back({"key row", Yd + 1500, 4000, w.X(kp + kw), {4000, w.X(kp), w.X(kp + kw)}});
    rows.push_back({"part row", Yd + 2000, 4000, w.X(B), {4000, w.X(T), w.X(T + tb), w.X(B)}});
    rows.push_back({"base row", Yd + 2500, 4000, w.X(B), {4000, w.X(B)}});
    return rows;
}

// The rows as a person reads them: no line reaches a row it does not bound
// (a tick of a lower row, or a label's leader, running through it reads as
// one of its extension lines); no bar label stands among the rows, below
// the tops of their ticks; and each value of the key's row that stands on
// its row between the row's ticks has its own ticks as the nearest
// verticals on either side (a tick of the stem running through would make
// it read as the length of another stretch).
void rowFaults(Findings& f, const RecordedPage& page, const std::vector<TextBox>& texts, const Design& g) {
    const DesignModel& m = g.m;
    const std::vector<Row> rows = rowsOf(m);
    // The lines that could be read as extension lines: the frame's ticks
    // (vertical, ending on their row), and every line of the bars' labels
    // (drawn after the frame). A value's own leader, drawn with the frame
    // from the middle of its span, is not one.
    RecordingSurface frame;
    writeDrawingFrame(frame, g.m, g.c);
    const size_t frameLines = frame.page().lines.size();
    const auto readAsExtension = [&](size_t i) {
        const RecordedLine& l = page.lines[i];
        if (i >= frameLines) return true;
        if (std::abs(l.x1 - l.x2) >= 0.01) return false;
        const double bottom = std::max(l.y1, l.y2);
        return std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return std::abs(bottom - r.y) < 0.5; });
    };
    const double ticksTop = rows.front().y - (m.KeyHeight != 0 ? 500 : 1000);
    const double right = rows.back().right;
    for (const Row& r : rows) {
        const RecordedLine row{r.left, r.y, r.right, r.y};
        for (size_t i = 0; i < page.lines.size(); ++i) {
            const RecordedLine& l = page.lines[i];
            if (!readAsExtension(i))
                continue;
            const bool vertical = std::abs(l.x1 - l.x2) < 0.01;
            if (std::abs(l.y1 - r.y) < 0.01 && std::abs(l.y2 - r.y) < 0.01)
                continue;   // the row itself
            if (vertical && std::any_of(r.bounds.begin(), r.bounds.end(),
                                        [&](double b) { return std::abs(l.x1 - b) < 0.5; }))
                continue;   // one of its own ticks
            // A vertical beyond the row's ends does not cut it.
            if (vertical && (l.x1 < r.left + 0.5 || l.x1 > r.right - 0.5))
                continue;
            if (segmentDistance(l, row) < 50)
                f.add(QStringLiteral("line through the %1 it does not bound: ").arg(r.name) + describe(l));
        }
    }
    for (const TextBox& t : texts)
        if (isBarLabel(t) && t.box.right() > 4000 && t.box.left() < right && t.box.bottom() > ticksTop)
            f.add("bar label among the dimension rows: " + t.text + " " + describe(t.box));
    if (m.KeyHeight == 0)
        return;
    const Row& key = rows.front();
    const auto ownValue = [&](float metres) {
        return formatNumber(f32(double(metres) * 1000.0), QStringLiteral("##,###"));
    };
    const std::pair<QString, std::pair<double, double>> values[] = {
        {ownValue(m.KeyPosition), {key.bounds[0], key.bounds[1]}},
        {ownValue(m.KeyWidth), {key.bounds[1], key.bounds[2]}},
    };
    for (const auto& [text, span] : values) {
        if (text.isEmpty())
            continue;
        for (const TextBox& t : texts) {
            if (t.text != text || t.box.bottom() < key.y - 300 || t.box.top() > key.y ||
                t.box.left() < span.first || t.box.right() > span.second)
                continue;
            // The nearest verticals through the text's middle height.
            const double cx = t.box.center().x(), cy = t.box.center().y();
            double nearLeft = -1e9, nearRight = 1e9;
            for (const RecordedLine& l : page.lines)
                if (std::abs(l.x1 - l.x2) < 0.01 && std::min(l.y1, l.y2) <= cy && std::max(l.y1, l.y2) >= cy) {
                    if (l.x1 <= cx) nearLeft = std::max(nearLeft, l.x1);
                    else nearRight = std::min(nearRight, l.x1);
                }
            if (std::abs(nearLeft - span.first) > 0.5 || std::abs(nearRight - span.second) > 0.5)
                f.add(QStringLiteral("%1 of the key's row stands between verticals at %2 and %3, not its own ticks "
                                     "at %4 and %5")
                          .arg(text)
                          .arg(nearLeft, 0, 'f', 0)
                          .arg(nearRight, 0, 'f', 0)
                          .arg(span.first, 0, 'f', 0)
                          .arg(span.second, 0, 'f', 0));
        }
    }
}

Findings check(const RecordedPage& page, const Design& g) {
    Findings f;
    const PageGeometry geo = defaultPageGeometry();
    const QRectF area(0, 0, geo.ScaleWidth, geo.ScaleHeight);
    const std::vector<TextBox> texts = textsOf(page);

    for (const RecordedLine& l : page.lines) {
        if (!area.contains(QPointF(l.x1, l.y1)) || !area.contains(QPointF(l.x2, l.y2)))
            f.add("line off the printable area " + describe(l));
        if (std::max(l.y1, l.y2) >= kBand)
            f.add("line in the page-number band " + describe(l));
    }
    int pageNumbers = 0;
    for (const TextBox& t : texts) {
        if (!area.contains(t.box))
            f.add("text off the printable area: " + t.text + " " + describe(t.box));
        if (t.pageNumber)
            ++pageNumbers;
        else if (t.box.bottom() > kBand)
            f.add("text in the page-number band: " + t.text + " " + describe(t.box));
    }
    if (pageNumbers != 1)
        f.add(QStringLiteral("%1 page numbers").arg(pageNumbers));

    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i].box, texts[j].box))
                f.add("texts overlap: " + texts[i].text + " " + describe(texts[i].box) + " and " + texts[j].text + " " +
                      describe(texts[j].box));

    // Bar labels one above the other less than a row's gap (60 twips)
    // apart read as one label of two lines.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF &a = texts[i].box, &b = texts[j].box;
            if (!isBarLabel(texts[i]) || !isBarLabel(texts[j]))
                continue;
            const double xGap = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
            const double yGap = std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom());
            if (xGap < -1 && yGap >= -1 && yGap < 59)
                f.touching << texts[i].text + " " + describe(a) + " and " + texts[j].text + " " + describe(b);
        }

    for (const TextBox& t : texts)
        for (const RecordedLine& l : page.lines)
            if (crosses(l, t.body))
                f.add(QString(isDimensionValue(t.text) ? "dimension value" : "label") + " crossed by a line: " +
                      t.text + " " + describe(t.box) + " by " + describe(l));

    // Each bar label stands on its leader along its whole length, and no
    // extension line comes near a label's text or its leader.
    const std::vector<RecordedLine> extensions = extensionLinesOf(page, g.m);
    for (const TextBox& t : texts) {
        if (!isBarLabel(t))
            continue;
        std::vector<const RecordedLine*> under;
        bool reached = false;
        for (const RecordedLine& l : page.lines)
            if (isUnderline(l, t)) {
                under.push_back(&l);
                reached = reached || (std::min(l.x1, l.x2) <= t.box.left() + 0.5 &&
                                      std::max(l.x1, l.x2) >= t.box.right() - 0.5);
            }
        if (!reached)
            f.add("label beyond its leader's end: " + t.text + " " + describe(t.box));
        const QRectF near = t.body.adjusted(-kExtensionGap, -kExtensionGap, kExtensionGap, kExtensionGap);
        for (const RecordedLine& e : extensions) {
            if (crosses(e, near))
                f.add("extension line at a label: " + t.text + " " + describe(t.box) + " by " + describe(e));
            for (const RecordedLine* u : under)
                if (segmentDistance(e, *u) < kExtensionGap)
                    f.add("extension line at a label's leader: " + t.text + " " + describe(*u) + " by " + describe(e));
        }
    }

    // Two leaders that cross read as pointing at each other's bars.
    const std::vector<RecordedLine> leaders = labelLeadersOf(page, g);
    for (size_t i = 0; i < leaders.size(); ++i)
        for (size_t j = i + 1; j < leaders.size(); ++j)
            if (crossInside(leaders[i], leaders[j]))
                f.crossing << describe(leaders[i]) + " and " + describe(leaders[j]);

    rowFaults(f, page, texts, g);

    const std::vector<QPointF> poly = concrete(g.m);
    for (const RecordedLine& l : barsOf(page, g)) {
        for (int k = 0; k <= 20; ++k) {
            const QPointF p(l.x1 + (l.x2 - l.x1) * k / 20.0, l.y1 + (l.y2 - l.y1) * k / 20.0);
            if (!inConcrete(p, poly)) {
                f.add("bar outside the concrete " + describe(l));
                break;
            }
        }
    }
    return f;
}

void writePicture(const RecordedPage& page, const QString& file) {
    EXPECT_TRUE(writePagePng(page, defaultPageGeometry(), picturesDir() + "/" + file + ".png")) << file.toStdString();
}

constexpr int kDesigns = 400;

TEST(DrawingLayout, GeneratedDesignsPrintCleanly) {
    struct Result {
        Design design;
        RecordedPage page;
        Findings findings;
    };
    std::vector<Result> results;
    int tall = 0, single = 0, noHeel = 0, noToe = 0, keys = 0, keysUnderToe = 0, haunches = 0, fences = 0;
    int touching = 0, crossing = 0;
    for (int seed = 1; seed <= kDesigns; ++seed) {
        Design g = generate(uint64_t(seed));
        RecordedPage page = printDrawing(g);
        Findings f = check(page, g);
        touching += f.touching.isEmpty() ? 0 : 1;
        crossing += f.crossing.isEmpty() ? 0 : 1;
        const DesignModel& m = g.m;
        tall += m.WallHeight >= 6 ? 1 : 0;
        single += g.c.chk1;
        noHeel += m.HeelLength == 0 ? 1 : 0;
        noToe += m.ToeLength == 0 ? 1 : 0;
        keys += m.KeyHeight != 0 ? 1 : 0;
        keysUnderToe += m.KeyHeight != 0 && m.KeyPosition < m.ToeLength ? 1 : 0;
        haunches += m.HaunchWidth != 0 || m.HaunchHeight != 0 ? 1 : 0;
        fences += m.FenceHeight != 0 ? 1 : 0;
        EXPECT_TRUE(f.faults.isEmpty()) << g.name.toStdString() << ":\n  " << f.faults.join("\n  ").toStdString();
        // RCWALL_LAYOUT_SEED=n writes the picture of design n, to look at one.
        if (qEnvironmentVariableIntValue("RCWALL_LAYOUT_SEED") == seed)
            writePicture(page, QStringLiteral("drawing_layout_design_%1").arg(seed));
        results.push_back({std::move(g), std::move(page), std::move(f)});
    }
    // Labels keep a row's gap where a place a little farther along their
    // leaders allows it, or the nearest place a few steps farther or
    // sideways, or else a little farther still, or in a crowded corner the
    // nearest place in steps of 50 twips, a shorter leader or a leaning one:
    // 73 of these walls had touching labels before, 9 after the first three,
    // 2 still do.
    EXPECT_LE(touching, 2);
    // Labels whose leaders cross another's: 46 of these walls had them
    // before a label took the nearest place where its leader crosses no
    // other, 29 before the crowded corners' search, 22 before the stem's
    // lowest label was raised along its bar where a heel or haunch label
    // rose across its leader; 10 still do (there a place clear of the other
    // leaders would lean across the wall's lines, or the stem label would
    // leave its part of the bar).
    EXPECT_LE(crossing, 10);
    // The table covers what it claims to.
    EXPECT_GE(tall, 20);
    EXPECT_GE(single, 60);
    EXPECT_GE(kDesigns - single, 60);
    EXPECT_GE(noHeel, 15);
    EXPECT_GE(noToe, 15);
    EXPECT_GE(keys, 40);
    EXPECT_GE(keysUnderToe, 5);
    EXPECT_GE(haunches, 30);
    EXPECT_GE(fences, 30);

    // Pictures: the designs with the most faults (or, all clean, the tallest
    // and the ones with the longest labels), a tall wall and a haunch
    // without heel.
    std::vector<const Result*> order;
    for (const Result& r : results)
        order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const Result* a, const Result* b) {
        if (a->findings.faults.size() != b->findings.faults.size())
            return a->findings.faults.size() > b->findings.faults.size();
        return a->design.m.WallHeight > b->design.m.WallHeight;
    });
    for (int i = 0; i < 4; ++i)
        writePicture(order[size_t(i)]->page, QStringLiteral("drawing_layout_worst_%1").arg(i + 1));
    const auto firstWhere = [&](const std::function<bool(const Design&)>& pred) -> const Result* {
        for (const Result& r : results)
            if (pred(r.design))
                return &r;
        return nullptr;
    };
    // The tall wall with the broadest base, as a tall wall is built.
    const Result* tallWall = nullptr;
    for (const Result& r : results)
        if (r.design.m.WallHeight >= 8 && r.design.m.KeyHeight != 0 &&
            (!tallWall || r.design.m.BaseWidth / r.design.m.WallHeight >
                              tallWall->design.m.BaseWidth / tallWall->design.m.WallHeight))
            tallWall = &r;
    ASSERT_NE(tallWall, nullptr);
    writePicture(tallWall->page, "drawing_layout_tall_wall");
    const Result* keyUnderToe =
        firstWhere([](const Design& g) { return g.m.KeyHeight >= 0.8f && g.m.KeyPosition < g.m.ToeLength; });
    ASSERT_NE(keyUnderToe, nullptr);
    writePicture(keyUnderToe->page, "drawing_layout_deep_key_under_toe");
}

// A deep key under a short toe (design 231): the toe's bottom label stands
// just under the key bottom (its top 86 twips below it, the drawing a little
// smaller since its key's values stand below the rows on leaders), right of
// the height line. The key bottom's extension line stops a half-width
// character short of that label instead of running on over it; with no bars
// drawn it keeps its whole length to X 2750.
TEST(DrawingLayout, KeyBottomExtensionStopsShortOfALabel) {
    Design g = generate(231);
    const DesignModel& m = g.m;
    const Mapping w{drawingScale(m)};
    const double keyBottom = w.Y(double(m.WallHeight) + double(m.StemProjection) + double(m.KeyHeight));
    const auto extension = [&](const RecordedPage& page) -> const RecordedLine* {
        for (const RecordedLine& l : page.lines)
            if (near(l.x1, 1200) && near(l.y1, keyBottom) && near(l.y2, keyBottom) && l.x2 > l.x1)
                return &l;
        return nullptr;
    };
    const RecordedPage page = printDrawing(g);
    const RecordedLine* e = extension(page);
    ASSERT_NE(e, nullptr);
    const TextBox* label = nullptr;
    const std::vector<TextBox> texts = textsOf(page);
    for (const TextBox& t : texts)
        if (isBarLabel(t) && t.box.top() > keyBottom && t.box.top() < keyBottom + 110 && t.box.left() < 2750)
            label = &t;
    ASSERT_NE(label, nullptr) << "the design no longer shows the case";
    EXPECT_NEAR(e->x2, label->box.left() - 110, 5) << label->text.toStdString();

    g.c.chk1 = 2;
    const RecordedPage frameOnly = printDrawing(g);
    const RecordedLine* whole = extension(frameOnly);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->x2, 2750);
}

// Walls whose labels stood one over the other with no row's gap between
// them, so that two labels read as one of two lines: a little farther
// along its leader each keeps a row's gap from the others.
TEST(DrawingLayout, LabelsOneAboveTheOtherKeepARowsGap) {
    for (int seed : {12, 108, 112, 138}) {
        Design g = generate(uint64_t(seed));
        const Findings f = check(printDrawing(g), g);
        EXPECT_TRUE(f.touching.isEmpty()) << g.name.toStdString() << ":\n  " << f.touching.join("\n  ").toStdString();
        EXPECT_TRUE(f.faults.isEmpty()) << g.name.toStdString() << ":\n  " << f.faults.join("\n  ").toStdString();
    }
}

// Walls whose heel or haunch label rose across the leader of the stem's
// lowest back-face label, for want of room between it and the heel: that
// label is raised along its bar until the other finds room below it.
TEST(DrawingLayout, ALabelRisingPastTheStemsLabelFindsRoomBelowIt) {
    for (int seed : {5, 58, 70, 132, 181, 265}) {
        Design g = generate(uint64_t(seed));
        const Findings f = check(printDrawing(g), g);
        EXPECT_TRUE(f.crossing.isEmpty()) << g.name.toStdString() << ":\n  " << f.crossing.join("\n  ").toStdString();
        EXPECT_TRUE(f.touching.isEmpty()) << g.name.toStdString() << ":\n  " << f.touching.join("\n  ").toStdString();
        EXPECT_TRUE(f.faults.isEmpty()) << g.name.toStdString() << ":\n  " << f.faults.join("\n  ").toStdString();
    }
}

// Deep keys under long toes, where the key back's label found room only
// leaning back towards the toe: its leader ran down through its own text.
TEST(DrawingLayout, ALeaningLeaderRunsThroughNoTextOfItsOwn) {
    for (int seed : {652, 717}) {
        Design g = generate(uint64_t(seed));
        const Findings f = check(printDrawing(g), g);
        EXPECT_TRUE(f.faults.isEmpty()) << g.name.toStdString() << ":\n  " << f.faults.join("\n  ").toStdString();
    }
}

// A haunch on a wall without heel, double bars: no haunch bar runs into the
// backfill.
TEST(DrawingLayout, HaunchWithoutHeelPrintsCleanly) {
    for (int chk1 : {0, 1}) {
        Design g;
        g.m = referenceWall();
        g.c = referenceChoices(g.m);
        g.c.chk1 = chk1;
        g.m.HeelLength = 0;
        g.m.BaseWidth = 1.2f;
        g.m.HaunchWidth = 0.3f;
        g.m.HaunchHeight = 0.3f;
        g.name = chk1 ? "haunch without heel, single" : "haunch without heel, double";
        const RecordedPage page = printDrawing(g);
        const Findings f = check(page, g);
        EXPECT_TRUE(f.faults.isEmpty()) << g.name.toStdString() << ":\n  " << f.faults.join("\n  ").toStdString();
        writePicture(page, chk1 ? "drawing_layout_haunch_without_heel_single" : "drawing_layout_haunch_without_heel");
    }
}

// Two walls engineers sent in, with the bars as they chose them: a single
// layout whose toe's main bars lie at the bottom beside a key at the toe
// end (the toe's inner label found no room above the rows and took a
// leader down through all three of them), and a double layout with a key
// far behind the stem (the stem's ticks ran through the key's row, so its
// position stood between the stem's ticks); and a deep key under a long toe
// whose bottom labels stand beside the key, where the key back's label
// leaned down across the leader of the toe's lower label. All read cleanly
// now, and no label's leader crosses another's or passes by its foot (the
// toe's labels once ran across the key's leader and by its foot).
TEST(DrawingLayout, SentInWallsKeepTheirRowsClear) {
    struct Case {
        const char* name;
        float H, SP, D, dh, dt, tt, tb, L, T, f, hw, hh, kh, kp, kw;
        int lists[7];
        const char* spacings[7];
        int chk1;
        const char* picture;
    };
    const Case cases[] = {
        {"toe label beside a key at the toe end", 6.0f, 0.3f, 0.5f, 0.5f, 0.35f, 0.2f, 0.65f, 2.25f, 1.6f, 0.0f, 0.0f,
         0.0f, 0.75f, 0.0f, 0.8f, {10, 4, 6, 10, 6, 10, 2}, {"300", "100", "100", "300", "250", "300", "300"}, 1, "toe_label"},
        {"key far behind the stem", 10.0f, 0.5f, 0.9f, 0.65f, 0.55f, 0.5f, 1.3f, 4.5f, 1.5f, 0.3f, 0.5f, 0.5f, 0.75f,
         4.1f, 0.75f, {6, 7, 9, 4, 9, 10, 8}, {"300", "100", "125", "190", "300", "250", "100"}, 0, "key_row"},
        {"deep key under a long toe", 5.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.3f, 0.6f, 2.05f, 2.15f, 0.0f, 0.3f, 0.25f, 0.95f,
         1.05f, 0.25f, {6, 9, 2, 8, 4, 8, 18}, {"125", "175", "100", "300", "100", "125", "100"}, 0, "deep_key"},
    };
    for (const Case& k : cases) {
        Design g;
        DesignModel& m = g.m;
        m.ChapterNo = QStringLiteral("2");
        m.WallHeight = k.H;
        m.StemProjection = k.SP;
        m.BaseThickness = k.D;
        m.BackfillAboveBase = k.H - k.D;
        m.HeelEndThickness = k.dh;
        m.ToeEndThickness = k.dt;
        m.StemTopThickness = k.tt;
        m.StemBottomThickness = k.tb;
        m.FrontBatter = k.f;
        m.BackBatter = k.tb - k.tt - k.f;
        m.HeelLength = k.L;
        m.ToeLength = k.T;
        m.BaseWidth = k.T + k.tb + k.L;
        m.HaunchWidth = k.hw;
        m.HaunchHeight = k.hh;
        m.KeyHeight = k.kh;
        m.KeyPosition = k.kp;
        m.KeyWidth = k.kw;
        // The toe's main bars at the bottom.
        m.SectionMoment[9] = 10;
        m.SectionMoment[10] = 20;
        for (size_t i = 0; i < 7; ++i) {
            chooseBar(m, g.c, static_cast<SectionPart>(i), k.lists[i], k.spacings[i]);
            m.SectionCover[i] = 60;
        }
        g.c.chk1 = k.chk1;
        g.name = QString::fromLatin1(k.name);
        const RecordedPage page = printDrawing(g);
        const Findings f = check(page, g);
        EXPECT_TRUE(f.faults.isEmpty()) << g.name.toStdString() << ":\n  " << f.faults.join("\n  ").toStdString();
        EXPECT_TRUE(f.crossing.isEmpty()) << g.name.toStdString() << ":\n  " << f.crossing.join("\n  ").toStdString();
        // Nor does a leader pass by the foot of another (a row's gap from
        // it), where the two would seem to cross.
        const std::vector<RecordedLine> leaders = labelLeadersOf(page, g);
        for (const RecordedLine& a : leaders)
            for (const RecordedLine& b : leaders)
                for (const QPointF& end : {QPointF(b.x1, b.y1), QPointF(b.x2, b.y2)}) {
                    const QPointF p1(a.x1, a.y1), p2(a.x2, a.y2);
                    if (std::hypot(end.x() - p1.x(), end.y() - p1.y()) < 1 || std::hypot(end.x() - p2.x(), end.y() - p2.y()) < 1)
                        continue;
                    EXPECT_GE(distanceToSegment(end, p1, p2), 60)
                        << g.name.toStdString() << ": " << describe(a).toStdString() << " by the end of "
                        << describe(b).toStdString();
                }
        writePicture(page, QStringLiteral("drawing_layout_sent_in_%1").arg(QString::fromLatin1(k.picture)));
    }
}

}  // namespace
