// A new, opened or closed design takes down the viewers of the design it
// replaces: every page viewer and the drawing viewer, with the toolbar given
// back, so that no page of the old design stays on screen.
#include "report/Form24.h"
#include "report/FormImage.h"
#include "report_flow_fixture.h"

#include <QTemporaryDir>
#include <functional>

namespace {

class ViewersOfTheOldDesign : public ReportFlow {
protected:
    // The section summary and the stem sheet in their viewers and the
    // drawing in its own, as the engineer leaves them open.
    void openEveryKindOfViewer() {
        mw->FileImage();
        ASSERT_EQ(shownViewers(), QStringList{"Form6"});
        pageViewer(ReportPage::SectionSummary).Men_Nex->trigger();
        ASSERT_EQ(shownViewers(), QStringList{"Form8"});
        Form24::openDrawing(forms().get<Form7>().drawingChoices());
        ASSERT_TRUE(forms().exists<Form24>());
        ASSERT_FALSE(mw->toolbarVisible());
    }
};

}  // namespace

TEST_F(ViewersOfTheOldDesign, NewOpenAndCloseTakeThemDownFirst) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wall.rcy"));
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"File>New", [this] { mw->Men_FNew->trigger(); }},
        {"File>Open",
         [this, &path] {
             sh->setNextFileName(path);
             mw->Men_FOpn->trigger();
         }},
        {"File>Close",
         [this] {
             sh->setNextAnswer(MsgAnswer::OK);
             mw->Men_FCls->trigger();
         }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        buildDesign();
        sectionDesign();
        // Saved, so that the commands have nothing to ask about.
        if (QFile::exists(path)) sh->setNextAnswer(MsgAnswer::Yes);   // replace it
        sh->setNextFileName(path);
        mw->Men_FSav_Click();
        ASSERT_TRUE(QFile::exists(path));
        ASSERT_EQ(sh->pendingAnswers(), 0u);
        openEveryKindOfViewer();
        if (HasFatalFailure()) return;
        sh->reset();
        c.run();
        FormRegistry::flushDiscarded();
        EXPECT_EQ(shownViewers(), QStringList());
        EXPECT_FALSE(anyPageViewerOpen());
        EXPECT_FALSE(forms().exists<Form24>());
        EXPECT_TRUE(mw->toolbarVisible());
    }
}
