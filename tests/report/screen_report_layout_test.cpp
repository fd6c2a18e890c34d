// The layout of the printed report over many varied designs: a seeded
// generator enters each design through the real screens (both practices,
// both load cases, the earth-pressure coefficient typed or computed on both
// screens, with and without heel, toe, key, haunch, fence and surcharges,
// tall and narrow walls, long toes, large base pressures, single and double
// bars), prints the whole report through the real print job into a
// recording, and every page but the reinforcement drawing's is checked:
// nothing off the printable area, nothing in the page-number band but the
// page number, no dimension value crossed by a line. The characters of every
// page, the drawing's included, must all be drawable from the report font.
#include "app/project_commands.h"
#include "projectfile/project_file.h"
#include "conditions/Form25.h"
#include "drawing/drawing_figure.h"
#include "platform/numbers.h"
#include "report/pages/section_opening_page.h"
#include "report/pages/wall_figure.h"
#include "report/pdf_document.h"
#include "report/print_sink.h"
#include "report_flow_fixture.h"
#include "pdf_tools.h"
#include "figure_reading.h"
#include "recording_text.h"
#include "section/Form7.h"
#include "stability/Form21.h"
#include "stability/Form26.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace {

// Below this line only the page number is printed.
constexpr double kPageNumberBand = 15400;
// The figures of the wall page and of the section opening page end above this.
constexpr double kFigureBottom = 7350;

struct Design {
    int seed = 0;
    bool road = false;
    bool seismic = false;
    int method = 0;            // seismic: 0 earth pressure only, 1 inertia + normal pressure, 2 inertia + seismic
    bool kaComputed = false;   // on the design-conditions screen
    bool sectionKaComputed = false;
    double beta = 0;
    double bearing = 100;
    double EH = 2, ED = 0.5, SP = 0.2, t1 = 0.2, FB = 0.05, t2 = 0.35, HL = 1.2, tb = 0.35, th = 0.35, T = 0.4,
           tt = 0.35, HW = 0, HH = 0, FH = 0, q = 10, qf = 0;
    bool key = false;
    double keyHeight = 0.3, keyWidth = 0.3;
    double keyPosition = -1;   // from the toe end; below 0 the middle of the base
    bool single = false;
    QString bar = QStringLiteral("  D13");

    QString describe() const {
        return QStringLiteral("design %1: %2 %3 method %4 KA %5/%6 β %7 EH %8 ED %9 SP %10 t1 %11 FB %12 t2 %13 HL %14 "
                              "tb %15 th %16 T %17 tt %18 haunch %19x%20 fence %21 q %22 qf %23 key %24 single %25")
            .arg(seed)
            .arg(road ? "road" : "building", seismic ? "seismic" : "normal")
            .arg(method)
            .arg(kaComputed ? "computed" : "typed", sectionKaComputed ? "computed" : "typed")
            .arg(beta)
            .arg(EH)
            .arg(ED)
            .arg(SP)
            .arg(t1)
            .arg(FB)
            .arg(t2)
            .arg(HL)
            .arg(tb)
            .arg(th)
            .arg(T)
            .arg(tt)
            .arg(HW)
            .arg(HH)
            .arg(FH)
            .arg(q)
            .arg(qf)
            .arg(key ? "yes" : "no")
            .arg(single ? "yes" : "no");
    }
};

// Lengths in centimetres, as an engineer types them.
double cm(std::mt19937& g, double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(g) * 100.0) / 100.0;
}
bool chance(std::mt19937& g, double p) { return std::uniform_real_distribution<double>(0, 1)(g) < p; }

// One design of the seeded family. Every fourth design is one of the
// awkward shapes: a tall narrow wall, a long toe, or a short base that puts
// a large pressure (or the resultant beyond the edge) under the toe.
Design generate(int seed) {
    std::mt19937 g(static_cast<unsigned>(seed) * 2654435761u + 17u);
    Design d;
    d.seed = seed;
    d.road = chance(g, 0.5);
    d.seismic = chance(g, 0.5);
    d.method = std::uniform_int_distribution<int>(0, 2)(g);
    d.kaComputed = (d.road && d.seismic) || chance(g, 0.5);
    d.sectionKaComputed = chance(g, 0.5);
    d.beta = chance(g, 0.6) ? 0.0 : std::round(std::uniform_real_distribution<double>(5, 25)(g));
    // A sloping backfill admits only a computed KA.
    if (d.beta != 0.0) d.kaComputed = true;
    d.bearing = chance(g, 0.3) ? 3000 : 300;
    d.EH = cm(g, 0.5, 5.0);
    d.ED = cm(g, 0.3, 1.5);
    d.SP = chance(g, 0.5) ? 0.0 : cm(g, 0.1, 0.6);
    d.t1 = cm(g, 0.15, 0.4);
    d.FB = chance(g, 0.4) ? 0.0 : cm(g, 0.02, 0.02 * (d.EH + d.ED));
    const double BB = chance(g, 0.5) ? 0.0 : cm(g, 0.02, 0.3);
    d.t2 = std::round((d.t1 + d.FB + BB) * 100.0) / 100.0;
    d.tb = cm(g, 0.25, std::min(0.8, d.ED + 0.4));
    d.HL = chance(g, 0.2) ? 0.0 : cm(g, 0.3, 0.6 * (d.EH + d.ED));
    d.th = d.HL > 0 ? cm(g, 0.2, d.tb) : 0.0;
    d.T = chance(g, 0.25) ? 0.0 : cm(g, 0.2, 1.5);
    d.tt = d.T > 0 ? cm(g, 0.2, d.tb) : 0.0;
    if (d.HL > 0 && chance(g, 0.35)) {
        d.HW = cm(g, 0.1, std::min(0.4, d.HL));
        d.HH = cm(g, 0.1, 0.4);
    }
    d.FH = chance(g, 0.3) ? cm(g, 0.5, 1.5) : 0.0;
    d.q = chance(g, 0.5) ? std::round(std::uniform_real_distribution<double>(5, 20)(g)) : 0.0;
    d.qf = chance(g, 0.4) ? std::round(std::uniform_real_distribution<double>(5, 20)(g)) : 0.0;
    d.key = chance(g, 0.3);
    d.single = chance(g, 0.5);
    const char* const bars[] = {"  D13", "  D16", "  D19", "  D22"};
    d.bar = QString::fromLatin1(bars[std::uniform_int_distribution<int>(0, 3)(g)]);

    switch (seed % 8) {
    case 1:  // tall and narrow
        d.EH = cm(g, 6.0, 9.0);
        d.ED = cm(g, 0.8, 1.5);
        d.t1 = cm(g, 0.2, 0.3);
        d.t2 = std::round((d.t1 + d.FB + 0.2) * 100.0) / 100.0;
        d.HL = cm(g, 1.0, 2.0);
        d.th = cm(g, 0.3, d.tb);
        break;
    case 3:  // a long toe
        d.T = cm(g, 2.0, 4.0);
        d.tt = cm(g, 0.2, d.tb);
        break;
    case 5:  // a short base under a high wall: a large pressure under the toe
        d.EH = cm(g, 3.0, 6.0);
        d.HL = 0.0;
        d.th = 0.0;
        d.HW = d.HH = 0.0;
        d.T = cm(g, 0.0, 0.6);
        d.tt = d.T > 0 ? cm(g, 0.2, d.tb) : 0.0;
        d.bearing = 3000;
        d.key = false;
        break;
    default: break;
    }
    // Past the first 120, every other design is one of the ends of the
    // input ranges.
    if (seed > 120 && seed % 2 == 0) {
        switch ((seed / 2) % 10) {
        case 0:  // no toe
            d.T = 0.0;
            break;
        case 1:  // a toe of a third of the base and more
            d.T = std::max(d.T, cm(g, 0.5, 1.0) * (d.t2 + d.HL));
            d.tt = cm(g, 0.2, d.tb);
            break;
        case 2:  // no heel
            d.HL = d.th = d.HW = d.HH = 0.0;
            break;
        case 3:  // a short heel with a haunch
            d.HL = cm(g, 0.3, 0.5);
            d.th = cm(g, 0.2, d.tb);
            d.HW = cm(g, 0.1, d.HL);
            d.HH = cm(g, 0.1, 0.4);
            break;
        case 4:  // a stem of 0.2 m
            d.t1 = d.t2 = 0.2;
            d.FB = 0.0;
            break;
        case 5:  // a wall of 1.5 m with a fence
            d.EH = 1.0;
            d.ED = 0.5;
            d.tb = std::min(d.tb, 0.4);
            d.th = std::min(d.th, d.tb);
            d.tt = std::min(d.tt, d.tb);
            d.HL = d.HL > 0 ? cm(g, 0.3, 0.9) : 0.0;
            d.HW = std::min(d.HW, d.HL);
            d.FH = cm(g, 0.8, 1.5);
            break;
        case 6:  // a wall of 8 m with a fence
            d.EH = 7.0;
            d.ED = 1.0;
            d.t1 = cm(g, 0.2, 0.35);
            d.t2 = std::round((d.t1 + d.FB + 0.4) * 100.0) / 100.0;
            d.HL = cm(g, 2.5, 4.0);
            d.tb = cm(g, 0.6, 0.9);
            d.th = cm(g, 0.4, d.tb);
            d.T = cm(g, 0.8, 1.5);
            d.tt = cm(g, 0.4, d.tb);
            d.FH = cm(g, 0.8, 1.5);
            d.bearing = 3000;
            break;
        case 7:  // a key under the toe
            if (d.T < 0.8) d.T = cm(g, 0.8, 1.5);
            d.tt = cm(g, 0.2, d.tb);
            d.key = true;
            d.keyPosition = std::round(d.T * 30.0) / 100.0;
            break;
        case 8:  // a key under the heel
            if (d.HL < 0.8) d.HL = cm(g, 0.8, 1.6);
            d.th = cm(g, 0.2, d.tb);
            d.key = true;
            d.keyPosition = std::round((d.T + d.t2 + d.HL * 0.5) * 100.0) / 100.0;
            break;
        case 9:  // both surcharges
            if (d.T == 0.0) d.T = cm(g, 0.3, 1.2);
            d.tt = cm(g, 0.2, d.tb);
            d.q = std::round(std::uniform_real_distribution<double>(5, 20)(g));
            d.qf = std::round(std::uniform_real_distribution<double>(5, 20)(g));
            break;
        }
    }
    if (d.T == 0.0) d.tt = 0.0;
    return d;
}

QString num(double v) { return QString::number(v, 'f', 2); }

struct Rendered {
    Design design;
    std::vector<RecordedPage> pages;   // the whole report, the drawing last
    float q1 = 0;
    DesignModel model;                 // as the report was printed from it
};

class ReportLayout : public ReportFlow {
protected:
    static constexpr int kDesigns = 400;

    // The saved design opened as File>Open opens it, and its whole report
    // printed: its pages, or none (with a failure) where either went wrong.
    std::vector<RecordedPage> openAndPrint(const QString& path) {
        sh->reset();
        newDesignDroppingChanges(*mw, *sh);
        sh->setNextFileName(path);
        mw->FileOpen();
        if (lastProjectOpenResult() != ProjectOpenResult::Opened) {
            ADD_FAILURE() << path.toStdString() << " does not open finished: "
                          << (sh->lastMessage() ? sh->lastMessage()->text.toStdString() : std::string());
            return {};
        }
        RecordingSink sink;
        QString why;
        if (!runPrintJob(sink, PrintSettings{PrintRange::All, true, true, 1}, &why) || sink.jobs().size() != 1) {
            ADD_FAILURE() << path.toStdString() << " does not print: " << why.toStdString();
            return {};
        }
        return sink.jobs()[0];
    }

    // The designs entered and printed, once for every test of the suite.
    const std::vector<Rendered>& rendered() {
        static std::vector<Rendered> all;
        static int attempted = 0;
        if (all.empty()) {
            int seed = 1;
            for (; static_cast<int>(all.size()) < kDesigns && seed < 6 * kDesigns; ++seed) {
                ++attempted;
                sh->reset();
                if (std::optional<Rendered> r = enterAndPrint(generate(seed))) {
                    all.push_back(std::move(*r));
                    // RCWALL_LAYOUT_SAVE=n (or n,m,...) saves design n as entered, to keep it as a fixture.
                    if (qEnvironmentVariable("RCWALL_LAYOUT_SAVE").split(QLatin1Char(',')).contains(QString::number(seed)))
                        writeProjectFile(picturePath(QStringLiteral("design%1.rcy").arg(seed)), projectFileFromScreens());
                }
            }
            // Designs further on whose figures a longer run found crowded: a
            // height's leader across the stem's back face (711), a toe's
            // value stacked under the key position's (1074, 1334) or crossed
            // by the key's leaders (3554), a steep slope's α under the
            // fence's label (1865).
            for (int more : {711, 1074, 1334, 1865, 3554}) {
                if (more < seed) continue;
                sh->reset();
                std::optional<Rendered> r = enterAndPrint(generate(more));
                EXPECT_TRUE(r.has_value()) << "design " << more;
                if (r) all.push_back(std::move(*r));
            }
        }
        EXPECT_GE(static_cast<int>(all.size()), kDesigns) << "of " << attempted << " designs tried";
        return all;
    }

    static void choose(VbComboBox* list, const QString& item) {
        const int i = list->findText(item);
        list->setCurrentIndex(i < 0 ? 0 : i);
        emit list->activated(i < 0 ? 0 : i);
    }

    bool quiet() { return sh->messages().empty(); }

    // The design through the screens and the print job; nothing when a
    // screen refuses it (a generated wall the program rightly cannot design).
    std::optional<Rendered> enterAndPrint(const Design& d) {
        newDesignDroppingChanges(*mw, *sh);
        if (::testing::Test::HasFatalFailure()) return std::nullopt;
        Form3& f3 = forms().get<Form3>();
        (d.road ? f3.opt_D : f3.opt_T)->click();
        if (d.seismic) {
            f3.cmd2->click();   // "地震時"
            sh->onNextModal<Form25>([&d](Form25& dlg) {
                (d.method == 0 ? dlg.opt_K1 : d.method == 1 ? dlg.opt_K2 : dlg.opt_D1)->click();
                dlg.Text1->setText(d.road ? QStringLiteral("0.12") : QStringLiteral("0.2"));
                dlg.Text2->setText(QStringLiteral("0"));
                if (d.road) dlg.opt_C->click();
                dlg.cmd1->click();   // "ＯＫ"
            });
            f3.cmd4->click();
            if (!quiet()) return std::nullopt;
        } else {
            f3.cmd1->click();   // "常時"
        }
        const std::pair<VbTextBox*, QString> conditions[] = {
            {f3.Text1, QStringLiteral("東京都中央区")}, {f3.Text2, "24"}, {f3.text3, "200"},
            {f3.text4, QString::number(d.bearing)},     {f3.Text5, "18"}, {f3.Text6, "24"},
            {f3.Text7, QString::number(d.beta)},        {f3.Text8, "30"}, {f3.Text10, "20"},
            {f3.Text12, "15"},                          {f3.Text14, "0"}, {f3.Text11, "30"},
        };
        for (const auto& [box, text] : conditions) box->setText(text);
        if (d.seismic) f3.Text13->setText(QStringLiteral("300"));
        choose(f3.cbo1, QStringLiteral("砂質土"));
        choose(f3.cbo2, QStringLiteral("砂質土"));
        f3.opt5->click();   // μ typed
        f3.Text9->setText(QStringLiteral("0.5"));
        if (d.kaComputed) {
            f3.cmd6->click();   // KA "計算する"
        } else {
            f3.cmd5->click();   // KA "直接入力"
            f3.Text15->setText(QStringLiteral("0.333"));
        }
        if (!quiet()) return std::nullopt;
        f3.cmd3->click();   // "寸法の入力 >"
        if (!quiet() || !forms().exists<Form4>()) return std::nullopt;

        Form4& f4 = forms().get<Form4>();
        const std::pair<VbTextBox*, QString> wall[] = {
            {f4.Text1, "2"},          {f4.Text2, "A"},          {f4.text3, num(d.EH)},  {f4.text4, num(d.ED)},
            {f4.Text5, num(d.SP)},    {f4.Text10, num(d.t1)},   {f4.Text14, num(d.FB)}, {f4.Text11, num(d.t2)},
            {f4.Text12, num(d.HL)},   {f4.Text6, num(d.tb)},    {f4.Text7, num(d.th)},  {f4.Text13, num(d.T)},
            {f4.Text9, num(d.tt)},    {f4.Text16, num(d.HW)},   {f4.Text17, num(d.HH)}, {f4.Text18, num(d.q)},
            {f4.Text19, num(d.qf)},
        };
        for (const auto& [box, text] : wall) box->setText(text);
        if (d.FH > 0) {
            f4.chk_F->click();
            f4.Text15->setText(num(d.FH));
        }
        f4.opt1->click();
        if (d.T > 0) f4.opt3->click();
        if (d.seismic) {
            sh->onNextModal<Form21>([](Form21& dlg) {
                dlg.opt1->click();
                dlg.opt5->click();
                dlg.cmd1->click();
            });
        } else {
            sh->onNextModal<Form14>([](Form14& dlg) {
                dlg.opt1->click();
                dlg.cmd1->click();
            });
        }
        f4.cmd4->click();   // "安定性の検討方法"
        if (!quiet()) return std::nullopt;
        if (d.key) {
            f4.opt6->click();
            const double base = d.T + d.t2 + d.HL;
            auto fill = [&d, base](ShearKeyDialog& dlg) {
                dlg.txt1->setText(num(d.keyHeight));
                dlg.txt2->setText(num(d.keyPosition >= 0 ? d.keyPosition : base / 2.0));
                dlg.txt3->setText(num(d.keyWidth));
                dlg.cmd1->click();   // "計算"
            };
            if (d.road)
                sh->onNextModal<Form26>([fill](Form26& dlg) { fill(dlg); });
            else
                sh->onNextModal<Form19>([fill](Form19& dlg) { fill(dlg); });
            f4.cmd5->click();   // "突起の計算"
        } else {
            f4.opt5->click();
        }
        if (!quiet() || sh->pendingModals() != 0) return std::nullopt;
        f4.cmd3->click();   // "安定性の検討"
        if (!quiet() || designModel().SlidingSafetyFactor == 0.0f) return std::nullopt;

        f4.cmd1->click();   // "断面計算 >"
        if (!quiet() || !forms().exists<Form7>()) return std::nullopt;
        Form7& f7 = forms().get<Form7>();
        if (d.sectionKaComputed) {
            f7.cmd5->click();   // "計算する"
        } else {
            f7.cmd4->click();   // "直接入力"
            f7.Text7->setText(QStringLiteral("0.35"));
        }
        if (!quiet()) return std::nullopt;
        if ((f7.chk1->Value() == 1) != d.single) f7.chk1->click();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f7.row(static_cast<SectionPart>(i));
            if (!r.bar->Visible()) continue;
            choose(r.bar, d.bar);
            if (!quiet()) return std::nullopt;
            const QString calc = r.calcSpacing->Caption();
            const int spacing = calc == QStringLiteral("－") || calc.isEmpty() ? 250 : qMin(250, calc.toInt());
            if (spacing <= 0) return std::nullopt;
            r.designSpacing->setText(QString::number(spacing));
        }
        f7.cmd1->click();   // "応力度計算"
        if (!quiet() || designModel().SectionCalcDone != TaggedValue(1)) return std::nullopt;

        RecordingSink sink;
        QString why;
        if (!runPrintJob(sink, PrintSettings{PrintRange::All, true, true, 1}, &why) || sink.jobs().size() != 1) {
            ADD_FAILURE() << d.describe().toStdString() << ": " << why.toStdString();
            return std::nullopt;
        }
        return Rendered{d, sink.jobs()[0], designModel().BasePressureMax, designModel()};
    }

    static QString picturePath(const QString& name) {
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        return dir + name;
    }
    // A listing beside the pictures, one line each, to look at; none where
    // the list is empty (an earlier run's is removed).
    static void writeListing(const QString& name, const QStringList& lines) {
        QFile::remove(picturePath(name));
        if (lines.isEmpty()) return;
        QFile file(picturePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
};

// ---- what is checked on a page ---------------------------------------------------

struct Box {
    double x1, y1, x2, y2;
};

// The printed extent of a text item: its characters without the blanks
// after them, one line high.
Box extentOf(const RecordedText& t) {
    QString s = t.text;
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return {t.x, t.y, t.x + PageSurface::textWidthFor(s, t.fontSize),
            t.y + PageSurface::lineHeightFor(t.fontSize)};
}

// Whether the segment passes through the inside of the box (touching its
// edge is not crossing it).
bool crosses(const RecordedLine& l, const Box& b) {
    return segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, b.x1, b.y1, b.x2, b.y2, 10);
}

bool isPageNumber(const RecordedPrint& p) { return p.x == kPageNumberX && p.y == kPageNumberY; }

// A dimension value of a figure: a length in millimetres ("2,600"), printed
// at 9 points in the figure's part of the page.
bool isDimensionValue(const RecordedText& t) {
    static const QRegularExpression digits(QStringLiteral("^[0-9][0-9,]*$"));
    return (t.fontSize == 9 || t.fontSize == 8) && t.y < kFigureBottom && digits.match(t.text.trimmed()).hasMatch();
}

// The faults of one page, one line each.
QStringList layoutFaults(const RecordedPage& page, const PageGeometry& g) {
    QStringList faults;
    for (const RecordedPrint& p : page.prints) {
        for (const RecordedText& t : p.items) {
            if (t.text.trimmed().isEmpty()) continue;
            const Box b = extentOf(t);
            if (b.x1 < 0 || b.y1 < 0 || b.x2 > g.ScaleWidth || b.y2 > g.ScaleHeight)
                faults << QStringLiteral("off the page: \"%1\" at %2,%3").arg(t.text).arg(t.x).arg(t.y);
            else if (b.y2 > kPageNumberBand && !isPageNumber(p))
                faults << QStringLiteral("in the page-number band: \"%1\" at %2,%3").arg(t.text).arg(t.x).arg(t.y);
            if (isDimensionValue(t)) {
                for (const RecordedLine& l : page.lines)
                    if (crosses(l, b)) {
                        faults << QStringLiteral("value \"%1\" at %2,%3 crossed by %4,%5-%6,%7")
                                      .arg(t.text)
                                      .arg(t.x)
                                      .arg(t.y)
                                      .arg(l.x1)
                                      .arg(l.y1)
                                      .arg(l.x2)
                                      .arg(l.y2);
                        break;
                    }
            }
        }
    }
    for (const RecordedLine& l : page.lines) {
        const double lo = std::min(l.y1, l.y2), hi = std::max(l.y1, l.y2);
        if (std::min(l.x1, l.x2) < 0 || std::max(l.x1, l.x2) > g.ScaleWidth || lo < 0 || hi > g.ScaleHeight)
            faults << QStringLiteral("segment off the page: %1,%2-%3,%4").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
        else if (hi > kPageNumberBand)
            faults << QStringLiteral("segment in the page-number band: %1,%2-%3,%4").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
    }
    return faults;
}

const RecordedPage* pageWith(const std::vector<RecordedPage>& pages, const QString& text) {
    for (const RecordedPage& p : pages)
        if (p.findPrint(text)) return &p;
    return nullptr;
}

}  // namespace

TEST_F(ReportLayout, EveryPageButTheDrawingKeepsItsTextOnThePageAboveTheNumberAndClearOfLines) {
    const std::vector<Rendered>& all = rendered();
    const PageGeometry g = defaultPageGeometry();
    std::vector<std::pair<int, const Rendered*>> worst;   // faults, design
    int failing = 0;
    QStringList log;
    for (const Rendered& r : all) {
        int count = 0;
        // The drawing, printed last, is checked by its own tests.
        for (size_t i = 0; i + 1 < r.pages.size(); ++i) {
            const QStringList faults = layoutFaults(r.pages[i], g);
            count += int(faults.size());
            for (const QString& f : faults.mid(0, 3))
                ADD_FAILURE() << r.design.describe().toStdString() << ", page " << i + 1 << ": " << f.toStdString();
            for (const QString& f : faults) log << QStringLiteral("%1 page %2: %3").arg(r.design.seed).arg(i + 1).arg(f);
        }
        if (count) ++failing;
        worst.emplace_back(count, &r);
    }
    EXPECT_EQ(failing, 0);
    // The faults of this run, for reading beside the pictures.
    writeListing(QStringLiteral("layout_faults.txt"), log);

    // Pictures of the designs with the most faults (with none, of the
    // tallest wall and of the longest toe), of a seismic wall page with both
    // surcharges and of the opening page with the largest base pressure.
    for (const QString& old : QDir(picturePath(QString())).entryList({QStringLiteral("layout_worst*.png")}))
        QFile::remove(picturePath(old));
    std::stable_sort(worst.begin(), worst.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (worst.empty() || worst.front().first == 0) {
        worst.clear();
        const auto tallest = std::max_element(all.begin(), all.end(), [](const Rendered& a, const Rendered& b) {
            return a.design.EH + a.design.ED < b.design.EH + b.design.ED;
        });
        const auto longestToe = std::max_element(all.begin(), all.end(), [](const Rendered& a, const Rendered& b) {
            return a.design.T < b.design.T;
        });
        if (tallest != all.end()) worst.emplace_back(0, &*tallest);
        if (longestToe != all.end()) worst.emplace_back(0, &*longestToe);
    }
    for (size_t i = 0; i < std::min<size_t>(3, worst.size()); ++i) {
        const Rendered& r = *worst[i].second;
        for (size_t p = 0; p + 1 < r.pages.size(); ++p)
            writePagePng(r.pages[p], g, picturePath(QStringLiteral("layout_worst%1_design%2_page%3.png")
                                                        .arg(i + 1)
                                                        .arg(r.design.seed)
                                                        .arg(p + 1)));
    }
    const Rendered* seismicBoth = nullptr;
    const Rendered* largestQ1 = nullptr;
    for (const Rendered& r : all) {
        if (!seismicBoth && r.design.seismic && r.design.method != 0 && r.design.q > 0 && r.design.qf > 0 &&
            r.design.T > 0)
            seismicBoth = &r;
        if (!largestQ1 || r.q1 > largestQ1->q1) largestQ1 = &r;
    }
    ASSERT_NE(seismicBoth, nullptr) << "no seismic design with both surcharges among the generated ones";
    const RecordedPage* wallPage = pageWith(seismicBoth->pages, QStringLiteral("２）上載荷重"));
    ASSERT_NE(wallPage, nullptr);
    EXPECT_NE(wallPage->findPrint(QStringLiteral("前面上載荷重")), nullptr);
    EXPECT_TRUE(writePagePng(*wallPage, g, picturePath(QStringLiteral("layout_seismic_both_surcharges.png"))));
    ASSERT_NE(largestQ1, nullptr);
    EXPECT_GT(largestQ1->q1, 800.0f) << "the family reaches a large base pressure";
    const RecordedPage* opening = pageWith(largestQ1->pages, QStringLiteral("中立軸までの距離"));
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(writePagePng(*opening, g, picturePath(QStringLiteral("layout_large_q1_opening.png"))));
}

// Every character the report and the drawing print has a glyph in the
// report font, or a look-alike the font has is drawn for it.
TEST_F(ReportLayout, EveryPrintedCharacterIsDrawnFromTheReportFont) {
    std::map<QString, std::set<char32_t>> used;   // family: characters
    for (const Rendered& r : rendered())
        for (const RecordedPage& page : r.pages)
            for (const RecordedPrint& p : page.prints)
                for (const RecordedText& t : p.items)
                    for (char32_t c : t.text.toUcs4()) used[reportFontFamily(t.fontName)].insert(c);
    ASSERT_FALSE(used.empty());
    for (const auto& [family, chars] : used) {
        QFont font(family);
        font.setPixelSize(220);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << family.toStdString();
        ASSERT_EQ(raw.familyName(), family) << "the report font is installed";
        EXPECT_GT(chars.size(), 50u);
        for (char32_t c : chars) {
            if (c <= 0x20 || c == 0x3000) continue;
            const char32_t alike = reportFontLookAlike(c);
            EXPECT_TRUE(raw.supportsCharacter(c) || (alike != 0 && raw.supportsCharacter(alike)))
                << family.toStdString() << " lacks U+" << std::hex << uint32_t(c) << " "
                << QString::fromUcs4(&c, 1).toStdString();
        }
    }
    // The summation sign of "∑H" is printed and drawn as the font's sigma.
    EXPECT_TRUE(used[QStringLiteral("IPAMincho")].count(U'∑'));
    EXPECT_EQ(reportFontLookAlike(U'∑'), U'Σ');

    // So the PDF of every report is the program's own document.
    for (const Rendered& r : rendered()) {
        EXPECT_TRUE(reportPdfDocument(r.pages, pdfA4PageGeometry()).has_value()) << r.design.describe().toStdString();
    }
}

// The PDF of every generated report is sound in structure (its table and
// streams checked here, and by qpdf) and gives every printed character, each
// as often as printed, through the fonts' character maps, as readers copy
// it. Reports of different text name their font subsets apart: one
// name, one subset.
TEST_F(ReportLayout, EveryReportPdfIsSoundAndItsCharacterMapsGiveThePrintedText) {
    const QString dir = rctest::buildDir() + QStringLiteral("/pictures/layout_pdf/");
    QDir().mkpath(dir);
    static const QRegularExpression fontRe(QStringLiteral(
        "/BaseFont /([A-Z]{6}\\+\\w+) /Encoding /Identity-H /DescendantFonts \\[\\d+ 0 R\\] /ToUnicode (\\d+) 0 R"));
    std::map<QString, QByteArray> subsets;  // name: its character map
    int n = 0;
    for (const Rendered& r : rendered()) {
        SCOPED_TRACE(r.design.describe().toStdString());
        const std::optional<QByteArray> pdf = reportPdfDocument(r.pages, pdfA4PageGeometry());
        ASSERT_TRUE(pdf.has_value());
        EXPECT_EQ(rctest::pdfStructureFaults(*pdf), std::vector<std::string>{});
        // Each page's characters, in any order: the pieces painted one after
        // another on one line are written from left to right.
        const auto sorted = [](const std::string& text) {
            std::u32string chars = QString::fromStdString(text).toStdU32String();
            std::sort(chars.begin(), chars.end());
            return QString::fromStdU32String(chars).toStdString();
        };
        std::vector<std::string> printed, read;
        for (const RecordedPage& page : r.pages)
            if (!page.isBlank()) printed.push_back(sorted(rctest::printedCharacters(page)));
        for (const std::string& page : rctest::pdfCodeText(*pdf)) read.push_back(sorted(page));
        EXPECT_EQ(read, printed);

        auto fonts = fontRe.globalMatch(QString::fromLatin1(*pdf));
        int count = 0;
        while (fonts.hasNext()) {
            const QRegularExpressionMatch m = fonts.next();
            ++count;
            const QByteArray map = rctest::pdfStreamData(rctest::pdfObject(*pdf, m.captured(2).toInt()));
            auto [it, added] = subsets.emplace(m.captured(1), map);
            EXPECT_TRUE(added || it->second == map) << "one name, two subsets: " << m.captured(1).toStdString();
        }
        EXPECT_GE(count, 1);

        const QString file = dir + QStringLiteral("design_%1.pdf").arg(++n);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(*pdf), pdf->size());
        f.close();
        EXPECT_EQ(rctest::qpdfCheckFaults(file).toStdString(), "");
    }
    EXPECT_GT(subsets.size(), 10u);

    // The same design entered and printed again is the same document but
    // for its creation date.
    const Rendered& last = rendered().back();
    sh->reset();
    const std::optional<Rendered> again = enterAndPrint(last.design);
    ASSERT_TRUE(again.has_value()) << (sh->lastMessage() ? sh->lastMessage()->text.toStdString() : std::string("no message"));
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:\\d{14}Z\\)"));
    const auto undated = [](const std::vector<RecordedPage>& pages) {
        return QString::fromLatin1(reportPdfDocument(pages, pdfA4PageGeometry()).value_or("none")).replace(date, QString());
    };
    EXPECT_TRUE(undated(last.pages) == undated(again->pages));
}

// ---- what the three figures must read -------------------------------------------

namespace {

// The findings of long leaders nearly upright where a slanting one looks
// clear.
QStringList uprightLeaders(const QStringList& faults) {
    return faults.filter(QStringLiteral("runs nearly upright"));
}

// The readings counted apart from the others, figure by figure: a value's
// leader crossing a row nearly upright (it reads as an extension line), and
// a value led out of a span it fits (its row stands emptier than it need).
struct FigureCounts {
    static constexpr const char* figures[3] = {"wall figure", "opening figure", "drawing"};
    int rowCrossings[3] = {0, 0, 0};  // designs with such a leader, by figure
    int ledFitting[3] = {0, 0, 0};    // designs with such a value, by figure
    int ledFittingValues[3] = {0, 0, 0};  // such values, by figure
    // Misreadings counted value by value, by figure: a value beside the
    // rows' end its span does not reach, values stacked, two leaders
    // meeting, a leader slanting less than 15 degrees through a row.
    int besideOtherEnd[3] = {0, 0, 0}, stacked[3] = {0, 0, 0}, meeting[3] = {0, 0, 0}, shallow[3] = {0, 0, 0};
    QStringList shallowListed;
    // Takes the row crossings out of the faults, and counts them and the
    // values led out of spans they fit among the faults and the findings.
    QStringList take(QStringList& faults, const QStringList& others) {
        // (A long leader leaning 9 to 17 degrees where a slanting one looks
        // clear "runs nearly upright": counted apart, by uprightLeaders.)
        const QStringList crossing =
            faults.filter(QStringLiteral("nearly upright, ")).filter(QStringLiteral(" crosses the row at "));
        for (const QString& f : crossing) faults.removeAll(f);
        const auto countOf = [&](const QString& what, int* into, bool takeOut) {
            const QStringList found = faults.filter(what);
            if (takeOut)
                for (const QString& f : found) faults.removeAll(f);
            for (int k = 0; k < 3; ++k) {
                const QString name = QString::fromLatin1(figures[k]) + QStringLiteral(": ");
                into[k] += int(std::count_if(found.begin(), found.end(), [&](const QString& f) { return f.startsWith(name); }));
            }
            return found;
        };
        QStringList taken = crossing;
        taken << countOf(QStringLiteral(" end, which its span "), besideOtherEnd, true)
              << countOf(QStringLiteral(" stacked over "), stacked, true)
              << countOf(QStringLiteral(" meet, "), meeting, true);
        const QStringList slanting = countOf(QStringLiteral(" slants only "), shallow, true);
        shallowListed << slanting;
        taken << slanting;
        const QStringList fitting = faults.filter(QStringLiteral("is led although it fits its span")) +
                                    others.filter(QStringLiteral("is led out of a span it fits"));
        for (int k = 0; k < 3; ++k) {
            const QString name = QString::fromLatin1(figures[k]) + QStringLiteral(": ");
            rowCrossings[k] += std::any_of(crossing.begin(), crossing.end(), [&](const QString& f) { return f.startsWith(name); });
            ledFitting[k] += std::any_of(fitting.begin(), fitting.end(), [&](const QString& f) { return f.startsWith(name); });
            ledFittingValues[k] += int(std::count_if(fitting.begin(), fitting.end(), [&](const QString& f) { return f.startsWith(name); }));
        }
        return taken;
    }
    QString describe() const {
        QString out;
        for (int k = 0; k < 3; ++k)
            out += QStringLiteral("%1: %2 with a leader nearly upright across a row, %3 with a value led out of a span it fits"
                                  " (%4 such values)\n")
                       .arg(QString::fromLatin1(figures[k]))
                       .arg(rowCrossings[k])
                       .arg(ledFitting[k])
                       .arg(ledFittingValues[k]);
        for (int k = 0; k < 3; ++k)
            out += QStringLiteral("%1: %2 values beside an end not their own, %3 stacked, %4 leaders meeting, %5 leaders "
                                  "under 15 degrees through a row\n")
                       .arg(QString::fromLatin1(figures[k]))
                       .arg(besideOtherEnd[k])
                       .arg(stacked[k])
                       .arg(meeting[k])
                       .arg(shallow[k]);
        return out;
    }
};

// The figures of one printed report, with the faults a person reading them
// finds; what else the reading finds goes to others.
QStringList reportFigureFaults(const std::vector<RecordedPage>& pages, const DesignModel& m, int* led,
                               QStringList* others) {
    QStringList faults;
    const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
    const RecordedPage* opening = pageWith(pages, QStringLiteral("中立軸までの距離"));
    if (!wall || !opening) faults << QStringLiteral("a figure page is missing");
    if (wall) faults << figread::figureFaults(*wall, figread::wallFigureDims(m, *wall), led, others);
    if (opening) faults << figread::figureFaults(*opening, figread::openingFigureDims(m, *opening), led, others);
    if (!pages.empty()) faults << figread::figureFaults(pages.back(), figread::drawingDims(m), nullptr, others);
    return faults;
}

// Two readings remain on the most crowded wall figures and are bounded by
// the tests: a height at the heel root whose value finds no place near its
// slab, neither over the heel nor (on a heel too short on the page for it)
// over the heel end, and stands crowded; and a width value led although it
// fits its span (where every plan that keeps it there bars another value's
// way out: two leaders either side of the base width on a base a few
// hundred twips wide, or a part's value under the haunch's leader). The
// readings of such a root value where it stands go with it. The wall
// figure's other readings are counted and bounded too; those of the other
// figures are hard.
struct Residual {
    QStringList hard;
    bool rootUnplaced = false, ledFitting = false;
    // Any other reading of the wall figure: a mark with no clear place
    // inside or beside its part, a label or the heading struck by a line or
    // leader the figure had no other place for.
    bool otherOnWall = false;
};
Residual splitResidual(const QStringList& faults) {
    Residual out;
    QStringList unplacedRoot;
    static const QRegularExpression root(QStringLiteral("wall figure: no value reads as the height ([0-9,]+) at the heel root"));
    for (const QString& f : faults)
        if (const auto match = root.match(f); match.hasMatch()) unplacedRoot << match.captured(1);
    bool atRoot = !unplacedRoot.isEmpty();
    for (const QString& f : faults) {
        if (f.startsWith(QStringLiteral("wall figure: ")) && f.contains(QStringLiteral("is led although it fits its span"))) {
            out.ledFitting = true;
            continue;
        }
        if (f.startsWith(QStringLiteral("wall figure: ")) && f.contains(QStringLiteral(" at the heel root"))) {
            atRoot = true;
            continue;
        }
        if (f.startsWith(QStringLiteral("wall figure: ")) &&
            std::any_of(unplacedRoot.begin(), unplacedRoot.end(), [&](const QString& v) {
                return f.contains(QStringLiteral("height %1 at the heel root").arg(v)) ||
                       f.contains(QStringLiteral(": %1 [").arg(v)) || f.contains(QStringLiteral("\"%1\" [").arg(v));
            }))
            continue;
        if (f.startsWith(QStringLiteral("wall figure: ")))
            out.otherOnWall = true;
        else
            out.hard << f;
    }
    out.rootUnplaced = atRoot;
    return out;
}

// The figures that read right before the rules for leaders across rows and
// for values beside the rows' ends: each page's recording, by design and
// figure, in tests/fixtures/recordings/figures_reading_right.txt ("id figure
// sha1" a line). A figure listed there must print as it did. With
// RCWALL_WRITE_FIGURE_PRINTS=1 the file is written instead, from the
// figures that read right under the reading of this test (run it on the
// figure code before a change of its rules, never after).
class FigurePrints {
public:
    FigurePrints() : path_(rctest::sourceDir() + QStringLiteral("/tests/fixtures/recordings/figures_reading_right.txt")) {
        writing_ = qEnvironmentVariable("RCWALL_WRITE_FIGURE_PRINTS") == QLatin1String("1");
        QFile f(path_);
        if (!writing_ && f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QList<QByteArray> parts = line.trimmed().split(' ');
                if (parts.size() == 3) expected_[QString::fromUtf8(parts[0] + ' ' + parts[1])] = QString::fromUtf8(parts[2]);
            }
    }
    ~FigurePrints() {
        if (!writing_ || written_.isEmpty()) return;
        // The other test's lines are kept: each writes its own designs.
        QStringList lines;
        QFile in(path_);
        if (in.open(QIODevice::ReadOnly))
            for (const QByteArray& line : in.readAll().split('\n'))
                if (!line.trimmed().isEmpty() && !ids_.contains(QString::fromUtf8(line.split(' ').front()))) lines << QString::fromUtf8(line.trimmed());
        lines << written_;
        lines.sort();
        QFile out(path_);
        if (out.open(QIODevice::WriteOnly)) out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    // The design's three figures, held against their prints where listed;
    // readings: all the test reads of the design (each starts with its
    // figure's name).
    void check(const QString& id, const std::vector<RecordedPage>& pages, const QStringList& readings) {
        ids_.insert(id);
        const struct {
            const char* name;
            const RecordedPage* page;
        } figures[] = {{"wall", pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="))},
                       {"opening", pageWith(pages, QStringLiteral("中立軸までの距離"))},
                       {"drawing", pages.empty() ? nullptr : &pages.back()}};
        for (const auto& [name, page] : figures) {
            if (!page) continue;
            const QString figure = QString::fromLatin1(name);
            const QString key = id + QLatin1Char(' ') + figure;
            const QString prefix = figure == QLatin1String("drawing") ? figure + QLatin1Char(':') : figure + QStringLiteral(" figure:");
            const bool readsRight = std::none_of(readings.begin(), readings.end(),
                                                 [&](const QString& r) { return r.startsWith(prefix); });
            const QByteArray recording = rctest::recordingText(*page).join(QLatin1Char('\n')).toUtf8();
            const QString print =
                QString::fromLatin1(QCryptographicHash::hash(recording, QCryptographicHash::Sha1).toHex().left(20));
            // RCWALL_FIGURE_RECORDINGS=dir writes each figure's page there, to
            // hold one code's against another's.
            if (const QString dir = qEnvironmentVariable("RCWALL_FIGURE_RECORDINGS"); !dir.isEmpty()) {
                QFile out(dir + QLatin1Char('/') + id + QLatin1Char('-') + figure + QStringLiteral(".txt"));
                if (out.open(QIODevice::WriteOnly)) out.write(recording);
            }
            if (writing_) {
                if (readsRight) written_ << key + QLatin1Char(' ') + print;
                continue;
            }
            const auto found = expected_.find(key);
            if (found == expected_.end() || kBaseNowInItsRow.count(key) > 0) continue;
            ++held_;
            EXPECT_EQ(print.toStdString(), found->second.toStdString())
                << key.toStdString() << " read right before and prints otherwise now";
        }
    }
    // How many figures were held against their prints.
    int held() const { return held_; }
    bool writing() const { return writing_; }

private:
    // The wall figures whose base width, led out of a row it fits at a point
    // smaller, now stands in it, with the parts beside the base's ends: the
    // reading of the wall figure counts a value led out of its span only
    // where it fits at the figure's own size.
    inline static const std::set<QString> kBaseNowInItsRow{
        QStringLiteral("design57 wall"), QStringLiteral("design121 wall"), QStringLiteral("design125 wall"),
        QStringLiteral("design193 wall"), QStringLiteral("section-values-on-tangled-leaders wall")};
    QString path_;
    bool writing_ = false;
    std::map<QString, QString> expected_;
    std::set<QString> ids_;
    QStringList written_;
    int held_ = 0;
};

}  // namespace

// Every dimension value of the wall figure, the section-design opening
// figure and the drawing reads as the size of its own member.
TEST_F(ReportLayout, FigureValuesReadAsTheirOwnMembersSizes) {
    const std::vector<Rendered>& all = rendered();
    const PageGeometry g = defaultPageGeometry();
    int noToe = 0, longToe = 0, noHeel = 0, shortHeelHaunch = 0, thinStem = 0, lowFence = 0, tallFence = 0,
        keyToe = 0, keyHeel = 0, bothSurcharges = 0, seismic = 0, road = 0;
    int uprightDesigns = 0;
    FigureCounts counts;
    FigurePrints prints;
    std::vector<std::pair<int, const Rendered*>> worst;
    QStringList log, rest, labelsStruck;
    int rootUnplaced = 0, ledAlthoughFitting = 0, otherOnWall = 0;
    for (const Rendered& r : all) {
        const DesignModel& m = r.model;
        noToe += m.ToeLength == 0;
        longToe += m.ToeLength > 0 && 3 * m.ToeLength >= m.BaseWidth;
        noHeel += m.HeelLength == 0;
        shortHeelHaunch += m.HeelLength > 0 && m.HeelLength <= 0.5f && (m.HaunchWidth != 0 || m.HaunchHeight != 0);
        thinStem += m.StemTopThickness <= 0.2f;
        const float height = f32(double(m.StemProjection) + double(m.WallHeight));
        lowFence += m.FenceHeight > 0 && height <= 1.7f;
        tallFence += m.FenceHeight > 0 && height >= 8.0f;
        keyToe += m.KeyHeight != 0 && m.KeyPosition < m.ToeLength;
        keyHeel += m.KeyHeight != 0 && m.KeyPosition >= m.ToeLength + m.StemBottomThickness;
        bothSurcharges += m.BackSurcharge > 0 && m.FrontSurcharge > 0 && m.ToeLength > 0;
        seismic += r.design.seismic;
        road += r.design.road;

        int moved = 0;
        QStringList others;
        QStringList faults = reportFigureFaults(r.pages, m, &moved, &others);
        prints.check(QStringLiteral("design%1").arg(r.design.seed), r.pages, faults + others);
        if (const RecordedPage* p = pageWith(r.pages, QStringLiteral("地表面と水平面とのなす角度 α=")))
            for (const QString& f : figread::surchargeLabelsStruck(*p)) labelsStruck << QStringLiteral("%1: %2").arg(r.design.seed).arg(f);
        for (const QString& f : counts.take(faults, others)) rest << QStringLiteral("%1: %2").arg(r.design.seed).arg(f);
        const QStringList upright = uprightLeaders(faults);
        for (const QString& f : upright) faults.removeAll(f);
        uprightDesigns += !upright.isEmpty();
        for (const QString& f : upright) rest << QStringLiteral("%1: %2").arg(r.design.seed).arg(f);
        for (const QString& f : others) rest << QStringLiteral("%1: %2").arg(r.design.seed).arg(f);
        // RCWALL_LAYOUT_SEED=n (or n,m,...) writes the pictures of design n, to look at them.
        if (qEnvironmentVariable("RCWALL_LAYOUT_SEED").split(QLatin1Char(',')).contains(QString::number(r.design.seed))) {
            const QString stem = QStringLiteral("figure_design%1_").arg(r.design.seed);
            if (const RecordedPage* p = pageWith(r.pages, QStringLiteral("地表面と水平面とのなす角度 α=")))
                writePagePng(*p, g, picturePath(stem + QStringLiteral("wall.png")), 200);
            if (const RecordedPage* p = pageWith(r.pages, QStringLiteral("中立軸までの距離")))
                writePagePng(*p, g, picturePath(stem + QStringLiteral("opening.png")), 200);
            writePagePng(r.pages.back(), g, picturePath(stem + QStringLiteral("drawing.png")), 200);
        }
        const Residual residual = splitResidual(faults);
        rootUnplaced += residual.rootUnplaced;
        ledAlthoughFitting += residual.ledFitting;
        otherOnWall += residual.otherOnWall;
        for (const QString& f : residual.hard.mid(0, 3)) ADD_FAILURE() << r.design.describe().toStdString() << ": " << f.toStdString();
        for (const QString& f : faults) log << QStringLiteral("%1: %2").arg(r.design.seed).arg(f);
        // The most faults first, then the most values on leaders.
        worst.emplace_back(int(faults.size()) * 1000 + moved, &r);
    }
    // Opening figures with a long leader nearly upright where a slanting
    // one looks clear of the lines and texts beside it: their rows are so
    // crowded (three to six values led out of spans a few hundred twips
    // wide past the values that fit) that the search found no plan of
    // slanting leaders. Before the values that fit stood in their spans,
    // 11 of these figures led such a value out instead, and none had such
    // a leader.
    EXPECT_LE(uprightDesigns, 9);
    EXPECT_GE(noToe, 20);
    EXPECT_GE(longToe, 20);
    EXPECT_GE(noHeel, 20);
    EXPECT_GE(shortHeelHaunch, 10);
    EXPECT_GE(thinStem, 20);
    EXPECT_GE(lowFence, 5);
    EXPECT_GE(tallFence, 5);
    EXPECT_GE(keyToe, 5);
    EXPECT_GE(keyHeel, 5);
    EXPECT_GE(bothSurcharges, 20);
    EXPECT_GE(seismic, 50);
    EXPECT_GE(road, 50);
    // Before the heel-root heights stood over the heel (or over a heel end
    // too short for them), 72 walls had such a value led beyond the heel end
    // or away from its slab; before the values that fit stood in their
    // spans, 35 walls led one; before a value led out of a span it fits was
    // brought into it where that reads better, 15. Before these rules, 389
    // of the 400 walls read wrong in at least one way the test counts (most,
    // a height touching another upright line).
    EXPECT_LE(rootUnplaced, 2) << "walls whose heel-root heights find no place near their slab";
    // (6 with the values brought in alone; the others stood in their spans
    // right under another member's value on a leader, which reads as
    // stacked over it, and the reading takes the value led out instead.
    // The test's reading took the fence post over the stem top for a line
    // through the rows' cells under the wall, which it does not reach: read
    // in the cells it runs through only, 33 fenced walls more lead a value
    // that fits, most of them the base width, shut in under the leaders
    // from the parts' row or with no plan of theirs found around it, as the
    // planner's own reading has counted them all along.)
    EXPECT_LE(ledAlthoughFitting, 44) << "walls with a width value led although it fits";
    EXPECT_LE(otherOnWall, 5) << "walls with another crowded reading";
    // Every surcharge label clear of every line (design 356's back label
    // was struck by the ground line rising steeply over its short heel).
    EXPECT_TRUE(labelsStruck.isEmpty()) << labelsStruck.join(QLatin1Char('\n')).toStdString();
    // A value's leader crosses a row nearly upright only where every plan
    // of slanting leaders leaves one across a tick, a text or another
    // leader (before they slanted: 55 wall figures, 42 opening figures and 5
    // drawings). A value that fits its span is led out of it only where no
    // plan keeps it there (before the parts' leaders left the rows beside
    // their ends: 19 wall figures, 72 opening figures, 2 drawings).
    // (Read at 9 degrees: before they slanted, 110 wall figures, 44 opening
    // figures and 12 drawings; the opening figures' half rows too narrow for
    // any slanting plan leave beside the rows' ends: 19 before that, 7 now.)
    // Where no plan of the figure slants them, the values still led nearly
    // upright across a row are placed again on slanting leaders, the others
    // moving out of their way (before: 12 wall figures, 8 opening figures, 3
    // drawings): none is left.
    EXPECT_EQ(counts.rowCrossings[0], 0) << counts.describe().toStdString();
    // (The designs on a sloping backfill take a computed KA, the only one
    // such a backfill admits: their section figures are other figures.)
    EXPECT_EQ(counts.rowCrossings[1], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.rowCrossings[2], 0) << counts.describe().toStdString();
    // (Before a value shut in under the leaders from the rows above stood
    // between their starts where they leave it room: 25 opening figures, 37
    // values. Before a value led out of a span it fits was brought into it,
    // the others on leaders placed again around it, wherever that reads
    // better: wall figure 15 figures and 21 values, opening figure 24 and
    // 32. What is left is listed with its reason: shut in under two to four
    // leaders from the rows above with too little room between their
    // starts, or no plan of the others' leaders around it that reads as
    // well; on the wall figure also a value whose only place in its span
    // stands right under another member's value on a leader, which reads
    // as stacked: 6 figures and 7 values without that reading. Read with
    // the fence post through the cells it runs through only: wall figure 44
    // figures and 48 values, above.)
    EXPECT_LE(counts.ledFitting[0], 44) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFitting[1], 12) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFitting[2], 1) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFittingValues[0], 48) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFittingValues[1], 15) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFittingValues[2], 1) << counts.describe().toStdString();
    // The plan printed is the one that reads best: where the first misreads,
    // the values taking part are placed again. Before (value by value): a
    // value beside the rows' end its span does not reach 5, leaders meeting
    // 83 / 37 / 0 (wall figure, opening figure, drawing), leaders under 15
    // degrees through a row 91 / 43 / 3. What is left is listed with its
    // reason in figure_findings.txt: two leaders that must both cross a row
    // whose spans leave no crossing a character clear of the leaders
    // starting on it, or a value that no plan places clear.
    // (The three left before were short-heel walls whose stem width, between
    // a toe it does not fit beside and a haunch over a heel too narrow for
    // their values, had no leader slanting down below the rows clear of the
    // others' leaders and the base width: it goes down through the base
    // width's row now, the base width moved along its row out of its way
    // and the heel's value beside the heel end where it barred the way.)
    EXPECT_EQ(counts.besideOtherEnd[0], 0) << counts.describe().toStdString();
    // Stacked, read also where a value on a leader stands over another
    // member's value in its cell up to 300 twips above it: 6 on the wall
    // figure and 1 on the opening figure before the haunch widths risen
    // over the rows stood over no such value.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(counts.stacked[k], 0) << counts.describe().toStdString();
    // (With a haunch width rising into the band over the rows where that
    // reads right: meeting 26 / 9, under 15 degrees 6 on the wall figure.
    // With the values that fit brought into their spans: meeting on the
    // opening figure 7.
    // With a value of the wall figure that finds no room beside its own
    // row's end rising over the ticks' tops into the band under the base:
    // meeting 17, under 15 degrees 0 (the opening figure prints the ground
    // reaction's labels in that band: its values do not rise there).
    // With the stem top's width and the front batter's, two spans narrower
    // than a character side by side under the fence, each standing beside
    // its own end of their row under its line where their leaders met (the
    // stem top's cannot lean across the fence): 7 walls fewer.
    // With the plans scored with the heel root's heights placed after the
    // values, a haunch width may rise under their line where they still
    // find places: 41, 313 and 355 read right. Left on the wall figure: a
    // haunch width whose only room over the ticks is the heel root's
    // heights' (209, 273, 377): risen there, the base thickness at the root
    // takes the place over the heel end and the haunch's height finds none
    // clear, so the plan scores worse; leaders whose way over the ticks
    // passes a tick's top or crosses the end tick, or whose place there
    // stands a character from another value.)
    EXPECT_LE(counts.meeting[0], 7) << counts.describe().toStdString();
    EXPECT_LE(counts.meeting[1], 7) << counts.describe().toStdString();
    EXPECT_EQ(counts.meeting[2], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.shallow[0], 0) << counts.describe().toStdString();
    EXPECT_LE(counts.shallow[1], 2) << counts.describe().toStdString();
    EXPECT_LE(counts.shallow[2], 3) << counts.describe().toStdString();
    EXPECT_EQ(counts.besideOtherEnd[1] + counts.besideOtherEnd[2], 0) << counts.describe().toStdString();
    // The figures that read right before these rules print as they did.
    if (!prints.writing()) EXPECT_GE(prints.held(), 900);
    log.prepend(counts.describe());

    writeListing(QStringLiteral("figure_faults.txt"), log);
    // What else the reading finds, to look at.
    writeListing(QStringLiteral("figure_findings.txt"), rest);
    // The three figures of the designs with the most faults (all clean: with
    // the most values on leaders; the tallest walls first).
    for (const QString& old : QDir(picturePath(QString())).entryList({QStringLiteral("figure_worst*.png")}))
        QFile::remove(picturePath(old));
    std::stable_sort(worst.begin(), worst.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        const float ha = a.second->model.WallHeight + a.second->model.FenceHeight,
                    hb = b.second->model.WallHeight + b.second->model.FenceHeight;
        return ha > hb;
    });
    for (size_t i = 0; i < std::min<size_t>(4, worst.size()); ++i) {
        const Rendered& r = *worst[i].second;
        const QString stem = QStringLiteral("figure_worst%1_design%2_").arg(i + 1).arg(r.design.seed);
        if (const RecordedPage* p = pageWith(r.pages, QStringLiteral("地表面と水平面とのなす角度 α=")))
            writePagePng(*p, g, picturePath(stem + QStringLiteral("wall.png")));
        if (const RecordedPage* p = pageWith(r.pages, QStringLiteral("中立軸までの距離")))
            writePagePng(*p, g, picturePath(stem + QStringLiteral("opening.png")));
        writePagePng(r.pages.back(), g, picturePath(stem + QStringLiteral("drawing.png")));
    }
}

// The saved designs whose figures once read wrong (a value standing on
// another member's stretch, beyond the toe or heel end, alone in another
// member's cell, stacked over another's, a height outside its lines, led
// out of a span it fits, leaders crossing or nearly upright), opened
// and printed as the program does: every figure reads right. The copy of
// bar-leader-through-dimension-rows holds its key 0.1 m from the toe end, as
// the key dialog refuses the 0 the design was drawn with.
TEST_F(ReportLayout, FigureValuesOfTheReportedDesignsReadAsTheirOwnMembersSizes) {
    const QString dir = rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/");
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.rcy")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 30);
    const PageGeometry g = defaultPageGeometry();
    QStringList uprightFiles, log, rest, labelsStruck;
    FigureCounts counts;
    FigurePrints prints;
    int rootUnplaced = 0, ledAlthoughFitting = 0, otherOnWall = 0;
    for (const QString& name : files) {
        const std::vector<RecordedPage> pages = openAndPrint(dir + name);
        ASSERT_FALSE(pages.empty());
        QStringList others;
        QStringList faults = reportFigureFaults(pages, designModel(), nullptr, &others);
        prints.check(QFileInfo(name).completeBaseName(), pages, faults + others);
        if (const RecordedPage* p = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α=")))
            for (const QString& f : figread::surchargeLabelsStruck(*p)) labelsStruck << name + QStringLiteral(": ") + f;
        for (const QString& f : counts.take(faults, others)) log << name + QStringLiteral(": ") + f;
        const QStringList upright = uprightLeaders(faults);
        for (const QString& f : upright) faults.removeAll(f);
        if (!upright.isEmpty()) uprightFiles << name;
        const Residual residual = splitResidual(faults);
        for (const QString& f : residual.hard) ADD_FAILURE() << name.toStdString() << ": " << f.toStdString();
        for (const QString& f : faults) log << name + QStringLiteral(": ") + f;
        for (const QString& f : others) rest << name + QStringLiteral(": ") + f;
        rootUnplaced += residual.rootUnplaced;
        ledAlthoughFitting += residual.ledFitting;
        otherOnWall += residual.otherOnWall;
        // RCWALL_LAYOUT_FILE=name (or name,name,...) writes the pictures of its figures, to look at them.
        if (qEnvironmentVariable("RCWALL_LAYOUT_FILE").split(QLatin1Char(',')).contains(name)) {
            const QString stem = QStringLiteral("figure_file_") + QFileInfo(name).completeBaseName();
            if (const RecordedPage* p = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="))) {
                writePagePng(*p, g, picturePath(stem + QStringLiteral("_wall.png")));
                // The rows under the wall, as large as they print.
                writePagePng(*p, g, picturePath(stem + QStringLiteral("_wall_rows.png")), 300);
                const QImage page(picturePath(stem + QStringLiteral("_wall_rows.png")));
                page.copy(QRect(int(page.width() * 0.08), int(page.height() * 0.24), int(page.width() * 0.42),
                                int(page.height() * 0.22)))
                    .save(picturePath(stem + QStringLiteral("_wall_rows.png")));
            }
            if (const RecordedPage* p = pageWith(pages, QStringLiteral("中立軸までの距離")))
                writePagePng(*p, g, picturePath(stem + QStringLiteral("_opening.png")));
            writePagePng(pages.back(), g, picturePath(stem + QStringLiteral("_drawing.png")));
        }
    }
    // No long leader runs nearly upright where a slanting one looks clear
    // (h-shortheel-12's opening figure had one, its base width led out far
    // right on a long flat leader, though it fits between the leaders from
    // the rows above: it stands there now).
    EXPECT_EQ(uprightFiles.size(), 0) << uprightFiles.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(rest.filter(QStringLiteral("h-shortheel-12.rcy: opening figure: 2,000 ")).isEmpty())
        << rest.filter(QStringLiteral("h-shortheel-12.rcy")).join(QLatin1Char('\n')).toStdString();
    // The front soil of front-soil-mark-behind-stem (and of the same wall
    // in haunch-height-led-into-right-heights) is a sliver under the front
    // surcharge's labels: its mark, led across the stem before, stands over
    // the band under the labels risen for it.
    EXPECT_LE(rootUnplaced, 1) << "designs whose heel-root heights find no place near their slab";
    // (Before a value led out of a span it fits was brought into it where
    // that reads better: 6. Read with the fence post through the cells it
    // runs through only, three fenced walls more: h-slope-14's base width
    // among them, shut in under the leaders from the parts' row.)
    EXPECT_LE(ledAlthoughFitting, 6) << "designs with a width value led although it fits";
    EXPECT_FALSE((log + rest).filter(QStringLiteral("h-slope-14.rcy: wall figure: 2,060 ")).filter(QStringLiteral(" is led although it fits")).isEmpty())
        << (log + rest).filter(QStringLiteral("h-slope-14.rcy: wall figure:")).join(QLatin1Char('\n')).toStdString();
    // (One of the short-heel walls handed over last, on rows too narrow for
    // any plan clear of every line and text: the haunch width touching the
    // base width. The heel width beside the toe end on a leader across the
    // toe's went with the haunch width risen over the rows; so did the
    // haunch width standing in the stem's cell over the stem's value, once
    // the reading took the two for the stacked pair they are.)
    EXPECT_LE(otherOnWall, 1) << "designs with another crowded reading of the wall figure";
    EXPECT_TRUE(labelsStruck.isEmpty()) << labelsStruck.join(QLatin1Char('\n')).toStdString();
    // A leader nearly upright across a row stays only where every plan of
    // slanting ones leaves a leader across a tick, a text or another leader
    // (before they slanted: 19 wall figures, 14 opening figures). A value
    // that fits its span is led out of it on the opening figure and the
    // drawing only where its row's neighbour or the leaders from above
    // leave it no room (before the leaders left beside the ends: 17 and 3).
    // None is left once the values still led so are placed again on
    // slanting leaders (before: 5 wall figures, 1 opening figure, among them
    // heel-root-values-led-across-heel-end's "400" dropped upright through
    // both base rows beside "3,000" and "5,700").
    EXPECT_EQ(counts.rowCrossings[0], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.rowCrossings[1], 0) << counts.describe().toStdString();
    // The section figure of a base 0.8 m wide, its toe halves' leaders once
    // a bundle dropped nearly upright through the rows: the end spans'
    // values stand beside the rows' ends, the inner half's leader slants.
    EXPECT_TRUE(log.filter(QStringLiteral("section-values-on-tangled-leaders.rcy: opening figure:")).isEmpty())
        << log.filter(QStringLiteral("section-values-on-tangled-leaders")).join(QLatin1Char('\n')).toStdString();
    if (!prints.writing()) EXPECT_GE(prints.held(), 90);
    EXPECT_EQ(counts.rowCrossings[2], 0) << counts.describe().toStdString();
    // (Before a value shut in under the leaders from the rows above stood
    // between their starts where they leave it room: 13 values. The walls
    // handed over last add 3, each shut in under two or three leaders.
    // Before a value led out of a span it fits was brought into it where
    // that reads better: wall figure 9 values, opening figure 15.)
    EXPECT_LE(counts.ledFitting[1], 9) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFitting[2], 3) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFittingValues[0], 7) << counts.describe().toStdString();
    EXPECT_LE(counts.ledFittingValues[1], 9) << counts.describe().toStdString();
    // Before the plan printed was chosen by how it reads: values beside the
    // rows' end their spans do not reach 4, stacked 2, leaders meeting 25 /
    // 15 / 0 (wall figure, opening figure, drawing), leaders under 15
    // degrees through a row 33 / 28 / 2.
    // A haunch width with no clear way down rising into the band over the
    // rows took them from 2 / 1 / 17 / 5 / 10 (beside another's end, stacked,
    // meeting on the wall and opening figures, under 15 degrees on the wall
    // figure) to 1 / 0 / 8 / 0 / 4.
    // Read stacked too, a value on a leader over another member's value in
    // its cell up to 300 twips above it, or overlapping it half a line
    // higher: 9 on the wall figure (8 haunch widths risen into the band
    // over the rows, 160 twips over the stem's or the heel's value, and the
    // haunch width in the stem's cell) and 5 on the opening figure before
    // the risen values were placed over none. The value left beside the toe
    // end then, the stem width of stem-width-beside-toe-end-on-flat-leader
    // (no leader slanting from its span down below the rows clear of the
    // heel's leader and the base width), goes down through the base width's
    // row, the base width moved along its row and the heel's value beside
    // the heel end.
    EXPECT_EQ(counts.besideOtherEnd[0], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.stacked[0], 0) << counts.describe().toStdString();
    // Rising over the ticks' tops into the band under the base where its
    // neighbours' cells leave it no room beside its own row's end took them
    // to 1 / 0 / 1 / 0 / 0: h-shortheel-09's haunch width is left, the toe
    // end's thickness under the base a character from its place there.
    EXPECT_LE(counts.meeting[0], 1) << counts.describe().toStdString();
    EXPECT_EQ(counts.meeting[1], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.meeting[2], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.shallow[0], 0) << counts.describe().toStdString();
    EXPECT_EQ(counts.shallow[1], 0) << counts.describe().toStdString();
    EXPECT_LE(counts.shallow[2], 2) << counts.describe().toStdString();
    EXPECT_EQ(counts.besideOtherEnd[1] + counts.besideOtherEnd[2] + counts.stacked[1] + counts.stacked[2], 0)
        << counts.describe().toStdString();
    EXPECT_LE(counts.ledFittingValues[2], 3) << counts.describe().toStdString();
    log.prepend(counts.describe());
    writeListing(QStringLiteral("figure_file_faults.txt"), log);
    // What else the reading finds, to look at.
    writeListing(QStringLiteral("figure_file_findings.txt"), rest);
}

namespace {
// A saved design of tests/fixtures/figures.
QString figureDesign(const char* file) {
    return rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/") + QString::fromLatin1(file) + QStringLiteral(".rcy");
}

// The wall figure of a design's printed pages, its picture written as
// <stem>_<file>_wall.png.
const RecordedPage* wallFigureOf(const std::vector<RecordedPage>& pages, const char* stem, const char* file,
                                 const std::function<QString(const QString&)>& picture) {
    const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
    if (wall)
        writePagePng(*wall, defaultPageGeometry(),
                     picture(QStringLiteral("%1_%2_wall.png").arg(QString::fromLatin1(stem), QString::fromLatin1(file))));
    return wall;
}

// That the reading finds none of the misreadings of values on leaders: a
// value beside an end not its own, stacked values, leaders meeting, one
// slanting under 15 degrees through a row or across a line, texts read
// together, crossing leaders (and what else is given).
void expectLeadersReadRight(const QStringList& read, std::initializer_list<const char*> more = {}) {
    std::vector<const char*> faults{" end, which its span ", " stacked over ", " meet, ", " slants only ", " crosses the line ",
                                    " read together"};
    faults.insert(faults.end(), more.begin(), more.end());
    for (const char* fault : faults)
        EXPECT_TRUE(read.filter(QString::fromUtf8(fault)).isEmpty()) << fault << "\n"
                                                                      << read.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(read.filter(QRegularExpression(QStringLiteral(" cross$"))).isEmpty())
        << read.join(QLatin1Char('\n')).toStdString();
}
}  // namespace

// Short-heel walls whose haunch width, on its own small row over the parts'
// row, had no way down that did not cross a tick, meet another leader or
// fall through the rows nearly upright: the heel width stood beside the toe
// end (a second toe width), or the haunch's and the stem's leaders met on
// the parts' row. The haunch width rises instead into the band between the
// base and the rows, across its own row's end, and the figure reads right:
// nothing beside an end not its own, nothing stacked, no leaders meeting or
// crossing, none under 15 degrees through a row, no leader across a line.
// Risen, it stands over no other member's value in that member's cell (it
// read as a second value of the column: "100" 160 twips over the stem's
// "700", "150" over the heel's "1,500"): at the top of the band, or over a
// cell whose value is led out. On the wall whose haunch width stood on a
// short leader in the stem's cell, overlapping the stem's "300" (the reading
// took it for no stacked pair, so no other plan was tried), it rises too.
TEST_F(ReportLayout, AHaunchWidthRisesIntoTheBandOverTheRows) {
    const struct {
        const char* file;
        const char* haunch;
    } cases[] = {
        {"heel-width-beside-toe-end-on-flat-leader-across-base-row", "100"},
        {"haunch-and-stem-leaders-meet-on-part-row", "150"},
        {"haunch-width-stacked-over-stem-width", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<RecordedPage> pages = openAndPrint(figureDesign(c.file));
        ASSERT_FALSE(pages.empty());
        const RecordedPage* wall = wallFigureOf(pages, "figure_risen", c.file, picturePath);
        ASSERT_NE(wall, nullptr);
        const DesignModel& m = designModel();
        const figread::FigureDims dims = figread::wallFigureDims(m, *wall);
        const QStringList read = figread::figureFaults(*wall, dims);
        expectLeadersReadRight(read, {" in the cell of ", " crosses \"", " runs through \""});
        // The haunch width stands over the rows' cells, on a leader from the
        // middle of its own small row, which has the parts' row under it.
        bool risen = false;
        for (const figread::Text& t : figread::figureTexts(*wall, dims)) {
            if (t.text != QString::fromLatin1(c.haunch)) continue;
            const std::optional<QPointF> start = figread::leaderStart(*wall, t.box);
            if (!start) continue;
            for (const figread::Row& own : dims.rows) {
                if (own.spans.size() != 1 || std::fabs(start->y() - own.lineY) > 3) continue;
                for (const figread::Row& under : dims.rows) {
                    if (under.lineY <= own.lineY + 1 || under.lineY > own.lineY + 600) continue;
                    if (t.box.bottom() > under.lineY - 250 + 1 || t.box.bottom() > own.lineY) continue;
                    EXPECT_NEAR(start->x(), (own.spans.front().xLeft + own.spans.front().xRight) / 2, 3);
                    risen = true;
                }
            }
        }
        QStringList seen;
        for (const figread::Row& r : dims.rows) seen << QStringLiteral("row %1: %2 spans").arg(r.lineY).arg(r.spans.size());
        for (const figread::Text& t : figread::figureTexts(*wall, dims)) {
            const auto st = figread::leaderStart(*wall, t.box);
            seen << QStringLiteral("%1 %2 from %3,%4")
                        .arg(t.text, figread::at(t.box))
                        .arg(st ? st->x() : 0)
                        .arg(st ? st->y() : 0);
        }
        EXPECT_TRUE(risen) << "no " << c.haunch << " over the rows on a leader from its own row\n"
                           << seen.join(QLatin1Char('\n')).toStdString();
    }
}

// Short-heel walls whose haunch width, on its own small row, finds no room
// beside its row's end in the next members' narrow cells: it slanted 12
// degrees from beside the stem/heel tick's foot down through the base
// width's row (read as that tick drawn on with a kink), or down across the
// leader of the toe or the stem. It rises instead over the tops of the
// rows' ticks, into the band under the base, on a leader that slants and
// passes no tick's top; nothing in the figure misreads, and the values
// moved along their spans out of its old leader's way stand in their own
// places again.
TEST_F(ReportLayout, AHaunchWidthWithNoRoomBesideItsEndRisesOverTheTicks) {
    const struct {
        const char* file;
        const char* haunch;
        // Whether every other value stands in its span (none led).
        bool othersStand;
    } cases[] = {
        {"haunch-width-12-degrees-from-tick-foot-through-base-row", "100", true},
        {"h-shortheel-05", "250", false},
        {"h-shortheel-00", "100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<RecordedPage> pages = openAndPrint(figureDesign(c.file));
        ASSERT_FALSE(pages.empty());
        const RecordedPage* wall = wallFigureOf(pages, "figure_over_ticks", c.file, picturePath);
        ASSERT_NE(wall, nullptr);
        const figread::FigureDims dims = figread::wallFigureDims(designModel(), *wall);
        const QStringList read = figread::figureFaults(*wall, dims);
        expectLeadersReadRight(read, {"runs nearly upright"});
        // The rows under the wall (the haunch's is the highest) and their
        // ticks: the upright lines between the rows' ends reaching down to
        // the highest row.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo, highest = lo;
        for (const figread::Row& r : dims.rows) {
            if (r.spans.empty()) continue;
            const bool underWall = std::any_of(dims.rows.begin(), dims.rows.end(), [&](const figread::Row& o) {
                return o.spans.size() == 1 && std::fabs(o.lineY - r.lineY) <= 1000 && o.spans.front().text == QLatin1String(c.haunch);
            });
            if (!underWall) continue;
            lo = std::min(lo, r.spans.front().xLeft);
            hi = std::max(hi, r.spans.back().xRight);
            highest = std::min(highest, r.lineY);
        }
        double ticksTop = std::numeric_limits<double>::infinity();
        std::vector<QPointF> tops;
        for (const RecordedLine& l : wall->lines)
            if (figread::vertical(l) && l.x1 >= lo - 1 && l.x1 <= hi + 1 && std::max(l.y1, l.y2) >= highest - 1 &&
                std::min(l.y1, l.y2) < highest - 1) {
                ticksTop = std::min(ticksTop, std::min(l.y1, l.y2));
                tops.push_back(QPointF(l.x1, std::min(l.y1, l.y2)));
            }
        ASSERT_TRUE(std::isfinite(ticksTop));
        bool risen = false;
        const std::vector<figread::Text> texts = figread::figureTexts(*wall, dims);
        for (const figread::Text& t : texts) {
            const RecordedLine* leader = nullptr;
            const std::optional<QPointF> start = figread::leaderStart(*wall, t.box, &leader);
            if (t.text == QString::fromLatin1(c.haunch) && start) {
                const auto own = std::find_if(dims.rows.begin(), dims.rows.end(), [&](const figread::Row& r) {
                    return r.spans.size() == 1 && std::fabs(start->y() - r.lineY) <= 3;
                });
                if (own == dims.rows.end()) continue;
                risen = true;
                EXPECT_NEAR(start->x(), (own->spans.front().xLeft + own->spans.front().xRight) / 2, 3);
                // Over the ticks' tops, under the base with no line through it.
                EXPECT_LE(t.box.bottom(), ticksTop - 10) << figread::at(t.box).toStdString();
                for (const RecordedLine& l : wall->lines)
                    EXPECT_FALSE(segmentCrossesBox(l, t.box.left(), t.box.top(), t.box.right(), t.box.bottom(), 10))
                        << figread::at(t.box).toStdString() << " struck by " << l.x1 << "," << l.y1 << "-" << l.x2 << ","
                        << l.y2;
                // Slanting 17 degrees or more, clear of every tick's top.
                const double run = std::fabs(leader->x2 - leader->x1), fall = std::fabs(leader->y2 - leader->y1);
                EXPECT_GE(run, 0.3 * fall) << "nearly upright";
                const QLineF along(leader->x1, leader->y1, leader->x2, leader->y2);
                for (const QPointF& top : tops) {
                    const QPointF d = along.p2() - along.p1();
                    const double u = std::clamp(QPointF::dotProduct(top - along.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
                    const QPointF near = along.p1() + u * d;
                    EXPECT_GE(std::hypot(top.x() - near.x(), top.y() - near.y()), 45 - 1)
                        << "passes the top of the tick at " << top.x() << "," << top.y();
                }
            } else if (c.othersStand && figread::isValue(t.text) && t.box.top() > highest - 300) {
                EXPECT_FALSE(start.has_value()) << t.text.toStdString() << " " << figread::at(t.box).toStdString()
                                                << " stands in its span";
                // Centred in it, as where no leader passes.
                for (const figread::Row& r : dims.rows)
                    for (const figread::Span& sp : r.spans)
                        if (sp.text == t.text && t.box.bottom() <= r.lineY + 1 && t.box.top() >= r.lineY - 300)
                            EXPECT_NEAR(t.box.center().x(), (sp.xLeft + sp.xRight) / 2, 30)
                                << t.text.toStdString() << " " << figread::at(t.box).toStdString();
            }
        }
        EXPECT_TRUE(risen) << "no " << c.haunch << " on a leader from its own row";
    }
}

// Short-heel walls whose haunch width, led down from its own small row, met
// the heel width's leader (or another's) within a character: its only room
// over the ticks' tops lies under the heel root's height line, whose values
// are placed after the widths. The plans are scored with those heights
// placed, and the haunch width rises there where they still find their
// places: the whole figure reads right, the heel root's heights included.
TEST_F(ReportLayout, AHaunchWidthWhoseLeaderMetAnotherRisesUnderTheHeelRootsHeights) {
    const struct {
        int seed;
        const char* haunch;
    } cases[] = {{41, "330"}, {313, "100"}, {355, "120"}};
    const std::vector<Rendered>& all = rendered();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const auto r = std::find_if(all.begin(), all.end(), [&](const Rendered& d) { return d.design.seed == c.seed; });
        ASSERT_NE(r, all.end());
        const RecordedPage* wall = pageWith(r->pages, QStringLiteral("地表面と水平面とのなす角度 α="));
        ASSERT_NE(wall, nullptr);
        writePagePng(*wall, defaultPageGeometry(),
                     picturePath(QStringLiteral("figure_under_root_design%1_wall.png").arg(c.seed)), 200);
        const DesignModel& m = r->model;
        const figread::FigureDims dims = figread::wallFigureDims(m, *wall);
        // Every value read as its own member's size, the heights too, and
        // no line through a text: nothing at all found.
        const QStringList read = figread::figureFaults(*wall, dims);
        EXPECT_TRUE(read.isEmpty()) << read.join(QLatin1Char('\n')).toStdString();
        // (The reading holds the heel root's heights: the haunch's, and the
        // base thickness there where it differs from the heel end's.)
        const auto atRoot = std::count_if(dims.heights.begin(), dims.heights.end(),
                                          [](const figread::Height& h) { return std::isfinite(h.maxRight); });
        EXPECT_EQ(atRoot, m.BaseThickness != m.HeelEndThickness ? 2 : 1);
        // The haunch width over the ticks' tops, on a slanting leader from
        // the middle of its own small row.
        bool risen = false;
        for (const figread::Text& t : figread::figureTexts(*wall, dims)) {
            if (t.text != QString::fromLatin1(c.haunch)) continue;
            const RecordedLine* leader = nullptr;
            const std::optional<QPointF> start = figread::leaderStart(*wall, t.box, &leader);
            if (!start) continue;
            for (const figread::Row& own : dims.rows) {
                if (own.spans.size() != 1 || std::fabs(start->y() - own.lineY) > 3) continue;
                EXPECT_NEAR(start->x(), (own.spans.front().xLeft + own.spans.front().xRight) / 2, 3);
                EXPECT_LT(t.box.bottom(), own.lineY - 250) << figread::at(t.box).toStdString();
                const double run = std::fabs(leader->x2 - leader->x1), fall = std::fabs(leader->y2 - leader->y1);
                EXPECT_GE(run, 0.3 * fall) << "nearly upright";
                risen = true;
            }
        }
        EXPECT_TRUE(risen) << "no " << c.haunch << " risen on a leader from its own row";
    }
}

// A short heel under a haunch, whose stem width was led out flat across the
// toe's leader to stand beside the toe end (read as a second toe width):
// each value that stands beside an end of the rows is that end's own, and
// no two leaders cross.
TEST_F(ReportLayout, AValueBesideTheRowsEndIsThatEndsOwn) {
    const std::vector<RecordedPage> pages = openAndPrint(
        rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/stem-width-beside-toe-end-crosses-toe-leader.rcy"));
    ASSERT_FALSE(pages.empty());
    const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
    ASSERT_NE(wall, nullptr);
    writePagePng(*wall, defaultPageGeometry(), picturePath(QStringLiteral("figure_beside_own_end_wall.png")));
    const DesignModel& m = designModel();
    const figread::FigureDims dims = figread::wallFigureDims(m, *wall);
    const QStringList read = figread::figureFaults(*wall, dims);
    EXPECT_TRUE(read.filter(QStringLiteral(" end, which its span ")).isEmpty()) << read.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(read.filter(QRegularExpression(QStringLiteral(" cross$"))).isEmpty())
        << read.join(QLatin1Char('\n')).toStdString();
    // The toe's and the heel's values are the ones beside the ends.
    const figread::Row& parts = dims.rows[0];
    for (const figread::Text& t : figread::figureTexts(*wall, dims)) {
        const std::optional<QPointF> start = figread::leaderStart(*wall, t.box);
        if (!start || start->y() < parts.lineY - 400 - 1 || !figread::isValue(t.text)) continue;
        if (t.box.right() <= parts.spans.front().xLeft + 1 && t.box.top() < dims.rows[1].lineY)
            EXPECT_EQ(t.text, parts.spans.front().text);
        if (t.box.left() >= parts.spans.back().xRight - 1 && t.box.top() < dims.rows[1].lineY)
            EXPECT_EQ(t.text, parts.spans.back().text);
    }
}

namespace {
// That the stem width of a wall figure, too wide for its span between a toe
// whose value stands in its own cell and a short heel under a haunch,
// stands under the rows on a leader slanting 15 degrees or more from the
// middle of its own span, and that nothing stands beside an end of the rows
// but that end's own value: the toe's value in its span, the heel's beside
// the heel end or under the rows.
void expectStemWidthUnderTheRows(const RecordedPage& wall, const DesignModel& m) {
    const figread::FigureDims dims = figread::wallFigureDims(m, wall);
    const QStringList read = figread::figureFaults(wall, dims);
    expectLeadersReadRight(read);
    const QStringList wrong = figread::stemWidthNotUnderTheRows(wall, dims);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString() << "\n"
                                 << read.join(QLatin1Char('\n')).toStdString();
}
}  // namespace

// Short-heel walls under a haunch whose stem width, too wide for its span,
// found no leader down below the rows clear of the base width's value and
// the heel's leader, and was led flat to beside the toe end (read as a
// second toe width). It goes down through the base width's row instead,
// the base width moved along its row out of its way and the heel's value
// beside the heel end or under the rows; the toe's value stays in its span.
TEST_F(ReportLayout, AStemWidthWithNoRoomBesideItsOwnEndStandsUnderTheRows) {
    {
        SCOPED_TRACE("stem-width-beside-toe-end-on-flat-leader");
        const std::vector<RecordedPage> pages = openAndPrint(figureDesign("stem-width-beside-toe-end-on-flat-leader"));
        ASSERT_FALSE(pages.empty());
        const RecordedPage* wall =
            wallFigureOf(pages, "figure_stem_under", "stem-width-beside-toe-end-on-flat-leader", picturePath);
        ASSERT_NE(wall, nullptr);
        expectStemWidthUnderTheRows(*wall, designModel());
    }
    // The generated designs of the same shape.
    for (const int seed : {166, 246, 386}) {
        SCOPED_TRACE(seed);
        sh->reset();
        const std::optional<Rendered> r = enterAndPrint(generate(seed));
        ASSERT_TRUE(r.has_value());
        const RecordedPage* wall = pageWith(r->pages, QStringLiteral("地表面と水平面とのなす角度 α="));
        ASSERT_NE(wall, nullptr);
        writePagePng(*wall, defaultPageGeometry(), picturePath(QStringLiteral("figure_stem_under_design%1_wall.png").arg(seed)));
        expectStemWidthUnderTheRows(*wall, r->model);
    }
}

// The haunch width too wide for its half cell of a wide base hangs on a
// leader that slants down through the parts' row and the base width's row,
// not dropped upright through them (it read as an extension line, and the
// base width beside it as the length from the stem to the heel end); the
// base width and the heel stay in their rows.
TEST_F(ReportLayout, AHaunchWidthLedThroughTheRowsSlantsAcrossThem) {
    const std::vector<RecordedPage> pages = openAndPrint(
        rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/base-width-led-under-toe-beside-stem-leader.rcy"));
    ASSERT_FALSE(pages.empty());
    const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
    ASSERT_NE(wall, nullptr);
    writePagePng(*wall, defaultPageGeometry(), picturePath(QStringLiteral("figure_haunch_width_slanting_wall.png")));
    const DesignModel& m = designModel();
    const figread::FigureDims dims = figread::wallFigureDims(m, *wall);
    EXPECT_EQ(figread::figureFaults(*wall, dims).join(QLatin1Char('\n')).toStdString(), "");
    const std::vector<figread::Text> texts = figread::figureTexts(*wall, dims);
    const auto find = [&](const QString& text) -> const figread::Text* {
        for (const figread::Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    };
    const figread::Text* haunch = find(figread::mmText(m.HaunchWidth));
    ASSERT_NE(haunch, nullptr);
    const RecordedLine* leader = nullptr;
    ASSERT_TRUE(figread::leaderStart(*wall, haunch->box, &leader).has_value());
    const double run = std::fabs(leader->x2 - leader->x1), fall = std::fabs(leader->y2 - leader->y1);
    EXPECT_GE(run, std::tan(9 * M_PI / 180) * fall - 1) << "at least 9 degrees from upright";
    for (const float width : {m.BaseWidth, m.HeelLength}) {
        const figread::Text* t = find(figread::mmText(width));
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(figread::leaderStart(*wall, t->box).has_value()) << t->text.toStdString() << " stands in its row";
    }
}

// The section figure of a base 0.8 m wide, split into toe halves: no leader
// leaning 9 degrees from upright gets out through the rows without crossing
// a tick, and the values once hung on a bundle of nearly upright leaders
// (they read as extension lines). The end spans' values stand beside the
// rows' left end, on short leaders across the end tick between their row
// and the next; the inner half's leader slants through the rows.
TEST_F(ReportLayout, TheToeHalvesOfANarrowSectionBaseLeaveBesideTheEndsOrSlant) {
    const std::vector<RecordedPage> pages = openAndPrint(
        rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/section-values-on-tangled-leaders.rcy"));
    ASSERT_FALSE(pages.empty());
    const RecordedPage* opening = pageWith(pages, QStringLiteral("中立軸までの距離"));
    ASSERT_NE(opening, nullptr);
    writePagePng(*opening, defaultPageGeometry(), picturePath(QStringLiteral("figure_toe_halves_beside_the_ends_opening.png")));
    const figread::FigureDims dims = figread::openingFigureDims(designModel(), *opening);
    EXPECT_EQ(figread::figureFaults(*opening, dims).join(QLatin1Char('\n')).toStdString(), "");
    ASSERT_GE(dims.rows.size(), 3u);
    double left = std::numeric_limits<double>::infinity();
    for (const figread::Row& r : dims.rows) left = std::min(left, r.spans.front().xLeft);
    int beside = 0, slanting = 0;
    for (const figread::Text& t : figread::figureTexts(*opening, dims)) {
        const RecordedLine* leader = nullptr;
        if (!figread::leaderStart(*opening, t.box, &leader).has_value() || !leader) continue;
        const double run = std::fabs(leader->x2 - leader->x1), fall = std::fabs(leader->y2 - leader->y1);
        const double top = std::min(leader->y1, leader->y2), bottom = std::max(leader->y1, leader->y2);
        bool acrossRow = false;
        for (const figread::Row& r : dims.rows)
            acrossRow = acrossRow || (r.lineY > top + 1 && r.lineY < bottom - 1);
        if (acrossRow) {
            EXPECT_GE(run, std::tan(9 * M_PI / 180) * fall - 1) << t.text.toStdString() << ": at least 9 degrees from upright";
            ++slanting;
        }
        beside += t.box.right() < left && bottom < dims.rows.back().lineY + 300;
    }
    EXPECT_GE(beside, 2) << "the outer toe half and the toe beside the rows' left end";
    EXPECT_GE(slanting, 1);
}

// On a base too narrow for the parts' leaders to leave below the base
// width's value, the toe's and the heel's values stand beside the base's
// ends, on short leaders across the end ticks between the two rows (never
// across a tick between two members), and the base width, which fits its
// row, stands in it: on the wall figure, the section figure and the drawing.
TEST_F(ReportLayout, ABaseWidthThatFitsItsRowStandsInItWithThePartsLedBesideTheEnds) {
    const QString file = rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/rows-emptied-heel-and-base-width-led.rcy");
    const std::vector<RecordedPage> pages = openAndPrint(file);
    ASSERT_FALSE(pages.empty());
    const DesignModel& m = designModel();
    const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
    const RecordedPage* opening = pageWith(pages, QStringLiteral("中立軸までの距離"));
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(opening, nullptr);
    const struct {
        const RecordedPage* page;
        figread::FigureDims dims;
    } figures[] = {{wall, figread::wallFigureDims(m, *wall)},
                   {opening, figread::openingFigureDims(m, *opening)},
                   {&pages.back(), figread::drawingDims(m)}};
    writePagePng(*wall, defaultPageGeometry(), picturePath(QStringLiteral("figure_beside_the_ends_wall.png")));
    writePagePng(*opening, defaultPageGeometry(), picturePath(QStringLiteral("figure_beside_the_ends_opening.png")));
    writePagePng(pages.back(), defaultPageGeometry(), picturePath(QStringLiteral("figure_beside_the_ends_drawing.png")));
    for (const auto& [page, dims] : figures) {
        SCOPED_TRACE(dims.name.toStdString());
        EXPECT_EQ(figread::figureFaults(*page, dims).join(QLatin1Char('\n')).toStdString(), "");
        ASSERT_GE(dims.rows.size(), 2u);
        const figread::Row& parts = dims.rows[0];
        const figread::Row& base = dims.rows[1];
        const std::vector<figread::Text> texts = figread::figureTexts(*page, dims);
        const auto readAs = [&](const figread::Span& s) -> const figread::Text* {
            for (const figread::Text& t : texts)
                if (t.text == s.text) return &t;
            return nullptr;
        };
        const figread::Text* b = readAs(base.spans.front());
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(figread::leaderStart(*page, b->box).has_value()) << "the base width stands in its row";
        EXPECT_GT(b->box.left(), base.spans.front().xLeft);
        EXPECT_LT(b->box.right(), base.spans.front().xRight);
        // The toe's and the heel's values beside the base's ends, between
        // the two rows' levels, on short leaders.
        for (const figread::Span* s : {&parts.spans.front(), &parts.spans.back()}) {
            const figread::Text* t = readAs(*s);
            ASSERT_NE(t, nullptr) << s->text.toStdString();
            const std::optional<QPointF> start = figread::leaderStart(*page, t->box);
            if (!start) continue;  // it fits its span on this figure
            const bool left = s == &parts.spans.front();
            if (left)
                EXPECT_LT(t->box.right(), s->xLeft) << s->text.toStdString();
            else
                EXPECT_GT(t->box.left(), s->xRight) << s->text.toStdString();
            EXPECT_LT(t->box.bottom(), base.lineY + 300) << s->text.toStdString();
            EXPECT_LT(std::hypot(start->x() - (left ? t->box.right() : t->box.left()), start->y() - t->box.bottom()), 700.0)
                << s->text.toStdString();
        }
    }
}

// The saved designs of tall fenced walls on sloping ground under surcharges
// and of thick toes, whose wall figures once stacked two heights between the
// same lines, ran the fence's label into the back surcharge's over the total
// height, and printed the toe end's thickness and the haunch height away from
// their lines: under every reading, their wall figures read right, and those
// values stand where a person looks for them.
TEST_F(ReportLayout, WallFigureHeightsAndLabelsOfTallFencedWallsAndThickToesReadRight) {
    const QString dir = rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures/");
    struct Case {
        const char* file;
        const char* outerHeight;  // the total height at the heel end, right of its outer line
        const char* haunchHeight;  // on a leader from its line, above the base
        const char* toeThickness;  // beside its line or on a leader from it
    };
    const Case cases[] = {
        {"tall-fence-heights-stacked.rcy", "11,430", "250", "500"},
        {"total-height-under-two-labels.rcy", "11,571", "300", "500"},
        {"toe-thickness-over-surcharge-label.rcy", nullptr, nullptr, "350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<RecordedPage> pages = openAndPrint(dir + QString::fromLatin1(c.file));
        ASSERT_FALSE(pages.empty());
        const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
        ASSERT_NE(wall, nullptr);
        const DesignModel& m = designModel();
        figread::FigureDims dims = figread::wallFigureDims(m, *wall);
        dims.restAreFaults = true;
        EXPECT_EQ(figread::figureFaults(*wall, dims).join(QLatin1Char('\n')).toStdString(), "");

        const std::vector<figread::Text> texts = figread::figureTexts(*wall, dims);
        const auto find = [&](const char* text) -> const figread::Text* {
            for (const figread::Text& t : texts)
                if (t.text == QString::fromLatin1(text)) return &t;
            return nullptr;
        };
        const WallFigureMapping map = wallFigureMapping(m);
        if (c.outerHeight) {
            const figread::Text* t = find(c.outerHeight);
            ASSERT_NE(t, nullptr);
            EXPECT_GT(t->box.left(), map.X(m.BaseWidth) + 1400) << "right of its own outer line";
            // Nothing stands over or under it.
            for (const figread::Text& o : texts)
                if (&o != t && o.box.right() > t->box.left() && o.box.left() < t->box.right())
                    EXPECT_GT(std::max(o.box.top() - t->box.bottom(), t->box.top() - o.box.bottom()), 150.0)
                        << o.text.toStdString();
        }
        // The value that reads as the height on the given line, of all those
        // of that text.
        const auto readAs = [&](const char* text, double lineX) -> const figread::Text* {
            for (const figread::Text& t : texts)
                if (t.text == QString::fromLatin1(text))
                    for (const figread::Height& h : dims.heights)
                        if (std::fabs(h.lineX - lineX) < 1 && figread::readsAsHeight(*wall, t, h)) return &t;
            return nullptr;
        };
        if (c.haunchHeight) {
            const double xRoot = map.X(double(m.BaseWidth) - double(m.HeelLength)) + 500;
            const figread::Text* t = readAs(c.haunchHeight, xRoot);
            ASSERT_NE(t, nullptr) << "the haunch height reads as its own";
            EXPECT_TRUE(figread::leaderStart(*wall, t->box).has_value());
            const double yU = map.Y(double(m.FenceHeight) + double(m.StemProjection) + double(m.BackfillAboveBase));
            EXPECT_LT(t->box.bottom(), yU - double(m.HaunchHeight) * map.k) << "above the haunch, not among the rows";
        }
        const figread::Text* toe = readAs(c.toeThickness, 2350);
        ASSERT_NE(toe, nullptr) << "the toe end's thickness reads as its own";
        // Not printed over the front surcharge's label.
        for (const figread::Text& t : texts)
            if (t.text == QStringLiteral("上載荷重") && t.box.right() < map.X(m.ToeLength) &&
                toe->box.right() > t.box.left() && toe->box.left() < t.box.right())
                EXPECT_GT(toe->box.top(), t.box.bottom()) << "over the front surcharge's label";
    }
}

// The fence's label and the surcharges' labels stand where the ground line,
// the slope's lines, the surcharge band's hatching or a height's line would
// run through them (a tall wall under a steep slope, a slope rising under the
// value, a front surcharge's word over the toe's height line whether stacked
// or not): no line of the figure passes through any.
TEST_F(ReportLayout, WallFigureLabelsStruckByNoLine) {
    const QString dir = rctest::sourceDir() + QStringLiteral("/tests/fixtures/figures-labels/");
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.rcy")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 2);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<RecordedPage> pages = openAndPrint(dir + name);
        ASSERT_FALSE(pages.empty());
        const RecordedPage* wall = pageWith(pages, QStringLiteral("地表面と水平面とのなす角度 α="));
        ASSERT_NE(wall, nullptr);
        const figread::FigureDims dims = figread::wallFigureDims(designModel(), *wall);
        int labels = 0;
        for (const figread::Text& t : figread::figureTexts(*wall, dims)) {
            if (!t.text.startsWith(QStringLiteral("フェンス荷重")) && !t.text.endsWith(QStringLiteral("kN/m2")) &&
                t.text != QStringLiteral("上載荷重"))
                continue;
            ++labels;
            for (const RecordedLine& l : wall->lines)
                EXPECT_FALSE(segmentCrossesBox(l.x1, l.y1, l.x2, l.y2, t.box.left(), t.box.top(), t.box.right(),
                                               t.box.bottom(), 10))
                    << t.text.toStdString() << " " << figread::at(t.box).toStdString() << " crossed by " << l.x1 << ","
                    << l.y1 << "-" << l.x2 << "," << l.y2;
        }
        EXPECT_GE(labels, 1);
    }
}
