// Small helpers shared by the tests.
#pragma once
#include <QString>

namespace rctest {
// Folder of the build, where tests leave pictures for a person to look at.
// Defined once in the shared main, so that no other test object depends on
// where the tree or the build lies.
QString buildDir();
QString sourceDir();
}
