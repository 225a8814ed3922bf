#include "reference_files.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace reference {
namespace {

const std::filesystem::path checkDataFolder = VARNADEL_CHECK_DATA_DIR;

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// The whole text as a number from `low` to `high`.
std::optional<int> numberIn(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Fills `fields` with the numbers of `text` split at `separator`, each within its
// range; false when the count or any number is wrong.
bool readNumbers(std::string_view text, char separator, std::initializer_list<std::pair<int, int>> ranges,
                 std::vector<int>& fields)
{
    const std::vector<std::string_view> parts = split(text, separator);
    if (parts.size() != ranges.size()) {
        return false;
    }
    fields.clear();
    auto range = ranges.begin();
    for (const std::string_view part : parts) {
        const std::optional<int> value = numberIn(part, range->first, range->second);
        if (!value) {
            return false;
        }
        fields.push_back(*value);
        ++range;
    }
    return true;
}

std::optional<GregorianDay> dayOf(std::string_view text)
{
    std::vector<int> parts;
    if (!readNumbers(text, '-', {{1, 9999}, {1, 12}, {1, 31}}, parts)) {
        return std::nullopt;
    }
    return GregorianDay{parts[0], parts[1], parts[2]};
}

std::optional<LunarMonth> lunarMonthOf(std::string_view line)
{
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() != 5) {
        return std::nullopt;
    }
    const std::optional<GregorianDay> firstDay = dayOf(fields[0]);
    const std::optional<int> lunarYear = numberIn(fields[1], 1, 9999);
    const std::optional<int> number = numberIn(fields[2], 1, 12);
    const std::optional<int> leap = numberIn(fields[3], 0, 1);
    const std::optional<int> days = numberIn(fields[4], 29, 30);
    if (!firstDay || !lunarYear || !number || !leap || !days) {
        return std::nullopt;
    }
    return LunarMonth{*firstDay, *lunarYear, *number, *leap == 1, *days};
}

std::optional<TermMoment> termMomentOf(std::string_view line)
{
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() != 4) {
        return std::nullopt;
    }
    const std::optional<int> year = numberIn(fields[0], 1, 9999);
    const std::optional<int> number = numberIn(fields[1], 1, 24);
    const std::vector<std::string_view> dateAndTime = split(fields[3], ' ');
    if (!year || !number || fields[2].empty() || dateAndTime.size() != 2) {
        return std::nullopt;
    }
    const std::optional<GregorianDay> day = dayOf(dateAndTime[0]);
    std::vector<int> time;
    if (!day || !readNumbers(dateAndTime[1], ':', {{0, 23}, {0, 59}, {0, 59}}, time)) {
        return std::nullopt;
    }
    return TermMoment{*year, *number, std::string{fields[2]}, *day, time[0], time[1], time[2]};
}

// The rows of a check data file after its header line, each read by `readRow`.
template <typename Row, typename ReadRow>
std::vector<Row> readRows(const std::string& name, ReadRow readRow)
{
    const std::filesystem::path file = checkDataFolder / name;
    std::ifstream in(file);
    std::vector<Row> rows;
    std::string line;
    if (!std::getline(in, line)) {
        ADD_FAILURE() << "check data " << file << " is missing or empty; it belongs to the source tree";
        return rows;
    }
    for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
        if (const std::optional<Row> row = readRow(line)) {
            rows.push_back(*row);
        } else {
            ADD_FAILURE() << file.string() << ":" << lineNumber << ": unreadable line \"" << line << "\"";
        }
    }
    return rows;
}

}  // namespace

std::vector<LunarMonth> lunarMonths()
{
    return readRows<LunarMonth>("lunar-months-1881-2060.tsv", lunarMonthOf);
}

std::vector<TermMoment> termMoments()
{
    return readRows<TermMoment>("solar-terms-sample.tsv", termMomentOf);
}

std::string dateText(const GregorianDay& day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

}  // namespace reference
