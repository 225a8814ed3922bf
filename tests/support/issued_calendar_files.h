#pragma once

// The files of resources/issued-calendar (their README.md tells the columns)
// and the check data tests/data/lunar-months-issued-1368-1928.tsv, as rows of
// named fields. A missing file, or a line whose field count is not the
// header's, fails the running test, naming the file; the rows read so far are
// returned, so the caller's count check ends the test.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace issued {

using Row = std::map<std::string, std::string, std::less<>>;

// The rows of resources/issued-calendar/`fileName`.
std::vector<Row> resourceRows(std::string_view fileName);

// The rows of tests/data/lunar-months-issued-1368-1928.tsv.
std::vector<Row> checkDataRows();

}  // namespace issued
