/*
 * Collects independent helpers for scene lookup, random signs, rounding and countdown texts.
 * ToTime and ToTimeColor both split their seconds through Minutes, so the text and its colour
 * agree on where a minute begins.
 */
#include "core/Extension/VexmoorExtension.h"

#include <cstdlib>

#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Extension {

// The parent's own name is not compared. Below the direct children the search goes depth first, so
// a deep match under the first child wins over a shallower one under the second.
engine::Transform* VexmoorExtension::FindDeepChild(engine::Transform* aParent, std::string_view aName) {
    if (!aParent) return nullptr;
    if (engine::Transform* direct = aParent->Find(aName)) return direct;
    for (engine::Transform* child : aParent->children())
        if (engine::Transform* found = FindDeepChild(child, aName)) return found;
    return nullptr;
}

int VexmoorExtension::GetRandomPosNeg(int value) { return engine::Random::value() < 0.5f ? -value : value; }
float VexmoorExtension::GetRandomPosNeg(float value) { return engine::Random::value() < 0.5f ? -value : value; }

engine::Vector3Int VexmoorExtension::RoundToInt(const engine::Vector3& v) {
    return engine::Vector3Int(engine::Mathf::RoundToInt(v.x), engine::Mathf::RoundToInt(v.y), engine::Mathf::RoundToInt(v.z));
}

// The threshold is inclusive and applies to each axis alone, which makes the accepted area a
// square. Rounding comes first: x values 1.4 and 2.6 become 1 and 3, so threshold 1 rejects them
// although they lie only 1.2 apart.
bool VexmoorExtension::VectorEqualsXYOnly(const engine::Vector3& origin, const engine::Vector3& target, int threshold) {
    const int ox = engine::Mathf::RoundToInt(origin.x), oy = engine::Mathf::RoundToInt(origin.y);
    const int tx = engine::Mathf::RoundToInt(target.x), ty = engine::Mathf::RoundToInt(target.y);
    return std::abs(ox - tx) <= threshold && std::abs(oy - ty) <= threshold;
}

namespace {
// Wide enough that negating the most negative int cannot overflow.
std::string TwoDigits(long long v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return (v < 0 ? "-" : "") + s;
}
// Floor division for the minutes; the seconds keep the sign of the total, as a remainder does.
long long Minutes(int seconds) {
    const long long s = seconds;
    // Adding 59 rounds the magnitude up before the sign returns: -1 gives -(60 / 60) = -1, and -61
    // gives -(120 / 60) = -2.
    return s >= 0 ? s / 60 : -((-s + 59) / 60);
}
}  // namespace

std::string VexmoorExtension::ToTime(int seconds) { return TwoDigits(Minutes(seconds)) + ":" + TwoDigits(seconds % 60); }

// 9 is red, 10 to 59 yellow and 60 white. Negative totals are white too, because Minutes(-1) is
// -1; a truncating division would give 0 and turn them red.
engine::Color VexmoorExtension::ToTimeColor(int seconds) {
    const long long minutes = Minutes(seconds);
    const int secs = seconds % 60;
    if (minutes == 0 && secs < 10) return engine::Color(1.f, 0.f, 0.f, 1.f);
    if (minutes == 0) return engine::Color(1.f, 0.922f, 0.016f, 1.f);
    return engine::Color(1.f, 1.f, 1.f, 1.f);
}

}  // namespace Extension
