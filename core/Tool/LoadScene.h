#pragma once
#include <string>

#include "engine/Component.h"

// A showcase button's action: replaces the running scene by another showcase scene. Stands in
// no namespace, as its scenes name it.
class LoadScene : public engine::Component {
public:
    LoadScene() = default;
    LoadScene(const LoadScene& other) : Component(other), targetScene(other.targetScene) {}

    // The scene's name: the file Scenes/<targetScene>.json.
    std::string targetScene;

    // Starts the next showcase at its first effect set and loads it.
    void LoadLevel();

    // The name of the scene loaded last (by LoadLevel, else the one the program started with).
    static std::string LoadedSceneName();

    // "targetScene".
    void ReadFields(const engine::FieldReader& fields) override;

private:
    static std::string loadedScene_;
};
