// rcwall-render IN.rcy OUT.pdf
//
// Opens IN in the program's main window, offscreen, through File>Open as a
// person would (every message box answered by a scripted shell, none shown),
// so the design is applied and every calculation replayed, then prints the
// whole report ("設計条件・安定計算・断面計算" with the reinforcement drawing,
// page numbers from 1) through File>Print into the PDF file OUT on A4. OUT
// is replaced only by a complete report.
//
// Exit status: 0 done; 1 the file was refused (its message on stderr); 2 the
// report could not be printed (the message on stderr); 3 the replay could
// not complete the design (its message on stderr), nothing printed; 64 wrong
// arguments.
#include "app/MDIForm1.h"
#include "app/report_render.h"
#include "platform/formregistry.h"
#include "platform/savefile.h"
#include "platform/shell.h"
#include "report/page_surface.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

void sayOneLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "rcwall-render: %s\n", line.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rcwall-render IN.rcy OUT.pdf\n");
        return 64;
    }
    const QString in = args[1], out = args[2];
    installReportFonts();

    ScriptedShell sh;
    setShell(&sh);
    int rc = 0;
    {
        auto mw = std::make_unique<MDIForm1>();
        forms().setMdiArea(mw->mdiArea());
        forms().setDialogParent(mw.get());
        MDIForm1::setQuitHook([] {});
        mw->MDIForm_Load();

        QString why;
        switch (renderProjectToPdf(*mw, sh, in, out, &why)) {
        case RenderResult::Done: break;
        case RenderResult::Refused: rc = 1; break;
        case RenderResult::NotPrinted: rc = 2; break;
        case RenderResult::Incomplete: rc = 3; break;
        }
        if (rc != 0) sayOneLine(why);

        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
    }
    setShell(nullptr);
    return rc;
}
