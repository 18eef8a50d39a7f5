#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Model/Enum/EnumInfo.h"
#include "core/Model/Event/Event.h"
#include "engine/Color.h"
#include "engine/Debug.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {
class Transform;
}

namespace Extension {

// General helpers used everywhere, and the one way handlers join and leave events.
class VexmoorExtension {
public:
    // Adds (appends, also when an equal handler is listed) or removes (the last equal entry)
    // the handler (receiver, method) on the event. Works on any handler list, not only the bus.
    template <class... Args, class R, class C, class... P>
    static void UpdateListener(Model::Event::Event<Args...>& method, bool toAdd, R* receiver, void (C::*callback)(P...)) {
        auto handler = Model::Event::Event<Args...>::MakeHandler(receiver, callback);
        if (toAdd)
            method.Add(std::move(handler));
        else
            method.Remove(handler);
    }

    // A direct child (or "a/b" path) first, then each child's whole subtree in child order.
    static engine::Transform* FindDeepChild(engine::Transform* aParent, std::string_view aName);

    // The value with a random sign: one draw, below 0.5 negative.
    static int GetRandomPosNeg(int value);
    static float GetRandomPosNeg(float value);

    // Each component to the nearest whole number, halves to the even one.
    static engine::Vector3Int RoundToInt(const engine::Vector3& vector);
    // Compares x and y after rounding both positions to whole numbers; z is ignored.
    static bool VectorEqualsXYOnly(const engine::Vector3& origin, const engine::Vector3& target, int threshold);

    // "mm:ss" with at least two digits each: 75 gives 01:15, 6000 gives 100:00.
    static std::string ToTime(int seconds);
    // The colour of a countdown text: yellow in the last minute, red in the last ten seconds.
    static engine::Color ToTimeColor(int seconds);

    // A new list with the same items (the items themselves are shared, not copied).
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }

    // The member whose name equals the text, ignoring case. An unknown name is logged and gives
    // the member of value 0.
    template <Model::Enum::NamedEnum T>
    static T ToEnum(std::string_view value) {
        if (auto parsed = Model::Enum::ParseName<T>(value)) return *parsed;
        engine::Debug::LogError("VexmoorExtension:ToEnum " + std::string(value) + " is no member of " +
                                std::string(Model::Enum::EnumInfo<T>::typeName));
        return T{};
    }
};

}  // namespace Extension
