/*
 * Gathers the game's static state into one JSON object and writes it to a file. Make copies the
 * play state, settings and resources value by value, adds a summary of each constructed building
 * and, if a mission is set, the object that Mission builds from it. Write calls Make and prints
 * the result. Keys repeat the names of the members they come from, so renaming a member means
 * changing its key by hand.
 */
#include "core/Tool/StateDump.h"

#include <fstream>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Event/PayloadSummary.h"
#include "engine/Debug.h"

namespace Tool {

using nlohmann::json;
using Model::Enum::ToName;
using namespace Model::Basic;

namespace {
// The place in the array tells the axis: x = 1.5, y = 0.5, z = -2.5 gives [1.5,0.5,-2.5].
json Vec(const engine::Vector3& v) { return json::array({v.x, v.y, v.z}); }

// Takes a reference, so the caller must rule out an empty mission first, as Make does. Enum
// members go through ToName instead of being written as numbers, which keeps dumps comparable when
// enum values are renumbered.
json Mission(const MissionModel& m) {
    json j{{"missionType", ToName(m.missionType)},
           {"worldType", ToName(m.worldType)},
           {"wasLoaded", m.wasLoaded},
           {"wavesLeft", m.wavesLeft},
           {"startConstructionLevel", m.startConstructionLevel},
           {"startUpgradeLevel", m.startUpgradeLevel},
           {"maxConstructionLevel", m.maxConstructionLevel},
           {"maxUpgradeLevel", m.maxUpgradeLevel},
           {"startCash", m.startCash},
           {"startMaterials", m.startMaterials},
           {"startExogas", m.startExogas},
           {"timeToSurvive", m.timeToSurvive},
           {"timeToSurviveLeft", m.timeToSurviveLeft},
           {"resourceToGain", ToName(m.resourceToGain)},
           {"resourceAmount", m.resourceAmount},
           {"resourceAmountLeft", m.resourceAmountLeft},
           {"energyAmount", m.energyAmount},
           {"energyAmountLeft", m.energyAmountLeft},
           {"buildingInFocus", ToName(m.buildingInFocus)},
           {"turretInFocus", ToName(m.turretInFocus)},
           {"hillcount", m.hillcount},
           {"landType", ToName(m.landType)},
           {"hasRepairDepots", m.hasRepairDepots},
           {"numPortals", m.numPortals}};
    // The key is written even when no building is assigned, with null as its value, so a reader
    // can tell "none" from a key it does not know. The pointer must be tested before it is
    // dereferenced for the summary.
    j["assignedBuildingInFocus"] =
        m.assignedBuildingInFocus ? Model::Event::PayloadSummary::OfModel(*m.assignedBuildingInFocus) : json(nullptr);
    return j;
}
}  // namespace

// Reads the statics at the moment of the call and returns values of its own, so later changes in
// the game do not show in a result already made.
json StateDump::Make() {
    using G = GamePlayModel;
    // nlohmann::json makes an object from a braced list only if each element is a pair that starts
    // with a string; one entry of another shape would turn the whole list into an array.
    // DISTRACTION and UPGRADES_COMPLETE are given as their sizes, so 3 entries appear as 3.
    json game{{"SINGLEPLAYER", G::SINGLEPLAYER},
              {"CONSTRUCTIONLEVEL", G::CONSTRUCTIONLEVEL()},
              {"UPGRADELEVEL", G::UPGRADELEVEL},
              {"MAXCONSTRUCTIONLEVEL", G::MAXCONSTRUCTIONLEVEL},
              {"MAXUPGRADELEVEL", G::MAXUPGRADELEVEL},
              {"RECYCLING", G::RECYCLING},
              {"AUTORECYCLING", G::AUTORECYCLING},
              {"DOUBLEMONEY", G::DOUBLEMONEY},
              {"TRIPLEMONEY", G::TRIPLEMONEY},
              {"RESEARCHING", G::RESEARCHING},
              {"FLAMETHROWERS", G::FLAMETHROWERS},
              {"RADAR", G::RADAR},
              {"INSTANT_HARVEST", G::INSTANT_HARVEST},
              {"REPAIRPOWER", G::REPAIRPOWER},
              {"REPAIRDEPOTS", G::REPAIRDEPOTS},
              {"CURMINES", G::CURMINES},
              {"MAXMINES", G::MAXMINES},
              {"CASHGAINMODIFYER", G::CASHGAINMODIFYER},
              {"MISSIONTIME", G::MISSIONTIME},
              {"MAPSEED", G::MAPSEED},
              {"DISTRACTION", G::DISTRACTION.size()},
              {"SELECTION", G::SELECTION ? Model::Event::PayloadSummary::OfModel(*G::SELECTION) : json(nullptr)},
              {"INCOMING", Vec(G::INCOMING)},
              {"BASE_ATTACKED", Vec(G::BASE_ATTACKED)},
              {"UPGRADES_COMPLETE", G::UPGRADES_COMPLETE.size()},
              {"PLAYER_LEVEL", G::PLAYER_LEVEL},
              {"MISSIONLEVEL", G::MISSIONLEVEL},
              {"CAMPAIGNLEVEL", G::CAMPAIGNLEVEL},
              {"WAVE_SUBLEVEL", G::WAVE_SUBLEVEL},
              {"WAVE_LEVEL", G::WAVE_LEVEL},
              {"WAVE_COUNTDOWN_MAX", G::WAVE_COUNTDOWN_MAX},
              {"WAVE_COUNTDOWN_CUR", G::WAVE_COUNTDOWN_CUR},
              {"ENERGY", G::ENERGY},
              {"RESOURCE_UPDATE", G::RESOURCE_UPDATE},
              {"EXO_UPDATE", G::EXO_UPDATE},
              {"BASE_UNDER_ATTACK_DELAY", G::BASE_UNDER_ATTACK_DELAY},
              {"CURRENTINVENTORY", ToName(G::CURRENTINVENTORY)},
              {"GAMEPHASE", ToName(G::GAMEPHASE)},
              {"FASTCONSTRUCTION", G::FASTCONSTRUCTION},
              {"FASTUPGRADE", G::FASTUPGRADE},
              {"FASTSWPN", G::FASTSWPN},
              {"MAXENEMIES", G::MAXENEMIES}};
    json config{{"SOUNDON", GameConfigModel::SOUNDON},
                {"MUSICON", GameConfigModel::MUSICON},
                {"FIRSTSTART", GameConfigModel::FIRSTSTART},
                {"CONFIRMATIONPOPUPS", GameConfigModel::CONFIRMATIONPOPUPS}};
    json resources{{"CASH", ResourcesModel::CASH()}, {"MATERIALS", ResourcesModel::MATERIALS()}, {"EXOGAS", ResourcesModel::EXOGAS()}};
    // Made an array explicitly, so that having no buildings gives [] and not null.
    json built = json::array();
    // Empty entries are left out, so an index in the output need not match the one in
    // constructedBuildings: if the second of three is empty, the third lands at index 1.
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b) built.push_back(Model::Event::PayloadSummary::OfModel(*b));
    // nlohmann::json sorts object keys, so the file lists config, constructedBuildings, gamePlay,
    // mission and resources whatever the order here.
    return json{{"gamePlay", game},
                {"config", config},
                {"resources", resources},
                {"constructedBuildings", built},
                {"mission", G::MISSION ? Mission(*G::MISSION) : json(nullptr)}};
}

bool StateDump::Write(const std::string& path) {
    // An existing file at the path is emptied on opening, so a dump replaces the previous one and
    // is not appended to it.
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (out) out << Make().dump(2) << '\n';
    // Tested after the output as well, so one branch handles both a failed open, where Make is not
    // called, and a write error the stream has noticed by now.
    if (!out) {
        engine::Debug::LogError("StateDump:Write cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace Tool
