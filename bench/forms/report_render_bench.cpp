// The whole report to a PDF file in an offscreen main window: the
// road-practice seismic wall with heel, toe and shear key of the test
// fixtures, opened and replayed, then printed through File>Print
// ("設計条件・安定計算・断面計算" with the drawing, numbered from 1).
#include <benchmark/benchmark.h>

#include "bench_window.h"

#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "app/report_render.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/Form15.h"
#include "report/page_surface.h"
#include "report/print_sink.h"
#include "section/Form7.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace {

const QString kFixture = QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/projectfile/road_seismic_key.rcy");

// Open, replay and print, each iteration from the file.
void openReplayRender(benchmark::State& state, const QString& in) {
    BenchWindow w;
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QString why;
        if (renderProjectToPdf(*w.mw, w.sh, in, out, &why) != RenderResult::Done) {
            static std::string message;   // the benchmark library keeps the pointer
            message = why.toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        FormRegistry::flushDiscarded();
        QApplication::processEvents();
    }
}

void OpenReplayRender(benchmark::State& state) { openReplayRender(state, kFixture); }
BENCHMARK(OpenReplayRender)->Unit(benchmark::kMillisecond);

// The same for a tall wall on a narrow base, whose values under the base
// fan out on leaders below it.
void OpenReplayRenderCrowdedBase(benchmark::State& state) {
    openReplayRender(state, QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/figures/h-slope-14.rcy"));
}
BENCHMARK(OpenReplayRenderCrowdedBase)->Unit(benchmark::kMillisecond);

// A front soil too thin for its mark under the front surcharge's labels: the
// wall figure is laid out twice, the second time with the labels risen.
void OpenReplayRenderFrontSoilUnderLabels(benchmark::State& state) {
    openReplayRender(state, QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/figures/front-soil-mark-behind-stem.rcy"));
}
BENCHMARK(OpenReplayRenderFrontSoilUnderLabels)->Unit(benchmark::kMillisecond);

// A narrow base whose parts' values leave the rows beside its ends, and a
// section figure whose half rows' leaders find no slanting plan clear of the
// others: the rows are planned again with leaders that may cross a row
// nearly upright.
void OpenReplayRenderRowsBesideTheEnds(benchmark::State& state) {
    openReplayRender(state,
                     QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/figures/rows-emptied-heel-and-base-width-led.rcy"));
}
BENCHMARK(OpenReplayRenderRowsBesideTheEnds)->Unit(benchmark::kMillisecond);
void OpenReplayRenderTangledHalfRows(benchmark::State& state) {
    openReplayRender(state,
                     QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/figures/section-values-on-tangled-leaders.rcy"));
}
BENCHMARK(OpenReplayRenderTangledHalfRows)->Unit(benchmark::kMillisecond);

// The print job alone: the design opened once, its section design done on
// the section screen (D13 at 150 everywhere), then the whole report printed
// to a PDF file in each iteration.
void RenderWholeReport(benchmark::State& state) {
    BenchWindow w;
    if (openProjectFilePath(kFixture) != ProjectOpenResult::Opened) {
        state.SkipWithError("the fixture did not open");
        return;
    }
    forms().get<Form4>().cmd1->click();   // "断面計算 >"
    Form7& f7 = forms().get<Form7>();
    for (SectionPart p : {SectionPart::A, SectionPart::B, SectionPart::C, SectionPart::D, SectionPart::E, SectionPart::F, SectionPart::G}) {
        const Form7::Row r = f7.row(p);
        if (!r.designSpacing->Visible()) continue;
        const int i = r.bar->findText(QStringLiteral("  D13"));
        r.bar->setCurrentIndex(i);
        emit r.bar->activated(i);
        r.designSpacing->setText(QStringLiteral("150"));
    }
    f7.cmd1->click();   // "応力度計算"
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("report.pdf"));
    PdfFileSink pdf(out, pdfA4PageGeometry());
    ScopedPrintSink toPdf(&pdf);
    for (auto _ : state) {
        const size_t before = w.sh.messages().size();
        w.sh.onNextModal<Form15>([](Form15& d) {
            d.opt5->click();
            if (d.chk3->Value() == 0) d.chk3->click();
            if (d.chk_P->Value() == 0) d.chk_P->click();
            d.txt_P->setText(QStringLiteral("1"));
            d.cmd1->click();
        });
        w.mw->Men_FPrn_Click();
        if (w.sh.messages().size() != before) {
            static std::string message;
            message = w.sh.lastMessage()->text.toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
    }
}
BENCHMARK(RenderWholeReport)->Unit(benchmark::kMillisecond);

}  // namespace
