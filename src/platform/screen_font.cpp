#include "platform/screen_font.h"

#include <QApplication>
#include <QStringList>

namespace {
const QStringList& screenFamilies() {
    static const QStringList families{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("IPAGothic")};
    return families;
}
// The fixed-pitch Windows Gothic the section screen and the shear-key
// diagram are drawn in.
const char* const kFixedGothicNames[] = {"ＭＳ ゴシック", "ＭＳ　ゴシック", "MS Gothic", "MS ゴシック"};
}  // namespace

QFont screenFont(double pointSize) {
    QFont f;
    f.setFamilies(screenFamilies());
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(pointSize);
    // Outlines fitted to the pixel rows only, as most desktops draw them: the
    // comma keeps the tail that sets it apart from the point (full hinting
    // or none both shorten it to a pixel at this size).
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

void installScreenFont() {
    QApplication::setFont(screenFont());
    // The Windows fixed-pitch Gothic named by the screens is drawn as the
    // screens' font: its own substitute, IPA Gothic alone, blots the point.
    // (The report does not go through these names: it maps them itself.)
    for (const char* n : kFixedGothicNames) {
        const QString name = QString::fromUtf8(n);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, screenFamilies());
    }
}
