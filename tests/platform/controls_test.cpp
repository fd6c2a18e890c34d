// The controls' behaviour the screens rely on, with real key and mouse events.
#include "platform/vbcanvas.h"
#include "platform/vbcontrols.h"
#include "person_input.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

// A shown, active window so that focus events are delivered at once.
struct ActiveWindow {
    QWidget w;
    ActiveWindow() {
        w.resize(400, 200);
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

VbTextBox* box(QWidget* parent, const QString& text, int y = 0) {
    auto* b = new VbTextBox(parent);
    b->setGeometry(0, y, 150, 24);
    b->setText(text);
    b->show();
    return b;
}

}  // namespace

// ---- option buttons -----------------------------------------------------------

TEST(OptionButton, SiblingsFormOneGroupThatCodeCanClear) {
    QWidget frame;
    VbOptionButton a("a", &frame), b("b", &frame), c("c", &frame);
    QSignalSpy clickA(&a, &QAbstractButton::clicked), clickB(&b, &QAbstractButton::clicked);

    EXPECT_FALSE(a.Value() || b.Value() || c.Value());
    a.setValue(true);                       // from code: runs the click behaviour
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(clickA.count(), 1);
    a.setValue(true);                       // no change, no click
    EXPECT_EQ(clickA.count(), 1);

    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(clickB.count(), 1);

    b.setValue(false);                      // a group may have nothing selected
    EXPECT_FALSE(a.Value() || b.Value() || c.Value());
    EXPECT_EQ(clickB.count(), 1);
}

// Two option buttons of one group on a shown frame, for real clicks.
struct TwoOptions {
    QWidget frame;
    VbOptionButton a{"a", &frame}, b{"b", &frame};
    TwoOptions() {
        frame.resize(200, 100);
        a.setGeometry(0, 0, 80, 20);
        b.setGeometry(0, 30, 80, 20);
        frame.show();
    }
};

TEST(OptionButton, PersonsClickSelectsNeverClears) {
    TwoOptions two;
    VbOptionButton &a = two.a, &b = two.b;
    QSignalSpy clickA(&a, &QAbstractButton::clicked);

    b.setValue(true);
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(a.Value());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(clickA.count(), 1);
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 10));  // clicking the selected button keeps it selected
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(clickA.count(), 2);
}

// A screen tells the person's new choice from a click on the chosen button
// and from the program's own selection, while the click behaviour runs.
TEST(OptionButton, TellsThePersonsNewChoiceWhileItsClickRuns) {
    TwoOptions two;
    VbOptionButton &a = two.a, &b = two.b;
    QList<bool> seen;
    QObject::connect(&a, &QAbstractButton::clicked, [&] { seen << a.newlyChosenByPerson(); });

    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 10));   // newly chosen
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 10));   // already chosen
    b.setValue(true);
    a.setValue(true);                                          // by the program
    b.setValue(true);
    a.setFocus();
    QTest::keyClick(&a, Qt::Key_Space);                        // newly chosen by key
    EXPECT_EQ(seen, (QList<bool>{true, false, false, true}));
}

TEST(OptionButton, ExplicitGroupSpansParentsAndIgnoresSiblings) {
    QWidget p1, p2;
    VbOptionButton a("a", &p1), b("b", &p2), other("x", &p1);
    VbOptionGroup g{&a, &b};
    other.setValue(true);
    a.setValue(true);
    EXPECT_TRUE(other.Value());            // not in a's group
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(g.selected(), &b);
    g.clear();
    EXPECT_EQ(g.selected(), nullptr);
}

// ---- check box --------------------------------------------------------------

TEST(CheckBox, ValueFromCodeClicksOnlyOnChange) {
    VbCheckBox c("c");
    QSignalSpy click(&c, &QAbstractButton::clicked);
    struct { int set; int value; int clicks; } steps[] = {
        {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {5, 1, 1}, {0, 0, 2},
    };
    for (const auto& s : steps) {
        c.setValue(s.set);
        EXPECT_EQ(c.Value(), s.value) << s.set;
        EXPECT_EQ(click.count(), s.clicks) << s.set;
    }
    c.click();                              // a person's click toggles and clicks
    EXPECT_EQ(c.Value(), 1);
    EXPECT_EQ(click.count(), 3);
}

// ---- combo box --------------------------------------------------------------

TEST(ComboBox, PositionIsMinusOneUntilChosen) {
    VbComboBox c;
    QSignalSpy act(&c, &QComboBox::activated);
    EXPECT_EQ(c.ListIndex(), -1);
    c.AddItem("D10");
    c.AddItem("D13");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.ListCount(), 2);
    c.setListIndex(1);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(c.Text(), "D13");
    c.setText("");
    EXPECT_EQ(c.ListIndex(), -1);
    c.setListIndex(21);
    EXPECT_EQ(c.ListIndex(), -1);
    c.setText("D10");
    EXPECT_EQ(c.ListIndex(), 0);
    EXPECT_EQ(act.count(), 0);              // code raises no choice
    c.Clear();
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.ListCount(), 0);
}

TEST(ComboBox, TypedTextHasNoPosition) {
    VbComboBox c;
    c.setEditable(true);
    c.AddItem("D10");
    c.setListIndex(0);
    c.setText("D99");
    EXPECT_EQ(c.ListIndex(), -1);
}

TEST(ComboBox, EnterIsSwallowedAndReported) {
    ActiveWindow win;
    auto* c = new VbComboBox(&win.w);
    c->AddItem("a");
    c->show();
    QSignalSpy enter(c, &VbComboBox::enterPressed), keys(c, &VbComboBox::keyPressed);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(keys.count(), 1);
}

// The wheel over a list the person has not focused scrolls the screen beneath
// and leaves the choice alone; over the focused list it changes the choice.
TEST(ComboBox, WheelChangesOnlyAFocusedListAndOtherwiseScrollsTheScreen) {
    ActiveWindow win;
    auto* area = new QScrollArea(&win.w);
    area->setGeometry(0, 0, 300, 150);
    auto* page = new QWidget;
    page->resize(280, 1000);
    auto* list = new VbComboBox(page);
    list->setGeometry(10, 40, 100, 24);
    for (const char* bar : {"D10", "D13", "D16"})
        list->AddItem(QString::fromLatin1(bar));
    list->setListIndex(0);
    auto* other = new VbTextBox(page);
    other->setGeometry(10, 5, 100, 24);
    area->setWidget(page);
    area->show();
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    QSignalSpy chosen(list, &VbComboBox::activated);

    auto wheelDown = [&] {
        const QPointF at(20, 10);
        QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // As the desktop delivers it (as QTest delivers keys): an ignored
        // wheel goes on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(list, &e);
    };
    wheelDown();
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(list->hasFocus());
    EXPECT_GT(area->verticalScrollBar()->value(), 0);

    // Tab or a click focuses the list (the wheel alone never does).
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    const int scrolled = area->verticalScrollBar()->value();
    wheelDown();
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
}

// ---- text box ---------------------------------------------------------------

TEST(TextBox, FocusAndClickSelectEverything) {
    ActiveWindow win;
    VbTextBox* a = box(&win.w, "12.5");
    VbTextBox* b = box(&win.w, "hello", 40);
    a->setFocus();
    ASSERT_TRUE(a->hasFocus());
    EXPECT_EQ(a->SelStart(), 0);
    EXPECT_EQ(a->SelLength(), 4);

    QSignalSpy clicked(b, &VbTextBox::clicked);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->SelStart(), 0);
    EXPECT_EQ(b->SelLength(), 5);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TextBox, DoubleClickPutsCaretAtFixedPositionOrEnd) {
    ActiveWindow win;
    struct { QString text; int caret; int selStart; int selLength; } cases[] = {
        {"1.25", 10, 4, 0},                 // shorter: caret at the end, nothing selected
        {"0123456789", 10, 10, 0},          // exactly 10
        {"0123456789AB", 10, 10, 2},        // longer: the characters from the 11th on
        {"", 10, 0, 0},
        {QString(35, QChar('x')), 30, 30, 5},
    };
    for (const auto& c : cases) {
        VbTextBox* b = box(&win.w, c.text);
        b->setDoubleClickCaret(c.caret);
        QSignalSpy clicked(b, &VbTextBox::clicked);
        QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_EQ(b->SelStart(), c.selStart) << c.text.toStdString();
        EXPECT_EQ(b->SelLength(), c.selLength) << c.text.toStdString();
        EXPECT_EQ(b->cursorPosition(), c.selStart + c.selLength) << c.text.toStdString();
        delete b;
    }
}

TEST(TextBox, EnterIsSwallowedThenEveryKeyIsReported) {
    ActiveWindow win;
    VbTextBox* a = box(&win.w, "1.5");
    VbTextBox* next = box(&win.w, "2", 40);
    a->setFocus();
    QStringList order;
    QObject::connect(a, &VbTextBox::enterPressed, [&] { order << "enter"; next->setFocus(); });
    QObject::connect(a, &VbTextBox::keyPressed, [&](int k) { order << QString("key %1").arg(k); });
    QObject::connect(a, &VbTextBox::focusLost, [&] { order << "lost"; });
    QSignalSpy edited(a, &VbTextBox::edited);

    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(a->Text(), "1.5");
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(next->SelLength(), 1);       // the successor's text is selected
    EXPECT_EQ(order, (QStringList{"enter", "lost", QString("key %1").arg(Qt::Key_Return)}));
    EXPECT_EQ(edited.count(), 0);
}

TEST(TextBox, TypingReportsKeysAndEditsButCodeDoesNot) {
    ActiveWindow win;
    VbTextBox* a = box(&win.w, "");
    a->setFocus();
    QSignalSpy keys(a, &VbTextBox::keyPressed), edited(a, &VbTextBox::edited);
    QTest::keyClicks(a, "12");
    QTest::keyClick(a, Qt::Key_Backspace);
    QTest::keyClick(a, Qt::Key_Left);       // moves the caret only: not reported
    EXPECT_EQ(a->Text(), "1");
    EXPECT_EQ(keys.count(), 3);
    EXPECT_EQ(edited.count(), 3);
    a->setText("99");
    EXPECT_EQ(edited.count(), 3);
    EXPECT_EQ(keys.count(), 3);
}

// Every way the person changes a box's text is one input, announced once;
// the program's setText is none.
TEST(TextBox, EveryChangeByThePersonIsOneInput) {
    struct Case {
        const char* what;
        std::function<void(VbTextBox*)> act;
        QString text;   // the box's text afterwards (it starts as "12" with the caret at the end)
        int inputs;
        int edits;      // notices of the person's changes (setPersonEditHook)
    };
    const std::vector<Case> cases = {
        {"a typed digit", [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_3); }, "123", 1, 1},
        {"Backspace", [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_Backspace); }, "1", 1, 1},
        {"Enter, text unchanged", [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_Return); }, "12", 1, 0},
        {"a caret move", [](VbTextBox* b) { QTest::keyClick(b, Qt::Key_Left); }, "12", 0, 0},
        {"paste from the menu", [](VbTextBox* b) { QApplication::clipboard()->setText("5"); b->paste(); }, "125", 1, 1},
        {"Ctrl+V", [](VbTextBox* b) {
             QApplication::clipboard()->setText("5");
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }, "125", 1, 1},
        {"Shift+Insert", [](VbTextBox* b) {
             QApplication::clipboard()->setText("5");
             QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
         }, "125", 1, 1},
        {"cut from the menu", [](VbTextBox* b) { b->selectAll(); b->cut(); }, "", 1, 1},
        {"undo from the menu", [](VbTextBox* b) {
             QTest::keyClick(b, Qt::Key_3);
             b->undo();
         }, "12", 2, 2},
        {"drag and drop", [](VbTextBox* b) { rctest::dropText(b, "7"); }, "127", 1, 1},
        {"an input method's commit", [](VbTextBox* b) { rctest::commitInputMethod(b, "４"); }, "12４", 1, 1},
        {"a preedit only", [](VbTextBox* b) {
             QInputMethodEvent e(QStringLiteral("よ"), {});
             QApplication::sendEvent(b, &e);
         }, "12", 0, 0},
        {"setText", [](VbTextBox* b) { b->setText("9"); }, "9", 0, 0},
    };
    ActiveWindow win;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VbTextBox* b = box(&win.w, "12");
        b->setFocus();
        b->setSel(2, 0);
        QSignalSpy inputs(b, &VbTextBox::personInput);
        int edits = 0;
        setPersonEditHook([&edits, b](QWidget* w) { edits += w == b ? 1 : 100; });
        c.act(b);
        setPersonEditHook(nullptr);
        EXPECT_EQ(b->Text(), c.text);
        EXPECT_EQ(inputs.count(), c.inputs);
        EXPECT_EQ(edits, c.edits);
        delete b;
    }
}

// The person's choices in lists, option buttons and check boxes are noticed
// in one place; the same values set by code are not.
TEST(PersonEditHook, ChoicesByThePersonOnlyAreNoticed) {
    ActiveWindow win;
    auto* list = new VbComboBox(&win.w);
    list->setGeometry(0, 0, 100, 24);
    list->AddItem("D10");
    list->AddItem("D13");
    auto* a = new VbOptionButton("a", &win.w);
    auto* b = new VbOptionButton("b", &win.w);
    a->setGeometry(0, 30, 60, 24);
    b->setGeometry(60, 30, 60, 24);
    auto* tick = new VbCheckBox("c", &win.w);
    tick->setGeometry(0, 60, 60, 24);
    for (QWidget* w : std::initializer_list<QWidget*>{list, a, b, tick})
        w->show();
    QStringList noticed;
    setPersonEditHook([&noticed](QWidget* w) { noticed << QString::fromLatin1(w->metaObject()->className()); });

    list->setListIndex(0);
    a->setValue(true);
    tick->setValue(1);
    EXPECT_EQ(noticed, QStringList()) << "by code";

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);   // the next bar chosen by key
    QTest::mouseClick(b, Qt::LeftButton);
    b->click();                            // already selected: clicked again
    tick->click();
    setPersonEditHook(nullptr);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(noticed, (QStringList{"VbComboBox", "VbOptionButton", "VbOptionButton", "VbCheckBox"}));
}

TEST(TextBox, EnterInDialogDoesNotPressItsDefaultButton) {
    QDialog d;
    auto* b = box(&d, "x");
    auto* ok = new QPushButton("OK", &d);
    ok->setGeometry(0, 50, 60, 24);
    ok->setDefault(true);
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    b->setFocus();
    QSignalSpy pressed(ok, &QPushButton::clicked);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(d.isVisible());
}

TEST(TextBox, FocusForInputErrorPutsCaretAtStart) {
    ActiveWindow win;
    VbTextBox* other = box(&win.w, "x");
    VbTextBox* a = box(&win.w, "123", 40);
    other->setFocus();
    QSignalSpy gained(a, &VbTextBox::focusGained);
    a->focusWithCaretAtStart();
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(a->cursorPosition(), 0);
    EXPECT_EQ(a->SelLength(), 0);
    EXPECT_EQ(gained.count(), 1);
}

TEST(TextBox, BorderAndLock) {
    VbTextBox b;
    b.setBorder(false);
    EXPECT_FALSE(b.Border());
    b.setBorder(true);
    EXPECT_TRUE(b.Border());
    b.setLocked(true);
    EXPECT_TRUE(b.Locked());
}

// ---- labels, lines, visibility ------------------------------------------------

// A switched-off caption reads as switched off, whatever colour it carries
// (the check-method dialogs disable their loaded-width caption this way).
TEST(Label, DisabledCaptionIsGreyedWhateverItsColour) {
    QWidget parent;
    for (const QColor& fore : {QColor(Qt::black), QColor(0, 128, 0)}) {
        VbLabel l(QStringLiteral("底版の有効載荷面積"), &parent);
        l.setForeColor(fore);
        EXPECT_EQ(l.palette().color(QPalette::Active, QPalette::WindowText), fore);
        EXPECT_EQ(l.palette().color(QPalette::Inactive, QPalette::WindowText), fore);
        l.setEnabled(false);
        EXPECT_NE(l.palette().color(QPalette::Disabled, QPalette::WindowText), fore);
        EXPECT_EQ(l.palette().color(QPalette::Disabled, QPalette::WindowText),
                  QApplication::palette(&l).color(QPalette::Disabled, QPalette::WindowText));
    }
}

TEST(Visibility, IsTheControlsOwnFlagEvenOnAHiddenForm) {
    QWidget form;                           // never shown
    VbLabel label("NG", &form);
    VbLine line(4210, 2470, 6200, 2470, &form);
    EXPECT_TRUE(label.Visible());
    EXPECT_TRUE(line.Visible());
    line.hide();
    EXPECT_FALSE(line.Visible());
    label.setForeColor(kVerdictNgColour);
    EXPECT_EQ(label.ForeColor(), QColor(255, 0, 255));
}

TEST(Line, CoversBothEndsInPixels) {
    QWidget form;
    VbLine line(1500, 3000, 150, 300, &form);   // any direction
    const QRect g = line.geometry();
    EXPECT_TRUE(g.contains(QPoint(100, 200)));
    EXPECT_TRUE(g.contains(QPoint(10, 20)));
}

TEST(Canvas, KeepsDrawingUntilCls) {
    VbCanvas c;
    c.setDrawWidth(2);
    c.Line(4210, 2470, 6200, 2470);
    EXPECT_EQ(c.CurrentX(), 6200);
    c.setCurrentX(1000);
    c.setCurrentY(3600);
    c.Print("σmax");
    ASSERT_EQ(c.items().size(), 2u);
    EXPECT_EQ(c.lines().front().width, 2);
    EXPECT_EQ(c.texts().front().p1, QPointF(1000, 3600));
    EXPECT_GT(c.CurrentY(), 3600);
    c.Cls();
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.CurrentY(), 0);
}

namespace {
// The button painted as it is now.
QImage looks(QWidget* w) { return w->grab().toImage(); }
}  // namespace

// The keyboard focus shows on an option button, a check box and a command
// button whatever the desktop style does: focused, the control paints
// differently, also when the focus was moved by the program.
TEST(FocusFrame, OptionButtonsCheckBoxesAndButtonsShowTheirFocus) {
    ActiveWindow aw;
    auto* opt = new VbOptionButton(QStringLiteral("参入する"), &aw.w);
    opt->setGeometry(10, 10, 150, 24);
    auto* chk = new VbCheckBox(QStringLiteral("フェンス有り"), &aw.w);
    chk->setGeometry(10, 50, 150, 24);
    auto* cmd = new VbCommandButton(QStringLiteral("断面計算 >"), &aw.w);
    cmd->setGeometry(170, 10, 150, 30);
    VbTextBox* other = box(&aw.w, QStringLiteral("x"), 100);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{opt, chk, cmd}) {
        b->show();
        other->setFocus();
        ASSERT_FALSE(b->hasFocus());
        const QImage without = looks(b);
        b->setFocus(Qt::OtherFocusReason);   // not keyboard navigation: still shown
        ASSERT_TRUE(b->hasFocus());
        EXPECT_NE(looks(b), without) << b->text().toStdString();
    }
}
