#pragma once

// The announced days as the build embeds them (embed_official_days.cmake), in
// date order, each date once.

#include "data/official_days.h"

#include <span>

struct OfficialDayEntry {
    lunarcal::CivilDate date;
    OfficialDayKind kind = OfficialDayKind::rest;
    std::string_view holiday;
};

std::span<const OfficialDayEntry> officialDayEntries();
