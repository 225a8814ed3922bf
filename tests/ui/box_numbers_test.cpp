#include "ui/box_numbers.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(BoxNumbersTest, TheBoxIsReadAsAReal)
{
    const std::pair<QString, double> cases[] = {{"2009", 2009},   {" 12 ", 12}, {"2.75", 2.75},
                                                {"-2.75", -2.75}, {"", 0},      {"x1", 0}};
    QLineEdit box;
    for (const auto& [text, number] : cases) {
        box.setText(text);
        EXPECT_DOUBLE_EQ(boxNumber(&box), number) << text.toStdString();
    }
}

} // namespace
