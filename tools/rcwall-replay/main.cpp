// rcwall-replay IN.rcy OUT.rcy
//
// Opens IN in the program's main window, offscreen, through File>Open as a
// person would (every message box answered by a scripted shell, none shown),
// so the design is applied and every calculation replayed, then writes OUT
// with the writer Save-as uses.
//
// Exit status: 0 done; 1 the file was refused (its message on stderr); 2 OUT
// could not be written; 3 OUT written, but the replay could not complete the
// design (its message on stderr); 64 wrong arguments.
#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "platform/formregistry.h"
#include "platform/savefile.h"
#include "platform/shell.h"
#include "projectfile/project_file.h"

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

void sayOneLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "rcwall-replay: %s\n", line.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rcwall-replay IN.rcy OUT.rcy\n");
        return 64;
    }
    const QString in = args[1], out = args[2];

    ScriptedShell sh;
    setShell(&sh);
    int rc = 0;
    {
        auto mw = std::make_unique<MDIForm1>();
        forms().setMdiArea(mw->mdiArea());
        forms().setDialogParent(mw.get());
        MDIForm1::setQuitHook([] {});
        mw->MDIForm_Load();

        sh.setNextFileName(in);
        mw->Men_FOpn->trigger();
        const ProjectOpenResult opened = lastProjectOpenResult();
        const QString message = sh.lastMessage() ? sh.lastMessage()->text : QString();
        if (opened == ProjectOpenResult::Refused || opened == ProjectOpenResult::Cancelled) {
            sayOneLine(message.isEmpty() ? QStringLiteral("cannot open ") + in : message);
            rc = 1;
        } else {
            const ProjectFileWriteResult w = writeProjectFile(out, projectFileFromScreens());
            if (!w.ok) {
                sayOneLine(out + QStringLiteral(": ") + w.reason);
                rc = 2;
            } else if (opened == ProjectOpenResult::OpenedIncomplete) {
                sayOneLine(message);
                rc = 3;
            }
        }
        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
    }
    setShell(nullptr);
    return rc;
}
