// Places the dimension values of a figure clear of the figure's segments
// and of each other: a value is printed at the first of its candidate
// positions that no segment runs through and that keeps a full-width
// character from every value beside it on its row, else at the nearest
// clear place around the first, or at the first candidate when none is
// found.
//
// A width value stands centred in its own span between its ticks whenever it
// fits there (with 50 twips to spare, at its size or one point smaller); a
// tick between it and the value beside it keeps the two apart. Where it does
// not fit, it stands in the free room beyond the outermost row on an oblique
// leader from the middle of its own span's dimension line to its foot: never
// on a horizontal line, never between other ticks, its leader across no tick
// and no text.
//
// Usage:
//   FigureSegments segs(s);            // logs the segments drawn from here on
//   ... draw every segment of the figure ...
//   segs.printValue("2,600", {{x, y}, {x, yBelow}});
//   segs.printWidthRow({{"450", partX, y, span}, ...});
#pragma once

#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "report/page_surface.h"

struct ValuePlace {
    double x = 0;
    double y = 0;  // top edge of the text
    // The size the value is printed at there; 0: the surface's current size.
    double fontSize = 0;
    // A leader drawn with the value at this place (none when both ends meet).
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    bool hasLeader() const { return lx1 != lx2 || ly1 != ly2; }
};

// A width value's own span on its dimension row.
struct WidthSpan {
    double xLeft = 0, xRight = 0;  // its ticks
    double lineY = 0;              // the dimension line the value stands on
    // The tick ends the row (nothing of the row beyond it): a leader leans
    // out past that end first.
    bool leftEnd = false;
    bool rightEnd = false;
    // Where a line stands on the middle of the span (a post): its x, where
    // a leader starts, on the line and not across it.
    std::optional<double> lineAtMiddle;
};

// The free room the values that do not fit their spans are led to: beyond
// the outermost dimension line on one side of the rows (edge), below it
// (down) or above it, no farther than limit (the bottom of the lowest text,
// or the top of the highest, a value may reach).
struct LeaderRoom {
    double edge = 0;
    bool down = true;
    double limit = 0;
};

// A level a leader crossing it passes between two ticks' feet, lo and hi.
struct LeaderGate {
    double y = 0, lo = 0, hi = 0;
};

// A stretch of a row's end tick, below the row and above the next row that
// ends there too, that a leader from that row may cross on its way out
// beside the rows: the only tick a leader crosses (across one between two
// members its value would read as the next one's).
struct TickPassage {
    double x = 0, yTop = 0, yBottom = 0, fromY = 0;
};

// One value of a width row: its text, the place the figure gives it and its span.
struct WidthValue {
    QString text;
    double partX = 0, y = 0;
    WidthSpan span;
};

class FigureSegments {
public:
    explicit FigureSegments(PageSurface& s);
    ~FigureSegments();
    FigureSegments(const FigureSegments&) = delete;
    FigureSegments& operator=(const FigureSegments&) = delete;

    // Whether a segment drawn so far runs through the inside of the text
    // printed at the place (touching its edge does not count), or the text
    // would cover a value placed before it or stand on its row less than a
    // full-width character from it with no tick between them.
    // A value on a leader also may not stand on a horizontal line, and its
    // leader crosses no line but a horizontal one (another row's dimension
    // line on its way out, slanting 9 degrees or more while
    // slantAcrossRows holds) or an end tick in a passage kept open for it,
    // and passes no value. Without keepApart, a value
    // nearer than a character does not count; with leaderAcross, a leader
    // crossing a line does not.
    bool crossed(const QString& text, const ValuePlace& at, bool keepApart = true, bool leaderAcross = false) const;
    // A text printed elsewhere at the place, which the values keep clear of
    // (in the current font size, or the one given).
    void keepClearOf(const QString& text, const ValuePlace& at, double fontSize = 0);
    // Prints the text alone at the first clear place; no place lower than
    // lowest (the top of the text plus its height) is taken.
    void printValue(const QString& text, std::initializer_list<ValuePlace> places);
    void printValue(const QString& text, const std::vector<ValuePlace>& places,
                    double lowest = std::numeric_limits<double>::infinity());
    // What has been logged so far, to go back to when a plan tried turns
    // out crowded: the values, lines, cells and stretches kept clear of
    // after it are forgotten.
    struct Checkpoint {
        size_t values = 0, lines = 0, cells = 0, reserved = 0;
    };
    Checkpoint checkpoint() const { return {values_.size(), lines_.size(), cells_.size(), reserved_.size()}; }
    void rollback(const Checkpoint& c) {
        values_.resize(std::min(values_.size(), c.values));
        cutLines(c.lines);
        lines_.resize(std::min(lines_.size(), c.lines));
        cells_.resize(std::min(cells_.size(), c.cells));
        reserved_.resize(std::min(reserved_.size(), c.reserved));
    }
    // Keeps clear of the text at the place and of its leader, as if printed
    // there, without printing it (a value placed to score a plan).
    void keepValueAt(const QString& text, const ValuePlace& at);
    // Prints the text alone at the place chosen for it (and its leader),
    // kept clear of by the texts placed after it.
    void printValueAt(const QString& text, const ValuePlace& at) { print(text, at); }
    // Prints the values of width rows, row after row: the places of all are
    // chosen first, those that stand in their own spans before the others
    // on their leaders, each at the first clear place of widthPlaces (the
    // first place on a leader when none is clear).
    void printWidthRows(const std::vector<std::vector<WidthValue>>& rows, const LeaderRoom& room);
    // The same in two steps: the places chosen (and kept clear of) for all
    // the rows, then each row printed at its places when the figure comes
    // to it.
    std::vector<std::vector<ValuePlace>> planWidthRows(const std::vector<std::vector<WidthValue>>& rows,
                                                       const LeaderRoom& room);
    // The places of planWidthRows, unless a value is crowded there (on a
    // leader across a line or a text, or stacked over a value with no line
    // between them): then the values on leaders are placed again, all
    // leaning one way, the one whose span lies farthest that way first (its
    // value nearest the rows), each clear of those before it; a value
    // standing in a cell that bars their way goes on a leader too. The
    // plan that leaves the fewest values crowded is taken.
    std::vector<std::vector<ValuePlace>> planWidthRowsClear(const std::vector<std::vector<WidthValue>>& rows,
                                                            const LeaderRoom& room);
    // How many values of a plan of the rows, placed (and kept clear of)
    // since the checkpoint, are crowded: on a leader across a line or a
    // text, or stacked over another value with no line between them; with
    // besideEnds, a leader across its row's end tick below the row is not
    // crowded (the value stands beside the rows' ends).
    // (With which, the values crowded are marked there too; with openEnds,
    // a leader beside the rows may cross an end no lower row ends at all
    // the way down, as slantUprightLeaders places them.)
    int crowdedValues(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan,
                      const Checkpoint& before, bool besideEnds, std::vector<std::vector<bool>>* which = nullptr,
                      bool openEnds = false);
    // Keeps clear of a plan of the rows, as planWidthRows does: their cells,
    // their values and the values' leaders.
    void keepPlan(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan);
    // The values marked led placed on leaders that fan out below the rows
    // into rows of values whose tops are given, the others kept where the
    // plan has them. The values are split into those leaning left and those
    // leaning right, the outermost of each side first; each leader passes
    // every gate it crosses, crosses no tick and no other leader, and its
    // value stands clear of the others, stacked over none, between left and
    // right. The plan is kept clear of; when the search finds none within
    // budget full checks of a place, nothing is kept and the plan returned
    // is empty. With slantingOnly, no leader is nearly upright (one would
    // read as an extension line). With besideEnds, a value of a row's end
    // span may stand first beside the rows on a short leader across its end
    // tick, below its row and above the next row that ends there too; only
    // where the next row's values fit their spans, unless besideOverLed.
    std::vector<std::vector<ValuePlace>> planFanBelow(const std::vector<std::vector<WidthValue>>& rows,
                                                      const std::vector<std::vector<ValuePlace>>& plan,
                                                      const std::vector<std::vector<bool>>& led,
                                                      const std::vector<double>& tops,
                                                      const std::vector<LeaderGate>& gates, double left, double right,
                                                      int budget = 1500, bool slantingOnly = false,
                                                      bool besideEnds = false, bool besideOverLed = false);
    // The values of a plan of the rows (placed and kept clear of since the
    // checkpoint) whose leaders cross another row's dimension line nearly
    // upright, placed again on leaders that slant 11 degrees or more: below
    // the rows, no lower than lowest (the bottom of the lowest text), or
    // beside the rows' end across their own row's end tick. The others stay
    // where the plan has them. Each takes a clear place where one is found,
    // else the least crowded one: nearly upright through a row, a leader
    // reads as an extension line and the values beside it as lengths up to
    // it. The plan returned is kept clear of.
    // With marked, the values it marks are placed again instead, on leaders
    // slanting at least lean (run over fall) from upright, beside the rows
    // only at their own span's end, and passing a character clear of where
    // another leader starts.
    std::vector<std::vector<ValuePlace>> slantUprightLeaders(const std::vector<std::vector<WidthValue>>& rows,
                                                             const std::vector<std::vector<ValuePlace>>& plan,
                                                             const Checkpoint& before, double lowest,
                                                             const std::vector<std::vector<bool>>* marked = nullptr,
                                                             double lean = 0);
    // How a plan of the rows misreads, value by value: a value beside the
    // rows' end that its span does not reach (it reads as the end member's
    // size), two values stacked with no line between them (a value on a
    // leader over one standing in its own cell, in that member's column,
    // up to 300 twips clear above it: it reads as the column's second
    // value), a leader passing
    // within a character of where another starts (either value may be
    // either member's), a leader slanting less than 15 degrees through
    // another row (the tick above carried down with a kink); and, apart, a
    // value led out of a span it fits.
    struct Misreadings {
        int otherEnd = 0, stacked = 0, meeting = 0, shallow = 0;
        // Values led out of a span they fit (their row stands emptier than
        // it need): counted apart, not in total(), and read last.
        int ledFitting = 0;
        // The values beside another member's end.
        std::vector<std::vector<bool>> besideOther;
        // The values taking part in them.
        std::vector<std::vector<bool>> involved;
        int total() const { return otherEnd + stacked + meeting + shallow; }
    };
    Misreadings misreadings(const std::vector<std::vector<WidthValue>>& rows,
                            const std::vector<std::vector<ValuePlace>>& plan) const;
    // The places of value i of row r beside the rows' end its span reaches,
    // on a short leader across that end tick below its row and above the
    // next row that ends there, no lower than lowest (the bottom of the
    // text), that are clear of what is kept so far; none where its span
    // reaches no end.
    std::vector<ValuePlace> clearBesideOwnEnd(const std::vector<std::vector<WidthValue>>& rows, size_t r, size_t i,
                                              double lowest);
    // The places of value i of row r above the rows, in the band between
    // them and the lowest level line of the figure over the value, on a
    // short leader rising from the middle of its span across its own row's
    // end (and no other line), clear of the rows' cells and of what is kept
    // so far; the shortest leaders first.
    std::vector<ValuePlace> clearAboveRows(const std::vector<std::vector<WidthValue>>& rows, size_t r, size_t i);
    // The places of value i of row r higher still, where its neighbours'
    // cells leave it no room beside its own row's end: in the band between
    // the tops of the rows' ticks and the lowest level line of the figure
    // over them (the underside of the base), on a leader rising from the
    // middle of its span across its own row's end and over the other ticks'
    // tops, across no row's line; the shortest leaders first.
    // With intoLaterRoom, also under the upright lines beside the rows'
    // ends whose values are placed after the rows (the band is theirs
    // otherwise, a character clear of those lines).
    std::vector<ValuePlace> clearOverTicks(const std::vector<std::vector<WidthValue>>& rows, size_t r, size_t i,
                                           bool intoLaterRoom = false);
    // The places of value i of row r under the rows, on a leader slanting
    // 15 degrees or more from the middle of its span down through the rows
    // under its own, across their lines only (no tick, no end), no lower
    // than lowest (the bottom of the text), clear of what is kept so far;
    // the shortest leaders first.
    std::vector<ValuePlace> clearUnderRows(const std::vector<std::vector<WidthValue>>& rows, size_t r, size_t i,
                                           double lowest);
    void showWidthRow(const std::vector<WidthValue>& row, const std::vector<ValuePlace>& places);
    void printWidthRow(const std::vector<WidthValue>& row, const LeaderRoom& room) { printWidthRows({row}, room); }
    // The part of a text's line height (from its bottom) that hangs below
    // the line the text stands on: a line there runs under the characters,
    // not through them, and a tick that reaches the line stands beside them.
    // 0 (the texts stand above their lines) unless set.
    void setFoot(double fraction) { foot_ = fraction; }
    // A stretch the values keep out of until release (the row of values
    // printed later).
    void reserve(const QRectF& box) { reserved_.push_back(box); }
    void release() { reserved_.clear(); }
    // Moves a label placed after the values to the right until it stands a
    // full-width character clear of every value on its row, and a row's gap
    // clear of one above or below it.
    ValuePlace apartFromValues(const QString& text, ValuePlace at) const;
    // Whether a segment comes within lineMargin of the text printed at the
    // place in the current font size, or a text logged so far within
    // textMargin of it (a negative margin lets a segment or a text cover
    // that much of the text's edge). Marks and labels placed after the
    // values keep clear by it, of the values' leaders too.
    bool crowded(const QString& text, const ValuePlace& at, double lineMargin, double textMargin) const;
    // Whether a text logged so far stands over or under the text printed at
    // the place, the two overlapping across, less than gap apart and with
    // no horizontal line between them: the two would read as one stacked
    // pair. With acrossLines, a line between them does not keep them apart.
    bool stackedOver(const QString& text, const ValuePlace& at, double gap, bool acrossLines = false) const;
    // Whether a segment drawn so far runs through the text printed at the
    // place in the size given (its box shrunk by inset on every side).
    bool lineThrough(const QString& text, const ValuePlace& at, double fontSize, double inset) const;
    // Whether the segment comes within margin of a text logged so far (a
    // leader drawn to a mark keeps clear of the values).
    bool nearText(double x1, double y1, double x2, double y2, double margin) const;
    // How many segments drawn so far the segment crosses (a leader that
    // crosses fewer lines is read more easily).
    int crossings(double x1, double y1, double x2, double y2) const;
    // Whether a value's leader crossing a dimension line (another row's on
    // its way out) must slant at least 9 degrees from upright: nearly
    // upright, it reads as an extension line through the row. On unless a
    // figure whose rows find no clear plan so falls back to one that leans
    // less.
    void setSlantAcrossRows(bool on) { slantAcrossRows_ = on; }
    bool slantAcrossRows() const { return slantAcrossRows_; }
    // Whether a value may rise over the rows' ticks into the band under the
    // figure (clearOverTicks): on unless the figure prints labels of its
    // own there later, among which a value would read as a label's.
    void setRiseOverTicks(bool on) { riseOverTicks_ = on; }
    // The segments drawn and the values' leaders kept so far.
    const std::vector<RecordedLine>& lines() const { return lines_; }

private:
    // crossed and stackedOver asked only of the lines logged from
    // firstLine up to lastLine and the values from firstValue up to
    // lastValue, and of the rooms reserved and the rows' cells where
    // withKept: each check reads one line or value at a time, so a value
    // crossed among all of them is crossed among some part of them.
    struct Among {
        size_t firstLine, lastLine, firstValue, lastValue;
        bool withKept;
    };
    bool crossedAmong(const QString& text, const ValuePlace& at, bool keepApart, bool leaderAcross,
                      const Among& among) const;
    bool stackedOverAmong(const QString& text, const ValuePlace& at, double gap, bool acrossLines,
                          size_t firstValue, size_t lastValue) const;
    QRectF boxAt(const QString& text, const ValuePlace& at) const;
    // The text's box without its foot.
    QRectF bodyOf(const QRectF& box) const;
    // Whether a line runs through the text at the place, or it covers a value
    // or its leader passes through one (the least a crowded value keeps to).
    bool overText(const QString& text, const ValuePlace& at) const;
    // How many lines run through the text at the place and values it covers
    // or its leader passes through.
    int textsOver(const QString& text, const ValuePlace& at) const;
    // Whether a tick runs between the two texts, beside both: it keeps them apart.
    bool tickBetween(const QRectF& a, const QRectF& b) const;
    // Keeps clear of the value, then prints it.
    void print(const QString& text, const ValuePlace& at);
    // Prints the value (and its leader).
    void show(const QString& text, const ValuePlace& at);

    // The end ticks' stretches a leader may cross while a plan is searched.
    std::vector<TickPassage> passages_;

    // The lines logged so far by the squares of a grid their extents
    // cover, so that the checks of a place look at the lines near it only
    // (a figure logs hundreds of lines, and a search checks thousands of
    // places). Lines logged after the grid was last brought up to date are
    // looked at one by one.
    struct LineGrid {
        std::vector<std::vector<uint32_t>> squares;
        std::vector<uint32_t> used;  // the squares holding a line
        size_t count = 0;            // lines_[0, count) are in the grid
    };
    mutable LineGrid grid_;
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t stamp_ = 0;
    // Forgets the lines from the one at index from on, before lines_ loses
    // them or that one.
    void cutLines(size_t from);
    // Whether pred holds for a line logged so far, asked only of the lines
    // whose extents meet the rectangle (pred says false of the others).
    template <class Pred>
    bool anyLineNear(double left, double top, double right, double bottom, const Pred& pred) const;

    PageSurface& s_;
    std::vector<RecordedLine>* previous_;
    std::vector<RecordedLine> lines_;
    std::vector<QRectF> values_;  // the values printed so far
    std::vector<QRectF> reserved_;
    std::vector<QRectF> cells_;  // the rows' cells, which no value on a leader stands in
    double foot_ = 0;
    bool slantAcrossRows_ = true;
    bool riseOverTicks_ = true;
};

// Whether two segments cross at a point inside both (meeting at an end, or
// running along each other, is not crossing).
bool segmentsCrossInside(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

// Whether the segment passes through the rectangle shrunk by inset on every
// side.
bool segmentCrossesBox(const RecordedLine& l, double x1, double y1, double x2, double y2, double inset);

// Whether two texts stand on one row (their heights overlap) less than gap
// apart.
bool closeOnRow(const QRectF& a, const QRectF& b, double gap);

// Places of a value of a vertical dimension at x: its own y, then inside
// its segment from yTop to yBottom when it fits there (its middle first),
// then just below the segment and just above it. A segment that ends at the
// base bottom (toBase) has no place below it: a value too tall for it
// stands just above it on a short leader to the segment's middle at lineX.
std::vector<ValuePlace> heightPlaces(double x, double partY, double yTop, double yBottom, bool toBase = false,
                                     double lineX = 0, double textWidth = 0);

// Whether the text fits a span that many twips wide, at the size or a point
// smaller, with room to spare.
bool fitsInSpan(const QString& text, double room, double fontSize);

// Places of a width value on its dimension row, in order: the figure's own
// place when the text stands there inside its span, centred in its span when
// it fits with 50 twips to spare (at fontSize, then at a point less, never
// below 8), then in the leader room, on an oblique leader from the middle of
// its span's dimension line to the text's foot, the shortest leaders first
// (the places with a leader are the ones outside). widthAt gives the text's
// width at a font size.
std::vector<ValuePlace> widthPlaces(double partX, double y, const WidthSpan& span, double fontSize,
                                    const std::function<double(double)>& widthAt, const LeaderRoom& room);

// The stretches of the rows' end ticks a leader from its row may cross;
// with open, also an end no lower row ends at, all the way down.
std::vector<TickPassage> endTickPassages(const std::vector<std::vector<WidthValue>>& rows, bool open = false,
                                         bool rising = false);

// Whether the leader at the place crosses the upright segment from x1,y1 to
// x2,y2 in one of the passages (a leader from that passage's row).
bool throughPassage(const std::vector<TickPassage>& passages, const ValuePlace& at, double x1, double y1, double x2,
                    double y2);

// Whether a width value fits its own span, at the size or a point smaller.
bool fitsOwnSpan(const WidthValue& v, double fontSize);

// Whether a value that fits its span leaves too little room beside it, a
// point smaller, for that many leaders from rows above to pass it: less
// than a character (and a gap on either side) for each.
bool shutIn(const WidthValue& v, int leaders, double fontSize);

// A long leader nearly upright: it reads as an extension line.
bool uprightLeader(const ValuePlace& p);

// How badly a plan of the rows, placed (and kept clear of) since the
// checkpoint, reads: a thousand for each value crowded (crowdedValues, a
// leader nearly upright across a row not counted), and one for each led out
// of a span it fits or led nearly upright across another row's dimension
// line.
int misreadValues(FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows,
                  const std::vector<std::vector<ValuePlace>>& plan, const FigureSegments::Checkpoint& before,
                  double fontSize);
// The second part alone: the values of a plan led out of spans they fit or
// nearly upright across another row's dimension line.
int ledMisread(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan,
               double fontSize);
// Whether the value at the place is led nearly upright across another
// row's dimension line.
bool uprightAcrossARow(const std::vector<std::vector<WidthValue>>& rows, const ValuePlace& p);
// The values of a plan led nearly upright across another row's dimension
// line.
int uprightAcrossRows(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan);
// Whether the plan whose leaders slant across the rows reads better than
// the one whose leaders may cross them nearly upright, given how badly each
// reads (misreadValues): fewer misread, or as many with fewer leaders nearly
// upright across a row.
bool slantingReadsBetter(const std::vector<std::vector<WidthValue>>& rows,
                         const std::vector<std::vector<ValuePlace>>& leaning, int leaningMisread,
                         const std::vector<std::vector<ValuePlace>>& slanting, int slantingMisread);
// The rows planned by plan (their places in the order of rows, placed and
// kept clear of since the checkpoint) as they have always been, leaders
// nearly upright across a row allowed, where that plan reads right: a figure
// that reads right prints as it always has. Else planned again with every
// leader across a row slanting, taken where it reads better. The plan taken
// is kept clear of, and leaders slant across rows again afterwards.
// Last, a value still led nearly upright across a row is placed again on a
// slanting leader (slantUprightLeaders), no lower than lowest.
// later, where given, keeps clear of (without printing) the values the
// figure places after the rows, at the places they would take around the
// plan kept, and says how many of them find no clear place: a plan whose
// leaders meet may then take their room, where they still find places.
std::vector<std::vector<ValuePlace>> planReadingRight(
    FigureSegments& segs, const std::vector<std::vector<WidthValue>>& rows, const FigureSegments::Checkpoint& before,
    double fontSize, const std::function<std::vector<std::vector<ValuePlace>>()>& plan, double lowest,
    const std::function<int()>& later = {});

// Whether a plan of the rows leaves every value that fits its span in it
// and leads none of the others on a long leader nearly upright.
bool readsWell(const std::vector<std::vector<WidthValue>>& rows, const std::vector<std::vector<ValuePlace>>& plan,
               double fontSize);

// The rows' values that fit their spans standing in them, the others (and
// those shut in under the others' leaders) on leaders that fan out below
// the rows (planFanBelow), slanting ones before nearly upright ones. A
// value standing in a span that leaders from above must pass moves along
// its span where they find no way past it at its own place. Where the
// slanting leaders find no plan, the end spans' values stand beside the
// rows' ends (planFanBelow's besideEnds) before any leader runs nearly
// upright. With fittingStand, every value that fits its span stands in it,
// shut in or not: the leaders pass beside it; without it, a value shut in
// stands in its span all the same where the end spans' values leave the
// rows beside their ends and the others' leaders pass it (its value moved
// along its span, a point smaller too, and the end spans' values beside
// the ends over a row whose other values are led out too), else where a
// stretch of its span between the starts of the leaders from above holds
// it (only the values with no such stretch led too). Empty when no such
// plan is found; else the plan, kept clear of.
std::vector<std::vector<ValuePlace>> standAndFanBelow(FigureSegments& segs,
                                                      const std::vector<std::vector<WidthValue>>& rows,
                                                      const LeaderRoom& room, const std::vector<LeaderGate>& gates,
                                                      double left, double right, double fontSize,
                                                      bool fittingStand = false);
