#include "forbidden_names.h"
#include "include_layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string listed(const std::vector<LayerViolation>& violations)
{
    std::string text;
    for (const LayerViolation& violation : violations)
        text += violation.describe() + "\n";
    return text;
}

TEST(IncludeLayers, NoFolderOfTheProjectIncludesOneAboveIt)
{
    const std::vector<LayerViolation> violations =
        findLayerViolations(VARNADEL_SOURCE_DIR "/src", projectLayers());
    EXPECT_TRUE(violations.empty()) << listed(violations);
}

// A small src/ tree in a temporary folder, removed afterwards.
class PlantedTree : public ::testing::Test {
protected:
    PlantedTree()
        : root(fs::temp_directory_path() / ("include-layers-" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(root);
    }
    ~PlantedTree() override { fs::remove_all(root); }

    void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(PlantedTree, AnUpwardIncludeIsNamedWithItsFileAndLine)
{
    write("engine/cell.cpp",
          "#include \"engine/cell.h\"\n#include \"core/app_state.h\"\n\n"
          "#include <string>\n#include \"ui/retained_canvas.h\"\n");
    write("core/app_state.h", "#pragma once\n#include \"lunarcal/astronomy.h\"\n");
    write("cli/main.cpp", "#include \"cli_run.h\"\n#  include \"app/program.h\"\n");

    const std::vector<LayerViolation> violations = findLayerViolations(root, projectLayers());

    ASSERT_EQ(violations.size(), 2u) << listed(violations);
    EXPECT_EQ(violations[0].describe(), "cli/main.cpp:2: includes app/, which its folder may not include");
    EXPECT_EQ(violations[1].file, fs::path("engine/cell.cpp"));
    EXPECT_EQ(violations[1].line, 5);
    EXPECT_EQ(violations[1].includedFolder, "ui");
}

TEST_F(PlantedTree, AFolderOutsideTheLayersMayIncludeNothing)
{
    write("stray/thing.cpp", "#include \"stray/thing.h\"\n#include \"core/date_time.h\"\n");
    const std::vector<LayerViolation> violations = findLayerViolations(root, projectLayers());
    ASSERT_EQ(violations.size(), 1u) << listed(violations);
    EXPECT_EQ(violations[0].includedFolder, "core");
}

// The window's model and everything below it build without Qt, so that
// their tests need no display; a Qt header there is named like a folder.
TEST_F(PlantedTree, AQtHeaderBelowTheWindowIsNamed)
{
    write("model/month_keys.cpp", "#include \"model/month_keys.h\"\n#include <QtCore/qnamespace.h>\n");
    write("ui/spin_edit.cpp", "#include <QLineEdit>\n#include \"model/month_keys.h\"\n");
    const std::vector<LayerViolation> violations = findLayerViolations(root, projectLayers());
    ASSERT_EQ(violations.size(), 1u) << listed(violations);
    EXPECT_EQ(violations[0].file, fs::path("model/month_keys.cpp"));
    EXPECT_EQ(violations[0].includedFolder, qtHeaders);
}

TEST(ForbiddenNames, NoFolderUsesANameItMustNot)
{
    std::string listed;
    for (const std::string& line : findForbiddenNames(VARNADEL_SOURCE_DIR "/src", projectForbiddenNames()))
        listed += line + "\n";
    EXPECT_TRUE(listed.empty()) << listed;
}

TEST_F(PlantedTree, ForbiddenNamesAreNamedWithTheirFileAndLine)
{
    write("core/app_state.h", "#pragma once\nclass QWidget;\n");
    write("cli/cal.cpp", "int a;\nvoid f(AppState& s);\n");
    write("sheets/run.cpp", "void g() { window.yearBox->setText(x); }\n");
    write("engine/free.cpp", "// QWidget AppState yearBox->setText are fine here\n");
    const std::vector<std::string> found = findForbiddenNames(root, projectForbiddenNames());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "core/app_state.h:2: QWidget (the state knows no widget)");
    EXPECT_EQ(found[1], "cli/cal.cpp:2: AppState (the terminal reads values, not the window's state)");
    EXPECT_EQ(found[2], "sheets/run.cpp:1: yearBox->set (a print run writes no entry box)");
}

} // namespace
