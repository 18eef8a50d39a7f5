/*
 * Copies nine fields out of an object model and back into a new one.
 */
#include "core/Model/Savegame/SerializableObjectModel.h"

namespace Model::Savegame {

SerializableObjectModel::SerializableObjectModel(const Model::Basic::ObjectModel& model)
    : hp(model.hp),
      maxHp(model.maxHp),
      name(model.name),
      subline(model.subline),
      position(model.position),
      spriteOffset(model.spriteOffset),
      spriteScale(model.spriteScale),
      enframeScale(model.enframeScale),
      objectType(model.objectType) {}

std::shared_ptr<Model::Basic::ObjectModel> SerializableObjectModel::ToModel() const {
    // The fields set here must match the constructor's list: one missing there is restored as this
    // class's default, and one missing here keeps the new model's default, in both cases without
    // an error.
    auto model = std::make_shared<Model::Basic::ObjectModel>();
    model->hp = hp;
    model->maxHp = maxHp;
    model->name = name;
    model->subline = subline;
    model->position = position;
    model->spriteOffset = spriteOffset;
    model->spriteScale = spriteScale;
    model->enframeScale = enframeScale;
    model->objectType = objectType;
    return model;
}

}  // namespace Model::Savegame
