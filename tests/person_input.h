// Text put into a box by the person without typing it key by key: the ways
// a box's text changes besides the keyboard.
#pragma once
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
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
// A middle-button click pastes the desktop's selection (X11) into the box.
// Where the desktop has no selection (offscreen), the box is given the text
// as the line edit's middle-click gives it: inserted at the caret.
inline void pasteByMiddleButton(VbTextBox* b, const QString& text) {
    QClipboard* clip = QApplication::clipboard();
    if (clip->supportsSelection()) {
        clip->setText(text, QClipboard::Selection);
        const QPoint at(b->width() - 2, b->height() / 2);
        QTest::mouseClick(b, Qt::MiddleButton, Qt::NoModifier, at);
    } else {
        b->deselect();
        b->insert(text);
    }
}
// Text dragged from another program and dropped at the end of the box.
inline void dropText(VbTextBox* b, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at(b->width() - 2, b->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &drop);
}
// An input method (Japanese conversion) commits `text` into the box.
inline void commitInputMethod(VbTextBox* b, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(b, &e);
}

}  // namespace rctest
