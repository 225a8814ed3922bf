#include "data/officer_tables.h"

#include <array>
#include <string_view>

#include "core/calendar_tables.h"
#include "data/fill_table.h"

namespace {

constexpr std::array<std::string_view, 12> officerNames{
    "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};

// The advice panel shows these as they stand, the space before the line
// breaks of 满 and 平 included.
constexpr std::array<std::string_view, 12> officerAdvice{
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

} // namespace

void buildOfficerTables(CalendarTables& tables)
{
    fillTable(tables.DayOfficerTable, officerNames);
    fillTable(tables.OfficerAdviceTable, officerAdvice);
}
