// File>Open with its replay, then the save of the same design, in an
// offscreen main window: the road-practice seismic wall with heel, toe and
// shear key of the test fixtures.
#include <benchmark/benchmark.h>

#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "projectfile/project_file.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

void OpenReplaySave(benchmark::State& state) {
    ScriptedShell sh;
    setShell(&sh);
    auto mw = std::make_unique<MDIForm1>();
    forms().setMdiArea(mw->mdiArea());
    forms().setDialogParent(mw.get());
    mw->MDIForm_Load();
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
    forms().discardAll();
    FormRegistry::flushDiscarded();
    forms().setMdiArea(nullptr);
    forms().setDialogParent(nullptr);
    mw.reset();
    setShell(nullptr);
}
BENCHMARK(OpenReplaySave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
