/*
 * Defines the multiplayer unit events and registers them on the bus, in two groups of three that
 * differ by the OTHER_ prefix. The name strings must follow the prefix too, or lookups and traces
 * would report the wrong group.
 */
#include "core/Model/Event/MultiplayerEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Basic::ObjectModel>> MultiplayerEvent::UNIT_ADDED{"MultiplayerEvent", "UNIT_ADDED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> MultiplayerEvent::UNIT_REMOVED{"MultiplayerEvent", "UNIT_REMOVED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> MultiplayerEvent::UNIT_UPDATED{"MultiplayerEvent", "UNIT_UPDATED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> MultiplayerEvent::OTHER_UNIT_ADDED{"MultiplayerEvent", "OTHER_UNIT_ADDED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> MultiplayerEvent::OTHER_UNIT_REMOVED{"MultiplayerEvent", "OTHER_UNIT_REMOVED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> MultiplayerEvent::OTHER_UNIT_UPDATED{"MultiplayerEvent", "OTHER_UNIT_UPDATED"};

}  // namespace Model::Event
