/*
 * Checks how a network controller collects the player's own unit changes, merges them with a
 * received set and replays the result as other-unit events. Own changes enter through the
 * UNIT_ADDED, UNIT_UPDATED and UNIT_REMOVED events and are filed in the current set, while the
 * tests write the received set directly, in place of a transport. SynchNetworkData then joins both
 * sets and raises events, which a probe records in order together with the models raised. The
 * tests compare models by pointer, because the replay passes on the same objects. The last test
 * covers the byte form of a set and needs no scene.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "engine/Debug.h"
#include "harness/CoreTestFixture.h"
#include "services/Controller/NetworkGameController.h"
#include "services/Model/Network/NetworkData.h"

namespace {

using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::EnemyModel;
using Model::Basic::ObjectModel;
using Model::Basic::ProjectileModel;
using Model::Basic::ResourceModel;
using Model::Enum::BuildingType;
using Model::Enum::ResourceType;
using Model::Event::MultiplayerEvent;
using Model::Network::NetworkData;
using ModelPtr = std::shared_ptr<ObjectModel>;

// Builds a model of the given class with its id set. The merge pairs units by id, so two models
// made with the same id stand for one unit seen from both sides.
template <class M>
std::shared_ptr<M> Make(const std::string& id) {
    auto m = std::make_shared<M>();
    m->id = id;
    return m;
}

std::shared_ptr<BuildingModel> Building(const std::string& id, BuildingType type, engine::Vector3 at = {}) {
    auto b = Make<BuildingModel>(id);
    b->buildingType = type;
    b->position = at;
    return b;
}

// The id is the same for each resource; the collector tests tell them apart by type and event
// alone.
std::shared_ptr<ResourceModel> Resource(ResourceType type) {
    auto r = Make<ResourceModel>("res");
    r->resourceType = type;
    return r;
}

// The replay as the scene's listeners see it: each other-unit event with the very model raised.
struct ReplayProbe {
    struct Seen {
        std::string event;
        ModelPtr model;
    };
    std::vector<Seen> seen;
    void OnAdded(const ModelPtr& m) { seen.push_back({"ADDED", m}); }
    void OnUpdated(const ModelPtr& m) { seen.push_back({"UPDATED", m}); }
    void OnRemoved(const ModelPtr& m) { seen.push_back({"REMOVED", m}); }
    // One function both subscribes and unsubscribes, so an event added here is also released by
    // the destructor.
    void Listen(bool on) {
        VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_ADDED, on, this, &ReplayProbe::OnAdded);
        VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_UPDATED, on, this, &ReplayProbe::OnUpdated);
        VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_REMOVED, on, this, &ReplayProbe::OnRemoved);
    }
    ReplayProbe() { Listen(true); }
    ~ReplayProbe() { Listen(false); }
    // The listeners are registered with this object's address. A copy would not be subscribed
    // itself, yet its destructor would still try to unsubscribe.
    ReplayProbe(const ReplayProbe&) = delete;
    ReplayProbe& operator=(const ReplayProbe&) = delete;

    // Keeps the order in which the events came, which the tests on merging and placement rely on.
    std::vector<ModelPtr> Models(const std::string& event) const {
        std::vector<ModelPtr> out;
        for (const auto& s : seen)
            if (s.event == event) out.push_back(s.model);
        return out;
    }
};

class NetworkSyncTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadControllers({"NetworkGameController"});
        net = world().FindObjectOfType<Controller::NetworkGameController>();
        ASSERT_NE(net, nullptr);
    }
    // Looks the set up afresh on each call, because tests replace the pointers. A reference kept
    // from before a replacement would point into the old set.
    NetworkData& own() { return *net->currentNetworkData; }
    NetworkData& received() { return *net->lastDataFromNetwork; }

    Controller::NetworkGameController* net = nullptr;
};

TEST_F(NetworkSyncTest, TheCollectorFilesEachAnnouncedModelByItsKind) {
    using Pick = std::function<std::size_t(const NetworkData&)>;
    // The model is given as a function so that a new object is made when its row runs.
    struct Case {
        const char* name;
        std::function<ModelPtr()> model;
        Model::Event::Event<ModelPtr>* event;
        Pick list;  // where the model is to land; null: nowhere
    };
    auto& added = MultiplayerEvent::UNIT_ADDED;
    auto& removed = MultiplayerEvent::UNIT_REMOVED;
    auto& updated = MultiplayerEvent::UNIT_UPDATED;
    // Turrets are filed with the buildings and superweapons with the projectiles. Of the
    // resources, exogas has lists of its own, while materials and cash share the materials lists.
    // Projectiles are kept only when added; updates and removals of them land nowhere, as do a
    // plain object and a null model.
    const std::vector<Case> cases = {
        {"new building", [] { return Make<BuildingModel>("b"); }, &added, [](auto& d) { return d.buildingData.newBuildings.size(); }},
        {"new turret", [] { return Make<Model::Basic::TurretModel>("t"); }, &added,
         [](auto& d) { return d.buildingData.newBuildings.size(); }},
        {"removed building", [] { return Make<BuildingModel>("b"); }, &removed,
         [](auto& d) { return d.buildingData.destroyedBuildings.size(); }},
        {"updated turret", [] { return Make<Model::Basic::TurretModel>("t"); }, &updated,
         [](auto& d) { return d.buildingData.updatedBuildings.size(); }},
        {"new enemy", [] { return Make<EnemyModel>("e"); }, &added, [](auto& d) { return d.enemyData.newEnemies.size(); }},
        {"removed enemy", [] { return Make<EnemyModel>("e"); }, &removed, [](auto& d) { return d.enemyData.destroyedEnemies.size(); }},
        {"updated enemy", [] { return Make<EnemyModel>("e"); }, &updated, [](auto& d) { return d.enemyData.updatedEnemies.size(); }},
        {"salvo", [] { return Make<ProjectileModel>("p"); }, &added, [](auto& d) { return d.projectileData.addedProjectiles.size(); }},
        {"superweapon", [] { return Make<Model::Basic::SuperWeaponModel>("s"); }, &added,
         [](auto& d) { return d.projectileData.addedProjectiles.size(); }},
        {"updated projectile", [] { return Make<ProjectileModel>("p"); }, &updated, nullptr},
        {"removed projectile", [] { return Make<ProjectileModel>("p"); }, &removed, nullptr},
        {"new exogas", [] { return Resource(ResourceType::EXOGAS); }, &added, [](auto& d) { return d.resourcesData.addedExo.size(); }},
        {"harvested exogas", [] { return Resource(ResourceType::EXOGAS); }, &updated,
         [](auto& d) { return d.resourcesData.updatedExo.size(); }},
        {"removed exogas", [] { return Resource(ResourceType::EXOGAS); }, &removed,
         [](auto& d) { return d.resourcesData.removedExo.size(); }},
        {"new deposit", [] { return Resource(ResourceType::MATERIALS); }, &added,
         [](auto& d) { return d.resourcesData.addedMaterials.size(); }},
        {"harvested deposit", [] { return Resource(ResourceType::MATERIALS); }, &updated,
         [](auto& d) { return d.resourcesData.updatedMaterials.size(); }},
        {"removed cash source", [] { return Resource(ResourceType::CASH); }, &removed,
         [](auto& d) { return d.resourcesData.removedMaterials.size(); }},
        {"plain object", [] { return Make<ObjectModel>("o"); }, &added, nullptr},
        {"no model", [] { return ModelPtr(); }, &updated, nullptr},
    };
    // Holds each list that a row above names, so that a model filed in a wrong one shows up in the
    // total.
    const std::vector<Pick> all = {
        [](auto& d) { return d.buildingData.newBuildings.size(); },
        [](auto& d) { return d.buildingData.destroyedBuildings.size(); },
        [](auto& d) { return d.buildingData.updatedBuildings.size(); },
        [](auto& d) { return d.enemyData.newEnemies.size(); },
        [](auto& d) { return d.enemyData.destroyedEnemies.size(); },
        [](auto& d) { return d.enemyData.updatedEnemies.size(); },
        [](auto& d) { return d.projectileData.addedProjectiles.size(); },
        [](auto& d) { return d.resourcesData.addedExo.size(); },
        [](auto& d) { return d.resourcesData.updatedExo.size(); },
        [](auto& d) { return d.resourcesData.removedExo.size(); },
        [](auto& d) { return d.resourcesData.addedMaterials.size(); },
        [](auto& d) { return d.resourcesData.updatedMaterials.size(); },
        [](auto& d) { return d.resourcesData.removedMaterials.size(); },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set for each row keeps the entries of earlier rows out of the counts.
        net->currentNetworkData = std::make_shared<NetworkData>();
        const ModelPtr m = c.model();
        // Every announcement appends, so the same model stands as often as it was announced.
        for (int i = 0; i < 3; ++i) c.event->Raise(m);
        std::size_t total = 0;
        for (const auto& pick : all) total += pick(own());
        // With a total of 3 and 3 in the expected list, the other lists must be empty. A row
        // without a list expects 0 throughout.
        EXPECT_EQ(total, c.list ? 3u : 0u);
        if (c.list) {
            EXPECT_EQ(c.list(own()), 3u);
        }
    }
}

TEST_F(NetworkSyncTest, TheListsHoldTheLiveModelsAndADisabledCollectorFilesNothing) {
    auto wall = Make<BuildingModel>("w");
    MultiplayerEvent::UNIT_UPDATED.Raise(wall);
    ASSERT_EQ(own().buildingData.updatedBuildings.size(), 1u);
    // Compares the pointers: the list holds the announced object itself, so changes made to the
    // unit after the event are seen in the set.
    EXPECT_EQ(own().buildingData.updatedBuildings[0], wall);

    net->setEnabled(false);
    MultiplayerEvent::UNIT_ADDED.Raise(Make<EnemyModel>("e"));
    EXPECT_TRUE(own().enemyData.newEnemies.empty());
    net->setEnabled(true);
    MultiplayerEvent::UNIT_ADDED.Raise(Make<EnemyModel>("e"));
    // One entry shows two things: the enemy announced while the controller was off was not made up
    // for later, and switching it back on did not subscribe it twice.
    EXPECT_EQ(own().enemyData.newEnemies.size(), 1u);
}

TEST_F(NetworkSyncTest, PlacementClashesMoveOnlyTheReceivedBuildingOfTheSameType) {
    // The buildings all stand on this one spot, so type alone decides which of them clash.
    const engine::Vector3 spot(3.f, 2.f, 0.f);
    auto ownWall = Building("own-wall", BuildingType::WALL, spot);
    auto ownWall2 = Building("own-wall-2", BuildingType::WALL, spot);
    auto ownPlant = Building("own-plant", BuildingType::POWER_PLANT, spot);
    auto inWall = Building("in-wall", BuildingType::WALL, spot);
    auto inTurret = Make<Model::Basic::TurretModel>("in-turret");
    inTurret->position = spot;
    // Two own walls clash with the one received wall. Moving it once for each of them would put it
    // at x = 3 + 4 + 4 = 11 instead of 7.
    own().buildingData.newBuildings = {ownWall, ownWall2, ownPlant};
    received().buildingData.newBuildings = {inWall, inTurret};

    ReplayProbe probe;
    net->SynchNetworkData();

    EXPECT_FLOAT_EQ(inWall->position.x, spot.x + 4.f) << "moved once, however many own walls stand there";
    EXPECT_FLOAT_EQ(inWall->position.y, spot.y);
    EXPECT_FLOAT_EQ(inTurret->position.x, spot.x) << "a different type never clashes";
    EXPECT_FLOAT_EQ(ownWall->position.x, spot.x);
    // Received buildings are replayed before own ones, and each side keeps the order of its list.
    const std::vector<ModelPtr> expected = {inWall, inTurret, ownWall, ownWall2, ownPlant};
    EXPECT_EQ(probe.Models("ADDED"), expected);
}

TEST_F(NetworkSyncTest, UpdatedUnitsMergeByIdAndTheReceivedEntryWinsOnEqualTimes) {
    struct Case {
        const char* name;
        std::vector<std::string> received;
        std::vector<std::string> own;
        int receivedTime;
        int ownTime;
        std::vector<std::string> merged;  // "in:" or "own:" and the id, in replay order
    };
    // In the first row X is updated on both sides at equal times, so the received X is kept, and
    // the own Y joins ahead of it. In the fourth row the times are 1 and 2, so the own X replaces
    // the received one. Own updates enter only if something was received: the second row has an
    // own Y but stays empty.
    const std::vector<Case> cases = {
        {"own update of another unit joins before the received one", {"X"}, {"X", "Y"}, 0, 0, {"own:Y", "in:X"}},
        {"no received update lets no own one in", {}, {"Y"}, 0, 0, {}},
        {"an own entry paired early keeps its place", {"X", "Z"}, {"X"}, 0, 0, {"own:X", "in:Z"}},
        {"an older received set loses", {"X"}, {"X", "Y"}, 1, 2, {"own:Y", "own:X"}},
        {"a newer received set wins", {"X"}, {"X"}, 5, 2, {"in:X"}},
        {"the same unit updated thrice enters once", {"Z"}, {"Y", "Y", "Y"}, 0, 0, {"own:Y", "in:Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net->currentNetworkData = std::make_shared<NetworkData>();
        net->lastDataFromNetwork = std::make_shared<NetworkData>();
        std::vector<ModelPtr> all;
        // Both sides use the same ids, so the origin of a model is found by its pointer. A model
        // in neither received list is taken as own, which means the label holds only while the
        // received set of this row is in place.
        auto label = [&](const ModelPtr& m) {
            for (const auto& b : received().buildingData.updatedBuildings)
                if (b == m) return "in:" + m->id;
            for (const auto& e : received().enemyData.updatedEnemies)
                if (e == m) return "in:" + m->id;
            return "own:" + m->id;
        };
        // Buildings and enemies get the same ids, so that one expected list serves for both
        // merges.
        for (const auto& id : c.received) {
            received().buildingData.updatedBuildings.push_back(Make<BuildingModel>(id));
            received().enemyData.updatedEnemies.push_back(Make<EnemyModel>(id));
        }
        for (const auto& id : c.own) {
            own().buildingData.updatedBuildings.push_back(Make<BuildingModel>(id));
            own().enemyData.updatedEnemies.push_back(Make<EnemyModel>(id));
        }
        // The time belongs to the whole set and not to a single unit, so one comparison settles
        // each pair in a row.
        received().time = c.receivedTime;
        own().time = c.ownTime;

        // Created anew for each row: the record starts empty, and the previous probe has already
        // unsubscribed at the end of its pass.
        ReplayProbe probe;
        net->SynchNetworkData();
        std::vector<std::string> buildings, enemies;
        // The probe receives both kinds through the same event, so they are separated by their
        // class, each keeping its own order.
        for (const auto& m : probe.Models("UPDATED")) {
            (std::dynamic_pointer_cast<BuildingModel>(m) ? buildings : enemies).push_back(label(m));
        }
        EXPECT_EQ(buildings, c.merged);
        EXPECT_EQ(enemies, c.merged) << "enemies merge by the same rule";
    }
}

TEST_F(NetworkSyncTest, TheReplayAnnouncesAddedThenUpdatedThenDestroyedUnitsAsUpdates) {
    // The two walls are of one type but stand apart, at x = 1 and x = 9, so the rule for placement
    // clashes plays no part here.
    auto inB = Building("in-b", BuildingType::WALL, {1.f, 0.f, 0.f});
    auto ownB = Building("own-b", BuildingType::WALL, {9.f, 0.f, 0.f});
    auto inE = Make<EnemyModel>("in-e");
    auto ownE = Make<EnemyModel>("own-e");
    auto updB = Make<BuildingModel>("upd-b");
    auto updE = Make<EnemyModel>("upd-e");
    auto deadB = Make<BuildingModel>("dead-b");
    auto deadInE = Make<EnemyModel>("dead-in-e");
    auto deadOwnE = Make<EnemyModel>("dead-own-e");
    received().buildingData.newBuildings = {inB};
    received().buildingData.updatedBuildings = {updB};
    received().enemyData.newEnemies = {inE};
    received().enemyData.updatedEnemies = {updE};
    received().enemyData.destroyedEnemies = {deadInE};
    received().resourcesData.addedExo = {Resource(ResourceType::EXOGAS)};
    received().projectileData.addedProjectiles = {Make<ProjectileModel>("p")};
    // The own side is filled through the events, so this test runs the whole way from announcement
    // to replay.
    MultiplayerEvent::UNIT_ADDED.Raise(ownB);
    MultiplayerEvent::UNIT_ADDED.Raise(ownE);
    MultiplayerEvent::UNIT_REMOVED.Raise(deadB);
    MultiplayerEvent::UNIT_REMOVED.Raise(deadOwnE);
    MultiplayerEvent::UNIT_ADDED.Raise(Resource(ResourceType::MATERIALS));

    ReplayProbe probe;
    net->SynchNetworkData();

    // Added units come first, buildings before enemies and received before own within each kind.
    // Updated units follow, and the destroyed ones come last. Those are raised as UPDATED too, so
    // a listener for OTHER_UNIT_REMOVED hears nothing from this sync.
    const std::vector<std::pair<std::string, ModelPtr>> expected = {
        {"ADDED", inB},    {"ADDED", ownB},     {"ADDED", inE},       {"ADDED", ownE},        {"UPDATED", updB},
        {"UPDATED", updE}, {"UPDATED", deadB}, {"UPDATED", deadInE}, {"UPDATED", deadOwnE},
    };
    // The sizes must agree before the loop below indexes both lists, so a mismatch ends the test
    // here.
    ASSERT_EQ(probe.seen.size(), expected.size()) << "resources and projectiles are only counted";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(probe.seen[i].event, expected[i].first) << i;
        EXPECT_EQ(probe.seen[i].model, expected[i].second) << i;
    }
    // The resource counts match the received set: its one exogas gives new exo 1, while the
    // deposit announced on the own side leaves new mat at 0.
    EXPECT_TRUE(Logged("NetworkController::SendNetworkData  lockstepID 0 new exo 1 updated exo  0 removed exo 0 new mat 0"));
    // The unit counts are those after merging: inB and ownB make 2 new buildings, and deadInE and
    // deadOwnE make 2 destroyed enemies.
    EXPECT_TRUE(Logged("new buildings: 2new enemies: 2updated buildings: 1updated enemies: 1dest buildings: 1dest enemies: 2"));
}

TEST_F(NetworkSyncTest, TheOwnSetKeepsCollectingAcrossSyncsAndIsMarkedSynchronized) {
    // A second pointer to the set, kept so that the later checks can tell whether the controller
    // still uses the same object.
    const auto collecting = net->currentNetworkData;
    EXPECT_TRUE(net->lastDataFromOwn->synchronized) << "the first own set counts as handed over";
    EXPECT_FALSE(collecting->synchronized);

    MultiplayerEvent::UNIT_ADDED.Raise(Make<EnemyModel>("e1"));
    net->SynchNetworkData();
    // The sync does not copy the set: the last own set and the one still collecting are the same
    // object, and so it carries the synchronized mark.
    EXPECT_EQ(net->lastDataFromOwn, collecting);
    EXPECT_TRUE(collecting->synchronized);

    MultiplayerEvent::UNIT_ADDED.Raise(Make<EnemyModel>("e2"));
    // Created after the first sync, so the two models counted below, e1 and e2, both come from the
    // second replay.
    ReplayProbe probe;
    net->SynchNetworkData();
    EXPECT_EQ(probe.Models("ADDED").size(), 2u) << "a later sync sees every own change so far";
    EXPECT_EQ(net->currentNetworkData, collecting);
}

TEST_F(NetworkSyncTest, MissingSetsAndEmptyEntriesFromATransportAreSurvived) {
    net->lastDataFromNetwork = nullptr;
    net->currentNetworkData = nullptr;
    // Clears what was logged up to here, so that the two errors counted below belong to this sync.
    engine::Debug::ClearEntries();
    ReplayProbe probe;
    net->SynchNetworkData();
    EXPECT_TRUE(probe.seen.empty());
    EXPECT_EQ(Errors().size(), 2u);

    auto x = Make<BuildingModel>("X");
    // The set pointers were null before the sync and are used again here: the sync has put new
    // sets in their place.
    received().buildingData.newBuildings = {nullptr};
    // The null comes before the real building, so passing over it must not end the loop, and the
    // own null must not be paired with X.
    received().buildingData.updatedBuildings = {nullptr, x};
    own().buildingData.updatedBuildings = {nullptr};
    net->SynchNetworkData();
    ASSERT_EQ(probe.seen.size(), 1u) << "empty entries are passed over";
    EXPECT_EQ(probe.seen[0].model, x);
}

// Works on the codec alone, so it uses plain TEST without the fixture and its world.
TEST(NetworkDataCodec, CarriesTheIdAloneAndRejectsEmptyOrOversizedInput) {
    NetworkData set;
    set.SetId(7);
    set.buildingData.newBuildings.push_back(std::make_shared<BuildingModel>());
    // The encoded form is a single byte, the id 7. The building put into the set leaves no trace
    // in it.
    EXPECT_EQ(NetworkData::Serialize(set), std::vector<std::uint8_t>{7});

    // The bytes after the first are accepted and ignored, and the decoded set has its other fields
    // at their defaults.
    const std::vector<std::uint8_t> bytes = {7, 1, 2};
    auto back = NetworkData::Deserialize(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Id(), 7);
    EXPECT_TRUE(back->buildingData.newBuildings.empty());
    EXPECT_FALSE(back->synchronized);
    EXPECT_EQ(back->gamePlayModel, nullptr);

    // Empties the log first, so that the messages looked for below can only come from the two
    // rejected inputs.
    engine::Debug::ClearEntries();
    EXPECT_EQ(NetworkData::Deserialize({}), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("NetworkData::Deserialize empty data"));
    // One byte more than the limit is the shortest input that must be refused for its length. The
    // result is null, as for empty input, and only the logged message tells the two apart.
    const std::vector<std::uint8_t> huge(NetworkData::kMaxEncodedBytes + 1, 3);
    EXPECT_EQ(NetworkData::Deserialize(huge), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("beyond the limit"));
}

}  // namespace
