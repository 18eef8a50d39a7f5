#pragma once
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Model::Strings {

// The fixed objects of the scene, found by their exact names on first use. Each is kept as a
// weak handle and looked up again once its object is gone (a new scene, a new test world).
class SceneTransforms {
public:
    static engine::Transform* GAME();
    static engine::Transform* OBJECTS();
    static engine::Transform* RESOURCE();
    static engine::Transform* MATERIALS();
    static engine::Transform* MATERIALS_RECYCLEABLE();
    static engine::Transform* EXOGAS();
    static engine::Transform* ENVIRONMENT();
    static engine::Transform* CORNER1();
    static engine::Transform* CORNER2();
    static engine::Transform* CORNER3();
    static engine::Transform* CORNER4();
    static engine::Transform* BUILDINGS();
    static engine::Transform* ENEMIES();
    static engine::Transform* PROJECTILES();
    static engine::Transform* GRID();
    static engine::Transform* GRIDBUILDING();
    static engine::Transform* BASEMAP();
    static engine::Transform* MAINMAP();
    static engine::Transform* GROUNDCOVERMAP();
    static engine::Transform* VEGETATIONDECALMAP();
    static engine::Transform* SPECIALDECALMAP();
    static engine::Transform* BUILDINGMAP();
    static engine::Transform* ENERGYMAP();
    static engine::Transform* MAINUI();
    static engine::Transform* DEBUGMENU();
    static engine::Transform* MAINMENU();
    static engine::Transform* SETTINGSMENU();
    static engine::Transform* SINGLEPLAYERMENU();
    static engine::Transform* MULTIPLAYERMENU();
    static engine::Transform* HELPMENU();
    static engine::Transform* CREDITSMENU();
    static engine::Transform* POPUPCONTAINER();
    static engine::Transform* MINIMESSAGECONTAINER();
    static engine::Transform* FXCONTAINER();
    static engine::Transform* LOADINGSCREEN();
    static engine::Transform* GARBAGE();

    // The four corner markers, filled in order by the start-up.
    static std::vector<engine::Ref<engine::Transform>> CORNERS;

    // The object name behind each anchor, in field order.
    static const std::vector<std::string_view>& Names();
    // Forgets every cached anchor and the corner list.
    static void Clear();
};

}  // namespace Model::Strings
