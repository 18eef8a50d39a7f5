#pragma once
#include "core/Model/Enum/DecalFXType.h"
#include "engine/Vector3.h"

namespace Model::Data {

// The decal an impact leaves; lives in projectile design data and is shared by every shot of it.
class DecalFXData {
public:
    DecalFXData();

    float lifeTime = 10.f;
    float fadeOutTime = 5.f;
    engine::Vector3 scale = engine::Vector3(2.f, 1.2f, 2.f);
    // NONE leaves no decal.
    Model::Enum::DecalFXType decalType = Model::Enum::DecalFXType::NONE;
};

}  // namespace Model::Data
