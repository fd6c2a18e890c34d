// Small helpers shared by the tests.
#pragma once
#include <QString>

namespace rctest {
// Folder of the build, where tests leave pictures for a person to look at.
inline QString buildDir() { return QStringLiteral(RCWALL_BUILD_DIR); }
inline QString sourceDir() { return QStringLiteral(RCWALL_SOURCE_DIR); }
}
