/*
 * Turns JSON object descriptions into suspended GameObject hierarchies, and for scenes activates
 * them. LoadScene reads the file and passes it to LoadSceneJson, which calls Build for each root;
 * Build recurses through BuildOne, then runs the fixups that the field readers collected. Root and
 * fixup list are shared by the whole recursion. An error destroys the hierarchy being built and
 * reaches the caller as an exception.
 */
#include "engine/SceneLoader.h"

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {
namespace {
using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
    throw DataError(file + ": " + path + ": " + what);
}

GameObject* BuildOne(World& world, const Json& j, const std::string& file, Transform* parent, Transform*& root,
                     std::vector<FieldReader::Fixup>& fixups, const std::string& parentPath, int depth) {
    if (!j.is_object()) Fail(file, parentPath.empty() ? "(root)" : parentPath, "expected an object description");
    // Build starts at depth 1, so 64 nested levels pass and the 65th is refused before its object
    // is created.
    if (depth > SceneLoader::kMaxObjectDepth)
        Fail(file, parentPath, "objects nested more than " + std::to_string(SceneLoader::kMaxObjectDepth) +
                                   " levels deep");
    std::string name = "GameObject";
    if (auto it = j.find("name"); it != j.end()) {
        // The name is the last part of an object's path, so without a usable one the message ends
        // in "/?".
        if (!it->is_string()) Fail(file, parentPath + "/?", "field \"name\": expected a string");
        name = it->get<std::string>();
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    GameObject* go = world.CreateSuspended(name, parent);
    // Set by the outermost object alone, before its fields are read. From here on Build can
    // destroy the hierarchy when something throws, and the readers of all descendants get this
    // same root.
    if (!root) root = &go->transform();

    // Object-level fields go through the same reader as component fields.
    FieldReader own(j, file, path, root, &fixups);
    // Starts from the object's current tag, so a description without one leaves it as it was.
    std::string tag = go->tag();
    own.Read("tag", tag);
    go->setTag(tag);
    bool active = true;
    own.Read("active", active);
    go->SetActive(active);
    Vector3 pos;
    own.Read("position", pos);
    go->transform().setLocalPosition(pos);
    if (own.Has("rotation")) {
        Quaternion q = Quaternion::identity();
        own.Read("rotation", q);
        go->transform().setLocalRotation(q);
    }
    // A single number scales all axes alike: 2 becomes (2, 2, 2). Any other form goes through the
    // Vector3 read, with one as the default.
    if (const Json* s = own.Raw("scale"); s && s->is_number()) {
        float k = 1.f;
        own.Read("scale", k);
        go->transform().setLocalScale(Vector3(k, k, k));
    } else {
        Vector3 scale = Vector3::one();
        own.Read("scale", scale);
        go->transform().setLocalScale(scale);
    }

    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) Fail(file, path, "field \"components\": expected an array");
        for (const Json& cj : *it) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                Fail(file, path, "a component needs a \"type\" name");
            std::string type = cj["type"].get<std::string>();
            auto comp = ComponentRegistry::Create(type);
            if (!comp) Fail(file, path, "unknown component type \"" + type + "\"");
            // The type in brackets tells apart the components of one object in error messages, as
            // in "Door/Handle [Collider]".
            FieldReader reader(cj, file, path + " [" + type + "]", root, &fixups);
            bool enabled = true;
            reader.Read("enabled", enabled);
            // The component is attached and its enabled flag set before ReadFields runs, so its
            // own field reading can already rely on its object.
            Component* c = go->AddComponent(std::move(comp));
            c->setEnabled(enabled);
            c->ReadFields(reader);
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) Fail(file, path, "field \"children\": expected an array");
        // Children come after this object's components and append to the same fixup list, so no
        // fixup runs between siblings.
        for (const Json& child : *it) BuildOne(world, child, file, &go->transform(), root, fixups, path, depth + 1);
    }
    return go;
}
}  // namespace

GameObject* SceneLoader::Build(World& world, const Json& object, const std::string& file, Transform* parent) {
    Transform* root = nullptr;
    std::vector<FieldReader::Fixup> fixups;
    GameObject* go = nullptr;
    try {
        go = BuildOne(world, object, file, parent, root, fixups, "", 1);
        // Run once the whole hierarchy exists, so a fixup may depend on an object described later
        // in the file.
        for (auto& f : fixups) f();
    } catch (const nlohmann::json::exception& e) {
        // Any type mismatch that slipped past the field reader still names the file.
        if (root) world.Destroy(&root->gameObject());
        throw DataError(file + ": " + e.what());
    } catch (...) {
        // Other exceptions, DataError among them, already carry their message and pass on
        // unchanged after the cleanup.
        if (root) world.Destroy(&root->gameObject());
        throw;
    }
    return go;
}

std::vector<GameObject*> SceneLoader::LoadSceneJson(World& world, const Json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw DataError(file + ": a scene needs an \"objects\" array");
    std::vector<GameObject*> built;
    for (const Json& o : doc["objects"]) built.push_back(Build(world, o, file, nullptr));
    // Every scene component is created and enabled before any Start runs (Start waits for the
    // first frame).
    for (GameObject* go : built) world.Activate(go);
    return built;
}

std::vector<GameObject*> SceneLoader::LoadScene(World& world, const std::string& assetPath) {
    return LoadSceneJson(world, Assets::ReadJson(assetPath), assetPath);
}

}  // namespace engine
