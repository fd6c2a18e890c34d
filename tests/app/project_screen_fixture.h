// A main window with a scripted shell, and designs entered through the
// screens as an engineer enters them: File>New, the design conditions, the
// gate, the wall, the check method in its dialog, the key in its dialog,
// "安定性の検討", then "断面計算 >", the bars and spacings and "応力度計算".
#pragma once
#include "app/MDIForm1.h"
#include "app/project_commands.h"
#include "app/unsaved_changes.h"
#include "main_window_session.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "model/DesignModel.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "projectfile/project_file.h"
#include "report/page_surface.h"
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
#include <QKeyEvent>
#include <QStringEncoder>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct DesignCase {
    const char* name;
    bool road = false;
    bool seismic = false;
    bool heel = true;
    bool toe = true;
    bool key = false;
    bool fence = false;
    bool inertia = false;   // the surcharge inertia ticked on the section screen (seismic, wall inertia)
    bool cover = false;     // the stem cover changed to 70 mm in the cover dialog
    bool noKeyChosen = true;  // without a key, "無し" is chosen (else neither key option)
};

// What the engineer sees of a design's results and commands.
struct ScreenState {
    QStringList rows;        // caption | visible | colour of every verdict label
    bool print = false;      // toolbar buttons 5 and 6
    float slidingFactor = 0;
    QStringList conditions;  // the design-conditions boxes
    QStringList section;     // the section screen, its cover dialog and the section results
};

class ProjectScreens : public ::testing::Test {
protected:
    void SetUp() override {
        installReportFonts();
        startMainWindow();
    }
    void TearDown() override {
        stopMainWindow();
        designModel().PageTarget = nullptr;
    }

    void startMainWindow() {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        designModel().resetToStartValues();
        mw = std::make_unique<MDIForm1>();
        forms().setMdiArea(mw->mdiArea());
        forms().setDialogParent(mw.get());
        MDIForm1::setQuitHook([] {});
        mw->MDIForm_Load();
        mw->activateWindow();
        QApplication::setActiveWindow(mw.get());
        (void)QTest::qWaitForWindowActive(mw.get());
    }
    void stopMainWindow() {
        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
        MDIForm1::setQuitHook(nullptr);
        mw.reset();
    }
    // The program ended and started again: nothing of the design survives.
    void restartProgram() {
        stopMainWindow();
        startMainWindow();
        sh->reset();
    }

    static void type(VbTextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &release);
            }
        }
    }
    static void chooseFirst(VbComboBox* list) {
        list->setCurrentIndex(0);
        emit list->activated(0);
    }
    QString lastMessage() { return sh->lastMessage() ? sh->lastMessage()->text : QString(); }

    // The design conditions, through the screen and the seismic dialog.
    void enterConditions(const DesignCase& c, const QString& site = QStringLiteral("東京都中央区")) {
        newDesignDroppingChanges(*mw, *sh);
        Form3& f3 = forms().get<Form3>();
        (c.road ? f3.opt_D : f3.opt_T)->click();
        if (c.seismic) {
            f3.cmd2->click();   // "地震時"
            const bool road = c.road;
            sh->onNextModal<Form25>([road](Form25& d) {
                (road ? d.opt_D1 : d.opt_K2)->click();
                d.Text1->setText(QStringLiteral("0.2"));
                d.Text2->setText(QStringLiteral("0"));
                if (road) d.opt_A->click();
                d.cmd1->click();   // "ＯＫ"
            });
            f3.cmd4->click();
        } else {
            f3.cmd1->click();   // "常時"
        }
        type(f3.Text1, site);
        type(f3.Text2, QStringLiteral("24"));
        type(f3.text3, QStringLiteral("200"));
        if (c.seismic) type(f3.Text13, QStringLiteral("300"));
        type(f3.text4, QStringLiteral("100"));
        type(f3.Text5, QStringLiteral("18"));
        type(f3.Text6, QStringLiteral("24"));
        chooseFirst(f3.cbo1);
        type(f3.Text7, QStringLiteral("0"));
        type(f3.Text8, QStringLiteral("30"));
        type(f3.Text10, QStringLiteral("20"));
        type(f3.Text12, QStringLiteral("15"));
        chooseFirst(f3.cbo2);
        type(f3.Text14, QStringLiteral("0"));
        type(f3.Text11, QStringLiteral("30"));
        f3.opt5->click();
        type(f3.Text9, QStringLiteral("0.5"));
        if (c.road && c.seismic) {
            f3.cmd6->click();   // KA computed: the only choice with the seismic earth pressure
        } else {
            f3.cmd5->click();
            type(f3.Text15, QStringLiteral("0.333"));
        }
    }

    // The wall, its check method and key, and "安定性の検討".
    void enterWall(const DesignCase& c) {
        Form3& f3 = forms().get<Form3>();
        f3.cmd3->click();   // "寸法の入力 >"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        Form4& f4 = forms().get<Form4>();
        const QString heel = c.heel ? QStringLiteral("1.2") : QStringLiteral("0");
        const QString heelEnd = c.heel ? QStringLiteral("0.35") : QStringLiteral("0");
        const QString toe = c.toe ? QStringLiteral("0.4") : QStringLiteral("0");
        const QString toeEnd = c.toe ? QStringLiteral("0.35") : QStringLiteral("0");
        const std::pair<VbTextBox*, QString> boxes[] = {
            {f4.Text1, "3"},    {f4.Text2, "A"},     {f4.text3, "2.0"},  {f4.text4, "0.5"},    {f4.Text5, "0.2"},
            {f4.Text10, "0.2"}, {f4.Text14, "0.05"}, {f4.Text11, "0.35"}, {f4.Text12, heel},  {f4.Text6, "0.35"},
            {f4.Text7, heelEnd}, {f4.Text13, toe},   {f4.Text9, toeEnd}, {f4.Text16, "0"},    {f4.Text17, "0"},
            {f4.Text18, "10"},  {f4.Text19, "0"},
        };
        for (const auto& [box, text] : boxes)
            type(box, text);
        if (c.fence) {
            f4.chk_F->click();
            type(f4.Text15, QStringLiteral("1.0"));
        }
        f4.opt1->click();
        if (c.toe) f4.opt3->click();
        if (c.seismic) {
            sh->onNextModal<Form21>([](Form21& d) {
                d.opt1->click();
                d.opt5->click();
                d.cmd1->click();
            });
        } else {
            sh->onNextModal<Form14>([](Form14& d) {
                d.opt1->click();
                d.cmd1->click();
            });
        }
        f4.cmd4->click();   // "安定性の検討方法"
        if (c.key) {
            f4.opt6->click();
            const double base = (c.toe ? 0.4 : 0.0) + 0.35 + (c.heel ? 1.2 : 0.0);
            const QString position = QString::number(base / 2.0, 'f', 2);
            auto fill = [position](ShearKeyDialog& d) {
                d.txt1->setText(QStringLiteral("0.3"));
                d.txt2->setText(position);
                d.txt3->setText(QStringLiteral("0.3"));
                d.cmd1->click();   // "計算"
            };
            if (c.road)
                sh->onNextModal<Form26>([fill](Form26& d) { fill(d); });
            else
                sh->onNextModal<Form19>([fill](Form19& d) { fill(d); });
            f4.cmd5->click();   // "突起の計算"
        } else if (c.noKeyChosen) {
            f4.opt5->click();
        }
        f4.cmd3->click();   // "安定性の検討"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_EQ(sh->pendingModals(), 0u);
        ASSERT_NE(designModel().SlidingSafetyFactor, 0.0f);
    }

    // "断面計算 >", a bar for every part shown (D16 for part A, D13 for the
    // rest), the calculated spacing (at most 250) as the design spacing, and
    // "応力度計算".
    void enterSection(const DesignCase& c) {
        forms().get<Form4>().cmd1->click();   // "断面計算 >"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        Form7& f7 = forms().get<Form7>();
        ASSERT_TRUE(f7.Visible());
        if (c.inertia) {
            ASSERT_TRUE(f7.chk_1->Visible() && f7.chk_1->Enabled());
            f7.chk_1->click();
            type(f7.txt_1, QStringLiteral("1.5"));
        }
        if (c.cover) {
            sh->onNextModal<Form22>([](Form22& d) {
                d.Text1->setText(QStringLiteral("70"));
                d.cmd1->click();   // "ＯＫ"
            });
            f7.cmd6->click();   // "変更"
            ASSERT_EQ(f7.lbl_r1->Caption(), QStringLiteral("70"));
        }
        for (int i = 0; i < kSectionPartCount; ++i) {
            const Form7::Row r = f7.row(static_cast<SectionPart>(i));
            if (!r.bar->Visible()) continue;
            const int bar = r.bar->findText(i == 0 ? QStringLiteral("  D16") : QStringLiteral("  D13"));
            r.bar->setCurrentIndex(bar);
            emit r.bar->activated(bar);
            ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            const QString calc = r.calcSpacing->Caption();
            ASSERT_FALSE(calc.isEmpty()) << i;
            const int spacing = calc == QStringLiteral("－") ? 250 : qMin(250, calc.toInt());
            ASSERT_GT(spacing, 0) << i;
            type(r.designSpacing, QString::number(spacing));
        }
        f7.cmd1->click();   // "応力度計算"
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    }

    void enterDesign(const DesignCase& c) {
        enterConditions(c);
        enterWall(c);
        if (::testing::Test::HasFatalFailure()) return;
        enterSection(c);
    }

    ScreenState screenState() {
        ScreenState s;
        Form4& f4 = forms().get<Form4>();
        for (VbLabel* l : {f4.Label26, f4.Label27, f4.Label28, f4.Label30, f4.Label31, f4.Label32, f4.Label33,
                           f4.Label34, f4.Label35, f4.Label36, f4.Label38, f4.Label39, f4.Label40, f4.Label46,
                           f4.Label47, f4.Label48, f4.Label49, f4.Label50, f4.Label51, f4.Label52})
            s.rows << QStringLiteral("%1|%2|%3")
                          .arg(l->Caption())
                          .arg(l->Visible() ? "shown" : "hidden")
                          .arg(l->ForeColor().name());
        s.print = mw->toolbarButtonEnabled(5) && mw->toolbarButtonEnabled(6);
        s.slidingFactor = designModel().SlidingSafetyFactor;
        Form3& f3 = forms().get<Form3>();
        for (VbTextBox* b : {f3.Text1, f3.Text9, f3.Text10, f3.Text14, f3.Text15})
            s.conditions << b->Text();
        s.conditions << f3.cbo1->Text() << f3.cbo2->Text();
        // The buttons and boxes the choices switch on and off.
        // (KA "直接入力" is not compared: typing β = 0 offers it again on the
        // screen even with the seismic earth pressure, an opened design does not.)
        for (QWidget* w : std::initializer_list<QWidget*>{f3.cmd4, f3.cmd7})
            s.conditions << (vbEnabled(w) ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        for (QWidget* w : std::initializer_list<QWidget*>{f3.Text13, f3.Label11, f3.Label12})
            s.conditions << (vbVisible(w) ? QStringLiteral("shown") : QStringLiteral("hidden"));

        // The section screen as the engineer reads it, part by part, and the
        // results the report prints for the parts present.
        Form7& f7 = forms().get<Form7>();
        auto onOff = [](bool v) { return v ? QStringLiteral("on") : QStringLiteral("off"); };
        s.section << f7.Text7->Text() << QStringLiteral("border %1").arg(onOff(f7.Text7->Border()))
                  << onOff(f7.opt1->Value()) << onOff(f7.opt2->Value())
                  << onOff(f7.chk_1->Value() == 1) << f7.txt_1->Text() << onOff(f7.chk1->Value() == 1)
                  << QStringLiteral("drawing %1/%2").arg(onOff(vbEnabled(f7.cmd7)), onOff(vbEnabled(f7.chk1)));
        const DesignModel& m = designModel();
        for (int i = 0; i < kSectionPartCount; ++i) {
            const auto p = static_cast<SectionPart>(i);
            const Form7::Row r = f7.row(p);
            QString row = QStringLiteral("%1: bar %2, cover %3, spacing %4/%5")
                              .arg(i)
                              .arg(r.bar->ListIndex())
                              .arg(r.cover->Caption(), r.calcSpacing->Caption(), r.designSpacing->Text());
            for (VbLabel* l : {r.concrete, r.steel, r.shear, r.verdict})
                row += QStringLiteral(", %1 %2").arg(l->Caption(), l->ForeColor().name());
            if (sectionPartPresent(m, p))
                row += QStringLiteral(" | %1 M %2 S %3 at %4 σc %5 σs %6 τc %7")
                           .arg(m.BarName[i])
                           .arg(double(m.SectionMoment[designForceElement(p)]))
                           .arg(double(m.SectionShear[designForceElement(p)]))
                           .arg(double(m.CalcSpacing[i]))
                           .arg(double(m.ConcreteStress[i]))
                           .arg(double(m.SteelStress[i]))
                           .arg(double(m.ShearStress[i]));
            s.section << row;
        }
        s.section << QStringLiteral("KA %1, surcharge inertia at %2").arg(double(m.SectionKA)).arg(double(m.SectionSurchargeInertiaHeight));
        Form22& d = forms().get<Form22>();
        for (VbTextBox* b : {d.Text1, d.Text2, d.text3, d.text4})
            s.section << b->Text();
        return s;
    }

    // Save-as to a path through the menu's handler.
    void saveAs(const QString& path) {
        sh->setNextFileName(path);
        mw->Men_FSav_Click();
    }
    void open(const QString& path) {
        sh->setNextFileName(path);
        mw->Men_FOpn->trigger();
    }
    // File>Open with the previous case's edit dropped (いいえ to the save
    // question), not saved over its file; the question itself forgotten.
    void openDroppingEdits(const QString& path) {
        if (designChangedSinceSaved()) sh->setNextAnswer(MsgAnswer::No);
        open(path);
        if (sh->messages().size() == 1 && sh->messageTexts().first() == QStringLiteral("変更を保存しますか？"))
            sh->reset();
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& b) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // The open's own sentence of an unfinished open, before what it changed
    // and the check to mend.
    static QString unfinishedOpenSentence() {
        return QStringLiteral("ファイルの設計は計算を完了できませんでした。入力を確認して、検討をやり直してください。");
    }
    // Opens the file in a fresh program: the last line of the open's one
    // message (the check to mend first, where one refuses), or the failure
    // of an open that finished or said nothing. The lines before it, what
    // the open changed of the file, are kept in changesSaid.
    QString openUnfinished(const QString& file) {
        changesSaid.clear();
        restartProgram();
        open(file);
        if (lastProjectOpenResult() != ProjectOpenResult::OpenedIncomplete) return QStringLiteral("(opened finished)");
        if (sh->messages().size() != 1) return QStringLiteral("(%1 messages)").arg(sh->messages().size());
        const QString text = lastMessage();
        const QString opening = unfinishedOpenSentence();
        if (!text.startsWith(opening + QStringLiteral("\n"))) return QStringLiteral("(no reason) ") + text;
        changesSaid = text.mid(opening.size() + 1).split(QLatin1Char('\n'));
        return changesSaid.takeLast();
    }
    QStringList changesSaid;

    ScopedScriptedShell sh;
    std::unique_ptr<MDIForm1> mw;
    QTemporaryDir dir;
};
