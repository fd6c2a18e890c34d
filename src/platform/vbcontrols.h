// Controls with the behaviour the screens expect of classic form controls.
//
// Usage (inside a screen's constructor; coordinates are twips, 15 per pixel):
//   Text12 = new VbTextBox(this);  Text12->setGeometry(twipsRect(4200, 3100, 700, 285));
//   connect(Text12, &VbTextBox::enterPressed, this, [this] { Text6->setFocus(); });
//   connect(Text12, &VbTextBox::personInput,  this, [this] { invalidate(); });  // keys, paste, IME, ...
//   connect(Text12, &VbTextBox::clicked,      this, [this] { invalidate(); });
//   connect(Text12, &VbTextBox::focusLost,    this, [this] { heelRule(); });
//   Text12->setText("0");            // from code: no handler runs
//
//   opt5 = new VbOptionButton("無し", Frame3);   // buttons with the same parent form one group
//   opt6 = new VbOptionButton("有り", Frame3);   // (or put them in a VbOptionGroup explicitly)
//   connect(opt5, &VbOptionButton::clicked, this, &Form4::opt5_Click);
//   opt5->setValue(true);            // from code: clears opt6 and runs opt5_Click, as a user click does
//
//   chk_F = new VbCheckBox("フェンス有り", this);  chk_F->setValue(1);  // runs clicked when it changes
//   Combo1 = new VbComboBox(this); Combo1->AddItem("D10"); Combo1->ListIndex() == -1;
//   connect(Combo1, &VbComboBox::activated, ...);   // the person's choice only
//   Label26 = new VbLabel(this); Label26->setCaption("NG"); Label26->setForeColor(kVerdictNgColour);
//   Line46 = new VbLine(this); Line46->setPoints(4210, 2470, 4210, 2230);
//
// Visibility and enabled state are read from the control's own flag
// (Visible(), Enabled()), so they can be asked of controls of hidden forms.
#pragma once
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class VbCanvas;

// ---- colours shared by the screens ----------------------------------------
inline const QColor kVerdictOkColour = QColor(0, 0, 0);        // "O.K" and plain values
inline const QColor kVerdictNgColour = QColor(255, 0, 255);    // "NG" and values over their allowable
inline const QColor kDialogHeadingColour = QColor(0, 128, 0);  // green headings inside dialogs

// ---- twips: the unit of every position the screens give ---------------------
inline constexpr double kTwipsPerPixel = 15.0;   // 1440 twips per inch at 96 pixels per inch
inline int twipsToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
inline QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// A control's own visibility flag: true unless the control itself was hidden,
// whatever its form's state.
inline bool vbVisible(const QWidget* w) { return w && !w->isHidden(); }
inline bool vbEnabled(const QWidget* w) { return w && !w->testAttribute(Qt::WA_Disabled); }

// ---- the person's changes, noticed in one place ----------------------------
// Called with the control for every change of a control's value that a
// person makes: a text box's text edited (keys, paste, cut, drop, undo, an
// input method), a list's choice, an option button or a check box clicked. Never for changes made by code. One hook for the program (the
// main window notes that the design changed); nullptr for none.
void setPersonEditHook(std::function<void(QWidget* control)> hook);

// ---- text box ---------------------------------------------------------------
// Input method wish of a box; the desktop may or may not honour it.
enum class ImeMode { NoControl, Off, Hiragana, FullWidthAlpha };

class VbTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit VbTextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // setText(...) (inherited) raises none of the box's signals except Qt's textChanged.

    // Selection as the screens read it.
    int SelStart() const;
    int SelLength() const;
    void setSel(int start, int length);

    // Double click puts the caret at this position (or at the end of a
    // shorter text) and selects from there to the end. Default 10.
    void setDoubleClickCaret(int position) { m_dblClickCaret = position; }
    int doubleClickCaret() const { return m_dblClickCaret; }

    // Whether getting the focus and a click select the whole text (default on;
    // some dialog boxes have no focus behaviour).
    void setSelectOnFocus(bool on) { m_selectOnFocus = on; }

    // Single border (typed value) or none (value the program fills).
    void setBorder(bool single) { setFrame(single); }
    bool Border() const { return hasFrame(); }

    // A locked box keeps its text against typing.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool Locked() const { return isReadOnly(); }

    void setImeMode(ImeMode mode);

    // Focus for an input error: the box gets the focus (its focus signals run)
    // with the caret at 0 and nothing selected, also when the window gets
    // activated only later.
    void focusWithCaretAtStart();

    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }

signals:
    // Enter (Return or keypad Enter) reached the box. It is swallowed: no
    // character is inserted and no dialog default button fires. The screen
    // moves along its Enter chain here.
    void enterPressed();
    // Every key that reaches the box (characters, Backspace, Delete, Enter,
    // Ctrl+letter), emitted after the key has been handled (for Enter after
    // enterPressed), for the screen's invalidation.
    void keyPressed(int key);
    // A click in the box, after the whole text has been selected.
    void clicked();
    void doubleClicked();
    // The person changed the text (typing, deletion, paste, cut, drag and
    // drop, undo, redo, an input method's commit); never setText.
    void edited();
    // The person's input reached the box: a key (as keyPressed, Enter
    // included, whether or not the text changed) or a change of the text
    // without such a key (paste or cut from the context menu or by a key
    // that is not announced, drag and drop, undo from the menu, an input
    // method's commit). Once per action, after keyPressed and edited; never
    // for setText. Every screen withdraws the results a box feeds on this.
    void personInput();
    // The focus moved in or out of the box (not when only the window was
    // deactivated or a popup opened).
    void focusGained();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int m_dblClickCaret = 10;
    bool m_selectOnFocus = true;
    bool m_caretAtStartPending = false;
    bool m_ignoreNextRelease = false;
    bool m_inKey = false;          // inside keyPressEvent
    bool m_changedInKey = false;   // the text changed during that key
};

// ---- option buttons ---------------------------------------------------------
class VbOptionButton;

// An exclusive group of option buttons that can also have no member selected.
// Option buttons without an explicit group form one group with the other
// ungrouped option buttons of the same parent widget (as in a frame).
class VbOptionGroup : public QObject {
    Q_OBJECT
public:
    explicit VbOptionGroup(QObject* parent = nullptr) : QObject(parent) {}
    VbOptionGroup(std::initializer_list<VbOptionButton*> buttons, QObject* parent = nullptr);
    void add(VbOptionButton* b);
    QList<VbOptionButton*> buttons() const;
    VbOptionButton* selected() const;   // nullptr when none
    void clear();                       // no member selected; runs no click behaviour

private:
    QList<QPointer<VbOptionButton>> m_buttons;
};

class VbOptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit VbOptionButton(const QString& caption = {}, QWidget* parent = nullptr);
    explicit VbOptionButton(QWidget* parent) : VbOptionButton(QString(), parent) {}

    bool Value() const { return isChecked(); }
    // true: the others of the group are cleared and, when the button was not
    // selected before, clicked() is emitted exactly as for a person's click.
    // false: the button is cleared; nothing runs.
    void setValue(bool v);

    void setGroup(VbOptionGroup* g);
    VbOptionGroup* group() const { return m_group; }
    // The other members of this button's group.
    QList<VbOptionButton*> groupMates() const;

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }

    // A person's click (mouse, Space) always selects the button, clears the
    // others and emits clicked(), also when it was already selected.
    // (clicked(bool) is QAbstractButton's signal.)

    // While clicked() runs: true when a person's click selected the button
    // and it was not selected before; false for a click on the selected
    // button and for a selection from code (setValue).
    bool newlyChosenByPerson() const { return m_newlyChosenByPerson; }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;

private:
    void clearMates();
    QPointer<VbOptionGroup> m_group;
    bool m_newlyChosenByPerson = false;
};

// ---- check box valued 0 or 1 ------------------------------------------------
class VbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit VbCheckBox(const QString& caption = {}, QWidget* parent = nullptr);
    explicit VbCheckBox(QWidget* parent) : VbCheckBox(QString(), parent) {}

    int Value() const { return isChecked() ? 1 : 0; }
    // From code: when the value changes, clicked() is emitted as for a
    // person's click. Any value other than 0 counts as 1.
    void setValue(int v);

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;
};

// ---- combo box --------------------------------------------------------------
// activated(int) (QComboBox's) is the person's choice, by mouse or keyboard.
// Nothing is emitted for changes made by code.
// The mouse wheel changes the choice only of a list the person has focused
// (a click or Tab) or opened: over any other list it scrolls the screen, so
// that scrolling past a bar list never chooses a bar.
class VbComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit VbComboBox(QWidget* parent = nullptr);

    // -1 when nothing is chosen (also when the text of an editable list was
    // typed rather than chosen).
    int ListIndex() const;
    void setListIndex(int i);   // out of range gives -1
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    QString Text() const { return currentText(); }
    // "" empties the choice (ListIndex -1); an item's text chooses it.
    void setText(const QString& t);

    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }

signals:
    void enterPressed();          // Enter is swallowed
    void keyPressed(int key);     // every key that reaches the list, Enter included

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// ---- label ------------------------------------------------------------------
class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(const QString& caption = {}, QWidget* parent = nullptr);
    explicit VbLabel(QWidget* parent) : VbLabel(QString(), parent) {}

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    QColor ForeColor() const { return m_fore; }
    void setForeColor(const QColor& c);
    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor& c);   // an invalid colour makes the label transparent
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }

private:
    void applyPalette();
    QColor m_fore = kVerdictOkColour;
    QColor m_back;
};

// ---- frame and command button -----------------------------------------------
class VbFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit VbFrame(const QString& caption = {}, QWidget* parent = nullptr) : QGroupBox(caption, parent) {}
    explicit VbFrame(QWidget* parent) : VbFrame(QString(), parent) {}
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }
};

// Enter or Space on a focused button presses it; the button never turns into
// a dialog's default button by itself. Use clicked() for its behaviour.
class VbCommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit VbCommandButton(const QString& caption = {}, QWidget* parent = nullptr);
    explicit VbCommandButton(QWidget* parent) : VbCommandButton(QString(), parent) {}
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// ---- line shape -------------------------------------------------------------
// A straight line between two points of its container, in twips. It takes no
// mouse input. Its visibility is its own flag.
class VbLine : public QWidget {
    Q_OBJECT
public:
    explicit VbLine(QWidget* parent = nullptr);
    VbLine(double x1, double y1, double x2, double y2, QWidget* parent);

    void setPoints(double x1, double y1, double x2, double y2);
    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    void setBorderWidth(int pixels);
    int BorderWidth() const { return m_width; }
    void setBorderColor(const QColor& c);
    QColor BorderColor() const { return m_colour; }
    void setBorderStyle(Qt::PenStyle s);
    Qt::PenStyle BorderStyle() const { return m_style; }
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void relayout();
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_width = 1;
    QColor m_colour = Qt::black;
    Qt::PenStyle m_style = Qt::SolidLine;
};

// ---- picture box -------------------------------------------------------------
// A surface whose drawing persists until Cls: lines and texts drawn through
// canvas() are kept (and can be read back by tests) and repainted whenever
// the box is shown. An optional fixed picture lies beneath.
class VbPictureBox : public QFrame {
    Q_OBJECT
public:
    explicit VbPictureBox(QWidget* parent = nullptr);
    ~VbPictureBox() override;

    VbCanvas& canvas() { return *m_canvas; }
    const VbCanvas& canvas() const { return *m_canvas; }
    void Cls();

    void setPicture(const QPixmap& p);
    QPixmap Picture() const { return m_picture; }
    void setBorder(bool single);
    void setBackColor(const QColor& c);
    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<VbCanvas> m_canvas;
    QPixmap m_picture;
    QColor m_back = Qt::white;
};
