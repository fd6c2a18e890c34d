// The real main window as the program starts it, with the form registry
// attached to it, for the tests that drive the whole program; and taken down
// again so the next test starts from nothing.
#pragma once
#include "app/MDIForm1.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "report/page_surface.h"

#include <QApplication>
#include <QTest>
#include <memory>

// A fresh model and registry, the report fonts, and the main window loaded
// (with the quit hook disarmed). `activate`: made the active window too, for
// tests whose keys and focus depend on it.
inline std::unique_ptr<MDIForm1> startMainWindow(bool activate = false) {
    installReportFonts();
    forms().discardAll();
    FormRegistry::flushDiscarded();
    designModel().resetToStartValues();
    auto mw = std::make_unique<MDIForm1>();
    forms().setMdiArea(mw->mdiArea());
    forms().setDialogParent(mw.get());
    MDIForm1::setQuitHook([] {});
    mw->MDIForm_Load();
    if (activate) {
        mw->activateWindow();
        QApplication::setActiveWindow(mw.get());
        (void)QTest::qWaitForWindowActive(mw.get());
    }
    return mw;
}

// Every form discarded, the registry detached and the window destroyed.
inline void stopMainWindow(std::unique_ptr<MDIForm1>& mw) {
    forms().discardAll();
    FormRegistry::flushDiscarded();
    forms().setMdiArea(nullptr);
    forms().setDialogParent(nullptr);
    MDIForm1::setQuitHook(nullptr);
    mw.reset();
    designModel().PageTarget = nullptr;
}
