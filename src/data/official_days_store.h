#pragma once

// The official days by year, each year from one source: the built-in table,
// or a file that replaces or adds whole years (official_days_files.h).

#include "data/official_days.h"
#include "data/official_days_text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class OfficialDaysStore {
public:
    // The built-in table's years.
    OfficialDaysStore();

    // Every year `text` covers now answers from it, named by `source`.
    void replaceYears(const OfficialDaysText& text, const std::string& source);

    bool covers(std::int32_t year) const;
    std::vector<OfficialYears> yearRanges() const;
    std::optional<OfficialDay> dayOf(lunarcal::CivilDate date) const;
    std::vector<DatedOfficialDay> daysOfYear(std::int32_t year) const;
    // The file the year comes from; empty for the built-in data or a year not covered.
    std::string sourceOf(std::int32_t year) const;

private:
    struct Year {
        std::string source;
        std::vector<ListedOfficialDay> days; // in date order
    };
    std::map<std::int32_t, Year> years_;
};
