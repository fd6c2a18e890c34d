#include "platform/vbcontrols.h"
#include "platform/vbcanvas.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
std::function<void(QWidget*)>& personEditHook() {
    static std::function<void(QWidget*)> hook;
    return hook;
}

void notePersonEdit(QWidget* control) {
    if (const auto& hook = personEditHook())
        hook(control);
}
}  // namespace

void setPersonEditHook(std::function<void(QWidget*)> hook) { personEditHook() = std::move(hook); }

namespace {
// The keys of a text box or a list: Enter is swallowed and announced
// (enterPressed, then keyPressed while the control still exists); any other
// key that reaches the control (a character, Backspace, Delete) is handled
// by the control first and announced after. True when the key was
// announced (it reached the control).
template <class Control, class Handle>
bool routeKey(Control* control, QKeyEvent* e, Handle handleAsUsual) {
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        e->accept();
        QPointer<Control> self(control);
        emit control->enterPressed();
        if (self)
            emit control->keyPressed(key);
        return true;
    }
    // Escape belongs to the window (a dialog's "キャンセル"), not to the control.
    const bool reaches = key != Qt::Key_Escape &&
                         (!e->text().isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete);
    handleAsUsual();
    if (reaches)
        emit control->keyPressed(key);
    return reaches;
}
}  // namespace

// ---- VbTextBox --------------------------------------------------------------

VbTextBox::VbTextBox(QWidget* parent) : QLineEdit(parent) {
    // Qt reports every change the person makes (typing, paste and cut by key
    // or menu, drag and drop, undo and redo, an input method's commit) as
    // textEdited, and none made by setText. A change inside a key's handling
    // is announced with the key, once, after keyPressed.
    connect(this, &QLineEdit::textEdited, this, [this] {
        notePersonEdit(this);
        emit edited();
        if (m_inKey)
            m_changedInKey = true;
        else
            emit personInput();
    });
}

int VbTextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int VbTextBox::SelLength() const {
    return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
}

void VbTextBox::setSel(int start, int length) {
    const int len = static_cast<int>(text().size());
    start = std::clamp(start, 0, len);
    length = std::clamp(length, 0, len - start);
    if (length == 0) {
        deselect();
        setCursorPosition(start);
    } else {
        setSelection(start, length);   // the caret ends after the selection
    }
}

void VbTextBox::setImeMode(ImeMode mode) {
    switch (mode) {
    case ImeMode::Off:
        setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
        break;
    case ImeMode::FullWidthAlpha:
        setInputMethodHints(Qt::ImhPreferLatin);
        break;
    case ImeMode::Hiragana:
    case ImeMode::NoControl:
        setInputMethodHints(Qt::ImhNone);
        break;
    }
}

void VbTextBox::focusWithCaretAtStart() {
    if (hasFocus()) {
        setSel(0, 0);
        return;
    }
    m_caretAtStartPending = true;
    setFocus(Qt::OtherFocusReason);
    if (hasFocus() && m_caretAtStartPending) {
        // Focus was already ours in Qt's eyes but no event arrived.
        m_caretAtStartPending = false;
        setSel(0, 0);
    }
}

void VbTextBox::keyPressEvent(QKeyEvent* e) {
    QPointer<VbTextBox> self(this);
    m_inKey = true;
    m_changedInKey = false;
    const bool reached = routeKey(this, e, [this, e] { QLineEdit::keyPressEvent(e); });
    if (!self)
        return;
    m_inKey = false;
    if (reached || m_changedInKey)
        emit personInput();
}

void VbTextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (m_ignoreNextRelease) {
        m_ignoreNextRelease = false;
        return;
    }
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()))
        return;
    if (m_selectOnFocus)
        selectAll();
    emit clicked();
}

void VbTextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(e);
        return;
    }
    // The caret goes to the fixed position (or the end of a shorter text) and
    // the selection runs from there to the end.
    const int len = static_cast<int>(text().size());
    const int start = std::min(std::max(m_dblClickCaret, 0), len);
    setSel(start, len - start);
    m_ignoreNextRelease = true;
    e->accept();
    emit doubleClicked();
}

void VbTextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    const bool windowOnly = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if (m_caretAtStartPending) {
        m_caretAtStartPending = false;
        setSel(0, 0);
        emit focusGained();
        return;
    }
    if (windowOnly)
        return;
    if (m_selectOnFocus)
        selectAll();
    emit focusGained();
}

void VbTextBox::focusOutEvent(QFocusEvent* e) {
    // Keep the selection while the window is inactive (a message box is up).
    const bool windowOnly = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(e);
    if (!windowOnly)
        emit focusLost();
}

// ---- option buttons ---------------------------------------------------------

VbOptionGroup::VbOptionGroup(std::initializer_list<VbOptionButton*> buttons, QObject* parent) : QObject(parent) {
    for (auto* b : buttons)
        add(b);
}

void VbOptionGroup::add(VbOptionButton* b) {
    if (!b)
        return;
    if (!m_buttons.contains(b))
        m_buttons.append(b);
    if (b->group() != this)
        b->setGroup(this);
}

QList<VbOptionButton*> VbOptionGroup::buttons() const {
    QList<VbOptionButton*> out;
    for (const auto& b : m_buttons)
        if (b)
            out.append(b.data());
    return out;
}

VbOptionButton* VbOptionGroup::selected() const {
    for (const auto& b : m_buttons)
        if (b && b->Value())
            return b.data();
    return nullptr;
}

void VbOptionGroup::clear() {
    for (const auto& b : m_buttons)
        if (b)
            b->setValue(false);
}

VbOptionButton::VbOptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setAutoExclusive(false);
}

void VbOptionButton::setGroup(VbOptionGroup* g) {
    m_group = g;
    if (g)
        g->add(this);
}

QList<VbOptionButton*> VbOptionButton::groupMates() const {
    QList<VbOptionButton*> out;
    if (m_group) {
        for (auto* b : m_group->buttons())
            if (b != this)
                out.append(b);
        return out;
    }
    if (QWidget* p = parentWidget()) {
        const auto sibs = p->findChildren<VbOptionButton*>(Qt::FindDirectChildrenOnly);
        for (auto* b : sibs)
            if (b != this && !b->group())
                out.append(b);
    }
    return out;
}

void VbOptionButton::clearMates() {
    for (auto* b : groupMates())
        b->setChecked(false);
}

void VbOptionButton::setValue(bool v) {
    if (!v) {
        setChecked(false);
        return;
    }
    const bool was = isChecked();
    clearMates();
    setChecked(true);
    m_newlyChosenByPerson = false;
    if (!was)
        emit clicked(true);
}

namespace {
// The focus of an option button, a check box or a command button is always
// drawn, as a dotted frame round its caption: desktop styles draw it only
// after keyboard navigation (not when a screen moves the focus itself), or
// not at all, and the person must see where Space or Enter will act.
void drawFocusFrame(QAbstractButton* b, QStyle::SubElement captionArea) {
    if (!b->hasFocus())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QRect r = b->style()->subElementRect(captionArea, &opt, b);
    if (!r.isValid())
        r = b->rect();
    r = r.adjusted(-1, 0, 1, 0).intersected(b->rect().adjusted(0, 0, -1, -1));
    QPainter p(b);
    p.setPen(QPen(b->palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}
}  // namespace

void VbOptionButton::paintEvent(QPaintEvent* e) {
    QRadioButton::paintEvent(e);
    drawFocusFrame(this, QStyle::SE_RadioButtonFocusRect);
}

void VbOptionButton::nextCheckState() {
    // A person's click selects; it never clears the button.
    m_newlyChosenByPerson = !isChecked();
    clearMates();
    setChecked(true);
    notePersonEdit(this);
}

// ---- check box --------------------------------------------------------------

VbCheckBox::VbCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void VbCheckBox::setValue(int v) {
    const bool on = v != 0;
    if (on == isChecked())
        return;
    setChecked(on);
    emit clicked(on);
}

void VbCheckBox::nextCheckState() {
    QCheckBox::nextCheckState();
    notePersonEdit(this);
}

void VbCheckBox::paintEvent(QPaintEvent* e) {
    QCheckBox::paintEvent(e);
    drawFocusFrame(this, QStyle::SE_CheckBoxFocusRect);
}

// ---- combo box --------------------------------------------------------------

VbComboBox::VbComboBox(QWidget* parent) : QComboBox(parent) {
    setCurrentIndex(-1);
    // Not WheelFocus (a list's default): the wheel passing over must not
    // focus the list and then change it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] { notePersonEdit(this); });
}

int VbComboBox::ListIndex() const {
    const int i = currentIndex();
    if (i < 0)
        return -1;
    if (isEditable() && currentText() != itemText(i))
        return -1;
    return i;
}

void VbComboBox::setListIndex(int i) {
    if (i < 0 || i >= count())
        i = -1;
    setCurrentIndex(i);
    if (i < 0 && isEditable())
        setEditText(QString());
}

void VbComboBox::AddItem(const QString& item) {
    const int before = currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    addItem(item);
    if (before < 0 && currentIndex() != -1) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(typed);
    }
}

void VbComboBox::Clear() {
    clear();
    setCurrentIndex(-1);
}

void VbComboBox::setText(const QString& t) {
    if (t.isEmpty()) {
        setListIndex(-1);
        return;
    }
    const int i = findText(t, Qt::MatchExactly);
    if (isEditable()) {
        if (i >= 0)
            setCurrentIndex(i);
        else
            setEditText(t);
    } else {
        setCurrentIndex(i);
    }
}

void VbComboBox::keyPressEvent(QKeyEvent* e) {
    routeKey(this, e, [this, e] { QComboBox::keyPressEvent(e); });
}

void VbComboBox::wheelEvent(QWheelEvent* e) {
    if (!hasFocus()) {
        e->ignore();   // on to the screen beneath, which scrolls
        return;
    }
    QComboBox::wheelEvent(e);
}

// ---- label ------------------------------------------------------------------

VbLabel::VbLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);   // captions are shown as typed, never as markup
    applyPalette();
}

void VbLabel::setForeColor(const QColor& c) {
    m_fore = c;
    applyPalette();
}

void VbLabel::setBackColor(const QColor& c) {
    m_back = c;
    applyPalette();
}

void VbLabel::applyPalette() {
    QPalette pal = palette();
    // The caption's colour holds while the label is enabled; a disabled label
    // shows the desktop's greyed text whatever its colour, so that a switched
    // off caption reads as switched off.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, m_fore);
        pal.setColor(g, QPalette::Text, m_fore);
    }
    if (m_back.isValid()) {
        pal.setColor(QPalette::Window, m_back);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    setPalette(pal);
}

// ---- command button ---------------------------------------------------------

VbCommandButton::VbCommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void VbCommandButton::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    drawFocusFrame(this, QStyle::SE_PushButtonFocusRect);
}

void VbCommandButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// ---- line shape -------------------------------------------------------------

VbLine::VbLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    relayout();
}

VbLine::VbLine(double x1, double y1, double x2, double y2, QWidget* parent) : VbLine(parent) {
    setPoints(x1, y1, x2, y2);
}

void VbLine::setPoints(double x1, double y1, double x2, double y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    relayout();
}

void VbLine::setBorderWidth(int pixels) {
    m_width = std::max(pixels, 1);
    relayout();
}

void VbLine::setBorderColor(const QColor& c) {
    m_colour = c;
    update();
}

void VbLine::setBorderStyle(Qt::PenStyle s) {
    m_style = s;
    update();
}

void VbLine::relayout() {
    // The widget covers the line's bounding box plus the pen's width.
    const int pad = m_width + 1;
    const int l = std::min(twipsToPixels(m_x1), twipsToPixels(m_x2)) - pad;
    const int t = std::min(twipsToPixels(m_y1), twipsToPixels(m_y2)) - pad;
    const int r = std::max(twipsToPixels(m_x1), twipsToPixels(m_x2)) + pad;
    const int b = std::max(twipsToPixels(m_y1), twipsToPixels(m_y2)) + pad;
    setGeometry(l, t, r - l + 1, b - t + 1);
    update();
}

void VbLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(m_colour, m_width, m_style, Qt::FlatCap));
    const QPointF origin = geometry().topLeft();
    const QPointF a = QPointF(m_x1, m_y1) / kTwipsPerPixel - origin;
    const QPointF b = QPointF(m_x2, m_y2) / kTwipsPerPixel - origin;
    p.drawLine(a, b);
}

// ---- picture box -------------------------------------------------------------

VbPictureBox::VbPictureBox(QWidget* parent) : QFrame(parent), m_canvas(std::make_unique<VbCanvas>(this)) {
    setBorder(true);
}

VbPictureBox::~VbPictureBox() = default;

void VbPictureBox::Cls() { m_canvas->Cls(); }

void VbPictureBox::setPicture(const QPixmap& p) {
    m_picture = p;
    update();
}

void VbPictureBox::setBorder(bool single) {
    setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void VbPictureBox::setBackColor(const QColor& c) {
    m_back = c;
    update();
}

void VbPictureBox::paintEvent(QPaintEvent* e) {
    {
        QPainter p(this);
        if (m_back.isValid())
            p.fillRect(rect(), m_back);
        if (!m_picture.isNull())
            p.drawPixmap(0, 0, m_picture);
        m_canvas->paint(p);
    }
    QFrame::paintEvent(e);   // the border on top
}
