#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/almanac_tables.h"
#include "engine/gbk_text.h"

namespace {

std::int32_t firstEntryOf(std::string_view (*list)(std::int32_t), std::int32_t count, std::string_view text)
{
    for (std::int32_t entry = 1; entry <= count; ++entry) {
        if (list(entry) == text) {
            return entry;
        }
    }
    return 0;
}

TEST(AlmanacTables, MonthBranchesRunFromTheMonthOfSpringsBeginning)
{
    const char* const branches[] = {"寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(monthBranchName(entry), branches[entry - 1]) << entry;
    }
}

TEST(AlmanacTables, OfficerNamesAndWhichHaveAForbiddenPart)
{
    const char* const officers[] = {"建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(officerName(entry), officers[entry - 1]) << entry;
        const std::string_view advice = officerAdviceText(entry);
        EXPECT_TRUE(advice.starts_with("宜 ")) << entry;
        const bool auspicious = entry == 2 || entry == 5 || entry == 6 || entry == 8 || entry == 9 || entry == 11;
        EXPECT_EQ(advice.find("\r\n\r\n忌 ") == std::string_view::npos, auspicious) << entry;
    }
}

TEST(AlmanacTables, AdviceTexts)
{
    EXPECT_EQ(officerAdviceText(1),
              "宜 上官赴任、临政亲民、安抚边境、选将出师\r\n\r\n忌 嫁娶婚姻、修造动土、破土安葬");
    EXPECT_EQ(officerAdviceText(6), "宜 捕捉、攻猎、取物");
    // 满 and 平 keep a space before their line breaks; the others have none.
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        const bool spaceBeforeBreak = officerAdviceText(entry).find(" \r\n") != std::string::npos;
        EXPECT_EQ(spaceBeforeBreak, entry == 3 || entry == 4) << entry;
    }
    EXPECT_TRUE(officerAdviceText(3).ends_with("缮城郭 \r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、求医疗病"));
    EXPECT_TRUE(officerAdviceText(4).starts_with("宜 装饰装修、平治道途 \r\n\r\n忌 "));
}

// Slips once found in the advice and the verses, each a character mistaken for
// another of like sound or shape: 嫁取 for 嫁娶, 进入口 for 进人口, 开梁穿井 for
// 开渠穿井, 苦还 for 若还, 就象 for 就像.
TEST(AlmanacTables, AdviceAndVersesKeepClearOfKnownSlips)
{
    std::vector<std::string> texts;
    for (std::int32_t entry = 1; entry <= 12; ++entry)
        texts.emplace_back(officerAdviceText(entry));
    for (std::int32_t entry = 1; entry <= 28; ++entry)
        texts.emplace_back(mansionVerse(entry));
    for (const std::string& text : texts) {
        for (const char* slip : {"嫁取", "进入口", "开梁", "苦还", "就象"})
            EXPECT_EQ(text.find(slip), std::string::npos) << slip << " in " << text;
    }
    EXPECT_NE(officerAdviceText(11).find("结婚嫁娶"), std::string::npos);
    EXPECT_NE(officerAdviceText(11).find("开渠穿井"), std::string::npos);
    EXPECT_TRUE(officerAdviceText(10).starts_with("宜 进人口"));
}

TEST(AlmanacTables, AdviceByteLengths)
{
    const std::int32_t widths[] = {76, 73, 143, 151, 27, 19, 154, 37, 87, 150, 167, 156};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(gbkWidth(officerAdviceText(entry)), widths[entry - 1]) << entry;
    }
}

TEST(AlmanacTables, MansionNamesFlagsAndVerses)
{
    const char* const names[] = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女",
                                 "虚", "危", "室", "壁", "奎", "娄", "胃", "昴", "毕", "觜",
                                 "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};
    const std::int32_t flags[] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1,
                                  1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0};
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        EXPECT_EQ(mansionName(entry), names[entry - 1]) << entry;
        EXPECT_EQ(isAuspiciousMansion(entry), flags[entry - 1] != 0) << entry;
        EXPECT_EQ(gbkWidth(mansionVerse(entry)), entry == 22 ? 52 : 64) << entry;
    }
}

TEST(AlmanacTables, VersesAreFourSevenCharacterClausesExceptEntry22)
{
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        if (entry == 22) {
            continue;
        }
        const std::string_view verse = mansionVerse(entry);
        std::string_view rest = verse;
        for (const char* ending : {"，", "，", "，", "。"}) {
            const std::string_view clause = gbkLeft(rest, 14);
            rest.remove_prefix(clause.size());
            ASSERT_TRUE(rest.starts_with(ending)) << entry << ": " << verse;
            rest.remove_prefix(std::string_view(ending).size());
        }
        EXPECT_TRUE(rest.empty()) << entry;
    }
    EXPECT_EQ(mansionVerse(22), "井宿就像一张迎头之网，又如一片无底汪洋，故井宿多凶。");
}

// The names shown beside the verses are the verses' own (箕, 昴, 觜, never the
// look-alikes 萁, 昂, 嘴).
TEST(AlmanacTables, EveryVerseBeginsWithItsMansionsName)
{
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        EXPECT_TRUE(mansionVerse(entry).starts_with(std::string{mansionName(entry)} + "宿"))
            << entry << ": " << mansionName(entry);
    }
    EXPECT_EQ(mansionVerse(1), "角宿值日不非轻，祭祀婚姻事不成，埋葬若还逢此日，三年之内有灾惊。");
    EXPECT_EQ(mansionVerse(28), "轸宿凶星不敢当，人离财散有消亡，葬埋婚姻皆不利，朝朝日日有惊慌。");
}

TEST(AlmanacTables, LookingUpTheSameTextInTwoTables)
{
    EXPECT_EQ(firstEntryOf(officerName, officerCount, "危"), 8);
    EXPECT_EQ(firstEntryOf(mansionName, mansionCount, "危"), 12);
    EXPECT_EQ(firstEntryOf(monthBranchName, monthBranchCount, "子"), 11);
    EXPECT_EQ(firstEntryOf(monthBranchName, monthBranchCount, "丑"), 12);
}

// Reaching outside a list is a programming error: it stops at once instead of
// reading a neighbour's memory.
TEST(AlmanacTablesDeathTest, AnEntryOutsideAListStopsTheProgram)
{
    EXPECT_DEATH(officerName(13), "table entry 13 outside 1..12");
    EXPECT_DEATH(mansionVerse(0), "table entry 0 outside 1..28");
}

} // namespace
