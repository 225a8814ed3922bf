#include "issued_calendar_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace issued {
namespace {

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = line.find('\t', begin);
        fields.push_back(line.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) {
            return fields;
        }
        begin = end + 1;
    }
}

// Comment lines begin with '#'; the first other line names the fields.
std::vector<Row> rowsOf(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::vector<Row> rows;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> fields = fieldsOf(line);
        if (names.empty()) {
            names = fields;
            continue;
        }
        if (fields.size() != names.size()) {
            ADD_FAILURE() << path << ": a line of " << fields.size() << " fields: " << line;
            return rows;
        }
        Row row;
        for (std::size_t i = 0; i < names.size(); ++i) {
            row.emplace(names[i], fields[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<Row> resourceRows(std::string_view fileName)
{
    return rowsOf(std::filesystem::path{VARNADEL_ISSUED_CALENDAR_DIR} / fileName);
}

std::vector<Row> checkDataRows()
{
    return rowsOf(std::filesystem::path{VARNADEL_CHECK_DATA_DIR} / "lunar-months-issued-1368-1928.tsv");
}

}  // namespace issued
