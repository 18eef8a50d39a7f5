/*
 * Defines the feature events and registers them on the bus in this order.
 */
#include "core/Model/Event/FeatureEvent.h"

namespace Model::Event {

// Carries an upgrade, while the events below carry a building, so no single handler function fits
// both.
Event<std::shared_ptr<Model::Basic::UpgradeModel>> FeatureEvent::BUILDING_FEATURE_RESEARCHABLE{"FeatureEvent", "BUILDING_FEATURE_RESEARCHABLE"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> FeatureEvent::FEATURE_DOUBLEMONEY_CHANGED{"FeatureEvent", "FEATURE_DOUBLEMONEY_CHANGED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> FeatureEvent::FEATURE_TRIPLEMONEY_CHANGED{"FeatureEvent", "FEATURE_TRIPLEMONEY_CHANGED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> FeatureEvent::FEATURE_AUTORECYCLE_CHANGED{"FeatureEvent", "FEATURE_AUTORECYCLE_CHANGED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> FeatureEvent::FEATURE_INSTANTHARVEST_CHANGED{"FeatureEvent", "FEATURE_INSTANTHARVEST_CHANGED"};

}  // namespace Model::Event
