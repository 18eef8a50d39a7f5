#pragma once
#include <memory>
#include <string>

#include "core/Model/Enum/ObjectType.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Model::Basic {

// Base of every map object's model: plain data, filled by the factory and changed by views.
class ObjectModel {
public:
    ObjectModel();
    virtual ~ObjectModel();
    ObjectModel(const ObjectModel&) = default;
    ObjectModel& operator=(const ObjectModel&) = default;

    std::string id;
    int hp = 1;
    int maxHp = 1;
    std::string name;
    std::string subline;
    // A weak handle: the view may be gone while the model is still passed around.
    engine::Ref<engine::Transform> viewTransform;
    engine::Vector3 position;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Vector3 spriteOffset;
    float spriteScale = 1.f;
    float enframeScale = 1.f;
    Model::Enum::ObjectType objectType = Model::Enum::ObjectType::NONE;
    float radius = 0.f;
};

}  // namespace Model::Basic
