#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;
class World;

// Builds objects from the JSON scene and template files.
//
// An object: {"name", "tag", "active", "position": [x,y,z], "rotation": [ex,ey,ez] (degrees),
// "scale": [x,y,z] or a number, "components": [{"type": "Name", "enabled": true, ...fields}],
// "children": [...]}. A scene file is {"objects": [...]}; a template file is one object.
class SceneLoader {
public:
    // Deepest object nesting a scene or template may have (the shipped ones nest 6 levels). Loading,
    // cloning, activating and destroying walk the hierarchy recursively, so a deeper tree is
    // refused with a DataError instead of overflowing the stack.
    static constexpr int kMaxObjectDepth = 64;

    // Builds and activates every root object of the scene, in file order.
    static std::vector<GameObject*> LoadScene(World& world, const std::string& assetPath);
    static std::vector<GameObject*> LoadSceneJson(World& world, const nlohmann::json& doc, const std::string& file);
    // Builds a suspended hierarchy (no callbacks yet); errors throw DataError.
    static GameObject* Build(World& world, const nlohmann::json& object, const std::string& file, Transform* parent);
};

}  // namespace engine
