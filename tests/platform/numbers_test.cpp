#include "platform/numbers.h"
#include <gtest/gtest.h>

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"", 0}, {" ", 0}, {"abc", 0}, {"12abc", 12}, {"-0.5", -0.5}, {".5", 0.5},
        {"1,2", 1}, {"1e3", 1000}, {"  7", 7}, {"+3", 3}, {"1.2.3", 1.2}, {"-", 0},
        {".", 0}, {"2e", 2}, {"2e+", 2}, {"3.5m", 3.5}, {"1E-2", 0.01},
        {"1e999", 0}, {"-1e40", 0}, {"０", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(FormatNumber, FixedPatterns) {
    struct Case { double value; bool single; const char* pattern; const char* expected; };
    const Case cases[] = {
        {2.675, true, "0.00", "2.68"},        // single precision 2.67499995 shows as typed
        {2.675, false, "0.00", "2.68"},
        {0.5, false, "0", "1"}, {1.5, false, "0", "2"}, {2.5, false, "0", "3"},
        {-0.5, false, "0", "-1"}, {-2.5, false, "0", "-3"},
        {-0.004, false, "0.00", "0.00"},       // no sign on a value that rounds to zero
        {0.297, true, "0.000", "0.297"}, {0.0005, false, "0.000", "0.001"},
        {0.70, true, "0.00#", "0.70"}, {0.7054, true, "0.00#", "0.705"}, {0.57735, true, "0.00#", "0.577"},
        {0.34, true, "0.0#", "0.34"}, {0.3, true, "0.0#", "0.3"}, {0.345, true, "0.0#", "0.35"},
        {30.3, true, "0.0", "30.3"}, {25.6789, true, "0.0000", "25.6789"},
        {1.23456, true, "0.0##", "1.235"}, {1.2, true, "0.0##", "1.2"},
        {0.0, false, "##,###", ""}, {0.4, false, "##,###", ""}, {1234.5, false, "##,###", "1,235"},
        {1234567, false, "##,###", "1,234,567"}, {999.5, false, "##,###", "1,000"},
        {-1500, false, "##,###", "-1,500"}, {0, false, "0", "0"}, {0, false, "0.000", "0.000"},
        {9.9996, false, "0.000", "10.000"}, {123456.5, true, "0", "123457"},
    };
    for (const Case& c : cases) {
        const QString got = c.single ? formatNumber(float(c.value), QString::fromUtf8(c.pattern))
                                     : formatNumber(c.value, QString::fromUtf8(c.pattern));
        EXPECT_EQ(got.toStdString(), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(FormatNumber, NonFiniteShowsAsZero) {
    EXPECT_EQ(formatNumber(std::nan(""), "0.00").toStdString(), "0.00");
    EXPECT_EQ(formatNumber(float(INFINITY), "0.000").toStdString(), "0.000");
}

TEST(Angles, ConvertWithTheEngineersPi) {
    EXPECT_DOUBLE_EQ(degToRad(180.0), 3.14159);
    EXPECT_DOUBLE_EQ(radToDeg(3.14159), 180.0);
}
