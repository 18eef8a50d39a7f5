/*
 * Declares one event whose handlers must take a shared TurretModel, not a base type.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class LevelUpEvent {
public:
    static Event<std::shared_ptr<Model::Basic::TurretModel>> TURRET_LVL_RESEARCHABLE;
};

}  // namespace Model::Event
