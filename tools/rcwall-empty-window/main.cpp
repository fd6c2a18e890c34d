// rcwall-empty-window
//
// The yardstick for the whole-process comparison (bench/compare.sh): an
// empty Qt Widgets window, offscreen, that quits as soon as it has been
// shown. What it costs is what any Qt Widgets program pays to start, show a
// window and end.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    // Queued behind the show: the window is shown (and painted) first.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
