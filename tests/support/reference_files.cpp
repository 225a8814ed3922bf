#include "reference_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace reference {

std::optional<std::filesystem::path> referenceFile(const std::string& name)
{
    const char* overridden = std::getenv("VARNADEL_REFERENCE_DIR");
    const std::filesystem::path folder = overridden != nullptr ? overridden : VARNADEL_REFERENCE_DIR;
    std::filesystem::path file = folder / name;
    if (!std::filesystem::is_regular_file(file)) {
        return std::nullopt;
    }
    return file;
}

std::vector<std::vector<std::string>> readTable(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream fieldStream(line);
        for (std::string field; std::getline(fieldStream, field, '\t');) {
            fields.push_back(field);
        }
        if (!fields.empty()) {
            rows.push_back(std::move(fields));
        }
    }
    return rows;
}

}  // namespace reference
