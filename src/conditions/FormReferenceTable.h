// A reference-table window: a modeless child window of the main window,
// opened from the reference menu while the File and reference menus are off
// and the toolbar hidden. Closing it (its "閉じる" or the window's close box)
// discards it and gives the menus and toolbar back.
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

#include <QList>
#include <QPointer>

class ReferenceTableWindow : public VbForm {
    Q_OBJECT
public:
    ReferenceTableWindow();

    VbLabel* Heading = nullptr;         // the first heading of the window
    VbCommandButton* cmd1 = nullptr;    // "閉じる"

    // Every fixed text of the window, in reading order (table titles, cells, notes).
    QList<VbLabel*> texts() const { return m_texts; }
    // The first label with exactly this caption (the line breaks of a
    // wrapped cell aside), or nullptr.
    VbLabel* findText(const QString& caption) const;

    void Form_Unload() override;

protected:
    QList<VbLabel*> m_texts;

private:
    // The screen that was active when the table opened over it: it is made
    // active again when the table closes, or the window system would pick
    // the next window of its own (the design-conditions screen, which then
    // hides the later screens).
    QPointer<QWidget> m_screenBefore;

private slots:
    void cmd1_Click();
};
