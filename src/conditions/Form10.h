// Reference tables of building practice: a modeless child window of
// the main window, opened from the reference menu while the File and
// reference menus are off and the toolbar hidden. Closing it (its "閉じる" or
// the window's close box) discards it and gives the menus and toolbar back.
#pragma once
#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

#include <QList>

class Form10 : public VbForm {
    Q_OBJECT
public:
    Form10();

    VbLabel* Heading = nullptr;         // first heading "◎ 宅地造成等規制法"
    VbCommandButton* cmd1 = nullptr;    // "閉じる"

    // Every fixed text of the window, in reading order (table titles, cells, notes).
    QList<VbLabel*> texts() const { return m_texts; }
    // The first label with exactly this caption, or nullptr.
    VbLabel* findText(const QString& caption) const;

    void Form_Unload() override;

private slots:
    void cmd1_Click();

private:
    QList<VbLabel*> m_texts;
};
