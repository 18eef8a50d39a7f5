/*
 * Writes small JSON design files, loads them with Model::Data::LoadDesignAsset and checks both the
 * resulting object and the log. Problems come in two grades: a bad field is logged and keeps its
 * default while the asset survives, whereas an unusable file gives no asset at all. References to
 * other assets are resolved only when used, so their errors appear later than the load. The log
 * collects over a whole test, which is why it is cleared before a step whose messages matter.
 */
#include <gtest/gtest.h>

#include "core/Design/BuildingSO.h"
#include "core/Design/MissionSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Design/TurretSO.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/TransporterTemplateList.h"
#include "core/Tool/WaveList.h"
#include "harness/DesignFixture.h"
#include "harness/Harness.h"

namespace {

using nlohmann::json;
using namespace Model::Enum;

class DesignDataTest : public vexmoor::test::Harness {
protected:
    // Writes the JSON under the asset id and loads it, with T's class name as the expected class.
    // The result is null if the loader refuses the file or the object is no T; an object of a
    // class derived from T is accepted.
    template <class T>
    std::shared_ptr<T> Load(const std::string& idName, const json& j) {
        return std::dynamic_pointer_cast<T>(Model::Data::LoadDesignAsset(files.Write(idName, j), std::string(T::kClassName)));
    }
    // A member, not a local of Load, because a reference may read its file long after Load has
    // returned.
    vexmoor::test::DesignFiles files;
};

TEST_F(DesignDataTest, ReadsEveryKindOfField) {
    auto so = Load<Design::TurretSO>("TURRETCANNONSO", {
        {"class", "TurretSO"},
        {"buildingType", "none"},  // case is ignored
        {"turretType", "CANNON"},
        {"defenseType", "ANTI_GROUND"},
        {"maxHp", 450},
        {"sprite", "Sprites/Buildings/HEADQUARTERS.svg"},
        {"buildingSound", "STRUCTURE_TURRET01"},
        {"destFXTemplate", "DESTFX_EXPLO_XL"},
        {"destFXScale", {2, 2, 2}},
        {"weapons", {"PROJECTILECANNONSO", nullptr}},
        {"fireInterval", 1.5},
    });
    ASSERT_TRUE(so);
    EXPECT_EQ(so->name, "TURRETCANNONSO");
    EXPECT_EQ(so->turretType, TurretType::CANNON);
    EXPECT_EQ(so->defenseType, DefenseType::ANTI_GROUND);
    EXPECT_EQ(so->maxHp, 450);
    ASSERT_TRUE(so->sprite);
    EXPECT_EQ(so->buildingSound, SoundType::STRUCTURE_TURRET01);
    EXPECT_EQ(so->destFXTemplate, DestFXType::DESTFX_EXPLO_XL);
    EXPECT_FLOAT_EQ(so->destFXScale.y, 2.f);
    EXPECT_FLOAT_EQ(so->fireInterval, 1.5f);
    // A null place stays in the list as an empty reference.
    ASSERT_EQ(so->weapons.size(), 2u);
    // Only the name is checked. Using the reference would try to load the projectile, for which
    // this test writes no file.
    EXPECT_EQ(so->weapons[0].idName(), "PROJECTILECANNONSO");
    EXPECT_TRUE(so->weapons[1].empty());
    // Untouched fields keep their defaults.
    EXPECT_FLOAT_EQ(so->spriteScale, 1.f);
    // Errors leaves warnings out, as the test on unknown fields shows.
    EXPECT_EQ(Errors().size(), 0u);
}

TEST_F(DesignDataTest, NestedRecordsAndListsOfRecords) {
    auto p = Load<Design::ProjectileSO>("PROJECTILECANNONSO", {
        {"class", "ProjectileSO"},
        {"decalFXData", {{"lifeTime", 3}, {"decalType", "FX_CRATER"}}},
    });
    ASSERT_TRUE(p && p->decalFXData);
    EXPECT_FLOAT_EQ(p->decalFXData->lifeTime, 3.f);
    // The JSON leaves this field out, so 5 is the record's own default: nested records keep their
    // defaults just as assets do.
    EXPECT_FLOAT_EQ(p->decalFXData->fadeOutTime, 5.f);
    EXPECT_EQ(p->decalFXData->decalType, DecalFXType::FX_CRATER);

    // The braces matter: pairs that start with a string become one object, and the additional pair
    // around it makes a list with one record. Without that pair the field would be a single
    // object.
    auto m = Load<Design::MissionSO>("C1MISSION_TUTORIAL", {
        {"class", "MissionSO"},
        {"buildingsToPlace", {{{"building", "HEADQUARTERS"}, {"position", {3, 4}}}}},
        {"turretsToPlace", {{{"turret", "GAU"}, {"position", {1, 2}}}}},
        {"hqShift", {1, 2, 3}},
    });
    ASSERT_TRUE(m);
    ASSERT_EQ(m->buildingsToPlace->size(), 1u);
    EXPECT_EQ((*m->buildingsToPlace)[0].building, BuildingType::HEADQUARTERS);
    EXPECT_FLOAT_EQ((*m->buildingsToPlace)[0].position.y, 4.f);
    ASSERT_EQ(m->turretsToPlace->size(), 1u);
    EXPECT_EQ((*m->turretsToPlace)[0].turret, TurretType::GAU);
    EXPECT_EQ(m->hqShift.z, 3);
}

TEST_F(DesignDataTest, BadFieldsAreLoggedByFileAndFieldAndKeepTheirDefaults) {
    // One bad value for one field, with the message it must cause.
    struct Case {
        const char* field;
        json value;
        const char* message;
    };
    // Values are refused, not adapted: 2.5 is not cut to 2, a number does not stand for an enum
    // member, and 1e300 is a valid double but too large for a float, which rejects the whole
    // vector.
    const std::vector<Case> cases = {
        {"maxHp", "lots", "field \"maxHp\": expected a whole number"},
        {"maxHp", 2.5, "field \"maxHp\": expected a whole number"},
        {"destFXScale", json::array({1, 2}), "field \"destFXScale\": expected an array of 3 numbers"},
        {"destFXScale", json::array({1, 1e300, 1}), "field \"destFXScale\": expected an array of 3 numbers"},
        {"buildingType", "CASTLE", "field \"buildingType\": \"CASTLE\" is not a member of BuildingType"},
        {"buildingType", 4, "field \"buildingType\": expected a BuildingType member name"},
        {"sprite", "Sprites/None/missing.svg", "field \"sprite\": sprite \"Sprites/None/missing.svg\" not found"},
        {"features", json::array({"NOSUCHASSET"}), "field \"features[0]\": \"NOSUCHASSET\" is not a design asset id"},
        {"spriteScale", true, "field \"spriteScale\": expected a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Some neighbouring cases expect the same text, such as the two for maxHp, so a message
        // left from the case before would hide a missing one.
        engine::Debug::ClearEntries();
        // The bad field sits beside a good one; costCash at 700 proves that the rest of the file
        // was still read.
        auto so = Load<Design::BuildingSO>("BUILDINGHEADQUARTERSSO", {{"class", "BuildingSO"}, {"costCash", 700}, {c.field, c.value}});
        ASSERT_TRUE(so) << "one bad field must not lose the asset";
        EXPECT_EQ(so->costCash, 700);
        // The defaults are checked in each case, whichever field was bad, so a bad value cannot
        // spill into another field either.
        EXPECT_EQ(so->maxHp, 0);
        EXPECT_EQ(so->buildingType, BuildingType::NONE);
        EXPECT_FLOAT_EQ(so->destFXScale.x, 1.f);
        EXPECT_FLOAT_EQ(so->spriteScale, 1.f);
        EXPECT_FALSE(so->sprite);
        EXPECT_TRUE(Logged("BuildingHeadquartersSO.json") || Logged("BUILDINGHEADQUARTERSSO.json"));
        EXPECT_TRUE(Logged(c.message)) << c.message;
    }
    engine::Debug::ClearEntries();
    // A field inside a record is reported with its full path, joined by a dot.
    Load<Design::ProjectileSO>("PROJECTILECANNONSO", {{"class", "ProjectileSO"}, {"decalFXData", {{"scale", "big"}}}});
    EXPECT_TRUE(Logged("field \"decalFXData.scale\": expected an array of 3 numbers"));
    // Whole-number vectors beyond the range of an int are refused, not wrapped.
    engine::Debug::ClearEntries();
    auto mission = Load<Design::MissionSO>("C1MISSION01_SURVIVEALLWAVES",
                                           {{"class", "MissionSO"}, {"hqShift", json::array({2.2e20, 0, 0})}});
    ASSERT_TRUE(mission);
    // 0 is the default; 2.2e20 is far beyond an int, and converting it would have no defined
    // result.
    EXPECT_EQ(mission->hqShift.x, 0);
    EXPECT_TRUE(Logged("field \"hqShift\": expected an array of 3 whole numbers"));
}

TEST_F(DesignDataTest, UnusableFilesGiveNoAsset) {
    struct Case {
        const char* what;
        std::string text;
        std::string expectedClass;
        const char* message;
    };
    // The syntax case expects only the file name in the log, so the test does not depend on the
    // parser's wording.
    const std::vector<Case> cases = {
        {"syntax", "{\"class\": \"BuildingSO\", ", "BuildingSO", "BUILDINGPOWERPLANTSO.json"},
        {"no class", "{\"maxHp\": 3}", "BuildingSO", "field \"class\": missing or not a string"},
        {"unknown class", "{\"class\": \"CastleSO\"}", "BuildingSO", "unknown design class \"CastleSO\""},
        {"other class", "{\"class\": \"ProjectileSO\"}", "BuildingSO", "is a ProjectileSO, expected a BuildingSO"},
        {"base for derived", "{\"class\": \"BuildingSO\"}", "TurretSO", "is a BuildingSO, expected a TurretSO"},
        {"not an object", "[1, 2]", "", "expected a JSON object at the top level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Debug::ClearEntries();
        // Written as raw text because a json value could not express the broken syntax of the
        // first case.
        auto path = files.WriteText("BUILDINGPOWERPLANTSO", c.text);
        EXPECT_FALSE(Model::Data::LoadDesignAsset(path, c.expectedClass));
        EXPECT_TRUE(Logged(c.message)) << c.message;
    }
    engine::Debug::ClearEntries();
    // Path only names the file and writes nothing, so the loader meets a file that does not exist.
    EXPECT_FALSE(Model::Data::LoadDesignAsset(files.Path("NOSUCHFILE"), "BuildingSO"));
    EXPECT_TRUE(Logged("file not found"));
    // A derived class where its base is asked for is fine.
    auto path = files.WriteText("TURRETGAUSO", "{\"class\": \"TurretSO\"}");
    // The class check follows inheritance in one direction: a TurretSO serves as a BuildingSO,
    // while the reverse was refused in the cases above.
    EXPECT_TRUE(std::dynamic_pointer_cast<Design::BuildingSO>(Model::Data::LoadDesignAsset(path, "BuildingSO")));
}

TEST_F(DesignDataTest, UnknownFieldsAreWarnedAbout) {
    // Field names are matched with their case, unlike enum members, so maxHP is not maxHp.
    Load<Design::BuildingSO>("BUILDINGWALLSO", {{"class", "BuildingSO"}, {"maxHP", 5}});
    EXPECT_TRUE(Logged("field \"maxHP\": unknown field (ignored)"));
    EXPECT_EQ(Errors().size(), 0u);
}

TEST_F(DesignDataTest, ReferencesResolveOnFirstUseAndCheckTheirClass) {
    files.Write("WAVESO01A", {{"class", "WaveSO"}, {"templateLists", {"X02RHINO"}}, {"boss", "ENEMY_TANK_RHINO"}});
    // Three references for three outcomes: a wave that loads, one without a file, and one whose
    // file holds another class. The list itself loads in spite of the last two.
    auto list = Load<Tool::WaveList>("WAVELIST001", {{"class", "WaveList"}, {"waves", {"WAVESO01A", "WAVESO01B", "WAVELIST001"}}});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->buildupTime, 120);
    ASSERT_EQ(list->waves.size(), 3u);
    // The wave file is read only now, when the reference is used.
    files.Write("WAVESO01A", {{"class", "WaveSO"}, {"spawnInterval", 4}, {"boss", "ENEMY_TANK_RHINO"}});
    // The first version of the file had no spawnInterval, so a value of 4 proves that it was not
    // read along with the list.
    ASSERT_TRUE(list->waves[0]);
    EXPECT_FLOAT_EQ(list->waves[0]->spawnInterval, 4.f);
    EXPECT_EQ(list->waves[0]->boss, TemplateId::ENEMY_TANK_RHINO);
    // Using the reference again gives the same object, not a second copy.
    EXPECT_EQ(list->waves[0].get(), list->waves[0].get());

    engine::Debug::ClearEntries();
    // The missing file shows only at this first use. The log names the asset and also the field
    // that refers to it, so the faulty entry can be found in the list.
    EXPECT_FALSE(list->waves[1]);
    EXPECT_TRUE(Logged("asset WAVESO01B could not be loaded"));
    EXPECT_TRUE(Logged("field \"waves[1]\""));
    // A WaveList where a WaveSO belongs.
    EXPECT_FALSE(list->waves[2]);
    EXPECT_TRUE(Logged("WAVELIST001 is a WaveList, expected a WaveSO"));
    // Failures are logged once per reference.
    engine::Debug::ClearEntries();
    // Still null, but silent: code that tests the reference again and again does not flood the
    // log.
    EXPECT_FALSE(list->waves[1]);
    EXPECT_EQ(Errors().size(), 0u);
}

TEST_F(DesignDataTest, TransporterGroupsAreTemplateLists) {
    // Asked for as the base class, although the file names the derived one.
    auto group = Load<Tool::TemplateList>("X02RHINO", {
        {"class", "TransporterTemplateList"},
        {"templates", {"ENEMY_SHIP_TRANSPORTER_DESTROYER", "ENEMY_SHIP_LUX"}},
        {"transporterBehaviours", {"X02RHINOTRANSPORTERCOASTBEHAVIOUR"}},
    });
    ASSERT_TRUE(group);
    EXPECT_EQ(group->templates, (std::vector<TemplateId>{TemplateId::ENEMY_SHIP_TRANSPORTER_DESTROYER, TemplateId::ENEMY_SHIP_LUX}));
    // The cast succeeds only if the loader built the class named in the file, not the one the
    // caller asked for.
    auto transporter = std::dynamic_pointer_cast<Tool::TransporterTemplateList>(group);
    ASSERT_TRUE(transporter);
    EXPECT_EQ(transporter->transporterBehaviours.size(), 1u);
    // Not parallel to the templates: the data is suspect, so say so.
    EXPECT_TRUE(Logged("1 behaviours for 2 templates"));
}

}  // namespace
