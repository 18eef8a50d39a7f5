/*
 * Holds the state of the running game in statics and moves much of it to and from GamePlayModel
 * objects. ResetStatics sets the starting values once at load and again whenever it is called.
 * Instance copies statics into a new object, Assign writes an object back, and AssignSimple takes
 * over just two levels. ToString prints an object's own fields, not the statics. The field lists
 * are kept in step by hand: a value that should survive the round trip needs a line in both
 * Instance and Assign.
 */
#include "core/Model/Basic/GamePlayModel.h"

#include <charconv>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/LastUpgradeItemData.h"

namespace Model::Basic {

using Model::Enum::GamePhaseType;
using Model::Enum::ObjectType;

// The definitions carry no values, so numbers and flags are zero until ResetStatics runs during
// loading. The order of static initialisation across source files is not fixed, so another file's
// static initialiser may still read those zeros.
bool GamePlayModel::SINGLEPLAYER;
bool GamePlayModel::MULTIPLAYER_HOST;
int GamePlayModel::CONSTRUCTIONLEVEL_X;
int GamePlayModel::UPGRADELEVEL;
int GamePlayModel::MAXCONSTRUCTIONLEVEL;
int GamePlayModel::MAXUPGRADELEVEL;
bool GamePlayModel::RECYCLING;
bool GamePlayModel::AUTORECYCLING;
bool GamePlayModel::DOUBLEMONEY;
bool GamePlayModel::TRIPLEMONEY;
bool GamePlayModel::RESEARCHING;
bool GamePlayModel::FLAMETHROWERS;
bool GamePlayModel::RADAR;
bool GamePlayModel::INSTANT_HARVEST;
int GamePlayModel::REPAIRPOWER;
int GamePlayModel::REPAIRDEPOTS;
int GamePlayModel::CURMINES;
int GamePlayModel::MAXMINES;
int GamePlayModel::CASHGAINMODIFYER;
int GamePlayModel::MISSIONTIME;
int GamePlayModel::MAPSEED;
std::vector<std::shared_ptr<BuildingModel>> GamePlayModel::DISTRACTION;
std::shared_ptr<ObjectModel> GamePlayModel::SELECTION;
std::shared_ptr<MissionModel> GamePlayModel::MISSION;
engine::Vector3 GamePlayModel::INCOMING;
engine::Vector3 GamePlayModel::BASE_ATTACKED;
std::vector<std::shared_ptr<Model::Data::LastUpgradeItemData>> GamePlayModel::UPGRADES_COMPLETE;
int GamePlayModel::PLAYER_LEVEL;
int GamePlayModel::MISSIONLEVEL;
int GamePlayModel::CAMPAIGNLEVEL;
int GamePlayModel::WAVE_SUBLEVEL;
int GamePlayModel::WAVE_LEVEL;
int GamePlayModel::WAVE_COUNTDOWN_MAX;
int GamePlayModel::WAVE_COUNTDOWN_CUR;
int GamePlayModel::ENERGY;
int GamePlayModel::RESOURCE_UPDATE;
int GamePlayModel::EXO_UPDATE;
int GamePlayModel::BASE_UNDER_ATTACK_DELAY;
ObjectType GamePlayModel::CURRENTINVENTORY;
GamePhaseType GamePlayModel::GAMEPHASE;
bool GamePlayModel::FASTCONSTRUCTION;
bool GamePlayModel::FASTUPGRADE;
bool GamePlayModel::FASTSWPN;
int GamePlayModel::MAXENEMIES;

namespace {
// The statics get their first values once, when the library loads.
const bool g_initialised = [] {
    // Must stay below the definitions above: within one source file, dynamic initialisation
    // follows their order. Placed before them, this call would clear vectors that are not
    // constructed yet.
    GamePlayModel::ResetStatics();
    return true;
}();

std::string Flag(bool b) { return b ? "True" : "False"; }

// to_chars writes the shortest text that reads back as the same float and ignores the locale, so
// 0.5 gives "0.5" and 1 gives "1". It adds no terminating zero, hence the string is built from the
// pointer range; 32 characters are ample for a float.
std::string Number(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// For example, (1, 0.5, 0) becomes "[1, 0.5, 0]".
std::string Vector(const engine::Vector3& v) { return "[" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + "]"; }
}  // namespace

// A new static needs its starting value here, since its definition has none; left out, it would
// keep the previous game's value after a reset.
void GamePlayModel::ResetStatics() {
    (void)g_initialised;
    SINGLEPLAYER = true;
    MULTIPLAYER_HOST = false;
    CONSTRUCTIONLEVEL_X = 1;
    UPGRADELEVEL = 1;
    MAXCONSTRUCTIONLEVEL = 10;
    MAXUPGRADELEVEL = 10;
    RECYCLING = AUTORECYCLING = DOUBLEMONEY = TRIPLEMONEY = false;
    RESEARCHING = FLAMETHROWERS = RADAR = INSTANT_HARVEST = false;
    REPAIRPOWER = 5;
    REPAIRDEPOTS = 0;
    CURMINES = 0;
    MAXMINES = 0;
    CASHGAINMODIFYER = 1;
    MISSIONTIME = 0;
    MAPSEED = 0;
    DISTRACTION.clear();
    // Setting these pointers to null gives up only this class's share of the objects; they live on
    // while someone else holds them.
    SELECTION = nullptr;
    MISSION = nullptr;
    INCOMING = engine::Vector3();
    BASE_ATTACKED = engine::Vector3();
    UPGRADES_COMPLETE.clear();
    PLAYER_LEVEL = 0;
    MISSIONLEVEL = 1;
    CAMPAIGNLEVEL = 1;
    WAVE_SUBLEVEL = 1;
    WAVE_LEVEL = 1;
    WAVE_COUNTDOWN_MAX = 10;
    WAVE_COUNTDOWN_CUR = 0;
    ENERGY = 0;
    RESOURCE_UPDATE = 60;
    EXO_UPDATE = 20;
    BASE_UNDER_ATTACK_DELAY = 30;
    CURRENTINVENTORY = ObjectType::NONE;
    GAMEPHASE = GamePhaseType::IDLE;
    FASTCONSTRUCTION = FASTUPGRADE = FASTSWPN = false;
    MAXENEMIES = 50;
}

// Despite the name there is no single shared object: each call returns a new snapshot. Later
// changes to the statics do not reach it, and changes to it reach the statics only through Assign.
// Fields not set here, such as selection, keep their header defaults.
std::shared_ptr<GamePlayModel> GamePlayModel::Instance() {
    auto m = std::make_shared<GamePlayModel>();
    m->constructionlevel = CONSTRUCTIONLEVEL_X;
    m->upgradelevel = UPGRADELEVEL;
    m->maxconstructionlevel = MAXCONSTRUCTIONLEVEL;
    m->maxupgradelevel = MAXUPGRADELEVEL;
    m->recycling = RECYCLING;
    m->researching = RESEARCHING;
    m->flamethrowers = FLAMETHROWERS;
    m->repairpower = REPAIRPOWER;
    m->repairdepots = REPAIRDEPOTS;
    m->cashgainmodifyer = CASHGAINMODIFYER;
    m->missiontime = MISSIONTIME;
    m->mapSeed = MAPSEED;
    // Reduces the list to whether it has entries. The buildings cannot be recovered from that
    // flag, and Assign leaves DISTRACTION as it is.
    m->distraction = !DISTRACTION.empty();
    m->incoming = INCOMING;
    m->baseAttacked = BASE_ATTACKED;
    m->playerLevel = PLAYER_LEVEL;
    m->missionLevel = MISSIONLEVEL;
    m->campaignLevel = CAMPAIGNLEVEL;
    m->waveLevel = WAVE_LEVEL;
    m->waveCountdownMax = WAVE_COUNTDOWN_MAX;
    m->waveCountdownCur = WAVE_COUNTDOWN_CUR;
    m->energy = ENERGY;
    m->resourceUpdate = RESOURCE_UPDATE;
    m->baseUnderAttackDelay = BASE_UNDER_ATTACK_DELAY;
    m->curMines = CURMINES;
    m->maxMines = MAXMINES;
    m->currentinventory = CURRENTINVENTORY;
    m->gamephase = GAMEPHASE;
    return m;
}

// Leaves the rest of the current state alone, including the wave and construction levels.
void GamePlayModel::AssignSimple(const GamePlayModel& loadedModel) {
    MISSIONLEVEL = loadedModel.missionLevel;
    CAMPAIGNLEVEL = loadedModel.campaignLevel;
}

// Statics without a line here, such as MISSION, RADAR, WAVE_SUBLEVEL and UPGRADES_COMPLETE, keep
// their present values. To start those afresh, call ResetStatics before Assign; calling it
// afterwards would wipe the assigned values.
void GamePlayModel::Assign(const GamePlayModel& m) {
    CONSTRUCTIONLEVEL_X = m.constructionlevel;
    UPGRADELEVEL = m.upgradelevel;
    MAXCONSTRUCTIONLEVEL = m.maxconstructionlevel;
    MAXUPGRADELEVEL = m.maxupgradelevel;
    RECYCLING = m.recycling;
    RESEARCHING = m.researching;
    FLAMETHROWERS = m.flamethrowers;
    REPAIRPOWER = m.repairpower;
    REPAIRDEPOTS = m.repairdepots;
    CASHGAINMODIFYER = m.cashgainmodifyer;
    MISSIONTIME = m.missiontime;
    MAPSEED = m.mapSeed;
    // Builds a new plain ObjectModel, so SELECTION does not point to the object in m, and parts a
    // derived class adds are not carried over. A model without a selection clears the current one.
    SELECTION = m.selection ? std::make_shared<ObjectModel>(*m.selection) : nullptr;
    INCOMING = m.incoming;
    BASE_ATTACKED = m.baseAttacked;
    PLAYER_LEVEL = m.playerLevel;
    MISSIONLEVEL = m.missionLevel;
    CAMPAIGNLEVEL = m.campaignLevel;
    WAVE_LEVEL = m.waveLevel;
    WAVE_COUNTDOWN_MAX = m.waveCountdownMax;
    WAVE_COUNTDOWN_CUR = m.waveCountdownCur;
    ENERGY = m.energy;
    RESOURCE_UPDATE = m.resourceUpdate;
    BASE_UNDER_ATTACK_DELAY = m.baseUnderAttackDelay;
    CURMINES = m.curMines;
    MAXMINES = m.maxMines;
    CURRENTINVENTORY = m.currentinventory;
    GAMEPHASE = m.gamephase;
}

// Lists a chosen part of the fields; mapSeed, campaignLevel and the mine counts, for example, are
// left out.
std::string GamePlayModel::ToString() const {
    using Model::Enum::ToName;
    std::string s = "constructionlevel: " + std::to_string(constructionlevel);
    // Puts the line break before each entry, so the first entry above needs none and the text has
    // no blank line at the top. The lambda captures s by reference and appends to it.
    auto line = [&](const char* name, const std::string& value) { s += std::string("\n") + name + value; };
    line("upgradelevel: ", std::to_string(upgradelevel));
    line("maxconstructionlevel: ", std::to_string(maxconstructionlevel));
    line("maxupgradelevel: ", std::to_string(maxupgradelevel));
    line("recycling: ", Flag(recycling));
    line("researching: ", Flag(researching));
    line("flamethrowers: ", Flag(flamethrowers));
    line("repairpower: ", std::to_string(repairpower));
    line("repairdepots: ", std::to_string(repairdepots));
    line("cashgainmodifyer: ", std::to_string(cashgainmodifyer));
    line("missiontime: ", std::to_string(missiontime));
    // Prints the label alone, whether or not something is selected.
    line("selection: ", "");
    line("incoming: ", Vector(incoming));
    line("baseAttacked: ", Vector(baseAttacked));
    line("playerLevel: ", std::to_string(playerLevel));
    line("missionLevel: ", std::to_string(missionLevel));
    line("waveLevel: ", std::to_string(waveLevel));
    line("waveCountdownMax: ", std::to_string(waveCountdownMax));
    line("waveCountdownCur: ", std::to_string(waveCountdownCur));
    line("energy: ", std::to_string(energy));
    line("resourceUpdate: ", std::to_string(resourceUpdate));
    line("baseUnderAttackDelay: ", std::to_string(baseUnderAttackDelay));
    // Enums appear by member name rather than number, so renaming a member changes this text.
    line("currentinventory: ", ToName(currentinventory));
    line("gamephase: ", ToName(gamephase));
    // The last entry gets its line break here, so the text ends with exactly one.
    return s + "\n";
}

}  // namespace Model::Basic
