// The bar catalogue: texts, names and values of the 21 entries in list order.
#include <gtest/gtest.h>

#include "model/bar_catalogue.h"

namespace {

struct Row {
    const char* text;
    const char* name;
    float area, perimeter, increment;
};
const Row kExpected[] = {
    {"  D10", "D10", 0.7133f, 3.0f, 5.0f},         {"D10,D13", "D10,D13", 0.99015f, 3.5f, 6.5f},
    {"  D13", "D13", 1.267f, 4.0f, 6.5f},          {"D13,D16", "D13,D16", 1.6265f, 4.5f, 8.0f},
    {"  D16", "D16", 1.986f, 5.0f, 8.0f},          {"D16,D19", "D16,D19", 2.4255f, 5.5f, 9.5f},
    {"  D19", "D19", 2.865f, 6.0f, 9.5f},          {"D19,D22", "D19,D22", 3.368f, 6.5f, 11.0f},
    {"  D22", "D22", 3.871f, 7.0f, 11.0f},         {"D22,D25", "D22,D25", 4.469f, 7.5f, 12.5f},
    {"  D25", "D25", 5.067f, 8.0f, 12.5f},         {"D25,D29", "D25,D29", 5.745f, 8.5f, 14.5f},
    {"  D29", "D29", 6.424f, 9.0f, 14.5f},         {"D29,D32", "D29,D32", 7.183f, 9.5f, 16.0f},
    {"  D32", "D32", 7.942f, 10.0f, 16.0f},        {"D32,D35", "D32,D35", 8.754f, 10.5f, 17.5f},
    {"  D35", "D35", 9.566f, 11.0f, 17.5f},        {"D35,D38", "D35,D38", 10.483f, 11.5f, 19.0f},
    {"  D38", "D38", 11.4f, 12.0f, 19.0f},         {"D38,D41", "D38,D41", 12.4f, 12.5f, 20.5f},
    {"  D41", "D41", 13.4f, 13.0f, 20.5f},
};

TEST(BarCatalogue, HoldsTheTwentyOneEntriesInListOrder) {
    ASSERT_EQ(barCatalogue().size(), 21u);
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        const BarEntry* e = barEntry(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ListText(), QString::fromLatin1(kExpected[i].text));
        EXPECT_EQ(e->Name(), QString::fromLatin1(kExpected[i].name));
        EXPECT_EQ(e->area, kExpected[i].area);
        EXPECT_EQ(e->perimeter, kExpected[i].perimeter);
        EXPECT_EQ(e->increment, kExpected[i].increment);
    }
}

TEST(BarCatalogue, PairsCarryTheMeanPerimeterAndTheLargerBarsIncrement) {
    for (int i = 1; i < 21; i += 2) {
        SCOPED_TRACE(i);
        const BarEntry& pair = *barEntry(i);
        const BarEntry& smaller = *barEntry(i - 1);
        const BarEntry& larger = *barEntry(i + 1);
        EXPECT_EQ(pair.perimeter, (smaller.perimeter + larger.perimeter) / 2.0f);
        EXPECT_EQ(pair.increment, larger.increment);
        EXPECT_GT(pair.area, smaller.area);
        EXPECT_LT(pair.area, larger.area);
        EXPECT_TRUE(pair.Name().startsWith(smaller.Name() + ","));
    }
}

TEST(BarCatalogue, LargeBarRuleStartsAtThePairD25D29) {
    EXPECT_GE(barEntry(11)->area, kLargeBarArea);
    EXPECT_LT(barEntry(10)->area, kLargeBarArea);
    EXPECT_EQ(barEntry(20)->Name(), QStringLiteral("D41"));
}

TEST(BarCatalogue, PositionsOutsideTheListFindNoEntry) {
    EXPECT_EQ(barEntry(-1), nullptr);
    EXPECT_EQ(barEntry(21), nullptr);
    EXPECT_NE(barEntry(0), nullptr);
}

}  // namespace
