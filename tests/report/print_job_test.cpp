// The print job on a recording: which sheets each range prints, in which
// order, with which recomputations and writers, the page numbers at the
// foot, the sheet breaks, and a failure ending the job.
#include "model/DesignModel.h"
#include "report/page_surface.h"
#include "report/print_job.h"

#include <QStringList>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Logs every procedure with the sheet it ran on, and writes its name on the
// page so that the sheet is not blank; can be told to fail at one procedure.
class LoggingRunner : public PageProcedureRunner {
public:
    bool run(PageProcedure p, PageSurface& s) override {
        log << procedureName(p);
        if (failAt && *failAt == p) return false;
        s.print(procedureName(p));
        return true;
    }
    QStringList log;
    std::optional<PageProcedure> failAt;
};

// The page-number items of a page: every Print at the number's position.
QStringList numbersOn(const RecordedPage& page) {
    QStringList out;
    for (const RecordedPrint& p : page.prints)
        if (p.x == kPageNumberX && p.y == kPageNumberY) out << p.text();
    return out;
}

QString numberText(int n) { return QStringLiteral("－ %1 －").arg(n); }

// The writers' names on each sheet, in order.
std::vector<QStringList> sheets(const RecordingSurface& s) {
    std::vector<QStringList> out;
    for (const RecordedPage& page : s.pages()) {
        QStringList names;
        for (const RecordedPrint& p : page.prints)
            if (p.text().startsWith(QStringLiteral("Form"))) names << p.text();
        out.push_back(names);
    }
    return out;
}

struct Job {
    DesignModel m;
    RecordingSurface surface;
    LoggingRunner runner;
    bool ok = false;
    void print(const PrintSettings& s, float heel, float toe, float key) {
        m.HeelLength = heel;
        m.ToeLength = toe;
        m.KeyHeight = key;
        ok = printReport(surface, runner, s, m);
    }
};

}  // namespace

TEST(PrintJob, WholeReportWithHeelAndKeyNumberedFromOne) {
    Job j;
    j.print({PrintRange::All, false, true, 1}, 1.5f, 0, 0.3f);
    ASSERT_TRUE(j.ok);
    EXPECT_TRUE(j.surface.ended());
    const std::vector<QStringList> expected = {
        {"Form3.HENSUU", "Form3.Ippan"},
        {"Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"},
        {"Form4.Doatu"},
        {"Form4.KENTOU"},
        {"Form7.HAIKIN"},
        {"Form7.HAIKIN_A", "Form7.HAIKIN_B"},
        {"Form7.HAIKIN_C", "Form7.HAIKIN_D"},
        {"Form7.HAIKIN_G"},
    };
    EXPECT_EQ(sheets(j.surface), expected);
    ASSERT_EQ(j.surface.pageCount(), 8);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(numbersOn(j.surface.page(n - 1)), QStringList{numberText(n)}) << n;
    // The number's three items, as they are printed.
    const RecordedPrint* number = j.surface.page(0).findPrint(numberText(1));
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(number->items.size(), 3u);
    EXPECT_EQ(number->items[0].text, QStringLiteral("－ "));
    EXPECT_EQ(number->items[1].text, QStringLiteral("1"));
    EXPECT_EQ(number->items[2].text, QStringLiteral(" －"));
    EXPECT_EQ(j.m.PrintedPageCount, TaggedValue(8));
}

TEST(PrintJob, RangesAndTheirNumbers) {
    struct Case {
        const char* what;
        PrintSettings settings;
        float heel, toe, key;
        std::vector<int> numbers;   // one per sheet; empty list: numbering off
        int lastSheetProcedures;    // writers on the last sheet
        QString lastWriter;
    } cases[] = {
        {"conditions from 1", {PrintRange::Conditions, false, true, 1}, 1, 1, 0, {1}, 2, "Form3.Ippan"},
        {"stability from 0", {PrintRange::Stability, false, true, 0}, 1, 1, 0, {0, 1, 2}, 1,
         "Form4.KENTOU"},
        {"section with drawing from 10", {PrintRange::Section, true, true, 10}, 1.2f, 1.2f, 0.3f,
         {10, 11, 12, 13, 14, 15}, 1, "Form7.Haikinzu"},
        {"section without the drawing", {PrintRange::Section, false, true, 10}, 1.2f, 1.2f, 0.3f,
         {10, 11, 12, 13, 14}, 1, "Form7.HAIKIN_G"},
        {"stability and section, toe only, from -2", {PrintRange::StabilityAndSection, true, true, -2},
         0, 0.5f, 0, {-2, -1, 0, 1, 2, 3, 4}, 1, "Form7.Haikinzu"},
        {"all, no parts, from 99999", {PrintRange::All, true, true, 99999}, 0, 0, 0,
         {99999, 100000, 100001, 100002, 100003, 100004, 100005}, 1, "Form7.Haikinzu"},
        {"drawing alone from 5", {PrintRange::Drawing, false, true, 5}, 1, 1, 1, {5}, 1, "Form7.Haikinzu"},
        // A drawing box counts only beside a range with section pages.
        {"stability, drawing ticked", {PrintRange::Stability, true, true, 1}, 1, 1, 1, {1, 2, 3}, 1,
         "Form4.KENTOU"},
    };
    for (const Case& c : cases) {
        Job j;
        // Whatever an earlier job left: this job counts its own sheets.
        j.m.PrintedPageCount = 7;
        j.print(c.settings, c.heel, c.toe, c.key);
        ASSERT_TRUE(j.ok) << c.what;
        ASSERT_EQ(j.surface.pageCount(), static_cast<int>(c.numbers.size())) << c.what;
        for (size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(numbersOn(j.surface.page(static_cast<int>(i))), QStringList{numberText(c.numbers[i])})
                << c.what << " sheet " << i;
        const QStringList last = sheets(j.surface).back();
        EXPECT_EQ(last.size(), c.lastSheetProcedures) << c.what;
        EXPECT_EQ(last.back(), c.lastWriter) << c.what;
        EXPECT_EQ(j.m.PrintedPageCount, TaggedValue(static_cast<int>(c.numbers.size()))) << c.what;
    }
}

TEST(PrintJob, DrawingFollowsTheLastSectionSheetAfterExactlyOneBreak) {
    Job j;
    j.print({PrintRange::StabilityAndSection, true, false, 0}, 1.2f, 0.8f, 0.3f);
    ASSERT_TRUE(j.ok);
    const std::vector<QStringList> s = sheets(j.surface);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[7], QStringList{"Form7.HAIKIN_G"});
    EXPECT_EQ(s[8], QStringList{"Form7.Haikinzu"});
    // No empty sheet anywhere: every break is followed by a drawn sheet.
    EXPECT_EQ(j.surface.nonBlankPages().size(), 9u);
}

TEST(PrintJob, NumberingOffPrintsNoNumberAndLeavesTheCount) {
    Job j;
    j.m.PrintedPageCount = 4;
    j.print({PrintRange::All, true, false, 1}, 1, 1, 1);
    ASSERT_TRUE(j.ok);
    for (const RecordedPage& p : j.surface.pages()) {
        EXPECT_TRUE(numbersOn(p).isEmpty());
        for (const RecordedPrint& pr : p.prints) EXPECT_FALSE(pr.text().contains(QStringLiteral("－ ")));
    }
    EXPECT_EQ(j.m.PrintedPageCount, TaggedValue(4));
}

TEST(PrintJob, NoRangeChosenPrintsNothing) {
    Job j;
    j.print({PrintRange::None, true, true, 1}, 1, 1, 1);
    EXPECT_TRUE(j.runner.log.isEmpty());
    EXPECT_TRUE(j.surface.nonBlankPages().empty());
}

TEST(PrintJob, AFailingProcedureEndsTheJobAtOnce) {
    Job j;
    j.runner.failAt = PageProcedure::Doatu;
    j.print({PrintRange::All, true, true, 1}, 1, 1, 1);
    EXPECT_FALSE(j.ok);
    EXPECT_FALSE(j.surface.ended());
    // Nothing runs after the failure, not even a page number.
    EXPECT_EQ(j.runner.log.back(), QStringLiteral("Form4.Doatu"));
    EXPECT_EQ(j.runner.log.size(), 6);
    EXPECT_TRUE(numbersOn(j.surface.currentPage()).isEmpty());
}

TEST(PrintJob, FirstPageNumberIsAWholeNumberInRange) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"1", true, 1},         {"0", true, 0},           {"-9999", true, -9999}, {"99999", true, 99999},
        {" 12 ", true, 12},     {"+5", true, 5},          {"007", true, 7},       {"１２", true, 12},
        {"－３", true, -3},     {"　4　", true, 4},       {"", false, 0},         {" ", false, 0},
        {"abc", false, 0},      {"12abc", false, 0},      {"1.5", false, 0},      {"1.0", false, 0},
        {"1e3", false, 0},      {"100000", false, 0},     {"-10000", false, 0},   {"1 2", false, 0},
        {"99999999999", false, 0}, {"-", false, 0},
        {"９０", true, 90},     {"−7", true, -7},         {"＋８", true, 8},
    };
    for (const Case& c : cases) {
        float v = -12345;
        EXPECT_EQ(readFirstPageNumber(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(PrintJob, PageNumberPatternRoundsToAWholeNumber) {
    RecordingSurface s;
    s.FontSize = 9;
    printPageNumber(s, 0);
    printPageNumber(s, -3);
    printPageNumber(s, 2.5f);
    const QStringList lines = s.currentPage().printedLines();
    EXPECT_EQ(lines, (QStringList{"－ 0 －", "－ -3 －", "－ 3 －"}));
    for (const RecordedPrint& p : s.currentPage().prints) {
        EXPECT_EQ(p.x, 5500);
        EXPECT_EQ(p.y, 15600);
    }
}
