#include "app/MDIForm1.h"
#include "platform/formregistry.h"
#include "platform/savefile.h"
#include "platform/screen_font.h"
#include "platform/shell.h"
#include "report/page_surface.h"

#include <QApplication>
#include <QStyle>
#include <memory>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    // The title of message boxes that have none of their own.
    QApplication::setApplicationName(QStringLiteral("ルミナフ"));
    // One icon for the program and every window it opens.
    QApplication::setWindowIcon(app.style()->standardIcon(QStyle::SP_DesktopIcon));
    installScreenFont();
    installReportFonts();
    installJapaneseQtTranslations();

    auto window = std::make_unique<MDIForm1>();
    forms().setMdiArea(window->mdiArea());
    forms().setDialogParent(window.get());
    window->MDIForm_Load();
    const int rc = app.exec();
    // Screens and dialogs are children of the main window: they go with it,
    // while the application still exists.
    window.reset();
    return rc;
}
