// The offscreen main window a screen benchmark runs in: the scripted shell
// in use, the main window loaded, and everything taken down again after.
#pragma once

#include "app/MDIForm1.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/page_surface.h"

#include <memory>

struct BenchWindow {
    ScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
    BenchWindow() {
        installReportFonts();
        setShell(&sh);
        mw = std::make_unique<MDIForm1>();
        forms().setMdiArea(mw->mdiArea());
        forms().setDialogParent(mw.get());
        MDIForm1::setQuitHook([] {});
        mw->MDIForm_Load();
    }
    ~BenchWindow() {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
        mw.reset();
        MDIForm1::setQuitHook(nullptr);
        setShell(nullptr);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
};
