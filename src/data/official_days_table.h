#pragma once

// The announced days as the build embeds them (embed_official_days.cmake), in
// date order, each date once.

#include "data/official_days.h"

#include <span>

struct OfficialDayEntry {
    lunarcal::CivilDate date;
    OfficialDayKind kind = OfficialDayKind::rest;
    // The name's bytes in the entry itself, ended by a zero, rather than a
    // pointer: a table without pointers needs no relocation, so the loader
    // writes none of its pages at the start of every command. A longer name
    // does not compile.
    char holiday[32] = {};
};

// The years of the built-in data, each one whole.
OfficialYears builtInOfficialDayYears();
std::span<const OfficialDayEntry> officialDayEntries();
