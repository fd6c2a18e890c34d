// The part marks of the wall figure and the V and W labels of the section
// opening page's figure over many generated walls, from the ends of every
// input range: each mark inside its own part (or beside it on a leader that
// ends inside it), a quarter of its height clear of every line and text;
// each label clear of every line and of the other texts. Pictures of the
// worst cases land in build-test/pictures.
#include "model/DesignModel.h"
#include "dice.h"
#include "figure_reading.h"
#include "recording_text.h"
#include "report/page_surface.h"
#include "report/pages/section_opening_page.h"
#include "report/pages/wall_figure.h"
#include "report/pages/wall_quantities.h"
#include "section/section_model.h"
#include "stability/stability_model.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using rctest::Dice;

struct Design {
    int seed = 0;
    DesignModel m;
    bool fence = false, road = false, seismic = false;
    QString name;
};

std::optional<Design> computed(Design g, bool frontSoil);

// The wall's inputs; the stability run derives the rest (widths, heights,
// part areas, slope rise, pressures) and the section loads the ordinates.
std::optional<Design> generate(int seed) {
    Dice d((uint64_t(seed) + 1) * 2654435761u + 977u);
    Design g;
    g.seed = seed;
    DesignModel& m = g.m;
    m.ChapterNo = QStringLiteral("3");
    m.WallMark = QStringLiteral("Ａ");
    g.road = d.chance(0.5);
    g.seismic = d.chance(0.4);
    // Every eighth design sits at an end of a range.
    const int corner = seed % 8 == 0 ? (seed / 8) % 8 : -1;
    double height = d.chance(0.2) ? d.uniform(1.5, 2.0) : d.chance(0.2) ? d.uniform(6.0, 8.0) : d.uniform(2.0, 6.0);
    if (corner == 0) height = 1.5;
    if (corner == 1) height = 8.0;
    m.EmbedmentDepth = d.metres(0.4, std::min(1.5, 0.35 * height));
    m.ExposedHeight = float(std::round((height - m.EmbedmentDepth) * 20.0) / 20.0);
    m.StemProjection = d.chance(0.4) ? 0.0f : d.metres(0.1, 0.6);
    m.StemTopThickness = corner == 2 || d.chance(0.25) ? 0.2f : d.metres(0.2, 0.45);
    m.FrontBatter = d.chance(0.3) ? d.metres(0.0, 0.02 * height + 0.05) : 0.0f;
    const float backBatter = d.chance(0.4) ? 0.0f : d.metres(0.0, 0.05 * height);
    m.StemBottomThickness = m.StemTopThickness + m.FrontBatter + backBatter;
    m.BaseThickness = d.metres(std::max(0.3, 0.07 * height), std::max(0.45, 0.12 * height));
    const double base = d.uniform(0.5, 0.8) * height;
    m.HeelLength = corner == 3 || d.chance(0.15) ? 0.0f : d.metres(0.3, std::max(0.4, 0.7 * base));
    m.ToeLength = corner == 4 || d.chance(0.15) ? 0.0f : d.metres(0.2, std::max(0.3, 0.4 * base));
    if (corner == 5 || d.chance(0.1)) {
        // A toe of a third of the base and more.
        m.ToeLength = d.metres(0.5, std::max(0.8, 0.6 * base));
        m.HeelLength = d.metres(0.0, 0.6);
    }
    if (corner == 6 || (m.HeelLength > 0 && d.chance(0.3))) {
        // A short heel with a haunch.
        if (corner == 6) m.HeelLength = d.metres(0.3, 0.6);
        m.HaunchWidth = d.metres(0.1, 0.4);
        m.HaunchHeight = d.metres(0.1, 0.4);
    }
    m.HeelEndThickness = m.HeelLength == 0 ? 0.0f : d.chance(0.5) ? m.BaseThickness : d.metres(0.25, m.BaseThickness);
    m.ToeEndThickness = m.ToeLength == 0 ? 0.0f : d.chance(0.5) ? m.BaseThickness : d.metres(0.25, m.BaseThickness);
    g.fence = corner == 0 || corner == 1 || d.chance(0.25);
    m.FenceHeight = g.fence ? d.metres(0.8, 1.5) : 0.0f;
    m.BackfillSlopeAngle = d.chance(0.5) ? 0.0f : float(std::round(d.uniform(5, 30)));
    m.BackSurcharge = corner == 7 || d.chance(0.5) ? float(std::round(d.uniform(5, 20))) : 0.0f;
    m.FrontSurcharge = corner == 7 || d.chance(0.4) ? float(std::round(d.uniform(5, 20))) : 0.0f;
    if (d.chance(0.3)) {
        m.KeyHeight = d.metres(0.3, 1.0);
        m.KeyWidth = d.metres(0.3, 0.5);
        m.KeyPosition = d.chance(0.4) ? 0.0f : d.metres(0.0, 2.0);
    }
    const bool frontSoil = d.chance(0.7);
    return computed(std::move(g), frontSoil);
}

// The rest of a wall from its inputs: the stability run derives the
// widths, heights, part areas, slope rise and pressures, and the section
// loads the ordinates.
std::optional<Design> computed(Design g, bool frontSoil) {
    DesignModel& m = g.m;
    m.ConcreteUnitWeight = 24;
    m.BackfillUnitWeight = 18;
    m.ActiveEarthPressureCoeff = 0.333f;
    m.WallFrictionAngleStability = 15;
    m.BaseFrictionCoeff = 0.5f;
    m.SeismicCoeffKh = g.seismic ? (g.road ? 0.12f : 0.2f) : 0.0f;

    StabilityChoices c;
    c.standard = g.road ? DesignStandard::Road : DesignStandard::Building;
    c.loadCase = g.seismic ? LoadCase::Seismic : LoadCase::Normal;
    c.seismicMethod = g.seismic ? SeismicLoadMethod::InertiaWithNormalPressure : SeismicLoadMethod::None;
    c.frontSoilCounted = frontSoil;
    c.verticalThrust = VerticalThrustRule::Counted;
    c.fence = g.fence && !g.seismic;
    if (!computeStability(m, c).computed()) return std::nullopt;
    SectionChoices sc;
    sc.standard = c.standard;
    sc.loadCase = c.loadCase;
    sc.seismicMethod = c.seismicMethod;
    sc.fence = c.fence;
    sc.frontSoil = c.frontSoilCounted ? FrontSoilRule::Counted : FrontSoilRule::NotCounted;
    computeSectionLoads(m, 0.35f, sc);
    g.name = QStringLiteral("design %1: H %2 SP %3 t1 %4 t2 %5 T %6 L %7 tb %8 haunch %9x%10 fence %11 β %12 q %13/%14")
                 .arg(g.seed)
                 .arg(double(m.WallHeight))
                 .arg(double(m.StemProjection))
                 .arg(double(m.StemTopThickness))
                 .arg(double(m.StemBottomThickness))
                 .arg(double(m.ToeLength))
                 .arg(double(m.HeelLength))
                 .arg(double(m.BaseThickness))
                 .arg(double(m.HaunchWidth))
                 .arg(double(m.HaunchHeight))
                 .arg(double(m.FenceHeight))
                 .arg(double(m.BackfillSlopeAngle))
                 .arg(double(m.BackSurcharge))
                 .arg(double(m.FrontSurcharge));
    return g;
}

// ---- what a page shows ------------------------------------------------------------

struct Text {
    QString text;
    QRectF box;
};

std::vector<Text> textsOf(const RecordedPage& p, double bottom) {
    std::vector<Text> out;
    for (const RecordedPrint& pr : p.prints)
        for (const RecordedText& t : pr.items) {
            QString s = t.text;
            const int lead = int(s.size() - QString(s).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
            while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
            if (s.trimmed().isEmpty() || t.y >= bottom) continue;
            const double x = t.x + PageSurface::textWidthFor(s.left(lead), t.fontSize);
            out.push_back({s.mid(lead), QRectF(x, t.y, PageSurface::textWidthFor(s.mid(lead), t.fontSize),
                                               PageSurface::lineHeightFor(t.fontSize))});
        }
    return out;
}

double distance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = len2 == 0 ? 0 : std::clamp(((p - a).x() * d.x() + (p - a).y() * d.y()) / len2, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// How far a segment passes from a rectangle (0 when it enters it).
double distance(const RecordedLine& l, const QRectF& r) {
    if (segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, r.left(), r.top(), r.right(), r.bottom(), 0)) return 0;
    const auto toBox = [&](QPointF p) {
        return std::hypot(std::max({r.left() - p.x(), 0.0, p.x() - r.right()}),
                          std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()}));
    };
    const QPointF a(l.x1, l.y1), b(l.x2, l.y2);
    double d = std::min(toBox(a), toBox(b));
    for (const QPointF& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) d = std::min(d, distance(c, a, b));
    return d;
}

bool isMark(const QString& t) { return t.size() == 1 && t[0] >= QChar(0x2460) && t[0] <= QChar(0x2466); }

// The weight parts as the figure draws them, in page twips.
std::vector<QPolygonF> partOutlines(const DesignModel& m) {
    const WallFigureMapping map = wallFigureMapping(m);
    const double T = m.ToeLength, FB = m.FrontBatter, t1 = m.StemTopThickness, t2 = m.StemBottomThickness;
    const double HL = m.HeelLength, B = m.BaseWidth, FH = m.FenceHeight, SP = m.StemProjection;
    const double dG = FH + SP, dU = dG + double(m.BackfillAboveBase), dB = dG + double(m.WallHeight);
    const double dH = dU - double(m.HaunchHeight), dF = dG + double(m.ExposedHeight);
    const double dHE = HL == 0 ? dU : dB - double(m.HeelEndThickness), dTE = dB - double(m.ToeEndThickness);
    const auto P = [&](double a, double depth) { return QPointF(map.X(a), map.Y(depth)); };
    const double hs = SP + double(m.BackfillAboveBase);
    const double aG = T + FB + t1 + (hs != 0 ? double(m.BackBatter) * SP / hs : 0.0);
    const double run = dU - FH;
    const double aF = T + (run != 0 ? FB * (dU - dF) / run : 0.0);
    const double yS = map.Y(dG - double(m.SlopeRise));
    return {
        {},
        QPolygonF({P(T + FB, FH), P(T + FB + t1, FH), P(T + t2, dH), P(T + t2, dU), P(T, dU)}),
        QPolygonF({P(T + t2, dU), P(B, dHE), P(B, dB), P(T + t2, dB)}),
        QPolygonF({P(0, dTE), P(T, dU), P(T, dB), P(0, dB)}),
        QPolygonF({P(T + t2, dH), P(T + t2 + double(m.HaunchWidth), dU), P(T + t2, dU)}),
        QPolygonF({P(aG, dG), P(B, dG), P(B, dHE), P(T + t2 + double(m.HaunchWidth), dU), P(T + t2, dH)}),
        // Down to the drawn ground: at most the rise at the heel end.
        QPolygonF({P(aG, dG), P(B, dG), QPointF(map.X(B), yS)}),
        T == 0 ? QPolygonF({P(0, dF), P(aF, dF), P(0, dU)}) : QPolygonF({P(0, dF), P(aF, dF), P(T, dU), P(0, dTE)}),
    };
}

// Twips a mark's leader may run (about a centimetre): a mark stands near
// its part.
constexpr double kLongestLeader = 600;

// A leader of a mark: a segment with one end at most 40 twips from the mark.
bool isLeaderOf(const RecordedLine& l, const QRectF& mark) {
    const auto near = [&](double x, double y) {
        return std::hypot(std::max({mark.left() - x, 0.0, x - mark.right()}),
                          std::max({mark.top() - y, 0.0, y - mark.bottom()})) <= 40;
    };
    return near(l.x1, l.y1) || near(l.x2, l.y2);
}

QStringList markFaults(const RecordedPage& page, const DesignModel& m) {
    QStringList faults;
    const std::vector<Text> texts = textsOf(page, 7350);
    const std::vector<QPolygonF> parts = partOutlines(m);
    for (const Text& t : texts) {
        if (!isMark(t.text)) continue;
        const int part = t.text[0].unicode() - 0x2460 + 1;
        const double room = t.box.height() / 4.0;
        const QString where = QStringLiteral("%1 at %2,%3").arg(t.text).arg(t.box.x()).arg(t.box.y());
        for (const Text& o : texts)
            if (&o != &t && o.box.adjusted(-room + 1, -room + 1, room - 1, room - 1).intersects(t.box))
                faults << QStringLiteral("%1 within a quarter of its height of \"%2\"").arg(where, o.text);
        const RecordedLine* leader = nullptr;
        for (const RecordedLine& l : page.lines) {
            if (isLeaderOf(l, t.box) && !leader) {
                leader = &l;
                continue;
            }
            if (distance(l, t.box) < room - 1)
                faults << QStringLiteral("%1 within a quarter of its height of the line %2,%3-%4,%5")
                              .arg(where)
                              .arg(l.x1)
                              .arg(l.y1)
                              .arg(l.x2)
                              .arg(l.y2);
        }
        const QPolygonF& outline = parts[size_t(part)];
        if (part == 6) continue;  // checked by the drawn ground below
        bool inside = true;
        for (const QPointF& c : {t.box.topLeft(), t.box.topRight(), t.box.bottomLeft(), t.box.bottomRight()})
            inside = inside && outline.containsPoint(c, Qt::OddEvenFill);
        bool led = false;
        if (leader) {
            const QPointF a(leader->x1, leader->y1), b(leader->x2, leader->y2);
            const QPointF far = distance(a, t.box.topLeft(), t.box.topLeft()) > distance(b, t.box.topLeft(), t.box.topLeft())
                                    ? a
                                    : b;
            led = outline.containsPoint(far, Qt::OddEvenFill) && !outline.containsPoint(t.box.center(), Qt::OddEvenFill);
            // A short leader, its mark near the part; its end not against a
            // value or another text.
            if (std::hypot(a.x() - b.x(), a.y() - b.y()) > kLongestLeader)
                faults << QStringLiteral("%1 on a leader %2 twips long").arg(where).arg(std::hypot(a.x() - b.x(), a.y() - b.y()));
            for (const Text& o : texts)
                if (&o != &t && o.box.adjusted(-room / 2, -room / 2, room / 2, room / 2).contains(far))
                    faults << QStringLiteral("%1 on a leader ending against \"%2\"").arg(where, o.text);
        }
        if (!inside && !led) faults << QStringLiteral("%1 neither inside its part nor led to it").arg(where);
    }
    // Mark ⑥ stands under the ground and above its foot, or is led there.
    for (const Text& t : texts) {
        if (t.text != QStringLiteral("⑥")) continue;
        const WallFigureMapping map = wallFigureMapping(m);
        const double yG = map.Y(double(m.FenceHeight) + double(m.StemProjection));
        const double yS = map.Y(double(m.FenceHeight) + double(m.StemProjection) - double(m.SlopeRise));
        const auto underGround = [&](QPointF p) { return p.y() >= yS - 1 && p.y() <= yG + 1; };
        bool ok = underGround(t.box.topLeft()) && underGround(t.box.bottomLeft());
        for (const RecordedLine& l : page.lines)
            if (isLeaderOf(l, t.box)) ok = ok || underGround(QPointF(l.x2, l.y2)) || underGround(QPointF(l.x1, l.y1));
        if (!ok) faults << QStringLiteral("⑥ at %1,%2 in the air above the slope").arg(t.box.x()).arg(t.box.y());
        // Under the sloping ground line itself (as drawn, it runs on past
        // the heel end), not above it where the triangle is low: a mark
        // in the air with a leader down through the ground line reads as
        // marking the air.
        const QPolygonF& triangle = parts[6];
        if (triangle.size() == 3 && triangle[2].x() != triangle[0].x()) {
            const QPointF a = triangle[0], b = triangle[2];
            const auto groundY = [&](double x) { return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()); };
            for (const QPointF& c : {t.box.topLeft(), t.box.topRight()})
                if (c.x() >= a.x() && c.y() < groundY(c.x()) - 1) {
                    faults << QStringLiteral("⑥ at %1,%2 above the sloping ground line").arg(t.box.x()).arg(t.box.y());
                    break;
                }
        }
    }
    return faults;
}

bool isLabel(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^[VW][1-6]$"));
    return re.match(t).hasMatch();
}

QStringList labelFaults(const RecordedPage& page) {
    QStringList faults;
    const std::vector<Text> texts = textsOf(page, 7350);
    for (const Text& t : texts) {
        if (!isLabel(t.text)) continue;
        const QString where = QStringLiteral("%1 at %2,%3").arg(t.text).arg(t.box.x()).arg(t.box.y());
        // Half a character apart from every other text.
        const double gap = t.box.height() / 4.0;
        for (const Text& o : texts)
            if (&o != &t && o.box.adjusted(-gap + 1, -1, gap - 1, 1).intersects(t.box))
                faults << QStringLiteral("%1 runs into \"%2\"").arg(where, o.text);
        for (const RecordedLine& l : page.lines)
            // Through its middle: a line along its foot (it may stand on
            // one) or past the edge of a character's cell is not.
            if (segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, t.box.left(), t.box.top(), t.box.right(), t.box.bottom(), 25))
                faults << QStringLiteral("%1 crossed by the line %2,%3-%4,%5")
                              .arg(where)
                              .arg(l.x1)
                              .arg(l.y1)
                              .arg(l.x2)
                              .arg(l.y2);
    }
    return faults;
}

// The heights of the section opening page's figure, left of the wall: no
// line runs through a height's digits (its own vertical dimension line, the
// other one beside it, or an extension line), and no vertical line runs
// along its side closer than 20 twips, where it would cut its first or
// last digit.
QStringList heightFaults(const RecordedPage& page) {
    QStringList faults;
    static const QRegularExpression digits(QStringLiteral("^[0-9,]+$"));
    for (const Text& t : textsOf(page, 7350)) {
        if (!digits.match(t.text).hasMatch() || t.box.left() >= 2150 || t.box.top() < 1400) continue;
        // The body: the cell without the foot a value may stand on.
        const QRectF body(t.box.x(), t.box.y(), t.box.width(), t.box.height() * 200.0 / 220.0);
        for (const RecordedLine& l : page.lines)
            if (segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, body.left(), body.top(), body.right(), body.bottom(), 1) ||
                (l.x1 == l.x2 && l.x1 > body.left() - 20 && l.x1 < body.right() + 20 &&
                 std::min(l.y1, l.y2) < body.bottom() && std::max(l.y1, l.y2) > body.top()))
                faults << QStringLiteral("height %1 at %2,%3 crossed by the line %4,%5-%6,%7")
                              .arg(t.text)
                              .arg(t.box.x())
                              .arg(t.box.y())
                              .arg(l.x1)
                              .arg(l.y1)
                              .arg(l.x2)
                              .arg(l.y2);
    }
    return faults;
}

QString picture(const QString& name) {
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

constexpr int kDesigns = 480;

struct Drawn {
    Design design;
    RecordedPage wall, opening;
    QStringList faults;
};

// Walls engineers sent in, drawn with the generated ones.
std::vector<Design> sentIn() {
    std::vector<Design> out;
    {
        // A fence on a short heel under a 30° slope: the slope's triangle
        // holds the angle α, and mark ⑥ went up into the air above the
        // sloping line, on a leader down through it.
        Design g;
        g.seed = -1;
        DesignModel& m = g.m;
        m.ChapterNo = QStringLiteral("2");
        m.WallMark = QStringLiteral("Ｗ２");
        g.road = true;
        g.fence = true;
        m.ExposedHeight = 4.85f;
        m.EmbedmentDepth = 1.15f;
        m.StemProjection = 0.0f;
        m.BaseThickness = 0.5f;
        m.HeelEndThickness = 0.5f;
        m.ToeEndThickness = 0.5f;
        m.StemTopThickness = 0.2f;
        m.StemBottomThickness = 0.76f;
        m.HeelLength = 1.35f;
        m.ToeLength = 0.3f;
        m.FrontBatter = 0.11f;
        m.FenceHeight = 1.5f;
        m.HaunchWidth = 0.2f;
        m.HaunchHeight = 0.2f;
        m.BackfillSlopeAngle = 30.0f;
        if (std::optional<Design> d = computed(g, true)) {
            d->name = QStringLiteral("sent in: mark ⑥ above a 30° slope, ") + d->name;
            out.push_back(*d);
        }
    }
    return out;
}

const std::vector<Drawn>& drawnDesigns() {
    static std::vector<Drawn> all = [] {
        std::vector<Design> designs;
        for (int seed = 1; seed <= kDesigns; ++seed)
            if (std::optional<Design> g = generate(seed)) designs.push_back(*g);
        for (const Design& g : sentIn()) designs.push_back(g);
        std::vector<Drawn> out;
        for (const Design& g : designs) {
            Drawn d{g, {}, {}, {}};
            const LoadCase lc = g.seismic ? LoadCase::Seismic : LoadCase::Normal;
            const DesignStandard st = g.road ? DesignStandard::Road : DesignStandard::Building;
            {
                RecordingSurface s;
                writeWallFigure(s, g.m, WallFigureChoices{lc, st, g.fence});
                d.wall = s.page();
            }
            {
                RecordingSurface s;
                SectionReportChoices c;
                c.standard = st;
                c.loadCase = lc;
                c.fence = g.fence;
                c.sectionKaSource = KaSource::Direct;
                writeSectionOpeningPage(s, g.m, c);
                d.opening = s.page();
            }
            // RCWALL_FIGURE_RECORDINGS=dir writes each figure's page there, to
            // hold one code's against another's.
            if (const QString dir = qEnvironmentVariable("RCWALL_FIGURE_RECORDINGS"); !dir.isEmpty())
                for (const auto& [figure, page] : {std::pair{"wall", &d.wall}, std::pair{"opening", &d.opening}}) {
                    QFile f(QStringLiteral("%1/generated%2-%3.txt").arg(dir).arg(g.seed).arg(QLatin1String(figure)));
                    if (f.open(QIODevice::WriteOnly)) f.write(rctest::recordingText(*page).join(QLatin1Char('\n')).toUtf8());
                }
            out.push_back(std::move(d));
        }
        return out;
    }();
    return all;
}

void writeWorst(std::vector<std::pair<int, const RecordedPage*>> worst, const QString& prefix) {
    for (const QString& old : QDir(picture(QString())).entryList({prefix + QStringLiteral("*.png")}))
        QFile::remove(picture(old));
    std::stable_sort(worst.begin(), worst.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < std::min<size_t>(4, worst.size()); ++i)
        EXPECT_TRUE(writePagePng(*worst[i].second, defaultPageGeometry(), picture(prefix + QString::number(i + 1) + ".png")));
}

TEST(FigureMarksLayout, GeneratedWallsCoverTheEndsOfTheRanges) {
    const std::vector<Drawn>& all = drawnDesigns();
    ASSERT_GE(all.size(), 401u);
    EXPECT_EQ(all.back().design.seed, -1) << "the wall sent in is drawn";
    int noToe = 0, longToe = 0, noHeel = 0, shortHaunched = 0, thinStem = 0, lowFence = 0, tallFence = 0, both = 0,
        seismic = 0, road = 0, keys = 0, smallerSix = 0;
    for (const Drawn& d : all) {
        const DesignModel& m = d.design.m;
        noToe += m.ToeLength == 0;
        longToe += m.ToeLength * 3 >= m.BaseWidth;
        noHeel += m.HeelLength == 0;
        shortHaunched += m.HeelLength > 0 && m.HeelLength <= 0.6f && m.HaunchWidth > 0;
        thinStem += m.StemTopThickness == 0.2f;
        lowFence += d.design.fence && m.WallHeight <= 1.5f;
        tallFence += d.design.fence && m.WallHeight >= 8.0f;
        both += m.BackSurcharge > 0 && m.FrontSurcharge > 0;
        seismic += d.design.seismic;
        road += d.design.road;
        keys += m.KeyHeight > 0;
        // Mark ⑥ made a point smaller to stand inside its triangle.
        for (const RecordedPrint& pr : d.wall.prints)
            for (const RecordedText& t : pr.items)
                smallerSix += t.text == QStringLiteral("⑥") && t.fontSize < 9;
    }
    for (int n : {noToe, longToe, noHeel, shortHaunched, thinStem, lowFence, tallFence, both, seismic, road, keys})
        EXPECT_GE(n, 5);
    EXPECT_GE(smallerSix, 1);
}

TEST(FigureMarksLayout, EveryMarkInsideItsPartOrLedToItAndClearOfLinesAndTexts) {
    std::vector<std::pair<int, const RecordedPage*>> worst;
    int failing = 0;
    for (const Drawn& d : drawnDesigns()) {
        const QStringList faults = markFaults(d.wall, d.design.m);
        // RCWALL_LAYOUT_SEED=n (or n,m,...) writes the pictures of design n, to look at them.
        if (qEnvironmentVariable("RCWALL_LAYOUT_SEED").split(QLatin1Char(',')).contains(QString::number(d.design.seed))) {
            writePagePng(d.wall, defaultPageGeometry(), picture(QStringLiteral("figure_marks_design_%1.png").arg(d.design.seed)), 300);
            writePagePng(d.opening, defaultPageGeometry(), picture(QStringLiteral("figure_labels_design_%1.png").arg(d.design.seed)), 300);
        }
        for (const QString& f : faults.mid(0, 3)) ADD_FAILURE() << d.design.name.toStdString() << ": " << f.toStdString();
        failing += !faults.isEmpty();
        worst.emplace_back(int(faults.size()), &d.wall);
    }
    EXPECT_EQ(failing, 0);
    writeWorst(worst, QStringLiteral("figure_marks_worst"));
}

TEST(FigureMarksLayout, EveryReactionAndLoadLabelClearOfLinesAndOtherTexts) {
    std::vector<std::pair<int, const RecordedPage*>> worst;
    int failing = 0;
    for (const Drawn& d : drawnDesigns()) {
        const QStringList faults = labelFaults(d.opening);
        for (const QString& f : faults.mid(0, 3)) ADD_FAILURE() << d.design.name.toStdString() << ": " << f.toStdString();
        failing += !faults.isEmpty();
        worst.emplace_back(int(faults.size()), &d.opening);
    }
    EXPECT_EQ(failing, 0);
    writeWorst(worst, QStringLiteral("figure_labels_worst"));
}

TEST(FigureMarksLayout, NoHeightOfTheOpeningFigureCrossedByALine) {
    std::vector<std::pair<int, const RecordedPage*>> worst;
    int failing = 0;
    for (const Drawn& d : drawnDesigns()) {
        const QStringList faults = heightFaults(d.opening);
        for (const QString& f : faults.mid(0, 3)) ADD_FAILURE() << d.design.name.toStdString() << ": " << f.toStdString();
        failing += !faults.isEmpty();
        worst.emplace_back(int(faults.size()), &d.opening);
    }
    EXPECT_EQ(failing, 0);
    writeWorst(worst, QStringLiteral("figure_heights_worst"));
}

// Every surcharge label of every generated wall's figure, back and front,
// clear of every line: the ground line rising steeply under the back one,
// the band's hatching, the dimension lines.
TEST(FigureMarksLayout, EverySurchargeLabelClearOfEveryLine) {
    QStringList struck;
    int labels = 0;
    for (const Drawn& d : drawnDesigns()) {
        for (const RecordedPrint& p : d.wall.prints)
            labels += p.text().endsWith(QStringLiteral("kN/m2")) && p.y < 7350;
        for (const QString& f : figread::surchargeLabelsStruck(d.wall)) struck << d.design.name + QStringLiteral(": ") + f;
    }
    EXPECT_GE(labels, 200);
    EXPECT_TRUE(struck.isEmpty()) << struck.join(QLatin1Char('\n')).toStdString();
}

// The width values of the wall figure and the section figure of every
// generated wall, read in the ways the rows' plans are scored by: a value
// beside the rows' end its span does not reach, two values stacked, a
// leader passing within a character of where another starts, a leader
// slanting less than 15 degrees through a row. Each is listed with its
// reason in figure_generated_findings.txt.
TEST(FigureMarksLayout, GeneratedWallsWidthValuesReadAsTheirOwn) {
    const struct {
        const char* what;
        const char* found;
    } kinds[] = {{"beside an end not its own", " end, which its span "},
                 {"stacked", " stacked over "},
                 {"leaders meeting", " meet, "},
                 {"under 15 degrees through a row", " slants only "}};
    int counts[2][4] = {};
    QStringList listed;
    for (const Drawn& d : drawnDesigns()) {
        const struct {
            const RecordedPage& page;
            figread::FigureDims dims;
        } figures[] = {{d.wall, figread::wallFigureDims(d.design.m, d.wall)},
                       {d.opening, figread::openingFigureDims(d.design.m, d.opening)}};
        for (int f = 0; f < 2; ++f) {
            const QStringList read = figread::figureFaults(figures[f].page, figures[f].dims);
            for (int k = 0; k < 4; ++k)
                for (const QString& r : read.filter(QString::fromLatin1(kinds[k].found))) {
                    ++counts[f][k];
                    listed << QStringLiteral("%1: %2").arg(d.design.name, r);
                }
        }
    }
    QString described;
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 4; ++k)
            described += QStringLiteral("%1 figure: %2 %3\n")
                             .arg(f == 0 ? QStringLiteral("wall") : QStringLiteral("opening"))
                             .arg(counts[f][k])
                             .arg(QString::fromLatin1(kinds[k].what));
    QFile out(picture(QStringLiteral("figure_generated_findings.txt")));
    if (out.open(QIODevice::WriteOnly)) out.write((described + listed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // Before the plan printed was chosen by how it reads: wall figure 10, 2,
    // 65 and 114; opening figure 2, 1, 53 and 83. What is left: rows whose
    // spans leave no crossing a character clear of the leaders starting on
    // them, or values no plan places clear (each listed with its reason).
    // (A value of the wall figure with no room beside its own row's end
    // rising over the ticks' tops into the band under the base: leaders
    // meeting 28 to 10, under 15 degrees 5 to 4. The opening figure's
    // values do not rise there, among the ground reaction's labels. The
    // stem top's and the front batter's values beside their own ends of
    // their row under the fence where their leaders met: meeting 10 to 9.)
    // Read stacked too where a value on a leader stands over another
    // member's value in its cell up to 300 twips above it: wall figure 11
    // and opening figure 7 before the haunch widths risen over the rows
    // stood over none. The stacked pair left is design 120's two heights at
    // the heel root, the haunch height finding no place beside its line or
    // on a leader: both leave the slab up to the right of the heel end, and
    // between the level line from the heel end's top to the heights right
    // of the wall and the value of the wall's height over the heel ("1,800")
    // there are 621 twips, where the two values one over the other need 670
    // (a stacked pair's gap between them, a row's gap under "1,800", and the
    // lower one standing off the level line). The value beside the toe end, design 287's stem width
    // with no leader slanting down below the rows clear of the others, goes
    // down through the base width's row, its haunch width risen into the
    // band over the rows out of its way (that haunch width's leader through
    // two rows under 15 degrees went with it: 4 to 2).
    // Leaders meeting: the stem top's and the front batter's values under a
    // fence stand beside their own ends (design 105): 10 to 9.
    const int most[2][4] = {{0, 1, 9, 2}, {0, 0, 6, 4}};
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 4; ++k) EXPECT_LE(counts[f][k], most[f][k]) << described.toStdString();
}

// A generated short-heel wall under a haunch whose stem width, too wide for
// its span, was led flat to beside the toe end (read as a second toe
// width): it stands under the rows on a leader slanting from the middle of
// its own span, nothing beside an end of the rows is another member's, and
// the toe's value stands in its span.
TEST(FigureMarksLayout, AGeneratedStemWidthWithNoRoomBesideItsOwnEndStandsUnderTheRows) {
    const std::optional<Design> g = generate(287);
    ASSERT_TRUE(g.has_value());
    RecordingSurface s;
    writeWallFigure(s, g->m, WallFigureChoices{g->seismic ? LoadCase::Seismic : LoadCase::Normal,
                                               g->road ? DesignStandard::Road : DesignStandard::Building, g->fence});
    const RecordedPage wall = s.page();
    writePagePng(wall, defaultPageGeometry(), picture(QStringLiteral("figure_stem_under_generated287.png")));
    const figread::FigureDims dims = figread::wallFigureDims(g->m, wall);
    const QStringList read = figread::figureFaults(wall, dims);
    for (const char* fault : {" end, which its span ", " stacked over ", " meet, ", " slants only "})
        EXPECT_TRUE(read.filter(QString::fromLatin1(fault)).isEmpty()) << fault << "\n"
                                                                       << read.join(QLatin1Char('\n')).toStdString();
    const QStringList wrong = figread::stemWidthNotUnderTheRows(wall, dims);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString() << "\n"
                                 << read.join(QLatin1Char('\n')).toStdString();
}

// The width values of every generated wall's figures led out of a span
// they fit (their rows stand emptier than they need), each listed with its
// reason in figure_generated_fitting.txt: shut in under the leaders from the
// rows above, or no plan of the others' leaders found around it.
TEST(FigureMarksLayout, GeneratedWallsValuesThatFitStandInTheirSpans) {
    int figures[2] = {}, values[2] = {};
    QStringList listed;
    for (const Drawn& d : drawnDesigns()) {
        const RecordedPage* pages[2] = {&d.wall, &d.opening};
        const figread::FigureDims dims[2] = {figread::wallFigureDims(d.design.m, d.wall),
                                             figread::openingFigureDims(d.design.m, d.opening)};
        for (int f = 0; f < 2; ++f) {
            QStringList others;
            const QStringList read = figread::figureFaults(*pages[f], dims[f], nullptr, &others) + others;
            const QStringList fitting = read.filter(QStringLiteral("is led although it fits its span")) +
                                        read.filter(QStringLiteral("is led out of a span it fits"));
            figures[f] += !fitting.isEmpty();
            values[f] += int(fitting.size());
            for (const QString& r : fitting) listed << QStringLiteral("%1: %2").arg(d.design.name, r);
        }
    }
    const QString described = QStringLiteral("wall figure: %1 figures, %2 values led out of a span they fit\n"
                                             "opening figure: %3 figures, %4 values led out of a span they fit\n")
                                  .arg(figures[0])
                                  .arg(values[0])
                                  .arg(figures[1])
                                  .arg(values[1]);
    QFile out(picture(QStringLiteral("figure_generated_fitting.txt")));
    if (out.open(QIODevice::WriteOnly)) out.write((described + listed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // Before a value led out of a span it fits was brought into it, the
    // others on leaders placed again around it, wherever the reading scores
    // that plan better: wall figure 22 figures and 31 values, opening figure
    // 45 and 56. (Wall figure 14 and 17 after, read then with the fence post
    // over the stem top cutting the cells under the wall it does not reach;
    // read in the cells it runs through only, 41 and 44.)
    EXPECT_LE(figures[0], 41) << described.toStdString();
    EXPECT_LE(values[0], 44) << described.toStdString();
    EXPECT_LE(figures[1], 24) << described.toStdString();
    EXPECT_LE(values[1], 26) << described.toStdString();
}

// A wall as an engineer typed it (the inputs of the report's screens),
// drawn with its stability computed.
struct TypedWall {
    const char* what;
    bool road, seismic;
    double EH, ED, SP, t1, FB, t2, HL, tb, th, T, tt, HW, HH, FH, beta, q, qf;
    bool key;  // a key under the middle of the base
};

RecordedPage drawnWall(const TypedWall& w, DesignModel* model = nullptr) {
    Design g;
    g.road = w.road;
    g.seismic = w.seismic;
    g.fence = w.FH != 0;
    DesignModel& m = g.m;
    m.ChapterNo = QStringLiteral("2");
    m.WallMark = QStringLiteral("Ａ");
    m.ExposedHeight = float(w.EH);
    m.EmbedmentDepth = float(w.ED);
    m.StemProjection = float(w.SP);
    m.StemTopThickness = float(w.t1);
    m.FrontBatter = float(w.FB);
    m.StemBottomThickness = float(w.t2);
    m.HeelLength = float(w.HL);
    m.BaseThickness = float(w.tb);
    m.HeelEndThickness = float(w.th);
    m.ToeLength = float(w.T);
    m.ToeEndThickness = float(w.tt);
    m.HaunchWidth = float(w.HW);
    m.HaunchHeight = float(w.HH);
    m.FenceHeight = float(w.FH);
    m.BackfillSlopeAngle = float(w.beta);
    m.BackSurcharge = float(w.q);
    m.FrontSurcharge = float(w.qf);
    if (w.key) {
        m.KeyHeight = 0.3f;
        m.KeyWidth = 0.3f;
        m.KeyPosition = float(std::round((w.T + w.t2 + w.HL) * 50.0) / 100.0);
    }
    const std::optional<Design> d = computed(g, true);
    EXPECT_TRUE(d.has_value()) << w.what;
    if (!d) return {};
    if (model) *model = d->m;
    RecordingSurface s;
    writeWallFigure(s, d->m, WallFigureChoices{w.seismic ? LoadCase::Seismic : LoadCase::Normal,
                                               w.road ? DesignStandard::Road : DesignStandard::Building, g.fence});
    return s.page();
}

// Fenced walls whose stem top and front batter are each narrower than a
// character, side by side under the fence post: both values were led up
// above their row, and the stem top's leader, which cannot lean right
// across the fence's top and label, passed within a character of where the
// front batter's starts (either value read as either member's). Each value
// now stands beside its own end of the row, under the row's line, on a
// short leader across that end's tick, the two leaning apart; nothing else
// in the figure misreads.
TEST(FigureMarksLayout, TheStemTopAndFrontBatterUnderAFenceLeadApart) {
    const TypedWall walls[] = {
        {"design 47", true, false, 3.84, 1.33, 0, 0.17, 0.06, 0.23, 0, 0.28, 0, 0.66, 0.25, 0, 0, 1.09, 0, 19, 0, false},
        {"design 52", true, true, 2.92, 0.64, 0.39, 0.21, 0.04, 0.25, 1.88, 0.7, 0.64, 0.24, 0.6, 0, 0, 1.44, 0, 15, 10, true},
        {"design 110", true, true, 1.6, 0.84, 0, 0.21, 0.04, 0.25, 0.3, 0.65, 0.58, 1.37, 0.32, 0.28, 0.22, 0.99, 0, 0, 9, true},
        {"design 119", false, true, 2.68, 0.85, 0.53, 0.27, 0.04, 0.42, 1.91, 0.31, 0.25, 1.47, 0.26, 0.33, 0.31, 1.25, 12, 0, 16, false},
        {"design 207", true, false, 4.57, 0.46, 0.51, 0.32, 0.04, 0.42, 0.74, 0.59, 0.59, 0.78, 0.53, 0, 0, 1.41, 0, 0, 13, true},
        {"design 306", false, false, 2.25, 0.39, 0, 0.16, 0.02, 0.31, 0.44, 0.26, 0.22, 0.99, 0.2, 0.32, 0.31, 0.98, 0, 0, 6, true},
        {"design 394", true, true, 2.14, 1.28, 0.47, 0.22, 0.04, 0.4, 1.37, 0.3, 0.27, 0.94, 0.29, 0, 0, 0.85, 0, 0, 16, true},
    };
    for (const TypedWall& w : walls) {
        SCOPED_TRACE(w.what);
        DesignModel m;
        const RecordedPage page = drawnWall(w, &m);
        const QString name = QString::fromLatin1(w.what).replace(QLatin1Char(' '), QLatin1Char('_'));
        EXPECT_TRUE(writePagePng(page, defaultPageGeometry(), picture(QStringLiteral("figure_fence_%1.png").arg(name))));
        const figread::FigureDims dims = figread::wallFigureDims(m, page);
        // Nothing misreads (a value of the base's rows led though it fits is
        // another matter, listed with the generated walls).
        QStringList read = figread::figureFaults(page, dims);
        read.removeIf([](const QString& f) { return f.contains(QStringLiteral(" is led although it fits ")); });
        EXPECT_TRUE(read.isEmpty()) << read.join(QLatin1Char('\n')).toStdString();
        // The stem top's row is the highest: its two values stand under its
        // line, beside the end each one's span reaches, on leaders from
        // their own spans.
        const auto top = std::min_element(dims.rows.begin(), dims.rows.end(),
                                          [](const figread::Row& a, const figread::Row& b) { return a.lineY < b.lineY; });
        ASSERT_NE(top, dims.rows.end());
        ASSERT_EQ(top->spans.size(), 2u);
        int beside = 0;
        for (const figread::Text& t : figread::figureTexts(page, dims)) {
            const std::optional<QPointF> start = figread::leaderStart(page, t.box);
            if (!start || std::fabs(start->y() - top->lineY) > 3) continue;
            const bool batter = t.text == top->spans.front().text;
            const figread::Span& own = batter ? top->spans.front() : top->spans.back();
            ASSERT_EQ(t.text, own.text) << figread::at(t.box).toStdString();
            EXPECT_GT(start->x(), own.xLeft) << t.text.toStdString();
            EXPECT_LT(start->x(), own.xRight) << t.text.toStdString();
            EXPECT_GT(t.box.bottom(), top->lineY) << t.text.toStdString() << " " << figread::at(t.box).toStdString();
            if (batter)
                EXPECT_LE(t.box.right(), top->spans.front().xLeft) << figread::at(t.box).toStdString();
            else
                EXPECT_GE(t.box.left(), top->spans.back().xRight) << figread::at(t.box).toStdString();
            ++beside;
        }
        EXPECT_EQ(beside, 2);
    }
}

}  // namespace
