#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/EnumInfo.h"
#include "engine/Vector2.h"
#include "engine/Vector2Int.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {
class Sprite;
}

namespace Model::Data {

// Typed access to the fields of one design-data object (a file's top level or a nested record).
//
// Design data is outside input, so a reader never throws: a field that is absent or null keeps
// its default; a field of the wrong kind, an unknown enum member or an unknown asset name logs an
// error naming the file and the field, keeps the default and makes the Read return false.
class DesignReader {
public:
    using Json = nlohmann::json;
    // Loads a design asset by id; the asset library installs one. References resolve through it
    // when they are first used, so loading one asset never loads the assets it names.
    using Resolver = std::function<std::shared_ptr<DesignAsset>(DesignAssetId)>;

    // `path` is the field path of a nested object inside the file ("decalFXData", "buildingsToPlace[2]").
    // With a `className`, every number is held to its row of the design ranges
    // (core/Model/Data/DesignRanges.h): a value outside it is an error and keeps the default.
    DesignReader(const Json& fields, std::string file, std::string path = "", std::string className = "");

    bool Has(std::string_view name) const;
    const Json* Raw(std::string_view name) const;

    bool Read(std::string_view name, bool& out) const;
    bool Read(std::string_view name, int& out) const;
    bool Read(std::string_view name, float& out) const;
    bool Read(std::string_view name, std::string& out) const;
    bool Read(std::string_view name, engine::Vector2& out) const;
    bool Read(std::string_view name, engine::Vector3& out) const;
    bool Read(std::string_view name, engine::Vector2Int& out) const;
    bool Read(std::string_view name, engine::Vector3Int& out) const;

    // An enum written as its member name (case is ignored).
    template <Model::Enum::NamedEnum E>
    bool ReadEnum(std::string_view name, E& out) const;
    template <Model::Enum::NamedEnum E>
    bool ReadEnumList(std::string_view name, std::vector<E>& out) const;

    // A sprite written as its asset path ("Sprites/Buildings/BUILDING_HEADQUARTERS.svg"); a path
    // that does not exist is an error and leaves the sprite absent.
    bool ReadSprite(std::string_view name, std::shared_ptr<engine::Sprite>& out) const;
    bool ReadSpriteList(std::string_view name, std::vector<std::shared_ptr<engine::Sprite>>& out) const;

    // A reference to another design asset, written as its DesignAssetId member name; null or ""
    // is an empty reference.
    template <class T>
    bool ReadRef(std::string_view name, DesignRef<T>& out) const;
    // A list of references; an empty element (null) stays in place as an empty reference, so
    // lists indexed by enum keep their positions.
    template <class T>
    bool ReadRefList(std::string_view name, std::vector<DesignRef<T>>& out) const;

    // A nested record: `readFields` gets a reader over the object.
    template <class F>
    bool ReadObject(std::string_view name, F&& readFields) const;
    // A list of nested records: `readElement(reader, index)` for each object of the array.
    template <class F>
    bool ReadObjectList(std::string_view name, F&& readElement) const;

    // Logs an error about one field of this object.
    void Error(std::string_view field, std::string_view reason) const;
    void Warn(std::string_view field, std::string_view reason) const;
    // The field path used in messages: "field" or "outer.field".
    std::string FieldPath(std::string_view field) const;
    // "file": field "path", for messages raised later about the field (references).
    std::string Context(std::string_view field) const { return "\"" + file_ + "\": field \"" + FieldPath(field) + "\""; }
    const std::string& file() const { return file_; }
    const std::string& className() const { return className_; }
    // Fields present in the object that no Read asked for (misspelt names).
    std::vector<std::string> UnreadFields() const;

    static void SetResolver(Resolver resolver);
    static const Resolver& GetResolver();
    // Resolves a reference through the installed resolver; logs and gives null when there is no
    // resolver or the asset cannot be loaded. `context` names who holds the reference.
    static std::shared_ptr<const DesignAsset> Resolve(DesignAssetId id, const std::string& context);
    // DesignAssetId member name <-> id (the library's table of names).
    static bool ParseAssetId(std::string_view text, DesignAssetId& out);
    static std::string AssetIdName(DesignAssetId id);

private:
    const Json* Take(std::string_view name) const;
    bool ParseRef(const Json& j, std::string_view field, DesignAssetId& id, std::string& idName, bool& empty) const;
    template <Model::Enum::NamedEnum E>
    bool EnumElement(const Json& j, std::string_view field, E& out) const;
    // Looks up the field's range even when the field is absent, so that a number without a row
    // shows up in DesignRanges::Unranged for any file.
    void NoteNumber(std::string_view name) const;
    // Logs and gives false when one of the values lies outside the field's range.
    bool InRange(std::string_view name, const double* values, std::size_t n) const;

    const Json& fields_;
    std::string file_;
    std::string path_;
    std::string className_;
    mutable std::set<std::string, std::less<>> read_;
};

template <Model::Enum::NamedEnum E>
bool DesignReader::EnumElement(const Json& j, std::string_view field, E& out) const {
    if (!j.is_string()) {
        Error(field, std::string("expected a ") + std::string(Model::Enum::EnumInfo<E>::typeName) + " member name");
        return false;
    }
    auto parsed = Model::Enum::ParseName<E>(j.get_ref<const std::string&>());
    if (!parsed) {
        Error(field, "\"" + j.get<std::string>() + "\" is not a member of " +
                         std::string(Model::Enum::EnumInfo<E>::typeName));
        return false;
    }
    out = *parsed;
    return true;
}

template <Model::Enum::NamedEnum E>
bool DesignReader::ReadEnum(std::string_view name, E& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    return EnumElement(*j, name, out);
}

template <Model::Enum::NamedEnum E>
bool DesignReader::ReadEnumList(std::string_view name, std::vector<E>& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_array()) {
        Error(name, "expected an array of member names");
        return false;
    }
    std::vector<E> result;
    bool ok = true;
    for (std::size_t i = 0; i < j->size(); ++i) {
        E value{};
        if (!EnumElement((*j)[i], std::string(name) + "[" + std::to_string(i) + "]", value)) ok = false;
        result.push_back(value);
    }
    out = std::move(result);
    return ok;
}

template <class T>
bool DesignReader::ReadRef(std::string_view name, DesignRef<T>& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    DesignAssetId id{};
    std::string idName;
    bool empty = false;
    if (!ParseRef(*j, name, id, idName, empty)) return false;
    out = empty ? DesignRef<T>() : DesignRef<T>(id, idName, Context(name));
    return true;
}

template <class T>
bool DesignReader::ReadRefList(std::string_view name, std::vector<DesignRef<T>>& out) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_array()) {
        Error(name, "expected an array of asset names");
        return false;
    }
    std::vector<DesignRef<T>> result;
    bool ok = true;
    for (std::size_t i = 0; i < j->size(); ++i) {
        std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        DesignAssetId id{};
        std::string idName;
        bool empty = false;
        if (!ParseRef((*j)[i], field, id, idName, empty)) {
            ok = false;
            result.emplace_back();
            continue;
        }
        result.push_back(empty ? DesignRef<T>() : DesignRef<T>(id, idName, Context(field)));
    }
    out = std::move(result);
    return ok;
}

template <class F>
bool DesignReader::ReadObject(std::string_view name, F&& readFields) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_object()) {
        Error(name, "expected an object");
        return false;
    }
    DesignReader inner(*j, file_, FieldPath(name), className_);
    readFields(inner);
    for (const auto& unread : inner.UnreadFields()) inner.Warn(unread, "unknown field (ignored)");
    return true;
}

template <class F>
bool DesignReader::ReadObjectList(std::string_view name, F&& readElement) const {
    const Json* j = Take(name);
    if (!j) return true;
    if (!j->is_array()) {
        Error(name, "expected an array of objects");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < j->size(); ++i) {
        std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        if (!(*j)[i].is_object()) {
            Error(field, "expected an object");
            ok = false;
            continue;
        }
        DesignReader inner((*j)[i], file_, FieldPath(field), className_);
        readElement(inner, i);
        for (const auto& unread : inner.UnreadFields()) inner.Warn(unread, "unknown field (ignored)");
    }
    return ok;
}

}  // namespace Model::Data
