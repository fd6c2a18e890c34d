#include "platform/numbers.h"
#include <gtest/gtest.h>

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"", 0}, {" ", 0}, {"abc", 0}, {"12abc", 12}, {"-0.5", -0.5}, {".5", 0.5},
        {"1,2", 1}, {"1e3", 1000}, {"  7", 7}, {"+3", 3}, {"1.2.3", 1.2}, {"-", 0},
        {".", 0}, {"2e", 2}, {"2e+", 2}, {"3.5m", 3.5}, {"1E-2", 0.01},
        {"1e999", 0}, {"-1e40", 0}, {"1e39", 0}, {"０", 0},
        // Typed with the input method on: full-width digits, signs, point, blank.
        {"１２", 12}, {"－０．５", -0.5}, {"＋３", 3}, {"０．２", 0.2}, {"１Ｅ３", 1000},
        {"　７ｍ", 7}, {"−2.5", -2.5}, {"１２abc", 12}, {"1２.５", 12.5}, {"－", 0}, {"１e４０", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(LeadingNumber, TellsANumberBeyondSinglePrecision) {
    struct Case { const char* text; bool fits; bool missing; };
    const Case cases[] = {
        {"", true, true}, {" ", true, true}, {"abc", true, true}, {"0.5", true, false},
        {"3.4e38", true, false}, {"-3.4e38", true, false},
        {"1e39", false, true}, {"-1e39", false, true}, {"1e999", false, true}, {"３．５ｅ３８", false, true},
        {"1e39abc", false, true}, {"abc1e39", true, true},   // only the leading number is read
        {"1e-50", true, false},                               // too small rounds to 0, no overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingNumberFitsSingle(QString::fromUtf8(c.text)), c.fits) << c.text;
        EXPECT_EQ(numberBoxMissing(QString::fromUtf8(c.text)), c.missing) << c.text;
    }
}

// A box holds a usable number only when its whole text is one: what the
// leading-number reading would silently cut off is refused by the checks.
TEST(WholeNumber, TheWholeTextIsOneNumber) {
    struct Case { const char* text; bool whole; };
    const Case cases[] = {
        {"1.5", true}, {"-0.5", true}, {"+3", true}, {".5", true}, {"5.", true}, {"0", true},
        {"1e3", true}, {"1E-2", true}, {"2.5e+10", true}, {"1e39", true},
        // Blanks around the number, typed with or without the input method.
        {"  7", true}, {"7  ", true}, {"\t7\t", true}, {"　７　", true},
        // Full-width digits, signs, point and exponent, and the minus sign U+2212.
        {"１２", true}, {"－０．５", true}, {"＋３", true}, {"１Ｅ３", true}, {"−2.5", true}, {"1２.５", true},
        // Not wholly one number: read by their leading number, refused by the checks.
        {"", false}, {" ", false}, {"　", false}, {"abc", false}, {"1,5", false}, {"１，５", false},
        {"12.5m", false}, {"１２ｍ", false}, {"1.2.3", false}, {"1 2", false}, {"- 5", false}, {"-", false},
        {".", false}, {"+", false}, {"2e", false}, {"2e+", false}, {"e5", false}, {"1e5x", false},
        {"0x10", false}, {"1d5", false}, {"abc1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeNumber(QString::fromUtf8(c.text)), c.whole) << c.text;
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
        // From 10^7 up a single is a whole number: its exact digits, not 7 of them.
        {9999999, true, "0", "9999999"}, {1.0e7, true, "0", "10000000"},
        {16777215, true, "0", "16777215"}, {-16777215, true, "0", "-16777215"},
        {123456792, true, "0", "123456792"}, {123456792, true, "##,###", "123,456,792"},
        {16777215, true, "0.00", "16777215.00"}, {FLT_MAX, true, "0", "340282346638528859811704183484516925440"},
        {1234567.25, true, "0", "1234567"},     // below 10^7 the 7-digit reading stays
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

// The checked store: what single precision holds is stored (rounded), what
// it cannot hold is stored as 0 and remembered until reset.
TEST(SingleStore, OverflowIsAnOutcomeNeverAnInfinity) {
    SingleStore st;
    EXPECT_EQ(st(0.1), 0.1f);
    EXPECT_EQ(st(double(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(st.checked(1e30), 1e30);
    EXPECT_FALSE(st.outOfRange());
    for (double v : {1e39, -1e39, double(INFINITY), std::nan("")}) {
        SingleStore s;
        EXPECT_EQ(s(v), 0.0f) << v;
        EXPECT_TRUE(s.outOfRange()) << v;
        SingleStore k;
        EXPECT_EQ(k.checked(v), 0.0) << v;
        EXPECT_TRUE(k.outOfRange()) << v;
    }
    st(2e38 * 2.0);
    EXPECT_EQ(st(1.5), 1.5f);   // a later store in range leaves the outcome standing
    EXPECT_TRUE(st.outOfRange());
    st.reset();
    EXPECT_FALSE(st.outOfRange());
}
