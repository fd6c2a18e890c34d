#include "platform/formstate.h"

#include "platform/formregistry.h"
#include "platform/vbcontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

VbCanvas* canvasOf(QWidget& form) {
    if (auto* f = qobject_cast<VbForm*>(&form)) return &f->canvas();
    if (auto* d = qobject_cast<VbDialog*>(&form)) return &d->canvas();
    return nullptr;
}

// The form's controls, in the order they were created: the widgets a control
// makes for itself (a list's popup, a box's buttons) are the control's own
// business and come and go with its use.
QList<QWidget*> controlsOf(const QWidget& form) {
    QList<QWidget*> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != &form; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p) || qobject_cast<QLineEdit*>(p) || qobject_cast<QAbstractButton*>(p) ||
                qobject_cast<QLabel*>(p)) {
                inner = true;
                break;
            }
        if (!inner) out << w;
    }
    return out;
}

QString describeCanvas(const VbCanvas& c) {
    QStringList parts;
    for (const CanvasItem& i : c.items())
        parts << QStringLiteral("%1 %2,%3-%4,%5 %6 %7 %8 %9 %10")
                     .arg(int(i.kind))
                     .arg(i.p1.x())
                     .arg(i.p1.y())
                     .arg(i.p2.x())
                     .arg(i.p2.y())
                     .arg(i.colour.name())
                     .arg(i.width)
                     .arg(int(i.style))
                     .arg(i.text, i.font.toString());
    return QStringLiteral("canvas[%1] at %2,%3 width %4 style %5 colour %6 font %7")
        .arg(parts.join(QLatin1Char(';')))
        .arg(c.CurrentX())
        .arg(c.CurrentY())
        .arg(c.DrawWidth())
        .arg(int(c.DrawStyle()))
        .arg(c.ForeColor().name(), c.Font().toString());
}

QString describePalette(const QPalette& p) {
    QStringList out;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base,
                                      QPalette::Button, QPalette::ButtonText})
            out << p.color(g, r).name(QColor::HexArgb);
    return out.join(QLatin1Char(' '));
}

}  // namespace

FormState FormState::capture(QWidget& form) {
    FormState s;
    s.m_caption = form.windowTitle();
    if (VbCanvas* c = canvasOf(form)) s.m_canvas = *c;
    const QList<QWidget*> all = controlsOf(form);
    s.m_controls.reserve(static_cast<size_t>(all.size()));
    for (QWidget* w : all) {
        Control c;
        c.widget = w;
        c.hidden = w->isHidden();
        c.disabled = w->testAttribute(Qt::WA_Disabled);
        c.geometry = w->geometry();
        c.resized = w->testAttribute(Qt::WA_Resized);
        c.moved = w->testAttribute(Qt::WA_Moved);
        c.ownPalette = w->testAttribute(Qt::WA_SetPalette);
        if (c.ownPalette) c.palette = w->palette();
        c.ownFont = w->testAttribute(Qt::WA_SetFont);
        if (c.ownFont) c.font = w->font();
        c.autoFill = w->autoFillBackground();
        c.styleSheet = w->styleSheet();
        c.toolTip = w->toolTip();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            c.text = e->text();
            c.frame = e->hasFrame();
            c.readOnly = e->isReadOnly();
            c.maxLength = e->maxLength();
            c.hints = e->inputMethodHints();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            c.text = b->text();
            c.checked = b->isChecked();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            c.text = l->text();
            if (auto* vl = qobject_cast<VbLabel*>(w)) {
                c.fore = vl->ForeColor();
                c.back = vl->BackColor();
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            c.text = g->title();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < cb->count(); ++i) c.items << cb->itemText(i);
            c.currentIndex = cb->currentIndex();
            c.editText = cb->currentText();
        } else if (auto* line = qobject_cast<VbLine*>(w)) {
            c.x1 = line->X1();
            c.y1 = line->Y1();
            c.x2 = line->X2();
            c.y2 = line->Y2();
            c.lineWidth = line->BorderWidth();
            c.lineColour = line->BorderColor();
            c.lineStyle = line->BorderStyle();
        } else if (auto* pic = qobject_cast<VbPictureBox*>(w)) {
            c.canvas = pic->canvas();
            c.picture = pic->Picture();
        }
        s.m_controls.push_back(std::move(c));
    }
    return s;
}

void FormState::restoreControl(const Control& c) const {
    QWidget* w = c.widget;
    const QSignalBlocker block(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != c.text) e->setText(c.text);
        if (e->hasFrame() != c.frame) e->setFrame(c.frame);
        if (e->isReadOnly() != c.readOnly) e->setReadOnly(c.readOnly);
        if (e->maxLength() != c.maxLength) e->setMaxLength(c.maxLength);
        if (e->inputMethodHints() != c.hints) e->setInputMethodHints(c.hints);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != c.text) b->setText(c.text);
        if (b->isChecked() != c.checked) {
            // An exclusive button cannot be cleared by itself.
            const bool exclusive = b->autoExclusive();
            b->setAutoExclusive(false);
            b->setChecked(c.checked);
            b->setAutoExclusive(exclusive);
        }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text() != c.text) l->setText(c.text);
        if (auto* vl = qobject_cast<VbLabel*>(w)) {
            if (vl->ForeColor() != c.fore) vl->setForeColor(c.fore);
            if (vl->BackColor() != c.back) vl->setBackColor(c.back);
        }
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title() != c.text) g->setTitle(c.text);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        bool same = cb->count() == c.items.size();
        for (int i = 0; same && i < cb->count(); ++i) same = cb->itemText(i) == c.items[i];
        if (!same) {
            cb->clear();
            cb->addItems(c.items);
        }
        if (cb->currentIndex() != c.currentIndex) cb->setCurrentIndex(c.currentIndex);
        if (cb->isEditable() && cb->currentText() != c.editText) cb->setEditText(c.editText);
    } else if (auto* line = qobject_cast<VbLine*>(w)) {
        if (line->X1() != c.x1 || line->Y1() != c.y1 || line->X2() != c.x2 || line->Y2() != c.y2)
            line->setPoints(c.x1, c.y1, c.x2, c.y2);
        if (line->BorderWidth() != c.lineWidth) line->setBorderWidth(c.lineWidth);
        if (line->BorderColor() != c.lineColour) line->setBorderColor(c.lineColour);
        if (line->BorderStyle() != c.lineStyle) line->setBorderStyle(c.lineStyle);
    } else if (auto* pic = qobject_cast<VbPictureBox*>(w)) {
        if (c.canvas) {
            pic->canvas() = *c.canvas;
            pic->update();
        }
        pic->setPicture(c.picture);
    }
    // Palette and font after the type's own setters, which may set them.
    if (c.ownPalette) {
        if (w->palette() != c.palette || !w->testAttribute(Qt::WA_SetPalette)) w->setPalette(c.palette);
    } else if (w->testAttribute(Qt::WA_SetPalette)) {
        w->setPalette(QPalette());   // inherited again
    }
    if (c.ownFont) {
        if (w->font() != c.font || !w->testAttribute(Qt::WA_SetFont)) w->setFont(c.font);
    } else if (w->testAttribute(Qt::WA_SetFont)) {
        w->setFont(QFont());
    }
    if (w->autoFillBackground() != c.autoFill) w->setAutoFillBackground(c.autoFill);
    if (w->styleSheet() != c.styleSheet) w->setStyleSheet(c.styleSheet);
    if (w->toolTip() != c.toolTip) w->setToolTip(c.toolTip);
    if (w->testAttribute(Qt::WA_Disabled) != c.disabled) w->setEnabled(!c.disabled);
    if (w->isHidden() != c.hidden) w->setHidden(c.hidden);
    // After showing, which may fit an unsized control to its contents.
    if (w->geometry() != c.geometry) w->setGeometry(c.geometry);
    w->setAttribute(Qt::WA_Resized, c.resized);
    w->setAttribute(Qt::WA_Moved, c.moved);
}

void FormState::restore(QWidget& form) const {
    // A focus left in the form would come back when it is shown again.
    if (QWidget* f = form.focusWidget()) {
        const QSignalBlocker block(f);
        f->clearFocus();
    }
    for (const Control& c : m_controls)
        if (c.widget) restoreControl(c);
    if (form.windowTitle() != m_caption) form.setWindowTitle(m_caption);
    if (VbCanvas* c = canvasOf(form); c && m_canvas) {
        *c = *m_canvas;
        form.update();
    }
}

QStringList describeControls(const QWidget& form) {
    QStringList out;
    QString self = QStringLiteral("form %1 caption %2").arg(form.objectName(), form.windowTitle());
    if (VbCanvas* c = canvasOf(const_cast<QWidget&>(form))) self += QLatin1Char(' ') + describeCanvas(*c);
    out << self;
    int index = 0;
    for (QWidget* w : controlsOf(form)) {
        QString d = QStringLiteral("%1 %2 %3 | %4 %5 | %6,%7 %8x%9 | palette %10 | font %11 | autofill %12 | style "
                                   "%13 | tip %14")
                        .arg(index++)
                        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                        .arg(w->isHidden() ? "hidden" : "shown", w->testAttribute(Qt::WA_Disabled) ? "disabled" : "enabled")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(describePalette(w->palette()), w->font().toString())
                        .arg(w->autoFillBackground())
                        .arg(w->styleSheet(), w->toolTip());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            d += QStringLiteral(" | text [%1] frame %2 locked %3 max %4 hints %5")
                     .arg(e->text())
                     .arg(e->hasFrame())
                     .arg(e->isReadOnly())
                     .arg(e->maxLength())
                     .arg(int(e->inputMethodHints()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            d += QStringLiteral(" | caption [%1] checked %2").arg(b->text()).arg(b->isChecked());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            d += QStringLiteral(" | caption [%1]").arg(l->text());
            if (auto* vl = qobject_cast<VbLabel*>(w))
                d += QStringLiteral(" fore %1 back %2").arg(vl->ForeColor().name(QColor::HexArgb),
                                                           vl->BackColor().name(QColor::HexArgb));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            d += QStringLiteral(" | title [%1]").arg(g->title());
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < cb->count(); ++i) items << cb->itemText(i);
            d += QStringLiteral(" | list [%1] at %2 text [%3]").arg(items.join(QLatin1Char('/'))).arg(cb->currentIndex()).arg(cb->currentText());
        } else if (auto* line = qobject_cast<VbLine*>(w)) {
            d += QStringLiteral(" | line %1,%2-%3,%4 width %5 colour %6 style %7")
                     .arg(line->X1())
                     .arg(line->Y1())
                     .arg(line->X2())
                     .arg(line->Y2())
                     .arg(line->BorderWidth())
                     .arg(line->BorderColor().name())
                     .arg(int(line->BorderStyle()));
        } else if (auto* pic = qobject_cast<VbPictureBox*>(w)) {
            d += QStringLiteral(" | ") + describeCanvas(pic->canvas()) +
                 QStringLiteral(" picture %1").arg(pic->Picture().cacheKey() != 0 && !pic->Picture().isNull());
        }
        out << d;
    }
    return out;
}
