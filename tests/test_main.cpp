// Shared main for every test program: a headless QApplication with the
// screens' font, as the program sets it, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

#include "platform/screen_font.h"
#include "test_support.h"

namespace rctest {
QString buildDir() { return QStringLiteral(RCWALL_BUILD_DIR); }
QString sourceDir() { return QStringLiteral(RCWALL_SOURCE_DIR); }
}

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    installScreenFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
