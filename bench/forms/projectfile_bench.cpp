// File>Open with its replay, then the save of the same design, in an
// offscreen main window: the road-practice seismic wall with heel, toe and
// shear key of the test fixtures, section design included. Beside it, what
// the open spends on resetting the three input screens alone, and what
// destroying and building them again would cost instead.
#include <benchmark/benchmark.h>

#include "bench_window.h"

#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "platform/formregistry.h"
#include "conditions/Form3.h"
#include "platform/shell.h"
#include "projectfile/project_file.h"
#include "section/Form7.h"
#include "stability/Form4.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

void OpenReplaySave(benchmark::State& state) {
    BenchWindow w;
    QTemporaryDir dir;
    const QString in = QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/projectfile/road_seismic_key.rcy");
    const QString out = dir.filePath(QStringLiteral("out.rcy"));
    for (auto _ : state) {
        if (openProjectFilePath(in) != ProjectOpenResult::Opened) {
            state.SkipWithError("the fixture did not open");
            break;
        }
        if (!writeProjectFile(out, projectFileFromScreens()).ok) {
            state.SkipWithError("the design was not written");
            break;
        }
        // What the event loop does between two commands: the screens the open
        // replaced go, and the posted paint and layout requests are handled.
        FormRegistry::flushDiscarded();
        QApplication::processEvents();
    }
}
BENCHMARK(OpenReplaySave)->Unit(benchmark::kMillisecond);

// The reset of File>Open alone: the three input screens reset and taken
// again (their load steps run again).
void ResetInputScreens(benchmark::State& state) {
    BenchWindow w;
    if (openProjectFilePath(QStringLiteral(RCWALL_SOURCE_DIR "/tests/fixtures/projectfile/road_seismic_key.rcy")) !=
        ProjectOpenResult::Opened)
        state.SkipWithError("the fixture did not open");
    for (auto _ : state) {
        forms().reset<Form3>();
        forms().reset<Form4>();
        forms().reset<Form7>();
        benchmark::DoNotOptimize(&forms().get<Form3>());
        benchmark::DoNotOptimize(&forms().get<Form4>());
        benchmark::DoNotOptimize(&forms().get<Form7>());
        QApplication::processEvents();
    }
}
BENCHMARK(ResetInputScreens)->Unit(benchmark::kMillisecond);

// For comparison: the three input screens discarded and built again with
// their load steps.
void RecreateInputScreens(benchmark::State& state) {
    BenchWindow w;
    for (auto _ : state) {
        forms().discard<Form3>();
        forms().discard<Form4>();
        forms().discard<Form7>();
        benchmark::DoNotOptimize(&forms().get<Form3>());
        benchmark::DoNotOptimize(&forms().get<Form4>());
        benchmark::DoNotOptimize(&forms().get<Form7>());
        FormRegistry::flushDiscarded();
        QApplication::processEvents();
    }
}
BENCHMARK(RecreateInputScreens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
