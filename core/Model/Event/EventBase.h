#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Model::Event {

// The part of an event that does not depend on its payload: its name, the registry of every
// event of the bus, and the trace hook that sees each raise.
class EventBase {
public:
    // An event of the bus: registered under "ClassName.EVENT_NAME".
    EventBase(std::string_view className, std::string_view eventName);
    // A handler list owned by an instance (not on the bus, not registered, not traced).
    EventBase() = default;
    // A copy is a fresh, unnamed list: handlers belong to the original's subscribers.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    virtual ~EventBase() = default;

    const std::string& name() const { return name_; }
    const std::string& className() const { return className_; }
    const std::string& eventName() const { return eventName_; }
    bool onBus() const { return !name_.empty(); }

    // Handlers whose receivers still live.
    virtual std::size_t Count() const = 0;

    // Every event of the bus in declaration order, class by class.
    static const std::vector<const EventBase*>& All();
    static const EventBase* Find(std::string_view fullName);

    // Receives every raise of a bus event (and every run of a handed-over event) with a JSON
    // summary of its payload. Empty: no summaries are made.
    using TraceSink = std::function<void(const EventBase& event, nlohmann::json args, bool handedOver)>;
    static void SetTraceSink(TraceSink sink);
    static bool tracing();

protected:
    void Trace(nlohmann::json args, bool handedOver) const;

private:
    std::string className_;
    std::string eventName_;
    std::string name_;
};

}  // namespace Model::Event
