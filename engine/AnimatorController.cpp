/*
 * Turns controller JSON into states made of keyed tracks, and samples those tracks over time. Load
 * answers from a cache by asset path, or else reads the file and gives it to Parse, which checks
 * every state, track and key and throws a DataError naming the place at the first problem. Load
 * catches that error, logs it and caches a null pointer. The checks made while parsing, above all
 * at least one key per track and keys in time order, are what Sample relies on.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/Debug.h"

namespace engine {
namespace {
using Json = nlohmann::json;

// Built on first use and never deleted, so it can be used from other static initialisers and
// during shutdown.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const AnimatorController>>();
    return *cache;
}

// Because this never returns, callers can use the checked value straight after the call.
[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& why) {
    throw DataError(file + ": " + where + ": " + why);
}

float Number(const Json& j, const std::string& file, const std::string& where) {
    if (!j.is_number()) Fail(file, where, "expected a number");
    return j.get<float>();
}

// Gives 0 to 255, or -1 if either character is no hex digit: "f0" is 15 * 16 + 0 = 240. The caller
// must make sure that two characters stand at the position.
int HexByte(const std::string& s, std::size_t at) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int hi = digit(s[at]), lo = digit(s[at + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Reads a key value for the property; returns how many numbers it holds.
int ReadValue(AnimatorController::Property p, const Json& v, float out[4], const std::string& file,
              const std::string& where) {
    using P = AnimatorController::Property;
    // The upper bound is at most 4 in every call, which keeps the writes inside the four floats of
    // out. Entries past the list's size keep what was set before the call.
    auto numbers = [&](std::size_t lo, std::size_t hi) {
        if (!v.is_array() || v.size() < lo || v.size() > hi)
            Fail(file, where, "expected " + std::to_string(lo) + " to " + std::to_string(hi) + " numbers");
        for (std::size_t i = 0; i < v.size(); ++i) out[i] = Number(v[i], file, where);
        return static_cast<int>(v.size());
    };
    switch (p) {
        case P::Alpha:
            out[0] = Number(v, file, where);
            return 1;
        case P::Color:
            if (v.is_string()) {
                std::string s = v.get<std::string>();
                // Only these two lengths leave whole pairs of digits after the '#', so HexByte
                // never reads past the text.
                if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(file, where, "expected #rrggbb or #rrggbbaa");
                out[3] = 1.f;
                // Seven characters give three pairs and keep the alpha of 1 set above; nine give a
                // fourth pair that replaces it. "#ff8000" becomes 1, about 0.502, 0 and 1.
                for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                    int b = HexByte(s, 1 + i * 2);
                    if (b < 0) Fail(file, where, "bad hex colour " + s);
                    out[i] = b / 255.f;
                }
                return 4;
            }
            // Alpha is set first and the count is 4 either way, so keys with and without alpha can
            // share a track.
            out[3] = 1.f;
            numbers(3, 4);
            return 4;
        case P::Scale:
            // One number scales all three axes alike; a list of two leaves z at 1. Both count as
            // three numbers, so the forms can be mixed within a track.
            if (v.is_number()) {
                out[0] = out[1] = out[2] = v.get<float>();
                return 3;
            }
            out[2] = 1.f;
            numbers(2, 3);
            return 3;
        case P::Rotation:
            // The count of 1 tells the animator to turn z alone, so this form cannot share a track
            // with the three-number form.
            if (v.is_number()) {
                out[0] = v.get<float>();
                return 1;
            }
            numbers(3, 3);
            return 3;
        case P::Position:
            // The real count is returned, since the animator keeps the target's own z when a key
            // has only two numbers.
            return numbers(2, 3);
    }
    return 1;
}

bool ParseProperty(const std::string& s, AnimatorController::Property& p) {
    using P = AnimatorController::Property;
    // Names are matched case-sensitively, and p is left as it was when none fits.
    if (s == "alpha") p = P::Alpha;
    else if (s == "color" || s == "colour") p = P::Color;
    else if (s == "scale") p = P::Scale;
    else if (s == "rotation") p = P::Rotation;
    else if (s == "position") p = P::Position;
    else return false;
    return true;
}
}  // namespace

// The pointer refers into this controller's own list, so it is good only while the controller
// lives and its states are not changed.
const AnimatorController::State* AnimatorController::FindState(std::string_view stateName) const {
    for (const State& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorController AnimatorController::Parse(const Json& doc, const std::string& file) {
    if (!doc.is_object()) Fail(file, "controller", "expected an object");
    AnimatorController c;
    c.name = doc.value("name", std::string());
    if (c.name.empty()) {
        auto slash = file.find_last_of('/');
        std::string stem = slash == std::string::npos ? file : file.substr(slash + 1);
        // Only the last extension is cut: "ui/Door.anim.json" gives "Door.anim". A name without a
        // dot is kept whole.
        c.name = stem.substr(0, stem.find_last_of('.'));
    }
    if (doc.contains("defaultState")) {
        if (!doc["defaultState"].is_string()) Fail(file, "defaultState", "expected a state name");
        c.defaultState = doc["defaultState"].get<std::string>();
    }
    const Json* states = doc.contains("states") ? &doc["states"] : nullptr;
    if (!states || !states->is_array()) Fail(file, "states", "expected a list of states");
    for (std::size_t si = 0; si < states->size(); ++si) {
        const Json& sj = (*states)[si];
        std::string where = "states[" + std::to_string(si) + "]";
        if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) Fail(file, where, "a state needs a name");
        State s;
        s.name = sj["name"].get<std::string>();
        where = "state " + s.name;
        // States are looked up by name and the first match wins, so a second one could never be
        // played.
        if (c.FindState(s.name)) Fail(file, where, "a second state of that name");
        if (sj.contains("loop")) {
            if (!sj["loop"].is_boolean()) Fail(file, where + " loop", "expected true or false");
            s.loop = sj["loop"].get<bool>();
        }
        if (sj.contains("speed")) s.speed = Number(sj["speed"], file, where + " speed");
        const Json* tracks = sj.contains("tracks") ? &sj["tracks"] : nullptr;
        if (tracks && !tracks->is_array()) Fail(file, where + " tracks", "expected a list");
        // Collects the latest key time over all tracks: tracks ending at 0.5 and 1.2 s give a
        // length of 1.2. A state without tracks gets 0.
        float last = 0.f;
        for (std::size_t ti = 0; tracks && ti < tracks->size(); ++ti) {
            const Json& tj = (*tracks)[ti];
            std::string tw = where + " track " + std::to_string(ti);
            if (!tj.is_object()) Fail(file, tw, "expected an object");
            Track t;
            std::string prop = tj.value("property", std::string());
            if (!ParseProperty(prop, t.property))
                Fail(file, tw, "unknown property \"" + prop + "\" (alpha, color, scale, rotation, position)");
            if (tj.contains("target")) {
                if (!tj["target"].is_string()) Fail(file, tw + " target", "expected a child path");
                t.target = tj["target"].get<std::string>();
            }
            std::string interp = tj.value("interpolation", std::string("linear"));
            if (interp == "linear") t.interpolation = Interpolation::Linear;
            else if (interp == "step") t.interpolation = Interpolation::Step;
            else Fail(file, tw + " interpolation", "expected linear or step");
            if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty())
                Fail(file, tw + " keys", "expected at least one key");
            for (std::size_t ki = 0; ki < tj["keys"].size(); ++ki) {
                const Json& kj = tj["keys"][ki];
                std::string kw = tw + " key " + std::to_string(ki);
                if (!kj.is_object() || !kj.contains("time") || !kj.contains("value"))
                    Fail(file, kw, "a key is {\"time\": seconds, \"value\": ...}");
                Key k;
                k.time = Number(kj["time"], file, kw + " time");
                if (k.time < 0.f) Fail(file, kw + " time", "must not be negative");
                // Sample searches the keys by halves and needs them sorted. Equal times are
                // allowed and make the value jump at that moment.
                if (!t.keys.empty() && k.time < t.keys.back().time) Fail(file, kw + " time", "keys must come in time order");
                int n = ReadValue(t.property, kj["value"], k.value, file, kw + " value");
                // The first key sets the track's number count and later keys must match it,
                // because the animator picks its way of writing once per track.
                if (ki == 0) t.components = n;
                else if (n != t.components) Fail(file, kw + " value", "every key of a track needs the same numbers");
                t.keys.push_back(k);
            }
            last = std::max(last, t.keys.back().time);
            s.tracks.push_back(std::move(t));
        }
        s.length = last;
        // An explicit length replaces the one taken from the keys. It may be longer, to hold the
        // last values before a loop, or shorter, and then a loop never reaches the later keys.
        if (sj.contains("length")) {
            s.length = Number(sj["length"], file, where + " length");
            if (s.length < 0.f) Fail(file, where + " length", "must not be negative");
        }
        c.states.push_back(std::move(s));
    }
    // This has to wait until all states are read. It lets the animator start the default state
    // without finding it missing.
    if (!c.defaultState.empty() && !c.FindState(c.defaultState))
        Fail(file, "defaultState", "no state named " + c.defaultState);
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& assetPath) {
    auto& cache = Cache();
    // The test is for the entry, not for a non-null pointer, so a path that failed before returns
    // null without reading the file again.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    try {
        c = std::make_shared<const AnimatorController>(Parse(Assets::ReadJson(assetPath), assetPath));
    } catch (const DataError& e) {
        Debug::LogError(std::string("AnimatorController:Load ") + e.what());
    }
    // A broken file is remembered too, so it is reported once.
    cache.emplace(assetPath, c);
    return c;
}

// Animators that share ownership of a controller keep it; only later loads read their files anew.
void AnimatorController::ClearCache() { Cache().clear(); }

void AnimatorController::Sample(const Track& track, float t, float out[4]) {
    const auto& keys = track.keys;
    // Leaves out untouched, so a caller with a track built by hand must not pass one without keys
    // and then read the result.
    if (keys.empty()) return;
    auto copy = [&](const Key& k) { std::copy(k.value, k.value + 4, out); };
    // Times outside the keys take the nearest end key. Past these two returns t lies strictly
    // between the first and last times, so the search below finds a key that has another before
    // it.
    if (t <= keys.front().time) return copy(keys.front());
    if (t >= keys.back().time) return copy(keys.back());
    // First key after t.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    // A step track holds the earlier key until the next one's time is reached.
    if (track.interpolation == Interpolation::Step || b.time <= a.time) return copy(a);
    // With keys 0 at 1 s and 10 at 3 s, a time of 1.5 s gives u = 0.25 and a value of 2.5.
    float u = (t - a.time) / (b.time - a.time);
    // Weighted this way both ends are exact.
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] * (1.f - u) + b.value[i] * u;
}

}  // namespace engine
