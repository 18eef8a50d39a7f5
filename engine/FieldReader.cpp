/*
 * Converts JSON values to engine types and rejects those that do not fit. The Read overloads look
 * a field up with Raw, leave the output alone when it is absent, and pass the value on to
 * ReadElement, which the vector Read in the header also uses for its items. Mismatches go through
 * Fail, which throws, so code after a check can rely on it. ResolvePath serves the object handles
 * and may run later than the other reads, as a fixup.
 */
#include "engine/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/Transform.h"

namespace engine {
namespace {
float Num(const FieldReader& r, const nlohmann::json& j, std::string_view name) {
    if (!j.is_number()) r.Fail(name, "expected a number");
    // 1e39 would become an infinite float, which positions and sizes cannot take.
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        r.Fail(name, "expected a number within the range of a float");
    return static_cast<float>(d);
}
int Int(const FieldReader& r, const nlohmann::json& j, std::string_view name) {
    if (!j.is_number()) r.Fail(name, "expected a whole number");
    double d = j.get<double>();
    // Judged by value, not spelling: 3.0 reads as 3, while 3.5 fails. The range test must come
    // before the cast, because converting an out-of-range double to int is undefined.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        r.Fail(name, "expected a whole number");
    return static_cast<int>(d);
}
void Array(const FieldReader& r, const nlohmann::json& j, std::string_view name, std::size_t n, float* out) {
    if (!j.is_array() || j.size() != n) r.Fail(name, "expected an array of " + std::to_string(n) + " numbers");
    // Items are stored as they are checked, so a bad third item leaves two already written.
    // Callers therefore pass a local buffer and assign the field only afterwards.
    for (std::size_t i = 0; i < n; ++i) out[i] = Num(r, j[i], name);
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Zero is a valid digit, so failure needs a negative value.
    return -1;
}
}  // namespace

const nlohmann::json* FieldReader::Raw(std::string_view name) const {
    // Anything but a JSON object counts as having no fields, so defaults stay. The pointer
    // returned below refers into the document and is valid only while that is loaded.
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &*it;
}

void FieldReader::Fail(std::string_view field, std::string_view reason) const {
    throw DataError(file_ + ": " + path_ + ": field \"" + std::string(field) + "\": " + std::string(reason));
}

void FieldReader::ReadElement(const Json& j, std::string_view name, bool& out) const {
    if (!j.is_boolean()) Fail(name, "expected true or false");
    out = j.get<bool>();
}
void FieldReader::ReadElement(const Json& j, std::string_view name, int& out) const { out = Int(*this, j, name); }
void FieldReader::ReadElement(const Json& j, std::string_view name, float& out) const { out = Num(*this, j, name); }
void FieldReader::ReadElement(const Json& j, std::string_view name, std::string& out) const {
    if (!j.is_string()) Fail(name, "expected a string");
    out = j.get<std::string>();
}
void FieldReader::ReadElement(const Json& j, std::string_view name, Vector2& out) const {
    float v[2];
    Array(*this, j, name, 2, v);
    out = Vector2(v[0], v[1]);
}
void FieldReader::ReadElement(const Json& j, std::string_view name, Vector3& out) const {
    // Two numbers are accepted for flat positions and sizes, with z set to 0.
    if (j.is_array() && j.size() == 2) {
        float v[2];
        Array(*this, j, name, 2, v);
        out = Vector3(v[0], v[1], 0.f);
        return;
    }
    float v[3];
    Array(*this, j, name, 3, v);
    out = Vector3(v[0], v[1], v[2]);
}
void FieldReader::ReadElement(const Json& j, std::string_view name, Vector2Int& out) const {
    if (!j.is_array() || j.size() != 2) Fail(name, "expected an array of 2 whole numbers");
    out = Vector2Int(Int(*this, j[0], name), Int(*this, j[1], name));
}
void FieldReader::ReadElement(const Json& j, std::string_view name, Vector3Int& out) const {
    if (!j.is_array() || j.size() != 3) Fail(name, "expected an array of 3 whole numbers");
    out = Vector3Int(Int(*this, j[0], name), Int(*this, j[1], name), Int(*this, j[2], name));
}
void FieldReader::ReadElement(const Json& j, std::string_view name, Color& out) const {
    // [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 255, so the six-digit form is opaque.
            int v[4] = {0, 0, 0, 255};
            // Each step takes the two digits after position i: 0, 2 and 4 fill red, green and
            // blue, and the longer form adds 6 for alpha. "#ff8000" gives 255, 128, 0, or about
            // (1, 0.502, 0).
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) Fail(name, "bad colour " + s);
                v[i / 2] = hi * 16 + lo;
            }
            out = Color(v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f);
            return;
        }
        Fail(name, "bad colour " + s);
    }
    // Three numbers mean an opaque colour; any other value that is not a string must be an array
    // of exactly four.
    if (j.is_array() && j.size() == 3) {
        float v[3];
        Array(*this, j, name, 3, v);
        out = Color(v[0], v[1], v[2], 1.f);
        return;
    }
    float v[4];
    Array(*this, j, name, 4, v);
    out = Color(v[0], v[1], v[2], v[3]);
}

// Defines one Read per type. ReadElement assigns only after its checks pass, so a field that is
// absent or rejected leaves out as it was.
#define VEXMOOR_READ_SCALAR(Type)                                       \
    void FieldReader::Read(std::string_view name, Type& out) const {   \
        if (const Json* j = Raw(name)) ReadElement(*j, name, out);      \
    }
VEXMOOR_READ_SCALAR(bool)
VEXMOOR_READ_SCALAR(int)
VEXMOOR_READ_SCALAR(float)
VEXMOOR_READ_SCALAR(std::string)
VEXMOOR_READ_SCALAR(Vector2)
VEXMOOR_READ_SCALAR(Vector3)
VEXMOOR_READ_SCALAR(Vector2Int)
VEXMOOR_READ_SCALAR(Vector3Int)
VEXMOOR_READ_SCALAR(Color)
#undef VEXMOOR_READ_SCALAR

void FieldReader::Read(std::string_view name, Quaternion& out) const {
    // The angles are read into a temporary, so out changes only once the whole value has been
    // accepted. Two numbers work here too and leave z at 0.
    Vector3 e;
    if (const Json* j = Raw(name)) {
        ReadElement(*j, name, e);
        out = Quaternion::Euler(e.x, e.y, e.z);
    }
}

GameObject* FieldReader::ResolvePath(const std::string& path, std::string_view field) const {
    // A reader may be built with a null root; it can still read plain values, but a path has
    // nothing to start from.
    if (!root_) Fail(field, "object paths cannot be resolved here");
    if (path.empty() || path == ".") return &root_->gameObject();
    Transform* t = root_->Find(path);
    // An unknown path is an error, not an empty handle. A handle meant to be empty is written as
    // JSON null, which ReadRef deals with before any path is resolved.
    if (!t) Fail(field, "no object at path " + path);
    return &t->gameObject();
}

}  // namespace engine
