/*
 * Gives the rest of the game direct access to the fixed objects of the current scene. An accessor
 * passes its table index to Anchor, which on the first use with a world sweeps the whole name
 * table through Lookup and later answers from weak handles kept in one shared cache. A handle that
 * has gone empty sends the call back to Lookup, so an accessor returns null when there is no world
 * or no object of that name. Clear resets this cache together with the corner list, which is
 * filled separately.
 */
#include "core/Model/Strings/SceneTransforms.h"

#include <array>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace Model::Strings {

std::vector<engine::Ref<engine::Transform>> SceneTransforms::CORNERS;

namespace {
// The position of a name is its contract with the accessors below, which pass bare numbers:
// "Building" stands at 11 because BUILDINGS() asks for Anchor(11). Inserting or moving a name
// makes later accessors return other objects, and the two arrays in Anchors must keep the same
// length as this table.
constexpr std::array<std::string_view, 36> kNames{"Game", "Objects", "Resource", "Material", "Material_Recycleable", "Exogas", "Environment", "Corner1", "Corner2", "Corner3", "Corner4", "Building", "Enemy", "Projectile", "Grid", "Grid_Building", "Basemap", "Mainmap", "Groundcovermap", "Vegetationmap", "Specialmap", "Buildingmap", "Energymap", "MainUI", "Debug_Menu", "Main_Menu", "Settings_Menu", "Play_Menu_Singleplayer", "Play_Menu_Multiplayer", "Help_Menu", "Credits_Menu", "Popup_Container", "Minimessage_Container", "FX", "Loading_Screen", "Garbage"};
struct Anchors {
    std::array<engine::Ref<engine::Transform>, 36> refs;
    std::array<bool, 36> reported{};  // a missing object is logged once
    // Set by the first sweep that has a world to search. Without a world it stays false, so the
    // sweep is tried again on the next call.
    bool resolved = false;
};

Anchors& Cache() {
    static Anchors anchors;
    return anchors;
}

engine::Transform* Lookup(std::size_t index, bool report) {
    Anchors& a = Cache();
    engine::World* world = engine::World::CurrentOrNull();
    // Without a world nothing is found and the handle is emptied, but no warning follows, since
    // there was no scene to miss the object in.
    engine::GameObject* found = world ? world->Find(kNames[index]) : nullptr;
    a.refs[index] = found ? &found->transform() : nullptr;
    // Only an anchor that is asked for and missing is an error; the scene may lack the others.
    if (!found && world && report && !a.reported[index]) {
        a.reported[index] = true;
        engine::Debug::LogWarning("SceneTransforms: NO SCENE OBJECT NAMED " + std::string(kNames[index]));
    }
    return a.refs[index].get();
}

// The first use finds every anchor in table order; afterwards only an anchor whose object is
// gone (a new world) is looked up again.
engine::Transform* Anchor(std::size_t index) {
    Anchors& a = Cache();
    if (!a.resolved && engine::World::CurrentOrNull()) {
        // The sweep does not report, so a scene without "Garbage" logs nothing until GARBAGE() is
        // called; that call then falls through to the reporting Lookup below.
        a.resolved = true;
        for (std::size_t i = 0; i < kNames.size(); ++i) Lookup(i, false);
    }
    if (engine::Transform* t = a.refs[index].get()) return t;
    return Lookup(index, true);
}
}  // namespace

engine::Transform* SceneTransforms::GAME() { return Anchor(0); }
engine::Transform* SceneTransforms::OBJECTS() { return Anchor(1); }
engine::Transform* SceneTransforms::RESOURCE() { return Anchor(2); }
engine::Transform* SceneTransforms::MATERIALS() { return Anchor(3); }
engine::Transform* SceneTransforms::MATERIALS_RECYCLEABLE() { return Anchor(4); }
engine::Transform* SceneTransforms::EXOGAS() { return Anchor(5); }
engine::Transform* SceneTransforms::ENVIRONMENT() { return Anchor(6); }
engine::Transform* SceneTransforms::CORNER1() { return Anchor(7); }
engine::Transform* SceneTransforms::CORNER2() { return Anchor(8); }
engine::Transform* SceneTransforms::CORNER3() { return Anchor(9); }
engine::Transform* SceneTransforms::CORNER4() { return Anchor(10); }
engine::Transform* SceneTransforms::BUILDINGS() { return Anchor(11); }
engine::Transform* SceneTransforms::ENEMIES() { return Anchor(12); }
engine::Transform* SceneTransforms::PROJECTILES() { return Anchor(13); }
engine::Transform* SceneTransforms::GRID() { return Anchor(14); }
engine::Transform* SceneTransforms::GRIDBUILDING() { return Anchor(15); }
engine::Transform* SceneTransforms::BASEMAP() { return Anchor(16); }
engine::Transform* SceneTransforms::MAINMAP() { return Anchor(17); }
engine::Transform* SceneTransforms::GROUNDCOVERMAP() { return Anchor(18); }
engine::Transform* SceneTransforms::VEGETATIONDECALMAP() { return Anchor(19); }
engine::Transform* SceneTransforms::SPECIALDECALMAP() { return Anchor(20); }
engine::Transform* SceneTransforms::BUILDINGMAP() { return Anchor(21); }
engine::Transform* SceneTransforms::ENERGYMAP() { return Anchor(22); }
engine::Transform* SceneTransforms::MAINUI() { return Anchor(23); }
engine::Transform* SceneTransforms::DEBUGMENU() { return Anchor(24); }
engine::Transform* SceneTransforms::MAINMENU() { return Anchor(25); }
engine::Transform* SceneTransforms::SETTINGSMENU() { return Anchor(26); }
engine::Transform* SceneTransforms::SINGLEPLAYERMENU() { return Anchor(27); }
engine::Transform* SceneTransforms::MULTIPLAYERMENU() { return Anchor(28); }
engine::Transform* SceneTransforms::HELPMENU() { return Anchor(29); }
engine::Transform* SceneTransforms::CREDITSMENU() { return Anchor(30); }
engine::Transform* SceneTransforms::POPUPCONTAINER() { return Anchor(31); }
engine::Transform* SceneTransforms::MINIMESSAGECONTAINER() { return Anchor(32); }
engine::Transform* SceneTransforms::FXCONTAINER() { return Anchor(33); }
engine::Transform* SceneTransforms::LOADINGSCREEN() { return Anchor(34); }
engine::Transform* SceneTransforms::GARBAGE() { return Anchor(35); }

const std::vector<std::string_view>& SceneTransforms::Names() {
    static const std::vector<std::string_view> names(kNames.begin(), kNames.end());
    return names;
}

void SceneTransforms::Clear() {
    // A fresh Anchors also resets the resolved and reported flags, so the next use sweeps again
    // and a name that is still missing is warned about once more.
    Cache() = Anchors{};
    CORNERS.clear();
}

}  // namespace Model::Strings
