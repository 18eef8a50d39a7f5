#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Named animation states for an Animator, loaded from a JSON asset:
//
//   {"name": "LoadingScreen", "defaultState": "Idle",
//    "states": [
//      {"name": "FadeIn", "loop": false, "speed": 1, "length": 0.5,
//       "tracks": [
//         {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]},
//         {"property": "rotation", "target": "Logo", "interpolation": "step", "keys": [...]}]}]}
//
// Properties and their values: "alpha" (a number; drives an AnimatedAlpha component of the
// target), "color" ([r, g, b, a] or "#rrggbb[aa]"; an AnimatedColor component), "scale" (a number
// or [x, y, z]; local scale), "rotation" (a number for the z angle, or [x, y, z] Euler degrees;
// local rotation), "position" ([x, y] keeping z, or [x, y, z]; local position). "target" is a
// child path from the animator's object ("" for the object itself). "interpolation" is "linear"
// (the default) or "step". A state's length is its last key time unless "length" is given.
// Keys must come in time order.
class AnimatorController {
public:
    enum class Property { Alpha, Color, Scale, Rotation, Position };
    enum class Interpolation { Linear, Step };

    struct Key {
        float time = 0.f;
        float value[4] = {0.f, 0.f, 0.f, 0.f};
    };
    struct Track {
        Property property = Property::Alpha;
        std::string target;
        Interpolation interpolation = Interpolation::Linear;
        int components = 1;  // how many of the value's numbers are used (see the property list)
        std::vector<Key> keys;
    };
    struct State {
        std::string name;
        bool loop = false;
        float speed = 1.f;
        float length = 0.f;
        std::vector<Track> tracks;
    };

    std::string name;
    std::string defaultState;
    std::vector<State> states;

    const State* FindState(std::string_view stateName) const;

    // Cached by path; a missing or broken file logs its error and gives null.
    static std::shared_ptr<const AnimatorController> Load(const std::string& assetPath);
    // Throws a DataError naming the file, the state and the problem.
    static AnimatorController Parse(const nlohmann::json& doc, const std::string& file);
    static void ClearCache();

    // The track's value at time t (clamped to its keys): the last key's value exactly from its
    // time on, the first key's before it.
    static void Sample(const Track& track, float t, float out[4]);
};

}  // namespace engine
