#include "model/TaggedValue.h"

#include <gtest/gtest.h>

namespace {

struct ComparisonCase {
    const char* name;
    TaggedValue a;
    TaggedValue b;
    bool equal;
};

class TaggedValueComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(TaggedValueComparison, EqualsBothWays) {
    const ComparisonCase& c = GetParam();
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
}

const ComparisonCase kCases[] = {
    // empty: 0 in numeric tests, "" in text tests
    {"empty vs empty", TaggedValue(), TaggedValue(), true},
    {"empty vs integer 0", TaggedValue(), TaggedValue(0), true},
    {"empty vs double 0", TaggedValue(), TaggedValue(0.0), true},
    {"empty vs integer 1", TaggedValue(), TaggedValue(1), false},
    {"empty vs empty text", TaggedValue(), TaggedValue(QString()), true},
    {"empty vs text 0", TaggedValue(), TaggedValue("0"), false},
    {"empty vs blank text", TaggedValue(), TaggedValue(" "), false},
    // a text holding a number compares with a number by its value
    {"text 1 vs integer 1", TaggedValue("1"), TaggedValue(1), true},
    {"text 1 vs double 1", TaggedValue("1"), TaggedValue(1.0), true},
    {"text 1.0 vs integer 1", TaggedValue("1.0"), TaggedValue(1), true},
    {"text with blanks vs integer", TaggedValue(" 1 "), TaggedValue(1), true},
    {"signed text vs integer", TaggedValue("-2"), TaggedValue(-2), true},
    {"exponent text vs double", TaggedValue("1e-1"), TaggedValue(0.1), true},
    {"leading point text vs double", TaggedValue(".85"), TaggedValue(0.85), true},
    {"text 0 vs integer 1", TaggedValue("0"), TaggedValue(1), false},
    {"text 0 vs empty-as-number", TaggedValue("0"), TaggedValue(0), true},
    // a text that does not wholly hold a number equals no number
    {"text 1a vs integer 1", TaggedValue("1a"), TaggedValue(1), false},
    {"empty text vs integer 0", TaggedValue(""), TaggedValue(0), false},
    {"word vs integer 0", TaggedValue("abc"), TaggedValue(0), false},
    {"inf vs huge double", TaggedValue("inf"), TaggedValue(1e308 * 10), false},
    {"two numbers vs integer", TaggedValue("1 2"), TaggedValue(1), false},
    // text vs text: character for character
    {"same text", TaggedValue("D13"), TaggedValue("D13"), true},
    {"numeric texts differ as texts", TaggedValue("1"), TaggedValue("1.0"), false},
    {"case matters", TaggedValue("d13"), TaggedValue("D13"), false},
    // integer vs double by value
    {"integer 1 vs double 1", TaggedValue(1), TaggedValue(1.0), true},
    {"integer 1 vs double 0.85", TaggedValue(1), TaggedValue(0.85), false},
    {"double 0.85 vs float 0.85", TaggedValue(0.85), TaggedValue(double(0.85f)), false},
};

INSTANTIATE_TEST_SUITE_P(Table, TaggedValueComparison, ::testing::ValuesIn(kCases));

TEST(TaggedValue, ComparesWithPlainLiterals) {
    TaggedValue flag = QStringLiteral("1");  // a flag read back from a file
    EXPECT_TRUE(flag == 1);
    EXPECT_FALSE(flag == 0);
    EXPECT_TRUE(1 == flag);
    TaggedValue start;
    EXPECT_TRUE(start == 0);
    EXPECT_TRUE(start == "");
}

TEST(TaggedValue, NumericAndTextValues) {
    EXPECT_EQ(TaggedValue().toDouble(), 0.0);
    EXPECT_EQ(TaggedValue().toText(), QString());
    EXPECT_EQ(TaggedValue("2.5").toDouble(), 2.5);
    EXPECT_EQ(TaggedValue("2.5x").toDouble(), 0.0);
    EXPECT_EQ(TaggedValue(0.85).toText(), QStringLiteral("0.85"));
    EXPECT_EQ(TaggedValue(0.7).toFloat(), 0.7f);
    EXPECT_EQ(TaggedValue(3).toText(), QStringLiteral("3"));
    EXPECT_EQ(TaggedValue(" 2 ").toInt(), 2);
}

TEST(TaggedValue, NumberBeyondSinglePrecisionStoresAsZero) {
    // A text read from a file can hold a number a real field cannot.
    for (const char* text : {"1e300", "-1e39"})
        EXPECT_EQ(TaggedValue(text).toFloat(), 0.0f) << text;
    EXPECT_EQ(TaggedValue(1e300).toFloat(), 0.0f);
    EXPECT_EQ(TaggedValue("3e38").toFloat(), 3e38f);
}

TEST(TaggedValue, IntegerBeyondSixteenBitsKeepsItsValue) {
    TaggedValue big(40000);
    EXPECT_EQ(big.kind(), TaggedValue::Kind::Double);
    EXPECT_EQ(big.toInt(), 40000);
    EXPECT_EQ(TaggedValue(-32768).kind(), TaggedValue::Kind::Integer);
}

}  // namespace
