// A saved design reopens to what was shown. Random sessions of the real main
// window (a seeded generator choosing what a person does next: the design
// conditions, the wall, the check-method, key, seismic and cover dialogs,
// the section design, the print image, with edits at any point: among them
// a KA typed into the section screen's own box, a seismic method changed
// after the check-method dialog was left, another Kh typed in the seismic
// dialog, the conditions' KA indicators clicked on their own, and a sloping
// backfill with the KA choices, a slope typed with the focus left in its
// box) are saved
// whenever the program offers it; each saved file is then opened in a fresh
// main window and must come back complete, with the same stored lines, the
// same verdict rows and result labels (captions, colours, visibility), and
// the same recording of the whole printed report. A session sometimes ends
// with File>New answered "はい", which saves the design finished or not: a
// finished one reopens finished, and whatever reopens finished has every
// part present designed and checked. Every file reopened opens finished
// exactly when a person's path through the checks ("寸法の入力 >",
// "安定性の検討", "断面計算 >", "応力度計算") passes on it, and that path then
// leaves the report the open gave.
//
// A short seeded series runs in the suite. A longer one:
//   RCWALL_REOPEN_RUNS=1000 RCWALL_REOPEN_SEED=1 test_app_forms --gtest_filter='ReopenProperty.*'
// runs the sessions seeded SEED, SEED+1, ...; a failure names its seed, so
// RCWALL_REOPEN_RUNS=1 RCWALL_REOPEN_SEED=<seed> replays that session alone,
// and RCWALL_REOPEN_LOG=1 prints every session's steps.
#include "main_window_session.h"
#include "reopen_snapshot.h"

#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "app/unsaved_changes.h"
#include "conditions/Form23.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "projectfile/project_file.h"
#include "report/Form1.h"
#include "report/Form16.h"
#include "report/Form17.h"
#include "report/Form18.h"
#include "report/Form2.h"
#include "report/Form20.h"
#include "report/Form24.h"
#include "report/Form5.h"
#include "report/Form6.h"
#include "report/Form8.h"
#include "report/FormReportRunner.h"
#include "report/page_surface.h"
#include "report/print_job.h"
#include "section/Form22.h"
#include "section/Form7.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using namespace reopen;

// ---- what a person can reach ---------------------------------------------------

bool onScreen(const QWidget* form) { return form && !form->isHidden(); }
// A control the person can use: shown and enabled on a window that is shown.
bool usable(const QWidget* w) {
    const QWidget* top = w->window();
    return w->isVisibleTo(top) && w->isEnabledTo(top) && !top->isHidden() && w->isEnabled();
}

template <class F>
F* shownForm() {
    F* f = forms().ifExists<F>();
    return onScreen(f) ? f : nullptr;
}

// ---- the person's shell: every dialog of ours is answered by the session ----------

class SessionShell : public ScriptedShell {
public:
    std::function<void(QWidget&)> responder;
    void runModal(QWidget& dialog) override {
        if (responder)
            onNextModal(responder);
        ScriptedShell::runModal(dialog);
    }
};

class Rng {
public:
    explicit Rng(unsigned seed) : m_gen(seed) {}
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_gen); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen) < p; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<size_t>(below(int(v.size())))]; }
    QString pick(std::initializer_list<const char*> v) {
        const std::vector<const char*> all(v);
        return QString::fromUtf8(all[static_cast<size_t>(below(int(all.size())))]);
    }

private:
    std::mt19937 m_gen;
};

// ---- one session --------------------------------------------------------------------------

class Session {
public:
    Session(unsigned seed, const QString& folder) : rng(seed), m_seed(seed), m_folder(folder) {}

    std::unique_ptr<MDIForm1> mw;
    SessionShell sh;
    Rng rng;
    QStringList log;
    bool cooperative = false;   // finishing: dialogs are answered so that the design goes on
    bool changeMethod = false;  // the seismic dialog's next opening chooses another method
    bool typeKh = false;        // ... or types another Kh (Kho)

    // ---- typing and choosing as a person does ----
    static void type(VbTextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
            return;
        }
        for (const QChar c : text)
            QTest::keyClick(box, c.toLatin1());
    }
    // The messages the program showed since the last step, into the log.
    void noteMessages() {
        const auto& all = sh.messages();
        for (size_t i = m_messagesSeen; i < all.size(); ++i)
            log << QStringLiteral("    message: %1").arg(all[i].text);
        m_messagesSeen = all.size();
    }
    void typeLogged(const char* name, VbTextBox* box, const QString& text) {
        log << QStringLiteral("type %1 \"%2\"").arg(QString::fromUtf8(name), text);
        type(box, text);
        if (rng.chance(0.3)) QTest::keyClick(box, Qt::Key_Return);
        noteMessages();
    }
    void press(const char* name, QAbstractButton* b) {
        log << QStringLiteral("press %1").arg(QString::fromUtf8(name));
        b->click();
        noteMessages();
    }
    void choose(const char* name, VbComboBox* list, int index) {
        log << QStringLiteral("choose %1 #%2").arg(QString::fromUtf8(name)).arg(index);
        list->setCurrentIndex(index);
        emit list->activated(index);
        noteMessages();
    }

    // ---- the dialogs ----
    void respond(QWidget& w) {
        if (auto* d = dynamic_cast<Form14*>(&w)) return respond14(*d);
        if (auto* d = dynamic_cast<Form21*>(&w)) return respond21(*d);
        if (auto* d = dynamic_cast<ShearKeyDialog*>(&w)) return respondKey(*d);
        if (auto* d = dynamic_cast<Form25*>(&w)) return respond25(*d);
        if (auto* d = dynamic_cast<Form22*>(&w)) return respond22(*d);
        log << QStringLiteral("  (dialog %1 closed)").arg(QString::fromUtf8(w.metaObject()->className()));
        w.close();
    }
    // OK, cancel or the close box; cooperative: OK.
    enum class Leave { Ok, Cancel, Close };
    Leave leave() {
        if (cooperative) return Leave::Ok;
        const int r = rng.below(10);
        return r < 7 ? Leave::Ok : r < 9 ? Leave::Cancel : Leave::Close;
    }
    void leaveDialog(QDialog& d, QAbstractButton* ok, QAbstractButton* cancel, const char* name) {
        switch (leave()) {
        case Leave::Ok:
            log << QStringLiteral("  %1 OK").arg(QString::fromUtf8(name));
            ok->click();
            break;
        case Leave::Cancel:
            log << QStringLiteral("  %1 cancel").arg(QString::fromUtf8(name));
            cancel->click();
            break;
        case Leave::Close:
            log << QStringLiteral("  %1 close box").arg(QString::fromUtf8(name));
            d.close();
            break;
        }
        // A refused OK leaves the dialog open: the person then cancels it.
        if (!d.isHidden()) {
            log << QStringLiteral("  %1 still open: cancel").arg(QString::fromUtf8(name));
            cancel->click();
        }
    }
    void clickOption(const char* name, VbOptionButton* o) {
        if (!usable(o)) return;
        log << QStringLiteral("  choose %1").arg(QString::fromUtf8(name));
        o->click();
    }
    void respond14(Form14& d) {
        const bool cohesion = designModel().FoundationCohesion != 0.0f;
        if (!cooperative || d.overturningRule() == NormalOverturningRule::None || rng.chance(0.3)) {
            const int r = rng.below(4);
            VbOptionButton* rules[] = {d.opt1, d.opt2, d.opt3, d.opt6};
            const char* names[] = {"Form14.opt1", "Form14.opt2", "Form14.opt3", "Form14.opt6"};
            if (!cooperative && rng.chance(0.2)) {
                // nothing chosen
            } else {
                clickOption(names[r], rules[r]);
            }
        }
        if (cohesion && (d.cohesionWidthRule() == CohesionWidthRule::None || rng.chance(0.3))) {
            if (rng.chance(0.5)) clickOption("Form14.opt4", d.opt4);
            else clickOption("Form14.opt5", d.opt5);
        }
        leaveDialog(d, d.cmd1, d.cmd2, "Form14");
    }
    void respond21(Form21& d) {
        const bool cohesion = designModel().FoundationCohesion != 0.0f;
        if (d.overturningRule() == SeismicOverturningRule::None || rng.chance(0.4)) {
            VbOptionButton* rules[] = {d.opt1, d.opt2, d.opt3, d.opt4, d.opt9, d.opt10};
            const char* names[] = {"Form21.opt1", "Form21.opt2", "Form21.opt3", "Form21.opt4", "Form21.opt9", "Form21.opt10"};
            const int r = rng.below(6);
            clickOption(names[r], rules[r]);
        }
        if (d.slidingRule() == SeismicSlidingRule::None || rng.chance(0.3))
            clickOption("Form21.opt5/6", rng.chance(0.5) ? d.opt5 : d.opt6);
        if (cohesion && (d.cohesionWidthRule() == CohesionWidthRule::None || rng.chance(0.3)))
            clickOption("Form21.opt7/8", rng.chance(0.5) ? d.opt7 : d.opt8);
        if (usable(d.chk1) && rng.chance(0.3)) {
            log << QStringLiteral("  tick Form21.chk1");
            d.chk1->click();
        }
        if (d.chk1->Value() == 1 && usable(d.txt1) && (d.txt1->Text().isEmpty() || rng.chance(0.3)))
            typeLogged("Form21.txt1", d.txt1, rng.pick({"1.0", "1.5", "2.5"}));
        leaveDialog(d, d.cmd1, d.cmd2, "Form21");
    }
    void respondKey(ShearKeyDialog& d) {
        const double base = designModel().BaseWidth > 0.0f ? designModel().BaseWidth : 2.0;
        const bool fill = cooperative ? d.txt1->Text().isEmpty() || d.txt2->Text().isEmpty() || d.txt3->Text().isEmpty()
                                      : rng.chance(0.8);
        if (fill) {
            if (!cooperative && rng.chance(0.2)) {
                clickIn("key box", d.txt2);
            } else {
                const bool odd = !cooperative && rng.chance(0.15);
                typeLogged("key H0", d.txt1, odd ? rng.pick({"0", "", "0.3"}) : rng.pick({"0.2", "0.3", "0.4"}));
                typeLogged("key position", d.txt2,
                           odd ? rng.pick({"0", "99", "0.5"}) : QString::number(base * (0.35 + 0.3 * rng.below(4) / 3.0), 'f', 2));
                typeLogged("key width", d.txt3, odd ? rng.pick({"89.999", "0", ""}) : rng.pick({"0.25", "0.3", "0.4"}));
            }
        }
        const char* name = d.practice() == ShearKeyDialog::Practice::Building ? "Form19" : "Form26";
        leaveDialog(d, d.cmd1, d.cmd2, name);
    }
    void clickIn(const char* name, VbTextBox* b) {
        log << QStringLiteral("  click in %1").arg(QString::fromUtf8(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void respond25(Form25& d) {
        const bool road = forms().get<Form3>().opt_D->Value();
        if (changeMethod) {
            // Another method than the one chosen, after the check-method
            // dialog was left (its tick and height stay as they are).
            changeMethod = false;
            std::vector<std::pair<const char*, VbOptionButton*>> others;
            for (const auto& o : {std::pair{"Form25.opt_K1", d.opt_K1}, std::pair{"Form25.opt_K2", d.opt_K2},
                                  std::pair{"Form25.opt_D1", d.opt_D1}})
                if (!o.second->Value()) others.push_back(o);
            const auto& [name, option] = rng.pick(others);
            clickOption(name, option);
        } else if (d.Method() == SeismicLoadMethod::None || rng.chance(0.4)) {
            if (road) clickOption("Form25.opt_D1", d.opt_D1);
            else clickOption("Form25 method", rng.chance(0.5) ? d.opt_K1 : d.opt_K2);
        }
        if (typeKh)
            typeLogged("Kh", d.Text1, rng.pick({"0.05", "0.1", "0.15", "0.2", "0.25", "0.3", "0.35"}));
        else if (d.Text1->Text().isEmpty() || rng.chance(0.3))
            typeLogged("Kh", d.Text1, rng.pick({"0.15", "0.2", "0.25"}));
        if (d.Text2->Text().isEmpty() || rng.chance(0.2)) typeLogged("Kv", d.Text2, rng.pick({"0", "0.1"}));
        if (road && usable(d.opt_A) && (!d.opt_A->Value() && !d.opt_B->Value() && !d.opt_C->Value()))
            clickOption("Cz", rng.chance(0.5) ? d.opt_A : d.opt_B);
        leaveDialog(d, d.cmd1, d.cmd2, "Form25");
    }
    void respond22(Form22& d) {
        for (VbTextBox* b : {d.Text1, d.Text2, d.text3, d.text4})
            if (usable(b) && (b->Text().isEmpty() || rng.chance(0.4)))
                typeLogged("cover", b, rng.pick({"50", "60", "70", "80"}));
        leaveDialog(d, d.cmd1, d.cmd2, "Form22");
    }

    // ---- the screens ----
    void start() {
        mw = startMainWindow();
        sh.responder = [this](QWidget& w) { respond(w); };
        log << QStringLiteral("File>New");
        mw->Men_FNew->trigger();
    }
    void stop() { stopMainWindow(mw); }

    void conditionsAction(Form3& f) {
        switch (rng.below(21)) {
        case 0:
            if (rng.chance(0.2)) press("Form3.opt_T", f.opt_T);
            else if (rng.chance(0.2)) press("Form3.opt_D", f.opt_D);
            break;
        case 1:
            if (rng.chance(0.6)) press("常時", f.cmd1);
            else press("地震時", f.cmd2);
            break;
        case 2:
            if (usable(f.cmd4)) press("seismic dialog", f.cmd4);
            break;
        case 3: typeLogged("Form3.Text2", f.Text2, rng.pick({"18", "21", "24"})); break;
        case 4: typeLogged("Form3.text4", f.text4, rng.pick({"100", "150", "200", "300"})); break;
        case 5: typeLogged("Form3.Text5", f.Text5, rng.pick({"16", "18", "19"})); break;
        case 6: typeLogged("Form3.Text8", f.Text8, rng.pick({"25", "30", "35"})); break;
        case 7: typeLogged("Form3.Text10", f.Text10, rng.pick({"0", "10", "15", "20"})); break;
        case 8: typeLogged("Form3.Text12", f.Text12, rng.pick({"0", "15", "20"})); break;
        case 9: typeLogged("Form3.Text11", f.Text11, rng.pick({"25", "30", "35"})); break;
        case 10:
            if (rng.chance(0.5)) {
                press("cohesion considered", f.opt7);
                typeLogged("Form3.Text14", f.Text14, rng.pick({"10", "20"}));
            } else {
                press("cohesion not considered", f.opt8);
            }
            break;
        case 11:
            if (rng.chance(0.5)) {
                press("μ typed", f.opt5);
                typeLogged("Form3.Text9", f.Text9, rng.pick({"0.4", "0.5", "0.6"}));
            } else {
                press("μ = tanφ", f.opt6);
            }
            break;
        case 12:
            if (usable(f.cmd5) && rng.chance(0.5)) {
                press("KA typed", f.cmd5);
                typeLogged("Form3.Text15", f.Text15, rng.pick({"0.3", "0.333", "0.4"}));
            } else if (usable(f.cmd6)) {
                press("KA computed", f.cmd6);
            }
            break;
        case 13:
            if (usable(f.cmd7)) press("δ computed", f.cmd7);
            break;
        case 14:
            // Sometimes with the focus left in the box, the gate pressed next.
            if (usable(f.Text7)) typeLogged("Form3.Text7 β", f.Text7, rng.pick({"0", "0", "10", "-5"}));
            break;
        case 15:
            // The method changed after the check-method dialog was left.
            if (usable(f.cmd4)) {
                changeMethod = true;
                press("seismic dialog, another method", f.cmd4);
                changeMethod = false;
            }
            break;
        case 16:
            // KA typed into its box (a click there chooses direct entry where it is offered).
            log << QStringLiteral("click in Form3.Text15");
            QTest::mouseClick(f.Text15, Qt::LeftButton);
            typeLogged("Form3.Text15", f.Text15, rng.pick({"0.3", "0.333", "0.4"}));
            break;
        case 17: clickKaIndicator(f); break;
        case 18:
            // The seismic dialog opened to type another Kh (Kho).
            if (usable(f.cmd4)) {
                typeKh = true;
                press("seismic dialog, Kh typed", f.cmd4);
                typeKh = false;
            }
            break;
        default: press("寸法の入力 >", f.cmd3); break;
        }
    }

    // The caption-less indicator before "直接入力" or "計算する" clicked on
    // its own.
    void clickKaIndicator(Form3& f) {
        const bool typed = rng.chance(0.6);
        VbOptionButton* o = typed ? f.opt1 : f.opt2;
        if (!usable(o)) return;
        log << QStringLiteral("click the indicator %1").arg(typed ? "Form3.opt1" : "Form3.opt2");
        QTest::mouseClick(o, Qt::LeftButton);
        noteMessages();
    }
    // ... on a design just checked, back on the design conditions by a
    // screen's back button, or by a click into them.
    void clickKaIndicatorAfterTheChecks() {
        if (Form7* f7 = shownForm<Form7>(); f7 && rng.chance(0.5)) press("<< 設計条件", f7->cmd2);
        else if (Form4* f4 = shownForm<Form4>(); f4 && rng.chance(0.5)) press("< 設計条件", f4->cmd2);
        Form3* f3 = forms().ifExists<Form3>();
        if (!f3) return;
        activate(*f3);
        if (shownForm<Form3>()) clickKaIndicator(*f3);
    }

    // The design conditions filled completely (once, at the start).
    void enterConditions() {
        Form3& f = forms().get<Form3>();
        const bool building = rng.chance(0.7);
        press(building ? "Form3.opt_T" : "Form3.opt_D", building ? f.opt_T : f.opt_D);
        const bool seismic = rng.chance(0.45);
        if (seismic) {
            press("地震時", f.cmd2);
            press("seismic dialog", f.cmd4);
        } else {
            press("常時", f.cmd1);
        }
        typeLogged("Form3.Text1", f.Text1, QStringLiteral("site"));
        typeLogged("Form3.Text2", f.Text2, rng.pick({"18", "21", "24"}));
        typeLogged("Form3.text3", f.text3, rng.pick({"195", "215"}));
        if (usable(f.Text13)) typeLogged("Form3.Text13", f.Text13, rng.pick({"295", "345"}));
        typeLogged("Form3.text4", f.text4, rng.pick({"100", "150", "200", "300"}));
        typeLogged("Form3.Text5", f.Text5, rng.pick({"16", "18", "19"}));
        typeLogged("Form3.Text6", f.Text6, QStringLiteral("24"));
        choose("Form3.cbo1", f.cbo1, rng.below(std::max(1, f.cbo1->count())));
        typeLogged("Form3.Text7", f.Text7, rng.chance(0.7) ? QStringLiteral("0") : QStringLiteral("10"));
        typeLogged("Form3.Text8", f.Text8, rng.pick({"25", "30", "35"}));
        typeLogged("Form3.Text10", f.Text10, rng.pick({"0", "10", "15", "20"}));
        typeLogged("Form3.Text12", f.Text12, rng.pick({"0", "15", "20"}));
        choose("Form3.cbo2", f.cbo2, rng.below(std::max(1, f.cbo2->count())));
        typeLogged("Form3.Text11", f.Text11, rng.pick({"25", "30", "35"}));
        if (rng.chance(0.3)) {
            press("cohesion considered", f.opt7);
            typeLogged("Form3.Text14", f.Text14, rng.pick({"10", "20"}));
        } else {
            typeLogged("Form3.Text14", f.Text14, QStringLiteral("0"));
            press("cohesion not considered", f.opt8);
        }
        if (rng.chance(0.7)) {
            press("μ typed", f.opt5);
            typeLogged("Form3.Text9", f.Text9, rng.pick({"0.4", "0.5", "0.6"}));
        } else {
            press("μ = tanφ", f.opt6);
        }
        if (usable(f.cmd5) && rng.chance(0.6)) {
            press("KA typed", f.cmd5);
            typeLogged("Form3.Text15", f.Text15, rng.pick({"0.3", "0.333", "0.4"}));
        } else if (usable(f.cmd6)) {
            press("KA computed", f.cmd6);
        }
        if (seismic && usable(f.cmd7) && rng.chance(0.3)) press("δ computed", f.cmd7);
    }

    struct WallBox {
        const char* name;
        VbTextBox* Form4::*box;
        std::vector<const char*> values;
    };
    const std::vector<WallBox>& wallBoxes() {
        static const std::vector<WallBox> boxes = {
            {"H1", &Form4::text3, {"1.0", "1.5", "2.0", "2.5", "3.0"}},
            {"embedment", &Form4::text4, {"0.3", "0.5", "0.8"}},
            {"projection", &Form4::Text5, {"0", "0.2", "0.5"}},
            {"stem top", &Form4::Text10, {"0.15", "0.2", "0.25"}},
            {"batter", &Form4::Text14, {"0", "0.05", "0.1"}},
            {"stem bottom", &Form4::Text11, {"0.25", "0.35", "0.45"}},
            {"heel", &Form4::Text12, {"0", "0.8", "1.2", "1.5", "2.0"}},
            {"base", &Form4::Text6, {"0.3", "0.35", "0.4"}},
            {"heel end", &Form4::Text7, {"0.25", "0.3", "0.35"}},
            {"toe", &Form4::Text13, {"0", "0.4", "0.8", "1.2"}},
            {"toe end", &Form4::Text9, {"0.25", "0.3", "0.35"}},
            {"haunch width", &Form4::Text16, {"0", "0.2"}},
            {"haunch height", &Form4::Text17, {"0", "0.2"}},
            {"fence", &Form4::Text15, {"0.8", "1.0", "1.5"}},
            {"back q", &Form4::Text18, {"5", "10", "15"}},
            {"front q", &Form4::Text19, {"0", "5"}},
        };
        return boxes;
    }
    void typeWallBox(Form4& f, const WallBox& b) {
        VbTextBox* box = f.*(b.box);
        if (!usable(box)) return;
        QString v = QString::fromUtf8(b.values[size_t(rng.below(int(b.values.size())))]);
        // A heel or toe of 0 has an end thickness of 0, as the screen's rules make it.
        if ((box == f.Text7 && f.Text12->Text() == "0") || (box == f.Text9 && f.Text13->Text() == "0")) v = "0";
        typeLogged(b.name, box, v);
    }
    void enterWall() {
        Form4& f = forms().get<Form4>();
        typeLogged("Form4.Text1", f.Text1, QStringLiteral("3"));
        typeLogged("Form4.Text2", f.Text2, QStringLiteral("A"));
        for (const WallBox& b : wallBoxes())
            if (b.box != &Form4::Text15) typeWallBox(f, b);
        if (rng.chance(0.3)) {
            press("fence", f.chk_F);
            if (usable(f.Text15)) typeLogged("fence height", f.Text15, rng.pick({"0.8", "1.0"}));
        }
        const bool counted = rng.chance(0.7);
        press(counted ? "Form4.opt1" : "Form4.opt2", counted ? f.opt1 : f.opt2);
        if (usable(f.opt3)) {
            const bool soil = rng.chance(0.6);
            press(soil ? "front soil counted" : "front soil not counted", soil ? f.opt3 : f.opt4);
        }
        if (rng.chance(0.4)) {
            press("key 有り", f.opt6);
            if (rng.chance(0.6)) press("突起の計算", f.cmd5);
        }
        if (rng.chance(0.8)) press("安定性の検討方法", f.cmd4);
    }

    void wallAction(Form4& f) {
        switch (rng.below(14)) {
        case 0:
        case 1:
        case 2: typeWallBox(f, rng.pick(wallBoxes())); break;
        case 3: press("fence", f.chk_F); break;
        case 4: press("deduction", f.chk1); break;
        case 5:
            if (rng.chance(0.5)) press("Form4.opt1", f.opt1);
            else press("Form4.opt2", f.opt2);
            break;
        case 6:
            if (usable(f.opt3)) {
                if (rng.chance(0.5)) press("front soil counted", f.opt3);
                else press("front soil not counted", f.opt4);
            }
            break;
        case 7:
            if (rng.chance(0.5)) press("key 有り", f.opt6);
            else press("key 無し", f.opt5);
            break;
        case 8:
            if (usable(f.cmd5)) press("突起の計算", f.cmd5);
            break;
        case 9: press("安定性の検討方法", f.cmd4); break;
        case 10:
        case 11: press("安定性の検討", f.cmd3); break;
        case 12: press("断面計算 >", f.cmd1); break;
        default:
            if (rng.chance(0.2)) press("背面上載荷重の土圧について", f.cmd6);
            else press("< 設計条件", f.cmd2);
            break;
        }
    }

    void sectionAction(Form7& f) {
        switch (rng.below(13)) {
        case 0:
        case 1:
        case 2: {
            const auto p = static_cast<SectionPart>(rng.below(kSectionPartCount));
            const Form7::Row r = f.row(p);
            if (usable(r.bar)) choose("bar", r.bar, rng.below(r.bar->count()));
            break;
        }
        case 3:
        case 4: {
            const auto p = static_cast<SectionPart>(rng.below(kSectionPartCount));
            const Form7::Row r = f.row(p);
            if (usable(r.designSpacing)) typeLogged("design spacing", r.designSpacing, spacingFor(r));
            break;
        }
        case 5:
            if (usable(f.cmd4) && rng.chance(0.5)) {
                press("section KA typed", f.cmd4);
                typeLogged("Form7.Text7", f.Text7, rng.pick({"0.3", "0.35", "0.4"}));
            } else if (usable(f.cmd5)) {
                press("section KA computed", f.cmd5);
            }
            break;
        case 6:
            if (usable(f.chk_1)) {
                press("section inertia", f.chk_1);
                if (usable(f.txt_1)) typeLogged("Form7.txt_1", f.txt_1, rng.pick({"1.0", "2.0"}));
            }
            break;
        case 7: press("変更 (covers)", f.cmd6); break;
        case 11: typeKaOnSectionScreen(f); break;
        case 8:
        case 9: press("応力度計算", f.cmd1); break;
        case 10:
            if (usable(f.cmd7)) {
                press("略配筋図", f.cmd7);
                closeViewers();
            } else if (usable(f.chk1)) {
                press("シングル配筋", f.chk1);
            }
            break;
        default:
            if (rng.chance(0.7)) press("< 寸法の変更", f.cmd3);
            else press("<< 設計条件", f.cmd2);
            break;
        }
    }
    // A KA typed into the section's own box, whatever source the hand-over
    // carried: the typing chooses its 直接入力 and takes back the bars.
    void typeKaOnSectionScreen(Form7& f) {
        if (!usable(f.Text7)) return;
        if (rng.chance(0.5)) {
            log << QStringLiteral("click in Form7.Text7");
            QTest::mouseClick(f.Text7, Qt::LeftButton);
        }
        typeLogged("Form7.Text7", f.Text7, rng.pick({"0.3", "0.35", "0.402", "0.45"}));
    }
    QString spacingFor(const Form7::Row& r) {
        const QString calc = r.calcSpacing->Caption();
        bool ok = false;
        const int c = calc.toInt(&ok);
        if (!cooperative && rng.chance(0.2)) return rng.pick({"100", "150", "250"});
        if (!ok) return rng.pick({"200", "250"});
        const int s = std::min(250, c - c % 25);
        return QString::number(s > 0 ? s : std::max(c, 1));
    }

    // Print image, a few pages onwards, closed again.
    void printImage() {
        mw->Men_F_Click();
        if (!mw->Men_FImg->isEnabled() && !mw->toolbarButtonEnabled(5)) return;
        log << QStringLiteral("print image");
        mw->FileImage();
        const int pages = rng.below(6);
        for (int i = 0; i < pages; ++i) {
            PageViewer* v = openViewer();
            if (!v || !v->Men_Nex || !v->Men_Nex->isEnabled()) break;
            log << QStringLiteral("  next page");
            v->Men_Nex->trigger();
        }
        closeViewers();
    }
    PageViewer* openViewer() {
        PageViewer* found = nullptr;
        auto look = [&](PageViewer* v) {
            if (v && !v->isHidden() && !v->isUnloaded()) found = v;
        };
        look(forms().ifExists<Form1>());
        look(forms().ifExists<Form2>());
        look(forms().ifExists<Form5>());
        look(forms().ifExists<Form6>());
        look(forms().ifExists<Form8>());
        look(forms().ifExists<Form16>());
        look(forms().ifExists<Form17>());
        look(forms().ifExists<Form18>());
        look(forms().ifExists<Form20>());
        look(forms().ifExists<Form24>());
        return found;
    }
    void closeViewers() {
        while (PageViewer* v = openViewer()) {
            log << QStringLiteral("  close viewer");
            v->Men_Cls->trigger();
            FormRegistry::flushDiscarded();
        }
    }

    // A click into a screen that is not the active one makes it active first
    // (the design-conditions screen then hides the later ones).
    void activate(VbForm& f) {
        QMdiSubWindow* sub = f.subWindow();
        if (!sub || mw->mdiArea()->activeSubWindow() == sub) return;
        log << QStringLiteral("activate %1").arg(QString::fromUtf8(f.metaObject()->className()));
        mw->mdiArea()->setActiveSubWindow(sub);
    }

    // One step: whatever the screens on show offer.
    void step() {
        if (rng.chance(0.05)) return printImage();
        if (rng.chance(0.005)) {
            log << QStringLiteral("File>New");
            mw->Men_FNew->trigger();
            noteMessages();
            return;
        }
        if (Form7* f7 = shownForm<Form7>(); f7 && rng.chance(0.7)) {
            activate(*f7);
            return sectionAction(*f7);
        }
        if (Form4* f4 = shownForm<Form4>(); f4 && rng.chance(0.8)) {
            activate(*f4);
            return wallAction(*f4);
        }
        if (Form3* f3 = shownForm<Form3>()) {
            activate(*f3);
            if (shownForm<Form3>()) return conditionsAction(*f3);
        }
        if (Form4* f4 = shownForm<Form4>()) {
            activate(*f4);
            return wallAction(*f4);
        }
        if (Form7* f7 = shownForm<Form7>()) {
            activate(*f7);
            return sectionAction(*f7);
        }
    }

    // ---- finishing: the checks run until the program offers to save ----
    bool saveOffered() {
        mw->Men_F_Click();
        return mw->Men_FSav->isEnabled();
    }
    // Whatever the input checks would ask for, filled as a person would.
    void completeConditions(Form3& f) {
        const std::pair<VbTextBox*, const char*> boxes[] = {
            {f.Text1, "site"}, {f.Text2, "21"},  {f.text3, "195"}, {f.Text13, "295"}, {f.text4, "150"},
            {f.Text5, "18"},   {f.Text6, "24"},  {f.Text7, "0"},   {f.Text8, "30"},   {f.Text10, "15"},
            {f.Text12, "15"},  {f.Text11, "30"}, {f.Text14, "0"},  {f.Text9, "0.5"},
        };
        for (const auto& [box, value] : boxes)
            if (usable(box) && box->Text().isEmpty()) typeLogged("missing condition", box, QString::fromUtf8(value));
        if (f.cbo1->Text().isEmpty()) choose("Form3.cbo1", f.cbo1, 0);
        if (f.cbo2->Text().isEmpty()) choose("Form3.cbo2", f.cbo2, 0);
        if (f.opt4->Value() && forms().get<Form25>().Method() == SeismicLoadMethod::None && usable(f.cmd4))
            press("seismic dialog", f.cmd4);
        if (f.Text15->Text().isEmpty()) {
            if (usable(f.cmd6)) press("KA computed", f.cmd6);
            if (f.Text15->Text().isEmpty() && usable(f.cmd5)) {
                press("KA typed", f.cmd5);
                typeLogged("Form3.Text15", f.Text15, QStringLiteral("0.333"));
            }
        }
    }
    void completeWall(Form4& f) {
        for (const WallBox& b : wallBoxes()) {
            VbTextBox* box = f.*(b.box);
            if (usable(box) && box->Text().isEmpty()) typeWallBox(f, b);
        }
        if (f.Text1->Text().isEmpty()) typeLogged("Form4.Text1", f.Text1, QStringLiteral("3"));
        if (f.Text2->Text().isEmpty()) typeLogged("Form4.Text2", f.Text2, QStringLiteral("A"));
    }
    void finish() {
        cooperative = true;
        log << QStringLiteral("-- finishing");
        for (int attempt = 0; attempt < 4 && designModel().SectionCalcDone == TaggedValue(0); ++attempt) {
            closeViewers();
            if (!shownForm<Form4>()) {
                if (!shownForm<Form3>()) {
                    if (Form7* f7 = shownForm<Form7>()) press("<< 設計条件", f7->cmd2);
                }
                if (Form3* f3 = shownForm<Form3>()) {
                    completeConditions(*f3);
                    press("寸法の入力 >", f3->cmd3);
                }
            }
            Form4* f4 = shownForm<Form4>();
            if (!f4) continue;
            completeWall(*f4);
            if (!f4->opt1->Value() && !f4->opt2->Value()) press("Form4.opt1", f4->opt1);
            if (usable(f4->Frame2) && !f4->opt3->Value() && !f4->opt4->Value()) press("front soil", f4->opt3);
            if (f4->chk_F->Value() == 1 && usable(f4->Text15) && f4->Text15->Text().isEmpty())
                typeLogged("fence height", f4->Text15, QStringLiteral("1.0"));
            press("安定性の検討", f4->cmd3);
            press("断面計算 >", f4->cmd1);
            Form7* f7 = shownForm<Form7>();
            if (!f7) {
                press("安定性の検討", f4->cmd3);
                press("断面計算 >", f4->cmd1);
                f7 = shownForm<Form7>();
            }
            if (!f7) continue;
            if (rng.chance(0.15)) typeKaOnSectionScreen(*f7);
            if (f7->Text7->Text().isEmpty()) {
                if (usable(f7->cmd5)) press("section KA computed", f7->cmd5);
                if (f7->Text7->Text().isEmpty() && usable(f7->cmd4)) {
                    press("section KA typed", f7->cmd4);
                    typeLogged("Form7.Text7", f7->Text7, QStringLiteral("0.35"));
                }
            }
            if (f7->chk_1->Value() == 1 && usable(f7->txt_1) && f7->txt_1->Text().isEmpty())
                typeLogged("Form7.txt_1", f7->txt_1, QStringLiteral("1.5"));
            for (int i = 0; i < kSectionPartCount; ++i) {
                const Form7::Row r = f7->row(static_cast<SectionPart>(i));
                if (!usable(r.bar)) continue;
                if (r.bar->ListIndex() < 0 || r.calcSpacing->Caption().isEmpty())
                    choose("bar", r.bar, 2 + rng.below(6));
                if (r.designSpacing->Text().isEmpty() || r.concrete->Caption().isEmpty())
                    typeLogged("design spacing", r.designSpacing, spacingFor(r));
            }
            press("応力度計算", f7->cmd1);
        }
        cooperative = false;
    }

    // ---- saving and what was saved ----
    QString path(int n) const { return QStringLiteral("%1/design%2-%3.rcy").arg(m_folder).arg(m_seed).arg(n); }
    // Saves when the program offers it (Save-as from the File menu, or the
    // toolbar's overwrite-save once the design has a file). True when written.
    bool saveIfOffered(int n, Snapshot* snap) {
        closeViewers();
        const bool viaToolbar = mw->toolbarButtonEnabled(3) && !mw->CommonDialog1FileName().isEmpty() &&
                                rng.chance(0.5);
        QString target;
        if (viaToolbar) {
            target = mw->CommonDialog1FileName();
            log << QStringLiteral("toolbar overwrite-save");
            sh.setNextAnswer(MsgAnswer::OK);
            mw->Toolbar1_ButtonClick(3);
        } else if (saveOffered()) {
            target = path(n);
            log << QStringLiteral("Save-as %1").arg(target);
            sh.setNextFileName(target);
            mw->Men_FSav->trigger();
        } else {
            return false;
        }
        snap->lines = fileLines(target);
        snap->shown = shownResults();
        snap->report = wholeReport();
        m_saved = target;
        return !snap->lines.isEmpty();
    }
    // File>New with "はい" to "変更を保存しますか？": the design is saved as
    // it stands, finished or not (Save-as to a new name when it has no file).
    // True when it was written; *finished says whether it was finished.
    bool saveByNewQuestion(bool* finished) {
        closeViewers();
        if (!designChangedSinceSaved()) return false;
        *finished = designModel().SectionCalcDone == TaggedValue(1);
        const QString current = mw->CommonDialog1FileName();
        const QString target = current.isEmpty() ? QStringLiteral("%1/asked%2.rcy").arg(m_folder).arg(m_seed) : current;
        log << QStringLiteral("File>New, はい: %1 (%2)").arg(target, *finished ? "finished" : "unfinished");
        if (current.isEmpty()) QFile::remove(target);
        sh.setNextAnswer(MsgAnswer::Yes);
        if (current.isEmpty()) sh.setNextFileName(target);
        mw->Men_FNew->trigger();
        noteMessages();
        m_saved = target;
        return mw->CommonDialog1FileName().isEmpty() && QFileInfo::exists(target);
    }
    QString savedPath() const { return m_saved; }
    void openFile(const QString& file) {
        closeViewers();
        log << QStringLiteral("File>Open %1").arg(file);
        sh.setNextFileName(file);
        mw->Men_FOpn->trigger();
        noteMessages();
    }

    size_t m_messagesSeen = 0;

private:
    unsigned m_seed;
    QString m_folder;
    QString m_saved;
};

struct RunOutcome {
    int saves = 0;
    QString failure;
};

// File>Open of a saved file in a fresh program, nothing scripted.
void openInFreshProgram(Session& s, const QString& path) {
    s.mw = startMainWindow();
    s.sh.reset();
    s.m_messagesSeen = 0;
    s.sh.responder = nullptr;
    s.sh.setNextFileName(path);
    s.mw->Men_FOpn->trigger();
}

// The person's path through the checks on the design just opened: it passes
// exactly when the design opened finished, and then the report after it is
// the report the open gave ("" when so).
QString pathDiffersFromOpen(Session& s, const QStringList& openedReport) {
    const bool opened = lastProjectOpenResult() == ProjectOpenResult::Opened;
    // A section KA other than what "断面計算 >" carries over is replaced by
    // the press, which takes the bars back, in a session too: such a design
    // opens finished, and its path is not asked.
    if (opened && sectionKaOtherThanHandedOver()) return QString();
    const QString stop = pressThroughChecks(s.sh);
    if (opened && !stop.isEmpty()) return QStringLiteral("opened finished, but the checks stop at %1").arg(stop);
    if (!opened && stop.isEmpty())
        return QStringLiteral("opened unfinished (%1), but every check passes").arg(s.sh.messageTexts().join(" / "));
    if (opened && openedReport != wholeReport())
        return QStringLiteral("the report after the checks differs: ") + firstDifference(openedReport, wholeReport());
    return QString();
}

// The saved file opened in a fresh program and saved again: what differs
// from what the session showed and printed when it saved it ("" when nothing).
QString reopenDiffers(Session& s, const QString& path, const Snapshot& saved) {
    openInFreshProgram(s, path);
    QStringList problems;
    if (lastProjectOpenResult() != ProjectOpenResult::Opened || !s.sh.messages().empty())
        problems << QStringLiteral("reopened incomplete: %1").arg(s.sh.messageTexts().join(QStringLiteral(" / ")));
    const QString again = path + QStringLiteral(".reopened");
    writeProjectFile(again, projectFileFromScreens());
    const Snapshot reopened{fileLines(again), shownResults(), wholeReport()};
    problems << pathDiffersFromOpen(s, reopened.report);
    problems.removeAll(QString());
    s.stop();
    if (reopened.lines != saved.lines)
        problems << QStringLiteral("stored lines differ:\n") + differingLines(saved.lines, reopened.lines);
    if (reopened.shown != saved.shown)
        problems << QStringLiteral("shown results differ: ") + firstDifference(saved.shown, reopened.shown);
    if (reopened.report != saved.report)
        problems << QStringLiteral("report differs: ") + firstDifference(saved.report, reopened.report);
    return problems.join(QStringLiteral("\n"));
}

// A file saved by "はい" at File>New, finished or not, opened in a fresh
// program: a finished design opens finished, and whatever opens finished has
// every part present designed and checked ("" when so).
QString reopenedFinishedness(Session& s, const QString& path, bool finished) {
    openInFreshProgram(s, path);
    QStringList problems;
    const bool opened = lastProjectOpenResult() == ProjectOpenResult::Opened;
    if (finished && !opened)
        problems << QStringLiteral("saved finished, reopened unfinished: %1").arg(s.sh.messageTexts().join(" / "));
    const QStringList openedReport = opened ? wholeReport() : QStringList();
    if (opened) {
        const Form7& f7 = forms().get<Form7>();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const auto p = static_cast<SectionPart>(i);
            const Form7::Row r = f7.row(p);
            if (sectionPartPresent(designModel(), p) && (r.bar->ListIndex() < 0 || r.verdict->Caption().isEmpty()))
                problems << QStringLiteral("opened finished, part %1 unchecked").arg(i);
        }
    }
    if (const QString d = pathDiffersFromOpen(s, openedReport); !d.isEmpty()) problems << d;
    s.stop();
    return problems.join(QStringLiteral("\n"));
}

RunOutcome runSession(unsigned seed, const QString& folder, bool printLog) {
    RunOutcome out;
    Session s(seed, folder);
    Shell* const before = setShell(&s.sh);
    s.start();
    s.enterConditions();
    s.press("寸法の入力 >", forms().get<Form3>().cmd3);
    if (shownForm<Form4>()) s.enterWall();

    // Up to three rounds of edits, each finished (mostly) and saved when the
    // program offers it; every file as saved is kept with what was shown.
    std::vector<std::pair<QString, Snapshot>> saves;
    const int rounds = 1 + s.rng.below(3);
    for (int round = 0; round < rounds; ++round) {
        const int steps = (round == 0 ? 10 : 0) + s.rng.below(round == 0 ? 40 : 8);
        for (int i = 0; i < steps; ++i)
            s.step();
        if (round == 0 || s.rng.chance(0.6)) s.finish();
        if (s.rng.chance(0.2)) s.clickKaIndicatorAfterTheChecks();
        Snapshot snap;
        if (s.saveIfOffered(round + 1, &snap)) {
            const QString copy = QStringLiteral("%1/saved-%2-%3.rcy").arg(folder).arg(seed).arg(round + 1);
            QFile::remove(copy);
            QFile::copy(s.savedPath(), copy);
            saves.emplace_back(copy, snap);
            // Sometimes the work goes on from the file, opened in the same
            // program (its dialogs keep what the file does not hold).
            if (s.rng.chance(0.3)) s.openFile(s.savedPath());
        }
    }
    // Last, sometimes a few more steps and File>New answered "はい": the
    // design saved as it stands, finished or not.
    bool askedFinished = false;
    QString asked;
    const bool ask = s.rng.chance(0.6);
    if (ask) {
        const int steps = 1 + s.rng.below(8);
        for (int i = 0; i < steps; ++i)
            s.step();
    }
    if (ask && s.saveByNewQuestion(&askedFinished)) {
        asked = QStringLiteral("%1/asked-%2.rcy").arg(folder).arg(seed);
        QFile::remove(asked);
        QFile::copy(s.savedPath(), asked);
    }
    s.stop();

    QStringList failures;
    for (const auto& [path, snap] : saves) {
        const QString d = reopenDiffers(s, path, snap);
        if (!d.isEmpty()) failures << QStringLiteral("%1:\n%2").arg(QFileInfo(path).fileName(), d);
    }
    if (!asked.isEmpty()) {
        const QString d = reopenedFinishedness(s, asked, askedFinished);
        if (!d.isEmpty()) failures << QStringLiteral("%1:\n%2").arg(QFileInfo(asked).fileName(), d);
    }
    out.saves = int(saves.size()) + (asked.isEmpty() ? 0 : 1);
    if (!failures.isEmpty())
        out.failure = failures.join(QStringLiteral("\n")) + QStringLiteral("\nsteps:\n  ") + s.log.join(QStringLiteral("\n  "));
    setShell(before);
    if (printLog)
        std::printf("seed %u (%d saved):\n  %s\n", seed, out.saves, qPrintable(s.log.join(QStringLiteral("\n  "))));
    return out;
}

}  // namespace

TEST(ReopenProperty, SavedSessionsReopenToWhatWasShown) {
    installReportFonts();
    const int runs = qEnvironmentVariableIsSet("RCWALL_REOPEN_RUNS") ? qEnvironmentVariableIntValue("RCWALL_REOPEN_RUNS") : 16;
    const unsigned seed = qEnvironmentVariableIsSet("RCWALL_REOPEN_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("RCWALL_REOPEN_SEED"))
                              : 20261212u;
    const bool printLog = qEnvironmentVariableIntValue("RCWALL_REOPEN_LOG") == 1;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int saved = 0, files = 0, failed = 0;
    for (int i = 0; i < runs; ++i) {
        const unsigned s = seed + unsigned(i);
        const RunOutcome out = runSession(s, dir.path(), printLog);
        saved += out.saves > 0 ? 1 : 0;
        files += out.saves;
        if (!out.failure.isEmpty()) {
            // The first few in full; the rest by their seeds.
            if (++failed <= 5) ADD_FAILURE() << "seed " << s << ": " << out.failure.toStdString();
            else ADD_FAILURE() << "seed " << s << " failed too";
        }
    }
    std::printf("reopen property: %d sessions from seed %u, %d saved (%d files reopened), %d failed\n", runs, seed, saved,
                files, failed);
    // Most sessions end in a saved design: the property is not tested on nothing.
    EXPECT_GE(saved * 2, runs);
}
