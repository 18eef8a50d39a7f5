/*
 * Declares the loading events; all three share one payload type, so one handler function can be
 * added to each.
 */
#pragma once
#include <memory>

#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class LoadingEvent {
public:
    static Event<std::shared_ptr<Model::Data::LoadingScreenData>> INIT;
    static Event<std::shared_ptr<Model::Data::LoadingScreenData>> PROGRESS;
    static Event<std::shared_ptr<Model::Data::LoadingScreenData>> COMPLETE;
};

}  // namespace Model::Event
