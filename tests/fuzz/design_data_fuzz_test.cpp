/*
 * Loads deliberately damaged design records and checks that a known class still yields an asset.
 * Six valid samples are each walked to collect the JSON pointer of every value they hold, and each
 * pointer is then overwritten with each bad value in a copy of the sample. The copies go straight
 * to ReadDesignAsset, so text parsing plays no part.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Model/Data/DesignAssetRegistry.h"
#include "engine/Debug.h"

namespace {

using nlohmann::json;

// Every value of every sample replaced in turn by values of the wrong kind: each load must give
// an asset (a bad field only logs) and never crash.
TEST(DesignDataFuzzTest, WrongValuesInEveryFieldAreSurvived) {
    const std::vector<json> samples = {
        {{"class", "TurretSO"},
         {"turretType", "GAU"},
         {"maxHp", 10},
         {"destFXScale", {1, 2, 3}},
         {"weapons", {"PROJECTILEGAUSO"}},
         {"sprite", "Sprites/Buildings/HEADQUARTERS.svg"},
         {"fireInterval", 0.5}},
        {{"class", "MissionSO"},
         {"wavesLists", {"WAVELIST001"}},
         {"buildingsToPlace", {{{"building", "WALL"}, {"position", {1, 2}}}}},
         {"landShift", {1, 2}},
         {"hqShift", {1, 2, 3}}},
        {{"class", "SuperWeaponSO"}, {"decalFXData", {{"scale", {1, 1, 1}}, {"decalType", "FX_CRATER"}}}, {"clusterCount", {1, 2}}},
        {{"class", "TransporterTemplateList"}, {"templates", {"ENEMY_SHIP_LUX"}}, {"transporterBehaviours", {nullptr}}},
        {{"class", "EnemySO"}, {"circleBehaviourSO", "CIRCLEJAGBEHAVIOUR"}, {"isBoss", true}},
        {{"class", "WaveList"}, {"waves", {"WAVESO01A"}}, {"buildupTime", 60}},
    };
    // 1e40 is finite as a double but beyond the range of a float, and the array of four is one
    // longer than the samples' three-number vectors.
    const std::vector<json> bad = {nullptr, true, -1, 1e40, -1e40, 0.5, "", "x", json::array(), json::object(),
                                   json::array({1, 2, 3, 4}), json::array({"a", nullptr})};

    engine::Debug::SetEcho(false);
    int loads = 0;
    for (const auto& sample : samples) {
        // Paths of every value below the top level.
        std::vector<json::json_pointer> paths;
        // A container's path is recorded before those of its children, so destFXScale with three
        // numbers gives four paths. The top-level class is left out, since the expectation holds
        // only while the class is known.
        std::function<void(const json&, const json::json_pointer&)> walk = [&](const json& j, const json::json_pointer& at) {
            if (!at.empty()) paths.push_back(at);
            if (j.is_object())
                for (auto it = j.begin(); it != j.end(); ++it)
                    if (!(at.empty() && it.key() == "class")) walk(it.value(), at / it.key());
            if (j.is_array())
                for (std::size_t i = 0; i < j.size(); ++i) walk(j[i], at / std::to_string(i));
        };
        walk(sample, json::json_pointer());
        for (const auto& path : paths)
            for (const auto& value : bad) {
                // A new copy each time keeps exactly one value wrong per load.
                json mutated = sample;
                mutated[path] = value;
                auto asset = Model::Data::ReadDesignAsset(mutated, "fuzz.json", "");
                EXPECT_TRUE(asset) << path.to_string() << " = " << value.dump();
                ++loads;
            }
    }
    engine::Debug::ClearEntries();
    engine::Debug::SetEcho(true);
    // Guards against a walk that finds too little: the samples give 43 paths, which with 12 bad
    // values makes 516 loads.
    EXPECT_GT(loads, 300);
}

}  // namespace
