// Shared main for every test program: a headless QApplication with the
// program's font substitutions, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

#include "test_support.h"

namespace rctest {
QString buildDir() { return QStringLiteral(RCWALL_BUILD_DIR); }
QString sourceDir() { return QStringLiteral(RCWALL_SOURCE_DIR); }
}

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
