/*
 * Groups the ad events as static members shared across the program; their empty argument lists
 * mean no payload.
 */
#pragma once
#include <memory>

#include "core/Model/Event/Event.h"

namespace Model::Event {

class AdEvents {
public:
    static Event<> SHOW_REWARDED_POPUP;
    static Event<> SHOW_REWARDED;
    static Event<> SHOW_REGULAR;
    static Event<> REWARD;
    static Event<> REWARD_DECLINED;
};

}  // namespace Model::Event
