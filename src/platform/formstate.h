// What the controls of a form hold: taken from a form as it was built, it
// puts a used form back to that state in place (the form registry's reset),
// and it describes a form control by control (to compare two forms).
//
// Usage:
//   FormState built = FormState::capture(form);   // right after the constructor
//   ... the form is used ...
//   built.restore(form);                           // every control as built, no reaction runs
//   EXPECT_EQ(describeControls(a), describeControls(b));
//
// Each control keeps: shown or hidden, enabled, place and size, palette,
// font, style sheet, tool tip; its text or caption, checked state, frame,
// lock and input hints; a list's entries, position and text; a label's
// colours; a line's ends, width, colour and style; a picture box's drawing
// and picture. The form keeps its caption and its drawing.
#pragma once
#include "platform/vbcanvas.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class FormState {
public:
    static FormState capture(QWidget& form);
    // Puts back every control the form had when captured (controls added
    // since are left alone). Signals are blocked meanwhile: no reaction runs.
    void restore(QWidget& form) const;

private:
    struct Control {
        QPointer<QWidget> widget;
        bool hidden = false;
        bool disabled = false;
        QRect geometry;
        bool resized = false;   // sized by code (else its first show fits it to its contents)
        bool moved = false;
        QPalette palette;
        bool ownPalette = false;
        QFont font;
        bool ownFont = false;
        bool autoFill = false;
        QString styleSheet;
        QString toolTip;
        QString text;            // line edit, button, label text; group box title
        bool checked = false;
        bool frame = false;
        bool readOnly = false;
        int maxLength = 0;
        Qt::InputMethodHints hints;
        QStringList items;       // list entries
        int currentIndex = -1;
        QString editText;
        QColor fore, back;       // label colours
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // line
        int lineWidth = 0;
        QColor lineColour;
        Qt::PenStyle lineStyle = Qt::SolidLine;
        std::optional<VbCanvas> canvas;   // picture box drawing
        QPixmap picture;
    };
    void restoreControl(const Control& c) const;

    QString m_caption;
    std::optional<VbCanvas> m_canvas;   // the form's own drawing
    std::vector<Control> m_controls;
};

// One line per control of the form (and one for the form itself), in the
// order the controls were created, with everything FormState keeps.
QStringList describeControls(const QWidget& form);
