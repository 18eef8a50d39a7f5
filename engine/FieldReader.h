#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "engine/DataError.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector2Int.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {

class GameObject;
class Transform;

// Reads a component's fields from its JSON object. A field that is absent keeps its default;
// a field of the wrong type throws a DataError naming the file, the object path and the field.
class FieldReader {
public:
    using Json = nlohmann::json;
    // Resolves an object path found in a field once the whole hierarchy exists.
    using Fixup = std::function<void()>;

    FieldReader(const Json& fields, std::string file, std::string objectPath, Transform* root,
                std::vector<Fixup>* fixups)
        : fields_(fields), file_(std::move(file)), path_(std::move(objectPath)), root_(root), fixups_(fixups) {}

    bool Has(std::string_view name) const { return fields_.is_object() && fields_.contains(name); }
    const Json* Raw(std::string_view name) const;

    void Read(std::string_view name, bool& out) const;
    void Read(std::string_view name, int& out) const;
    void Read(std::string_view name, float& out) const;
    void Read(std::string_view name, std::string& out) const;
    void Read(std::string_view name, Vector2& out) const;
    void Read(std::string_view name, Vector3& out) const;
    void Read(std::string_view name, Vector2Int& out) const;
    void Read(std::string_view name, Vector3Int& out) const;
    void Read(std::string_view name, Color& out) const;
    void Read(std::string_view name, Quaternion& out) const;  // Euler angles in degrees
    template <class T>
    void Read(std::string_view name, std::vector<T>& out) const;
    // An enum field written as its member name, through a name-to-value lookup.
    template <class E>
    void ReadEnum(std::string_view name, E& out, const std::function<bool(std::string_view, E&)>& parse) const;
    // A handle to an object of the same file, written as a path from the file's root object
    // ("" or "." is the root itself); the component type is looked up on that object.
    template <class T>
    void ReadRef(std::string_view name, Ref<T>& out) const;
    // A list of such handles, written as an array of object paths.
    template <class T>
    void ReadRefs(std::string_view name, std::vector<Ref<T>>& out) const;
    // A reader over a nested object of this field set (an element of a list of records): its
    // object paths resolve against the same file.
    FieldReader Nested(const Json& fields) const { return FieldReader(fields, file_, path_, root_, fixups_); }

    [[noreturn]] void Fail(std::string_view field, std::string_view reason) const;
    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return path_; }

private:
    GameObject* ResolvePath(const std::string& path, std::string_view field) const;
    // Resolves an object path into a handle, now or as a fixup once the whole file is built.
    template <class T>
    void ResolveInto(std::string path, std::string_view name, Ref<T>& out) const;
    void ReadElement(const Json& j, std::string_view name, bool& out) const;
    void ReadElement(const Json& j, std::string_view name, int& out) const;
    void ReadElement(const Json& j, std::string_view name, float& out) const;
    void ReadElement(const Json& j, std::string_view name, std::string& out) const;
    void ReadElement(const Json& j, std::string_view name, Vector2& out) const;
    void ReadElement(const Json& j, std::string_view name, Vector3& out) const;
    void ReadElement(const Json& j, std::string_view name, Vector2Int& out) const;
    void ReadElement(const Json& j, std::string_view name, Vector3Int& out) const;
    void ReadElement(const Json& j, std::string_view name, Color& out) const;

    const Json& fields_;
    std::string file_;
    std::string path_;
    Transform* root_;
    std::vector<Fixup>* fixups_;
};

template <class T>
void FieldReader::Read(std::string_view name, std::vector<T>& out) const {
    const Json* j = Raw(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected an array");
    out.clear();
    for (const auto& e : *j) {
        T v{};
        ReadElement(e, name, v);
        out.push_back(v);
    }
}

template <class E>
void FieldReader::ReadEnum(std::string_view name, E& out, const std::function<bool(std::string_view, E&)>& parse) const {
    const Json* j = Raw(name);
    if (!j) return;
    if (!j->is_string()) Fail(name, "expected an enum member name");
    if (!parse(j->get_ref<const std::string&>(), out)) Fail(name, "unknown member " + j->get<std::string>());
}

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <class T>
void FieldReader::ResolveInto(std::string path, std::string_view name, Ref<T>& out) const {
    std::string field(name);
    // The fixup runs after this reader is gone, while the document is still loaded.
    auto resolve = [self = *this, path = std::move(path), field, &out] {
        GameObject* target = self.ResolvePath(path, field);
        T* found = nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            found = target;
        } else {
            found = target->template GetComponent<T>();
        }
        if (!found) self.Fail(field, "object " + path + " has no component of the wanted type");
        out = found;
    };
    if (fixups_)
        fixups_->push_back(resolve);
    else
        resolve();
}

template <class T>
void FieldReader::ReadRef(std::string_view name, Ref<T>& out) const {
    const Json* j = Raw(name);
    if (!j) return;
    if (j->is_null()) {
        out = nullptr;
        return;
    }
    if (!j->is_string()) Fail(name, "expected an object path");
    ResolveInto(j->get<std::string>(), name, out);
}

template <class T>
void FieldReader::ReadRefs(std::string_view name, std::vector<Ref<T>>& out) const {
    const Json* j = Raw(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected an array of object paths");
    for (const auto& e : *j)
        if (!e.is_string()) Fail(name, "expected an object path");
    // Sized first: the fixups keep references to the elements.
    out.assign(j->size(), Ref<T>());
    for (std::size_t i = 0; i < j->size(); ++i) ResolveInto((*j)[i].get<std::string>(), name, out[i]);
}

}  // namespace engine
