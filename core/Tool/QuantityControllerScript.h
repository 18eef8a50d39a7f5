#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

// The effects showcase: shows one effect set at a time and steps to the next when the space key
// is released. Stands in no namespace, as its scenes name it.
class QuantityControllerScript : public engine::Component {
public:
    QuantityControllerScript() = default;
    QuantityControllerScript(const QuantityControllerScript& other)
        : Component(other), ParticleShowcases(other.ParticleShowcases), showcaseNames_(other.showcaseNames_) {}

    std::vector<engine::Ref<engine::GameObject>> ParticleShowcases;
    // Shared by every viewer, so the next showcase scene starts where LoadScene put it.
    static int activeModule;

    void NextEffect();

    void Start() override;
    void Update() override;
    // "ParticleShowcases": the names of the effect-set objects, in showing order.
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<std::string> showcaseNames_;
    engine::Ref<engine::TextLabel> particleName;
};
