/*
 * Swaps the running scene for another one in the same world and keeps its name in a static that
 * outlives both. LoadLevel checks the file, marks the old roots for destruction and then builds
 * the new scene.
 */
#include "core/Tool/LoadScene.h"

#include <filesystem>
#include <vector>

#include "core/Tool/QuantityControllerScript.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/Transform.h"
#include "engine/World.h"

VEXMOOR_REGISTER_COMPONENT(LoadScene, "LoadScene");

std::string LoadScene::loadedScene_;

std::string LoadScene::LoadedSceneName() {
    if (!loadedScene_.empty()) return loadedScene_;
    // Until a LoadLevel succeeds the name comes from the start option: "Scenes/demo_startme.json"
    // gives "demo_startme".
    return std::filesystem::path(engine::Application::options().scene).stem().string();
}

void LoadScene::LoadLevel() {
    QuantityControllerScript::activeModule = 0;
    const std::string path = "Scenes/" + targetScene + ".json";
    if (targetScene.empty() || !engine::Assets::Exists(path)) {
        engine::Debug::LogError("LoadScene: NO SCENE NAMED " + targetScene);
        return;
    }
    engine::World& w = world();
    // The old scene goes at the end of this frame; the new one is built at once.
    const std::vector<engine::Transform*> roots = w.roots();
    // The list was copied before the load, so it holds old roots only and the new scene's objects
    // are spared.
    for (engine::Transform* root : roots) w.Destroy(&root->gameObject());
    try {
        engine::SceneLoader::LoadScene(w, path);
        // Set only once the load has passed without a DataError; after a failure the earlier name
        // stays.
        loadedScene_ = targetScene;
    } catch (const engine::DataError& e) {
        engine::Debug::LogError(std::string("LoadScene: ") + e.what());
    }
}

void LoadScene::ReadFields(const engine::FieldReader& fields) { fields.Read("targetScene", targetScene); }
