// World theme files: the landscape numbers the map builder loops over are held to their design
// ranges, so a theme cannot make it copy a map layer without end.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "world/Tool/ScenarioFile.h"

namespace {

class ScenarioFileTest : public vexmoor::test::Harness {};

// Each bad field falls back to its own default and is logged, while the file still loads and its
// good field is read. The bad values cover too large, negative, fractional and non-numeric input.
TEST_F(ScenarioFileTest, NumbersOutsideTheirRangeKeepTheThemeDefaults) {
    // The process id keeps test runs in parallel from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("vexmoor-theme-" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load reads it.
    std::ofstream(path) << R"({"class": "ScenarioModel", "vegetationMaxLayers": 100000, "groundcoverMaxLayers": 1e38,
                               "vegetationOffset": 1e39, "groundcoverOffset": 1.5, "vegetationAmount": -0.5,
                               "vegeScaleVariation": "wide", "groundcoverAmount": 0.7})";
    auto theme = Tool::ScenarioFile::Load(path.string());
    // Removed before the first check, so a failing test leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->vegetationMaxLayers, 3.f);
    EXPECT_FLOAT_EQ(theme->groundcoverMaxLayers, 3.f);
    EXPECT_EQ(theme->vegetationOffset, 0);
    EXPECT_EQ(theme->groundcoverOffset, 0);
    EXPECT_FLOAT_EQ(theme->vegetationAmount, 1.f);
    EXPECT_FLOAT_EQ(theme->vegeScaleVariation, 1.f);
    EXPECT_FLOAT_EQ(theme->groundcoverAmount, 0.7f);  // in range: read
    const std::string file = path.string();
    EXPECT_TRUE(Logged(file + " field vegetationMaxLayers: 100000 is out of range 0 to 16"));
    EXPECT_TRUE(Logged(file + " field groundcoverMaxLayers: 1e+38 is out of range 0 to 16"));
    EXPECT_TRUE(Logged(file + " field vegetationOffset: 1e+39 is out of range 0 to 10"));
    // 1.5 lies within 0 to 10 but is refused because an offset must be whole.
    EXPECT_TRUE(Logged(file + " field groundcoverOffset is no whole number"));
    EXPECT_TRUE(Logged(file + " field vegetationAmount: -0.5 is out of range 0 to 1"));
    EXPECT_TRUE(Logged(file + " field vegeScaleVariation is no number"));
}

}  // namespace
