// File>Print through the real screens: the range chosen in the dialog, the
// printer dialog, the pages in report order with their numbers, into a
// recording and into PDF files; the refusals and failures.
#include "child_process.h"
#include "pdf_tools.h"
#include "report/Form15.h"
#include "report/print_sink.h"
#include "report/truetype_font.h"
#include "report_flow_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPageSize>
#include <QPrinter>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

#include <functional>
#include <utility>

#include <optional>

namespace {

class PrintJobScreens : public ReportFlow {
protected:
    // Chooses in the dialog and presses OK.
    void printRange(VbOptionButton* Form15::*range, VbCheckBox* Form15::*drawing, const char* firstPage) {
        sh->onNextModal<Form15>([=](Form15& d) {
            (d.*range)->click();
            if (drawing) (d.*drawing)->click();
            if (firstPage) {
                d.chk_P->click();
                d.txt_P->setText(QString::fromUtf8(firstPage));
            }
            d.cmd1->click();
        });
        mw->Men_FPrn->trigger();
    }

    static QString picturePath(const QString& name) {
        const QString dir = rctest::buildDir() + QStringLiteral("/pictures/");
        QDir().mkpath(dir);
        return dir + name;
    }

    // Every Print at the page number's place.
    static QStringList numbersOn(const RecordedPage& page) {
        QStringList out;
        for (const RecordedPrint& p : page.prints)
            if (p.x == kPageNumberX && p.y == kPageNumberY) out << p.text();
        return out;
    }
};

class PrintJobToRecording : public PrintJobScreens {
protected:
    RecordingSink sink;
    ScopedPrintSink useSink{&sink};
};

const char* const kChapterHeadings[] = {
    "１－１ 工作物の概要",      "2－１ 荷重の計算（常時）", "３）擁壁に及ぼす土圧",  "１）転倒に対する検討",
    "2－３ 断面の検討（常時）", "１）たて壁（中央部）",     "３）かかと版（固定部）", "７）突起部",
};

}  // namespace

TEST_F(PrintJobToRecording, WholeReportOfAWallWithHeelAndKeyButNoToe) {
    buildDesign("1.2", "0", "0.3");
    sectionResultShown(true);
    printRange(&Form15::opt5, nullptr, "1");
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(sh->printerDialogs(), 1);
    ASSERT_EQ(sink.jobs().size(), 1u);
    const std::vector<RecordedPage>& pages = sink.jobs()[0];
    ASSERT_EQ(pages.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        const RecordedPage& page = pages[size_t(n - 1)];
        EXPECT_EQ(numbersOn(page), QStringList{QStringLiteral("－ %1 －").arg(n)}) << n;
        EXPECT_NE(page.findPrint(QString::fromUtf8(kChapterHeadings[n - 1])), nullptr) << kChapterHeadings[n - 1];
        EXPECT_TRUE(writePagePng(page, sink.geometry(), picturePath(QStringLiteral("print_job_page%1.png").arg(n))));
    }
    // The heel of 1.2 m has its middle section; the page after the heel is the key's.
    EXPECT_NE(pages[6].findPrint(QStringLiteral("４）かかと版（中央部）")), nullptr);
    EXPECT_EQ(pages[7].findPrint(QStringLiteral("５）つま先版（固定部）")), nullptr);
    // The job's surface is gone: the model names no surface of it.
    EXPECT_EQ(designModel().PageTarget, nullptr);
}

TEST_F(PrintJobToRecording, DesignConditionsAloneIsOnePage) {
    buildDesign();
    printRange(&Form15::opt1, nullptr, "1");
    ASSERT_EQ(sink.jobs().size(), 1u);
    ASSERT_EQ(sink.jobs()[0].size(), 1u);
    EXPECT_EQ(numbersOn(sink.jobs()[0][0]), QStringList{QStringLiteral("－ 1 －")});
    EXPECT_NE(sink.jobs()[0][0].findPrint(QStringLiteral("東京都中央区")), nullptr);
}

TEST_F(PrintJobToRecording, SectionChapterWithTheDrawingFromTen) {
    buildDesign("1.2", "1.2", "0.3");
    sectionResultShown(true);
    printRange(&Form15::opt3, &Form15::chk1, "10");
    ASSERT_EQ(sink.jobs().size(), 1u);
    const std::vector<RecordedPage>& pages = sink.jobs()[0];
    // Summary, stem, heel, toe, key, then the drawing's page after one break.
    ASSERT_EQ(pages.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(numbersOn(pages[size_t(i)]), QStringList{QStringLiteral("－ %1 －").arg(10 + i)});
    EXPECT_NE(pages[4].findPrint(QStringLiteral("７）突起部")), nullptr);
    EXPECT_NE(pages[5].findPrint(QStringLiteral("2－４ 略配筋図")), nullptr);
    EXPECT_EQ(pages[5].findPrint(QStringLiteral("７）突起部")), nullptr);

    // A second job numbers its drawing from its own pages alone.
    printRange(&Form15::opt6, nullptr, nullptr);
    ASSERT_EQ(sink.jobs().size(), 2u);
    ASSERT_EQ(sink.jobs()[1].size(), 1u);
    EXPECT_EQ(numbersOn(sink.jobs()[1][0]), QStringList{QStringLiteral("－ 10 －")});
}

TEST_F(PrintJobToRecording, NumberingOffPutsNothingAtTheFoot) {
    buildDesign();
    sectionResultShown(true);
    printRange(&Form15::opt4, nullptr, nullptr);
    ASSERT_EQ(sink.jobs().size(), 1u);
    ASSERT_EQ(sink.jobs()[0].size(), 7u);   // three stability pages, summary, stem, heel, toe
    for (const RecordedPage& p : sink.jobs()[0]) EXPECT_TRUE(numbersOn(p).isEmpty());
}

TEST_F(PrintJobToRecording, PrinterDialogCancelledPrintsNothingAndSaysNothing) {
    buildDesign();
    sh->setNextPrinterAnswer(false);
    printRange(&Form15::opt2, nullptr, "1");
    EXPECT_EQ(sh->printerDialogs(), 1);
    EXPECT_TRUE(sink.jobs().empty());
    EXPECT_TRUE(sh->messages().empty());
}

TEST_F(PrintJobToRecording, SectionPagesWithoutASectionResultAreRefusedBeforeThePrinterDialog) {
    buildDesign();
    sectionResultShown(false);
    // The drawing alone too: without a result it would have no bars.
    for (VbOptionButton* Form15::*range : {&Form15::opt3, &Form15::opt4, &Form15::opt5, &Form15::opt6}) {
        sh->reset();
        printRange(range, nullptr, nullptr);
        ASSERT_EQ(sh->messages().size(), 1u);
        EXPECT_EQ(sh->lastMessage()->text, QStringLiteral("断面の計算をしてください。"));
        EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(sh->printerDialogs(), 0);
    }
    EXPECT_TRUE(sink.jobs().empty());
    // The stability pages need no section result.
    sh->reset();
    printRange(&Form15::opt2, nullptr, nullptr);
    EXPECT_TRUE(sh->messages().empty());
    EXPECT_EQ(sink.jobs().size(), 1u);
}

// Without the report font the pages' text is set in the print is refused
// before the printer dialog, whatever the range, with the font and the
// package to install; nothing reaches the printer or a PDF file. IPA Gothic,
// which no page uses, may be missing.
TEST_F(PrintJobScreens, WithoutTheReportFontsThePrintIsRefusedBeforeThePrinterDialog) {
    buildDesign();
    const QString pdf = picturePath(QStringLiteral("print_job_without_fonts.pdf"));
    struct Case {
        QStringList missing;
        bool refused;
    };
    const Case cases[] = {
        {{QStringLiteral("IPAMincho"), QStringLiteral("IPAGothic")}, true},
        {{QStringLiteral("IPAMincho")}, true},
        {{QStringLiteral("IPAGothic")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing.join(' ').toStdString());
        const TrueTypeFont::ScopedMissing missing(c.missing);
        for (bool recording : {false, true}) {
            SCOPED_TRACE(recording ? "into a recording" : "into the printer dialog's PDF file");
            QFile::remove(pdf);
            RecordingSink sink;
            std::optional<ScopedPrintSink> use;
            if (recording) use.emplace(&sink);
            sh->reset();
            sh->onNextPrinterChoice([pdf](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            });
            printRange(&Form15::opt2, nullptr, "1");
            if (!c.refused) {
                EXPECT_TRUE(sh->messages().empty()) << sh->lastMessage()->text.toStdString();
                EXPECT_EQ(recording ? sink.jobs().size() : size_t(QFile::exists(pdf)), 1u);
                continue;
            }
            ASSERT_EQ(sh->messages().size(), 1u);
            EXPECT_EQ(sh->lastMessage()->text,
                      QStringLiteral("印刷できません。\nフォント IPAMincho がありません。\n"
                                     "パッケージ fonts-ipafont-mincho をインストールしてください。"));
            EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
            EXPECT_EQ(sh->lastMessage()->icon, MsgIcon::Critical);
            EXPECT_EQ(sh->printerDialogs(), 0);
            EXPECT_TRUE(sink.jobs().empty());
            EXPECT_FALSE(QFile::exists(pdf));
        }
    }
}

TEST_F(PrintJobToRecording, AStabilityModelThatCannotBeComputedEndsTheJobWithAMessage) {
    buildDesign();
    forms().get<Form4>().Text6->setText(QStringLiteral("0"));   // no base slab
    forms().get<Form4>().Text7->setText(QStringLiteral("0"));
    forms().get<Form4>().Text9->setText(QStringLiteral("0"));
    printRange(&Form15::opt2, nullptr, "1");
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(sh->lastMessage()->text.startsWith(QStringLiteral("印刷できませんでした。")));
    EXPECT_EQ(sh->lastMessage()->title, QStringLiteral("エラーメッセージ"));
    EXPECT_TRUE(sink.jobs().empty()) << "nothing of the job is printed";
}

// The printer dialog's choice of printing to a PDF file: the report as a PDF
// a person reads, its pages laid out on the chosen paper.
TEST_F(PrintJobScreens, PrintingToAPdfFileGivesTheWholeReport) {
    buildDesign("1.2", "0.6", "0.3");
    sectionDesign();
    const QString pdf = picturePath(QStringLiteral("print_job_whole_report.pdf"));
    QFile::remove(pdf);
    sh->onNextPrinterChoice([pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
    });
    printRange(&Form15::opt5, &Form15::chk3, "1");
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const std::vector<QStringList> text = rctest::pdfText(pdf);
    // Chapter 1, three stability pages, summary, stem, heel, toe, key, drawing.
    ASSERT_EQ(text.size(), 10u);
    for (size_t i = 0; i < text.size(); ++i) {
        const QString page = text[i].join(QLatin1Char('\n'));
        EXPECT_TRUE(page.contains(QStringLiteral("－ %1 －").arg(i + 1))) << i;
    }
    EXPECT_TRUE(text[0].join('\n').contains(QStringLiteral("１－１ 工作物の概要")));
    EXPECT_TRUE(text[3].join('\n').contains(QStringLiteral("１）転倒に対する検討")));
    EXPECT_TRUE(text[7].join('\n').contains(QStringLiteral("５）つま先版（固定部）")));
    EXPECT_TRUE(text[8].join('\n').contains(QStringLiteral("７）突起部")));
    EXPECT_TRUE(text[9].join('\n').contains(QStringLiteral("2－４ 略配筋図")));
    const QString fonts = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdffonts"), {pdf}));
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    const QImage first = rctest::pdfPageImage(pdf, 60);
    EXPECT_FALSE(first.isNull());
}

TEST_F(PrintJobScreens, PagesFollowThePaperOfTheChosenPrinter) {
    buildDesign();
    const QString pdf = picturePath(QStringLiteral("print_job_letter.pdf"));
    QFile::remove(pdf);
    sh->onNextPrinterChoice([pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::Letter));
    });
    printRange(&Form15::opt1, nullptr, nullptr);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    const QString info = QString::fromUtf8(rctest::runPoppler(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString();
}

TEST_F(PrintJobScreens, AFailedJobLeavesAnEarlierPdfAsItWas) {
    buildDesign();
    const QString pdf = picturePath(QStringLiteral("print_job_kept.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier report");
    }
    const auto toPdf = [pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    };
    // A recomputation fails half way: nothing is written.
    forms().get<Form4>().Text6->setText(QStringLiteral("0"));
    forms().get<Form4>().Text7->setText(QStringLiteral("0"));
    forms().get<Form4>().Text9->setText(QStringLiteral("0"));
    sh->onNextPrinterChoice(toPdf);
    printRange(&Form15::opt2, nullptr, nullptr);
    ASSERT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(sh->lastMessage()->text.startsWith(QStringLiteral("印刷できませんでした。")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier report"));
    f.close();

    // A file that cannot be written: the message names it.
    const QString nowhere = picturePath(QStringLiteral("no such folder/report.pdf"));
    sh->onNextPrinterChoice([nowhere](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(nowhere);
    });
    printRange(&Form15::opt1, nullptr, nullptr);
    ASSERT_EQ(sh->messages().size(), 2u);
    EXPECT_TRUE(sh->lastMessage()->text.startsWith(QStringLiteral("印刷できませんでした。")));
    EXPECT_TRUE(sh->lastMessage()->text.contains(nowhere));
    EXPECT_TRUE(sh->lastMessage()->text.endsWith(QStringLiteral("\nファイルまたはフォルダーがありません。")))
        << lastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

// A real write that fails part way (the PDF may not grow past 4 KiB in the
// child that prints): the job says so with the reason, and the earlier PDF
// stays as it was.
TEST_F(PrintJobScreens, APdfThatCannotBeWrittenWholeLeavesTheEarlierOne) {
    buildDesign();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier report");
    }
    const std::string got = rctest::inChild([&] {
        rctest::limitFileSize(4096);
        sh->onNextPrinterChoice([pdf](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        });
        printRange(&Form15::opt1, nullptr, nullptr);
        return sh->messageTexts().join(QStringLiteral("\n--\n")).toStdString();
    });
    EXPECT_EQ(QString::fromStdString(got),
              QStringLiteral("印刷できませんでした。\nファイル %1 を書き込めません。\nファイルが大きすぎます。").arg(pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

// The printer dialog proposes the design's own name with ".pdf" in the
// design's folder; for a design never saved, the folder printed to last.
TEST_F(PrintJobScreens, PdfNameProposedFromTheDesignsFile) {
    buildDesign();
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("擁壁A.v2.rcy"));
    sh->setNextFileName(design);
    mw->Men_FSav_Click();
    ASSERT_EQ(mw->CommonDialog1FileName(), design);

    QString proposed;
    const QString printed = dir.filePath(QStringLiteral("reports/first.pdf"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("reports"))));
    sh->onNextPrinterChoice([&](QPrinter& p) {
        proposed = p.outputFileName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(printed);
    });
    printRange(&Form15::opt1, nullptr, nullptr);
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(proposed.toStdString(), dir.filePath(QStringLiteral("擁壁A.v2.pdf")).toStdString());
    EXPECT_TRUE(QFile::exists(printed));

    // A new design, never saved: the folder printed to last.
    buildDesign();
    ASSERT_EQ(mw->CommonDialog1FileName(), QString());
    proposed.clear();
    sh->onNextPrinterChoice([&](QPrinter& p) { proposed = p.outputFileName(); });
    printRange(&Form15::opt1, nullptr, nullptr);   // the person keeps the proposal
    ASSERT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(proposed.toStdString(), dir.filePath(QStringLiteral("reports/ルミナフ.pdf")).toStdString());
    EXPECT_TRUE(QFile::exists(proposed));
}

// A PDF name typed without an extension is written with ".pdf", as Save-as
// appends ".rcy". The dialog asked about the name as typed only, so a file of
// the appended name is replaced only when the person says so.
TEST_F(PrintJobScreens, PdfNameTypedWithoutExtensionGetsIt) {
    buildDesign();
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("計算書"));
    const QString pdf = typed + QStringLiteral(".pdf");
    auto isPdf = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    };
    auto printTo = [&](const QString& name) {
        sh->onNextPrinterChoice([name](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(name);
        });
        printRange(&Form15::opt1, nullptr, nullptr);
    };
    printTo(typed);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(typed));
    EXPECT_TRUE(isPdf(pdf));

    // The appended name is there: the question. No goes back to the printer
    // dialog, as No to the dialog's own question does, with the name as typed
    // and the other choices made in it; OK there unchanged asks again, and
    // Cancel then prints nothing and leaves the file as it was. The same from
    // File>Print, toolbar button 6 and a viewer's Print.
    const auto earlierReport = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "earlier report";
    };
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("earlier report");
    }
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"File>Print", [&] { mw->Men_FPrn->trigger(); }},
        {"toolbar", [&] { mw->Toolbar1_ButtonClick(6); }},
        {"viewer",
         [&] {
             designModel().CurrentScreen = 2;
             mw->FileImage();
             pageViewer(ReportPage::ShapeAndSelfWeight).Men_Prn->trigger();
         }},
    };
    for (const auto& [command, run] : commands) {
        SCOPED_TRACE(command);
        sh->reset();
        QString shownAgain;
        bool pdfChosenAgain = false;
        QPageSize::PageSizeId paperAgain = QPageSize::A4;
        sh->onNextModal<Form15>([](Form15& d) {
            d.opt1->click();
            d.cmd1->click();
        });
        sh->onNextPrinterChoice([typed](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(typed);
            p.setPageSize(QPageSize(QPageSize::Letter));
        });
        sh->onNextPrinterChoice([&](QPrinter& p) {
            shownAgain = p.outputFileName();
            pdfChosenAgain = p.outputFormat() == QPrinter::PdfFormat;
            paperAgain = p.pageLayout().pageSize().id();
        });
        sh->setNextPrinterAnswer(true);
        sh->setNextPrinterAnswer(true);
        sh->setNextPrinterAnswer(false);
        sh->setNextAnswer(MsgAnswer::No);
        sh->setNextAnswer(MsgAnswer::No);
        run();
        EXPECT_EQ(sh->modalNames(), QStringList{"Form15"});
        EXPECT_EQ(sh->printerDialogs(), 3);
        ASSERT_EQ(sh->messages().size(), 2u);
        for (const MessageRequest& m : sh->messages()) {
            EXPECT_EQ(m.text, QStringLiteral("同名ファイルがあります。上書き保存しますか？"));
            EXPECT_EQ(m.title, QStringLiteral("上書き保存の確認"));
            EXPECT_EQ(m.defaultButton, MsgAnswer::No);
        }
        EXPECT_EQ(shownAgain, typed);
        EXPECT_TRUE(pdfChosenAgain);
        EXPECT_EQ(paperAgain, QPageSize::Letter);
        EXPECT_TRUE(earlierReport());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("計算書.pdf")});
    }

    // No, then another name typed in the dialog: printed there, and the
    // earlier file kept.
    sh->reset();
    const QString other = dir.filePath(QStringLiteral("計算書2"));
    sh->onNextPrinterChoice([typed](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(typed);
    });
    sh->onNextPrinterChoice([other](QPrinter& p) { p.setOutputFileName(other); });
    sh->setNextAnswer(MsgAnswer::No);
    printRange(&Form15::opt1, nullptr, nullptr);
    EXPECT_EQ(sh->printerDialogs(), 2);
    EXPECT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(isPdf(other + QStringLiteral(".pdf")));
    EXPECT_TRUE(earlierReport());

    // Yes replaces it at once; a name with an extension is printed to as typed.
    sh->reset();
    sh->setNextAnswer(MsgAnswer::Yes);
    printTo(typed);
    EXPECT_EQ(sh->printerDialogs(), 1);
    EXPECT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(isPdf(pdf));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("earlier report");
    }
    sh->reset();
    sh->setNextAnswer(MsgAnswer::Yes);
    printTo(typed + QLatin1Char('.'));
    EXPECT_EQ(sh->messages().size(), 1u);
    EXPECT_TRUE(isPdf(pdf));
    sh->reset();
    const QString asTyped = dir.filePath(QStringLiteral("report.v2"));
    printTo(asTyped);
    EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(isPdf(asTyped));
}

namespace {
// Qt's own printer dialog and message boxes, as the program shows them; our
// own dialogs still answered by the script.
class RealPrinterDialogAndQuestions : public ScriptedShell {
public:
    MsgAnswer message(const MessageRequest& r) override { return qt.message(r); }
    bool printerDialog(QPrinter& printer) override { return qt.printerDialog(printer); }
    bool printerDialogOnDemand(const std::function<QPrinter&()>& printer) override {
        return qt.printerDialog(printer());
    }

private:
    QtShell qt;
};
}  // namespace

// The same through Qt's own printer dialog and message box: the person
// chooses printing to a file, types the name without ".pdf" and presses
// OK; いいえ to the question brings the printer dialog back, printing to a
// file still chosen and the name in its box as typed; Cancel there leaves
// the earlier file as it was.
TEST_F(PrintJobScreens, NoToReplacingGoesBackToTheRealPrinterDialog) {
    buildDesign();
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("計算書"));
    const QString pdf = typed + QStringLiteral(".pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier report");
    }
    RealPrinterDialogAndQuestions real;
    real.onNextModal<Form15>([](Form15& d) {
        d.opt1->click();
        d.cmd1->click();
    });
    Shell* const scripted = setShell(&real);

    QStringList seen;   // what the person met, in order
    QString nameShownAgain;
    bool fileChosenAgain = false;
    int step = 0;
    QTimer person;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (clock.elapsed() > 20000) {   // something else was asked: give up rather than hang
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        if (auto* dialog = qobject_cast<QPrintDialog*>(w)) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!printers || !name) return;
            if (step == 0) {
                seen << QStringLiteral("printer dialog");
                printers->setCurrentIndex(printers->count() - 1);   // printing to a file
                name->setText(typed);
                step = 1;
                dialog->accept();
            } else if (step == 2) {
                seen << QStringLiteral("printer dialog");
                nameShownAgain = name->text();
                fileChosenAgain = printers->currentIndex() == printers->count() - 1;
                step = 3;
                dialog->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(w); box && step == 1) {
            seen << box->text();
            step = 2;
            box->button(QMessageBox::No)->click();
        }
    });
    person.start(20);
    mw->Men_FPrn->trigger();
    person.stop();
    setShell(scripted);

    EXPECT_EQ(seen, (QStringList{"printer dialog", "同名ファイルがあります。上書き保存しますか？", "printer dialog"}));
    EXPECT_EQ(nameShownAgain, typed);
    EXPECT_TRUE(fileChosenAgain);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("計算書.pdf")});
}
