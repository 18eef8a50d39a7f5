#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Enum/GamePhaseType.h"
#include "core/Model/Enum/ObjectType.h"
#include "engine/Vector3.h"

namespace Model::Data {
class LastUpgradeItemData;
}

namespace Model::Basic {

class BuildingModel;
class MissionModel;
class ObjectModel;

// The global game state as static fields that every subsystem reads and several write. An
// instance is only the snapshot that the progress file keeps.
class GamePlayModel {
public:
    static bool SINGLEPLAYER;
    static bool MULTIPLAYER_HOST;
    static int CONSTRUCTIONLEVEL_X;
    static int UPGRADELEVEL;
    static int MAXCONSTRUCTIONLEVEL;
    static int MAXUPGRADELEVEL;
    static bool RECYCLING;
    static bool AUTORECYCLING;
    static bool DOUBLEMONEY;
    static bool TRIPLEMONEY;
    static bool RESEARCHING;
    static bool FLAMETHROWERS;
    static bool RADAR;
    static bool INSTANT_HARVEST;
    static int REPAIRPOWER;
    static int REPAIRDEPOTS;
    static int CURMINES;
    static int MAXMINES;
    static int CASHGAINMODIFYER;
    static int MISSIONTIME;
    static int MAPSEED;
    static std::vector<std::shared_ptr<BuildingModel>> DISTRACTION;
    static std::shared_ptr<ObjectModel> SELECTION;
    static std::shared_ptr<MissionModel> MISSION;
    static engine::Vector3 INCOMING;
    static engine::Vector3 BASE_ATTACKED;
    static std::vector<std::shared_ptr<Model::Data::LastUpgradeItemData>> UPGRADES_COMPLETE;
    static int PLAYER_LEVEL;
    static int MISSIONLEVEL;
    static int CAMPAIGNLEVEL;
    static int WAVE_SUBLEVEL;
    static int WAVE_LEVEL;
    static int WAVE_COUNTDOWN_MAX;
    static int WAVE_COUNTDOWN_CUR;
    static int ENERGY;
    static int RESOURCE_UPDATE;
    static int EXO_UPDATE;
    static int BASE_UNDER_ATTACK_DELAY;
    static Model::Enum::ObjectType CURRENTINVENTORY;
    static Model::Enum::GamePhaseType GAMEPHASE;
    static bool FASTCONSTRUCTION;
    static bool FASTUPGRADE;
    static bool FASTSWPN;
    static int MAXENEMIES;

    // The one property: the construction level, kept in CONSTRUCTIONLEVEL_X.
    static int CONSTRUCTIONLEVEL() { return CONSTRUCTIONLEVEL_X; }
    static void SetCONSTRUCTIONLEVEL(int level) { CONSTRUCTIONLEVEL_X = level; }

    // Snapshot fields, each a copy of the static of the same meaning.
    int constructionlevel = 1;
    int upgradelevel = 1;
    int maxconstructionlevel = 10;
    int maxupgradelevel = 10;
    bool recycling = false;
    bool researching = false;
    bool flamethrowers = false;
    int repairpower = 10;
    int repairdepots = 0;
    int cashgainmodifyer = 1;
    int missiontime = 0;
    int mapSeed = 0;
    bool distraction = false;
    std::shared_ptr<ObjectModel> selection;  // always none in a snapshot
    engine::Vector3 incoming;
    engine::Vector3 baseAttacked;
    int playerLevel = 0;
    int missionLevel = 1;
    int campaignLevel = 1;
    int waveLevel = 1;
    int waveCountdownMax = 10;
    int waveCountdownCur = 0;
    int energy = 0;
    int resourceUpdate = 60;
    int baseUnderAttackDelay = 30;
    int curMines = 0;
    int maxMines = 0;
    Model::Enum::ObjectType currentinventory = Model::Enum::ObjectType::NONE;
    Model::Enum::GamePhaseType gamephase = Model::Enum::GamePhaseType::IDLE;

    // A new snapshot of the statics.
    static std::shared_ptr<GamePlayModel> Instance();
    // Applies a loaded snapshot: the mission and campaign levels only.
    static void AssignSimple(const GamePlayModel& loadedModel);
    // Copies every snapshot field back into its static (the distraction flag excepted).
    static void Assign(const GamePlayModel& loadedModel);
    std::string ToString() const;

    // Puts every static back to its first value; for tests, which share one process.
    static void ResetStatics();
};

}  // namespace Model::Basic
