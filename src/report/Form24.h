// The drawing viewer: the reinforcement drawing on screen, opened from the
// section-design screen's "略配筋図" button. A page viewer with only the
// Print and Close menus, outside the Previous/Next chain of the report pages.
//
// Usage (the section-design screen's drawing button):
//   void Form7::cmd7_Click() { Form24::openDrawing(drawingChoices()); }
#pragma once
#include "drawing/reinforcement_drawing.h"
#include "report/FormPageViewer.h"

class Form24 : public PageViewer {
    Q_OBJECT
public:
    Form24();

    // Hides the main window's toolbar, shows the viewer (creating it on first
    // use, reusing it afterwards) at the top left of the main window, clears
    // its canvas, makes the canvas the report's output surface and draws the
    // reinforcement drawing of the current design with the screen's choices.
    static void openDrawing(const DrawingChoices& choices);

    // Closing the drawing viewer, by its Close menu or with the main window,
    // closes the page viewers of the report and the drawing viewer itself.
    bool Form_QueryUnload() override;

private slots:
    // "閉じる(&C)": closes the drawing viewer, then shows the toolbar again.
    void Men_Cls_Click24();
};
