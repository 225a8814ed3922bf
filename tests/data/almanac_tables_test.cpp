#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "data/mansion_tables.h"
#include "data/month_branch_table.h"
#include "data/officer_tables.h"
#include "engine/gbk_text.h"

namespace {

class AlmanacTables : public ::testing::Test {
protected:
    AlmanacTables()
    {
        buildMonthBranchTable(state.tables);
        buildOfficerTables(state.tables);
        buildMansionTables(state.tables);
    }

    AppState state;
};

template <typename Table>
std::int32_t firstEntryOf(const Table& table, std::string_view text)
{
    for (std::int32_t entry = 1; entry <= table.length; ++entry) {
        if (table.at(entry) == text) {
            return entry;
        }
    }
    return 0;
}

TEST_F(AlmanacTables, MonthBranchesRunFromTheMonthOfSpringsBeginning)
{
    const char* const branches[] = {"寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(state.tables.MonthBranchTable.at(entry), branches[entry - 1]) << entry;
    }
}

TEST_F(AlmanacTables, OfficerNamesAndWhichHaveAForbiddenPart)
{
    const char* const officers[] = {"建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(state.tables.DayOfficerTable.at(entry), officers[entry - 1]) << entry;
        const std::string& advice = state.tables.OfficerAdviceTable.at(entry);
        EXPECT_TRUE(advice.starts_with("宜 ")) << entry;
        const bool auspicious = entry == 2 || entry == 5 || entry == 6 || entry == 8 || entry == 9 || entry == 11;
        EXPECT_EQ(advice.find("\r\n\r\n忌 ") == std::string::npos, auspicious) << entry;
    }
}

TEST_F(AlmanacTables, AdviceTexts)
{
    EXPECT_EQ(state.tables.OfficerAdviceTable.at(1),
              "宜 上官赴任、临政亲民、安抚边境、选将出师\r\n\r\n忌 嫁娶婚姻、修造动土、破土安葬");
    EXPECT_EQ(state.tables.OfficerAdviceTable.at(6), "宜 捕捉、攻猎、取物");
    // 满 and 平 keep a space before their line breaks; the others have none.
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        const bool spaceBeforeBreak = state.tables.OfficerAdviceTable.at(entry).find(" \r\n") != std::string::npos;
        EXPECT_EQ(spaceBeforeBreak, entry == 3 || entry == 4) << entry;
    }
    EXPECT_TRUE(state.tables.OfficerAdviceTable.at(3).ends_with("缮城郭 \r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、求医疗病"));
    EXPECT_TRUE(state.tables.OfficerAdviceTable.at(4).starts_with("宜 装饰装修、平治道途 \r\n\r\n忌 "));
}

// Slips once found in the advice and the verses, each a character mistaken for
// another of like sound or shape: 嫁取 for 嫁娶, 进入口 for 进人口, 开梁穿井 for
// 开渠穿井, 苦还 for 若还, 就象 for 就像.
TEST_F(AlmanacTables, AdviceAndVersesKeepClearOfKnownSlips)
{
    std::vector<std::string> texts;
    for (std::int32_t entry = 1; entry <= 12; ++entry)
        texts.push_back(state.tables.OfficerAdviceTable.at(entry));
    for (std::int32_t entry = 1; entry <= 28; ++entry)
        texts.push_back(state.tables.MansionVerseTable.at(entry));
    for (const std::string& text : texts) {
        for (const char* slip : {"嫁取", "进入口", "开梁", "苦还", "就象"})
            EXPECT_EQ(text.find(slip), std::string::npos) << slip << " in " << text;
    }
    EXPECT_NE(state.tables.OfficerAdviceTable.at(11).find("结婚嫁娶"), std::string::npos);
    EXPECT_NE(state.tables.OfficerAdviceTable.at(11).find("开渠穿井"), std::string::npos);
    EXPECT_TRUE(state.tables.OfficerAdviceTable.at(10).starts_with("宜 进人口"));
}

TEST_F(AlmanacTables, AdviceByteLengths)
{
    const std::int32_t widths[] = {76, 73, 143, 151, 27, 19, 154, 37, 87, 150, 167, 156};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(gbkWidth(state.tables.OfficerAdviceTable.at(entry)), widths[entry - 1]) << entry;
    }
}

TEST_F(AlmanacTables, MansionNamesFlagsAndVerses)
{
    const char* const names[] = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女",
                                 "虚", "危", "室", "壁", "奎", "娄", "胃", "昴", "毕", "觜",
                                 "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};
    const std::int32_t flags[] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1,
                                  1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0};
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        EXPECT_EQ(state.tables.MansionTable.at(entry), names[entry - 1]) << entry;
        EXPECT_EQ(state.tables.MansionGoodFlags.at(entry), flags[entry - 1]) << entry;
        EXPECT_EQ(gbkWidth(state.tables.MansionVerseTable.at(entry)), entry == 22 ? 52 : 64) << entry;
    }
}

TEST_F(AlmanacTables, VersesAreFourSevenCharacterClausesExceptEntry22)
{
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        if (entry == 22) {
            continue;
        }
        const std::string& verse = state.tables.MansionVerseTable.at(entry);
        std::string_view rest = verse;
        for (const char* ending : {"，", "，", "，", "。"}) {
            const std::string_view clause = gbkLeft(rest, 14);
            rest.remove_prefix(clause.size());
            ASSERT_TRUE(rest.starts_with(ending)) << entry << ": " << verse;
            rest.remove_prefix(std::string_view(ending).size());
        }
        EXPECT_TRUE(rest.empty()) << entry;
    }
    EXPECT_EQ(state.tables.MansionVerseTable.at(22), "井宿就像一张迎头之网，又如一片无底汪洋，故井宿多凶。");
}

// The names shown beside the verses are the verses' own (箕, 昴, 觜, never the
// look-alikes 萁, 昂, 嘴).
TEST_F(AlmanacTables, EveryVerseBeginsWithItsMansionsName)
{
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        EXPECT_TRUE(state.tables.MansionVerseTable.at(entry).starts_with(state.tables.MansionTable.at(entry) + "宿"))
            << entry << ": " << state.tables.MansionTable.at(entry);
    }
    EXPECT_EQ(state.tables.MansionVerseTable.at(1), "角宿值日不非轻，祭祀婚姻事不成，埋葬若还逢此日，三年之内有灾惊。");
    EXPECT_EQ(state.tables.MansionVerseTable.at(28), "轸宿凶星不敢当，人离财散有消亡，葬埋婚姻皆不利，朝朝日日有惊慌。");
}

TEST_F(AlmanacTables, LookingUpTheSameTextInTwoTables)
{
    EXPECT_EQ(firstEntryOf(state.tables.DayOfficerTable, "危"), 8);
    EXPECT_EQ(firstEntryOf(state.tables.MansionTable, "危"), 12);
    EXPECT_EQ(firstEntryOf(state.tables.MonthBranchTable, "子"), 11);
    EXPECT_EQ(firstEntryOf(state.tables.MonthBranchTable, "丑"), 12);
}

TEST_F(AlmanacTables, BuildingReplacesWhateverTheTablesHeld)
{
    state.tables.MonthBranchTable.at(1).clear();
    state.tables.OfficerAdviceTable.at(12).clear();
    state.tables.MansionGoodFlags.at(2) = 0;
    state.tables.MansionVerseTable.at(28).clear();
    buildMonthBranchTable(state.tables);
    buildOfficerTables(state.tables);
    buildMansionTables(state.tables);
    EXPECT_EQ(state.tables.MonthBranchTable.at(1), "寅");
    EXPECT_TRUE(state.tables.OfficerAdviceTable.at(12).starts_with("宜 筑堤"));
    EXPECT_EQ(state.tables.MansionGoodFlags.at(2), 1);
    EXPECT_TRUE(state.tables.MansionVerseTable.at(28).starts_with("轸宿"));
}

} // namespace
