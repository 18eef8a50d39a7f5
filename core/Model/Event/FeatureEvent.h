/*
 * Declares the feature events as static members shared by raisers and subscribers.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class FeatureEvent {
public:
    static Event<std::shared_ptr<Model::Basic::UpgradeModel>> BUILDING_FEATURE_RESEARCHABLE;
    // This event and the next three have the same payload, so one handler function fits all four
    // but is not told which was raised.
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> FEATURE_DOUBLEMONEY_CHANGED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> FEATURE_TRIPLEMONEY_CHANGED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> FEATURE_AUTORECYCLE_CHANGED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> FEATURE_INSTANTHARVEST_CHANGED;
};

}  // namespace Model::Event
