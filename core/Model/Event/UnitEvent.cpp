/*
 * Defines the two static unit events, both carrying a shared object model and tagged by name.
 */
#include "core/Model/Event/UnitEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Basic::ObjectModel>> UnitEvent::UNIT_ADDED{"UnitEvent", "UNIT_ADDED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> UnitEvent::UNIT_REMOVED{"UnitEvent", "UNIT_REMOVED"};

}  // namespace Model::Event
