// The report of designs holding the largest value a row admits: each number
// line of the example designs set in turn to its row's largest value, the
// file opened as File>Open opens it and, where it opens finished, the whole
// report printed through the print job (where the wall's new forces call
// for other bars, after the person's presses with the bars chosen again).
// On every page each printed text
// stays on the page, above the page-number band, and clear of every other
// text: a figure longer than its place would run into the next column.
//   RCWALL_LARGEST_KEEP=1 writes the pages of the designs with faults as
//   pictures in build-test/pictures/largest_*.png.
#include "app/project_commands.h"
#include "model/number_ranges.h"
#include "platform/numbers.h"
#include "projectfile/project_file.h"
#include "report/print_job.h"
#include "report/print_sink.h"
#include "printed_comparisons.h"
#include "report_flow_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Below this line only the page number is printed.
constexpr double kPageNumberBand = 15400;

struct Extent {
    double x1, y1, x2, y2;
    QString text;
};

// The printed extent of a text item: its characters without the blanks
// around them, one line high.
Extent extentOf(const RecordedText& t) {
    QString s = t.text;
    int lead = 0;
    while (lead < s.size() && s[lead].isSpace()) ++lead;
    const double x = t.x + PageSurface::textWidthFor(s.left(lead), t.fontSize);
    s = s.mid(lead);
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return {x, t.y, x + PageSurface::textWidthFor(s, t.fontSize), t.y + PageSurface::lineHeightFor(t.fontSize), s};
}

// The faults of one page: text off the page or in the page-number band,
// and texts of one line that overlap.
QStringList pageFaults(const RecordedPage& page, const PageGeometry& g) {
    QStringList faults;
    std::vector<Extent> all;
    for (const RecordedPrint& p : page.prints) {
        for (const RecordedText& t : p.items) {
            const Extent e = extentOf(t);
            if (e.text.isEmpty()) continue;
            if (e.x1 < 0 || e.y1 < 0 || e.x2 > g.ScaleWidth || e.y2 > g.ScaleHeight)
                faults << QStringLiteral("off the page: \"%1\" at %2,%3").arg(e.text).arg(e.x1).arg(e.y1);
            else if (e.y2 > kPageNumberBand && !(p.x == kPageNumberX && p.y == kPageNumberY))
                faults << QStringLiteral("in the page-number band: \"%1\"").arg(e.text);
            all.push_back(e);
        }
    }
    // Texts of one line (the same top edge): a figure too long for its
    // place runs into the next one. (Stacked labels of the figures have
    // their own tests.)
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Extent& a = all[i];
            const Extent& b = all[j];
            const double tolerance = 5;   // twips
            if (std::abs(a.y1 - b.y1) < 1 && a.x1 < b.x2 - tolerance && b.x1 < a.x2 - tolerance)
                faults << QStringLiteral("\"%1\" at %2,%3 runs into \"%4\" at %5,%6")
                              .arg(a.text)
                              .arg(a.x1)
                              .arg(a.y1)
                              .arg(b.text)
                              .arg(b.x1)
                              .arg(b.y1);
        }
    }
    return faults;
}

QString fixtureDir() { return rctest::sourceDir() + QStringLiteral("/tests/fixtures/finished/"); }

// The example designs: both practices, both cases, keys, a fence, haunches,
// cohesion, surcharges, the surcharge inertia.
const char* const kDesigns[] = {
    "building_d1_cohesion_key.rcy",          "building_k2_cohesion_key_inertia_haunch.rcy",
    "building_normal_tanphi_tall_fence.rcy", "road_d1_computed_ka_tanphi_key_inertia.rcy",
    "road_normal_typed_ka_deduction_fence_haunch.rcy",
};

// The rows whose largest value still puts a figure out of its place on some
// page, each with what goes wrong; their faults are listed in
// build-test/pictures/largest_values_faults.txt rather than failed here.
// Every other row's largest value prints with every figure in its place.
const std::map<NumberBox, const char*> kLeft = {
    {NumberBox::HeelEndThickness, "a heel end thicker than the base: the load figure and the drawing leave the page"},
    {NumberBox::ToeEndThickness, "a toe end thicker than the base: the drawing leaves the page"},
    {NumberBox::StemTopThickness,
     "a stem top wider than its bottom: the seismic KA's angle terms run into \"1＋\", the drawing leaves the page"},
    {NumberBox::FrontBatter, "a batter wider than the stem: as the stem top"},
    {NumberBox::KeyWidth, "a key wider than the base: the drawing leaves the page"},
    {NumberBox::ToeLength, "25 m: the wall figure's surcharge label stands past the right edge"},
    {NumberBox::BackSurcharge, "200: the wall figure's top values run into each other"},
    {NumberBox::HeelLength, "60 m: the drawing's width values run into each other"},
};

}  // namespace

class LargestValuesReport : public ReportFlow {
protected:
    // Opens the file; the whole report where it opens finished, or where
    // the person's presses finish it (the bars chosen again where the wall
    // changed their forces: the largest bar at a spacing the calculation
    // admits).
    std::optional<std::vector<RecordedPage>> openAndPrint(const QString& path, bool finishOnScreens = false) {
        sh->reset();
        newDesignDroppingChanges(*mw, *sh);
        sh->reset();
        sh->setNextFileName(path);
        mw->FileOpen();
        if (lastProjectOpenResult() != ProjectOpenResult::Opened && !(finishOnScreens && finishThroughTheScreens()))
            return std::nullopt;
        RecordingSink sink;
        QString why;
        if (!runPrintJob(sink, PrintSettings{PrintRange::All, true, true, 1}, &why) || sink.jobs().size() != 1) {
            ADD_FAILURE() << path.toStdString() << " does not print: " << why.toStdString();
            return std::nullopt;
        }
        return sink.jobs()[0];
    }

    bool finishThroughTheScreens() {
        if (lastProjectOpenResult() != ProjectOpenResult::OpenedIncomplete) return false;
        sh->reset();
        const auto quiet = [this] { return sh->messages().empty() && sh->modals().empty(); };
        forms().get<Form3>().cmd3->click();   // "寸法の入力 >"
        if (!quiet()) return false;
        Form4& f4 = forms().get<Form4>();
        f4.cmd3->click();   // "安定性の検討"
        if (!quiet() || !f4.verdictsShown()) return false;
        f4.cmd1->click();   // "断面計算 >"
        if (!quiet() || !forms().exists<Form7>()) return false;
        Form7& f7 = forms().get<Form7>();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f7.row(static_cast<SectionPart>(i));
            if (!r.bar->Visible()) continue;
            const int largest = r.bar->ListCount() - 1;
            r.bar->setCurrentIndex(largest);
            emit r.bar->activated(largest);
            if (!quiet()) return false;
            const QString calc = r.calcSpacing->Caption();
            const int spacing = calc == QStringLiteral("－") ? 250 : qMin(250, calc.toInt());
            if (spacing <= 0) return false;
            r.designSpacing->setText(QString::number(spacing));
        }
        f7.cmd1->click();   // "応力度計算"
        return quiet() && designModel().SectionCalcDone == TaggedValue(1);
    }
};

TEST_F(LargestValuesReport, EveryFigureKeepsItsPlaceWithEachNumberAtItsRowsLargest) {
    const PageGeometry g = defaultPageGeometry();
    QTemporaryDir dir;
    const bool keep = qEnvironmentVariableIsSet("RCWALL_LARGEST_KEEP");
    std::set<int> printedAtLargest;   // rows printed at their largest at least once
    std::set<int> withLargest;
    int printed = 0, faultyReports = 0, comparisons = 0;
    QStringList listing;
    std::set<QString> leftFaulty;
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        const ProjectFileReadResult base = readProjectFile(fixtureDir() + QString::fromUtf8(design));
        ASSERT_TRUE(base.ok);
        // The design as it is: no fault to begin with.
        const QString asIs = dir.filePath(QStringLiteral("as-is.rcy"));
        ASSERT_TRUE(writeProjectFile(asIs, base.file).ok);
        const auto pagesAsIs = openAndPrint(asIs);
        ASSERT_TRUE(pagesAsIs.has_value()) << lastMessage().toStdString();
        for (size_t i = 0; i < pagesAsIs->size(); ++i)
            for (const QString& f : pageFaults((*pagesAsIs)[i], g))
                ADD_FAILURE() << design << " as it is, page " << i + 1 << ": " << f.toStdString();
        for (int n = 1; n <= projectfile::kAllLines; ++n) {
            const ProjectValueForm form = projectfile::lineSpec(n).form;
            if (form != ProjectValueForm::Text && form != ProjectValueForm::Caption) continue;
            const NumberRange* r = numberRangeOf(QString::fromUtf8(projectfile::lineSpec(n).control));
            if (!r || r->upper == kNoUpperBound) continue;
            withLargest.insert(int(r->box));
            const QString text = base.file.text(n);
            if (numberBoxMissing(text)) continue;   // a box the design leaves empty
            ProjectFile f = base.file;
            const QString largest = QString::number(double(r->upper), 'g', 7);
            if (text == largest) continue;
            f.setText(n, largest);
            const QString p = dir.filePath(QStringLiteral("largest.rcy"));
            ASSERT_TRUE(writeProjectFile(p, f).ok);
            const auto pages = openAndPrint(p, true);
            if (!pages) continue;   // refused by another check of the wall
            ++printed;
            // Every comparison printed reads as its verdict, at the largest values too.
            for (size_t i = 0; i < pages->size(); ++i) {
                const PrintedComparisons c = printedComparisons((*pages)[i].printedLines());
                comparisons += c.checked;
                for (const QString& wrong : c.falseOnes)
                    ADD_FAILURE() << design << " line " << n << " = " << largest.toStdString() << ", page " << i + 1
                                  << ": a printed comparison reads false: " << wrong.toStdString();
            }
            printedAtLargest.insert(int(r->box));
            QStringList faults;
            for (size_t i = 0; i < pages->size(); ++i)
                for (const QString& fault : pageFaults((*pages)[i], g))
                    faults << QStringLiteral("page %1: %2").arg(i + 1).arg(fault);
            if (faults.isEmpty()) continue;
            ++faultyReports;
            listing << QStringLiteral("%1 line %2 %3 = %4:\n  %5")
                           .arg(QString::fromUtf8(design))
                           .arg(n)
                           .arg(QString::fromUtf8(projectfile::lineSpec(n).control), largest,
                                faults.join(QStringLiteral("\n  ")));
            if (const auto left = kLeft.find(r->box); left != kLeft.end()) {
                leftFaulty.insert(left->second);
                continue;
            }
            ADD_FAILURE() << design << " line " << n << " " << projectfile::lineSpec(n).control << " = "
                          << largest.toStdString() << ": " << faults.size() << " faults, the first:\n  "
                          << faults.mid(0, 4).join(QStringLiteral("\n  ")).toStdString();
            if (keep) {
                const QString out = rctest::buildDir() + QStringLiteral("/pictures/");
                QDir().mkpath(out);
                for (size_t i = 0; i < pages->size(); ++i)
                    writePagePng((*pages)[i], g,
                                 out + QStringLiteral("largest_%1_line%2_page%3.png")
                                           .arg(QString::fromUtf8(design).section(QLatin1Char('.'), 0, 0))
                                           .arg(n)
                                           .arg(i + 1));
            }
        }
    }
    QStringList notPrinted;
    for (int b : withLargest)
        if (!printedAtLargest.count(b)) notPrinted << QString::fromUtf8(numberRange(NumberBox(b)).name);
    std::printf("largest values: %d reports printed with one number at its row's largest, %d with faults (of the rows "
                "left: %zu); rows never printed at their largest (another check refuses the wall): %s; %d printed "
                "comparisons read\n",
                printed, faultyReports, leftFaulty.size(), qPrintable(notPrinted.join(QStringLiteral(", "))), comparisons);
    const QString out = rctest::buildDir() + QStringLiteral("/pictures/");
    QDir().mkpath(out);
    QFile f(out + QStringLiteral("largest_values_faults.txt"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(listing.join(QLatin1Char('\n')).toUtf8());
    EXPECT_GT(printed, 50);
}
