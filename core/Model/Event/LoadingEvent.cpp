/*
 * Defines the loading events and registers them on the bus; a trace shows their data as current
 * step and steps.
 */
#include "core/Model/Event/LoadingEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Data::LoadingScreenData>> LoadingEvent::INIT{"LoadingEvent", "INIT"};
Event<std::shared_ptr<Model::Data::LoadingScreenData>> LoadingEvent::PROGRESS{"LoadingEvent", "PROGRESS"};
Event<std::shared_ptr<Model::Data::LoadingScreenData>> LoadingEvent::COMPLETE{"LoadingEvent", "COMPLETE"};

}  // namespace Model::Event
