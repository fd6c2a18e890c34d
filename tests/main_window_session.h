// The real main window as the program starts it, with the form registry
// attached to it, for the tests that drive the whole program; and taken down
// again so the next test starts from nothing.
#pragma once
#include "app/MDIForm1.h"
#include "app/unsaved_changes.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "report/page_surface.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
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

// File>New over a design built before that is not kept: いいえ to
// "変更を保存しますか？" when the design changed since it was opened or saved,
// and that question forgotten, so the new design starts with nothing asked.
inline void newDesignDroppingChanges(MDIForm1& mw, ScriptedShell& sh) {
    if (!designChangedSinceSaved()) {
        mw.FileNew();
        return;
    }
    ASSERT_EQ(sh.pendingAnswers(), 0u);
    sh.setNextAnswer(MsgAnswer::No);
    mw.FileNew();
    ASSERT_EQ(sh.messageTexts().value(sh.messageTexts().size() - 1), QStringLiteral("変更を保存しますか？"));
    sh.reset();
}
