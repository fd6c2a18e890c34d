// The Tab key on every screen and dialog: the inputs and options in reading
// order, the command buttons last, except where the screen's own order is
// laid down (the wall screen, the two shear-key dialogs, the print-range
// dialog, the section screen's coefficient box first). Each table is the
// whole cycle of controls that can take the focus by Tab, hidden and
// disabled ones included (Tab passes over them while they are), starting
// from the table's first entry.
#include "app/Form13.h"
#include "conditions/Form10.h"
#include "conditions/Form23.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "conditions/Form9.h"
#include "main_window_session.h"
#include "report/Form15.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Named = std::pair<const QWidget*, const char*>;
#define N(member) Named { f.member, #member }

// The controls Tab visits, in the order of the form's focus chain, named by
// the table (an unnamed control by its class and caption).
QStringList tabCycle(QWidget& form, const std::vector<Named>& names) {
    QList<QWidget*> cycle;
    QWidget* w = &form;
    do {
        w = w->nextInFocusChain();
        const bool comboPart = qobject_cast<QComboBox*>(w->parentWidget()) != nullptr;
        if (w != &form && form.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !comboPart &&
            !cycle.contains(w))
            cycle << w;
    } while (w != &form && cycle.size() < 500);
    QStringList out;
    for (QWidget* c : cycle) {
        QString name;
        for (const Named& n : names)
            if (n.first == c) name = QString::fromLatin1(n.second);
        if (name.isEmpty()) {
            const auto* b = qobject_cast<QAbstractButton*>(c);
            name = QStringLiteral("? %1 \"%2\"").arg(QString::fromLatin1(c->metaObject()->className()),
                                                     b ? b->text() : QString());
        }
        out << name;
    }
    // A cycle: read from the table's first control on.
    const QString first = names.empty() ? QString() : QString::fromLatin1(names.front().second);
    const qsizetype start = out.indexOf(first);
    if (start > 0)
        out = out.mid(start) + out.mid(0, start);
    return out;
}

QStringList namesOf(const std::vector<Named>& names) {
    QStringList out;
    for (const Named& n : names) out << QString::fromLatin1(n.second);
    return out;
}

class TabOrder : public ::testing::Test {
protected:
    void SetUp() override { mw = startMainWindow(); }
    void TearDown() override { stopMainWindow(mw); }
    template <class F>
    void expectCycle(const std::vector<Named>& names) {
        F& form = forms().get<F>();
        EXPECT_EQ(tabCycle(form, names).join(QStringLiteral(" > ")).toStdString(),
                  namesOf(names).join(QStringLiteral(" > ")).toStdString())
            << form.objectName().toStdString();
    }
    std::unique_ptr<MDIForm1> mw;
};

}  // namespace

// Design conditions: the left column from the site name down to the unit
// weights, then the right column from the backfill down to KA, each row's
// own buttons after its box; "寸法の入力 >" last.
TEST_F(TabOrder, DesignConditionsScreen) {
    Form3& f = forms().get<Form3>();
    expectCycle<Form3>({N(Text1), N(opt_T), N(opt_D), N(cmd1), N(cmd2), N(cmd4), N(Text2),
                        N(text3), N(Text13), N(text4), N(Text5), N(Text6), N(cbo1), N(Text7), N(Text8),
                        N(Text10), N(cmd7), N(Text12), N(cbo2), N(Text11), N(opt7), N(opt8), N(Text14),
                        N(Text9), N(opt5), N(opt6), N(Text15), N(opt1), N(cmd5), N(opt2), N(cmd6), N(cmd3)});
}

TEST_F(TabOrder, SeismicDialog) {
    Form25& f = forms().get<Form25>();
    expectCycle<Form25>({N(opt_K1), N(opt_K2), N(opt_D1), N(Text1), N(Text2), N(opt_A), N(opt_B), N(opt_C),
                         N(cmd1), N(cmd2)});
}

// The wall screen keeps its own order: the dimension boxes, the four
// commands, then the options, the check boxes, the fence height and the
// vertical component.
TEST_F(TabOrder, WallScreenKeepsItsOwnOrder) {
    Form4& f = forms().get<Form4>();
    expectCycle<Form4>({N(Text1), N(Text2), N(text3), N(text4), N(Text5), N(Text10), N(Text14), N(Text11),
                        N(Text12), N(Text6), N(Text7), N(Text13), N(Text9), N(Text16), N(Text17), N(Text18),
                        N(Text19), N(cmd4), N(cmd3), N(cmd1), N(cmd2), N(opt3), N(opt4), N(cmd5), N(opt5),
                        N(opt6), N(cmd6), N(chk1), N(chk_F), N(Text15), N(opt1), N(opt2)});
}

TEST_F(TabOrder, CheckMethodDialogs) {
    {
        Form14& f = forms().get<Form14>();
        expectCycle<Form14>({N(opt1), N(opt2), N(opt3), N(opt6), N(opt4), N(opt5), N(cmd1), N(cmd2)});
    }
    {
        Form21& f = forms().get<Form21>();
        expectCycle<Form21>({N(opt1), N(opt2), N(opt3), N(opt4), N(opt9), N(opt10), N(opt5), N(opt6), N(opt7),
                             N(opt8), N(chk1), N(txt1), N(cmd1), N(cmd2)});
    }
}

// The shear-key dialogs keep their own orders, which differ.
TEST_F(TabOrder, ShearKeyDialogsKeepTheirOwnOrders) {
    {
        Form19& f = forms().get<Form19>();
        expectCycle<Form19>({N(cmd2), N(cmd1), N(txt3), N(txt2), N(txt1), N(chk1)});
    }
    {
        Form26& f = forms().get<Form26>();
        expectCycle<Form26>({N(txt1), N(txt3), N(txt2), N(cmd1), N(cmd2), N(chk1)});
    }
}

// Section design: the coefficient box first, with its two buttons; the
// surcharge inertia; the cover's "変更"; the bar and spacing of each part;
// the single-reinforcement option; the four commands.
TEST_F(TabOrder, SectionScreen) {
    Form7& f = forms().get<Form7>();
    expectCycle<Form7>({N(Text7), N(opt1), N(cmd4), N(opt2), N(cmd5), N(chk_1), N(txt_1), N(cmd6), N(Combo1),
                        N(Text1), N(Combo2), N(Text2), N(Combo3), N(text3), N(Combo4), N(text4), N(Combo5),
                        N(Text5), N(Combo6), N(Text6), N(Combo7), N(Text_t1), N(chk1), N(cmd1), N(cmd7), N(cmd3),
                        N(cmd2)});
}

TEST_F(TabOrder, CoverDialog) {
    Form22& f = forms().get<Form22>();
    expectCycle<Form22>({N(Text1), N(Text2), N(text3), N(text4), N(cmd1), N(cmd2)});
}

// The print-range dialog keeps its own order.
TEST_F(TabOrder, PrintRangeDialogKeepsItsOwnOrder) {
    Form15& f = forms().get<Form15>();
    expectCycle<Form15>({N(txt_P), N(chk_P), N(cmd1), N(cmd2), N(opt6), N(opt5), N(chk3), N(opt4), N(chk2),
                         N(opt3), N(chk1), N(opt2), N(opt1)});
}

TEST_F(TabOrder, WindowsWithOneButton) {
    { Form23& f = forms().get<Form23>(); expectCycle<Form23>({N(cmd1)}); }
    { Form9& f = forms().get<Form9>(); expectCycle<Form9>({N(cmd1)}); }
    { Form10& f = forms().get<Form10>(); expectCycle<Form10>({N(cmd1)}); }
    { Form13& f = forms().get<Form13>(); expectCycle<Form13>({N(cmd1)}); }
}

// The real key on the section screen: from the coefficient box, Tab walks
// its choices, the surcharge inertia, the cover's "変更" and the first row
// before any command; Shift+Tab from the first command goes back to the
// single-reinforcement option.
TEST_F(TabOrder, TabKeyOnTheSectionScreen) {
    Form7& f = forms().get<Form7>();
    f.Show();
    QApplication::setActiveWindow(mw.get());
    (void)QTest::qWaitForWindowActive(mw.get());
    const std::vector<Named> names{N(Text7), N(opt1), N(cmd4), N(opt2), N(cmd5), N(chk_1), N(txt_1), N(cmd6),
                                   N(Combo1), N(Text1)};
    f.Text7->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), f.Text7);
    QStringList reached{QStringLiteral("Text7")};
    for (size_t i = 1; i < names.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QString name = QStringLiteral("?");
        for (const Named& n : names)
            if (n.first == QApplication::focusWidget()) name = QString::fromLatin1(n.second);
        reached << name;
    }
    EXPECT_EQ(reached.join(QStringLiteral(" > ")).toStdString(), namesOf(names).join(QStringLiteral(" > ")).toStdString());

    f.cmd1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.cmd1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.chk1);
}
