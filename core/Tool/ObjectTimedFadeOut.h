#pragma once
#include "engine/Component.h"

namespace Tool {

// Fades out a decal and removes it: after lifeTime seconds of game time its sprite goes from
// alpha 1 down in 100 equal steps over fadeTime seconds, then the object is destroyed.
class ObjectTimedFadeOut : public engine::Component {
public:
    ObjectTimedFadeOut() = default;
    ObjectTimedFadeOut(const ObjectTimedFadeOut& other)
        : Component(other), lifeTime(other.lifeTime), fadeTime(other.fadeTime) {}

    float lifeTime = 10.f;
    float fadeTime = 5.f;

    static constexpr int kSteps = 100;

    void Start() override;
    // "lifeTime", "fadeTime".
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Routine FadeOut();
};

}  // namespace Tool
