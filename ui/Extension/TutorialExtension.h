#pragma once
#include "core/Model/Enum/BuildingType.h"

namespace engine {
class Transform;
}

namespace Extension {

// The HUD items the tutorial points at, found depth-first under the HUD root.
class TutorialExtension {
public:
    // The first building item (turret items count too) whose model is of the type; NONE: the
    // first building item at all.
    static engine::Transform* FirstBuildingItem(Model::Enum::BuildingType type);
    static engine::Transform* FirstTurretItem();
    static engine::Transform* FirstTurretLevelupItem();

    // Hands the tutorial these lookups. Runs when the library loads; safe to call again.
    static void InstallHooks();
};

}  // namespace Extension
