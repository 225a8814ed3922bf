#include "data/officer_advice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AdviceCase {
    const char* text;
    std::vector<std::string> suits;
    std::vector<std::string> avoids;
    const char* reason;
};

void PrintTo(const AdviceCase& c, std::ostream* out)
{
    *out << c.reason;
}

class OfficerAdviceOf : public testing::TestWithParam<AdviceCase> { };

TEST_P(OfficerAdviceOf, ListsTheItemsOfEachPart)
{
    const AdviceCase& c = GetParam();
    EXPECT_EQ(officerAdviceOf(c.text), (OfficerAdvice{c.suits, c.avoids}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OfficerAdviceOf,
    testing::Values(AdviceCase{"宜 上官赴任、临政亲民\r\n\r\n忌 嫁娶婚姻、修造动土",
                               {"上官赴任", "临政亲民"},
                               {"嫁娶婚姻", "修造动土"},
                               "both parts"},
                    AdviceCase{"宜 捕捉、攻猎、取物", {"捕捉", "攻猎", "取物"}, {}, "no 忌 part"},
                    AdviceCase{"宜 装饰装修、平治道途 \r\n\r\n忌 结婚嫁娶",
                               {"装饰装修", "平治道途"},
                               {"结婚嫁娶"},
                               "a space before the line break"},
                    AdviceCase{"  宜  冠带 、 运谋策划 、\r\n忌 出师 ",
                               {"冠带", "运谋策划"},
                               {"出师"},
                               "spaces around the marks and items, a trailing separator"},
                    AdviceCase{"宜 筑堤、、补墙塞穴\n忌 出师",
                               {"筑堤", "补墙塞穴"},
                               {"出师"},
                               "two separators in a row, a bare line feed"},
                    AdviceCase{"注 不是建议\r\n宜 解除", {"解除"}, {}, "a line of neither part"},
                    AdviceCase{"忌 开仓出货\r\n\r\n宜 开市", {"开市"}, {"开仓出货"}, "忌 first"},
                    AdviceCase{"", {}, {}, "empty text"}));

} // namespace
