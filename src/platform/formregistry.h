// Screens (VbForm) and dialogs (VbDialog) live in the form registry: a form is
// created on first use (its controls at their design values, then its
// Form_Load), kept until discarded, and created afresh on the next use.
//
// Usage:
//   class Form4 : public VbForm {            // default-constructible
//       Q_OBJECT
//   public:
//       Form4();                             // builds the controls
//       void Form_Load() override;           // load behaviour (CurrentScreen = 2 ...)
//       void Form_Activate() override;       // each time it becomes the active screen
//   };
//   forms().get<Form4>().Show();             // creates if needed, shows, activates
//   forms().get<Form4>().Text12->Text();     // touching a control also creates the form
//   if (forms().exists<Form19>()) ...        // without creating it
//   forms().discard<Form19>();               // "unload": entries gone, next get() starts afresh
//   forms().reset<Form3>();                  // the same for the caller, without rebuilding the form
//   forms().get<Form14>().ShowModal();       // via shell().runModal (scripted in tests)
//
// Never keep a pointer or reference to a form across a discard: always go
// through forms().get<F>(). Discarding hides the form at once and deletes it
// later (deleteLater), so a form may discard itself inside its own handler.
//
// The main window hands over its MDI area (setMdiArea): screens are then
// placed in sub-windows of it; dialogs get the main window as parent
// (setDialogParent). Without them (tests) screens are top-level widgets.
#pragma once
#include "platform/vbcanvas.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <typeindex>
#include <type_traits>

#include <QMdiArea>
class QMdiSubWindow;
class FormState;

// Behaviour every form can give: load, activate, query unload, unload.
class VbFormHooks {
public:
    virtual ~VbFormHooks() = default;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Closing by the window's close box asks this first; false keeps it open.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}
    // A form reset by the registry has its controls back as built; here it
    // gives its form-level variables their initial values too (before its
    // Form_Load runs again).
    virtual void Form_Reset() {}
};

// A screen: an MDI child of the main window (or a top-level window in tests)
// with its own persistent drawing surface beneath its controls.
class VbForm : public QWidget, public VbFormHooks {
    Q_OBJECT
public:
    explicit VbForm(QWidget* parent = nullptr);
    ~VbForm() override;

    // Shows the form (in its MDI sub-window) and makes it the active screen;
    // Form_Activate runs when it was not the active screen already.
    void Show();
    void Hide();
    bool Visible() const { return !isHidden(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    // Position of the form's window in its host, in twips (Top 0, Left 0 is
    // the top left of the main window's client area).
    void Move(double leftTwips, double topTwips);
    // Size of the client area in twips.
    void setClientSizeTwips(double width, double height);
    QSize sizeHint() const override;

    // The form's own drawing surface (lines and texts drawn by code persist).
    VbCanvas& canvas() { return m_canvas; }
    void Cls() { m_canvas.Cls(); }

    // Minimise and maximise buttons in the form's title bar (default on).
    // The input screens switch them off: they have a fixed size and place.
    void setMinMaxButtons(bool on);
    bool MinMaxButtons() const { return m_minMaxButtons; }
    // The title-bar buttons a window of this form gets.
    Qt::WindowFlags titleBarFlags(Qt::WindowType type) const;

    // The MDI sub-window holding the form, if any.
    QMdiSubWindow* subWindow() const;
    // The widget that is moved, shown and hidden as the form's window.
    QWidget* windowWidget();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    VbCanvas m_canvas;
    QSize m_clientSize;
    bool m_minMaxButtons = true;
};

// A dialog: a separate window, shown modally through the shell or modeless.
class VbDialog : public QDialog, public VbFormHooks {
    Q_OBJECT
public:
    explicit VbDialog(QWidget* parent = nullptr);
    ~VbDialog() override;

    void Show();        // modeless
    void ShowModal();   // shell().runModal(*this): returns when hidden or discarded
    void Hide();
    bool Visible() const { return !isHidden(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    void Move(double leftTwips, double topTwips);
    void setClientSizeTwips(double width, double height);
    QSize sizeHint() const override;

    // Enter presses this button (none by default: Enter then does nothing);
    // Escape presses that one, and without one closes the dialog as its
    // close box does.
    void setDefaultButton(QAbstractButton* b) { m_default = b; }
    void setCancelButton(QAbstractButton* b) { m_cancel = b; }

    VbCanvas& canvas() { return m_canvas; }
    void Cls() { m_canvas.Cls(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    VbCanvas m_canvas;
    QSize m_clientSize;
    QPointer<QAbstractButton> m_default, m_cancel;
};

class FormRegistry {
public:
    template <class F>
    F& get() {
        static_assert(std::is_base_of_v<QWidget, F> && std::is_base_of_v<VbFormHooks, F>,
                      "forms are VbForm or VbDialog");
        const std::type_index key(typeid(F));
        if (QWidget* w = find(key))
            return *static_cast<F*>(w);
        F* f = static_cast<F*>(takeReset(key));
        if (!f) {
            f = new F();
            keepBuiltState(key, f);
        }
        adopt(key, f, typeid(F).name());
        f->Form_Load();
        return *f;
    }

    template <class F>
    bool exists() const { return find(std::type_index(typeid(F))) != nullptr; }

    // The form if it exists, else nullptr (never creates it).
    template <class F>
    F* ifExists() const { return static_cast<F*>(find(std::type_index(typeid(F)))); }

    template <class F>
    void discard() {
        if (QWidget* w = find(std::type_index(typeid(F))))
            discard(w);
    }
    // Discards this form (hides it now, deletes it later). Unknown forms are
    // ignored.
    void discard(QWidget* form);
    void discardAll();

    // For its callers the same as discard: the form is unloaded and hidden
    // at once and exists no more, and the next get() gives a form with its
    // controls as built and its load step run. The widget is kept, though:
    // its controls and form-level variables (Form_Reset) are put back as
    // built, so that the next get() need not build it again.
    template <class F>
    void reset() {
        if (QWidget* w = find(std::type_index(typeid(F))))
            reset(w);
    }
    void reset(QWidget* form);

    // Deletes discarded forms now (tests; the event loop does it otherwise).
    static void flushDiscarded();

    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return m_mdi; }
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }
    QWidget* dialogParent() const { return m_dialogParent; }

    // Activation bookkeeping (VbForm::Show and the MDI area call these).
    void notifyActivated(QWidget* form);
    void notifyHidden(QWidget* form);
    QWidget* activeForm() const { return m_active; }

private:
    struct Entry {
        QPointer<QWidget> form;
        QPointer<QWidget> window;   // the MDI sub-window, or the form itself
        int order = 0;
        std::shared_ptr<const FormState> built;   // its controls as built
    };
    QWidget* find(const std::type_index& key) const;
    void adopt(const std::type_index& key, QWidget* form, const char* mangledName);
    void keepBuiltState(const std::type_index& key, QWidget* form);
    // A reset form of this type (removed from the spares), or nullptr.
    QWidget* takeReset(const std::type_index& key);

    std::map<std::type_index, Entry> m_forms;
    std::map<std::type_index, Entry> m_reset;   // reset forms waiting for their next get()
    std::map<std::type_index, Entry> m_pending;   // between takeReset or keepBuiltState and adopt
    int m_nextOrder = 0;
    QPointer<QMdiArea> m_mdi;
    QPointer<QWidget> m_dialogParent;
    QPointer<QWidget> m_active;
};

FormRegistry& forms();
