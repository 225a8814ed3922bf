// Rewrites the rows of the lunar year table from the lunar calendar service.
// Every quoted row of twenty digits in the file is replaced by the row the
// service gives for the lunar year of its first four digits; a row that
// agrees stays as it is, byte for byte. Each changed row is printed as
// "year old new", so that the change can be reviewed.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "engine/lunar_service.h"
#include "engine/lunar_year_row.h"

namespace {

bool readWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

// Written beside the file, then renamed over it, so that a failed write
// leaves the old file whole.
bool writeWhole(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string rowsFromService(const std::string& text, std::ostream& changes)
{
    static const std::regex quotedRow("\"([0-9]{4})([0-9]{16})\"");
    std::string result;
    auto copiedUpTo = text.cbegin();
    for (std::sregex_iterator at(text.cbegin(), text.cend(), quotedRow), end; at != end; ++at) {
        const std::smatch& match = *at;
        const std::string old = match[1].str() + match[2].str();
        const std::string fresh = encodeLunarYearRow(lunarYearMonths(std::stoi(match[1].str())));
        result.append(copiedUpTo, match[0].first);
        if (fresh.empty() || fresh == old) {
            result += match[0].str();
        } else {
            result += '"' + fresh + '"';
            changes << match[1].str() << ' ' << old << ' ' << fresh << '\n';
        }
        copiedUpTo = match[0].second;
    }
    result.append(copiedUpTo, text.cend());
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_lunar_year_rows src/data/lunar_year_table.cpp\n";
        return 2;
    }
    const std::string path = argv[1];
    std::string text;
    if (!readWhole(path, text)) {
        std::cerr << "make_lunar_year_rows: cannot read " << path << '\n';
        return 1;
    }
    std::ostringstream changes;
    const std::string rewritten = rowsFromService(text, changes);
    if (rewritten != text && !writeWhole(path, rewritten)) {
        std::cerr << "make_lunar_year_rows: cannot write " << path << '\n';
        return 1;
    }
    std::cout << changes.str();
    return std::cout.flush() ? 0 : 1;
}
