#include "ui/box_numbers.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(BoxNumbersTest, TheBoxIsReadAsARealAndTruncatedTowardZero)
{
    const std::pair<QString, double> cases[] = {{"2009", 2009},   {" 12 ", 12}, {"2.75", 2.75},
                                                {"-2.75", -2.75}, {"", 0},      {"x1", 0}};
    QLineEdit box;
    for (const auto& [text, number] : cases) {
        box.setText(text);
        EXPECT_DOUBLE_EQ(boxNumber(&box), number) << text.toStdString();
        EXPECT_EQ(boxInteger(&box), static_cast<int>(number)) << text.toStdString();
    }
}

TEST(BoxNumbersTest, BoundsAreComparedWithinTheTolerance)
{
    EXPECT_TRUE(atLeast(99.99999995, 100));
    EXPECT_FALSE(atLeast(99.9999998, 100));
    EXPECT_TRUE(atMost(9999.00000005, 9999));
    EXPECT_FALSE(atMost(9999.0000002, 9999));
    EXPECT_TRUE(withinRange(1901, 1901, 2048));
    EXPECT_TRUE(withinRange(2048, 1901, 2048));
    EXPECT_FALSE(withinRange(1900, 1901, 2048));
    EXPECT_FALSE(withinRange(2049, 1901, 2048));
}

} // namespace
