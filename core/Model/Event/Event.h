#pragma once
#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Model/Event/EventBase.h"
#include "core/Model/Event/PayloadSummary.h"
#include "engine/Object.h"

namespace Model::Event {

namespace detail {
template <class T>
struct SharedElement {
    using type = void;
};
template <class T>
struct SharedElement<std::shared_ptr<T>> {
    using type = T;
};

// What may be passed for a payload of type P: the type itself, a shared model of a subclass,
// nullptr for a shared model or object pointer, and text for a string. Nothing that converts
// silently between numbers, flags and enums.
template <class A, class P>
concept PayloadFits =
    std::same_as<std::remove_cvref_t<A>, P> ||
    (!std::is_void_v<typename SharedElement<P>::type> &&
     (std::same_as<std::remove_cvref_t<A>, std::nullptr_t> ||
      (!std::is_void_v<typename SharedElement<std::remove_cvref_t<A>>::type> &&
       std::is_convertible_v<typename SharedElement<std::remove_cvref_t<A>>::type*,
                             typename SharedElement<P>::type*>))) ||
    (std::is_pointer_v<P> && (std::same_as<std::remove_cvref_t<A>, std::nullptr_t> ||
                              (std::is_pointer_v<std::remove_cvref_t<A>> && std::is_convertible_v<std::remove_cvref_t<A>, P>))) ||
    (std::same_as<P, std::string> && std::is_convertible_v<A, std::string_view>);
}  // namespace detail

// An event: an ordered list of handlers, each the pair (receiver, member function). Raising it
// calls the handlers of that moment in order; a handler whose receiver has been destroyed is
// skipped and dropped, so a raise never calls into freed memory.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(const Args&...)>;
    // An event handed over to be run later: the handler list at hand-over (empty when the
    // event had no live handler, so the holder can skip it).
    using Action = std::function<void(const Args&...)>;

    struct Handler {
        std::shared_ptr<engine::LifeToken> life;  // null: the receiver is no engine object
        const void* receiver = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        Callback call;

        bool alive() const { return !life || life->alive; }
        bool SameAs(const Handler& other) const {
            return receiver == other.receiver && *type == *other.type && method == other.method;
        }
    };

    using EventBase::EventBase;
    Event() = default;
    Event(const Event& other) : EventBase(other) {}
    Event& operator=(const Event&) { return *this; }

    // A handler of a receiver's member function. The function takes exactly the payload types,
    // by value or by const reference.
    template <class R, class C, class... P>
        requires std::derived_from<R, C>
    static Handler MakeHandler(R* receiver, void (C::*method)(P...)) {
        static_assert(sizeof...(P) == sizeof...(Args), "the handler takes a different number of payload values");
        static_assert((std::same_as<std::remove_cvref_t<P>, Args> && ...), "the handler takes other payload types");
        static_assert(sizeof(method) <= sizeof(Handler::method), "member function pointer too large");
        Handler h;
        C* self = receiver;
        if constexpr (std::is_base_of_v<engine::Object, R>) h.life = receiver->lifeToken();
        h.receiver = static_cast<const void*>(self);
        h.type = &typeid(C);
        std::memcpy(h.method.data(), &method, sizeof(method));
        h.call = [self, method](const Args&... args) { (self->*method)(args...); };
        return h;
    }

    // Appends the handler, also when an equal one is already in the list.
    void Add(Handler handler) {
        // Entries of destroyed receivers are dropped once the list has doubled since the last
        // sweep: a sweep on every add made a list of many short-lived receivers quadratic.
        if (handlers_.size() >= pruneAt_) Prune();
        handlers_.push_back(std::make_shared<const Handler>(std::move(handler)));
    }
    // Takes out the last equal entry of a live receiver; false when there was none.
    bool Remove(const Handler& handler) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if ((*it)->SameAs(handler) && (*it)->alive()) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    template <class... A>
        requires(sizeof...(A) == sizeof...(Args) && (detail::PayloadFits<A, Args> && ...))
    void Raise(A&&... args) {
        Dispatch(static_cast<const Args&>(Args(std::forward<A>(args)))...);
    }
    template <class... A>
        requires(sizeof...(A) == sizeof...(Args) && (detail::PayloadFits<A, Args> && ...))
    void operator()(A&&... args) {
        Dispatch(static_cast<const Args&>(Args(std::forward<A>(args)))...);
    }

    // The event as a value to run later: exactly the handlers of this moment.
    Action AsAction() const {
        std::vector<std::shared_ptr<const Handler>> snapshot;
        for (const auto& h : handlers_)
            if (h->alive()) snapshot.push_back(h);
        if (snapshot.empty()) return {};
        const EventBase* self = this;
        return [snapshot = std::move(snapshot), self](const Args&... args) {
            if (tracing()) static_cast<const Event*>(self)->Trace(nlohmann::json::array({PayloadSummary::Of(args)...}), true);
            for (const auto& h : snapshot)
                if (h->alive()) h->call(args...);
        };
    }

    std::size_t Count() const override {
        return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return h->alive(); }));
    }
    bool Contains(const Handler& handler) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h->alive() && h->SameAs(handler); });
    }

private:
    void Dispatch(const Args&... args) {
        if (tracing()) Trace(nlohmann::json::array({PayloadSummary::Of(args)...}), false);
        if (handlers_.empty()) return;
        // The list of this moment: changes made by handlers count from the next raise.
        const auto snapshot = handlers_;
        bool sawDead = false;
        for (const auto& h : snapshot) {
            if (!h->alive()) {
                sawDead = true;
                continue;
            }
            h->call(args...);
        }
        if (sawDead) Prune();
    }
    // Drops the entries of destroyed receivers. Until then they are passed over by every lookup,
    // so that a new receiver at a reused address is never mistaken for the old one.
    void Prune() {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return !h->alive(); }),
                        handlers_.end());
        pruneAt_ = std::max<std::size_t>(kFirstPrune, 2 * handlers_.size());
    }

    static constexpr std::size_t kFirstPrune = 16;
    std::vector<std::shared_ptr<const Handler>> handlers_;
    std::size_t pruneAt_ = kFirstPrune;
};

}  // namespace Model::Event
