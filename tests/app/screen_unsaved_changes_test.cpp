// A design changed since it was opened or saved is not dropped by a slip:
// File>New, File>Open, File>Close, the input screens' close box, File>End
// and the main window's close box ask "変更を保存しますか？" first. はい
// writes the design (Save-as when it has no file) and goes on only when it was
// written, いいえ goes on, キャンセル stays. With nothing changed, each
// command behaves as it always has.
#include "child_process.h"
#include "project_screen_fixture.h"
#include "report/Form15.h"
#include "report/print_sink.h"
#include "test_support.h"

#include <QMdiSubWindow>

namespace {

enum class Command { New, NewButton, Open, OpenButton, Close, ScreenCloseBox, End, CloseBox };

struct Case {
    const char* name;
    Command command;
    MsgAnswer answer;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const QString kQuestion = QStringLiteral("変更を保存しますか？");
const QString kChangedSite = QStringLiteral("変更後の現場");

class UnsavedChanges : public ProjectScreens {
protected:
    void SetUp() override {
        ProjectScreens::SetUp();
        a = path(QStringLiteral("a.rcy"));
        b = path(QStringLiteral("b.rcy"));
        writeBytes(a, bytesOf(fixtureFile("road_seismic_key.rcy")));
        writeBytes(b, bytesOf(fixtureFile("building_normal_fence.rcy")));
        countQuits();
    }

    static QString fixtureFile(const char* name) {
        return rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/") + QString::fromUtf8(name);
    }
    void countQuits() {
        MDIForm1::setQuitHook([this] { ++quits; });
    }
    // a.rcy opened, finished, nothing asked.
    void openA() {
        open(a);
        ASSERT_EQ(lastProjectOpenResult(), ProjectOpenResult::Opened) << lastMessage().toStdString();
        ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
        sh->reset();
    }
    static QString site() { return forms().get<Form3>().Text1->Text(); }
    static QString savedSite(const QString& file) {
        const ProjectFileReadResult r = readProjectFile(file);
        return r.ok ? r.file.line(3) : QStringLiteral("(unreadable)");
    }
    static void pressCloseBox(QWidget* screen) {
        auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->close();
    }

    // The command as a person starts it; Open chooses b.rcy in its dialog.
    void run(Command c) {
        switch (c) {
        case Command::New: mw->Men_FNew->trigger(); break;
        case Command::NewButton: mw->toolbarButton(1)->trigger(); break;
        case Command::Open:
            sh->setNextFileName(b);
            mw->Men_FOpn->trigger();
            break;
        case Command::OpenButton:
            sh->setNextFileName(b);
            mw->toolbarButton(2)->trigger();
            break;
        case Command::Close: mw->Men_FCls->trigger(); break;
        case Command::ScreenCloseBox: pressCloseBox(&forms().get<Form3>()); break;
        case Command::End: mw->Men_FEnd->trigger(); break;
        case Command::CloseBox: mw->close(); break;
        }
        FormRegistry::flushDiscarded();
    }

    // Whether the command went on (else everything is as it was).
    bool wentOn(Command c) {
        switch (c) {
        case Command::New:
        case Command::NewButton: return site().isEmpty() && mw->CommonDialog1FileName().isEmpty();
        case Command::Open:
        case Command::OpenButton: return mw->CommonDialog1FileName() == b && site() == savedSite(b);
        case Command::Close:
        case Command::ScreenCloseBox: return !forms().exists<Form3>() && mw->CommonDialog1FileName().isEmpty();
        case Command::End:
        case Command::CloseBox: return quits == 1;
        }
        return false;
    }
    bool stayed() {
        return quits == 0 && forms().exists<Form3>() && forms().get<Form3>().Visible() && site() == kChangedSite &&
               mw->CommonDialog1FileName() == a && !mw->isHidden();
    }

    QString a, b;
    int quits = 0;
};

class SaveQuestion : public UnsavedChanges, public ::testing::WithParamInterface<Case> {};

TEST_P(SaveQuestion, AskedOnceAndAnsweredAsChosen) {
    const Case& c = GetParam();
    openA();
    if (HasFatalFailure()) return;
    const QByteArray before = bytesOf(a);
    type(forms().get<Form3>().Text1, kChangedSite);
    sh->reset();

    sh->setNextAnswer(c.answer);
    run(c.command);

    ASSERT_FALSE(sh->messages().empty());
    const MessageRequest& q = sh->messages().front();
    EXPECT_EQ(q.text, kQuestion);
    EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(q.title, QStringLiteral("確認"));
    // The question replaces the command's own confirmation, and はい writes
    // the current file without the overwrite question.
    EXPECT_EQ(sh->messageTexts(), QStringList{kQuestion});

    switch (c.answer) {
    case MsgAnswer::Yes:
        EXPECT_EQ(savedSite(a), kChangedSite);
        EXPECT_TRUE(wentOn(c.command));
        break;
    case MsgAnswer::No:
        EXPECT_EQ(bytesOf(a), before);
        EXPECT_TRUE(wentOn(c.command));
        break;
    default:
        EXPECT_EQ(bytesOf(a), before);
        EXPECT_TRUE(stayed());
        // Still changed: the next command asks again.
        sh->reset();
        sh->setNextAnswer(MsgAnswer::Cancel);
        run(c.command);
        EXPECT_EQ(sh->messageTexts(), QStringList{kQuestion});
        EXPECT_TRUE(stayed());
        break;
    }
}

std::vector<Case> allCases() {
    const std::pair<Command, const char*> commands[] = {
        {Command::New, "New"},           {Command::NewButton, "NewButton"},
        {Command::Open, "Open"},         {Command::OpenButton, "OpenButton"},
        {Command::Close, "Close"},       {Command::ScreenCloseBox, "ScreenCloseBox"},
        {Command::End, "End"},           {Command::CloseBox, "CloseBox"},
    };
    static std::vector<std::string> names;
    std::vector<Case> out;
    names.reserve(3 * std::size(commands));
    for (const auto& [command, name] : commands)
        for (const auto& [answer, answerName] :
             {std::pair{MsgAnswer::Yes, "Yes"}, std::pair{MsgAnswer::No, "No"}, std::pair{MsgAnswer::Cancel, "Cancel"}}) {
            names.push_back(std::string(name) + answerName);
            out.push_back(Case{names.back().c_str(), command, answer});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveQuestion, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A design never saved is saved with Save-as: a name chosen writes it and the
// command goes on; the save dialog cancelled stays.
TEST_F(UnsavedChanges, NeverSavedDesignIsSavedAs) {
    mw->Men_FNew->trigger();
    type(forms().get<Form3>().Text1, kChangedSite);
    sh->reset();

    sh->setNextAnswer(MsgAnswer::Yes);
    sh->setNextFileName(QString());   // the save dialog cancelled
    mw->Men_FCls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_EQ(sh->messageTexts(), QStringList{kQuestion});
    ASSERT_TRUE(forms().exists<Form3>());
    EXPECT_EQ(site(), kChangedSite);

    const QString c = path(QStringLiteral("c.rcy"));
    sh->reset();
    sh->setNextAnswer(MsgAnswer::Yes);
    sh->setNextFileName(c);
    mw->Men_FCls->trigger();
    FormRegistry::flushDiscarded();
    EXPECT_EQ(sh->messageTexts(), QStringList{kQuestion});
    EXPECT_EQ(savedSite(c), kChangedSite);
    EXPECT_FALSE(forms().exists<Form3>());
}

// はい with a save that really fails (the file may not grow past 512 bytes):
// the failure is said, and New, Close and End stay with the design.
TEST_F(UnsavedChanges, FailedSaveStays) {
    openA();
    if (HasFatalFailure()) return;
    const QByteArray before = bytesOf(a);
    type(forms().get<Form3>().Text1, kChangedSite);
    sh->reset();

    const std::string got = rctest::inChild([&] {
        rctest::limitFileSize(512);
        QStringList out;
        for (Command c : {Command::New, Command::Close, Command::End, Command::CloseBox}) {
            sh->reset();
            sh->setNextAnswer(MsgAnswer::Yes);
            run(c);
            out << sh->messageTexts().join(QStringLiteral(" | ")) << (stayed() ? "stayed" : "went on");
        }
        return out.join(QStringLiteral("\n")).toStdString();
    });
    const QString failed = QStringLiteral("ファイルを保存できませんでした。\n%1\nファイルが大きすぎます。").arg(a);
    const QString asked = kQuestion + QStringLiteral(" | ") + failed;
    EXPECT_EQ(QString::fromStdString(got),
              QStringList({asked, "stayed", asked, "stayed", asked, "stayed", asked, "stayed"}).join('\n'));
    EXPECT_EQ(bytesOf(a), before);
}

// Nothing changed since the open: New asks nothing, Close, End and the close
// box ask their own questions as they always have. A box typed and typed
// back is no change.
TEST_F(UnsavedChanges, NothingChangedAsksOnlyTheCommandsOwnQuestion) {
    openA();
    if (HasFatalFailure()) return;
    const QString original = site();
    type(forms().get<Form3>().Text1, kChangedSite);
    type(forms().get<Form3>().Text1, original);
    sh->reset();

    sh->setNextAnswer(MsgAnswer::Cancel);
    mw->Men_FCls->trigger();
    sh->setNextAnswer(MsgAnswer::No);
    mw->Men_FEnd->trigger();
    sh->setNextAnswer(MsgAnswer::No);
    mw->close();
    EXPECT_EQ(sh->messageTexts(), (QStringList{QStringLiteral("閉じてもよろしいですか？"),
                                               QStringLiteral("終了してもよろしいですか？"),
                                               QStringLiteral("終了してもよろしいですか?")}));
    EXPECT_EQ(quits, 0);

    sh->reset();
    mw->Men_FNew->trigger();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    // A fresh design untouched is no change either.
    mw->Men_FNew->trigger();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

// Opening, checking and printing are not changes: an opened design checked
// again on every screen, printed whole and shown in the print image asks
// nothing on New.
TEST_F(UnsavedChanges, CheckingAndPrintingAreNoChange) {
    openA();
    if (HasFatalFailure()) return;
    Form3& f3 = forms().get<Form3>();
    f3.cmd3->click();   // "寸法の入力 >"
    Form4& f4 = forms().get<Form4>();
    f4.cmd3->click();   // "安定性の検討"
    f4.cmd1->click();   // "断面計算 >"
    forms().get<Form7>().cmd1->click();   // "応力度計算"
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    ASSERT_EQ(designModel().SectionCalcDone, TaggedValue(1));
    {
        RecordingSink sink;
        ScopedPrintSink use(&sink);
        sh->onNextModal<Form15>([](Form15& d) {
            d.opt5->click();   // the whole report
            if (d.chk3->Value() == 0) d.chk3->click();
            d.cmd1->click();
        });
        sh->onNextPrinterChoice([](QPrinter&) {});
        mw->Men_FPrn->trigger();
        ASSERT_EQ(sink.jobs().size(), 1u);
    }
    mw->FileImage();
    mw->closeReportViewers();
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();

    mw->Men_FNew->trigger();
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
}

// Every kind of edit on every screen is a change, whether or not it
// withdraws a result.
TEST_F(UnsavedChanges, EveryKindOfEditIsAChange) {
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"site name typed", [] { type(forms().get<Form3>().Text1, QStringLiteral("別の現場")); }},
        {"soil chosen",
         [] {
             VbComboBox* list = forms().get<Form3>().cbo1;
             const int other = list->ListIndex() == 0 ? 1 : 0;
             list->setCurrentIndex(other);
             emit list->activated(other);
         }},
        {"wall dimension typed",
         [] {
             forms().get<Form3>().cmd3->click();
             type(forms().get<Form4>().text3, QStringLiteral("2.1"));
         }},
        {"bar chosen",
         [] {
             forms().get<Form3>().cmd3->click();
             forms().get<Form4>().cmd1->click();
             VbComboBox* bar = forms().get<Form7>().row(SectionPart::A).bar;
             const int other = bar->ListIndex() + 1;
             bar->setCurrentIndex(other);
             emit bar->activated(other);
         }},
        {"key option 無し clicked",
         [] {
             forms().get<Form3>().cmd3->click();
             forms().get<Form4>().opt5->click();   // discards the building-practice key dialog
         }},
        {"design spacing typed",
         [] {
             forms().get<Form3>().cmd3->click();
             forms().get<Form4>().cmd1->click();
             type(forms().get<Form7>().row(SectionPart::B).designSpacing, QStringLiteral("125"));
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        restartProgram();
        countQuits();
        openA();
        if (HasFatalFailure()) return;
        edit();
        sh->reset();
        sh->setNextAnswer(MsgAnswer::Cancel);
        mw->Men_FNew->trigger();
        EXPECT_EQ(sh->messageTexts(), QStringList{kQuestion});
        // Asking built no dialog the edit had discarded.
        if (QString::fromUtf8(name).startsWith(QStringLiteral("key option"))) {
            EXPECT_FALSE(forms().exists<Form19>());
        }
    }
}

// A dialog typed into and left with キャンセル is gone, and a save would
// build it again as it is built. Where the file holds it so (the cover
// dialog of a file saved before it was ever confirmed), nothing a save would
// write changed: New asks nothing, the asking builds no dialog, and Save-as
// writes the opened file's bytes. Where the file holds choices of the
// dialog (the seismic dialog's method), they are lost: that is a change.
TEST_F(UnsavedChanges, ADialogCancelledIsAChangeOnlyWhenASaveWouldWriteOtherLines) {
    struct DialogCase {
        const char* name;
        std::function<void()> typeAndCancel;
        bool change;
    };
    const DialogCase cases[] = {
        {"cover dialog",
         [this] {
             forms().get<Form3>().cmd3->click();   // "寸法の入力 >"
             forms().get<Form4>().cmd1->click();   // "断面計算 >"
             sh->onNextModal<Form22>([](Form22& d) {
                 type(d.Text1, QStringLiteral("70"));
                 d.cmd2->click();   // "キャンセル"
             });
             forms().get<Form7>().cmd6->click();   // "変更"
         },
         false},
        {"seismic dialog",
         [this] {
             sh->onNextModal<Form25>([](Form25& d) {
                 type(d.Text1, QStringLiteral("0.3"));
                 d.cmd2->click();   // "キャンセル"
             });
             forms().get<Form3>().cmd4->click();
         },
         true},
    };
    for (const DialogCase& c : cases) {
        for (bool saveAsFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (saveAsFirst ? ", Save-as" : ", New"));
            restartProgram();
            countQuits();
            openA();
            if (HasFatalFailure()) return;
            c.typeAndCancel();
            FormRegistry::flushDiscarded();
            ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            ASSERT_EQ(sh->pendingModals(), 0u);
            if (saveAsFirst) {
                const QString again = path(QStringLiteral("%1 again.rcy").arg(QString::fromUtf8(c.name)));
                saveAs(again);
                ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
                EXPECT_EQ(bytesOf(again) == bytesOf(a), !c.change);
                continue;
            }
            const bool cover = !forms().exists<Form22>(), seismic = !forms().exists<Form25>();
            sh->setNextAnswer(MsgAnswer::Cancel);
            mw->Men_FNew->trigger();
            FormRegistry::flushDiscarded();
            EXPECT_EQ(sh->messageTexts(), c.change ? QStringList{kQuestion} : QStringList{});
            // Asking built neither dialog again.
            EXPECT_EQ(!forms().exists<Form22>(), cover);
            if (c.change) {
                EXPECT_EQ(!forms().exists<Form25>(), seismic);
            }
            EXPECT_EQ(wentOn(Command::New), !c.change);
        }
    }
}

// After New or Close the empty design-conditions screen shows no file's path
// in its title.
TEST_F(UnsavedChanges, EmptyDesignConditionsScreenShowsNoOldPath) {
    auto shownTitle = [] {
        Form3& f3 = forms().get<Form3>();
        auto* sub = qobject_cast<QMdiSubWindow*>(f3.parentWidget());
        return QStringList{f3.Caption(), sub ? sub->windowTitle() : QStringLiteral("(no window)")};
    };
    openA();
    if (HasFatalFailure()) return;
    ASSERT_EQ(shownTitle(), (QStringList{a, a}));
    mw->Men_FNew->trigger();
    EXPECT_EQ(shownTitle(), (QStringList{QString(), QString()}));

    openA();
    if (HasFatalFailure()) return;
    sh->setNextAnswer(MsgAnswer::OK);
    mw->Men_FCls->trigger();
    FormRegistry::flushDiscarded();
    mw->Men_FNew->trigger();
    EXPECT_EQ(shownTitle(), (QStringList{QString(), QString()}));
}

}  // namespace
