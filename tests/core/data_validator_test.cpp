#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/Tool/DataValidator.h"
#include "engine/Assets.h"
#include "harness/CoreTestFixture.h"

namespace {

using Tool::DataValidator;

class DataValidatorTest : public vexmoor::test::CoreTestFixture {
protected:
    DataValidatorTest() : root_(engine::Assets::Root()) {
        engine::Assets::SetRoot(Fixture("validator"));
    }
    ~DataValidatorTest() override { engine::Assets::SetRoot(root_); }
    static std::string Fixture(const std::string& name) {
        return std::string(VEXMOOR_SOURCE_ASSETS) + "/../tests/data/" + name;
    }
    // Findings for one file, failing or not.
    static std::vector<std::string> For(const DataValidator& v, const std::string& file) {
        std::vector<std::string> out;
        for (const auto& f : v.findings())
            if (f.file == file) out.push_back(f.message);
        return out;
    }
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
    EXPECT_TRUE(Has(list, "objects[0]: BUILDINGHEADQUARTERSSO is buildingType HEADQUARTERS, but the slot is NONE (0)"));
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
    EXPECT_TRUE(For(v, "Resources/Enemy/Enemy_Tank_Rhino.json").empty());
    v.CheckTemplate(TemplateId::TERRAINWALL);
    ASSERT_EQ(For(v, "Resources/Terrain/TerrainWall.json").size(), 1u);
    EXPECT_TRUE(v.findings().back().missingFile);
}

TEST_F(DataValidatorTest, MissingFilesFailUnlessAllowed) {
    // An empty tree: every file is missing, nothing else is wrong.
    std::ostringstream strict, lenient;
    EXPECT_EQ(DataValidator::Main(Fixture("no-such-tree"), false, strict), 1);
    EXPECT_EQ(DataValidator::Main(Fixture("no-such-tree"), true, lenient), 0);
    EXPECT_NE(lenient.str().find("995 files checked, 995 missing (allowed), 0 problems"), std::string::npos) << lenient.str();
    EXPECT_NE(strict.str().find("Design/Waves/WaveModels/Tutorial/WaveTut02.json\n  error: no file for WAVETUT02"),
              std::string::npos);

    // Broken data fails also when missing files are allowed.
    std::ostringstream fixture;
    EXPECT_EQ(DataValidator::Main(Fixture("validator"), true, fixture), 1);
    // The harness world is current again afterwards.
    EXPECT_EQ(engine::World::CurrentOrNull(), &world());
}

}  // namespace
