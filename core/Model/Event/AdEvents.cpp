/*
 * Defines the static ad events, passing the class name and the member's own name as text.
 */
#include "core/Model/Event/AdEvents.h"

namespace Model::Event {

Event<> AdEvents::SHOW_REWARDED_POPUP{"AdEvents", "SHOW_REWARDED_POPUP"};
Event<> AdEvents::SHOW_REWARDED{"AdEvents", "SHOW_REWARDED"};
Event<> AdEvents::SHOW_REGULAR{"AdEvents", "SHOW_REGULAR"};
Event<> AdEvents::REWARD{"AdEvents", "REWARD"};
Event<> AdEvents::REWARD_DECLINED{"AdEvents", "REWARD_DECLINED"};

}  // namespace Model::Event
