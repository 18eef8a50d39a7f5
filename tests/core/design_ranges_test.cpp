// Numbers in design data are held to the ranges of core/Model/Data/DesignRanges: a value that
// would hang the map builder, overflow a whole number or turn into an infinite float is refused
// by file and field, and the field keeps its default.
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/Design/BuildingSO.h"
#include "core/Design/EnemySO.h"
#include "core/Design/MissionSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Design/TurretSO.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignRanges.h"
#include "engine/Debug.h"
#include "harness/Harness.h"

namespace {

using nlohmann::json;
using Model::Data::DesignAsset;
using Model::Data::DesignRanges;

// Every design class that reads numbers, with the nested records it holds.
const std::vector<json>& Probes() {
    static const std::vector<json> probes = {
        {{"class", "BuildingSO"}},
        {{"class", "TurretSO"}},
        {{"class", "EnemySO"}},
        {{"class", "ProjectileSO"}, {"decalFXData", json::object()}},
        {{"class", "SuperWeaponSO"}, {"decalFXData", json::object()}},
        {{"class", "UpgradeSO"}},
        {{"class", "MissionSO"}, {"buildingsToPlace", {json::object()}}, {"turretsToPlace", {json::object()}}},
        {{"class", "WaveSO"}},
        {{"class", "WaveList"}},
        {{"class", "CircleBehaviourSO"}},
        {{"class", "FlybyBehaviourSO"}},
        {{"class", "TransporterBehaviourSO"}},
        {{"class", "CoastPatrolBehaviourSO"}},
    };
    return probes;
}

class DesignRangesTest : public vexmoor::test::Harness {
protected:
    DesignRangesTest() { engine::Debug::SetEcho(false); }
    ~DesignRangesTest() override { engine::Debug::SetEcho(true); }
};

TEST_F(DesignRangesTest, OutOfRangeNumbersAreRefusedByFileAndFieldAndKeepTheirDefaults) {
    using Get = std::function<double(const DesignAsset&)>;
    auto mission = [](auto member) -> Get {
        return [member](const DesignAsset& a) {
            return static_cast<double>(member(dynamic_cast<const Design::MissionSO&>(a)));
        };
    };
    struct Case {
        const char* cls;
        const char* field;
        json value;
        const char* message;  // after `field "...": `
        Get get;
        double fallback;
    };
    const std::vector<Case> cases = {
        // The map builder copies the map once per layer: these looped for ever within one frame.
        {"MissionSO", "vegetationMaxLayers", 100000, "100000 is out of range 0 to 16",
         mission([](const Design::MissionSO& m) { return m.vegetationMaxLayers; }), 3},
        {"MissionSO", "groundCoverMaxLayers", 1e38, "1e+38 is out of range 0 to 16",
         mission([](const Design::MissionSO& m) { return m.groundCoverMaxLayers; }), 3},
        // Beyond a float: it became an infinite number.
        {"MissionSO", "vegetationAmount", 1e39, "beyond the range of a float",
         mission([](const Design::MissionSO& m) { return m.vegetationAmount; }), 0.5},
        {"MissionSO", "startCash", 1e39, "expected a whole number",
         mission([](const Design::MissionSO& m) { return m.startCash; }), 5000},
        {"MissionSO", "numPortals", -3, "-3 is out of range 0 to 20",
         mission([](const Design::MissionSO& m) { return m.numPortals; }), 0},
        {"MissionSO", "hqShift", {0, 0, 2000000000}, "element 2: 2e+09 is out of range -50 to 50",
         mission([](const Design::MissionSO& m) { return m.hqShift.z; }), 0},
        {"MissionSO", "buildingsToPlace", {{{"building", "WALL"}, {"position", {1e6, 2}}}},
         "buildingsToPlace[0].position\": element 0: 1e+06 is out of range -200 to 200",
         mission([](const Design::MissionSO& m) { return m.buildingsToPlace->at(0).position.x; }), 0},
        // A wait of 0 spawns a whole wave in one frame.
        {"WaveSO", "spawnInterval", 0, "0 is out of range 0.05 to 600",
         [](const DesignAsset& a) { return dynamic_cast<const Model::Basic::WaveSO&>(a).spawnInterval; }, 1},
        {"ProjectileSO", "salveInterval", -0.5, "-0.5 is out of range 0 to 60",
         [](const DesignAsset& a) { return dynamic_cast<const Design::ProjectileSO&>(a).salveInterval; }, 0.2},
        {"ProjectileSO", "decalFXData", {{"scale", {2, -1, 2}}}, "decalFXData.scale\": element 1: -1 is out of range",
         [](const DesignAsset& a) { return dynamic_cast<const Design::ProjectileSO&>(a).decalFXData->scale.y; }, 1.2},
        // A turret takes the building's row for a field it inherits.
        {"TurretSO", "maxHp", -100, "-100 is out of range 1 to 1e+07",
         [](const DesignAsset& a) { return dynamic_cast<const Design::TurretSO&>(a).maxHp; }, 0},
        {"TurretSO", "fireInterval", 0.001, "0.001 is out of range 0.05 to 600",
         [](const DesignAsset& a) { return dynamic_cast<const Design::TurretSO&>(a).fireInterval; }, 1},
        {"EnemySO", "speed", 0, "0 is out of range 1 to 500",
         [](const DesignAsset& a) { return dynamic_cast<const Design::EnemySO&>(a).speed; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.field);
        engine::Debug::ClearEntries();
        json doc = {{"class", c.cls}, {c.field, c.value}};
        auto asset = Model::Data::ReadDesignAsset(doc, "Design/Missions/Odd.json", "");
        ASSERT_TRUE(asset) << "one bad number must not lose the asset";
        EXPECT_NEAR(c.get(*asset), c.fallback, 1e-6);
        EXPECT_TRUE(Logged("Design data \"Design/Missions/Odd.json\": field \"" + std::string(c.field)))
            << "the file and field are named";
        EXPECT_TRUE(Logged(c.message)) << c.message;
    }
    engine::Debug::ClearEntries();
}

// A field read without a row would take any number again; a row that no field reads guards
// nothing. Every row is tried with a value above its range and must refuse it by name.
TEST_F(DesignRangesTest, EveryNumberHasARowAndEveryRowGuardsItsField) {
    DesignRanges::ClearUnranged();
    for (const json& probe : Probes()) ASSERT_TRUE(Model::Data::ReadDesignAsset(probe, "probe.json", "")) << probe.dump();
    EXPECT_EQ(DesignRanges::Unranged(), std::set<std::string>()) << "numbers without a row in the design ranges";

    for (const auto& row : DesignRanges::All()) {
        if (row.className == "ScenarioModel") continue;  // the theme files, tested with their loader
        SCOPED_TRACE(std::string(row.className) + "." + std::string(row.field));
        ASSERT_TRUE(Model::Data::DesignAssetRegistry::Has(row.className));
        ASSERT_LE(row.min, row.max);
        const std::string field(row.field);
        const auto dot = field.find('.');
        const double above = std::floor(row.max) + 1000;
        bool refused = false;
        // The field's kind decides the shape: a number or a vector, alone or in a record or a list
        // of records.
        for (const json& value : {json(above), json({above, above}), json({above, above, above})}) {
            for (bool list : {false, true}) {
                json doc = {{"class", row.className}};
                if (dot == std::string::npos) {
                    if (list) continue;
                    doc[field] = value;
                } else {
                    json record = {{field.substr(dot + 1), value}};
                    doc[field.substr(0, dot)] = list ? json::array({record}) : record;
                }
                engine::Debug::ClearEntries();
                Model::Data::ReadDesignAsset(doc, "row.json", "");
                if (Logged("is out of range")) refused = true;
            }
        }
        EXPECT_TRUE(refused) << "no field reads this row";
    }
    engine::Debug::ClearEntries();
}

}  // namespace
