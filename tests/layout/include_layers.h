#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Which project folders each folder under src/ may include ("engine/x.h" names
// folder engine). A folder absent from the map may include none.
using AllowedIncludes = std::map<std::string, std::set<std::string>>;

// Qt's headers (#include <Q...>) count as one folder of this name.
inline const std::string qtHeaders = "Qt";

// The project's layering: lunarcal at the bottom; core, engine, data,
// remembered, model, ui, view, panel, sheets and app in that order, each free
// to include lunarcal and the folders before it, and Qt from ui on; cli over
// core, engine, data, remembered and lunarcal.
AllowedIncludes projectLayers();

// One include line that reaches a folder its own folder may not include.
struct LayerViolation {
    std::filesystem::path file; // relative to the scanned src folder
    int line = 0;
    std::string includedFolder;

    std::string describe() const;
};

// Reads every `#include "folder/..."` line of the source files under `srcRoot`
// (each file's folder is its first path part below srcRoot) and lists those
// that break `allowed`, in file and line order.
std::vector<LayerViolation> findLayerViolations(const std::filesystem::path& srcRoot,
                                                const AllowedIncludes& allowed);
