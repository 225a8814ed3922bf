#include "engine/almanac_tables.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, monthBranchCount> monthBranches{
    "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};

constexpr std::array<std::string_view, officerCount> officerNames{
    "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};

// The advice panel shows these as they stand, the space before the line
// breaks of 满 and 平 included.
constexpr std::array<std::string_view, officerCount> officerAdvice{
    "宜 上官赴任、临政亲民、安抚边境、选将出师\r\n\r\n忌 嫁娶婚姻、修造动土、破土安葬",
    "宜 解除、沐浴、求医疗病、上官赴任、临政亲民、安抚边境、选将训兵、出师远征",
    "宜 进人口、裁制、修道、建仓、开市、立券交易、纳财、祭祀祈福、表彰、庆赐赏贺、宴会、修宫室、缮城郭 \r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、求医疗病",
    "宜 装饰装修、平治道途 \r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、进人口、解除、搬家安床、求医疗病、修造动土、竖柱上梁、建仓开市、立券交易、纳财出货、破土安葬",
    "宜 冠带、运谋策划、部署计划",
    "宜 捕捉、攻猎、取物",
    "宜 求医疗病、破屋坏墙\r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、进人口、搬家安床、修造动土、竖柱上梁、建仓开市、立券交易、纳财出货、装饰装修、栽种牧养、破土安葬",
    "宜 安抚边境、选将训兵、伐木攻猎、取物",
    "宜 入学、上官赴任、临政亲民、结婚嫁娶、求医疗病、安抚边境、搬家移动、筑堤修道、建仓开市",
    "宜 进人口、纳财捕捉、攻猎取物\r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、求医疗病、选将训兵、搬移安床、解除、修造动土、竖柱上梁、立券交易、修置产室、破土安葬",
    "宜 祭祀祈福、求嗣入学、上官赴任、临政亲民、结婚嫁娶、求医疗病、选将训兵、搬移安床、解除、修造动土、竖柱上梁、立券交易、修置产室、开渠穿井、栽种牧养、伐木攻猎、破土安葬",
    "宜 筑堤、补墙塞穴\r\n\r\n忌 上官赴任、临政亲民、结婚嫁娶、求医疗病、进人口、选将训兵、出师、搬移安床、修造动土、竖柱上梁、立券交易、开仓出货、修置产室、开渠穿井",
};

// Named as their verses name them: 箕, 昴 and 觜 are easily misread as 萁, 昂
// and 嘴, which name no mansion.
constexpr std::array<std::string_view, mansionCount> mansionNames{
    "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
    "奎", "娄", "胃", "昴", "毕", "觜", "参", "井", "鬼", "柳", "星", "张", "翼", "轸"};

// Whether the grid draws a mansion as auspicious.
constexpr std::array<bool, mansionCount> auspiciousMansions{
    false, true, true, false, false, false, false, false, false, true, true, false, true, true,
    true, true, true, false, true, true, true, false, false, true, false, true, true, false};

constexpr std::array<std::string_view, mansionCount> mansionVerses{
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
    "室宿值日大吉利，婚姻祭祀主恩荣，葬埋若还逢此日，三年必定进田庄。",
    "壁宿之星好利宜，祭祀兴工吉庆多，修造安门逢此日，三朝七日进钱财。",
    "奎宿值日好安营，一切修造大吉昌，葬埋婚姻用此日，朝朝日日进田庄。",
    "娄宿之星吉庆多，婚姻祭祀主荣华，开门放水用此日，三年之内主官班。",
    "胃宿修造事亨通，祭祀婚姻贺有功，葬埋若还逢此日，田园五谷大登丰。",
    "昴宿值日有灾殃，凶多吉少不寻常，一切兴工多不利，朝朝日日有瘟伤。",
    "毕宿造作主兴隆，祭祀开门吉庆多，一切修造主大旺，钱财牛马满山川。",
    "觜宿值日主吉良，埋葬修造主荣昌，若是婚姻用此日，三年之内降麒麟。",
    "参宿造作事兴隆，富贵荣华胜石崇，葬埋婚姻多吉庆，衣粮牛马满家中。",
    "井宿就像一张迎头之网，又如一片无底汪洋，故井宿多凶。",
    "鬼宿值日不非轻，一切所求事有惊，买卖求财都不利，家门灾祸散零丁。",
    "柳宿修造主钱财，富贵双全入家来，葬埋婚姻用此日，多招福禄主荣昌。",
    "星宿值日有悲哀，凶多吉少有横灾，一切兴工都不利，家门灾祸起重重。",
    "张宿之星大吉昌，祭祀婚姻日久长，葬埋兴工用此日，三年官禄进朝堂。",
    "翼宿值日主吉祥，年年进禄入门堂，一切兴工有利益，子孙富贵置田庄。",
    "轸宿凶星不敢当，人离财散有消亡，葬埋婚姻皆不利，朝朝日日有惊慌。",
};

// Numbered from 1; reaching outside a list is a programming error that stops
// the program at once instead of reading a neighbour's memory.
template <typename T, std::size_t N> T entryOf(const std::array<T, N>& list, std::int32_t entry)
{
    if (entry < 1 || entry > static_cast<std::int32_t>(N)) {
        std::fprintf(stderr, "table entry %d outside 1..%zu\n", entry, N);
        std::abort();
    }
    return list[static_cast<std::size_t>(entry - 1)];
}

} // namespace

std::string_view monthBranchName(std::int32_t entry)
{
    return entryOf(monthBranches, entry);
}

std::string_view officerName(std::int32_t entry)
{
    return entryOf(officerNames, entry);
}

std::string_view officerAdviceText(std::int32_t entry)
{
    return entryOf(officerAdvice, entry);
}

std::string_view mansionName(std::int32_t entry)
{
    return entryOf(mansionNames, entry);
}

bool isAuspiciousMansion(std::int32_t entry)
{
    return entryOf(auspiciousMansions, entry);
}

std::string_view mansionVerse(std::int32_t entry)
{
    return entryOf(mansionVerses, entry);
}
