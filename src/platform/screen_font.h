// The font of the screens and dialogs (not of the report, which has its own).
#pragma once
#include <QFont>

// Half-width letters and digits in DejaVu Sans Mono, everything else in IPA
// Gothic, at the screens' size of 9 points (12 pixels on a 96-dpi desktop).
// IPA Gothic's own half-width glyphs at that size draw the decimal point as
// a square blot that reads as a comma ("95.241" as "95,241"); the fixed-pitch
// DejaVu face keeps a round point and a comma with a tail, and its digits
// line up in columns. Naming both faces, rather than the desktop's "Sans
// Serif", gives the same screens whatever the desktop's language: with a
// Japanese locale fontconfig would answer IPA Gothic for all of it.
QFont screenFont(double pointSize = 9);

// Makes screenFont() the application's font, so every screen, dialog and
// Qt's own dialogs use it, and draws the fixed-pitch "ＭＳ ゴシック" the
// section screen names in the same two faces. Called once at start-up,
// after the application.
void installScreenFont();
