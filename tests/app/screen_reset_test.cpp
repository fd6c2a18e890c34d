// Nothing of one design survives into the next: opening design B after
// design A (after File>New or File>Close, after A's report was viewed and
// printed) gives every control of the input screens, the saved file and the
// printed report exactly as opening B in a program just started.
#include "project_screen_fixture.h"

#include "platform/formstate.h"
#include "test_support.h"
#include "report/Form15.h"
#include "report/FormImage.h"
#include "report/print_sink.h"

#include <QPrinter>
#include <QStringEncoder>

namespace {

// The two stored designs, and variants of them written line by line.
enum class Design { RoadSeismicKey, BuildingFence, BuildingShortHeelNoFence, RoadNoToe };

const char* designName(Design d) {
    switch (d) {
    case Design::RoadSeismicKey: return "road seismic with key";
    case Design::BuildingFence: return "building normal with fence";
    case Design::BuildingShortHeelNoFence: return "building short heel without fence";
    case Design::RoadNoToe: return "road seismic without toe";
    }
    return "";
}

enum class Between { Nothing, ViewedAndPrinted, FileNew, FileClose };

struct ResetCase {
    Design first;
    Between between;
    Design second;
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    static const char* const between[] = {"", " viewed and printed,", " File>New,", " File>Close,"};
    *os << designName(c.first) << "," << between[int(c.between)] << " then " << designName(c.second);
}

class ScreenReset : public ProjectScreens, public ::testing::WithParamInterface<ResetCase> {
protected:
    QString fileOf(Design d) {
        const QString fixtures = rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/");
        switch (d) {
        case Design::RoadSeismicKey: return fixtures + QStringLiteral("road_seismic_key.rcy");
        case Design::BuildingFence: return fixtures + QStringLiteral("building_normal_fence.rcy");
        case Design::BuildingShortHeelNoFence:
            // Heel 0.8 m (no middle section D, its line emptied), fence off.
            return variant(fixtures + QStringLiteral("building_normal_fence.rcy"), QStringLiteral("short.rcy"),
                           {{38, "0.8"}, {72, " 0 "}, {41, ""}, {124, "-1 "}, {131, ""}, {138, ""}, {152, ""}, {158, ""},
                            {164, ""}, {170, ""}});
        case Design::RoadNoToe:
            // Toe length and end thickness 0 (the check asks for both or none).
            return variant(fixtures + QStringLiteral("road_seismic_key.rcy"), QStringLiteral("notoe.rcy"),
                           {{39, "0"}, {35, "0"}, {67, "False"}, {68, "False"}});
        }
        return QString();
    }

    QString variant(const QString& from, const QString& name, std::initializer_list<std::pair<int, const char*>> edits) {
        QFile f(from);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QStringDecoder dec("windows-31j");
        QStringList lines = QString(dec.decode(f.readAll())).split(QStringLiteral("\r\n"));
        for (const auto& [n, text] : edits) lines[n - 1] = QString::fromUtf8(text);
        QStringEncoder enc("windows-31j");
        const QString p = path(name);
        QFile out(p);
        if (!out.open(QIODevice::WriteOnly)) return QString();
        out.write(enc.encode(lines.join(QStringLiteral("\r\n"))));
        return p;
    }

    // Every control of the input screens, the screens as they stand.
    QStringList screens() {
        QStringList out;
        out << describeControls(forms().get<Form3>());
        out << describeControls(forms().get<Form4>());
        out << describeControls(forms().get<Form7>());
        return out;
    }

    // The whole report ("設計条件・安定計算・断面計算", drawing, numbers from
    // 1) as printed, page by page.
    QStringList report() {
        RecordingSink sink;
        ScopedPrintSink use(&sink);
        sh->onNextModal<Form15>([](Form15& d) {
            d.opt5->click();
            if (d.chk3->Value() == 0) d.chk3->click();
            if (d.chk_P->Value() == 0) d.chk_P->click();
            d.txt_P->setText(QStringLiteral("1"));
            d.cmd1->click();
        });
        sh->onNextPrinterChoice([](QPrinter&) {});
        mw->Men_FPrn_Click();
        QStringList out;
        if (sink.jobs().size() != 1) return {QStringLiteral("no report printed")};
        for (const RecordedPage& p : sink.jobs().front()) {
            out << QStringLiteral("-- page");
            for (const RecordedPrint& pr : p.prints)
                for (const RecordedText& t : pr.items)
                    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                               .arg(t.x)
                               .arg(t.y)
                               .arg(t.fontSize)
                               .arg(t.fontName)
                               .arg(t.bold)
                               .arg(t.color.name(), t.text);
            for (const RecordedLine& l : p.lines)
                out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(l.x1)
                           .arg(l.y1)
                           .arg(l.x2)
                           .arg(l.y2)
                           .arg(l.color.name())
                           .arg(l.drawStyle);
        }
        return out;
    }

    struct Outcome {
        QStringList screens;
        QByteArray saved;
        QStringList report;
    };

    // B opened; what its screens, its saved file and its report hold.
    Outcome openAndTake(Design d, const QString& savedName) {
        open(fileOf(d));
        FormRegistry::flushDiscarded();
        Outcome o;
        o.screens = screens();
        saveAs(path(savedName));
        o.saved = bytesOf(path(savedName));
        o.report = report();
        return o;
    }

    static void expectSame(const QStringList& fresh, const QStringList& after, const char* what) {
        ASSERT_EQ(fresh.size(), after.size()) << what;
        for (qsizetype i = 0; i < fresh.size(); ++i)
            EXPECT_EQ(after[i].toStdString(), fresh[i].toStdString()) << what << " line " << i;
    }
};

TEST_P(ScreenReset, SecondDesignIsAsInAProgramJustStarted) {
    const ResetCase c = GetParam();

    restartProgram();
    const Outcome fresh = openAndTake(c.second, QStringLiteral("fresh.rcy"));
    ASSERT_FALSE(fresh.saved.isEmpty());
    ASSERT_GT(fresh.report.size(), 10) << "the design opens complete and prints";

    restartProgram();
    open(fileOf(c.first));
    switch (c.between) {
    case Between::Nothing: break;
    case Between::ViewedAndPrinted:
        mw->FileImage();
        ASSERT_TRUE(anyPageViewerOpen());
        closePageViewers();
        mw->setToolbarVisible(true);
        (void)report();
        break;
    case Between::FileNew: mw->FileNew(); break;
    case Between::FileClose:
        sh->setNextAnswer(MsgAnswer::OK);
        mw->Men_FCls_Click();
        break;
    }
    FormRegistry::flushDiscarded();
    const Outcome after = openAndTake(c.second, QStringLiteral("after.rcy"));

    expectSame(fresh.screens, after.screens, "screens");
    EXPECT_EQ(after.saved, fresh.saved);
    expectSame(fresh.report, after.report, "report");
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ScreenReset,
    ::testing::Values(ResetCase{Design::RoadSeismicKey, Between::Nothing, Design::BuildingFence},
                      ResetCase{Design::BuildingFence, Between::Nothing, Design::RoadSeismicKey},
                      ResetCase{Design::RoadSeismicKey, Between::ViewedAndPrinted, Design::BuildingShortHeelNoFence},
                      ResetCase{Design::BuildingFence, Between::ViewedAndPrinted, Design::RoadNoToe},
                      ResetCase{Design::RoadNoToe, Between::Nothing, Design::BuildingFence},
                      ResetCase{Design::BuildingShortHeelNoFence, Between::FileNew, Design::RoadSeismicKey},
                      ResetCase{Design::RoadSeismicKey, Between::FileClose, Design::BuildingFence},
                      ResetCase{Design::BuildingFence, Between::Nothing, Design::BuildingFence}));

}  // namespace
