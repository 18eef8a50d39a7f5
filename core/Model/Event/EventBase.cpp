/*
 * Holds the registry of named events and the single trace sink, both shared by events of every
 * payload type.
 */
#include "core/Model/Event/EventBase.h"

namespace Model::Event {
namespace {
// Built on the first call, because events in other source files register during static
// initialization, in no fixed order across files.
std::vector<const EventBase*>& Registry() {
    static std::vector<const EventBase*> all;
    return all;
}
EventBase::TraceSink& Sink() {
    static EventBase::TraceSink sink;
    return sink;
}
}  // namespace

EventBase::EventBase(std::string_view className, std::string_view eventName)
    : className_(className), eventName_(eventName), name_(std::string(className) + "." + std::string(eventName)) {
    // Never taken out again, so a named event must outlive all use of the registry.
    Registry().push_back(this);
}

const std::vector<const EventBase*>& EventBase::All() { return Registry(); }

const EventBase* EventBase::Find(std::string_view fullName) {
    for (const EventBase* e : Registry())
        if (e->name_ == fullName) return e;
    return nullptr;
}

void EventBase::SetTraceSink(TraceSink sink) { Sink() = std::move(sink); }
bool EventBase::tracing() { return static_cast<bool>(Sink()); }

// Copies of a bus event have no name, so they are not traced.
void EventBase::Trace(nlohmann::json args, bool handedOver) const {
    if (onBus() && Sink()) Sink()(*this, std::move(args), handedOver);
}

}  // namespace Model::Event
