/*
 * Reads typed fields out of one JSON object for a design class. A typical number read notes the
 * field for the range table, fetches the value, checks its type, checks its range and only then
 * writes the output. An absent or null field counts as success and leaves the output alone, so
 * defaults set beforehand survive; a bad value is logged and returns false. Lookups also record
 * which names were found, from which UnreadFields derives the unknown ones. References to other
 * assets are parsed to ids and resolved through one loader function shared by all readers.
 */
#include "core/Model/Data/DesignReader.h"

#include <cmath>
#include <limits>

#include "core/Model/Data/DesignRanges.h"
#include "core/Model/Library/DesignAssetId.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/Sprite.h"

namespace Model::Data {
namespace {

// One slot for the whole program, created on first use and empty until SetResolver fills it.
DesignReader::Resolver& ResolverSlot() {
    static DesignReader::Resolver resolver;
    return resolver;
}

// Judges the value, not the notation: 3.0 is whole, 3.5 is not. An infinity equals its own floor
// and passes too, so callers test for finite values themselves.
bool IsWhole(const nlohmann::json& j) {
    if (j.is_number_integer()) return true;
    if (!j.is_number()) return false;
    double d = j.get<double>();
    return d == std::floor(d);
}

// May have filled part of `out` when it returns false, so callers pass a local array and copy from
// it only on success.
bool NumberArray(const nlohmann::json& j, std::size_t n, bool whole, double* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number() || (whole && !IsWhole(j[i]))) return false;
        out[i] = j[i].get<double>();
        // Every element ends up as an int or a float: one beyond that range is no such number.
        const double limit = whole ? static_cast<double>(std::numeric_limits<int>::max()) : std::numeric_limits<float>::max();
        // The int range reaches one further below zero than above, so the lower limit is not
        // simply the negated upper one: -2147483648 fits, 2147483648 does not.
        const double floor = whole ? static_cast<double>(std::numeric_limits<int>::min()) : -limit;
        if (!std::isfinite(out[i]) || out[i] < floor || out[i] > limit) return false;
    }
    return true;
}

}  // namespace

DesignReader::DesignReader(const Json& fields, std::string file, std::string path, std::string className)
    : fields_(fields), file_(std::move(file)), path_(std::move(path)), className_(std::move(className)) {}

// Calls Find for its side effect: a field without a row is remembered as unranged. The readers
// call this before looking at the JSON, so a field is noted even when the file leaves it out.
void DesignReader::NoteNumber(std::string_view name) const {
    if (!className_.empty()) DesignRanges::Find(className_, FieldPath(name));
}

// Stops at the first refused element. For CircleBehaviourSO, a circleTarget of [0, 300, 0] logs
// "element 1: 300 is out of range -200 to 200". Without a class name there is no row to look up,
// so everything passes.
bool DesignReader::InRange(std::string_view name, const double* values, std::size_t n) const {
    if (className_.empty()) return true;
    for (std::size_t i = 0; i < n; ++i) {
        auto refusal = DesignRanges::Refusal(className_, FieldPath(name), values[i]);
        if (!refusal) continue;
        Error(name, (n > 1 ? "element " + std::to_string(i) + ": " : std::string()) + *refusal);
        return false;
    }
    return true;
}

// True for a field that is present but null, unlike Take; asking also marks the field as read.
bool DesignReader::Has(std::string_view name) const { return Raw(name) != nullptr; }

const DesignReader::Json* DesignReader::Raw(std::string_view name) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(name);
    if (it == fields_.end()) return nullptr;
    // Only names found in the object are recorded. This happens before the type is checked, so a
    // field with a bad value gets its error but no unknown-field warning as well.
    read_.emplace(name);
    return &*it;
}

// Treats an explicit null like an absent field, though Raw has already marked it as read.
const DesignReader::Json* DesignReader::Take(std::string_view name) const {
    const Json* j = Raw(name);
    if (!j || j->is_null()) return nullptr;
    return j;
}

// Path "decalFXData" and field "scale" give "decalFXData.scale", the form used by the range table
// as well as by messages.
std::string DesignReader::FieldPath(std::string_view field) const {
    if (path_.empty()) return std::string(field);
    return path_ + "." + std::string(field);
}

void DesignReader::Error(std::string_view field, std::string_view reason) const {
    engine::Debug::LogError("Design data \"" + file_ + "\": field \"" + FieldPath(field) + "\": " + std::string(reason));
}

void DesignReader::Warn(std::string_view field, std::string_view reason) const {
    engine::Debug::LogWarning("Design data \"" + file_ + "\": field \"" + FieldPath(field) + "\": " +
                              std::string(reason));
}

// Meaningful only after the reads are done. Covers the names of this object alone, not those
// inside nested objects.
std::vector<std::string> DesignReader::UnreadFields() const {
    std::vector<std::string> result;
    if (!fields_.is_object()) return result;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (read_.find(it.key()) == read_.end()) result.push_back(it.key());
    return result;
}

bool DesignReader::Read(std::string_view name, bool& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_boolean()) {
        Error(name, "expected true or false");
        return false;
    }
    out = j->get<bool>();
    return true;
}

bool DesignReader::Read(std::string_view name, int& out) const {
    NoteNumber(name);
    const Json* j = Take(name);
    if (!j) return true;
    // IsWhole goes first because get<double> throws on a value that is not a number. The int
    // limits must hold before the cast below, as converting a double outside them is undefined.
    if (!IsWhole(*j) || !std::isfinite(j->get<double>()) || j->get<double>() < std::numeric_limits<int>::min() ||
        j->get<double>() > std::numeric_limits<int>::max()) {
        Error(name, "expected a whole number");
        return false;
    }
    const double v = j->get<double>();
    if (!InRange(name, &v, 1)) return false;
    out = static_cast<int>(v);
    return true;
}

bool DesignReader::Read(std::string_view name, float& out) const {
    NoteNumber(name);
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_number() || !std::isfinite(j->get<double>())) {
        Error(name, "expected a number");
        return false;
    }
    const double v = j->get<double>();
    // 1e39 would become an infinite float.
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
        Error(name, "beyond the range of a float");
        return false;
    }
    // The range is tested on the double as written in the file, before rounding to float.
    if (!InRange(name, &v, 1)) return false;
    out = static_cast<float>(v);
    return true;
}

bool DesignReader::Read(std::string_view name, std::string& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_string()) {
        Error(name, "expected a string");
        return false;
    }
    // An empty string is a value like any other and replaces the default.
    out = j->get<std::string>();
    return true;
}

bool DesignReader::Read(std::string_view name, engine::Vector2& out) const {
    NoteNumber(name);
    const Json* j = Take(name);
    if (!j) return true;
    double v[2];
    if (!NumberArray(*j, 2, false, v)) {
        Error(name, "expected an array of 2 numbers");
        return false;
    }
    // Both elements must fit before the assignment, so a vector is never half replaced.
    if (!InRange(name, v, 2)) return false;
    out = engine::Vector2(static_cast<float>(v[0]), static_cast<float>(v[1]));
    return true;
}

bool DesignReader::Read(std::string_view name, engine::Vector3& out) const {
    NoteNumber(name);
    const Json* j = Take(name);
    if (!j) return true;
    double v[3];
    if (!NumberArray(*j, 3, false, v)) {
        Error(name, "expected an array of 3 numbers");
        return false;
    }
    if (!InRange(name, v, 3)) return false;
    out = engine::Vector3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    return true;
}

bool DesignReader::Read(std::string_view name, engine::Vector2Int& out) const {
    NoteNumber(name);
    const Json* j = Take(name);
    if (!j) return true;
    double v[2];
    // Whole numbers are demanded here, so the casts below drop no fraction: [2.0, 3] is accepted,
    // [2.5, 3] is refused.
    if (!NumberArray(*j, 2, true, v)) {
        Error(name, "expected an array of 2 whole numbers");
        return false;
    }
    if (!InRange(name, v, 2)) return false;
    out = engine::Vector2Int(static_cast<int>(v[0]), static_cast<int>(v[1]));
    return true;
}

bool DesignReader::Read(std::string_view name, engine::Vector3Int& out) const {
    NoteNumber(name);
    const Json* j = Take(name);
    if (!j) return true;
    double v[3];
    if (!NumberArray(*j, 3, true, v)) {
        Error(name, "expected an array of 3 whole numbers");
        return false;
    }
    if (!InRange(name, v, 3)) return false;
    out = engine::Vector3Int(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
    return true;
}

namespace {
// Null and the empty path both mean no sprite and succeed. A path that does not exist is logged
// and clears the output, while a value of the wrong type leaves the output as it was.
bool SpriteElement(const DesignReader& r, const nlohmann::json& j, std::string_view field,
                   std::shared_ptr<engine::Sprite>& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        r.Error(field, "expected a sprite asset path");
        return false;
    }
    const std::string& path = j.get_ref<const std::string&>();
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    if (!engine::Assets::Exists(path)) {
        r.Error(field, "sprite \"" + path + "\" not found");
        out = nullptr;
        return false;
    }
    out = engine::Sprite::Load(path);
    return true;
}
}  // namespace

bool DesignReader::ReadSprite(std::string_view name, std::shared_ptr<engine::Sprite>& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    // A null field never gets here, because Take filters it out and the default stays; an empty
    // path does, and clears the sprite.
    return SpriteElement(*this, *j, name, out);
}

bool DesignReader::ReadSpriteList(std::string_view name, std::vector<std::shared_ptr<engine::Sprite>>& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_array()) {
        Error(name, "expected an array of sprite asset paths");
        return false;
    }
    // Sized up front with null pointers, so a failed element leaves a null at its index and the
    // later sprites keep their positions.
    std::vector<std::shared_ptr<engine::Sprite>> result(j->size());
    bool ok = true;
    for (std::size_t i = 0; i < j->size(); ++i)
        if (!SpriteElement(*this, (*j)[i], std::string(name) + "[" + std::to_string(i) + "]", result[i])) ok = false;
    // The list is replaced even when some elements failed; the return value tells the caller about
    // them.
    out = std::move(result);
    return ok;
}

// Has three outcomes: true with `empty` set for null or "", true with an id and its name, or false
// after a logged error. Callers must check `empty` before using `id`, which is not written in that
// case.
bool DesignReader::ParseRef(const Json& j, std::string_view field, DesignAssetId& id, std::string& idName,
                            bool& empty) const {
    empty = false;
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        empty = true;
        return true;
    }
    if (!j.is_string()) {
        Error(field, "expected a DesignAssetId member name");
        return false;
    }
    idName = j.get<std::string>();
    // Writing NONE by name is an error; a file expresses no reference with null or an empty
    // string.
    if (!ParseAssetId(idName, id) || id == DesignAssetId::NONE) {
        Error(field, "\"" + idName + "\" is not a design asset id");
        return false;
    }
    // Replaces the file's text with the enum's own spelling for later messages.
    idName = AssetIdName(id);
    return true;
}

// Replaces the loader for every reader at once. It has to be installed before the first Resolve,
// which otherwise logs an error and gives null.
void DesignReader::SetResolver(Resolver resolver) { ResolverSlot() = std::move(resolver); }

const DesignReader::Resolver& DesignReader::GetResolver() { return ResolverSlot(); }

std::shared_ptr<const DesignAsset> DesignReader::Resolve(DesignAssetId id, const std::string& context) {
    const auto& resolver = ResolverSlot();
    if (!resolver) {
        engine::Debug::LogError("Design data: no asset loader installed to resolve " + AssetIdName(id) +
                                (context.empty() ? "" : " (" + context + ")"));
        return nullptr;
    }
    // Nothing is cached here: the loader runs on each call, and a null from it is logged along
    // with the context and passed on.
    auto asset = resolver(id);
    if (!asset)
        engine::Debug::LogError("Design data: asset " + AssetIdName(id) + " could not be loaded" +
                                (context.empty() ? "" : " (" + context + ")"));
    return asset;
}

// Leaves `out` unchanged when the text is no member name. Refusing NONE is left to ParseRef.
bool DesignReader::ParseAssetId(std::string_view text, DesignAssetId& out) {
    auto parsed = Model::Enum::ParseName<DesignAssetId>(text);
    if (!parsed) return false;
    out = *parsed;
    return true;
}

std::string DesignReader::AssetIdName(DesignAssetId id) { return Model::Enum::ToName(id); }

// Goes through the same loader slot and error messages as the static method.
std::shared_ptr<const DesignAsset> ResolveDesignReference(DesignAssetId id, const std::string& context) {
    return DesignReader::Resolve(id, context);
}

// Only logs; what happens to the mismatched reference is up to the caller.
void ReportDesignClassMismatch(const std::string& context, const std::string& idName, std::string_view found,
                               std::string_view expected) {
    engine::Debug::LogError("Design data: " + context + ": " + idName + " is a " + std::string(found) +
                            ", expected a " + std::string(expected));
}

}  // namespace Model::Data
