#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/ObjectModel.h"

namespace Model::Savegame {

// The storable part of an object model: no id, sprite, transform or radius.
class SerializableObjectModel {
public:
    SerializableObjectModel() = default;
    explicit SerializableObjectModel(const Model::Basic::ObjectModel& model);

    // A new model with constructor defaults and these fields copied back.
    std::shared_ptr<Model::Basic::ObjectModel> ToModel() const;

    int hp = 0;
    int maxHp = 0;
    std::string name;
    std::string subline;
    engine::Vector3 position;
    engine::Vector3 spriteOffset;
    float spriteScale = 1.f;
    float enframeScale = 1.f;
    Model::Enum::ObjectType objectType = Model::Enum::ObjectType::NONE;
};

}  // namespace Model::Savegame
