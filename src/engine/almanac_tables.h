#pragma once

// The almanac's fixed lists, compiled in and read where they are used. Each
// is numbered from 1 as the almanac counts: month branch 1 is 寅 (the month
// of 立春), officer 1 is 建, mansion 1 is 角.

#include <cstdint>
#include <string_view>

inline constexpr std::int32_t monthBranchCount = 12;
inline constexpr std::int32_t officerCount = 12;
inline constexpr std::int32_t mansionCount = 28;

// 寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑.
std::string_view monthBranchName(std::int32_t entry);

// 建 除 满 平 定 执 破 危 成 收 开 闭.
std::string_view officerName(std::int32_t entry);

// "宜 …" and, for most officers, "\r\n\r\n忌 …": the almanac's own line breaks.
std::string_view officerAdviceText(std::int32_t entry);

// 角 亢 氐 … 轸.
std::string_view mansionName(std::int32_t entry);

// Whether the month grid draws the mansion as auspicious.
bool isAuspiciousMansion(std::int32_t entry);

// The mansion's verse, one line.
std::string_view mansionVerse(std::int32_t entry);
