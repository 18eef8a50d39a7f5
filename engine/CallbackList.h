#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a UI event (a button's click, a toggle's change). Listeners added or removed
// while the event runs take effect from the next call.
template <class... Args>
class CallbackList {
public:
    using Listener = std::function<void(Args...)>;

    CallbackList() = default;
    // Listeners capture their receivers, so a cloned element starts without them.
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int count() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot)
            if (fn) fn(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
