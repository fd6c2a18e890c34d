#include "platform/formregistry.h"
#include "platform/formstate.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>
#include <cxxabi.h>
#include <vector>
#include <cstdlib>

namespace {
QString demangled(const char* mangled) {
    int status = 0;
    char* s = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString out = (status == 0 && s) ? QString::fromLatin1(s) : QString::fromLatin1(mangled);
    std::free(s);
    return out;
}
}

// ---- VbForm -------------------------------------------------------------------

VbForm::VbForm(QWidget* parent) : QWidget(parent), m_canvas(this) {}

VbForm::~VbForm() = default;

void VbForm::setMinMaxButtons(bool on) {
    m_minMaxButtons = on;
    if (QMdiSubWindow* sub = subWindow())
        sub->setWindowFlags(titleBarFlags(Qt::SubWindow));
    else if (isWindow())
        setWindowFlags(titleBarFlags(Qt::Window));
}

Qt::WindowFlags VbForm::titleBarFlags(Qt::WindowType type) const {
    Qt::WindowFlags f = type;
    if (m_minMaxButtons)
        return f;   // the desktop's usual buttons
    return f | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

QMdiSubWindow* VbForm::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void VbForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The sub-window's title bar shows the caption, an empty one too: the
    // sub-window itself keeps its last title when the caption is emptied,
    // and an empty design-conditions screen would show the path of the file
    // it held before.
    if (e->type() == QEvent::WindowTitleChange)
        if (QMdiSubWindow* sub = subWindow(); sub && sub->windowTitle() != windowTitle())
            sub->setWindowTitle(windowTitle());
}

QWidget* VbForm::windowWidget() {
    if (QMdiSubWindow* sub = subWindow())
        return sub;
    return this;
}

void VbForm::Show() {
    show();
    if (QMdiSubWindow* sub = subWindow()) {
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        raise();
        activateWindow();
    }
    forms().notifyActivated(this);
}

void VbForm::Hide() {
    hide();
    if (QMdiSubWindow* sub = subWindow())
        sub->hide();
    forms().notifyHidden(this);
}

void VbForm::Move(double leftTwips, double topTwips) {
    windowWidget()->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void VbForm::setClientSizeTwips(double width, double height) {
    m_clientSize = QSize(twipsToPixels(width), twipsToPixels(height));
    resize(m_clientSize);
    if (QMdiSubWindow* sub = subWindow())
        sub->adjustSize();
}

QSize VbForm::sizeHint() const {
    return m_clientSize.isValid() ? m_clientSize : QWidget::sizeHint();
}

void VbForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_canvas.paint(p);
}

void VbForm::closeEvent(QCloseEvent* e) {
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
    forms().discard(this);
}

// ---- VbDialog -----------------------------------------------------------------

VbDialog::VbDialog(QWidget* parent) : QDialog(parent), m_canvas(this) {}

VbDialog::~VbDialog() = default;

void VbDialog::Show() {
    show();
    raise();
    activateWindow();
}

void VbDialog::ShowModal() { shell().runModal(*this); }

void VbDialog::Hide() {
    hide();
    forms().notifyHidden(this);
}

void VbDialog::Move(double leftTwips, double topTwips) {
    move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void VbDialog::setClientSizeTwips(double width, double height) {
    m_clientSize = QSize(twipsToPixels(width), twipsToPixels(height));
    resize(m_clientSize);
}

QSize VbDialog::sizeHint() const {
    return m_clientSize.isValid() ? m_clientSize : QDialog::sizeHint();
}

void VbDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_canvas.paint(p);
}

void VbDialog::closeEvent(QCloseEvent* e) {
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
    forms().discard(this);
    if (!isHidden())
        hide();   // not a registered form: closing hides it
}

void VbDialog::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Escape) {
        if (m_cancel) {
            if (m_cancel->isEnabled())
                m_cancel->click();
        } else {
            close();
        }
        e->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_default && m_default->isEnabled())
            m_default->click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);   // not QDialog's: Escape must not reject
}

// ---- FormRegistry ---------------------------------------------------------------

FormRegistry& forms() {
    static FormRegistry r;
    return r;
}

QWidget* FormRegistry::find(const std::type_index& key) const {
    auto it = m_forms.find(key);
    if (it == m_forms.end())
        return nullptr;
    return it->second.form.data();   // null when the widget died some other way
}

void FormRegistry::keepBuiltState(const std::type_index& key, QWidget* form) {
    Entry e;
    e.built = std::make_shared<const FormState>(FormState::capture(*form));
    m_pending[key] = e;
}

QWidget* FormRegistry::takeReset(const std::type_index& key) {
    auto it = m_reset.find(key);
    if (it == m_reset.end())
        return nullptr;
    Entry e = it->second;
    m_reset.erase(it);
    if (!e.form) {
        // Gone with its parent meanwhile.
        if (e.window)
            e.window->deleteLater();
        return nullptr;
    }
    m_pending[key] = e;
    return e.form;
}

void FormRegistry::adopt(const std::type_index& key, QWidget* form, const char* mangledName) {
    if (form->objectName().isEmpty())
        form->setObjectName(demangled(mangledName));
    Entry e;
    if (auto p = m_pending.find(key); p != m_pending.end()) {
        e = p->second;
        m_pending.erase(p);
    }
    e.form = form;
    e.order = m_nextOrder++;
    QMdiSubWindow* const kept = qobject_cast<QMdiSubWindow*>(e.window.data());
    e.window = form;
    if (auto* vf = qobject_cast<VbForm*>(form)) {
        if (m_mdi && kept && kept->widget() == form && kept->mdiArea() == m_mdi) {
            // A reset screen stays in its own sub-window, hidden.
            e.window = kept;
        } else if (m_mdi) {
            form->hide();
            QMdiSubWindow* sub = m_mdi->addSubWindow(
                form, vf->MinMaxButtons() ? Qt::WindowFlags() : vf->titleBarFlags(Qt::SubWindow));
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->adjustSize();
            sub->hide();
            e.window = sub;
        }
    } else if (m_dialogParent && !form->parentWidget()) {
        form->setParent(m_dialogParent, form->windowFlags() | Qt::Dialog);
    }
    m_forms[key] = e;
}

void FormRegistry::discard(QWidget* form) {
    if (!form)
        return;
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second.form != form)
            continue;
        QPointer<QWidget> window = it->second.window;
        QPointer<QWidget> f = it->second.form;
        m_forms.erase(it);   // from now on get<F>() creates a fresh form
        if (m_active == form)
            m_active = nullptr;
        if (auto* hooks = dynamic_cast<VbFormHooks*>(form))
            hooks->Form_Unload();
        if (f)
            f->hide();
        if (window) {
            window->hide();   // also ends a modal run of a dialog
            window->deleteLater();
        } else if (f) {
            f->deleteLater();
        }
        return;
    }
}

void FormRegistry::reset(QWidget* form) {
    if (!form)
        return;
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second.form != form)
            continue;
        if (!it->second.built) {
            discard(form);
            return;
        }
        const std::type_index key = it->first;
        Entry e = it->second;
        m_forms.erase(it);   // from now on get<F>() takes the reset form
        if (m_active == form)
            m_active = nullptr;
        if (auto* hooks = dynamic_cast<VbFormHooks*>(form))
            hooks->Form_Unload();
        form->hide();
        // The sub-window stays in the area, hidden: nothing shows the
        // sub-window of a hidden form again.
        if (e.window)
            e.window->hide();   // also ends a modal run of a dialog
        e.built->restore(*form);
        if (auto* hooks = dynamic_cast<VbFormHooks*>(form))
            hooks->Form_Reset();
        if (auto old = m_reset.find(key); old != m_reset.end() && old->second.window)
            old->second.window->deleteLater();
        m_reset[key] = e;
        return;
    }
}

void FormRegistry::discardAll() {
    // Latest first, so a form's dialogs go before the form.
    std::vector<std::pair<int, QWidget*>> all;
    for (auto& [key, e] : m_forms)
        if (e.form)
            all.emplace_back(e.order, e.form.data());
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [order, w] : all)
        discard(w);
    for (auto& [key, e] : m_reset) {
        if (e.window)
            e.window->deleteLater();
        else if (e.form)
            e.form->deleteLater();
    }
    m_reset.clear();
}

void FormRegistry::flushDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormRegistry::setMdiArea(QMdiArea* area) {
    m_mdi = area;
    if (area) {
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* sub) {
            if (sub && sub->widget())
                notifyActivated(sub->widget());
        });
    }
}

void FormRegistry::notifyActivated(QWidget* form) {
    if (!form || m_active == form)
        return;
    auto* hooks = dynamic_cast<VbFormHooks*>(form);
    if (!hooks)
        return;
    m_active = form;
    hooks->Form_Activate();
}

void FormRegistry::notifyHidden(QWidget* form) {
    if (form && m_active == form)
        m_active = nullptr;
}
