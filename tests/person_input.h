// Text put into a box by the person without typing it key by key: the ways
// a box's text changes besides the keyboard.
#pragma once
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include "platform/vbcontrols.h"

namespace rctest {

// Paste from the box's context menu (the clipboard holds `text`).
inline void pasteFromMenu(VbTextBox* b, const QString& text) {
    QApplication::clipboard()->setText(text);
    b->paste();
}
// Ctrl+V in the box.
inline void pasteByKey(VbTextBox* b, const QString& text) {
    QApplication::clipboard()->setText(text);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
}
// An input method (Japanese conversion) commits `text` into the box.
inline void commitInputMethod(VbTextBox* b, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(b, &e);
}

}  // namespace rctest
