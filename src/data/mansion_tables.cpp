#include "data/mansion_tables.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "app/app_state.h"

namespace {

// The names are those of the almanac this table comes from (萁, 昂, 嘴), while
// the verses name the same mansions 箕, 昴 and 觜; both are shown as stored.
constexpr std::array<std::string_view, 28> mansionNames{
    "角", "亢", "氐", "房", "心", "尾", "萁", "斗", "牛", "女", "虚", "危", "室", "壁",
    "奎", "娄", "胃", "昂", "毕", "嘴", "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};

constexpr std::array<std::int32_t, 28> mansionGoodFlags{
    0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1,
    1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0};

constexpr std::array<std::string_view, 28> mansionVerses{
    "角宿值日不非轻，祭祀婚姻事不成，埋葬若还逢此日，三年之内有灾惊。",
    "亢宿之星事可求，婚姻祭祀有来头，葬埋必出有官贵，开门放水出公侯。",
    "氐宿之星吉庆多，招得横财贺有功，葬埋若还逢此日，一年之内进钱财。",
    "房宿值日事难成，办事多半不吉庆，葬埋多有不吉利，起造三年有灾殃。",
    "心宿恶星元非横，起造男女事有伤，坟葬不可用此日，三年之内见瘟亡。",
    "尾宿之日不可求，一切兴工有犯仇，若是婚姻用此日，三年之内有悲哀。",
    "箕宿值日害男女，官非口舌入门来，一切修造不用利，婚姻孤独守空房。",
    "斗宿值日不吉良，婚姻祭祀不吉昌，葬埋不可用此日，百般万事有灾殃。",
    "牛宿值日利不多，一切修造事灾多，葬埋修造用此日，卖尽田庄不记丘。",
    "女宿值日吉庆多，起造兴工事事昌，葬埋婚姻用此日，三年之内进田庄。",
    "虚宿值日吉庆多，祭祀婚姻大吉昌，埋葬若还逢此日，一年之内进钱财。",
    "危宿值日不多吉，灾祸必定注瘟亡，一切修营尽不利，灾多吉少事成灾。",
    "室宿值日大吉利，婚姻祭祀主恩荣，葬埋苦还逢此日，三年必定进田庄。",
    "壁宿之星好利宜，祭祀兴工吉庆多，修造安门逢此日，三朝七日进钱财。",
    "奎宿值日好安营，一切修造大吉昌，葬埋婚姻用此日，朝朝日日进田庄。",
    "娄宿之星吉庆多，婚姻祭祀主荣华，开门放水用此日，三年之内主官班。",
    "胃宿修造事亨通，祭祀婚姻贺有功，葬埋若还逢此日，田园五谷大登丰。",
    "昴宿值日有灾殃，凶多吉少不寻常，一切兴工多不利，朝朝日日有瘟伤。",
    "毕宿造作主兴隆，祭祀开门吉庆多，一切修造主大旺，钱财牛马满山川。",
    "觜宿值日主吉良，埋葬修造主荣昌，若是婚姻用此日，三年之内降麒麟。",
    "参宿造作事兴隆，富贵荣华胜石崇，葬埋婚姻多吉庆，衣粮牛马满家中。",
    "井宿就象一张迎头之网，又如一片无底汪洋，故井宿多凶。",
    "鬼宿值日不非轻，一切所求事有惊，买卖求财都不利，家门灾祸散零丁。",
    "柳宿修造主钱财，富贵双全入家来，葬埋婚姻用此日，多招福禄主荣昌。",
    "星宿值日有悲哀，凶多吉少有横灾，一切兴工都不利，家门灾祸起重重。",
    "张宿之星大吉昌，祭祀婚姻日久长，葬埋兴工用此日，三年官禄进朝堂。",
    "翼宿值日主吉祥，年年进禄入门堂，一切兴工有利益，子孙富贵置田庄。",
    "轸宿凶星不敢当，人离财散有消亡，葬埋婚姻皆不利，朝朝日日有惊慌。",
};

} // namespace

void buildMansionTables(AppState& state)
{
    for (int entry = 1; entry <= state.MansionTable.length; ++entry) {
        state.MansionTable.at(entry) = mansionNames.at(static_cast<std::size_t>(entry - 1));
    }
    for (int entry = 1; entry <= state.MansionGoodFlags.length; ++entry) {
        state.MansionGoodFlags.at(entry) = mansionGoodFlags.at(static_cast<std::size_t>(entry - 1));
    }
    for (int entry = 1; entry <= state.MansionVerseTable.length; ++entry) {
        state.MansionVerseTable.at(entry) = mansionVerses.at(static_cast<std::size_t>(entry - 1));
    }
}
