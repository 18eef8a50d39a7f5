/*
 * Runs DataValidator over small asset trees and checks the findings it reports, mostly by
 * fragments of their text. The fixture points the asset root at a prepared tree, the tests call
 * the Check methods, and For and Has then pick findings out by file and by substring. The root is
 * static state of engine::Assets, so a check reads whichever tree was set last. Two tests leave
 * the prepared tree: one runs the whole tool through Main, the other writes its own files to a
 * temporary directory.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/Tool/DataValidator.h"
#include "core/Model/Library/Library.h"
#include "engine/Assets.h"
#include "harness/CoreTestFixture.h"

namespace {

using Tool::DataValidator;

class DataValidatorTest : public vexmoor::test::CoreTestFixture {
protected:
    // The old root is read in the initializer list, before the body replaces it; read later, it
    // would be the fixture's own path and the destructor would restore the wrong tree.
    DataValidatorTest() : root_(engine::Assets::Root()) {
        engine::Assets::SetRoot(Fixture("validator"));
    }
    ~DataValidatorTest() override { engine::Assets::SetRoot(root_); }
    // With assets at /src/assets, "validator" gives /src/assets/../tests/data/validator. Nothing
    // checks that the directory exists, which the missing-files test relies on.
    static std::string Fixture(const std::string& name) {
        return std::string(VEXMOOR_SOURCE_ASSETS) + "/../tests/data/" + name;
    }
    // Findings for one file, failing or not.
    static std::vector<std::string> For(const DataValidator& v, const std::string& file) {
        // File names are compared whole, relative to the asset root. A path without findings gives
        // an empty list, so a test that expects no finding depends on the exact spelling.
        std::vector<std::string> out;
        for (const auto& f : v.findings())
            if (f.file == file) out.push_back(f.message);
        return out;
    }
    // A substring is enough, so expectations may leave out the rest of a message; an empty list
    // gives false.
    static bool Has(const std::vector<std::string>& messages, const std::string& part) {
        for (const auto& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::string root_;
};

TEST_F(DataValidatorTest, IndexedListsMustHoldEachMemberAtItsValue) {
    DataValidator v;
    v.CheckDesign(DesignAssetId::BUILDINGSCRIPTABLES);
    auto list = For(v, "Design/ScriptableLists/BuildingScriptables.json");
    // The list position is the enum value, so a headquarters at index 0 sits in the slot of NONE.
    EXPECT_TRUE(Has(list, "objects[0]: BUILDINGHEADQUARTERSSO is buildingType HEADQUARTERS, but the slot is NONE (0)"));
    // Values 0 to 16 need 17 entries, and this list has 2.
    EXPECT_TRUE(Has(list, "2 entries, but BuildingType needs one for each value from 0 to 16"));
    EXPECT_TRUE(Has(list, "objects[1]: reference \"BUILDINGCOLLECTORSO\" names the missing file"));

    v.CheckDesign(DesignAssetId::BUILDINGSPRITES);
    EXPECT_TRUE(Has(For(v, "Design/SpriteLists/BuildingSprites.json"), "sprites[0]: picture of HEADQUARTERS in the place of NONE"));

    // The turret list may leave places empty; other lists may not.
    v.CheckDesign(DesignAssetId::TURRETSCRIPTABLES);
    EXPECT_FALSE(Has(For(v, "Design/ScriptableLists/TurretScriptables.json"), "empty reference"));

    // The place of NONE serves no asset and may stay empty; the next may not.
    v.CheckDesign(DesignAssetId::ENEMYSCRIPTABLES);
    auto enemies = For(v, "Design/ScriptableLists/EnemyScriptables.json");
    EXPECT_FALSE(Has(enemies, "objects[0]: empty reference"));
    EXPECT_TRUE(Has(enemies, "objects[1]: empty reference"));
}

TEST_F(DataValidatorTest, ReferencesDivisorsAndBridgedNames) {
    DataValidator v;
    v.CheckDesign(DesignAssetId::ENEMYTANKRHINOSO);
    auto enemy = For(v, "Design/Enemies/EnemyTankRhinoSO.json");
    EXPECT_TRUE(Has(enemy, "weapons[0]: empty reference"));
    EXPECT_TRUE(Has(enemy, "speed: absent (0)"));
    EXPECT_TRUE(Has(enemy, "fireRate: absent (0)"));

    v.CheckDesign(DesignAssetId::PROJECTILERHINOMISSILESO);
    auto shot = For(v, "Design/Projectiles/Enemy/ProjectileRhinoMissileSO.json");
    EXPECT_TRUE(Has(shot, "speed: is 0"));
    EXPECT_TRUE(Has(shot, "template PROJECTILE_MACHINEGUN names the missing file Resources/Projectile/Projectile_Machinegun.json"));

    v.CheckDesign(DesignAssetId::BUILDINGHEADQUARTERSSO);
    EXPECT_TRUE(Has(For(v, "Design/Buildings/BuildingHeadquartersSO.json"), "\"FX_EXOGASRIFT\" has no sound"));

    v.CheckDesign(DesignAssetId::X04CYBORG);
    EXPECT_TRUE(Has(For(v, "Design/Enemies/Groups/X04Cyborg.json"), "templates[1]: empty template reference"));

    // Fields of the wrong kind are the reader's findings, not a crash of the check.
    v.CheckDesign(DesignAssetId::WAVETUT01);
    auto wave = For(v, "Design/Waves/WaveModels/Tutorial/WaveTut01.json");
    EXPECT_TRUE(Has(wave, "reader: "));
    // The reader's finding does not end the check: the same file still gets its zero interval
    // reported.
    EXPECT_TRUE(Has(wave, "spawnInterval: is 0"));

    // A clean asset has no finding.
    v.CheckDesign(DesignAssetId::CAMPAIGN01);
    EXPECT_TRUE(For(v, "Design/Campaigns/Campaign01.json").empty());
}

TEST_F(DataValidatorTest, BrokenTemplatesAndMissingFiles) {
    DataValidator v;
    v.CheckTemplate(TemplateId::POPUP_MESSAGE);
    EXPECT_TRUE(Has(For(v, "Resources/UI/Popup_Message.json"), "NoSuchComponent"));
    v.CheckTemplate(TemplateId::ENEMY_TANK_RHINO);
    // An empty result also shows that the template's file was found, because a missing file is
    // itself a finding, as the next check shows.
    EXPECT_TRUE(For(v, "Resources/Enemy/Enemy_Tank_Rhino.json").empty());
    v.CheckTemplate(TemplateId::TERRAINWALL);
    // The assertion on the size comes first because back() needs a non-empty list. back() is the
    // newest finding of the whole validator, so no other check may come between.
    ASSERT_EQ(For(v, "Resources/Terrain/TerrainWall.json").size(), 1u);
    EXPECT_TRUE(v.findings().back().missingFile);
}

TEST_F(DataValidatorTest, MissingFilesFailUnlessAllowed) {
    // An empty tree: every file is missing, nothing else is wrong.
    std::ostringstream strict, lenient;
    // The second argument allows missing files and the return value is an exit code: the same
    // empty tree gives 1 when strict and 0 when lenient.
    EXPECT_EQ(DataValidator::Main(Fixture("no-such-tree"), false, strict), 1);
    EXPECT_EQ(DataValidator::Main(Fixture("no-such-tree"), true, lenient), 0);
    // Both counts are the number of files the tool knows, so this text has to change when assets
    // are added or removed.
    EXPECT_NE(lenient.str().find("1001 files checked, 1001 missing (allowed), 0 problems"), std::string::npos) << lenient.str();
    EXPECT_NE(strict.str().find("Design/Waves/WaveModels/Tutorial/WaveTut02.json\n  error: no file for WAVETUT02"),
              std::string::npos);

    // Broken data fails also when missing files are allowed.
    std::ostringstream fixture;
    EXPECT_EQ(DataValidator::Main(Fixture("validator"), true, fixture), 1);
    // The harness world is current again afterwards.
    EXPECT_EQ(engine::World::CurrentOrNull(), &world());
}

// Numbers outside their design range and files nested too deep to walk are findings naming the
// file and the field; neither hangs nor crashes the check.
TEST_F(DataValidatorTest, OutOfRangeNumbersAndDeepNestingAreFindings) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("vexmoor-validator-" + std::to_string(::getpid()));
    // A stream does not create directories, so they are made first. The temporary stream closes at
    // the end of its statement, so the file is complete before a check reads it.
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    // Paths come from the library's own tables, so each file lies where the check of its id looks,
    // and the same string later selects the findings.
    const auto& rows = Model::Library::Library::smapping();
    const std::string mission = Model::Library::Library::DesignAssetPath(
        rows.designAssetMap.at(DesignAssetId::C1MISSION01_SURVIVEALLWAVES));
    write(mission, R"({"class": "MissionSO", "vegetationMaxLayers": 100000, "groundCoverMaxLayers": 1e38,
                       "startCash": -5})");
    // 20000 levels: a template hierarchy, and a design file nesting in a field nobody reads.
    std::string deep;
    // Both loops run equally often, so the text is well-formed and only its depth can be refused.
    for (int i = 0; i < 20000; ++i) deep += R"({"name": "n", "children": [)";
    for (int i = 0; i < 20000; ++i) deep += "]}";
    write("Scenes/default.json", R"({"objects": [)" + deep + "]}");
    const std::string tmpl = Model::Library::Library::TemplateAssetPath(rows.templateMap.at(TemplateId::FX_REPAIR));
    write(tmpl, deep);
    const std::string wave =
        Model::Library::Library::DesignAssetPath(rows.designAssetMap.at(DesignAssetId::WAVETUT02));
    write(wave, R"({"class": "WaveSO", "notes": )" + std::string(20000, '[') + std::string(20000, ']') + "}");
    // Within the parser's limit, but beyond the object depth the scene loader takes.
    std::string objects;
    // Each level opens an object and an array: 100 levels are 200 brackets, under the limit of
    // 256, but 100 nested objects exceed the 64.
    for (int i = 0; i < 100; ++i) objects += R"({"name": "n", "children": [)";
    for (int i = 0; i < 100; ++i) objects += "]}";
    const std::string tmpl2 = Model::Library::Library::TemplateAssetPath(rows.templateMap.at(TemplateId::FX_CRATER));
    write(tmpl2, objects);
    write("Design/Scenarios/SNOW.json", R"({"class": "ScenarioModel", "vegetationMaxLayers": 1e9,
                                           "vegetationOffset": 1.5, "groundcoverAmount": -1})");
    engine::Assets::SetRoot(root.string());

    DataValidator v;
    v.CheckDesign(DesignAssetId::C1MISSION01_SURVIVEALLWAVES);
    v.CheckTemplate(TemplateId::FX_REPAIR);
    v.CheckScene(Scenes::DEFAULT);
    v.CheckTemplate(TemplateId::FX_CRATER);
    v.CheckDesign(DesignAssetId::WAVETUT02);
    v.CheckScenario("Design/Scenarios/SNOW.json");
    // The findings are kept in the validator, so the tree can go before the expectations, and a
    // failing one leaves no files behind.
    fs::remove_all(root);

    const auto found = For(v, mission);
    EXPECT_TRUE(Has(found, "field \"vegetationMaxLayers\": 100000 is out of range 0 to 16"));
    EXPECT_TRUE(Has(found, "field \"groundCoverMaxLayers\": 1e+38 is out of range 0 to 16"));
    EXPECT_TRUE(Has(found, "field \"startCash\": -5 is out of range 0 to 1e+07"));
    EXPECT_TRUE(Has(For(v, tmpl), "nested more than 256 levels deep"));
    EXPECT_TRUE(Has(For(v, "Scenes/default.json"), "nested more than 256 levels deep"));
    EXPECT_TRUE(Has(For(v, tmpl2), "nested more than 64 levels deep"));
    EXPECT_TRUE(Has(For(v, wave), "nested more than 256 levels deep"));
    const auto theme = For(v, "Design/Scenarios/SNOW.json");
    EXPECT_TRUE(Has(theme, "vegetationMaxLayers: 1e+09 is out of range 0 to 16"));
    EXPECT_TRUE(Has(theme, "vegetationOffset: expected a whole number"));
    EXPECT_TRUE(Has(theme, "groundcoverAmount: -1 is out of range 0 to 1"));
    // Three from the mission, one each from the two templates, the scene and the wave, and three
    // from the scenario make 10; a follow-up failure for the same cause would raise the count.
    EXPECT_EQ(v.Failures(), 10);
}

}  // namespace
